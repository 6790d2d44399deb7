/*
 * Tests the client's guild, rally, building and territory managers against a core that Offline()
 * commands steer. A test changes the core's state, calls Step() or Skip() so that the news can
 * arrive, then reads the managers' caches, the toasts and what the listeners heard. The managers
 * are static or singletons, so the GuildState fixture resets them before a test and empties the
 * callback slots after it. Some tests call the handlers ending in Resp_ directly, to repeat news
 * or to bring news about unknown ids.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/facades/GalaxyTest.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/startup/flow/TimeoutManager.h"
#include "core_api/enums/GuildEnums.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/GuildRecords.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int64_t kLeader = 900'000'001;
constexpr int64_t kEnemy = 900'000'002;
// The building type that the "GuildBuilding" command places and the panel's SetUp() is then asked
// for; the two have to agree for the panel to find its building.
constexpr int kSubBase = 20202;

// Global because the slots are given plain functions and lambdas without captures, which have no
// other place to write to. A test reads it for how often, in what order and with which value its
// listeners ran.
std::vector<int64_t> heard;

// The value's type is a template parameter, so &Hear<int> and &Hear<int64_t> fit slots of either
// kind, and both widen into the same list.
void Hear(auto value) {
    heard.push_back(value);
}

class GuildState : public GalaxyTest {
protected:
    void SetUp() override {
        // With no guild, rally or territory that an earlier test in this process left the managers knowing.
        GuildManager::data = {};
        GuildTerritoryUIManager::Instance() = {};
        GuildBuildingUIManager::Instance() = {};
        RallyInfoMgr::Instance() = {};
        heard.clear();
        // The resets come before this call, so whatever the base fixture's start brings into the
        // managers is kept.
        GalaxyTest::SetUp();
        SysPlugin::GetServerUTCTime();
        Step(2);
        // Must stay last: tests compare the whole list of toasts, so one raised during the start
        // would fail them.
        toasts.clear();
    }
    /// The slots outlive the test, as a page gives them up when it leaves.
    void TearDown() override {
        // GoogleTest calls TearDown() after a failed ASSERT too, so the slots are emptied even
        // when a test stops halfway. A test that registers at a further slot has to empty it here
        // as well.
        GuildManager::RegisterOnRecvRallyCreate(nullptr);
        GuildManager::RegisterOnRecvRallyDismiss1(nullptr);
        GuildManager::RegisterOnRecvRallyDismiss2(nullptr);
        GuildManager::RegisterOnRecvRallyMemberJoin1(nullptr);
        GuildManager::RegisterOnRecvGuildMemberInfo(nullptr);
        GuildManager::RegisterOnTransferLeader(nullptr);
    }
};

// An order that the lost connection keeps from being sent says so at once and takes its veil away, where the veil held
// every touch until it ran out, with no word why.
TEST_F(GuildState, AnOrderThatCannotBeSentSaysSoAndLeavesNoVeil) {
    // The lambdas run in the loop below, after the connection has been dropped. Orders that report
    // whether they were sent must also return false, which their own lambdas check.
    const struct {
        const char* name;
        std::function<void()> order;
    } orders[] = {
        {"create", [] { GuildManager::CreateGuild(GuildInfo{}); }},
        {"join", [] { GuildManager::JoinGuild(1, "Hello"); }},
        {"answer an invitation", [] { EXPECT_FALSE(GuildManager::AceptInvitation(1, true)); }},
        {"accept", [] { GuildManager::GuildAcceptJoin(kEnemy, true, 0); }},
        {"expel", [] { GuildManager::KickGuildMember(kLeader); }},
        {"core", [] { GuildManager::UseCore(1, false); }},
        {"energy", [] { GuildManager::FillEnergy(1); }},
        // A donation that did not go leaves the next one free to go, and says so again.
        {"donate", [] { GuildManager::Instance().Donate(1, 1); }},
        {"donate again", [] { GuildManager::Instance().Donate(1, 1); }},
        {"help all", [] { GuildManager::HelpAll(); }},
        {"ask for help", [] { EXPECT_FALSE(GuildManager::AddHelpWaiting(SequenceType::BUILD, 1)); }},
        {"declaration", [] { EXPECT_FALSE(GuildManager::SetGuildDeclaration(1, true, "Hold the line.")); }},
        {"build an outpost", [] { EXPECT_FALSE(GalaxyGuildAreaManager::Instance().CreateGuildBuilding(1, {}, {})); }},
        {"remove an outpost", [] { GalaxyGuildAreaManager::Instance().DestroyGuildBuilding(1, 1); }},
        {"extinguish", [] { GuildBuildingUIManager::OnClickExtinguishingByGuildCreditBtn(nullptr); }},
        {"send a team's member home", [] { ReinforceInfoMgr::KickGuildTeamMember(1, kLeader, 1, false); }},
        {"mail a guild's leader", [] { GuildManager::QueryGuildLeaderID(1); }},
        {"search a player by name", [] { GuildManager::SearchUserInfo("Ald"); }},
    };
    Offline("DropConnection");
    for (const auto& test : orders) {
        // Cleared for each order, so that ElementsAre proves one toast per order and not a sum
        // over several.
        toasts.clear();
        test.order();
        // No Step() comes between the order and this check, so the veil has to be gone by the time
        // the call returns.
        EXPECT_FALSE(TimeoutManager::Instance().isCountdown) << test.name;
        EXPECT_THAT(toasts, ElementsAre(HasSubstr("The connection was lost before that was done."))) << test.name;
    }
    // The players proposed for an invitation, asked for as the page opens, leave no veil either when not sent.
    toasts.clear();
    GuildManager::SearchInviteUserInfo();
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown) << "invitation proposals";
    // An invitation's answer that did not go keeps the invitations that the guild intro shows.
    GuildManager::data.playerGuildInviteList = {GuildInfo{}};
    GuildManager::AceptInvitation(1, false);
    EXPECT_EQ(GuildManager::data.playerGuildInviteList.size(), 1U);
}

TEST_F(GuildState, ARallyReachesTheCacheAndTheLastListenerOnce) {
    GuildManager::Instance().SetUp();
    // The slot holds one listener. If the second registration added to this one instead of
    // replacing it, -1 would show up in heard.
    GuildManager::RegisterOnRecvRallyCreate([](int) { Hear(-1); });
    GuildManager::RegisterOnRecvRallyCreate(&Hear<int>);
    Offline("NeighbourRally", kAlly, 8, 0, 300);
    Step(2);
    ASSERT_EQ(GuildManager::data.rallyInfoList.size(), 1u);
    // A copy, so that the rally can still be asked about after the cached list has changed.
    const RallyInfo rally = GuildManager::data.rallyInfoList[0];
    EXPECT_THAT(heard, ElementsAre(rally.rally_id));
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("has opened a rally against")));
    EXPECT_TRUE(GuildManager::IsRallying(rally));
    EXPECT_TRUE(GuildManager::IsRallyJoined(rally, kLeader));

    RallyInfoMgr& rallies = RallyInfoMgr::Instance();
    EXPECT_EQ(rallies.DetectRallyInfoWarItemInfoList().size(), 1u);
    // A rally that has just arrived counts as unread until SetHaveReadAllRallyInfo() is called.
    EXPECT_FALSE(rallies.CheckHaveReadAllRallyInfo());
    rallies.SetHaveReadAllRallyInfo();
    EXPECT_TRUE(rallies.CheckHaveReadAllRallyInfo());

    heard.clear();
    // Registered in the order 2, 1 while 1, 2 is expected below, so the order comes from the slots
    // and not from the time of registration.
    GuildManager::RegisterOnRecvRallyDismiss2([](int) { Hear(2); });
    GuildManager::RegisterOnRecvRallyDismiss1([](int) { Hear(1); });
    // One second past the 300 given to "NeighbourRally": the rally has stopped gathering. Its
    // dismissal and its removal from the cache are checked after the longer skip.
    Skip(301);
    EXPECT_FALSE(GuildManager::IsRallying(rally));
    Skip(3600);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_TRUE(GuildManager::data.rallyInfoList.empty());
}

TEST_F(GuildState, AnAttackOnAMemberIsListedAndAnnouncedOnce) {
    Offline("NeighbourRally", 1, -6, -5, 300);
    Step(2);
    // Step() has already given the core's own news time to arrive; this repeats it by hand. Toast
    // and list must still hold one entry each.
    GuildManager::GuildAttackByInfoResp_(kEnemy, 1);
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("is rallying against")));
    const auto& list = RallyInfoMgr::Instance().GetAllRallyInfoWarItemInfoList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->m_TargetID, kLeader);
}

TEST_F(GuildState, NewsOfWhatIsUnknownChangesNothing) {
    GuildManager::RegisterOnRecvRallyDismiss1(&Hear<int>);
    GuildManager::RegisterOnRecvRallyMemberJoin1(&Hear<int64_t>);
    GuildManager::RegisterOnRecvGuildMemberInfo(&Hear<int64_t>);
    GuildManager::RegisterOnTransferLeader(&Hear<int64_t>);
    // 77 belongs to no rally, member or guild in this test, so each handler's lookup finds nothing
    // and it must return without calling a listener or raising a toast.
    GuildManager::CreateRallyResp_(77);
    GuildManager::RallyMemberJoinResp_(77);
    GuildManager::DismissRallyResp_(77, 1);
    GuildManager::GuildMemberInfoResp_(77, 1);
    GuildManager::OnTransferLeaderResp_(77, 0);
    GuildManager::GuildAttackByInfoResp_(77, 1);
    GuildManager::OnGiveGiftNotify_(77, 1, 1);
    GuildManager::DismissRally();
    // No building was placed at this spot, so the callback must stay silent.
    // ABuildingsPanelReadsItsDetails makes the same call with a building there and hears it once.
    GuildBuildingUIManager::Instance().SetUp(Near(1, 1), kSubBase, [] { Hear(0); });
    Step(2);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(toasts, ElementsAre());
    EXPECT_TRUE(GuildManager::data.rallyInfoList.empty());
}

TEST_F(GuildState, MembersAreGroupedAndTheLeaderCannotLeave) {
    EXPECT_EQ(GuildManager::GetSelfGuildLeader(), kLeader);
    GuildManager::RecvArmyGroupInfo();
    EXPECT_EQ(GuildManager::data.leaderInfo->player_id, kLeader);
    EXPECT_EQ(GuildManager::data.armyGroupInfoMap.at(4).armyGroupTitle, "Rank 4");
    EXPECT_FALSE(GuildManager::CheckJobAuthority(5, 7));
    EXPECT_TRUE(GuildManager::CheckJobAuthority(5, eGuildJob::R5));

    // -1 means the player himself, here made the guild's leader. GetSelfGuildLeader() then gives 0
    // instead of his own id, and QuitGuild() must leave him in the guild.
    Offline("GuildJob", -1, 1);
    EXPECT_EQ(GuildManager::GetSelfGuildLeader(), 0);
    GuildManager::QuitGuild();
    Step(2);
    EXPECT_TRUE(GuildManager::IsSelfGuildInfoExist());
}

TEST_F(GuildState, EachGroupingListsEveryMemberOnce) {
    // A multiset, since a plain set would hide a member who is listed twice.
    std::multiset<int64_t> everyone;
    for (int i = 0; i < SysPluginGuild::GetGuildMemberCount(); ++i)
        everyone.insert(SysPluginGuild::GetGuildMemberDataByIndex(i)->player_id);
    // Counts the leader, the chief and the list separately, so a chief who also stood in
    // guildMemberInfoList would be counted twice and fail the comparison.
    const auto listed = [](const ArmyGroup& group, std::multiset<int64_t>& into) {
        if (group.leaderMemberInfo) into.insert(group.leaderMemberInfo->player_id);
        if (group.chiefMemberInfo) into.insert(group.chiefMemberInfo->player_id);
        for (const GuildMemberInfo& member : group.guildMemberInfoList) into.insert(member.player_id);
    };
    std::multiset<int64_t> byGroup;
    for (const Maybe<ArmyGroup>& group : GuildManager::RecvArmyGroups()) {
        if (group) listed(*group, byGroup);
    }
    EXPECT_EQ(byGroup, everyone);
    GuildManager::RecvArmyGroupInfo();
    // The map of ranks leaves the leader out; he is kept in leaderInfo and has to be added for the
    // totals to match.
    std::multiset<int64_t> byRank{GuildManager::data.leaderInfo->player_id};
    for (const auto& [index, group] : GuildManager::data.armyGroupInfoMap) listed(group, byRank);
    EXPECT_EQ(byRank, everyone);
}

TEST_F(GuildState, ABuildingsPanelReadsItsDetails) {
    Offline("GuildBuilding", 1, kSubBase, -3, -3);
    Step(2);
    GuildBuildingUIManager& panel = GuildBuildingUIManager::Instance();
    panel.SetUp(Near(-3, -3), kSubBase, [] { Hear(0); });
    Step(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(panel.GetGuildID(), 1u);
    EXPECT_TRUE(panel.CheckCanExtinguishing());
    std::string title, value;
    panel.GetFirstLineString(title, value);
    EXPECT_EQ(title, "Durability");

    const int64_t now = GuildManager::GetCurrentTimeSecond();
    // 600 of 1200 seconds have passed, which gives 50 percent. A length of 0 gives "0" and must
    // not be divided by.
    EXPECT_EQ(panel.ProcessProgressString(now - 600, 1200), "50");
    EXPECT_EQ(panel.ProcessProgressString(now - 600, 0), "0");
    toasts.clear();
    // The two answers differ in the last argument alone, and together they may raise just one
    // toast.
    GuildManager::OnRespRepairGuildBuildingEvent_(1, 1, 0, 0);
    GuildManager::OnRespRepairGuildBuildingEvent_(1, 1, 0, now);
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("can be fought again in")));
}

TEST_F(GuildState, TheTerritoryIsCopiedAndPricedCreditsFirst) {
    Offline("GuildBuilding", 1, kSubBase, -3, -3);
    GuildTerritoryUIManager& territory = GuildTerritoryUIManager::Instance();
    std::vector<std::string> costs;
    std::vector<bool> held;
    // Asked before the territory's data has come: the price is filled in, but the result is false.
    // A cost of 0 counts as held, so the first entry alone is short.
    EXPECT_FALSE(territory.GetGuildBuildingCost(20201, costs, held));
    EXPECT_THAT(costs, ElementsAre("500", "0", "0", "0", "0"));
    EXPECT_THAT(held, ElementsAre(false, true, true, true, true));

    territory.QueryDataCompleteEvent += [] { Hear(0); };
    // Returns false because the data is not there yet, and starts the query that the next line
    // sees under way.
    EXPECT_FALSE(territory.CheckToSetUp());
    EXPECT_TRUE(territory.CheckIsInQueryData());
    // Asks again while the first query is still running; the completion event must nevertheless be
    // heard once.
    territory.QueryGuildResource();
    Step(2);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_GE(territory.GetOwnedBaseCount(), 1);
    EXPECT_EQ(territory.GetSatelliteCostLevel(), 2415);
    EXPECT_TRUE(territory.GetGuildBuildingCost(20201, costs, held));
    // An unknown building has to empty the list, or the costs from the call before would pass for
    // its own.
    EXPECT_FALSE(territory.GetGuildBuildingCost(7, costs, held));
    EXPECT_TRUE(costs.empty());
}

}  // namespace
