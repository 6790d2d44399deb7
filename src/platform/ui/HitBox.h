#pragma once

#include "platform/base/Math.h"
#include "platform/base/Maybe.h"
#include "platform/ui/Layered.h"

namespace ui {

/// The rectangle in which a node takes touches while the box is enabled, inside its panel's clip and not faded out.
/// It follows the node's widget or panel until it is given a size of its own.
class HitBox : public Layered {
public:
    HitBox() : Layered(Kind::HitBox) {}

    /// In the node's own space.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    Vec2 Center() const { return LocalRect().Center(); }
    void SetCenter(Vec2 center);

    bool FollowsWidget() const { return !m_OwnSize; }
    /// Switching it off keeps the present rectangle.
    void SetFollowsWidget(bool follows);

    /// The upright rectangle round it in window pixels.
    Rect ScreenRect() const;

private:
    Maybe<Vec2> m_OwnSize;
    Maybe<Vec2> m_OwnCenter;
    FIELDS(m_OwnSize, m_OwnCenter);
};

}  // namespace ui
