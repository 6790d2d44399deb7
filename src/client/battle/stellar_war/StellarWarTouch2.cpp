/*
 * Passes taps to the battle's selection and gestures to the inherited steering, ignoring both
 * while the pointer is over the UI.
 */
#include "client/battle/stellar_war/StellarWarTouch2.h"

#include "client/battle/stellar_war/StellarWarMain.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"

REGISTER_COMPONENT(StellarWarTouch2);

void StellarWarTouch2::OnCreated() {
    PlayerBattleTouch::OnCreated();
    Instance = this;
    CamDistRange = {m_DistanceRange.x, m_DistanceRange.y};
}

void StellarWarTouch2::OnFingerTap(Vec2 screenPosition) {
    if (ui::Events::IsPointerOverUi() || !Camera() || !StellarWarMain::Instance) return;
    const engine::Ray ray = Camera()->ScreenRay(screenPosition);
    Vec3 point;
    if (ray.direction.y != 0) {
        // Solves for height 0: from y = 100 with a direction y of -0.5 this is 200. A negative
        // value means the plane lies behind the ray.
        const float along = -ray.origin.y / ray.direction.y;
        if (along >= 0) point = ray.origin + ray.direction * along;
    }
    StellarWarMain::Instance->Select(point);
}

void StellarWarTouch2::OnGesture(int fingers, Vec2 drag, float twist, float pinchScale) {
    if (ui::Events::IsPointerOverUi()) return;
    Steer(fingers, drag, twist, (1 - pinchScale) * kPinchDegrees);
}
