/*
 * Draws the lines and marks of buffs and weapons between ships. The timed effects share one clock:
 * a subclass's Init stores its nodes and calls Begin, then the base OnFrame calls Play each frame
 * until the duration is reached, calls Finish and hands the node back to the pool. The curve is a
 * separate component that recomputes its points every frame, so it follows moving ends.
 */
#include "client/battle/base_war/effects/BuffLineCtrl.h"

#include "client/battle/base_war/CullingGroupSubject.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "client/battle/stellar_war/StellarWarMain.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(BezierLine);
REGISTER_COMPONENT(WeaponLineCtrl);
REGISTER_COMPONENT(BuffLineCtrl);
REGISTER_COMPONENT(BuffCtrl);
REGISTER_COMPONENT(SpriteBillboard);

std::vector<Vec3> BezierLine::Points() const {
    std::vector<Vec3> points;
    if (!startPoint || !targetPoint || vertexCount <= 0) return points;
    const Vec3 start = startPoint->Position();
    const Vec3 target = targetPoint->Position();
    // The control point pulls the curve but does not lie on it: with both ends at height 0 and
    // centerPointHeight 100, the curve passes the middle at 50.
    const Vec3 control{(start.x + target.x) / 2, centerPointHeight, (start.z + target.z) / 2};
    // A vertexCount of 4 gives steps of 0.25 and five points, as both ends are included.
    const float step = 1.f / static_cast<float>(vertexCount);
    // t is summed in single precision, as far as it stays within 1.
    for (float t = 0; t <= 1; t += step) {
        points.push_back(
            Vec3::LerpUnclamped(Vec3::LerpUnclamped(start, control, t), Vec3::LerpUnclamped(control, target, t), t));
    }
    return points;
}

void BezierLine::OnFrame() {
    if (!lineRenderer) return;
    std::vector<Vec3> points = Points();
    // Without points the line keeps those it last had.
    if (points.empty()) return;
    lineRenderer->worldSpace = true;
    lineRenderer->points = std::move(points);
}

void BezierLine::Show() {
    if (lineRenderer) lineRenderer->SetEnabled(true);
}

void BezierLine::Hide() {
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

void TimedBattleEffect::Begin() {
    currentTime_ = 0;
    isPlay_ = true;
}

void TimedBattleEffect::OnFrame() {
    if (!isPlay_) return;
    // Runs before the end test, so the last frame also gets a Play, with a time that may be past
    // the duration.
    Play();
    if (currentTime_ >= duration) {
        isPlay_ = false;
        // Has to come before the node goes back to the pool, while it is still this effect's own.
        Finish();
        EffectManager::Instance()->Despawn(GetNode());
    }
    currentTime_ += engine::Time::Delta();
}

void WeaponLineCtrl::Init(Ref<Node> selfTransform, Ref<Node> atkTransform) {
    selfTransform_ = std::move(selfTransform);
    atkTransform_ = std::move(atkTransform);
    // Sets the ends at once, so a reused line does not show those of its last run until the next
    // frame.
    Play();
    Begin();
}

void WeaponLineCtrl::Play() {
    if (!lineRenderer || !selfTransform_ || !atkTransform_) return;
    lineRenderer->worldSpace = true;
    lineRenderer->points = {selfTransform_->Position(), atkTransform_->Position()};
}

void BuffLineCtrl::Init(Ref<Node> selfTransform, Ref<Node> atkTransform) {
    selfTransform_ = std::move(selfTransform);
    atkTransform_ = std::move(atkTransform);
    Begin();
    if (bezierLine) {
        bezierLine->startPoint = selfTransform_;
        bezierLine->targetPoint = atkTransform_;
        // Fetched once and kept, since the same component is started again for later buffs.
        if (!material_ && bezierLine->lineRenderer) material_ = bezierLine->lineRenderer->OwnMaterial();
        bezierLine->Show();
    }
    // This delay runs on the tween's own clock, apart from currentTime_.
    engine::Tween::Sequence().Wait(buffDelay).Call({this, &BuffLineCtrl::SpawenBuff});
}

void BuffLineCtrl::Play() {
    // The texture slides from +1 to -1 over the effect's life.
    if (material_ && duration > 0) material_->SetTextureOffset("_MainTex", {1 - 2 * currentTime_ / duration, 0});
}

void BuffLineCtrl::Finish() {
    if (bezierLine) bezierLine->Hide();
}

void BuffCtrl::Init(Ref<Node> targetTransform) {
    targetTransform_ = std::move(targetTransform);
    Begin();
}

void BuffCtrl::Play() {
    if (targetTransform_) GetNode()->SetPosition(targetTransform_->Position());
}

void SpriteBillboard::OnFrame() {
    const Ref<StellarWarMain> war = StellarWarMain::Instance;
    // Any link of this chain may be missing; the sprite then keeps its last facing.
    if (!war || !war->m_CullingGroupSubject || !war->m_CullingGroupSubject->m_CullingCamera) return;
    GetNode()->LookAt(war->m_CullingGroupSubject->m_CullingCamera->GetNode()->Position());
}
