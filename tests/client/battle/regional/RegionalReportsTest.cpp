/*
 * These tests cover battle reports from the record up to the full replay. The plain tests check
 * blank records, the friend rules and how a ship is read from a report. The fixture tests have the
 * offline core file a report, look it up through SysPluginMail, and hand it to a ReportLoader or
 * to a replay mode. A mode is put in BattleInterface::m_RunningDelegate and started, after which
 * the outcome is read from the MainBattle component: its flags, fleet lists and the actions filed
 * by frame.
 */
#include <gmock/gmock.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/modes/ReportLoader.h"
#include "client/battle/regional/modes/ReportRunModes.h"
#include "client/battle/regional/records/ReportShip.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "client/facades/GalaxyTest.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/FreeGoState.h"

using testing::ElementsAre;

namespace {

using engine::Node;
using MailType = SysPluginMail::MailType;

// The fixture gives each test a cleared mailbox and a MainBattle component in the scene for the
// replay modes to drive. Toast messages are collected as they are raised, so a test can require a
// certain one, or none.
class RegionalReports : public GalaxyTest {
protected:
    void SetUp() override {
        GalaxyTest::SetUp();
        Offline("ClearMail");
        root = Node::Create("MainBattle");
        battle = root->AddComponent<MainBattle>();
        SysPlugin::instance->MessageEvent += Action<const std::string&, int>::Ownerless(
            [this](const std::string& text, int) { toasts.push_back(text); });
    }
    void TearDown() override {
        // The running mode is held in a static, so without this reset it would outlive the test
        // and still be set when the next one begins.
        BattleInterface::m_RunningDelegate.reset();
        root->DestroyNow();
    }

    /// A fight at the rival's base, which the core tells as a report of two accounts; the report's id.
    uint32_t FightAtRivalsBase() {
        Offline("MoveNeighbour", kRival, 3, 0);
        Offline("March", FreeGoState::GO_PLAYERHOME, 3, 0);
        // Both waits are needed, in this order: first the arrival at the rival's base, then the
        // return home. Only after that is the mailbox read.
        AwaitState(FreeGoState::IN_PLAYERHOME);
        AwaitState(FreeGoState::IN_HOME);
        const int count = SysPluginMail::GetMailCount(MailType::BATTLE_REPORT);
        // The range from count - 1 to count asks for the last entry only. An empty answer becomes
        // id 0, which callers meet as a report that cannot be found.
        const std::vector<int> list = QueryList(&SysPluginMail::GetMailList, MailType::BATTLE_REPORT, count - 1, count);
        return list.empty() ? 0 : static_cast<uint32_t>(list.at(0));
    }

    std::vector<std::string> toasts;
    Ref<Node> root;
    Ref<MainBattle> battle;
};

TEST(ReportRecords, ABattleRecordAnswersTheNeutralReportAndLeavesWhatTheCallerPutIn) {
    const BattleReportBase report;
    EXPECT_TRUE(report.IsAtker(0)) << "the attacker is player 0";
    EXPECT_FALSE(report.IsAtker(900'000'001));
    EXPECT_TRUE(report.IsWinner(0));
    EXPECT_TRUE(report.IsAtkWin());
    EXPECT_EQ(report.DefCenterShipDataID(), 0);
    EXPECT_TRUE(report.GetItemList().empty());
    // Each output starts with a different value, so the comparison below shows whether a blank
    // report overwrote or swapped any of them.
    int16_t map = 7, x = 8, y = 9;
    report.GetEvtMap(map, x, y);
    int px = 3, py = 4;
    report.GetShipPos(true, 0, px, py);
    EXPECT_EQ((std::vector<int>{map, x, y, px, py}), (std::vector<int>{7, 8, 9, 3, 4}));

    const BaseWarBattleReport stage;
    // A stage answers 2 for both players, even for player 0, whom the plain report takes for the
    // attacker. As 2 counts as true in a condition, callers must compare the number itself.
    for (const int64_t player : {int64_t{0}, int64_t{900'000'001}}) EXPECT_EQ(stage.IsAtker(player), 2);
    int64_t id = 5;
    std::string name = "kept";
    stage.GetPlayerData(0, id, name);
    EXPECT_EQ(id, 5);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(stage.GetTroopData(0).FleetId, 0);
    EXPECT_TRUE(stage.GetShipType(0).ModuleDataId.empty());
}

TEST(ReportRecords, TheFriendOfAReplayedFleetFollowsTheViewersSide) {
    constexpr int64_t kViewer = 42, kOther = 7;
    struct Case {
        bool attacking;
        uint8_t selfForce;
        int64_t player;
        FriendType expected;
    };
    // The player's id matters only for the viewer's own force, which is 1 when attacking and 0
    // when defending: there the viewer is Self and others are Ally. With attacking set, force 2 is
    // Ally even for the viewer's own id and force 0 is Enemy. When defending, forces 1 and 2 are
    // both Enemy.
    for (const Case& c : {Case{true, 1, kViewer, FriendType::Self}, Case{true, 1, kOther, FriendType::Ally},
                          Case{true, 2, kViewer, FriendType::Ally}, Case{true, 0, kViewer, FriendType::Enemy},
                          Case{false, 0, kViewer, FriendType::Self}, Case{false, 0, kOther, FriendType::Ally},
                          Case{false, 1, kViewer, FriendType::Enemy}, Case{false, 2, kOther, FriendType::Enemy}}) {
        EXPECT_EQ(ReportFriendType(c.attacking, c.selfForce, c.player, kViewer), c.expected)
            << c.attacking << " " << int{c.selfForce} << " " << c.player;
    }
    EXPECT_EQ(ReportBaseFriendType(0), FriendType::Ally);
    EXPECT_EQ(ReportBaseFriendType(1), FriendType::Enemy);
    // The first number counts hundreds: 3 * 100 + 7 = 307.
    EXPECT_EQ(TroopServerId(3, 7), 307);
}

TEST(ReportRecords, AReportShipCarriesItsModulesUpToTheFirstEmptySlotAndNoDesignIsNoShip) {
    struct Case {
        uint16_t design;
        std::vector<uint16_t> modules;
        std::vector<int> expected;
    };
    // An empty slot ends the list, so {1001, 0, 3001} gives just 1001 although slot 2 is filled. A
    // design without modules is still a ship, and seven filled slots are all read.
    for (const Case& c : {Case{1001, {1001, 2001, 3001}, {1001, 2001, 3001}}, Case{1001, {1001, 0, 3001}, {1001}},
                          Case{1001, {}, {}}, Case{1001, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}}}) {
        BattleReport_ShipTypeInfo record;
        record.DataID = c.design;
        record.Quality = 3;
        for (std::size_t i = 0; i < c.modules.size(); ++i) {
            record.ModuleDataId.at(i) = c.modules[i];
            // The quality is tied to the slot, 12 for slot 2 for instance, so a module that was
            // paired with another slot's quality would be noticed below.
            record.ModuleQuality.at(i) = static_cast<uint8_t>(10 + i);
        }
        const Maybe<ReportShip> ship = ReportShip::Read(record);
        ASSERT_TRUE(ship);
        EXPECT_EQ(ship->quality, 3);
        std::vector<int> ids;
        for (const ReportShip::Module& module : ship->modules) {
            ids.push_back(module.id);
            EXPECT_EQ(module.quality, 10 + module.slot);
        }
        EXPECT_EQ(ids, c.expected);
    }
    // DataID keeps its default here. A filled module slot alone does not make a ship, so Read
    // gives nothing.
    BattleReport_ShipTypeInfo foreign;
    foreign.ModuleDataId.at(0) = 1001;
    EXPECT_FALSE(ReportShip::Read(foreign));
}

TEST_F(RegionalReports, ABattleRecordListsItsMailAndTheViewersSide) {
    const BattleReportBase report;
    EXPECT_EQ(report.GetListTitle(), "Battle 0: " + Format::GetTextData(901229));
    EXPECT_EQ(BaseWarBattleReport().GetPos(), "");
}

TEST_F(RegionalReports, AStageCountedTwiceKeepsOneEmptySummary) {
    BaseWarBattleReport stage;
    // The second count must neither add to the first nor fail on the summary that is already
    // there.
    for (int i = 0; i < 2; ++i) stage.BattleCalculate();
    const BaseWarBattleReport::CalculateData& counted = stage.m_CalculateData;
    EXPECT_EQ((std::vector<int>{counted.TotalAtkCnt, counted.AtkLeftCnt, counted.TotalDefCnt, counted.DefLeftCnt,
                                counted.AtkDeadCnt, counted.DefDmgCnt}),
              (std::vector<int>(6, 0)));
    EXPECT_TRUE(stage.StatsByUnit().empty());
}

TEST_F(RegionalReports, TheLoaderHandsOutEachStageInOrderThenSaysTheChainHasEnded) {
    const uint32_t id = FightAtRivalsBase();
    const Shared<BaseWarBattleReportReport> root = SysPluginMail::GetBaseWarBattleRReport(id);
    ASSERT_TRUE(root);
    // The later steps rely on exactly two stages: one from loading the mail, one from the first
    // LoadNextReport, and the end of the chain from the second.
    ASSERT_EQ(root->ReportIdCnt(), 2u);
    const Shared<BaseWarBattleReportPlayerMail> mail =
        SysPluginMail::GetBaseWarBattleReportPlayerMail(root->GetReportId(0));
    ASSERT_TRUE(mail);

    const Shared<ReportLoader> loader = MakeShared<ReportLoader>();
    std::vector<uint32_t> stages;
    std::vector<std::string> failures;
    loader->m_CBSuccess = ReportLoader::OnSuccess::Ownerless(
        [&stages](Shared<BaseWarBattleReport> stage) { stages.push_back(stage->ID()); });
    // The end of the chain arrives through the failure callback as well, told apart from a real
    // failure only by `finished`. The prefix keeps that flag visible in the collected text.
    loader->m_CBFail = ReportLoader::OnFail::Ownerless(
        [&failures](bool finished, std::string msg) { failures.push_back((finished ? "end: " : "") + msg); });
    // A null mail reports a failure without `finished` and leaves the loader usable: the real mail
    // goes into the same loader next.
    loader->LoadPlayerReport(nullptr);
    loader->LoadPlayerReport(mail);
    Step(6);
    ASSERT_THAT(stages, ElementsAre(root->GetReportId(0)));
    // The first pass brings the second stage. The second finds no more and must report the end
    // without handing out a stage again.
    for (int i = 0; i < 2; ++i) {
        loader->LoadNextReport();
        Step(3);
    }
    EXPECT_THAT(stages, ElementsAre(root->GetReportId(0), root->GetReportId(1)));
    EXPECT_THAT(failures, ElementsAre("Argument is null", "end: Is End."));
    EXPECT_EQ(SysPluginMail::GetBaseWarBattleReport(root->GetReportId(1))->ID(), root->GetReportId(1));
    EXPECT_FALSE(SysPluginMail::GetBaseWarBattleReport(id)) << "the report itself is no stage";
}

TEST_F(RegionalReports, AReplayOfAPlayersMailPlaysEveryStageAndEndsOnTheResult) {
    const uint32_t id = FightAtRivalsBase();
    const Shared<BaseWarBattleReportReport> root = SysPluginMail::GetBaseWarBattleRReport(id);
    ASSERT_TRUE(root);
    const auto mode = std::make_shared<PlayerReportRunnging>(
        nullptr, SysPluginMail::GetBaseWarBattleReportPlayerMail(root->GetReportId(0)));
    BattleInterface::m_RunningDelegate = mode;
    mode->Start();
    Step(6);
    EXPECT_TRUE(battle->bInited) << "the first stage is loaded";
    EXPECT_FALSE(battle->bBattleFinished);
    // The first Next moves on to the second stage and a further one to the result. The limit of
    // three turns a replay that never finishes into a failed check instead of an endless loop.
    for (int i = 0; i < 3 && !battle->bBattleFinished; ++i) {
        mode->Next();
        Step(3);
    }
    EXPECT_TRUE(battle->bBattleFinished) << "the second stage, then the end of the chain";
    EXPECT_THAT(toasts, ElementsAre());
}

// Every troop of a stage joins its replay as a fleet of its own, with its own ships, where all of them came out as
// fleet 0 and only the first troop's ships played.
TEST_F(RegionalReports, AReplayOfAStageWithSeveralTroopsPlaysEachTroopAsItsOwnFleet) {
    // The checks below depend on what this command files: a first stage with six troops, three on
    // each side, and a base whose hull stands at 10'000.
    Offline("WarReport", 2, 1, 10'000, 3);
    const int count = SysPluginMail::GetMailCount(MailType::BATTLE_REPORT);
    const std::vector<int> list = QueryList(&SysPluginMail::GetMailList, MailType::BATTLE_REPORT, count - 1, count);
    ASSERT_FALSE(list.empty());
    const Shared<BaseWarBattleReportReport> root =
        SysPluginMail::GetBaseWarBattleRReport(static_cast<uint32_t>(list.at(0)));
    ASSERT_TRUE(root);
    const Shared<BaseWarBattleReport> stage = SysPluginMail::GetBaseWarBattleReport(root->GetReportId(0));
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->TroopCnt(), 6u);
    std::set<int> told;
    uint64_t tellShips = 0;
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(stage->GetTroopFleetID(t), stage->GetTroopData(t).FleetId);
        // A set drops duplicates, so six entries at the end prove that no two troops share a fleet
        // id. With a shared id, the lookup among the placed fleets could pass for a troop that was
        // never placed.
        told.insert(stage->GetTroopFleetID(t));
        tellShips += stage->GetTroopShipCnt(t);
    }
    ASSERT_EQ(told.size(), 6u);

    const auto mode = std::make_shared<PlayerReportRunnging>(
        nullptr, SysPluginMail::GetBaseWarBattleReportPlayerMail(root->GetReportId(0)));
    BattleInterface::m_RunningDelegate = mode;
    mode->Start();
    Step(6);
    ASSERT_TRUE(battle->bInited);
    EXPECT_EQ(battle->PlayerReportAtkFleetList.size(), 3u);
    EXPECT_EQ(battle->PlayerReportDefFleetList.size(), 3u);
    std::set<int> placed(mode->PlacedFleets().begin(), mode->PlacedFleets().end());
    // Only inclusion is checked, so the mode may have placed other fleets besides the troops'.
    for (const int fleet : told) EXPECT_TRUE(placed.contains(fleet)) << fleet;
    std::size_t ships = 0;
    int stationUnit = 0;
    // The units are placed in the first frame's actions. As gives an empty result for a record of
    // another kind, which lets one pass pick out both fleets and stations.
    for (const ActionRecord& record : battle->ShipActions().at(0)) {
        if (const auto fleet = record.As<CreateFleetData>()) ships += fleet->ships.size();
        if (const auto station = record.As<CreateSpaceStationData>()) stationUnit = station->id;
    }
    EXPECT_EQ(ships, tellShips) << "every troop's ships";
    // Each side's bar measures against the hull that its placed units go in with, the base's among the defenders',
    // where both totals were 0.
    std::array<int, 2> hulls{};
    // The hull comes from the running battle and not from the report, so the sums are independent
    // of the totals they are compared with. The shield is fetched by the same call but left out,
    // because the totals count hull alone.
    const auto add = [&](int unit, CampType camp) {
        int unitHp = 0, unitShield = 0;
        SysPluginBattleNew::GetUnitInitHpShield(unit, unitHp, unitShield);
        hulls.at(camp == CampType::Attack ? 0 : 1) += unitHp;
    };
    for (const ActionRecord& record : battle->ShipActions().at(0)) {
        if (const auto fleet = record.As<CreateFleetData>()) {
            // The ship is counted under its fleet's camp. MakeCreateShipData takes no camp, and a
            // record's own camp starts as Attack, which would put defenders on the wrong side.
            for (const Shared<CreateShipData>& ship : fleet->ships) add(ship->id, fleet->eCampType);
        }
        if (const auto station = record.As<CreateSpaceStationData>()) {
            add(station->id, station->eCampType);
            // The base's model is the design of its level, where level 0 named none and no base was drawn.
            EXPECT_TRUE(SysPluginData::GetNewShipData(5000 + station->baseLv)) << int{station->baseLv};
        }
    }
    EXPECT_GT(hulls[0], 0);
    EXPECT_EQ(stage->AtkTotalHP(), static_cast<uint32_t>(hulls[0]));
    EXPECT_EQ(stage->DefTotalHP(), static_cast<uint32_t>(hulls[1]));
    // The base, whole in the stage, goes in with its hull and shield, where it went in with none.
    ASSERT_EQ(stage->DefHpPercent(), 10'000);
    // Zero is the starting value, so this confirms that a station record was found before its id
    // is used.
    ASSERT_NE(stationUnit, 0);
    int hp = 0, shield = 0;
    SysPluginBattleNew::GetUnitInitHpShield(stationUnit, hp, shield);
    EXPECT_GT(hp, 0);
    EXPECT_GT(shield, 0);
}

TEST_F(RegionalReports, AReplayWhoseFirstStageCannotBeHadLeavesWithAToast) {
    // A player's mail whose report is gone: its first stage fails.
    const uint32_t id = FightAtRivalsBase();
    const Shared<BaseWarBattleReportReport> root = SysPluginMail::GetBaseWarBattleRReport(id);
    ASSERT_TRUE(root);
    // The mail is fetched before the mailbox is cleared. The test then holds a valid mail object
    // whose stages can no longer be looked up.
    const Shared<BaseWarBattleReportPlayerMail> mail =
        SysPluginMail::GetBaseWarBattleReportPlayerMail(root->GetReportId(0));
    ASSERT_TRUE(mail);
    Offline("ClearMail");
    // The flag is set by hand so that finding it false afterwards shows the battle was really
    // left, and not merely never started.
    battle->bInited = true;
    const auto mode = std::make_shared<PlayerReportRunnging>(nullptr, mail);
    BattleInterface::m_RunningDelegate = mode;
    mode->Start();
    Step(6);
    EXPECT_THAT(toasts, ElementsAre(SysPlugin::Sys_GetTextData(TextId{998000009})));
    EXPECT_FALSE(battle->bInited) << "the battle was left";
}

TEST_F(RegionalReports, APlunderReplaysEachSidesShipsAndCaptainsThatTheMailTells) {
    const uint32_t id = FightAtRivalsBase();
    const Shared<BaseWarBattleReportReport> root = SysPluginMail::GetBaseWarBattleRReport(id);
    ASSERT_TRUE(root);
    // The plunder is replayed from the second account, while `id` is the report above both. The
    // ship count must be the same through either of them.
    const uint32_t account = root->GetReportId(1);
    const int attackers = SysPluginMail::GetBattleReportAtkShipCount(account);
    const int defenders = SysPluginMail::GetBattleReportDefShipCount(account);
    ASSERT_GT(attackers, 0) << "the player's raid";
    EXPECT_EQ(attackers, SysPluginMail::GetBattleReportAtkShipCount(id)) << "the report tells its first pair";
    // Ships are numbered from 0 to attackers - 1, so the count itself is the first index without a
    // ship.
    EXPECT_FALSE(SysPluginMail::GetBattleReportAtkShipInfo(account, attackers)) << "past the last ship";
    EXPECT_EQ(SysPluginMail::GetBattleReportAtkShipCount(id + 1000), 0);

    const auto mode = std::make_shared<PlayerPlunderRunning>(nullptr, SysPluginMail::GetBattleReport(account));
    BattleInterface::m_RunningDelegate = mode;
    mode->Start();
    std::vector<int> ships;
    std::size_t captains = 0;
    std::set<std::pair<int, int>> cells;
    // The actions are read straight after Start, with no Step between: this mode has its fleets
    // ready at once, unlike the mail replays, which load a stage first.
    for (const ActionRecord& record : battle->ShipActions().at(0)) {
        const auto fleet = record.As<CreateFleetData>();
        if (!fleet) continue;
        ships.push_back(static_cast<int>(fleet->ships.size()));
        captains += fleet->listCaptainID.size();
        for (const auto& ship : fleet->ships) cells.insert({ship->grid->x, ship->grid->y});
    }
    // The rival may have had no ships, in which case only the attackers' fleet is placed. With
    // both sides present the attackers come first, which front and back rely on.
    const int expected = defenders > 0 ? 2 : 1;
    ASSERT_EQ(static_cast<int>(ships.size()), expected);
    EXPECT_EQ(ships.front(), attackers);
    if (defenders > 0) EXPECT_EQ(ships.back(), defenders);
    EXPECT_EQ(captains, static_cast<std::size_t>(SysPluginMail::GetBattleReportCaptainCount(true, account) +
                                                 SysPluginMail::GetBattleReportCaptainCount(false, account)));
    EXPECT_GT(cells.size(), 1u) << "the ships do not all start on one cell";
    // The loop stops as soon as the battle ends. The limit of 600 updates makes a fight that never
    // ends fail the next check instead of hanging.
    for (int i = 0; i < 600 && !SysPluginBattleNew::IsEnd(); ++i) SysPluginBattleNew::UpdateBattle(1.0f);
    EXPECT_TRUE(SysPluginBattleNew::IsEnd()) << "the two sides fight it out";
    EXPECT_GT(battle->ShipActions().size(), 5u) << "their moves and shots are filed by frame";
}

TEST_F(RegionalReports, APlunderReplayWithoutShipsOrBaseStartsAndEndsOnItsResult) {
    // A blank report names no ships and a base design of 0, so nothing can be placed, yet the
    // replay must still start. Its default winner is the attacker, hence bAtkWin.
    const auto mode = std::make_shared<PlayerPlunderRunning>(nullptr, MakeShared<BattleReportBase>());
    BattleInterface::m_RunningDelegate = mode;
    mode->Start();
    EXPECT_TRUE(battle->bInited);
    EXPECT_TRUE(battle->bAtkWin);
    EXPECT_TRUE(mode->PlacedFleets().empty()) << "no ships and no base (its design is 0)";
    // There is no chain of stages here, so a single Next leads straight to the result.
    mode->Next();
    EXPECT_TRUE(battle->bBattleFinished);
}

}  // namespace
