#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Line;
class Material;
}  // namespace engine

/// A quadratic curve between two points, raised to `centerPointHeight` in the middle, drawn by a line.
class BezierLine : public engine::Component {
public:
    void Show();
    void Hide();
    /// The points it would draw now; none without both ends or with no vertex count.
    std::vector<Vec3> Points() const;

    Ref<Node> startPoint, targetPoint;
    Ref<engine::Line> lineRenderer;
    float centerPointHeight = 0;
    int vertexCount = 12;

protected:
    void OnFrame() override;

private:
    FIELDS(startPoint, targetPoint, lineRenderer, centerPointHeight, vertexCount);
};

/// Plays for `duration` and then goes back to the effect pool. The subclasses say what it shows meanwhile.
class TimedBattleEffect : public engine::Component {
public:
    bool IsPlaying() const { return isPlay_; }

    float duration = 1;

protected:
    void Begin();
    /// Once a frame while it plays, before the time is counted.
    virtual void Play() {}
    virtual void Finish() {}
    void OnFrame() override;

    bool isPlay_ = false;
    float currentTime_ = 0;

private:
    FIELDS(duration);
};

/// A straight line from one ship to another.
class WeaponLineCtrl : public TimedBattleEffect {
public:
    void Init(Ref<Node> selfTransform, Ref<Node> atkTransform);

    Ref<engine::Line> lineRenderer;

protected:
    void Play() override;

private:
    Ref<Node> selfTransform_, atkTransform_;
    FIELDS(lineRenderer);
};

/// A curved line whose texture slides from the caster to the target, and a buff after `buffDelay`.
class BuffLineCtrl : public TimedBattleEffect {
public:
    void Init(Ref<Node> selfTransform, Ref<Node> atkTransform);
    /// The delayed call; it places nothing.
    void SpawenBuff() {}

    Ref<BezierLine> bezierLine;
    float buffDelay = 0;
    std::string buffPrefabName;

protected:
    void Play() override;
    void Finish() override;

private:
    Ref<Node> selfTransform_, atkTransform_;
    Ref<engine::Material> material_;
    FIELDS(bezierLine, buffDelay, buffPrefabName);
};

/// A buff's mark that follows its ship.
class BuffCtrl : public TimedBattleEffect {
public:
    void Init(Ref<Node> targetTransform);

protected:
    void Play() override;

private:
    Ref<Node> targetTransform_;
};

/// A sprite that faces the stellar war's camera.
class SpriteBillboard : public engine::Component {
protected:
    void OnFrame() override;
};
