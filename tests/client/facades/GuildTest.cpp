/*
 * Plays through guild life against the client core: founding and leaving, ranks, help, technology,
 * buildings, rallies, reinforcements and freight. The player starts as an ordinary member of a
 * guild, so tests that need a master's rights first quit and found their own, or have their rank
 * set. Neighbours act only on command until a test wakes them. Many calls return true once the
 * request is sent, and the real result comes later through a callback, a toast or changed data,
 * hence the steps between an order and its check.
 */
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/facades/GalaxyTest.h"
#include "client/guild/GuildManager.h"
#include "core_api/enums/ResourceType.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Guild = SysPluginGuild;

// These are the players whom the testers' commands address as neighbours 0 and 1, that is kAlly
// and kRival.
constexpr int64_t kLeader = 900'000'001;
constexpr int64_t kEnemy = 900'000'002;
// The answer to an order that the player's rank or role does not allow, such as kicking the leader
// or a member of somebody else's rally.
constexpr int kNoAuthority = 604;
constexpr uint16_t kBadge[] = {1, 2, 3, 4, 5, 0};

class Guilds : public GalaxyTest {
protected:
    static int Found(const std::string& name, const std::string& tag) {
        return Answer([&](auto answer) { return Guild::CreateGuild(name, tag, 6, kBadge, "Hello", 1, true, answer); });
    }
    static int Quit() {
        return Answer([](auto answer) { return Guild::GuildQuit(answer); });
    }
    static int64_t KeyOf(UserMapInfo cell) { return Galaxy::MakeStaticMapObjId(cell.map_id, cell.map_x, cell.map_y); }
    static void Build(int design, UserMapInfo at) {
        // The last two arguments are a corner of the building's ground, half its width to the left
        // and up in y. A range of 2 gives a half of 10, so a centre at (100, 200) goes with the
        // corner (90, 210).
        const int half = Guild::GetGuildBuildingObjRange(design) * 5;
        EXPECT_TRUE(Guild::CreateGuildBuilding(design, at.map_x, at.map_y, at.map_x - half, at.map_y + half));
        Step(2);
    }
    /// A troop of the player's that stands next to the base.
    static int Camper(int ships = 50) {
        Offline("March", FreeGoState::IN_CAMP, 0, -2, ships);
        // OwnMarch returns the first troop march of the player's that it finds, so the id is
        // certain only while no other one is out.
        AwaitState(FreeGoState::IN_CAMP);
        return OwnMarch()->troop_id;
    }
    static int Join(int rally, int troop) {
        // True means no more than that the request was sent; the result is the second value of the
        // call recorded first.
        EXPECT_TRUE(Guild::JoinRally(rally, 0, troop, Calls<int, int>::Callback()));
        Step(2);
        return std::get<1>(Calls<int, int>::all.at(0));
    }
};

TEST_F(Guilds, ThePlayerLeavesFoundsAGuildAndAcceptsAnApplicant) {
    // The player still belongs to a guild, and that alone refuses a name and tag which are
    // accepted further down.
    EXPECT_EQ(Found("Star Forge", "SF"), 602);
    EXPECT_FALSE(Guild::IsGuildMaster());
    ASSERT_EQ(Quit(), kResultSuccess);
    EXPECT_FALSE(Guild::GetSelfGuildData());

    Offline("SetAmount", ResourceType::CREDIT, 150);
    // The next three fail on the name, on the markup in the name and on the length of the tag.
    EXPECT_EQ(Found("crimson comet", "SF"), 608);
    EXPECT_EQ(Found("[b]Bold", "SF"), 606);
    EXPECT_EQ(Found("Star Forge", "TOOLONG"), 607);
    // Registered after the refused attempts, so that the single call expected below belongs to the
    // founding that succeeds.
    Guild::RegisterOnGuildInfoResp(Calls<int, int>::Callback());
    ASSERT_EQ(Found("Star Forge", "SF"), kResultSuccess);
    EXPECT_THAT((Calls<int, int>::all), ElementsAre(std::tuple(Guild::GetSelfGuildData()->guild_id, 1)));
    EXPECT_TRUE(Guild::IsGuildMaster());
    // Founding took 100 of the 150, and the three refusals took nothing.
    Offline("RequireAmount", ResourceType::CREDIT, 50);

    CallOffline("Applicant", {"Take me"});
    const GuildApplicantInfo applicant = *Guild::GetGuildApplicantDataByIndex(0);
    EXPECT_EQ(applicant.desc.str(), "Take me");
    // A rank outside those below the officers' is refused, and the applicant still waits.
    for (const int rank : {0, 4, 5}) {
        // The call returns true for a refused rank as well, so only the lists can show the
        // refusal.
        EXPECT_TRUE(Guild::GuildAcceptJoin(applicant.player_id, true, rank, nullptr));
        Step(2);
        EXPECT_FALSE(Guild::GetIsGuildMember(applicant.player_id)) << rank;
        EXPECT_EQ(Guild::GetGuildApplicantInfoCount(), 1) << rank;
    }
    EXPECT_TRUE(Guild::GuildAcceptJoin(applicant.player_id, true, 2, nullptr));
    Step(2);
    // The restart makes the checks below read what was saved, not what the client still had in
    // memory.
    Restart();
    EXPECT_EQ(Guild::GetGuildApplicantInfoCount(), 0);
    EXPECT_EQ(Guild::GetGuildMemberData(applicant.player_id)->job, eGuildJob::R2);
    // A master cannot simply quit; the guild has to be dismissed, which takes effect after a
    // count-down of ten seconds.
    EXPECT_EQ(Quit(), 615);

    EXPECT_TRUE(Guild::DismissGuild());
    Step(2);
    Skip(10);
    EXPECT_FALSE(Guild::HasGuild());
}

// A disbanding runs in the world for its count-down: a restart meanwhile leaves it running, to its end, and a cancel
// before its end keeps the guild.
TEST_F(Guilds, ADisbandingOutlastsARestartAndEndsWithItsCountDown) {
    ASSERT_EQ(Quit(), kResultSuccess);
    Offline("SetAmount", ResourceType::CREDIT, 150);
    ASSERT_EQ(Found("Star Forge", "SF"), kResultSuccess);
    Guild::RegisterOnDismissGuildResp(Calls<uint32_t>::Callback());
    EXPECT_TRUE(Guild::DismissGuild());
    StepUntil([] { return !Calls<uint32_t>::all.empty(); });
    // The notice carries the moment at which the guild ends, not the seconds that are left.
    EXPECT_EQ(std::get<0>(Calls<uint32_t>::all.front()), SysPlugin::GetServerTime() + 10) << "the count-down's end";
    EXPECT_EQ(Answer([](auto answer) { return Guild::DismissGuildCancel(answer); }), kResultSuccess);
    // Twelve seconds lead past the ten of the count-down, so the guild would be gone by now had
    // the cancel not worked.
    Skip(12);
    EXPECT_TRUE(Guild::HasGuild()) << "called off";
    EXPECT_TRUE(Guild::DismissGuild());
    Step(2);
    // Four seconds before the restart and eight after it make twelve: neither part would do alone,
    // so the time before the restart must still count.
    Skip(4);
    Restart();
    EXPECT_TRUE(Guild::HasGuild()) << "still counting down";
    Skip(8);
    EXPECT_FALSE(Guild::HasGuild());
}

TEST_F(Guilds, AnOfficerCommandsOnlyThoseBelow) {
    // The last but one in the member list, picked before any kick changes the count.
    const int64_t junior = Guild::GetGuildMemberDataByIndex(Guild::GetGuildMemberCount() - 2)->player_id;
    const auto kick = [](int64_t id) {
        return Answer([&](auto answer) { return Guild::GuildKickMember(id, answer); });
    };
    EXPECT_EQ(kick(kLeader), kNoAuthority);
    Guild::RegistCallback_SetGuildMemberType(Calls<int64_t, int64_t>::Callback());
    // Both calls are accepted for sending. The first is refused because R4 is not this player's to
    // give, and is reported with id 0 and the error in place of the rank.
    EXPECT_TRUE(Guild::SetGuildMemberType(junior, eGuildJob::R4));
    EXPECT_TRUE(Guild::SetGuildMemberType(junior, eGuildJob::R3));
    Step(2);
    // The plus turns the enum into a plain integer, which the recorded tuple can be compared with.
    EXPECT_THAT((Calls<int64_t, int64_t>::all),
                ElementsAre(std::tuple(0, kNoAuthority), std::tuple(junior, +eGuildJob::R3)));
    EXPECT_EQ(kick(junior), kResultSuccess);
    EXPECT_FALSE(Guild::GetIsGuildMember(junior));
}

TEST_F(Guilds, AChiefHeadsTheGroupOfTheirRankAndStepsDownForTheNext) {
    Offline("GuildJob", -1, eGuildJob::R5);
    std::vector<int64_t> second;
    int officers = 0;
    for (int i = 0; i < Guild::GetGuildMemberCount(); ++i) {
        const GuildMemberInfo member = *Guild::GetGuildMemberDataByIndex(i);
        if (member.job == eGuildJob::R2) second.push_back(member.player_id);
        // Officers are counted by group 4 and not by job, since a chief gets the job R4 but stays
        // in the group of their former rank.
        officers += member.army_group == 4;
    }
    ASSERT_GE(second.size(), 2u);
    const auto group = [](int64_t id) {
        const GuildMemberInfo member = *Guild::GetGuildMemberData(id);
        return std::pair<int, int>(member.job, member.army_group);
    };
    for (const int64_t chief : {second[0], second[1]}) {
        EXPECT_TRUE(Guild::GuildAssignChief(chief));
        Step(2);
        // Both chiefs come from rank 2, so each in turn has the job R4 in group 2. Naming the
        // second puts the first back to R2, as the checks after the restart show.
        EXPECT_EQ(group(chief), std::pair(+eGuildJob::R4, 2));
    }
    Restart();
    EXPECT_EQ(group(second[1]), std::pair(+eGuildJob::R4, 2));
    EXPECT_EQ(group(second[0]), std::pair(+eGuildJob::R2, 2));
    // Chiefs fill no place of the officers' group.
    int officersAfter = 0;
    for (int i = 0; i < Guild::GetGuildMemberCount(); ++i)
        officersAfter += Guild::GetGuildMemberDataByIndex(i)->army_group == 4;
    EXPECT_EQ(officersAfter, officers);
}

TEST_F(Guilds, AnApplicationIsAnsweredInTimeAndEndsTheInvitations) {
    Quit();
    // Guild 2 is unknown to the client until the search has brought it in.
    EXPECT_FALSE(Guild::GetSearchGuildData(2));
    EXPECT_EQ(Answer([](auto answer) { Guild::SearchMoreGuild("crimson", 0, true, answer); }), 1);
    // A guild's inner declaration is withheld from somebody who is not a member.
    EXPECT_TRUE(Guild::GetSearchGuildData(2)->inner_declaration.empty());
    Offline("Invitation", 3);
    ASSERT_EQ(Answer([](auto answer) { return Guild::GuildJoin(2, "", answer); }), kResultSuccess);
    // One invitation and one application are open, and both must vanish once the player is in a
    // guild.
    EXPECT_EQ(Guild::GetApplicationGuildCount() + Guild::GetInvitationGuildCount(), 2);
    Skip(130);
    // The rival belongs to guild 2, so having them as a fellow member shows that the application
    // was accepted.
    EXPECT_TRUE(Guild::GetIsGuildMember(kEnemy));
    EXPECT_EQ(Guild::GetApplicationGuildCount() + Guild::GetInvitationGuildCount(), 0);
}

TEST_F(Guilds, HelpEarnsCreditsThatTheStoreTakes) {
    Offline("SetAmount", ResourceType::GUILD_CREDITS, 0);
    Offline("HelpRequest", kAlly, 1);
    Offline("HelpRequest", kAlly, 6);
    // The list has as many places as were asked for: two requests leave the third at 0, and a size
    // of 1 cuts the second off.
    EXPECT_THAT(Guild::GetHelpList(3).userIDs, ElementsAre(kLeader, kLeader, 0));
    EXPECT_THAT(Guild::GetHelpList(1).userIDs, ElementsAre(kLeader));
    Answer([](auto answer) { EXPECT_TRUE(Guild::HelpAll(answer)); });
    EXPECT_EQ(Guild::GetHelpCount(), 0);
    EXPECT_EQ(Guild::GetGuildCredit(), 100u);

    toasts.clear();
    Offline("SetAmount", 3101, 0);
    // The credits from helping are 100. Buying 21 breaks the daily limit and 2 cost too much,
    // while 1 goes through without a toast. It comes last because it spends the credits.
    for (const int count : {21, 2, 1}) EXPECT_TRUE(Guild::GamePlayerGuidStoreBuy(101001, count));
    Step(2);
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("more today"), HasSubstr("enough")));
    Offline("RequireAmount", 3101, 1);
}

TEST_F(Guilds, AlliesShortenAJobThatThePlayerAsksHelpFor) {
    constexpr int kBuildQueue = 1;
    Offline("BuildAll", 12);
    // Plenty of each resource, so that the upgrade cannot fail for its price.
    for (const int resource : {1, 2, 3, 4}) Offline("SetAmount", resource, 100'000'000);
    ASSERT_EQ(Answer([](auto answer) { return SysPluginHome::Home_Upgrade(1, 1, false, answer); }), kResultSuccess);
    const SequenceData job = *SysPluginSequence::GetSequenceData(kBuildQueue);
    ASSERT_EQ(Answer([&](auto answer) { return Guild::AddHelp(kBuildQueue, job.id, answer); }), kResultSuccess);
    Skip(20);
    // Only 20 seconds have passed, so a drop of 120 or more must come from the allies' help.
    EXPECT_LE(SysPluginSequence::GetSequenceData(kBuildQueue)->time, job.time - 120);
    EXPECT_FALSE(Guild::CanAddHelp(kBuildQueue, job.id));
}

TEST_F(Guilds, CoresFillTheReactorUntilItGivesATreasure) {
    // Three cores in five places; the empty ones hold 0.
    EXPECT_THAT(Guild::GetCoreList(5), ElementsAre(1, 2, 3, 0, 0));
    EXPECT_EQ(Guild::GetCoreData(3)->energy, 250);
    ASSERT_EQ(Answer([](auto answer) { return Guild::UseCore(0, true, answer); }), kResultSuccess);
    EXPECT_FALSE(Guild::GetCoreData(3));
    EXPECT_TRUE(Guild::FillEnergy(4, nullptr));
    // The same request is made twice: the first takes the treasure, the second fails, and the 50
    // energy checked below stay in the reactor.
    for (const int expected : {kResultSuccess, +GameResult::BASIC_FAIL}) {
        EXPECT_EQ(Answer([](auto answer) { return Guild::GetGuildTreasure(answer); }), expected);
    }
    Offline("RequireAmount", ResourceType::REACTOR_ENERGY, 50);
}

TEST_F(Guilds, DonationsRaiseATechnologyAndRunOut) {
    Offline("SetAmount", ResourceType::IRON, 100'000);
    const uint16_t tech = Guild::GetGuildTechList(201, 1).at(0);
    // All 25 requests are accepted for sending, whether or not a donation is left for them.
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(Guild::Donate(eGuildTechDonateType::RESOURCE, tech, nullptr));
    Step(2);
    // Each level of a technology has its own id, so a risen level shows as a higher id in the same
    // place of the list.
    EXPECT_GT(Guild::GetGuildTechList(201, 1).at(0), tech);
    EXPECT_EQ(Guild::GetGuildDonate(), 2000u);
}

TEST_F(Guilds, BookmarksAreNumberedWithinTheirType) {
    // The bookmark at 110 has another type and lies between the two of type 2, so it would shift
    // the index of the last one if numbering ran over all types.
    for (const auto& [x, type] : {std::pair{100, 2}, {110, 0}, {120, 2}})
        EXPECT_TRUE(Guild::AddGuildBookmark(10, 1, x, 50, type, "Here"));
    Step(2);
    int index = -7;
    EXPECT_FALSE(Guild::GetGuildBookMarkInfo(1, 130, 50, index));
    // A miss leaves the caller's variable untouched, which the odd starting value makes visible.
    EXPECT_EQ(index, -7);
    EXPECT_TRUE(Guild::GetGuildBookMarkInfo(1, 120, 50, index));
    EXPECT_EQ(index, 1);
    Offline("GuildJob", -1, eGuildJob::R1);
    // At rank R1 the request is still sent, but both bookmarks of type 2 remain.
    EXPECT_TRUE(Guild::DeleteGuildBookmark(1, 120, 50));
    Step(2);
    EXPECT_EQ(Guild::GetGuildbookmarkCountByType(2), 2);
}

TEST_F(Guilds, ASatelliteNeedsTerritoryCostsTheDepositoryAndBurnsWhenBeaten) {
    const UserMapInfo site = Near(0, 3);
    Build(20301, site);
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("must touch")));
    // This building brings the territory that the site has to touch, and the same order then
    // succeeds.
    Offline("GuildBuilding", 1, 20202, -3, -3);
    Build(20301, site);
    ASSERT_TRUE(Guild::IsGuildBuildingUnderConstruction(KeyOf(site)));
    std::array<int64_t, 10> stock{};
    Guild::GetGuildDepository(stock);
    EXPECT_EQ(stock[0], 195'000);
    // The building time ends within these 601 seconds, and the satellite is then linked to the
    // territory.
    Skip(601);
    EXPECT_EQ(Guild::GetGuildBuildingObjInfo(KeyOf(site))->Flag, GuildBuildingFlag::FLAG_CONNECTED);

    Offline("NeighbourMarch", kRival, FreeGoState::GO_LEAGUE_SATEL, 0, 3);
    Skip(120);
    // A negative change means that the satellite is losing strength after the rival's attack.
    EXPECT_LT(Guild::GetGuildBuildingClickInfo(KeyOf(site))->HpChangePerSec, 0);
    EXPECT_TRUE(Guild::RepairGuildBuilding(KeyOf(site), false));
    // The satellite hangs on the territory of this building. Once it is gone, the link goes too,
    // and after the repair no flag is left.
    EXPECT_TRUE(Guild::DestroyGuildBuilding(Near(-3, -3).map_x, Near(-3, -3).map_y));
    Step(2);
    EXPECT_EQ(Guild::GetGuildBuildingObjInfo(KeyOf(site))->Flag, 0u);
}

TEST_F(Guilds, ATroopMinesTheGuildsPlanet) {
    Offline("GuildBuilding", 1, 20101, 0, 3);
    Offline("SetAmount", ResourceType::HE3, 0);
    Offline("March", FreeGoState::GO_SUPPORT, 0, 3, 10);
    AwaitState(FreeGoState::IN_MINING);
    // Read while the troop is mining, because the final sums on both sides are measured against
    // this load.
    const int load = Guild::GetGuildMinerProgress()->MaxMining;
    ASSERT_GT(load, 0);
    Skip(3600);
    Offline("RequireAmount", ResourceType::HE3, load);
    // What the player gained is exactly what the planet lost, so nothing is made or lost on the
    // way.
    EXPECT_EQ(Guild::GetGuildBuildingClickInfo(KeyOf(Near(0, 3)))->RemainResource, 1'000'000 - load);
}

TEST_F(Guilds, AnAllysRallyIsJoinedMarchesFightsAndReturns) {
    const int troop = Camper();
    Offline("NeighbourRally", kAlly, 7, 6, 300);
    // Copied, because the rally's values are needed again after the restart and after the rally
    // has ended.
    const RallyInfo rally = *Guild::GetRallyInfoByIndex(0);
    const int id = rally.rally_id;
    ASSERT_EQ(Join(id, troop), kResultSuccess);
    EXPECT_EQ(Guild::GetRallyMemberInfoByIndex(id, 1)->PlayerID(), kUserId);
    // The player is only a guest in this rally, and kicking is for its creator.
    EXPECT_EQ(Answer([&](auto answer) { return Guild::KickRallyMember(id, kLeader, answer); }), kNoAuthority);

    // A rally that is under way is announced again at sign-in.
    GuildManager::data.rallyInfoList.clear();
    // The client's list was emptied just before, so the rally can be in it again only through the
    // announcement at sign-in.
    Restart();
    Step(2);
    EXPECT_TRUE(GuildManager::IsRallyInfoExist(rally));
    // Two callbacks have the same signature, so each gets a tag that keeps its calls in a record
    // of its own.
    Guild::RegisterOnRallyTimeOutResp(TaggedCalls<1, int, int>::Callback());
    Guild::RegisterOnDismissRallyResp(TaggedCalls<2, int, int>::Callback());
    AwaitState(FreeGoState::GO_HOME);
    EXPECT_THAT((TaggedCalls<1, int, int>::all), ElementsAre(std::tuple(id, +rally.move_time)));
    EXPECT_THAT((TaggedCalls<2, int, int>::all), ElementsAre(std::tuple(id, 0)));
    // The rally has beaten its target, and the cell is empty.
    EXPECT_FALSE(Galaxy::GetMapObjectData(Near(7, 6).map_x, Near(7, 6).map_y));
    AwaitState(FreeGoState::IN_HOME);
}

TEST_F(Guilds, AFleetThatWouldComeTooLateCannotJoin) {
    const int troop = Camper();
    // The rally leaves after 2 seconds, too soon for the camping troop to reach it.
    Offline("NeighbourRally", kAlly, 7, 6, 2);
    EXPECT_EQ(Join(Guild::GetRallyInfoByIndex(0)->rally_id, troop), 626);
}

TEST_F(Guilds, TheCreatorKicksAnAllyAndCallsTheRallyOff) {
    // This march serves only to learn the id of a captain. It is called home again so that its
    // ships and captain are free for the rally.
    Camper(10);
    const int captain[] = {OwnMarch()->captain_data_id_array[0]};
    Offline("RecallMarches");
    AwaitState(FreeGoState::IN_HOME);
    const int ships[] = {1};
    const int counts[] = {10};
    const auto open = [&](int64_t target) {
        return Answer([&](auto answer) {
            EXPECT_TRUE(
                Guild::CreateRally(target, 0, 0, 1, ships, counts, 1, captain, 562, ObjectType::PLAYER_BASE, answer));
        });
    };
    // A member of the player's own guild cannot be the target.
    EXPECT_EQ(open(kLeader), 542);
    ASSERT_EQ(open(kEnemy), kResultSuccess);
    const int id = Guild::GetRallyInfoByIndex(0)->rally_id;
    EXPECT_EQ(+Guild::GetRallyInfo(id)->time_limit, 300);
    Offline("JoinRally", kAlly);
    // The player brought 10 ships, so a larger total means that the ally's fleet has been counted
    // in.
    EXPECT_GT(Guild::GetRallyMemberShipTotalCount(id), 10);
    EXPECT_LT(Guild::GetRallyMemberShipTotalCount(id), Guild::GetRallyMemberShipMaxCount(id));
    EXPECT_EQ(Answer([&](auto answer) { return Guild::KickRallyMember(id, kLeader, answer); }), kResultSuccess);
    EXPECT_FALSE(Guild::GetRallyMemberInfo(id, kLeader));
    EXPECT_EQ(Answer([&](auto answer) { return Guild::DismissRally(id, answer); }), kResultSuccess);
    EXPECT_FALSE(Guild::GetRallyInfo(id));
    // Calling the rally off must also give the creator's own fleet back.
    AwaitState(FreeGoState::IN_HOME);
}

TEST_F(Guilds, ThePlayerReinforcesAnAllyWhomAnEnemyRalliesOn) {
    Guild::RegisterOnGuildAttackByInfoResp(Calls<int64_t, int64_t>::Callback());
    Offline("NeighbourRally", kRival, -6, -5, 120);
    // The attack is filed under the enemy who leads it and names the guild member it is aimed at.
    EXPECT_EQ(Guild::GetGuildAttackByInfoById(kEnemy)->target_member_id, kLeader);
    Offline("March", FreeGoState::GO_SUPPORT, -6, -5, 30);
    AwaitState(FreeGoState::IN_SUPPORT);
    // Reinforcements at one host form a team, and both the ship count and the later kick go by its
    // id.
    const int team = Answer([](auto answer) { Guild::GetGuildTeamId(kLeader, ObjectType::PLAYER_BASE, answer); });
    uint32_t ships = 0, limit = 0;
    Guild::GetGuildTeamPowerInfo(team, ships, limit);
    EXPECT_EQ(ships, 30u);
    Skip(600);
    // The earlier notices are not checked; the last one reports the enemy's attack with a 0, after
    // the rally has run its course.
    EXPECT_EQ((Calls<int64_t, int64_t>::all.back()), std::tuple(kEnemy, 0));
    // The player may take their own fleet out of the team, which sends it home.
    Answer([&](auto answer) { EXPECT_TRUE(Guild::GuildKickTeamMember(team, kUserId, OwnMarch()->ID, true, answer)); });
    EXPECT_EQ(OwnMarch()->free_go_state, FreeGoState::GO_HOME);
}

TEST_F(Guilds, ReinforcementsGoHomeWhenTheirHostMovesAway) {
    Offline("March", FreeGoState::GO_SUPPORT, -6, -5, 30);
    AwaitState(FreeGoState::IN_SUPPORT);
    Guild::RegisterOnGuildMemberChangeStateResp(Calls<int64_t>::Callback());
    Offline("MoveNeighbour", kAlly, 0, 9);
    // Nobody recalls the fleet here; the host's move alone turns it round, and the notice about
    // the host comes once.
    AwaitState(FreeGoState::GO_HOME);
    EXPECT_THAT(Calls<int64_t>::all, ElementsAre(std::tuple(kLeader)));
}

TEST_F(Guilds, FreightLosesItsTariffAndKeepsToTheLimit) {
    Offline("SetAmount", ResourceType::IRON, 0);
    Offline("NeighbourFreight", kAlly, ResourceType::IRON, 1000);
    Skip(300);
    // Of the 1,000 sent, 700 arrive: the tariff keeps 30 per cent.
    Offline("RequireAmount", ResourceType::IRON, 700);
    const auto send = [](int64_t to, int amount) {
        // Cargo is a flat list in which each resource is followed by its amount.
        const int cargo[] = {ResourceType::IRON, amount};
        return Answer([&](auto answer) { return Guild::FreightToAlly(to, 2, cargo, answer); });
    };
    // The three refusals concern the receiver, the amount and the limit, in that order, and none
    // of them may touch the iron in stock.
    EXPECT_EQ(send(kEnemy, 100), 610);
    EXPECT_EQ(send(kLeader, -100), GameResult::BASIC_INVALID);
    EXPECT_EQ(send(kLeader, 2 * Guild::GetTransportTotal() + 100), 630);

    Offline("SetBuilding", 111, 1);
    Guild::Regist_TransportResDone(Calls<int64_t, int64_t>::Callback());
    ASSERT_EQ(send(kLeader, 500), kResultSuccess);
    AwaitState(FreeGoState::IN_HOME);
    EXPECT_THAT((Calls<int64_t, int64_t>::all), ElementsAre(std::tuple(kUserId, kLeader)));
    // From 700 iron only the 500 of the accepted freight are gone, so the sender pays no tariff on
    // top.
    Offline("RequireAmount", ResourceType::IRON, 200);
}

TEST_F(Guilds, NeighboursTalkAndJoinRalliesByThemselves) {
    // Undoes the stillness that the fixture imposes on the neighbours.
    Offline("NeighbourLife", 1);
    Offline("NeighbourRally", kAlly, 7, 6, 900);
    // Fourteen minutes are 840 seconds, which stays below the rally's 900, so it is still
    // gathering when its members are counted.
    for (int i = 0; i < 14; ++i) Skip(60);
    EXPECT_GT(Guild::GetRallyMemberCount(Guild::GetRallyInfoByIndex(0)->rally_id), 2);
    // Which channel a neighbour talks in is left open, so both logs are added up.
    EXPECT_GT(Hub().Chat->GetChatLog(ChatChannel::kWorld).size() + Hub().Chat->GetChatLog(ChatChannel::kGuild).size(),
              0u);
}

}  // namespace
