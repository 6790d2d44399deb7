/*
 * Spins a model with a tween and lets a sideways drag take over. A press inside the area stops the
 * automatic turn, and the drag then adds to the model's angle frame by frame. After the release,
 * OnFrame starts a turn from the current angle to 360 degrees; its completion sets bResetRotation,
 * and the next idle frame starts the endless turn from 0. Turns are tagged with the target's tween
 * id, through which they are found and stopped.
 */
#include "client/fleet/design/common/TouchScrollObj.h"

#include "platform/animation/Ease.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Element.h"

REGISTER_COMPONENT(TouchScrollObj);
REGISTER_COMPONENT(TouchScroll);

TouchScroll::TouchScroll() {
    bUsingAutoRotation = true;
    DragFactor = 1;
}

void TouchScroll::OnStarted() {
    if (bUsingAutoRotation) SetTweenRotation();
}

bool TouchScroll::InArea(Vec2 point) const {
    const Vec2 centre{static_cast<float>(engine::Screen::Width()) / 2,
                      static_cast<float>(engine::Screen::Height()) / 2};
    // The distances are measured from the centre, so a box of 600 by 400 accepts presses up to 300
    // pixels sideways and 200 up or down.
    return std::abs(point.x - centre.x) <= BoxSize.x / 2 && std::abs(point.y - centre.y) <= BoxSize.y / 2;
}

namespace {

constexpr float kFullTurn = 360;
constexpr float kSecondsPerTurn = 50;

}  // namespace

void TouchScrollObj::OnStarted() {
    if (bUsingAutoRotation && Target) SetTweenRotation();
}

void TouchScrollObj::SetTweenRotation() {
    Turn(0, kSecondsPerTurn, true);
}

// Also runs when a finishing turn completes. The angle is then 360, which looks the same as the 0
// where the endless turn begins, so the model does not jump.
void TouchScrollObj::ResetRotation() {
    if (Target) engine::Tweens::Kill(engine::TweenId(Target));
    bResetRotation = true;
}

bool TouchScrollObj::IsTurning() const {
    return Target && engine::Tweens::IsRunning(engine::TweenId(Target));
}

void TouchScrollObj::Turn(float from, float seconds, bool forever) {
    if (!Target) return;
    const Ref<Node> target = Target;
    // The turn sets the vertical angle alone; the others stay at zero.
    const auto setAngle = [target](float y) {
        if (target) target->SetLocalEuler({0, y, 0});
    };
    const engine::Tween turn = engine::Tween::Value(from, kFullTurn, seconds, {this, setAngle})
                                   .Eased(engine::Ease::Linear)
                                   .Id(engine::TweenId(target));
    if (forever) {
        turn.Forever();
    } else {
        turn.OnComplete({this, &TouchScrollObj::ResetRotation});
    }
}

bool TouchScrollObj::InArea(Vec2 point) const {
    const Ref<ui::Element> area = GetComponent<ui::Element>();
    // Without an element there is no rectangle to test, so a press anywhere begins a drag.
    if (!area) return true;
    const Rect rect = area->ScreenRect();
    return point.x >= rect.x && point.x <= rect.XMax() && point.y >= rect.y && point.y <= rect.YMax();
}

void TouchScrollObj::OnFrame() {
    if (!Target) return;
    const bool anyTouch = engine::Input::TouchCount() > 0;
    const engine::Touch* touch = anyTouch ? &engine::Input::TouchAt(0) : nullptr;
    const bool pressed = touch && touch->phase == engine::TouchPhase::Began;
    const bool released = touch && touch->IsOver();
    if (pressed && !InArea(touch->position)) return;
    if (pressed) {
        m_screenPos = touch->position;
        Touching = true;
        if (bUsingAutoRotation) engine::Tweens::Kill(engine::TweenId(Target));
        m_objRotation = Target->LocalEuler();
    }
    if (released) {
        // The press of this touch fell outside the area, so its release ends no drag.
        if (!Touching) return;
        Touching = false;
    }
    if (released || !Touching) {
        if (!IsTurning() && bUsingAutoRotation) {
            if (bResetRotation) {
                Turn(0, kSecondsPerTurn, true);
                bResetRotation = false;
            } else {
                m_objRotation = Target->LocalEuler();
                const float y = m_objRotation.y;
                // The time is scaled to the angle left, which keeps the idle speed: from 90
                // degrees, 270 / 360 * 50 gives 37.5 s.
                Turn(y, (kFullTurn - y) / kFullTurn * kSecondsPerTurn, false);
            }
        }
        if (!Touching) return;
    }
    if (touch && !touch->IsOver() && touch->position.x != m_screenPos.x) {
        const Vec3 euler = Target->LocalEuler();
        // Dragging right lowers the angle: 50 pixels at a factor of 0.2 turn the model by -10
        // degrees. The stored position then moves to the finger, so the next frame adds just the
        // new distance.
        Target->SetLocalEuler({euler.x, euler.y + (m_screenPos.x - touch->position.x) * DragFactor, euler.z});
        m_screenPos = touch->position;
    }
}
