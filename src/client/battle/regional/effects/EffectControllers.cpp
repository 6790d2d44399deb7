/*
 * Runs the timed controllers of pooled battle effects: hits, sounds, a breaking shield, skill
 * pairs, warps, trails and bullets. Most are started by `Init` or a start call that resets their
 * timer and sets `isPlay_`, then are driven once per frame until their time is up and they hand
 * their node back through `Despawn`. Because nodes are reused, the start calls must reset whatever
 * the last use left behind. Skills and warps also need a second call after `Init`, which gives
 * them their ships.
 */
#include "client/battle/regional/effects/EffectControllers.h"

#include <algorithm>

#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "client/battle/regional/objects/BattleShip.h"
#include "client/startup/sound/SoundMgr.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Drawable.h"
#include "platform/render/effects/Line.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(HitCtrl);
REGISTER_COMPONENT(ExplosionCtrl);
REGISTER_COMPONENT(ShieldCtrl);
REGISTER_COMPONENT(SoundEmitter);
REGISTER_COMPONENT(SkillCtrl);
REGISTER_COMPONENT(WarpCtrl);
REGISTER_COMPONENT(Bullet);
REGISTER_COMPONENT(TrailCtrl);

void HitCtrl::Init(Ref<Node>, Ref<Node>, float) {
    isPlay_ = true;
    currentTime_ = 0;
    if (!replaysTweens_) return;
    for (const Ref<ui::Tweener>& tweener : GetNode()->FindAllInChildren<ui::Tweener>(true)) tweener->Replay(true);
}

void HitCtrl::OnUpdate() {
    if (!isPlay_) return;
    // The time is tested before this frame's share is added, so an effect goes one update after
    // its time is reached. With `duration` 1 and frames of 0.4 s the timer reads 0, 0.4, 0.8 and
    // 1.2, and the fourth update despawns it.
    if (currentTime_ >= duration) {
        isPlay_ = false;
        Despawn();
        return;
    }
    currentTime_ += engine::Time::Delta();
}

void SoundEmitter::Play(std::string_view soundName) {
    isPlay_ = true;
    currentTime_ = 0;
    // A name that is no number becomes 0. That plays nothing, as does a negative row, but the
    // emitter still waits out `duration` and returns to the pool.
    played_ = engine::TryParse<int>(soundName).value_or(0);
    if (played_ > 0) SoundMgr::SoundPlay(played_);
}

void SoundEmitter::OnUpdate() {
    if (!isPlay_) return;
    if (currentTime_ >= duration) {
        isPlay_ = false;
        Despawn();
        return;
    }
    currentTime_ += engine::Time::Delta();
}

void ShieldCtrl::Init(Ref<Node>, Ref<Node>, float) {
    if (!shield_) shield_ = Find<engine::Drawable>("rotate/shield");
}

void ShieldCtrl::StartBroken(Ref<BattleShip> ship, float shieldScale) {
    battleShip_ = std::move(ship);
    // The ship's collider size already carries its model scale, `shieldScale`.
    (void)shieldScale;
    // Without a ship the bubble takes a unit box, so only `scaleOffset` sizes it.
    const Vec3 box = battleShip_ ? battleShip_->ColliderSize() : Vec3::One();
    GetNode()->SetLocalScale(box * scaleOffset);
    currentValue_ = 1;
    currentTime_ = 0;
    isPlay_ = true;
}

void ShieldCtrl::OnUpdate() {
    if (!isPlay_) return;
    // The bubble copies the model's place and turn instead of being its child, so it has to be
    // moved again every frame.
    if (battleShip_ && battleShip_->GoModel) {
        GetNode()->SetPosition(battleShip_->GoModel->Position());
        GetNode()->SetRotation(battleShip_->GoModel->Rotation());
    }
    currentTime_ += engine::Time::Delta();
    // A `brokenTime` of 0 or less counts as finished, which avoids the division and ends the
    // effect on its first update.
    const float progress = brokenTime > 0 ? currentTime_ / brokenTime : 1;
    // Progress 0 to 1 becomes 1 down to -1. With `brokenTime` 2 and 0.5 s gone, progress is 0.25
    // and the value 0.5. The clamp keeps a long last frame from passing -1.
    currentValue_ = std::clamp(1 - 2 * progress, -1.f, 1.f);
    if (shield_) shield_->OwnMaterial()->SetFloat("_value", currentValue_);
    if (currentValue_ <= -1) {
        isPlay_ = false;
        Despawn();
    }
}

void SkillCtrl::Init(Ref<Node> start, Ref<Node> target, float) {
    startTransform_ = std::move(start);
    targetTransform_ = std::move(target);
}

// Needs `Init` first, because the two effects are spawned at the transforms stored there. Either
// ship may be null: its overlay is skipped and its effect is spawned at scale 1.
void SkillCtrl::StartEffect(Ref<BattleShip> selfShip, Ref<BattleShip> targetShip, int buffType) {
    currentDuration_ = 0;
    selfShip_ = std::move(selfShip);
    targetShip_ = std::move(targetShip);
    isPlay_ = true;
    if (selfShip_) selfShip_->StartBuffEffect(2);
    if (targetShip_) targetShip_->StartBuffEffect(buffType);
    SpawnSelfEffect_(selfShip_ ? selfShip_->GetScaleSize() : 1);
    SpawnTargetEffect_(targetShip_ ? targetShip_->GetScaleSize() : 1);
}

void SkillCtrl::SpawnSelfEffect_(float scaleSize) {
    selfEffect_ = SpawnOn(selfEffectName, startTransform_, scaleSize);
}

void SkillCtrl::SpawnTargetEffect_(float scaleSize) {
    targetEffect_ = SpawnOn(targetEffectName, targetTransform_, scaleSize);
}

Ref<Node> SkillCtrl::SpawnOn(const std::string& name, const Ref<Node>& at, float scale) {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!at || !battle || name.empty()) return nullptr;
    const Ref<Node> effect =
        EffectManager::Instance()->Spawn(name, at->Position(), at->Rotation(), battle->m_effectUnitsNode);
    if (!effect) return nullptr;
    const Ref<EffectBase> controller = EffectManager::Instance()->GetEffectBase(effect);
    if (!controller) return nullptr;
    // A reused effect must be started again, or its timer and play flag would stay as its last use
    // left them. It gets no transforms, since `OnUpdate` here moves it along.
    controller->Init(nullptr, nullptr, 0);
    effect->SetLocalScale(scale);
    return effect;
}

void SkillCtrl::OnUpdate() {
    if (!isPlay_) return;
    if (selfEffect_ && startTransform_) selfEffect_->SetPosition(startTransform_->Position());
    if (targetEffect_ && targetTransform_) targetEffect_->SetPosition(targetTransform_->Position());
    if (currentDuration_ >= duration) {
        HideEffect();
        isPlay_ = false;
        Despawn();
        return;
    }
    currentDuration_ += engine::Time::Delta();
}

// Takes off only the ships' overlays; the two spawned effects are not despawned here.
void SkillCtrl::HideEffect() {
    if (selfShip_) selfShip_->HideBuffEffect();
    if (targetShip_) targetShip_->HideBuffEffect();
}

void WarpCtrl::Init(Ref<Node>, Ref<Node>, float) {
    isShipMoveFinished_ = false;
    // The ship of the last use is dropped here, so `WarpBattleShip` has to be called after `Init`.
    battleShip_ = nullptr;
    currentTime_ = 0;
    isPlay_ = true;
    if (!shipWarpRef_) shipWarpRef_ = Find("ship_move");
    const Ref<ui::Tweener> tweener = shipWarpRef_ ? shipWarpRef_->GetComponent<ui::Tweener>() : nullptr;
    if (!tweener) {
        isShipMoveFinished_ = true;
        return;
    }
    // The handler is in place before the replay starts, so the end of the tween cannot be missed.
    tweener->onFinished.Set({this, &WarpCtrl::OnShipMoveFinished_});
    tweener->Replay(true);
}

void WarpCtrl::WarpBattleShip(Ref<BattleShip> ship) {
    battleShip_ = std::move(ship);
    // The place is noted now because `OnUpdate` drags the ship along with the moving child.
    if (battleShip_) finalPos_ = battleShip_->GetNode()->Position();
    // A warp without a moving child has nothing to wait for.
    if (isShipMoveFinished_ && battleShip_) battleShip_->TransitionComplete();
}

void WarpCtrl::OnUpdate() {
    if (!isPlay_) return;
    // Both conditions must hold: with `duration` 1 and a tween of 1.5 s, the effect stays until
    // the tween has ended, so the ship is always released.
    if (isShipMoveFinished_ && currentTime_ >= duration) {
        isPlay_ = false;
        Despawn();
        return;
    }
    currentTime_ += engine::Time::Delta();
    if (battleShip_ && shipWarpRef_) battleShip_->GetNode()->SetPosition(shipWarpRef_->Position());
}

void WarpCtrl::OnShipMoveFinished_() {
    // A repeated end of the tween must not complete the ship's transition twice.
    if (isShipMoveFinished_) return;
    isShipMoveFinished_ = true;
    if (!battleShip_) return;
    battleShip_->GetNode()->SetPosition(finalPos_);
    battleShip_->TransitionComplete();
}

void TrailCtrl::OnEnabled() {
    if (!trailRenderer_) trailRenderer_ = GetComponent<engine::Trail>();
    if (trailRenderer_) trailRenderer_->Clear();
}

void Bullet::CacheComponent_() {
    if (!lineRenderer_) lineRenderer_ = GetNode()->FindInChildren<engine::Line>(true);
}

void Bullet::SetStartPos(Vec3 position) {
    CacheComponent_();
    // Only type 2 draws a line; for other types the end points are ignored.
    if (type_ != 2 || !lineRenderer_) return;
    lineRenderer_->points.resize(2);
    lineRenderer_->points[0] = position;
}

void Bullet::SetTargetPos(Vec3 position) {
    CacheComponent_();
    if (type_ != 2 || !lineRenderer_) return;
    // Both setters make room for two points, so they may be called in either order.
    lineRenderer_->points.resize(2);
    lineRenderer_->points[1] = position;
}

void Bullet::Play() {
    CacheComponent_();
    isPlay_ = true;
    currentTime_ = 0;
}

float Bullet::Width() const {
    // Shrinks evenly from `width_` to 0: with a duration of 1 and a width of 10, it is 7.5 after
    // 0.25 s. Past the end it turns negative, which `OnFrame` cuts off at 0.
    return (duration_ - currentTime_) / duration_ * width_;
}

void Bullet::OnFrame() {
    if (type_ != 2 || !isPlay_) return;
    // The width is written before the end is tested, so the last playing frame leaves the line at
    // width 0 and not at a thin remainder.
    if (lineRenderer_) lineRenderer_->SetWidth(std::max(Width(), 0.f));
    if (currentTime_ >= duration_) isPlay_ = false;
    currentTime_ += engine::Time::Delta();
}
