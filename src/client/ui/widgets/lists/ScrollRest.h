#pragma once

#include "platform/ui/scrolling/ScrollView.h"

/// Where a list's scroll view rests, and the ways back there.
class ScrollRest {
public:
    /// Takes where the view is now for its rest.
    void Remember(Ref<ui::ScrollView> view);

    /// The view's local position at rest.
    Vec2 Position() const;
    /// Stops the view and puts it back at once.
    void Jump() const;
    void Spring() const { m_View->SpringTo(Position()); }
    /// For the end of a drag: keeps content that is longer than the view inside it, and lets go of any other.
    /// True when it let go.
    bool ReleaseIfShort(bool horizontal) const;
    /// ReleaseIfShort, and short content springs back.
    void Settle(bool horizontal = false) const;

private:
    Ref<ui::ScrollView> m_View;
    /// A place in the content, so it holds when the window's shape moves the view.
    Vec2 m_ClipOffset;
};
