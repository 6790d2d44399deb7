/*
 * Three battle simulators are run with fixed line-ups and their reports compared with the state
 * they end in. The stepped one is advanced by time and raises callbacks, which Hear gathers into
 * the static list events; the whole one fights in a single call and leaves records to be read by
 * index; the stellar war leaves the hit points of its units. The simulators are reached through
 * static calls, so each set-up begins with Init or Reset, and results are copied out before the
 * next fight. Unit numbers used in the checks follow from the order in which the set-ups add
 * units.
 */
#include <map>
#include <set>

#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "client/core_bridge/facades/battle/SysPluginStellarWar.h"
#include "platform/base/Files.h"
#include "support/CoreTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Stepped = SysPluginBattleNew;
using Whole = SysPluginBattleSingle;
using Record = SingleBattleRecord;

constexpr int kFrigate = 1001;
constexpr int kStrongCruiser = 3090;
constexpr int kBase = 5001;
constexpr int kLaser = 6041;
constexpr int kCaptain = 1;
constexpr int kBuff = 502011;
constexpr int kBroadside = 1011;
constexpr int kFull = kFullCondition;
constexpr int kAttackers = 1;
constexpr int kDefenders = 2;

/// An event as its kind, its round and its values.
using Line = std::tuple<char, int, std::vector<int>>;

// The fights are fixtures shared by the tests, so a change to a line-up or to the order of adding
// moves the unit numbers, counts and power sums that the tests expect.
class Simulators : public CoreTest {
protected:
    static inline std::vector<Line> events;

    // Flattens an event into its ints, so that events of different types can stand in one list and
    // be compared. An event of three ints gives three values. The types passed must consist of
    // ints alone. The kind is a template argument because the callback gets nothing but the round
    // and the event.
    template <char Kind, class Event>
    static void Hear(int round, Event event) {
        events.emplace_back(Kind, round, CopyList<int>(sizeof(event) / sizeof(int), &event));
    }

    // Fleet 1 is on the attacking side and any other fleet on the defending one, which is how the
    // base in fleet 3 joins the frigates of fleet 2. The result is the unit's number, or 0 for a
    // design that does not exist.
    static int AddShip(int fleet, int design, int serverId, int x, int y, int hull = kFull) {
        return Stepped::AddUnitByID(fleet == kAttackers, design, 1, true, x, y, fleet, serverId, hull, kFull, 0, 0, 0,
                                    0, 0, 0, 0, 1);
    }

    /// Two cruisers under a captain against three frigates and their trapped base.
    static void SetUpStepped(int seconds) {
        // The list is static and outlives a battle; without clearing it, a second fight would be
        // appended to the first.
        events.clear();
        Stepped::Init(true, 0, seconds);
        Stepped::SetOnMoveCallback(CoreCallback<&Hear<'m', BattleRecordMove>>);
        Stepped::SetOnAtkCallback(CoreCallback<&Hear<'a', BattleRecordAtk>>);
        Stepped::SetOnBuffCallback(CoreCallback<&Hear<'b', BattleRecordBuff>>);
        Stepped::SetOnSkillCallback(CoreCallback<&Hear<'s', BattleRecordSkill>>);
        Stepped::SetOnHpUpdateCallback(CoreCallback<&Hear<'h', BattleRecordHpUpdate>>);
        int x = 0, y = 0;
        Stepped::GetBattleFieldCenterPos(x, y);
        // The cruisers become units 1 and 2, and the frigates begin at 3, the number that later
        // checks use for a frigate's power and data.
        for (int ship = 0; ship < 2; ++ship) AddShip(kAttackers, kStrongCruiser, 100 + ship, x + ship, y + 14);
        for (int ship = 0; ship < 3; ++ship) AddShip(kDefenders, kFrigate, 200 + ship, x + ship, y + 2);
        AddShip(3, kBase, 99999999, x, y);
        Stepped::AddCaptain(true, kCaptain, 0, kAttackers);
        // The skill is given by server id: 100 is the first cruiser, unit 1.
        Stepped::SetShipSkill(100, kBroadside, 1, 9, 0);
        Stepped::AddBaseTrapBuff(kBuff);
        Stepped::ProcessBattleBefore();
    }

    static std::vector<Line> FightStepped(float step) {
        SetUpStepped(500);
        while (!Stepped::IsEnd()) Stepped::UpdateBattle(step);
        return events;
    }

    // The three cruisers belong to players 8, 7 and 8, so player 8 has units 1 and 3 and player 7
    // has unit 2. The fitted laser comes beside what the design brings itself. The base starts at
    // half its hull.
    static std::vector<Record> FightWhole() {
        Whole::Init(true, 0, 500);
        for (const int player : {8, 7, 8}) {
            const int unit = Whole::AddUnitByID(true, kStrongCruiser, true, 1, 0, kFull, kFull);
            Whole::SetUnitPlayerID(unit, player);
            Whole::AddWeaponByID(unit, kLaser, 0);
        }
        for (int ship = 0; ship < 6; ++ship) Whole::AddUnitByIDWithDeafaultModule(false, kFrigate, true, 0, 0, kFull);
        Whole::AddUnitByID(false, kBase, true, 3, 0, kFull / 2, kFull);
        Whole::AddCaptainByDetail(true, kCaptain, 10, 2, 0);
        Whole::AddBaseTrapBuff(kBuff);
        Whole::UpdateWholeBattle();
        // The records are copied, so a later fight cannot change a list that a test has kept.
        std::vector<Record> records;
        for (int index = 0; index < Whole::FuncBattle_GetRecordCount(); ++index)
            records.push_back(*Whole::FuncBattle_GetRecord(index));
        return records;
    }

    // Ids 1 to 5 attack and 6 to 8 defend. The result lists the hit points of the attackers that
    // are left, then those of the defenders, so it differs in length or in values when the war
    // goes differently.
    static std::vector<int> FightStellarWar() {
        SysPluginStellarWar::Reset();
        for (int id = 1; id <= 8; ++id) SysPluginStellarWar::AddUnit(id <= 5, id, 1, 100, 300);
        SysPluginStellarWar::Run();
        std::vector<int> left;
        for (const bool attacking : {true, false}) {
            for (int index = 0; index < SysPluginStellarWar::GetUnitCount(attacking); ++index)
                left.push_back(SysPluginStellarWar::GetUnit(attacking, index)->HP);
        }
        return left;
    }
};

// Seed 5 is fought twice with seed 6 in between, so a battle that carried something over from the
// one before would show.
TEST_F(Simulators, EachGivesTheSameBattleForTheSameSeed) {
    const auto fightAll = [](int seed) {
        Offline("BattleSeed", seed);
        std::string whole;
        for (const Record& record : FightWhole()) whole += record.ToString();
        return std::tuple(FightStepped(1), whole, FightStellarWar());
    };
    const auto first = fightAll(5);
    const auto other = fightAll(6);
    // Another seed is changed as well, and the battles must not depend on it.
    Offline("Seed", 99);
    EXPECT_TRUE(fightAll(5) == first);
    EXPECT_TRUE(std::get<0>(other) != std::get<0>(first));
    EXPECT_TRUE(std::get<1>(other) != std::get<1>(first));
    EXPECT_NE(std::get<2>(other), std::get<2>(first));
}

// Steps of 0.02 and of 30 have to give equal lists, rounds and order included: a long step must
// raise the events of all the rounds it covers.
TEST_F(Simulators, SteppedBattleRaisesEveryEventWhateverTheStep) {
    ASSERT_TRUE(Hub().BattleNew && Hub().BattleSingle);
    const std::vector<Line> battle = FightStepped(0.02f);
    EXPECT_TRUE(FightStepped(30) == battle);

    std::set<char> kinds;
    std::map<int, int> lastHull;
    for (const auto& [kind, round, values] : battle) {
        kinds.insert(kind);
        // The first value is the unit and the third its hull. Later events overwrite earlier ones,
        // so what remains is the last hull told for a unit.
        if (kind == 'h') lastHull[values[0]] = values[2];
    }
    EXPECT_THAT(kinds, ElementsAre('a', 'b', 'h', 'm', 's'));
    for (const auto& [unit, told] : lastHull) {
        int hull = -1, shield = -1;
        Stepped::GetUnitHpShield(unit, hull, shield);
        EXPECT_EQ(hull, told) << unit;
    }
    EXPECT_EQ(Stepped::GetBattleState(), Stepped::BattleState::END);
    // Unit 3 is a frigate. Three times its power is the least that the fall of all three brings,
    // and the base may add to it.
    EXPECT_GE(Stepped::FuncBattle_GetTotalAward(), 3 * Stepped::FuncBattle_GetUnitPower(3));
}

TEST_F(Simulators, NextSegmentTakesTheUnitsAgainAndCountsAnew) {
    SetUpStepped(3);
    // The step is longer than the three seconds of the battle, and the rounds stop at 3 all the
    // same.
    Stepped::UpdateBattle(30);
    EXPECT_EQ(Stepped::GetRound(), 3);
    int full = 0, half = 0, shield = 0;
    Stepped::GetUnitInitHpShield(2, full, shield);

    Stepped::Continue();
    EXPECT_FALSE(Stepped::IsEnd());
    EXPECT_EQ(Stepped::GetRound(), 0);
    // Server id 101 was the second cruiser, unit 2. It gets that number again although it is now
    // the first to be added, so units are known by their server id across segments.
    EXPECT_EQ(AddShip(kAttackers, kStrongCruiser, 101, 0, 0, kFull / 2), 2);
    Stepped::GetUnitInitHpShield(2, half, shield);
    // Half of an odd hull may be rounded either way, hence the tolerance of 1.
    EXPECT_NEAR(half, full / 2, 1);
    EXPECT_EQ(AddShip(kAttackers, 77, 102, 0, 0), 0);

    Stepped::ProcessBattleRecallFleet(kAttackers);
    EXPECT_TRUE(Stepped::IsEnd());
}

TEST_F(Simulators, SegmentStopsWithItsKeyFleet) {
    SetUpStepped(500);
    Stepped::SetTroopDeadStop(true);
    // The base is in fleet 3, not in the key fleet, so the battle ends with the third frigate and
    // the award is exactly the power of three.
    Stepped::SetTroopDeadStopKeyFleetId(kDefenders);
    Stepped::UpdateBattle(500);
    EXPECT_TRUE(Stepped::IsEnd());
    EXPECT_EQ(Stepped::FuncBattle_GetTotalAward(), 3 * Stepped::FuncBattle_GetUnitPower(3));
    EXPECT_LT(Stepped::GetRound(), std::get<1>(FightStepped(1).back()));
}

TEST_F(Simulators, PlayerBuffsReachOnlyThatPlayersUnits) {
    constexpr int kHullBuff = 103;
    Stepped::Init(false, 0, 30);
    Stepped::SetBuffByUsingType(7, true, kHullBuff, 100);
    // Adds a unit for the player and reads its starting hull. The owner is set before the reading,
    // because the buff is tied to the owner.
    const auto hullUnder = [](int player) {
        const int unit = AddShip(kAttackers, kFrigate, player, 0, 0);
        Stepped::SetUnitPlayerID(unit, player);
        int hull = 0, shield = 0;
        Stepped::GetUnitInitHpShield(unit, hull, shield);
        return hull;
    };
    const int plain = hullUnder(8);
    // A value of 100 adds the whole hull once more: a plain hull of 500 would become 1000.
    EXPECT_EQ(hullUnder(7), 2 * plain);
    Stepped::ResetPlayerBuff();
    EXPECT_EQ(hullUnder(7), plain);
}

TEST_F(Simulators, SteppedListQueries) {
    SetUpStepped(30);
    // The 9 is a marker. The refused request for no ships must leave it in place, while the later
    // query for an unknown unit empties its list.
    std::vector<int> first{9}, second{9};
    EXPECT_FALSE(Stepped::GetPveBattleShipBornPos(true, 2, 1, 0, first, second));
    EXPECT_THAT(first, ElementsAre(9));
    ASSERT_TRUE(Stepped::GetPveBattleShipBornPos(true, 2, 1, 7, first, second));
    // A set drops doubles, so seven entries mean seven different cells.
    std::set<std::pair<int, int>> cells;
    for (size_t index = 0; index < first.size(); ++index) cells.emplace(first[index], second.at(index));
    EXPECT_EQ(cells.size(), 7u);

    Stepped::AddWeaponByID(1, kLaser, 3, 0);
    Stepped::GetUnitModuleVec(1, first, second);
    // The hull counts as a module of its own, 20000 + 3090 = 23090, with a count of 1, ahead of
    // the lasers added with 3.
    EXPECT_THAT(first, ElementsAre(20000 + kStrongCruiser, kLaser));
    EXPECT_THAT(second, ElementsAre(1, 3));
    Stepped::GetUnitModuleVec(99, first, second);
    EXPECT_THAT(first, IsEmpty());
    EXPECT_EQ(Stepped::FuncBattle_GetUnitData(3)->m_ID, kFrigate);
    EXPECT_FALSE(Stepped::FuncBattle_GetUnitData(99));
}

TEST_F(Simulators, WholeBattleRecordsAddUpToTheOutcome) {
    const std::vector<Record> records = FightWhole();
    std::map<int, int> hull;
    // The first record of a unit gives its hit points, the others a signed change. A start of 900
    // followed by -200 and -300 leaves 400. The order of the records therefore matters.
    const auto apply = [&](int index) {
        const HPUpdateRecord update = *Whole::FuncBattle_GetHPUpdateRecord(index);
        int& left = hull[update.TargetID];
        if (update.Source == Whole::HPUpdateType::SRC_INIT)
            left = update.HP;
        else
            left += update.HP;
    };
    std::set<int> commands;
    std::map<bool, std::set<int>> weapons;
    std::set<int> killed, broken;
    for (const Record& record : records) {
        if (record.m_CMD == Record::kAttack && record.m_Level == 1) killed.insert(record.m_TargetUnitID);
        if (record.m_CMD == Record::kBreak && record.m_Val1 == Record::kDestroyed) broken.insert(record.m_UnitID);
        if (record.m_CMD == Record::kAttack)
            EXPECT_THAT(record.m_Level, testing::AllOf(testing::Ge(1), testing::Le(3)));
        commands.insert(record.m_CMD);
        // Every change is among the hit-point records too, those of attacks and skills as well, so that they add up.
        if (record.m_CMD == Record::kHPUpdate) apply(record.m_Val1);
        if (record.m_CMD == Record::kAttack) {
            const AtkRecord attack = *Whole::FuncBattle_GetAtkRecord(record.m_Val1);
            // An attack names its targets as a start and a length in a shared list of ids. Here
            // that stretch holds one id, the record's own target.
            EXPECT_THAT(Whole::FuncBattle_GetAtkIDs(attack.TargetStartIdx, attack.TargetsCount),
                        ElementsAre(record.m_TargetUnitID));
            // The weapon is named by its place among the unit's modules: the cruisers have a fitted laser.
            weapons[record.IsOur()].insert(attack.ModuleDataID);
            // The way back from an attack to its first hit-point record must arrive at the same
            // weapon.
            EXPECT_EQ(
                Whole::FuncBattle_GetHPUpdateRecord(Whole::FuncBattle_GetAtkRecordHPUpdateRecIdx(record.m_Val1, 0))
                    ->WpnDataID,
                attack.ModuleDataID);
        }
    }
    EXPECT_THAT(commands, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 10));
    EXPECT_THAT(weapons[true], ElementsAre(0, 1));
    EXPECT_THAT(weapons[false], ElementsAre(0));
    // Only a kill goes on a replay's timeline.
    EXPECT_FALSE(killed.empty());
    // Every unit killed by an attack is also reported destroyed. The reverse is not asked for.
    // Both are sets and so sorted, which includes() requires.
    EXPECT_TRUE(std::ranges::includes(broken, killed));
    EXPECT_TRUE(std::ranges::is_sorted(records, {}, &Record::m_Round));
    EXPECT_EQ(records.back().m_Val1, Whole::BattleState::END);
    EXPECT_EQ(Whole::GetBattleState(), Whole::BattleState::FORTRESS);
    EXPECT_GT(Whole::FuncBattle_GetUnitStatistics(1)->DMG_OPT, 0);
    // An index equal to the count is one past the last record and gives none.
    EXPECT_FALSE(Whole::FuncBattle_GetRecord(CountOf(records)));

    int destroyed = 0;
    for (const auto& [unit, counted] : hull) {
        int current = 0, maximum = 0;
        ASSERT_TRUE(Whole::FuncBattle_GetUnitHP(unit, current, maximum));
        EXPECT_EQ(current, counted) << unit;
        destroyed += current < 1;
    }
    // Commands 2, 4, 5 and 7 are among the full records but not in this list, and command 3
    // appears once for each unit whose hit points ended below 1.
    std::map<int, int> kept;
    for (const auto& [round, record] : Whole::GetPlayerBattleActionList()) ++kept[record.m_CMD];
    EXPECT_THAT(kept, ElementsAre(testing::Key(1), testing::Pair(3, destroyed), testing::Pair(6, 2), testing::Key(8),
                                  testing::Key(10)));
}

TEST_F(Simulators, ZoneIsGroupedByOwnerInOrderOfAppearance) {
    FightWhole();
    ASSERT_EQ(Whole::GetZoneUnitCnt(true, 1), 3);
    // Player 8 comes first because unit 1 is his, not by number. His two units are joined though
    // unit 2 lies between them.
    EXPECT_EQ(*Whole::GetZoneUnitID(true, 1, 3), (UnitsByPlayer{{8, {1, 3}}, {7, {2}}}));
    EXPECT_FALSE(Whole::GetZoneUnitID(true, 1, 4));
}

// Two battles of two segments leave two files, not four: the number in the name starts again at 1
// with Init and goes up with Continue.
TEST_F(Simulators, LogsAreCountedFromEachInit) {
    const auto logs = [] {
        std::vector<std::string> files = engine::ListFiles(engine::DataFolder());
        std::erase_if(files, [](const std::string& name) { return !name.ends_with(".txt"); });
        return files;
    };
    FightWhole();
    EXPECT_THAT(logs(), IsEmpty());

    Offline("BattleLog", 1);
    for (int battle = 0; battle < 2; ++battle) {
        SetUpStepped(30);
        Stepped::UpdateBattleEnd();
        Stepped::Continue();
        Stepped::UpdateBattleEnd();
    }
    ASSERT_THAT(logs(), ElementsAre(EndsWith("_1.txt"), EndsWith("_2.txt")));
    EXPECT_THAT(engine::ReadFile(engine::DataFolder() / logs()[0]), testing::HasSubstr("defender 6"));
}

}  // namespace
