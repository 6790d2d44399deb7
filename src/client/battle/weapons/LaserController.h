#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

namespace engine {
class Line;
}

/// One beam, on a beam template: it charges at its start, burns between its two ends and fades, then idles until it
/// is fired again. Each phase takes its own time; the ends may move while it runs.
class LaserController : public engine::Component {
public:
    enum eState { IDLE, CHARGE, BURN, REDUCE };

    void RegisterOnLaserBurn(Action<> call) { OnLaserBurn_ = std::move(call); }
    void RegisterOnLaserReduce(Action<> call) { OnLaserReduce_ = std::move(call); }
    void RegisterOnLaserOver(Action<> call) { OnLaserOver_ = std::move(call); }
    void SetFromPosition(Vec3 position);
    void SetToPosition(Vec3 position);
    void SetPenetrateLength(float length) { penetrateLength = length; }
    /// `penetrate` runs the beam on past its aim; `hitShip` shows the explosion at its end.
    void Fire(bool penetrate, bool hitShip);
    void Pause();
    void Resume();

    void Reset_();
    void EnableCharge_();
    eState State() const { return currentState_; }
    bool IsFiring() const { return isFire_; }
    /// The point `d` beyond `b` on the way from `a`; `b` itself when the two coincide.
    static Vec3 AppandLength_(Vec3 a, Vec3 b, float d);

    Ref<engine::Line> laserLine;
    Ref<Node> laserExplosionEffect;
    Ref<Node> laserEndEffect;
    Ref<Node> laserEndLightEffect;
    Ref<Node> laserChargeEffect;
    float chargeDuration = 1;
    float burnDuration = 1;
    float hideDuration = 1;
    float startWidth = 1;
    float endWidth = 1;
    Vec3 from;
    Vec3 to;
    bool isPenetrate = false;
    float penetrateLength = 1000;
    float hitPointOffset = 0;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnFrame() override;
    void UpdatePositions();
    void SetWidths(float start, float end);

    float currentStartWidth_ = 0;
    float currentEndWidth_ = 0;
    bool isFire_ = false;
    bool isRun_ = false;
    bool isHitShip_ = false;
    eState currentState_ = IDLE;
    float currentTime_ = 0;
    Action<> OnLaserBurn_;
    Action<> OnLaserReduce_;
    Action<> OnLaserOver_;

    FIELDS(laserLine, laserExplosionEffect, laserEndEffect, laserEndLightEffect, laserChargeEffect, chargeDuration,
           burnDuration, hideDuration, startWidth, endWidth, penetrateLength, hitPointOffset);
};
