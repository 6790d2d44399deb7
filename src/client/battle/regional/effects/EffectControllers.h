#pragma once

#include <string>
#include <vector>

#include "client/battle/regional/effects/EffectBase.h"
#include "client/battle/regional/objects/BattleObject.h"

class BattleShip;

namespace engine {
class Line;
class Trail;
class Drawable;
}  // namespace engine

/// A timed one-shot effect that replays the tweens below it and goes back to the pool after `duration`.
class HitCtrl : public EffectBase {
public:
    void Init(Ref<Node> start, Ref<Node> target, float duration) override;
    void OnUpdate() override;
    float duration = 1;

protected:
    bool isPlay_ = false;
    float currentTime_ = 0;
    bool replaysTweens_ = true;

private:
    FIELDS(duration);
};

/// HitCtrl without tweens.
class ExplosionCtrl : public HitCtrl {
public:
    ExplosionCtrl() { replaysTweens_ = false; }
};

/// The emitter of a battle sound: it plays the sound row that its name gives (none for a name that is no row) and
/// goes back to the pool after `duration`.
class SoundEmitter : public EffectBase {
public:
    void Init(Ref<Node>, Ref<Node>, float) override {}
    void Play(std::string_view soundName);
    void OnUpdate() override;
    int Played() const { return played_; }

    float duration = 0.1f;

private:
    bool isPlay_ = false;
    float currentTime_ = 0;
    int played_ = 0;
    FIELDS(duration);
};

/// The bubble that dissolves round a ship whose shield broke. The bubble "rotate/shield" fades by its alpha.
class ShieldCtrl : public EffectBase {
public:
    void Init(Ref<Node> start, Ref<Node> target, float duration) override;
    void StartBroken(Ref<BattleShip> ship, float shieldScale);
    void OnUpdate() override;
    /// 1 whole, -1 gone.
    float Value() const { return currentValue_; }

    float brokenTime = 1;
    float scaleOffset = 1;

private:
    Ref<BattleShip> battleShip_;
    Ref<engine::Drawable> shield_;
    bool isPlay_ = false;
    float currentValue_ = 1;
    float currentTime_ = 0;
    FIELDS(brokenTime, scaleOffset);
};

/// The pair of effects on a skill's caster and its target, and their overlays, for `duration`.
class SkillCtrl : public EffectBase {
public:
    void Init(Ref<Node> start, Ref<Node> target, float duration) override;
    void StartEffect(Ref<BattleShip> selfShip, Ref<BattleShip> targetShip, int buffType);
    void OnUpdate() override;
    void HideEffect();
    bool IsPlaying() const { return isPlay_; }

    float duration = 1;
    std::string selfEffectName;
    std::string targetEffectName;

private:
    /// The caster's effect at the start point, and the target's at the target point, at the ship's scale.
    void SpawnSelfEffect_(float scaleSize);
    void SpawnTargetEffect_(float scaleSize);
    Ref<Node> SpawnOn(const std::string& name, const Ref<Node>& at, float scale);

    Ref<Node> startTransform_, targetTransform_;
    bool isPlay_ = false;
    float currentDuration_ = 0;
    Ref<Node> selfEffect_, targetEffect_;
    Ref<BattleShip> selfShip_, targetShip_;
    FIELDS(duration, selfEffectName, targetEffectName);
};

/// A ship's warp in or out: the ship rides the animated child "ship_move"; when its tween ends the ship is put where
/// it stood and may fly.
class WarpCtrl : public EffectBase {
public:
    void Init(Ref<Node> start, Ref<Node> target, float duration) override;
    void WarpBattleShip(Ref<BattleShip> ship);
    void OnUpdate() override;

    float duration = 1;

private:
    void OnShipMoveFinished_();

    bool isPlay_ = false;
    Ref<BattleShip> battleShip_;
    Ref<Node> shipWarpRef_;
    Vec3 finalPos_;
    float currentTime_ = 0;
    bool isShipMoveFinished_ = false;
    FIELDS(duration);
};

/// Clears the trail on its node each time the node is shown, so that a reused effect draws no streak from where it was.
class TrailCtrl : public engine::Component {
protected:
    void OnEnabled() override;

private:
    Ref<engine::Trail> trailRenderer_;
};

/// A bullet of the regional battle: a fading laser line or a trail.
class Bullet : public BattleObject {
public:
    void SetType(int type) { type_ = type; }
    void SetStartPos(Vec3 position);
    void SetTargetPos(Vec3 position);
    void Play();
    float Width() const;

protected:
    void OnFrame() override;

private:
    void CacheComponent_();

    int type_ = 0;
    Ref<engine::Line> lineRenderer_;
    bool isPlay_ = false;
    float duration_ = 1;
    float currentTime_ = 0;
    float width_ = 10;
};
