#pragma once

#include "platform/base/Maybe.h"
#include "platform/ui/Layered.h"
#include "platform/ui/Pivot.h"

namespace ui {

class Anchors;

/// What widgets and panels share: a rectangle on a node, an alpha that passes down, and a depth.
class Element : public Layered {
public:
    /// In interface units, before the node's scale. A negative or non-finite length is taken as 0.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetSize(float width, float height) { SetSize({width, height}); }
    void SetWidth(float width) { SetSize({width, m_Extent.y}); }
    void SetHeight(float height) { SetSize({m_Extent.x, height}); }

    /// The point of the rectangle that lies at the node's position.
    ui::Pivot Pivot() const { return m_Origin; }
    /// Moves the node so that the rectangle stays where it is.
    void SetPivot(ui::Pivot pivot);
    /// Leaves the node where it is, so that the rectangle moves.
    void SetPivotOnly(ui::Pivot pivot);

    /// The rectangle in the node's own space.
    virtual Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright rectangle round it in the space of another node.
    Rect RectIn(const Ref<Node>& space) const;
    /// The upright rectangle round it in window pixels.
    Rect ScreenRect() const;

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    /// Its alpha times that of every widget and panel above it.
    float FinalAlpha() const;

    /// Its own depth, else that of the nearest of its kind above it, else 0.
    int Depth() const;
    void SetDepth(int depth);

    /// Its live anchors, added on first use.
    Ref<ui::Anchors> Anchors();
    /// Makes the live anchors, if it has any, take effect now instead of late in the frame.
    void UpdateAnchors();

protected:
    using Layered::Layered;

    /// Lets an element whose size follows from something else bring `m_Extent` up to date.
    virtual void RefreshExtent() const {}
    /// The size or the pivot has changed.
    virtual void OnReshaped() {}

    mutable Vec2 m_Extent{100, 100};

private:
    friend class Stage;

    ui::Pivot m_Origin = ui::Pivot::Center;
    float m_Alpha = 1;
    Maybe<int> m_Depth;
    FIELDS(m_Extent, m_Origin, m_Alpha, m_Depth);
};

}  // namespace ui
