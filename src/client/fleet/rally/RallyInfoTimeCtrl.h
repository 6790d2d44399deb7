#pragma once

#include <cstdint>
#include <memory>

#include "client/fleet/rally/RallyInfoEnums.h"
#include "client/fleet/rally/RallyInfoWarItemInfo.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/tween/Tween.h"

/// Tells the phase of a rally, or of a rally against the guild, and how long it has left; and counts down one
/// member's march to the rally point. Each rally view and member row holds its own, made with `MakeShared`.
///
/// Times are server seconds. The start of each phase is counted from the record's `create_time`, and the phase
/// lengths and times left come from the last `DetectRallyStatus` or `DetectBeRallyStatus`.
class RallyInfoTimeCtrl : public std::enable_shared_from_this<RallyInfoTimeCtrl> {
public:
    using RallyStatus = RallyInfoEnums::RallyStatus;

    /// The first one that was set up.
    static inline Shared<RallyInfoTimeCtrl> Instance;

    ~RallyInfoTimeCtrl();
    void SetUp();
    /// Kept for whoever wants it; this class never calls it.
    void RegisterOnCloseRallyCallback(Action<> callback) { OnCloseRallyCallback = std::move(callback); }

    // What a member's row is about
    void SetSelectRallyInfoWarItemInfo(Shared<RallyInfoWarItemInfo> item) { m_SelectRallyInfoWarItemInfo = item; }
    void SetSelectRallyInfo(const Maybe<RallyInfo>& rally) { m_SelectRallyInfo = rally; }
    void SetSelectGuildAttackByInfo(const Maybe<GuildAttackByInfo>& attack) { m_SelectGuildAttackByInfo = attack; }
    const Maybe<RallyInfo>& GetSelectRallyInfo() const { return m_SelectRallyInfo; }
    const Maybe<GuildAttackByInfo>& GetSelectGuildAttackByInfo() const { return m_SelectGuildAttackByInfo; }

    // Phases. A rally marches and fights only while its line has had the news that it set out.

    RallyStatus DetectRallyStatus(const Shared<RallyInfoWarItemInfo>& item);
    RallyStatus DetectBeRallyStatus(const Maybe<GuildAttackByInfo>& attack);
    RallyStatus DetectSelectBeRallyStatus();
    /// Never 0, so that a share of it can be taken.
    uint32_t GetMaxTime(RallyStatus status) const;
    uint32_t GetRemainTime(const Maybe<RallyInfo>& rally, RallyStatus status);
    uint32_t GetRemainTime(const Maybe<GuildAttackByInfo>& attack, RallyStatus status);
    /// Until a member who set out then arrives; 0 once it has.
    uint32_t GetRemainTime(uint32_t createTime, uint32_t moveTime);

    // A member's march to the rally point

    /// New times; the next `DetectSelectRallyStatus` starts the count-down again.
    void SetCreatTimeAndMoveTime(uint32_t createTime, uint32_t moveTime);
    /// Starts a count-down of a second a tick, unless one is running; safe to call every frame.
    void DetectSelectRallyStatus(uint32_t createTime, uint32_t moveTime);
    RallyStatus GetSelectRallyStatus() const { return m_RallyStatus; }
    uint32_t GetRemainTime() const { return m_RemainTime; }
    uint32_t GetGoalTime() const { return m_GoalTime; }

private:
    uint32_t RemainIn(RallyStatus status);
    void CountDown();

    Shared<RallyInfoWarItemInfo> m_SelectRallyInfoWarItemInfo;
    Maybe<RallyInfo> m_SelectRallyInfo;
    Maybe<GuildAttackByInfo> m_SelectGuildAttackByInfo;
    RallyStatus m_RallyStatus = RallyStatus::NULL_;
    uint32_t m_RallyTimer = 0;
    uint32_t m_StartWaitTime = 0;
    uint32_t m_StartMoveTime = 0;
    uint32_t m_StartBattleTime = 0;
    uint32_t m_CreateTime = 0;
    uint32_t m_MoveTime = 0;
    /// Seconds to arrival when the count-down began; zero or less when the member was already there.
    int32_t m_TimeInterval = 0;
    int32_t m_TimeDown = 0;
    uint32_t m_RemainTime = 0;
    uint32_t m_GoalTime = 0;
    bool m_IsTimeDown = false;
    engine::Tween m_CountDown;
    Action<> OnCloseRallyCallback;
};
