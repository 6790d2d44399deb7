#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/Time.h"

/// Runs an action every so often from its owner's frame: at most once a frame, the time beyond an interval carried
/// over.
class IntervalUpdate {
public:
    IntervalUpdate() = default;
    IntervalUpdate(float interval, Action<> action) : m_IntervalTime(interval), m_Action(std::move(action)) {}

    void Update() {
        if (!m_Action) return;
        m_DeltaTime += Time::Delta();
        if (m_DeltaTime <= m_IntervalTime) return;
        m_Action();
        m_DeltaTime -= m_IntervalTime;
    }
    /// The next frame runs it.
    void ForceStart() { m_DeltaTime = m_IntervalTime; }

    float m_DeltaTime = 0;
    float m_IntervalTime = 0;
    Action<> m_Action;
};
