#pragma once

#include "platform/scene/Component.h"

/// Jolts its node sideways and up for a moment.
class CameraShake : public engine::Component {
public:
    /// During a shake, starts its time over.
    void Play();

    float m_ShakeDuration = 0.2f;
    /// The largest offset on each axis.
    float m_ShakeAmount = 0.7f;
    float m_DecreaseFactor = 1;

private:
    void OnFrame() override;

    bool m_Play = false;
    float m_CurrentDuration = 0;
    Vec3 m_OriginalPos;

    FIELDS(m_ShakeDuration, m_ShakeAmount, m_DecreaseFactor);
};
