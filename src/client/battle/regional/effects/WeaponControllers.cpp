/*
 * Fires the projectiles of lasers, missiles and cannons and carries them to their hits. The
 * emitters (`LaserCtrl`, `MissileCtrl`, `CannonCtrl`) time the shots and take projectiles from the
 * effect pool; the actions draw or fly one projectile each and spawn the hit effects. A projectile
 * gets the effect row first, then `Init`, and from lasers and missiles its offsets last, an order
 * that the actions depend on. Both sides return their own node to the pool, so `Init` has to reset
 * the state of the last use. Nothing is fired and no hit appears without a current `MainBattle`.
 */
#include "client/battle/regional/effects/WeaponControllers.h"

#include <algorithm>
#include <cmath>

#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "platform/base/Random.h"
#include "platform/render/Material.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(LaserCtrl);
REGISTER_COMPONENT(MissileCtrl);
REGISTER_COMPONENT(CannonCtrl);
REGISTER_COMPONENT(LaserAction);
REGISTER_COMPONENT(MissileAction);
REGISTER_COMPONENT(CannonAction);

namespace {

/// A projectile from the pool, given the emitter's effect row and started; its sound where the scene allows one.
Ref<EffectBase> Fire(const std::string& name, Vec3 at, Quat rotation, const Ref<Node>& start, const Ref<Node>& target,
                     float duration, const Maybe<NewEffect>& effect) {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle) return nullptr;
    const Ref<Node> shot = EffectManager::Instance()->Spawn(name, at, rotation, battle->m_effectUnitsNode);
    if (!shot) return nullptr;
    const Ref<EffectBase> projectile = EffectManager::Instance()->GetEffectBase(shot);
    if (!projectile) return nullptr;
    // Set before the projectile starts, because its hit reads the sound from this row, and a laser
    // hits as early as `SetOffset`.
    projectile->newEffect = effect;
    projectile->Init(start, target, duration);
    return projectile;
}

void SoundAt(const Ref<EffectBase>& projectile, const Maybe<NewEffect>& effect) {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!projectile || !effect || !battle) return;
    const Ref<Node> node = projectile->GetNode();
    // The scene is asked first, since `SpawnSound` itself does not check whether a sound is
    // allowed there.
    if (battle->CanSpawnSound(node->Position()))
        EffectManager::Instance()->SpawnSound(effect->m_MainEffectSound, false, 0, node->Position(), node->Rotation(),
                                              battle->m_effectUnitsNode);
}

Vec3 PointAt(const std::vector<Vec3>& points, int index) {
    if (points.empty()) return {};
    // The index wraps round: with three points, shot 4 uses point 1. The empty list is caught
    // above because the remainder by 0 is undefined.
    return points[static_cast<std::size_t>(index) % points.size()];
}

/// A vector of the start transform's space in world space: turned and scaled, not moved.
Vec3 Turned(const Ref<Node>& start, Vec3 local) {
    // With the start at (10, 0, 0), unturned and scaled by 2, the local (1, 0, 0) lies at (12, 0,
    // 0) in the world, which leaves (2, 0, 0).
    return start->ToWorld(local) - start->Position();
}

Vec3 Scatter(Vec3 range) {
    engine::Random& dice = engine::Random::Global();
    // Each axis is drawn on its own, from minus to plus its range, so a range of 0 keeps that axis
    // fixed.
    return {dice.Range(-range.x, range.x), dice.Range(-range.y, range.y), dice.Range(-range.z, range.z)};
}

}  // namespace

void SpawnHit(const std::string& hitName, Vec3 at, const Maybe<NewEffect>& effect) {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle) return;
    const Ref<Node> hit = EffectManager::Instance()->Spawn(hitName, at, Quat::Identity(), battle->m_effectUnitsNode);
    if (!hit) return;
    if (const Ref<EffectBase> controller = EffectManager::Instance()->GetEffectBase(hit))
        controller->Init(nullptr, nullptr, 0);
    if (effect && battle->CanSpawnSound(hit->Position()))
        EffectManager::Instance()->SpawnSound(effect->m_HitedEffectSound, false, 0, hit->Position(), hit->Rotation(),
                                              battle->m_effectUnitsNode);
}

void LaserCtrl::Init(Ref<Node> start, Ref<Node> target, float) {
    startTransform_ = std::move(start);
    targetTransform_ = std::move(target);
    isPlay_ = true;
    currEmissionTime_ = 0;
    currentCount_ = 0;
    // The first shot leaves at once, without waiting for `emissionFrequency`.
    Spawn();
}

void LaserCtrl::OnUpdate() {
    if (!isPlay_) return;
    if (currEmissionTime_ >= emissionFrequency) {
        // The surplus time is dropped, so a long frame gives at most one shot: with a frequency of
        // 0.1 and frames of 0.25 s, one shot per frame follows.
        currEmissionTime_ = 0;
        Spawn();
    }
    currEmissionTime_ += engine::Time::Delta();
}

void LaserCtrl::Spawn() {
    // This is also how the emitter ends. With `emissionCount` 3 the fourth call finds the count
    // reached and despawns it, one interval after the last shot.
    if (currentCount_ >= emissionCount || !startTransform_ || !targetTransform_) {
        isPlay_ = false;
        EffectBase::Despawn();
        return;
    }
    const Ref<EffectBase> shot = Fire(projectileName, startTransform_->Position(), startTransform_->Rotation(),
                                      startTransform_, targetTransform_, 0, newEffect);
    // Both lists are read with the same shot number, so emission point and falling point of equal
    // index belong together while the lists are equally long.
    if (shot)
        shot->SetOffset(Turned(startTransform_, PointAt(emissionPoints, currentCount_)),
                        Turned(startTransform_, PointAt(fallingPoints, currentCount_)));
    // Counted even when no projectile came, so an effect that cannot be loaded does not keep the
    // emitter running for ever.
    ++currentCount_;
    SoundAt(shot, newEffect);
}

void MissileCtrl::Init(Ref<Node> start, Ref<Node> target, float duration) {
    startTransform_ = std::move(start);
    targetTransform_ = std::move(target);
    duration_ = duration;
    currentDuration_ = currEmissionTime_ = currentDelayTime_ = 0;
    currentCount_ = 0;
    // Unlike the laser, nothing is fired here: the first shot waits for `delayTime`, and with a
    // delay of 0 it leaves on the first update.
    isPlay_ = isDelay_ = true;
}

void MissileCtrl::OnUpdate() {
    if (!isPlay_) return;
    const float dt = engine::Time::Delta();
    if (startTransform_) GetNode()->SetPosition(startTransform_->Position());
    if (isDelay_) {
        if (currentDelayTime_ >= delayTime) {
            isDelay_ = false;
            Spawn();
            // `currentDuration_` stands still until the delay is over, so the emitter lives for
            // the delay and `duration_` together.
            return;
        }
        currentDelayTime_ += dt;
        return;
    }
    // Emission comes before the end test, so a shot that is due in the closing frame is still
    // fired.
    if (currEmissionTime_ >= emissionFrequency) {
        currEmissionTime_ = 0;
        Spawn();
    }
    currEmissionTime_ += dt;
    if (duration_ <= currentDuration_) {
        isPlay_ = false;
        EffectBase::Despawn();
        return;
    }
    currentDuration_ += dt;
}

void MissileCtrl::Spawn() {
    // Reaching the count only stops the shots. The emitter stays until `duration_` has passed,
    // where the laser's goes back at this point.
    if (currentCount_ >= emissionCount) return;
    if (!startTransform_ || !targetTransform_) {
        isPlay_ = false;
        EffectBase::Despawn();
        return;
    }
    const Quat along = Quat::LookRotation(emissionDirection);
    const Ref<EffectBase> shot = Fire(projectileName, startTransform_->Position(), along, startTransform_,
                                      targetTransform_, duration_, newEffect);
    const Vec3 from = randomEmissionPoint ? Scatter(randomEmissionRange)
                                          : Turned(startTransform_, PointAt(emissionPoints, currentCount_));
    const Vec3 to = randomFallingPoint ? Turned(startTransform_, Scatter(randomFallingRange))
                                       : Turned(startTransform_, PointAt(fallingPoints, currentCount_));
    // The offsets follow `Init`, which stores the transforms that `SetOffset` adds them to.
    if (shot) shot->SetOffset(from, to);
    ++currentCount_;
    SoundAt(shot, newEffect);
}

void CannonCtrl::Init(Ref<Node> start, Ref<Node> target, float duration) {
    startTransform_ = std::move(start);
    targetTransform_ = std::move(target);
    isPlay_ = true;
    duration_ = duration;
    currentDuration_ = 0;
    // A cannon fires this single shot; the timer afterwards only keeps the emitter out for
    // `duration_`.
    Spawn();
}

void CannonCtrl::Spawn() {
    if (!startTransform_ || !targetTransform_) {
        isPlay_ = false;
        EffectBase::Despawn();
        return;
    }
    SoundAt(Fire(projectileName, startTransform_->Position(), Quat::Identity(), startTransform_, targetTransform_,
                 duration_, newEffect),
            newEffect);
}

void CannonCtrl::OnUpdate() {
    if (!isPlay_) return;
    if (currentDuration_ >= duration_) {
        isPlay_ = false;
        EffectBase::Despawn();
        return;
    }
    currentDuration_ += engine::Time::Delta();
}

Ref<engine::Line> LaserAction::Beam() {
    return GetNode()->FindInChildren<engine::Line>(true);
}

// The passed time is ignored, and the beam lasts for its own `duration`; `LaserCtrl` passes 0.
void LaserAction::Init(Ref<Node> start, Ref<Node> target, float) {
    startTransform_ = std::move(start);
    targetTransform_ = std::move(target);
    isPlay_ = true;
    currentDuration_ = 0;
    widthMultiplier_ = 1;
    // The points written later are world positions, so the line must not add its node's transform
    // to them.
    if (const Ref<engine::Line> beam = Beam()) beam->worldSpace = true;
}

void LaserAction::SetOffset(Vec3 startPosOffset, Vec3 targetPosOffset) {
    startPosOffset_ = startPosOffset;
    targetPosOffset_ = targetPosOffset;
    if (startTransform_) startPos_ = startTransform_->Position() + startPosOffset_;
    if (targetTransform_) targetPos_ = targetTransform_->Position() + targetPosOffset_;
    if (const Ref<engine::Line> beam = Beam()) beam->points = {startPos_, targetPos_};
    // A beam has no flight time, so it strikes as soon as its end is known. The hit therefore
    // depends on `SetOffset` being called and comes once per call.
    OnHit();
}

void LaserAction::OnHit() {
    SpawnHit(hitName, targetPos_, newEffect);
}

void LaserAction::OnUpdate() {
    if (!isPlay_) return;
    const Ref<engine::Line> beam = Beam();
    // Only the start follows its transform. The end stays where `SetOffset` put it, at the place
    // of the hit effect.
    if (startTransform_) startPos_ = startTransform_->Position() + startPosOffset_;
    // With `duration` 0.5 and 0.2 s gone the factor is 0.6, so a `width` of 10 is drawn as 6. A
    // duration of 0 gives 0 instead of a division by zero.
    widthMultiplier_ = duration > 0 ? (duration - currentDuration_) / duration : 0;
    if (beam) {
        beam->points = {startPos_, targetPos_};
        beam->SetWidth(std::max(widthMultiplier_, 0.f) * width);
    }
    if (currentDuration_ >= duration) {
        isPlay_ = false;
        EffectBase::Despawn();
        return;
    }
    currentDuration_ += engine::Time::Delta();
}

void MissileAction::Init(Ref<Node> start, Ref<Node> target, float duration) {
    startTransform_ = std::move(start);
    targetTransform_ = std::move(target);
    isHit_ = false;
    despawnTime_ = 0;
    duration_ = duration;
    isPlay_ = true;
    currentDuration_ = 0;
    // Still uses the offset of the node's last flight; `SetOffset` works the start out again with
    // the new one.
    if (startTransform_) startPos_ = startTransform_->Position() + startPosOffset_;
    for (const Ref<ui::Tweener>& tweener : GetNode()->FindAllInChildren<ui::Tweener>(true)) tweener->Replay(true);
}

void MissileAction::SetOffset(Vec3 startPosOffset, Vec3 targetPosOffset) {
    startPosOffset_ = startPosOffset;
    targetPosOffset_ = targetPosOffset;
    if (startTransform_) startPos_ = startTransform_->Position() + startPosOffset_;
}

Vec3 MissileAction::CalculateBezierPoint_(float t, Vec3 start, Vec3 end, Vec3 control) {
    const float u = 1 - t;
    // The three weights add up to 1. Halfway they are 0.25, 0.5 and 0.25, so with both ends at
    // height 0 and the control point at 8 the missile is at height 4.
    return start * (u * u) + control * (2 * u * t) + end * (t * t);
}

void MissileAction::OnUpdate() {
    const float dt = engine::Time::Delta();
    // Read anew each frame, so the curve bends after a moving target and the hit lands where the
    // target is now.
    if (targetTransform_) targetPos_ = targetTransform_->Position() + targetPosOffset_;
    // Tested before the flight, because `isPlay_` stays set after the hit: otherwise the expired
    // flight time would spawn another hit every frame. The node lingers for `despawnDelay` before
    // it goes back.
    if (isHit_) {
        if (despawnTime_ >= despawnDelay) {
            isHit_ = false;
            Despawn();
            return;
        }
        despawnTime_ += dt;
        return;
    }
    if (!isPlay_) return;
    // Also guards the division below: a duration of 0 hits on the first update, and in flight the
    // curve parameter stays below 1.
    if (duration_ <= currentDuration_) {
        GetNode()->SetPosition(targetPos_);
        OnHit();
        return;
    }
    // The control point lies at `bezierWeight` along the straight line, raised by `bezierHeight`.
    // A weight of 0.5 puts it over the middle, and weights outside 0 to 1 reach beyond the ends.
    const Vec3 control = Vec3::LerpUnclamped(startPos_, targetPos_, bezierWeight) + Vec3::Up() * bezierHeight;
    const Vec3 point = CalculateBezierPoint_(currentDuration_ / duration_, startPos_, targetPos_, control);
    currentDuration_ += dt;
    // The missile turns towards the new point before it moves there, so it faces along its path.
    // Without a distance to cover there is no direction to look in.
    if (!Vec3::Near(point, GetNode()->Position())) GetNode()->LookAt(point);
    GetNode()->SetPosition(point);
}

void MissileAction::OnHit() {
    isHit_ = true;
    SpawnHit(hitName, targetPos_, newEffect);
}

void MissileAction::Despawn() {
    // Both flags are cleared so that the node does nothing more until the next `Init`.
    isPlay_ = isHit_ = false;
    EffectBase::Despawn();
}

Ref<engine::Line> CannonAction::Tracer() {
    return GetNode()->FindInChildren<engine::Line>(true);
}

float CannonAction::UpdateScale_() {
    // The texture repeats with the length of the shot: a distance of 30 with `unit` 10 and an
    // original scale of 2 gives 6. The result is also the mark that the clip is measured against.
    const float repeats = unit > 0 ? Vec3::Distance(startPos_, targetPos_) / unit * originalScale_.x : 0;
    if (lineRendererMat_) lineRendererMat_->SetTextureScale("_MainTex", {repeats, originalScale_.y});
    return repeats;
}

void CannonAction::Init(Ref<Node> start, Ref<Node> target, float) {
    startTransform_ = std::move(start);
    targetTransform_ = std::move(target);
    currHitTime_ = currentDuration_ = currentClip_ = 0;
    isHit_ = false;
    strikes_ = 0;
    isPlay_ = true;
    if (startTransform_) startPos_ = startTransform_->Position();
    if (targetTransform_) targetPos_ = targetTransform_->Position();
    const Ref<engine::Line> tracer = Tracer();
    if (!tracer) return;
    tracer->worldSpace = true;
    tracer->points = {startPos_, targetPos_};
    // The originals are read once per node and kept for its later uses. Changes go to the line's
    // own material, so other lines that share the original keep their look.
    if (!originalMat_) {
        originalMat_ = tracer->SharedMaterial();
        lineRendererMat_ = tracer->OwnMaterial();
        // The sign is dropped so that the clip always grows, whichever way the material scrolls.
        originalSpeed_ = std::abs(originalMat_->GetFloat("_XScrollSpeed"));
        originalScale_ = originalMat_->TextureScale("_MainTex");
        originalRange_ = std::abs(originalMat_->GetFloat("_XRange"));
    }
    // Wipes what the last shot wrote. It must come before the scale and the clip are set, or it
    // would overwrite them.
    lineRendererMat_->CopyFrom(*originalMat_);
    UpdateScale_();
    lineRendererMat_->SetFloat("_XClip", 0);
    // Undoes the switching off in `Despawn`; a reused tracer would otherwise stay invisible.
    tracer->SetEnabled(true);
}

void CannonAction::OnUpdate() {
    if (!isPlay_) return;
    const float dt = engine::Time::Delta();
    if (startTransform_) startPos_ = startTransform_->Position();
    if (targetTransform_) targetPos_ = targetTransform_->Position();
    if (const Ref<engine::Line> tracer = Tracer()) tracer->points = {startPos_, targetPos_};
    // Worked out each frame because the distance changes when either ship moves.
    const float repeats = UpdateScale_();
    currentClip_ += originalSpeed_ * dt;
    if (lineRendererMat_) lineRendererMat_->SetFloat("_XClip", currentClip_);
    if (!isHit_ && repeats < currentClip_) isHit_ = true;
    // The clip ends the shot, not `duration`. With 6 repeats, a speed of 12 and a range of 3, the
    // target is reached after about 0.5 s and the shot goes back after about 0.75 s.
    if (currentClip_ > repeats + originalRange_) {
        Despawn();
        return;
    }
    if (isHit_) {
        // The timer starts at 0 on arrival, so the first strike comes about `hitFrequency` later;
        // after that there is at most one per frame.
        if (currHitTime_ >= hitFrequency) {
            currHitTime_ = 0;
            OnHit();
        }
        currHitTime_ += dt;
    }
    if (currentDuration_ < duration) currentDuration_ += dt;
}

void CannonAction::OnHit() {
    // Counts the strike even when no hit effect could be spawned.
    ++strikes_;
    SpawnHit(hitName, targetPos_ + Scatter(hitOffsetRange), newEffect);
}

void CannonAction::Despawn() {
    // The line is switched off before the node goes back, and `Init` switches it on again.
    if (const Ref<engine::Line> tracer = Tracer()) tracer->SetEnabled(false);
    isPlay_ = isHit_ = false;
    EffectBase::Despawn();
}
