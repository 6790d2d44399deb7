#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Shared.h"

#include "client/fleet/reinforce/ReinforceInfo.h"

/// Counts one reinforcing march down to its arrival, a tick a second. `ARRIVED` comes with one second left; the last
/// tick, a second later, brings the remaining time to 0, which the member row waits for. Make it with `Make`, since
/// its ticks hold it only weakly.
class ReinforceInfoTimeCtrl : public std::enable_shared_from_this<ReinforceInfoTimeCtrl> {
public:
    using ReinforceStatus = ReinforceInfoEnums::ReinforceStatus;

    static Shared<ReinforceInfoTimeCtrl> Make();
    /// The first one set up.
    static inline std::weak_ptr<ReinforceInfoTimeCtrl> Instance;

    void SetUp();
    /// Starts again from now: `moveTime` seconds to go.
    void SetMoveStateAndTime(int32_t moveState, int32_t moveTime);
    void SetMoveState(int32_t moveState) { m_MoveState = moveState; }
    /// Starts the countdown unless one runs or the march has arrived.
    void DetectSelectReinforceStatus();
    ReinforceStatus GetSelectReinforceStatus() const { return m_ReinforceStatus; }
    uint32_t GetRemainTime() const { return m_RemainTime; }
    int32_t GetMoveState() const { return m_MoveState; }

private:
    void Tick();

    ReinforceStatus m_ReinforceStatus = ReinforceStatus::NULL_;
    int32_t m_MoveState = 0;
    int32_t m_MoveTime = 0;
    uint32_t m_CreateTime = 0;
    uint32_t m_TimeInterval = 0;
    uint32_t m_TimeDown = 0;
    uint32_t m_RemainTime = 0;
    bool m_IsTimeDown = false;
};
