#pragma once

#include "client/hud/gains/UI_AddResEffect.h"
#include "platform/scene/Component.h"

/// A glow that flies to a point, stays a moment and is gone.
class UI_TrailEffect : public engine::Component {
public:
    /// World units a frame.
    float speed = 0.05f;
    /// Nearer than this it has arrived.
    float targetRange = 0.02f;
    /// Seconds that it stays after that, counted frame by frame from the frame after it arrived.
    float delayTime = 0.3f;
    /// It is then hidden instead of destroyed, and calls nothing.
    bool reusd = false;

    void Init(Vec3 startPos, Vec3 endPos, Action<> aOnFinishedAct);

protected:
    virtual void OnArrived() {}

private:
    void OnFrame() override;
    void Despawn();

    Vec3 targetPos_;
    bool isPlay_ = false;
    bool isCountdownDespawn_ = false;
    float currentTime_ = 0;
    Action<> OnFinishedAct;
    FIELDS(speed, targetRange, delayTime, reusd);
};

/// A trail to a slot of the resource bar, which then shows its amount.
class UI_AddResTrailEffect : public UI_TrailEffect {
public:
    void Init(Vec3 startPos, Ref<UI_AddResEffect> addResEffect);

private:
    void OnArrived() override;

    Ref<UI_AddResEffect> addResEffect_;
};
