/*
 * Turns a record's creation time and phase lengths into a phase and the seconds left in it, all in
 * server time. A Detect call stores the clock and the phase starts in the object, and GetMaxTime
 * and RemainIn read them back, so a Detect call for the same record has to come first. Apart from
 * that, a one-second tween counts down a member's march; it shares m_RemainTime with the phase
 * code.
 */
#include "client/fleet/rally/RallyInfoTimeCtrl.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"

namespace {

using RallyStatus = RallyInfoEnums::RallyStatus;

constexpr const char* kCountDownId = "CheckRallyRemainTime";

}  // namespace

RallyInfoTimeCtrl::~RallyInfoTimeCtrl() {
    m_CountDown.Kill();
}

void RallyInfoTimeCtrl::SetUp() {
    // The object must already be owned by a Shared, or shared_from_this throws. The static keeps a
    // share of the first one set up, so that one outlives its row.
    if (!Instance) Instance = Shared<RallyInfoTimeCtrl>(shared_from_this());
}

RallyStatus RallyInfoTimeCtrl::DetectRallyStatus(const Shared<RallyInfoWarItemInfo>& item) {
    if (!item || !item->m_RallyInfo) return RallyStatus::NULL_;
    const RallyInfo& rally = *item->m_RallyInfo;
    m_RallyTimer = SysPlugin::GetServerTime() - rally.create_time;
    m_StartWaitTime = rally.time_limit;
    // Unlike an attack on the guild, a rally's wait counts from its opening.
    m_StartMoveTime = rally.wait_time != 0 ? uint32_t{rally.wait_time} - rally.time_limit : rally.time_limit;
    m_StartBattleTime = m_StartMoveTime + rally.move_time;
    if (item->m_IsGetRallyTimeOutResp && m_RallyTimer >= m_StartMoveTime)
        return m_RallyTimer <= m_StartBattleTime ? RallyStatus::MARCH : RallyStatus::BATTLE;
    return m_RallyTimer < m_StartWaitTime ? RallyStatus::PREPARE : RallyStatus::WAIT;
}

RallyStatus RallyInfoTimeCtrl::DetectBeRallyStatus(const Maybe<GuildAttackByInfo>& attack) {
    if (!attack) return RallyStatus::NULL_;
    m_RallyTimer = SysPlugin::GetServerTime() - attack->create_time;
    m_StartWaitTime = attack->time_limit;
    // Each length is added to the start before it. With lengths 300, 60 and 120 the starts are
    // 300, 360 and 480, so at second 310 the phase is WAIT with 360 - 310 = 50 seconds left.
    m_StartMoveTime = m_StartWaitTime + attack->wait_time;
    m_StartBattleTime = m_StartMoveTime + attack->move_time;
    if (m_RallyTimer < m_StartWaitTime) return RallyStatus::PREPARE;
    if (m_RallyTimer < m_StartMoveTime) return RallyStatus::WAIT;
    if (m_RallyTimer < m_StartBattleTime) return RallyStatus::MARCH;
    return m_RallyTimer > m_StartBattleTime ? RallyStatus::BATTLE : RallyStatus::NULL_;
}

RallyStatus RallyInfoTimeCtrl::DetectSelectBeRallyStatus() {
    return DetectBeRallyStatus(m_SelectGuildAttackByInfo);
}

uint32_t RallyInfoTimeCtrl::GetMaxTime(RallyStatus status) const {
    switch (status) {
        case RallyStatus::PREPARE: return m_StartWaitTime;
        case RallyStatus::WAIT: return m_StartMoveTime - m_StartWaitTime;
        case RallyStatus::MARCH: return m_StartBattleTime - m_StartMoveTime;
        default: return 1;
    }
}

uint32_t RallyInfoTimeCtrl::RemainIn(RallyStatus status) {
    switch (status) {
        case RallyStatus::PREPARE: return m_RemainTime = m_StartWaitTime - m_RallyTimer;
        case RallyStatus::WAIT: return m_RemainTime = m_StartMoveTime - m_RallyTimer;
        case RallyStatus::MARCH: return m_RemainTime = m_StartBattleTime - m_RallyTimer;
        default: return m_RemainTime = 0;
    }
}

uint32_t RallyInfoTimeCtrl::GetRemainTime(const Maybe<RallyInfo>& rally, RallyStatus status) {
    return rally ? RemainIn(status) : 0;
}

uint32_t RallyInfoTimeCtrl::GetRemainTime(const Maybe<GuildAttackByInfo>& attack, RallyStatus status) {
    return attack ? RemainIn(status) : 0;
}

uint32_t RallyInfoTimeCtrl::GetRemainTime(uint32_t createTime, uint32_t moveTime) {
    const uint32_t now = SysPlugin::GetServerTime();
    // With createTime 1000 and moveTime 60, at 1020 the goal is 1060 and 40 seconds are left. Past
    // 1060, or with a createTime of 0, the answer is 0 and m_GoalTime keeps its old value.
    if (createTime == 0 || now - createTime > moveTime) return m_RemainTime = 0;
    m_GoalTime = createTime + moveTime;
    return m_RemainTime = m_GoalTime - now;
}

void RallyInfoTimeCtrl::SetCreatTimeAndMoveTime(uint32_t createTime, uint32_t moveTime) {
    m_CreateTime = createTime;
    m_MoveTime = moveTime;
    m_IsTimeDown = false;
}

void RallyInfoTimeCtrl::DetectSelectRallyStatus(uint32_t createTime, uint32_t moveTime) {
    if (m_CreateTime == 0) m_CreateTime = createTime;
    if (m_IsTimeDown) return;
    m_TimeDown = 0;
    // The sum is unsigned and may wrap; the cast to a signed type turns a march that is over into
    // a negative number, such as 1000 + 60 - 1100 = -40, which CountDown reads as arrived.
    m_TimeInterval = static_cast<int32_t>(m_CreateTime + moveTime - SysPlugin::GetServerTime());
    m_CountDown.Kill();
    // The status is right from the start, before the first tick, so that a row never shows a stale one.
    CountDown();
    if (!m_IsTimeDown) return;
    // The tween holds only a weak reference, so a tick cannot keep the controller alive and does
    // nothing once it is gone.
    const auto tick = [self = weak_from_this()] {
        if (const auto ctrl = self.lock()) ctrl->CountDown();
    };
    m_CountDown = engine::Tween::Sequence().Wait(1).Call(Action<>::Ownerless(tick)).Forever().Id(kCountDownId);
}

void RallyInfoTimeCtrl::CountDown() {
    m_RemainTime = static_cast<uint32_t>(std::max(m_TimeInterval - m_TimeDown, 0));
    ++m_TimeDown;
    m_IsTimeDown = m_TimeDown < m_TimeInterval;
    m_RallyStatus = m_IsTimeDown ? RallyStatus::MARCH : RallyStatus::ARRIVED;
    if (!m_IsTimeDown) m_CountDown.Kill();
}
