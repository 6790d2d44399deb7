#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Pivot.h"

namespace ui {

class Widget;

/// Shows a value in 0..1 by the length of a bar and the place of a thumb.
class ProgressBar : public Control {
public:
    enum class Direction { Right, Left, Up, Down };

    /// Only real changes, whether by the player or by code.
    Event<float> onChange;
    /// A widget below it, laid out at its full length. A filled sprite or picture gets the value as its amount; any
    /// other is resized.
    Ref<Widget> bar;
    Ref<Node> thumb;
    Direction direction = Direction::Right;
    /// More than 1: the number of values it can have.
    int steps = 0;

    float Value() const { return m_Value; }
    /// Clamped; not a number is 0.
    void SetValue(float value);
    void SetValueQuietly(float value);

protected:
    void OnCreated() override;
    virtual void ShowValue();
    /// The part of the track between two values, in the node's own space.
    Rect Stretch(float from, float to);
    /// The value at a point of the window, beyond 0..1 past the ends.
    float ValueAt(Vec2 screenPoint);
    void PlaceBar(float from, float to);

private:
    void OnLateFrame() override;
    Rect Track();
    int Axis() const { return direction == Direction::Up || direction == Direction::Down; }
    bool IsReversed() const { return direction == Direction::Left || direction == Direction::Down; }

    float m_Value = 0;
    /// The full bar's distance from the edges of the node's own rectangle, once it is known.
    Maybe<Insets> m_TrackInset;
    Ref<Widget> m_Own;
    Vec2 m_ShownFor;
    FIELDS(bar, thumb, direction, steps, m_Value, m_TrackInset);
};
ENUM_NAMES(ProgressBar::Direction, Right, Left, Up, Down);

}  // namespace ui
