/*
 * Keeps a button's look in step with the events it gets. Handlers for press, hover, drag and
 * enabling pass the state they want to Show, which undoes the previous look through RestoreLook
 * before it applies the new one. Tint and Shrink note both the value they found and the value they
 * set, so RestoreLook can tell whether something else has changed the property since.
 */
#include "platform/ui/controls/Button.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Widget.h"

namespace ui {
namespace {

constexpr float kHoverShade = 1.12f;
constexpr float kPressedShade = 0.75f;
constexpr float kDisabledShade = 0.7f;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    Show(State::Normal);
}

void Button::SetNormalColor(Color color) {
    // RestoreLook resets m_State to Normal, so the state is kept here and shown again on top of
    // the new colour.
    const State state = m_State;
    RestoreLook();
    Face()->SetColor(color);
    Show(state);
}

void Button::OnPress(bool pressed) {
    if (pressed && !m_Interactable) Events::CancelClick();
    Show(pressed ? State::Pressed : State::Normal);
}

void Button::OnHover(bool over) {
    if (m_State != State::Pressed) Show(over ? State::Hover : State::Normal);
}

void Button::OnDragStart() {
    Show(State::Normal);
}

void Button::OnClick() {
    if (m_Interactable) onClick();
}

void Button::OnCreated() {
    GetOrAddComponent<HitBox>();
}
void Button::OnEnabled() {
    Show(State::Normal);
}
void Button::OnDisabled() {
    Show(State::Normal);
}

Ref<Widget> Button::Face() const {
    return face ? face : GetNode()->FindInChildren<Widget>();
}

void Button::Show(State state) {
    // While the button is not interactable, any requested state becomes Disabled, so callers need
    // not check.
    if (!m_Interactable) state = State::Disabled;
    if (state == m_State) return;
    RestoreLook();
    m_State = state;
    if (state == State::Hover) Tint(hoverColor, kHoverShade);
    if (state == State::Pressed) {
        Tint(pressedColor, kPressedShade);
        Shrink();
    }
    if (state == State::Disabled) {
        Tint(disabledColor, kDisabledShade);
        if (const Ref<Widget> widget = Face(); widget && !disabledColor) widget->SetGrey(true);
    }
}

void Button::RestoreLook() {
    const Ref<Node> node = GetNode();
    if (const Ref<Widget> widget = Face()) {
        if (m_Color && widget->GetColor() == m_Color->shown) widget->SetColor(m_Color->own);
        // Needs the old m_State, so it must run before the reset below.
        if (m_State == State::Disabled && !disabledColor) widget->SetGrey(false);
    }
    if (m_Scale && node->LocalScale() == m_Scale->shown) node->SetLocalScale(m_Scale->own);
    if (m_Position && node->LocalPosition() == m_Position->shown) node->SetLocalPosition(m_Position->own);
    m_Color.Reset();
    m_Scale.Reset();
    m_Position.Reset();
    m_State = State::Normal;
}

void Button::Tint(const Maybe<Color>& color, float shade) {
    const Ref<Widget> widget = Face();
    if (!widget) return;
    const Color own = widget->GetColor();
    // The shade leaves alpha alone: a red of 0.8 pressed at 0.75 shows 0.6, with the alpha it had.
    widget->SetColor(m_Color.Emplace(own, color.Or((own * shade).WithAlpha(own.a))).shown);
}

/// About the middle of its hit box, wherever its pivot is.
void Button::Shrink() {
    if (pressedScale == 1) return;
    const Ref<Node> node = GetNode();
    const Vec3 scale = node->LocalScale(), position = node->LocalPosition();
    // The vector from pivot to middle, in the parent's space. With the middle at 50 and a
    // pressedScale of 0.96 the node moves by 2, and 2 + 50 * 0.96 is 50 again.
    const Vec3 middle = node->LocalRotation() * (Vec3(GetOrAddComponent<HitBox>()->Center()) * scale);
    node->SetLocalScale(m_Scale.Emplace(scale, scale * pressedScale).shown);
    node->SetLocalPosition(m_Position.Emplace(position, position + middle * (1 - pressedScale)).shown);
}

}  // namespace ui
