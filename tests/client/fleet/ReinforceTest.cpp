/*
 * Tests how troops stationed at an ally's base are counted, limited and listed, against an offline
 * core. Troops are sent with offline commands, the core's record of the team is read through the
 * guild calls, and the two managers are checked against it. Some answers arrive only over later
 * steps, so the tests step between asking and reading. The last test turns to rallies and checks
 * that joining one is not taken for joining another.
 */
#include <set>

#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/facades/GalaxyTest.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/TroopDetailsMgr.h"

using testing::ElementsAre;

namespace {

using Guild = SysPluginGuild;
using Show = ReinforceInfoEnums::ReinforceShow;

/// The ally whose base stands 6 tiles left of the player's and 5 down.
constexpr int64_t kLeader = 900'000'001;
/// Two more members of the player's guild.
constexpr int kFellow1 = 2, kFellow2 = 3;

class Reinforcements : public GalaxyTest {
protected:
    void SetUp() override {
        GalaxyTest::SetUp();
        // The manager is one instance shared by the tests, so it is set up anew for each, after
        // the base fixture's own set-up.
        ReinforceInfoMgr::Instance().SetUp();
    }

    static int TeamOfLeader() {
        return Answer([](auto answer) { Guild::GetGuildTeamId(kLeader, ObjectType::PLAYER_BASE, answer); });
    }
    static void Reinforce(int ships) {
        Offline("March", FreeGoState::GO_SUPPORT, -6, -5, ships);
        // Returns only when the march has arrived, so the ships are already part of the team when
        // the caller reads it.
        AwaitState(FreeGoState::IN_SUPPORT);
    }
    static uint32_t Limit(int team) {
        uint32_t ships = 0, limit = 0;
        Guild::GetGuildTeamPowerInfo(team, ships, limit);
        return limit;
    }
    /// Lets the core count the team's ships, as the troop panel does before it judges a troop.
    static void Count(int team) {
        ReinforceInfoMgr::QueryReinforceShipCountInBattle(team);
        Step(2);
    }
};

TEST_F(Reinforcements, TheCountedShipsDecideWhetherATroopStillFits) {
    Reinforce(30);
    const int team = TeamOfLeader();
    Count(team);
    ASSERT_EQ(ReinforceInfoMgr::g_QueryReinforceShipCount(), 30);
    const int limit = static_cast<int>(Limit(team));
    ASSERT_GT(limit, 30);

    const auto record = MakeShared<ReinforceInfo>();
    record->m_MaxCount = limit;
    struct Case {
        FreeGoState state;
        int added;
        bool full;
    };
    // With 30 ships counted, adding limit - 30 gives exactly the limit and still fits, while limit
    // - 29 gives one too many. For a limit of 100 those are 70 and 71.
    const Case cases[] = {
        {FreeGoState::GO_SUPPORT, limit - 30, false},  // exactly at the limit
        {FreeGoState::GO_SUPPORT, limit - 29, true},  {FreeGoState::IN_SUPPORT, limit - 29, true},
        {FreeGoState::GO_PLAYER, limit, false},  // not an order to reinforce
        {FreeGoState::GO_SUPPORT, -1, false},
    };
    for (const Case& c : cases) {
        FreeGoInfo order;
        order.m_FreeGoState = c.state;
        EXPECT_EQ(ReinforceInfoMgr::IsReinforceFullAfterAddShip(order, record, c.added), c.full)
            << c.state << " + " << c.added;
    }
    FreeGoInfo order;
    order.m_FreeGoState = FreeGoState::GO_SUPPORT;
    // Without a record, or with a maximum of 0, there is no limit to exceed, so even 10,000 more
    // ships do not make the team full.
    EXPECT_FALSE(ReinforceInfoMgr::IsReinforceFullAfterAddShip(order, nullptr, limit));
    record->m_MaxCount = 0;
    EXPECT_FALSE(ReinforceInfoMgr::IsReinforceFullAfterAddShip(order, record, 10'000));

    uint32_t current = 0, max = 0;
    ReinforceInfoMgr::GetReinforcePowerLimit(team, current, max);
    EXPECT_EQ(current, 30u);
    EXPECT_EQ(max, Limit(team));
    EXPECT_FALSE(ReinforceInfoMgr::IsFullReinforce(team));
}

TEST_F(Reinforcements, TheCoreSendsNoTroopThatWouldOverfillATeam) {
    Offline("NeighbourLevel", kAlly, 1);
    Offline("NeighbourMarch", 5, FreeGoState::GO_SUPPORT, -6, -5);
    Offline("NeighbourMarch", kFellow1, FreeGoState::GO_SUPPORT, -6, -5);
    const int team = TeamOfLeader();
    uint32_t ships = 0, limit = 0;
    Guild::GetGuildTeamPowerInfo(team, ships, limit);
    ASSERT_EQ(limit, 750u);
    // The two neighbours must leave room for fewer than 60 ships, or the refusal below would not
    // be put to the test.
    ASSERT_GT(ships + 60, limit);
    EXPECT_THAT([] { Offline("March", FreeGoState::GO_SUPPORT, -6, -5, 60); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("627")));
    // Tops the team up to exactly 750: with 700 ships there, 50 are sent.
    Offline("March", FreeGoState::GO_SUPPORT, -6, -5, limit - ships);
    Guild::GetGuildTeamPowerInfo(team, ships, limit);
    EXPECT_EQ(ships, limit) << "a troop that just fits is sent";
    Count(team);
    EXPECT_TRUE(ReinforceInfoMgr::IsFullReinforce(team));
}

TEST_F(Reinforcements, ThePlayersOwnRowComesFromTheOwnMarch) {
    const int team = TeamOfLeader();
    // The stray 42 shows that the list is emptied even when the player has no march in the team.
    std::vector<int64_t> marches{42};
    ReinforceInfoMgr& reinforcements = ReinforceInfoMgr::Instance();
    EXPECT_FALSE(reinforcements.IsMineJoinReinforce(team, false, kLeader, ObjectType::PLAYER_BASE, 0, marches));
    EXPECT_TRUE(marches.empty());

    Reinforce(30);
    // Static, so that the lambda can reach it without a capture; cleared because it outlives one
    // run of the test.
    static std::vector<TroopDetailsGroup> rows;
    rows.clear();
    ReinforceInfoMgr::RegisterOnShowJoinedReinforceItem(
        Action<TroopDetailsGroup>::Ownerless([](TroopDetailsGroup row) { rows.push_back(row); }));
    EXPECT_TRUE(reinforcements.IsMineJoinReinforce(team, true, kLeader, ObjectType::PLAYER_BASE, 0, marches));
    EXPECT_THAT(marches, ElementsAre(OwnMarch()->ID));
    Step(2);
    ASSERT_EQ(rows.size(), 1u);
    const TroopDetailsGroup& row = rows[0];
    EXPECT_EQ(row.m_PlayerID, kUserId);
    EXPECT_EQ(row.m_MovObjID, OwnMarch()->ID);
    EXPECT_EQ(row.m_ShipCount, 30);
    EXPECT_EQ(row.m_MoveState, FreeGoState::IN_SUPPORT);
    EXPECT_EQ(row.m_ExpandItemUseIn, TroopDetailsEnums::ExpandItemUseIn::NORMAL_REINFORCE);
    EXPECT_GE(row.m_Hero1ID, 1);
    int ships = 0;
    for (const TroopDetailsShipInfo& ship : *row.m_TroopDetailsUnit->m_TroopDetailsShipInfoList)
        ships += ship.m_ShipCount;
    EXPECT_EQ(ships, 30);
    EXPECT_EQ(reinforcements.GetReinforceTotalShipCount(team), 30);
    EXPECT_TRUE(reinforcements.GetTroopDetailsUnitByMine());
    // Unregistered, so that later tests do not add rows to this list.
    ReinforceInfoMgr::RegisterOnShowJoinedReinforceItem(nullptr);
}

TEST_F(Reinforcements, ALaterMembersShipsAreRefreshedAfterAnEarlierOneWasLeftOut) {
    Reinforce(30);
    Offline("NeighbourMarch", kFellow1, FreeGoState::GO_SUPPORT, -6, -5);
    Offline("NeighbourMarch", kFellow2, FreeGoState::GO_SUPPORT, -6, -5);
    Skip(1200);
    const int team = TeamOfLeader();
    uint32_t count = 0;
    ASSERT_TRUE(Guild::GetGuildTeamMemberCount(team, count));
    ASSERT_EQ(count, 3u);
    int64_t user = 0, last = 0;
    uint32_t lastShips = 0;
    // Index 2 is the third member, the one behind the member whose record is about to be withheld.
    Guild::GetGuildTeamMemberInfo(team, 2, user, last, lastShips);

    // The second member's march has not come from the server when the team is loaded.
    Offline("WithholdMarchRecord", team, 1);
    TroopDetailsMgr& details = TroopDetailsMgr::Instance();
    std::vector<int64_t> marches;
    // The call reports all three members, but only two groups can be built, so the third member
    // moves up to group index 1 while staying at index 2 in the team. A refresh that took one
    // index for the other would miss that member.
    EXPECT_EQ(details.DetectReinforceInfoMemberData(team, Show::MANAGE, 0, ObjectType::PLAYER_BASE, 0, marches), 3);
    Step(2);
    const auto& groups = *details.GetTroopDetailsGroupMap();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.at(0).m_PlayerID, kUserId);
    EXPECT_EQ(groups.at(1).m_MovObjID, last);
    EXPECT_EQ(details.UpdateReinforceTotalShipCount(), 30 + static_cast<int>(lastShips));

    // Holding the old unit keeps its address from being reused, so a different pointer after the
    // refresh proves that a new unit was made.
    const Shared<TroopDetailsUnit> before = details.GetTroopDetailsUnitByGroupIndex(1);
    details.UpdateReinforceMemberShip(team);
    const Shared<TroopDetailsUnit> after = details.GetTroopDetailsUnitByGroupIndex(1);
    EXPECT_NE(after, before) << "the third member's ships were not read again";
    EXPECT_EQ(after->m_GroupIndex, 1);
    EXPECT_EQ(details.GetTroopDetailsGroupMapByGroupIndex(1)->m_ShipCount, static_cast<int>(lastShips));
    Offline("WithholdMarchRecord", team, -1);
}

TEST_F(Reinforcements, WhetherThePlayerJoinedIsAskedOfThatRally) {
    Offline("March", FreeGoState::IN_CAMP, 0, -2, 50);
    AwaitState(FreeGoState::IN_CAMP);
    const int troop = OwnMarch()->troop_id;
    Offline("NeighbourRally", kAlly, 7, 6, 300);
    // Read while this is the only rally, so index 0 is certain to be the one being joined.
    const int joined = Guild::GetRallyInfoByIndex(0)->rally_id;
    EXPECT_TRUE(Guild::JoinRally(joined, 0, static_cast<int16_t>(troop), nullptr));
    Step(2);
    Offline("NeighbourRally", kFellow1, 8, 0, 300);
    ASSERT_EQ(Guild::GetRallyCount(), 2);
    const int other = Guild::GetRallyInfoByIndex(1)->rally_id;

    TroopDetailsMgr& details = TroopDetailsMgr::Instance();
    const auto& groups = details.GetRallyInfoTroopDetailsGroupMap(joined);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.at(1).m_PlayerID, kUserId);
    EXPECT_TRUE(details.IsMineRallyJoiner(joined));
    // The groups of the joined rally were the last ones asked for, so this must not be answered
    // from them.
    EXPECT_FALSE(details.IsMineRallyJoiner(other));
    EXPECT_FALSE(details.IsMineJoinRally(other));
    EXPECT_TRUE(details.IsMineJoinRally(joined));
}

}  // namespace
