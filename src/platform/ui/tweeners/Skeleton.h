#pragma once

#include "platform/animation/Animator.h"

namespace ui {

class Widget;

/// A flat, jointed figure: the nodes below it are its bones, their sprites and pictures its slots, and its clips turn
/// and move the bones from their rest pose.
class Skeleton : public engine::Animator {
public:
    Color Tint() const { return m_Tint; }
    /// Multiplies the colour that each slot had before its first tint.
    void SetTint(Color tint);

    /// Plays an action, looping or once whatever its clip says. `onComplete` runs once, when an action played once
    /// reaches its end; another action started before then drops it. An empty name stops the figure in its pose.
    void SetAnimation(std::string_view action, bool loop, Action<> onComplete = nullptr);
    bool HasAction(std::string_view action) const { return HasState(action); }

private:
    void OnActionEnded(std::string action);

    Action<> m_OnComplete;
    std::string m_Action;
    bool m_Listening = false;
    struct Slot {
        Ref<Widget> widget;
        Color color;
        FIELDS(widget, color);
    };

    std::vector<Slot> m_Slots;
    Color m_Tint = Color::White();
    FIELDS(m_Slots, m_Tint);
};

}  // namespace ui
