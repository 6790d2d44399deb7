/*
 * Turns a march's travel time into a one-second tick sequence that updates the remaining time and
 * the status. `SetMoveStateAndTime` fixes the starting point, and `DetectSelectReinforceStatus`
 * works out what is left and starts the ticks.
 */
#include "client/fleet/reinforce/ReinforceInfoTimeCtrl.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "platform/tween/Tween.h"

using engine::Tween;

Shared<ReinforceInfoTimeCtrl> ReinforceInfoTimeCtrl::Make() {
    return MakeShared<ReinforceInfoTimeCtrl>();
}

void ReinforceInfoTimeCtrl::SetUp() {
    // A later controller takes the place only after the earlier one has been destroyed.
    if (Instance.expired()) Instance = weak_from_this();
}

void ReinforceInfoTimeCtrl::SetMoveStateAndTime(int32_t moveState, int32_t moveTime) {
    m_MoveState = moveState;
    m_MoveTime = moveTime;
    m_CreateTime = SysPlugin::GetServerTime();
    m_IsTimeDown = false;
}

void ReinforceInfoTimeCtrl::DetectSelectReinforceStatus() {
    if (m_ReinforceStatus == ReinforceStatus::ARRIVED || m_IsTimeDown) return;
    const uint32_t now = SysPlugin::GetServerTime();
    if (m_CreateTime == 0) m_CreateTime = now;
    // A march that should have arrived already counts as arriving now: one tick, with nothing left.
    const int64_t interval = std::max<int64_t>(int64_t{m_CreateTime} + m_MoveTime - now, 0);
    m_TimeInterval = static_cast<uint32_t>(interval);
    m_TimeDown = 0;
    m_IsTimeDown = true;
    // The call precedes the wait, so the first tick does not wait a second, and the extra loop
    // brings the remaining time to 0.
    Tween::Sequence()
        .Call(Action<>::Ownerless([weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->Tick();
        }))
        .Wait(1)
        .Loops(static_cast<int>(m_TimeInterval) + 1);
}

// An interval of 3 gives remaining times 3, 2, 1, 0, with `MARCH` on the first two and `ARRIVED`
// on the last two.
void ReinforceInfoTimeCtrl::Tick() {
    m_RemainTime = m_TimeInterval - m_TimeDown;
    ++m_TimeDown;
    if (m_TimeDown < m_TimeInterval) {
        m_ReinforceStatus = ReinforceStatus::MARCH;
        m_IsTimeDown = true;
    } else {
        m_ReinforceStatus = ReinforceStatus::ARRIVED;
        m_IsTimeDown = false;
    }
}
