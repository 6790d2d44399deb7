#pragma once

#include <cstdint>
#include <functional>

#include "platform/animation/Curve.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace engine {
class Node;
}

/// Moves, turns and scales a transform from `_From…` to `_To…` by a curve over time: once, there and back
/// (`Pingpong`), or forward and backward on alternate plays (`Mirror`). Its owner calls `ForceUpdate` once a frame.
class TransformTween {
public:
    enum class ETweenType : uint8_t { Normal, Pingpong, Mirror };
    /// What `onValue` gets when a tween is over.
    static constexpr float kOver = 65535;

    using OnValue = std::function<void(float)>;
    using OnUpdate = std::function<void(Vec3 position, Vec3 rotation, Vec3 scale)>;

    /// Without a curve of two keys or more, or with a count below 1, the end values are applied at once.
    void Play(Ref<engine::Node> target, const engine::Curve* curve = nullptr, OnValue onValue = nullptr,
              OnUpdate update = nullptr, ETweenType type = ETweenType::Normal, int count = 1);
    /// Advances by the engine's frame time; the argument is not used.
    void ForceUpdate(float fFrameTime = 0);
    void StopTween(bool bSetEnd);
    bool isTween() const { return _bLock || m_bEnterTween; }
    void transfrom(Ref<engine::Node> target) { m_transfrom = std::move(target); }
    /// The world forward direction turned by Euler angles.
    static Vec3 EulersAngleToDirection(Vec3 e);

    Vec3 _FromPos, _FromScale{1, 1, 1}, _FromRot, _ToPos, _ToScale{1, 1, 1}, _ToRot;
    bool _bLock = false;
    Vec3 _T, _S{1, 1, 1}, _R;
    float Time() const { return m_fTime; }

private:
    void Apply(Vec3 position, Vec3 rotation, Vec3 scale) const;

    Ref<engine::Node> m_transfrom;
    engine::Curve m_TweenCurve;
    float m_fTime = 0;
    float m_fMaxTime = 0;
    bool m_bEnterTween = false;
    ETweenType m_TweenType = ETweenType::Normal;
    int m_Count = 1;
    int m_nSymbol = 1;
    OnValue m_onValue;
    OnUpdate m_onUpdateValue;
};
