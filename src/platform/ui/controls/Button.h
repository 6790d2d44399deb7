#pragma once

#include "platform/ui/Control.h"

namespace ui {

class Widget;

/// Makes its node take clicks and show that it does: lighter under the mouse, darker and smaller under a finger, grey
/// when it cannot be used.
class Button : public Control {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Event<> onClick;
    /// The widget that is tinted; by default the first at or below its node.
    Ref<Widget> face;
    /// Without these the face's own colour is shaded, and comes back afterwards.
    Maybe<Color> hoverColor;
    Maybe<Color> pressedColor;
    Maybe<Color> disabledColor;
    float pressedScale = 0.96f;

    State CurrentState() const { return m_State; }
    /// One that is not still takes touches, but neither it nor its node's other controls hear a click.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// The face's colour at rest.
    void SetNormalColor(Color color);

    void OnPress(bool pressed) override;
    void OnHover(bool over) override;
    void OnDragStart() override;
    void OnClick() override;

private:
    /// A property that the button has changed, and puts back unless something else has changed it since.
    template <class T>
    struct Borrowed {
        T own;
        T shown;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Ref<Widget> Face() const;
    void Show(State state);
    void RestoreLook();
    void Tint(const Maybe<Color>& color, float shade);
    void Shrink();

    bool m_Interactable = true;
    State m_State = State::Normal;
    Maybe<Borrowed<Color>> m_Color;
    Maybe<Borrowed<Vec3>> m_Scale;
    Maybe<Borrowed<Vec3>> m_Position;
    FIELDS(onClick, face, hoverColor, pressedColor, disabledColor, pressedScale, m_Interactable, m_State, m_Color,
           m_Scale, m_Position);
};

}  // namespace ui
