#pragma once

#include <string>
#include <vector>

#include "client/battle/regional/effects/EffectBase.h"

namespace engine {
class Line;
class Material;
}  // namespace engine

/// Fires `emissionCount` projectiles `projectileName`, one every `emissionFrequency` seconds from the first at once,
/// from the shooter's emission points to the target's falling points, then goes back to the pool.
class LaserCtrl : public EffectBase {
public:
    void Init(Ref<Node> start, Ref<Node> target, float duration) override;
    void OnUpdate() override;
    void Spawn() override;
    int Fired() const { return currentCount_; }

    int emissionCount = 1;
    float emissionFrequency = 1;
    std::vector<Vec3> emissionPoints;
    std::vector<Vec3> fallingPoints;
    std::string projectileName;

private:
    Ref<Node> startTransform_, targetTransform_;
    bool isPlay_ = false;
    float currEmissionTime_ = 0;
    int currentCount_ = 0;
    FIELDS(emissionCount, emissionFrequency, emissionPoints, fallingPoints, projectileName);
};

/// After `delayTime`, fires up to `emissionCount` missiles, one every `emissionFrequency` seconds, each flying the
/// shot's duration; it stays until that duration has passed after the delay.
class MissileCtrl : public EffectBase {
public:
    void Init(Ref<Node> start, Ref<Node> target, float duration) override;
    void OnUpdate() override;
    void Spawn() override;
    int Fired() const { return currentCount_; }

    int emissionCount = 1;
    float emissionFrequency = 1;
    float delayTime = 0;
    bool randomEmissionPoint = false;
    Vec3 randomEmissionRange;
    std::vector<Vec3> emissionPoints;
    bool randomFallingPoint = false;
    Vec3 randomFallingRange;
    std::vector<Vec3> fallingPoints;
    Vec3 emissionDirection{1, 1, 1};
    std::string projectileName;

private:
    Ref<Node> startTransform_, targetTransform_;
    bool isPlay_ = false;
    bool isDelay_ = true;
    float duration_ = 0, currentDuration_ = 0, currEmissionTime_ = 0, currentDelayTime_ = 0;
    int currentCount_ = 0;
    FIELDS(emissionCount, emissionFrequency, delayTime, randomEmissionPoint, randomEmissionRange, emissionPoints,
           randomFallingPoint, randomFallingRange, fallingPoints, emissionDirection, projectileName);
};

/// Fires one tracer for the shot's duration.
class CannonCtrl : public EffectBase {
public:
    void Init(Ref<Node> start, Ref<Node> target, float duration) override;
    void OnUpdate() override;
    void Spawn() override;

    std::string projectileName;

private:
    Ref<Node> startTransform_, targetTransform_;
    bool isPlay_ = false;
    float duration_ = 0, currentDuration_ = 0;
    FIELDS(projectileName);
};

/// A beam that hits at once and narrows away over `duration`.
class LaserAction : public EffectBase {
public:
    void Init(Ref<Node> start, Ref<Node> target, float duration) override;
    void SetOffset(Vec3 startPosOffset, Vec3 targetPosOffset) override;
    void OnHit() override;
    void OnUpdate() override;
    float WidthMultiplier() const { return widthMultiplier_; }

    float width = 1;
    float duration = 0.5f;
    std::string hitName;

private:
    Ref<engine::Line> Beam();

    Ref<Node> startTransform_, targetTransform_;
    Vec3 startPos_, targetPos_, startPosOffset_, targetPosOffset_;
    bool isPlay_ = false;
    float currentDuration_ = 0;
    float widthMultiplier_ = 1;
    FIELDS(width, duration, hitName);
};

/// A missile that flies a raised arc to its target, homing on it, and rests there `despawnDelay` after the hit.
class MissileAction : public EffectBase {
public:
    void Init(Ref<Node> start, Ref<Node> target, float duration) override;
    void SetOffset(Vec3 startPosOffset, Vec3 targetPosOffset) override;
    void OnUpdate() override;
    void OnHit() override;
    void Despawn() override;
    static Vec3 CalculateBezierPoint_(float t, Vec3 start, Vec3 end, Vec3 control);
    bool IsHit() const { return isHit_; }

    float bezierWeight = 0.5f;
    float bezierHeight = 50;
    float despawnDelay = 1;
    std::string hitName;

private:
    Ref<Node> startTransform_, targetTransform_;
    Vec3 startPos_, targetPos_, startPosOffset_, targetPosOffset_;
    bool isPlay_ = false, isHit_ = false;
    float despawnTime_ = 0, duration_ = 0, currentDuration_ = 0;
    FIELDS(bezierWeight, bezierHeight, despawnDelay, hitName);
};

/// A tracer whose band scrolls along the line to the target and strikes every `hitFrequency` seconds once it is there,
/// until it has run `_XRange` further. Its shader's "_MainTex" scale sets how often the texture repeats (once each
/// `unit` of the line), "_XScrollSpeed" how fast "_XClip", the band's place in texture units, moves on.
class CannonAction : public EffectBase {
public:
    void Init(Ref<Node> start, Ref<Node> target, float duration) override;
    void OnUpdate() override;
    void OnHit() override;
    void Despawn() override;
    int Strikes() const { return strikes_; }
    float Clip() const { return currentClip_; }

    float duration = 1;
    float unit = 1;
    float hitFrequency = 1;
    Vec3 hitOffsetRange;
    std::string hitName;

private:
    Ref<engine::Line> Tracer();
    /// The texture's repeats along the line now; the band has reached the target once the clip passes it.
    float UpdateScale_();

    Ref<Node> startTransform_, targetTransform_;
    Vec3 startPos_, targetPos_;
    bool isPlay_ = false, isHit_ = false;
    float currentDuration_ = 0, currentClip_ = 0, currHitTime_ = 0;
    Ref<engine::Material> lineRendererMat_, originalMat_;
    Vec2 originalScale_;
    float originalSpeed_ = 0, originalRange_ = 0;
    int strikes_ = 0;
    FIELDS(duration, unit, hitFrequency, hitOffsetRange, hitName);
};

/// Spawns a hit effect where a projectile lands, and its sound where the scene allows one.
void SpawnHit(const std::string& hitName, Vec3 at, const Maybe<NewEffect>& effect);
