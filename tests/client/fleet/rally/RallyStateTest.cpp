/*
 * Checks how the rally manager, the guild manager and the guild plugin keep their records as
 * rallies gather, set out and are refused changes. Offline commands create the rallies, Step and
 * Skip let time pass, and the tests then read the records, the toasts or the recorded callbacks.
 * The managers are shared instances, so the fixture sets them up again for each test.
 */
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/facades/GalaxyTest.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/rally/RallyInfoTimeCtrl.h"
#include "client/guild/GuildManager.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Status = RallyInfoEnums::RallyStatus;

constexpr int64_t kLeader = 900'000'001;

class RallyState : public GalaxyTest {
protected:
    // The base fixture comes first and the managers after it. The steps come last, so that what
    // the set-up began can proceed before the test body runs.
    void SetUp() override {
        GalaxyTest::SetUp();
        GuildManager::Instance().SetUp();
        rallies.SetUp();
        Step(2);
    }

    RallyInfoMgr& rallies = RallyInfoMgr::Instance();
};

TEST_F(RallyState, TheNewsThatOneRallySetOutLeavesTheOthersAsTheyWere) {
    Offline("NeighbourRally", kAlly, 8, 0, 300);
    Offline("NeighbourRally", 2, 7, 6, 300);
    const auto& list = rallies.DetectRallyInfoWarItemInfoList();
    ASSERT_EQ(list.size(), 2u);
    // The IDs are copied out as plain numbers, so the look-ups below depend on neither the list
    // nor its order.
    const int first = list[0]->m_RallyInfo->rally_id;
    const int second = list[1]->m_RallyInfo->rally_id;

    rallies.SetMoveTimeRallyInfoWarItemInfoByRallyID(first, 95);
    EXPECT_EQ(rallies.GetRallyInfoWarItemInfoByRallyID(first)->m_RallyInfo->move_time, 95);
    EXPECT_TRUE(rallies.GetRallyInfoWarItemInfoByRallyID(first)->m_IsGetRallyTimeOutResp);
    // The flag is true for both rallies and so cannot tell them apart. The move time does: 95
    // belongs to the first one alone.
    EXPECT_TRUE(rallies.GetRallyInfoWarItemInfoByRallyID(second)->m_IsGetRallyTimeOutResp);
    EXPECT_NE(rallies.GetRallyInfoWarItemInfoByRallyID(second)->m_RallyInfo->move_time, 95);
}

TEST_F(RallyState, ARefusedKickIsShownAndNoLaterQuitIsTakenForIt) {
    Offline("NeighbourRally", kAlly, 8, 0, 300);
    const int rally = SysPluginGuild::GetRallyInfoByIndex(0)->rally_id;
    // Static, so that the lambda can count without a capture and the counter outlives the test
    // body if the callback stays registered.
    static int quits = 0;
    GuildManager::RegisterOnRecvRallyMemberQuit([](int64_t, int64_t) { ++quits; });
    Step(2);
    // Drops earlier toasts, because ElementsAre below accepts exactly one.
    toasts.clear();
    RallyInfoMgr::KickRallyMember(rally, kLeader);
    Step(3);
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("rank does not allow")));
    // The quit names another member than the refused kick did. The count must stay 0, which shows
    // that the kick left nothing behind waiting for the next quit.
    GuildManager::RallyMemberQuitResp_(rally, kLeader + 1);
    EXPECT_EQ(quits, 0);
}

TEST_F(RallyState, ARallyHasNoWaitBetweenGatheringAndSettingOutSoItsPhaseAndButtonsAgree) {
    Offline("NeighbourRally", kAlly, 8, 0, 300);
    const auto line = rallies.DetectRallyInfoWarItemInfoList().at(0);
    const int id = line->m_RallyInfo->rally_id;
    EXPECT_EQ(line->m_RallyInfo->wait_time, 0);
    const auto clock = MakeShared<RallyInfoTimeCtrl>();
    // The skips add up: 100 and 299 seconds are still within the 300 of gathering, and 304 is past
    // it. With a wait time of 0 the march follows directly.
    const std::pair<int, Status> moments[] = {{100, Status::PREPARE}, {199, Status::PREPARE}, {5, Status::MARCH}};
    for (const auto& [seconds, status] : moments) {
        Skip(seconds);
        EXPECT_EQ(clock->DetectRallyStatus(line), status);
        EXPECT_FALSE(RallyInfoMgr::IsRallyInWaitTime(id));
    }
}

TEST_F(RallyState, TheCoreCountsShipsOnlyWhenAskedAndKeepsToTheRoom) {
    auto& counted = Calls<int, int>::all;
    SysPluginGuild::RegisterOnQueryRallyShipCountInBattleResp(Calls<int, int>::Callback());
    Offline("NeighbourRally", kAlly, 8, 0, 300);
    const int id = SysPluginGuild::GetRallyInfoByIndex(0)->rally_id;
    Offline("JoinRally", 2);
    Skip(30);
    EXPECT_TRUE(counted.empty()) << "a count that comes unasked would resume a join";
    // Only this query may bring an answer; the 30 seconds before it, with a member joined, must
    // bring none.
    SysPluginGuild::QueryRallyShipCountInBattle(id);
    Step(2);
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(std::get<1>(counted[0]), SysPluginGuild::GetRallyMemberShipTotalCount(id));
    EXPECT_LE(SysPluginGuild::GetRallyMemberShipTotalCount(id), SysPluginGuild::GetRallyMemberShipMaxCount(id));

    // The tag keeps these answers apart from the rally counts, whose arguments have the same
    // types.
    SysPluginGuild::RegisterOnQuerySupportShipCountInBattleResp(TaggedCalls<1, int, int>::Callback());
    SysPluginGuild::QuerySupportShipCountInBattle(4711);
    Step(2);
    // The inner parentheses keep the commas of the template arguments from splitting the macro's
    // arguments.
    EXPECT_THAT((TaggedCalls<1, int, int>::all), ElementsAre(std::tuple(4711, 0)))
        << "a team that does not exist is answered too";
}

}  // namespace
