/*
 * Clones a widget twice under a root: one copy flies, while the other stays hidden and only marks
 * the target. When the tween finishes, TweenFinish destroys both.
 */
#include "client/fleet/units/Tween_AddUnit.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Tween_AddUnit);

namespace {

constexpr int kOverEverything = 999;
constexpr float kFlightSeconds = 0.2f;

}  // namespace

void Tween_AddUnit::Set(Ref<Node> obj_1, Ref<Node> obj_2, Ref<Node> root) {
    if (!obj_1 || !obj_2 || !root) return;
    // Interface nodes share their world positions, so a screen point is a world point here.
    const Vec3 from = obj_1->Position();
    const Vec3 to = obj_2->Position();
    // Raised before cloning so that the copies are made from the raised sprite; the source widget
    // keeps this depth too.
    if (const Ref<ui::Sprite> sprite = obj_1->Find<ui::Sprite>(".")) sprite->SetDepth(kOverEverything);
    const Ref<Node> a = ui::AddChild(root, obj_1);
    a->SetPosition(from);
    // The tween runs in local coordinates, so this copy, set at the target's world position,
    // yields the matching local position under `root`.
    const Ref<Node> b = ui::AddChild(root, obj_1);
    b->SetPosition(to);
    b->SetActive(false);
    const Ref<ui::TweenPosition> flight = a->AddComponent<ui::TweenPosition>();
    flight->from = a->LocalPosition();
    flight->to = b->LocalPosition();
    flight->duration = kFlightSeconds;
    flight->onFinished.Set(Action<>::Ownerless([a, b] { TweenFinish(a, b); }));
    flight->PlayForward();
}

void Tween_AddUnit::TweenFinish(Ref<Node> obj_1, Ref<Node> obj_2) {
    if (obj_1) obj_1->DestroyNow();
    if (obj_2) obj_2->DestroyNow();
}
