#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Camera;
}

/// The settings of one kind of projectile or hit flash, filled in on the effect templates.
struct PlayerBattleEffectInfo {
    Ref<Node> effectPrefab;
    float moveTime = 0;
    float singleInterval = 0;
    float totalInterval = 0;
    int fireCount = 0;
    /// Half-width of the random spread of the landing point.
    int offset = 0;

    /// A copy of the template from the pool "Effect"; none without a template.
    Ref<Node> Spawn() const;

    FIELDS(effectPrefab, moveTime, singleInterval, totalInterval, fireCount, offset);
};

/// A projectile: it flies to its target in `moveTime`, following the target as it moves, lands within the spread and
/// leaves a hit flash there.
class PlayerBattleEffectMove : public engine::Component {
public:
    void SetAttackTarget(Ref<Node> target) { attackTarget_ = std::move(target); }
    void SetBulletEffectInfo(const PlayerBattleEffectInfo& info) { bulletEffectInfo_ = info; }
    void SetHitEffectInfo(const PlayerBattleEffectInfo& info) { hitEffectInfo_ = info; }
    void StartMove();
    Vec3 EndPos() const { return endPos; }
    Vec3 Offset() const { return offset; }

private:
    void OnUpdate_();
    void OnComplete_();

    Ref<Node> attackTarget_;
    PlayerBattleEffectInfo bulletEffectInfo_, hitEffectInfo_;
    Vec3 endPos, offset;
    engine::Tween move_;
};

/// A hit flash that faces the camera for two seconds, then goes back to the pool "Effect".
class PlayerBattleEffectHit : public engine::Component {
public:
    void StartHit();
    bool IsRunning() const { return tweener_.IsPlaying(); }

    Ref<engine::Camera> camera_;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    engine::Tween tweener_;
    float currentTime_ = 0;
};
