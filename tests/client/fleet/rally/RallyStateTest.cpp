#include "client/core_bridge/facades/SysPluginGuild.h"
#include "client/facades/GalaxyTest.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/guild/GuildManager.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int64_t kLeader = 900'000'001;

class RallyState : public GalaxyTest {
protected:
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
    const int first = list[0]->m_RallyInfo->rally_id;
    const int second = list[1]->m_RallyInfo->rally_id;

    rallies.SetMoveTimeRallyInfoWarItemInfoByRallyID(first, 95);
    EXPECT_EQ(rallies.GetRallyInfoWarItemInfoByRallyID(first)->m_RallyInfo->move_time, 95);
    EXPECT_TRUE(rallies.GetRallyInfoWarItemInfoByRallyID(first)->m_IsGetRallyTimeOutResp);
    EXPECT_TRUE(rallies.GetRallyInfoWarItemInfoByRallyID(second)->m_IsGetRallyTimeOutResp);
    EXPECT_NE(rallies.GetRallyInfoWarItemInfoByRallyID(second)->m_RallyInfo->move_time, 95);
}

TEST_F(RallyState, ARefusedKickIsShownAndNoLaterQuitIsTakenForIt) {
    Offline("NeighbourRally", kAlly, 8, 0, 300);
    const int rally = SysPluginGuild::GetRallyInfoByIndex(0)->rally_id;
    static int quits = 0;
    GuildManager::RegisterOnRecvRallyMemberQuit([](int64_t, int64_t) { ++quits; });
    Step(2);
    toasts.clear();
    RallyInfoMgr::KickRallyMember(rally, kLeader);
    Step(3);
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("rank does not allow")));
    GuildManager::RallyMemberQuitResp_(rally, kLeader + 1);
    EXPECT_EQ(quits, 0);
}

}  // namespace
