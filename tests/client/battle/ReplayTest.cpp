/*
 * Tests the replay of a battle from its records to what is seen on screen. The core plays a whole
 * battle at once and leaves a list of records; these are mended by Sanitize, and Fold adds them up
 * for a jump to a given round. Units, weapons, formations and bars are also tested alone, on nodes
 * made by hand and moved on by simulated time. The tests of ReplayCore need the core and its
 * tables. The last two watch the damage numbers, one in a battle played through the driver and one
 * on a single bar.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/WeaponNotices.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/replay/BattleCalculate.h"
#include "client/battle/units/BaseControl.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/ForceField.h"
#include "client/battle/units/GroupSetting.h"
#include "client/battle/units/HPSetting.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/battle/weapons/Laser.h"
#include "client/battle/weapons/Missile.h"
#include "client/battle/weapons/Wait.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "harness/Frames.h"
#include "platform/assets/Resources.h"
#include "platform/render/effects/Bloom.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Panel.h"
#include "platform/ui/tweeners/Tweeners.h"
#include "support/CoreTest.h"

namespace {

using testing::ElementsAre;
using Record = SingleBattleRecord;
using core_api::BattleState;

TEST(ReplayBars, FillInWholePercentsWithoutWrappingBigUnits) {
    // 999 of 1000 gives 0.99, as the percentage is rounded down, and a total of 0 gives an empty
    // bar instead of a division by zero. 21474836 times 100 is 2147483600, which just fits a
    // 32-bit int; the larger values would wrap if they were multiplied in one.
    const std::tuple<int, int, float> cases[] = {
        {500, 1000, 0.5f},          {999, 1000, 0.99f},          {0, 1000, 0}, {1000, 0, 0}, {21474836, 21474836, 1},
        {30000000, 60000000, 0.5f}, {2000000000, 2000000000, 1},
    };
    for (const auto& [value, total, fraction] : cases)
        EXPECT_FLOAT_EQ(HPSetting::Fraction(value, total), fraction) << value << " of " << total;
}

TEST(ReplayRecords, AreMendedToPlayInOrderAndToEnd) {
    const auto record = [](int round, int command, int value = 0) {
        return Record{.m_Round = round, .m_CMD = command, .m_Val1 = value};
    };
    // Round 1 is raised to the 2 before it, and 9000 is cut to the longest battle. The end at
    // round 5 is raised to that same round, and the attack after it is dropped, so four of five
    // records remain.
    const std::vector<Record> mended =
        BattleCalculate::Sanitize({record(2, Record::kAttack), record(1, Record::kAttack), record(9000, Record::kBreak),
                                   record(5, Record::kPhase, BattleState::END), record(6, Record::kAttack)});
    std::vector<int> rounds;
    for (const Record& kept : mended) rounds.push_back(kept.m_Round);
    EXPECT_THAT(rounds, ElementsAre(2, 2, BattleCalculate::kLongestBattle, BattleCalculate::kLongestBattle))
        << "rounds never go back nor beyond a battle, and nothing follows the end";

    // Without an end among the records one is appended, in the round of the last record.
    const std::vector<Record> cut =
        BattleCalculate::Sanitize({record(0, Record::kHPUpdate), record(4, Record::kAttack)});
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut.back().m_CMD, Record::kPhase);
    EXPECT_EQ(cut.back().m_Val1, BattleState::END);
    EXPECT_EQ(cut.back().m_Round, 4);
    EXPECT_EQ(cut.back().m_Val3, 0) << "a report cut short is lost";
    // Even an empty report gets its end, so a caller may read the last record without checking
    // first.
    EXPECT_EQ(BattleCalculate::Sanitize({}).size(), 1u);
}

TEST(ReplayScene, StageNamesChooseTheBackground) {
    const std::pair<std::string, int> cases[] = {{"Scenes/battle_monster", BattleSceneCtrl::MONSTER1},
                                                 {"Scenes/battle_monster_02", BattleSceneCtrl::MONSTER2},
                                                 {"Scenes/battle_monster_03", BattleSceneCtrl::MONSTER3},
                                                 {"Scenes/battle_monster_04", BattleSceneCtrl::MONSTER4},
                                                 {"Scenes/elsewhere", BattleSceneCtrl::MONSTER5},
                                                 {"", BattleSceneCtrl::MONSTER5}};
    for (const auto& [stage, index] : cases) {
        BattleSceneCtrl::SetIdxByString(stage);
        EXPECT_EQ(BattleSceneCtrl::Idx, index) << stage;
    }
    // The index is static, so it is set back for the tests that follow.
    BattleSceneCtrl::Idx = BattleSceneCtrl::PVP;
}

/// A formation of three rows with six, six and four slots.
Ref<GroupSetting> MakeFormation() {
    const Ref<Node> camp = Node::Create("Camp");
    for (const int slots : {6, 6, 4}) {
        const Ref<Node> row = Node::Create(fmt::format("row{}", camp->ChildCount() + 1), camp);
        for (int slot = 0; slot < slots; ++slot) {
            Node::Create(fmt::format("slot{}", slot), row)->SetLocalPosition({static_cast<float>(slot * 100), 0, 0});
        }
    }
    return camp->AddComponent<GroupSetting>();
}

TEST(ReplayFormation, FillsRowsByTypeAndClosesEachWingUp) {
    const Ref<GroupSetting> formation = MakeFormation();
    // Seven units of type 1 want a front row of six slots, so the seventh goes to the first slot
    // of the second row. A 0 in a row's ids stands for an empty slot.
    for (int id = 1; id <= 7; ++id) ASSERT_TRUE(formation->AssignPosition(id, 1));
    EXPECT_THAT(formation->RowIds(1), ElementsAre(7, 0, 0, 0, 0, 0)) << "a full front row sends frigates back";
    // Type 2 belongs in the second row, where unit 7 already has slot 0. Type 5 goes to the third
    // row, and type 0 gets no place at all.
    EXPECT_EQ(formation->AssignPosition(8, 2), formation->SlotAt(1, 1));
    EXPECT_EQ(formation->AssignPosition(9, 5), formation->SlotAt(2, 0));
    EXPECT_FALSE(formation->AssignPosition(10, 0));
    // Saved while the front row is full, so that the reset below has six units to bring back.
    formation->SaveState();

    for (const int dead : {2, 5}) formation->RemoveUnit(dead);
    EXPECT_THAT(formation->RowIds(0), ElementsAre(1, 0, 3, 4, 0, 6));
    // The even and the odd slots are two wings, and each closes up by itself. The even ones hold
    // 1, 3, 0 and stay so; the odd ones hold 0, 4, 6 and become 4, 6, 0. Woven together again that
    // is 1, 4, 3, 6, 0, 0.
    formation->Relocate(true);
    EXPECT_THAT(formation->RowIds(0), ElementsAre(1, 4, 3, 6, 0, 0));

    formation->ResetToSaveState();
    EXPECT_THAT(formation->RowIds(0), ElementsAre(1, 2, 3, 4, 5, 6));
    // The slot's own node must be back in its place too, not just the ids in the row.
    EXPECT_EQ(formation->SlotAt(0, 3)->LocalPosition(), Vec3(300, 0, 0));
}

TEST(ReplayBase, AResetBeforeItVanishesKeepsItShown) {
    const Ref<Node> base = Node::Create("Base");
    const Ref<Node> model = Node::Create("Model", base);
    const Ref<BaseControl> control = base->AddComponent<BaseControl>();
    control->m_BaseRendererRoot = model;

    control->Dead();
    RunSeconds(BaseControl::kVanishSeconds + 0.5);
    EXPECT_FALSE(model->IsActive()) << "a destroyed base vanishes";

    control->ForceIdle();
    EXPECT_TRUE(model->IsActive());
    control->Dead();
    // The reset comes three seconds into the wait, and the run after it lasts past the moment at
    // which the first hide was due. A timer left running would hide the model in that time.
    RunSeconds(3);
    control->ForceIdle();
    RunSeconds(BaseControl::kVanishSeconds);
    EXPECT_TRUE(model->IsActive()) << "the hide that was waiting is called off";
}

/// The frigates and cruisers of a new player's first fight have no engine flames on their models.
TEST(ReplayUnit, AShipWithoutEngineFlamesGoesInAndOutOfViewLookingForNoPartItLacks) {
    const Ref<UnitBehavior> unit = Node::Create("101")->AddComponent<UnitBehavior>();
    const Ref<Node> model = engine::LoadAsset<Node>("DiyShip/3D/Ship_101/101")->Clone(unit->GetNode());
    // Guards the premise: if the model had the flames, the test would pass without showing
    // anything.
    ASSERT_FALSE(model->FindDescendant("fx_ship_01_booster")) << "the model this is about";
    RunFrames(2);
    ASSERT_TRUE(unit->SpecPoint());

    // Old misses are cleared and the watch covers just the two changes of view, so lookups made
    // while the unit was set up do not count.
    engine::Lookups::Forget();
    engine::Lookups::Watch(true);
    unit->SetInCameraState(true, 1);
    unit->SetInCameraState(false, 0);
    engine::Lookups::Watch(false);
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(engine::Lookups::Misses().empty()) << engine::Lookups::Misses().front().path;
    EXPECT_FALSE(unit->IsInCamera());
    unit->GetNode()->DestroyNow();
}

TEST(ReplayWeapon, AWaitStrikesOnceAfterItsWaitAndTellsNothingAfterItsEnd) {
    const Ref<weapon_kinds::Wait> wait = Node::Create("Weapon_1001")->AddComponent<weapon_kinds::Wait>();
    // The 7 given here and the data id of 2 come back in the notice "hit 7 2".
    wait->SetupData(7, true, {});
    wait->m_DataID = 2;
    wait->m_WaitTime = 1;
    Notices notices;
    notices.Arm(*wait);
    EXPECT_TRUE(wait->FireStart());
    // The wait lasts one second. The checks at 0.5 and 1.2 seconds lie on either side of the
    // strike.
    RunSeconds(0.5);
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start"));
    RunSeconds(0.7);
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start", "hit 7 2", "target end", "owner end"))
        << "a wait sends no shot end";
    // The attack ended by itself above, so ending it by hand must not send the end notices a
    // second time.
    wait->FireEnd(false, false);
    EXPECT_EQ(notices.heard.size(), 5u) << "a finished attack has nothing left to tell";

    notices.heard.clear();
    notices.Arm(*wait);
    wait->FireStart();
    notices.heard.clear();
    // The notices are taken off before the weapon is ended; the other way round, FireEnd would
    // still have listeners to tell. The run of 1.5 seconds then outlasts the wait, so a strike
    // left pending would show up.
    wait->ClearNotices();
    wait->FireEnd(true, false);
    RunSeconds(1.5);
    EXPECT_TRUE(notices.heard.empty()) << "a unit's reset ends its weapons silently";
}

TEST(ReplayWeapon, SequenceIdsRunFromOneToAHundredThousand) {
    // The counter is shared by all weapons. Set just below its limit, it gives 100000 to the next
    // weapon and starts again at 1 for the one after.
    Weapon::LastSeqID = 99999;
    EXPECT_EQ(Node::Create("A")->AddComponent<weapon_kinds::Wait>()->m_SeqID, 100000);
    EXPECT_EQ(Node::Create("B")->AddComponent<weapon_kinds::Wait>()->m_SeqID, 1);
}

class ReplayCore : public CoreTest {};

TEST_F(ReplayCore, AJumpAddsTheRecordsUpToTheCoresOutcome) {
    using Whole = SysPluginBattleSingle;
    Whole::Init(false, 0, Whole::BATTLE_SINGLE_SEC);
    std::vector<int> units;
    for (const int design : {9001, 9005, 9008, 9051, 9055, 9058}) {
        // Designs below 9050 are put on our side and the others on the enemy's.
        units.push_back(Whole::AddUnitByID(design < 9050, design, true, 0, 0, kFullCondition, kFullCondition));
    }
    units.push_back(Whole::AddUnitByID(false, 5001, true, 0, 0, kFullCondition, kFullCondition));
    EXPECT_THAT(units, ElementsAre(1, 2, 3, 4, 5, 6, 7)) << "ids count from 1 in the order of adding";
    // Plays the battle to its end in one call. The records are complete afterwards and can be read
    // by index.
    Whole::UpdateWholeBattle();
    std::vector<Record> records;
    for (int index = 0; index < Whole::FuncBattle_GetRecordCount(); ++index)
        records.push_back(*Whole::FuncBattle_GetRecord(index));
    records = BattleCalculate::Sanitize(records);

    // Folding up to the last round must use up every record, so the next event is the one past the
    // end.
    const BattleCalculate::Folded end = BattleCalculate::Fold(records, records.back().m_Round, 0);
    EXPECT_EQ(end.nextEvent, static_cast<int>(records.size()));
    for (const int unit : units) {
        int current = 0, maximum = 0;
        ASSERT_TRUE(Whole::FuncBattle_GetUnitHP(unit, current, maximum));
        // Both sides are held at 0, because a last hit may take more than was left and the two
        // need not agree on how far below zero that goes.
        EXPECT_EQ(std::max(end.hp.at(unit), 0), std::max(current, 0)) << unit;
        // A dead unit must be listed exactly once and a living one not at all, so a death counted
        // twice would fail as well.
        EXPECT_EQ(std::ranges::count(end.dead, unit), current <= 0 ? 1 : 0) << unit;
    }

    const BattleCalculate::Folded start = BattleCalculate::Fold(records, 0, 0);
    EXPECT_TRUE(start.dead.empty());
    for (const int unit : units) {
        int current = 0, maximum = 0;
        Whole::FuncBattle_GetUnitHP(unit, current, maximum);
        EXPECT_EQ(start.hp.at(unit), maximum) << "second 0 has everyone whole";
    }
}

TEST_F(ReplayCore, ATakenOverShipIsMarkedFromItsSkillToItsEndAndFiresNothingMeanwhile) {
    using Whole = SysPluginBattleSingle;
    Whole::Init(false, 0, Whole::BATTLE_SINGLE_SEC);
    for (const int design : {9001, 9002, 9005, 9008})
        Whole::AddUnitByID(true, design, true, 0, 0, kFullCondition, kFullCondition);
    for (const int design : {9051, 9055, 9058})
        Whole::AddUnitByID(false, design, true, 0, 0, kFullCondition, kFullCondition);
    Whole::AddCaptain(true, 10, 0);
    Whole::UpdateWholeBattle();
    // Holds the ships that are taken over at the current record, each with the round in which that
    // began. The records are read in order, so the map is right for each attack that is checked
    // against it.
    std::map<int, int> takenFrom;
    int taken = 0;
    for (int index = 0; index < Whole::FuncBattle_GetRecordCount(); ++index) {
        const Record record = *Whole::FuncBattle_GetRecord(index);
        if (record.m_CMD == Record::kAttack)
            EXPECT_FALSE(takenFrom.contains(record.m_UnitID)) << "round " << record.m_Round;
        // Lets through just the state records of the takeover; the rest of the loop depends on
        // that.
        if (record.m_CMD != Record::kState || record.m_Val1 != 717) continue;
        EXPECT_TRUE(record.IsOur()) << "our captain's flagship casts it";
        EXPECT_GE(record.m_Val4, 1071);
        EXPECT_LE(record.m_Val4, 1075) << "the skill that the ring shows";
        // A value of 1 begins a takeover and any other ends it.
        if (record.m_Val2 == 1) {
            takenFrom[record.m_TargetUnitID] = record.m_Round;
            ++taken;
        } else {
            // erase returns how many entries it removed, so an end for a ship that was not taken
            // gives 0 and fails.
            EXPECT_TRUE(takenFrom.erase(record.m_TargetUnitID)) << "an end follows its beginning";
        }
    }
    // Without this, a battle in which the skill was not cast would pass with nothing checked.
    EXPECT_GT(taken, 0) << "the skill is cast";
}

TEST_F(ReplayCore, ASkillCaptionNamesItsCasterBeforeTheSkill) {
    // The id is checked against the name in the tables, with and without a caster, and then an id
    // that has no row.
    constexpr int kMindHijack = 1071;
    EXPECT_EQ(BattleUIManager::GetSkillHintText(kMindHijack, "Aurora"), "Aurora casts Mind Hijack");
    EXPECT_EQ(BattleUIManager::GetSkillHintText(kMindHijack), "Mind Hijack") << "no dangling \" casts \"";
    EXPECT_EQ(BattleUIManager::GetSkillHintText(999999, "Aurora"), "") << "a skill without a row has no caption";
}

TEST_F(ReplayCore, ABossFightsWhereItStandsAndIsNoBaseToMoveOnTo) {
    using Whole = SysPluginBattleSingle;
    Whole::Init(false, 0, Whole::BATTLE_SINGLE_SEC);
    for (const int design : {9001, 9005, 9008})
        Whole::AddUnitByID(true, design, true, 0, 0, kFullCondition, kFullCondition);
    // Three of our ships come first, so the boss gets id 4. The loop below looks for its shots by
    // that number, which is why this is asserted.
    ASSERT_EQ(Whole::AddUnitByID(false, 9072, false, 0, 0, kFullCondition, kFullCondition), 4);
    Whole::UpdateWholeBattle();
    bool bossShot = false;
    for (int index = 0; index < Whole::FuncBattle_GetRecordCount(); ++index) {
        const Record record = *Whole::FuncBattle_GetRecord(index);
        EXPECT_NE(record.m_CMD, Record::kAttackBase) << "round " << record.m_Round;
        bossShot = bossShot || (record.m_CMD == Record::kAttack && record.m_UnitID == 4);
    }
    EXPECT_TRUE(bossShot) << "the boss uses its guns";
}

}  // namespace

namespace {

/// A unit with no model, armed with nothing, as the registry would hold it.
Ref<UnitBehavior> MakeUnit() {
    // The unit starts whole, with current values equal to the totals, so tests can work out what
    // is left from 1000 and 300. The frame at the end lets the component start before it is used.
    const Ref<UnitBehavior> unit = Node::Create("Unit")->AddComponent<UnitBehavior>();
    unit->m_ID = 3;
    unit->m_DataID = 9001;
    unit->m_ShipType = 2;
    unit->m_TempHP = unit->m_TotalHP = 1000;
    unit->m_TempShield = unit->m_TotalShield = 300;
    RunFrames(1);
    return unit;
}

TEST_F(ReplayCore, AUnitExplodesOnlyOnceTheShotsAtItHaveLanded) {
    const Ref<UnitBehavior> unit = MakeUnit();
    // Each start counts one attack on its way and each end takes one off. The death is announced
    // while two are flying, and the explosion has to wait until the count is back at 0.
    unit->OnWeaponAtkStart();
    unit->OnWeaponAtkStart();
    unit->SetAlreadyDead();
    unit->OnWeaponAtkEnd(9, 0);
    RunSeconds(1);
    EXPECT_FALSE(unit->ReadyOnFire) << "one attack is still flying";
    unit->OnWeaponAtkEnd(9, 1);
    // 0.4 and then 0.6 seconds after the last end, on either side of the half second.
    RunSeconds(0.4);
    EXPECT_FALSE(unit->ReadyOnFire);
    RunSeconds(0.2);
    EXPECT_TRUE(unit->ReadyOnFire) << "half a second after the last attack against it landed";
    EXPECT_EQ(unit->m_TempHP, 0);

    unit->Reset();
    EXPECT_FALSE(unit->ReadyOnFire || unit->ReadyDead);
    EXPECT_EQ(unit->ReadyBreakShield, BattleUtil::IDLE);
    // With no attack flying, the wait for the explosion starts at once. The reset has to cancel
    // it, not just clear the flags, or it would go off within the second that follows.
    unit->SetAlreadyDead();
    unit->Reset();
    RunSeconds(1);
    EXPECT_FALSE(unit->ReadyOnFire) << "a jump in time calls off an explosion that was waiting";
}

TEST_F(ReplayCore, AHitTakesItsShareOfTheAttackAndNeverGoesBelowNothing) {
    const Ref<UnitBehavior> unit = MakeUnit();
    // The whole damage of the attack is stored first, and each hit takes its part. -1000 / 3 is
    // -333, so three hits take 999 and leave 1; -200 / 3 is -66, so they take 198 of the shield's
    // 300 and leave 102.
    unit->AddDamageRecord(9, 1, -1000, -200, 0);
    for (int hit = 0; hit < 3; ++hit) unit->OnWeaponAtkHit({.UnitID = 9, .WeaponDataID = 1, .TotalHitCount = 3}, {});
    EXPECT_EQ(unit->m_TempHP, 1);
    EXPECT_EQ(unit->m_TempShield, 102) << "each of three hits takes a third, rounded towards zero";
    unit->OnWeaponAtkHit({.UnitID = 9, .WeaponDataID = 2, .TotalHitCount = 1}, {});
    // A total of 0 hits must be caught before the damage is divided by it.
    unit->OnWeaponAtkHit({.UnitID = 9, .WeaponDataID = 1, .TotalHitCount = 0}, {});
    EXPECT_EQ(unit->m_TempHP, 1) << "another weapon's hit, or one of no count, changes nothing";
    // A single hit carries all of the damage, -1000 and -200, against the 1 and 102 that are left.
    // Both must stop at 0.
    unit->OnWeaponAtkHit({.UnitID = 9, .WeaponDataID = 1, .TotalHitCount = 1}, {});
    EXPECT_EQ(unit->m_TempHP, 0);
    EXPECT_EQ(unit->m_TempShield, 0);

    // The break is announced while 50 of the shield is left. It takes effect, and empties the
    // shield, when the attack ends.
    unit->SetAlreadyShieldBreak();
    unit->m_TempShield = 50;
    unit->OnWeaponAtkStart();
    unit->OnWeaponAtkEnd(9, 1);
    EXPECT_EQ(unit->ReadyBreakShield, BattleUtil::DONE) << "the break shows as the attack that carries it ends";
    EXPECT_EQ(unit->m_TempShield, 0);
}

}  // namespace

namespace {

// Missiles and beams are set up by two separate functions, and both must pass on the points, the
// mesh, the shield and the focus flag.
TEST(ReplayShots, MissilesAndBeamsAreAimedAtTheTargetsMeshAndShield) {
    const Ref<Node> holder = Node::Create("Shooter");
    const std::vector<Ref<Node>> guns{Node::Create("Gun", holder)}, hits{Node::Create("Hit", holder)};
    const Ref<Node> mesh = Node::Create("Mesh", holder);
    const Ref<ForceField> shield = Node::Create("Shield", holder)->AddComponent<ForceField>();

    const auto missile =
        Weapon::CreateWeaponByType(Node::Create("Missiles", holder), Weapon::MISSILE).As<weapon_kinds::Missile>();
    UnitBehavior::SetShotMissile(guns, hits, missile, mesh, shield, true);
    EXPECT_EQ(missile->m_ShotPointList, guns);
    EXPECT_EQ(missile->m_BeHitPointList, hits);
    EXPECT_TRUE(missile->m_IsOnFocus);
    EXPECT_EQ(missile->targetShipRenderer, mesh);
    EXPECT_EQ(missile->TargetShield, shield);
    EXPECT_EQ(missile->targetSize, 1);
    EXPECT_EQ(missile->missileStartPosOffsetRange, 30);
    // With nowhere to aim, a salvo is not laid out at all.
    const auto idle =
        Weapon::CreateWeaponByType(Node::Create("Idle", holder), Weapon::MISSILE).As<weapon_kinds::Missile>();
    // With no points to hit, the function must leave the weapon as it was, so even the guns and
    // the mesh are not handed over.
    UnitBehavior::SetShotMissile(guns, {}, idle, mesh, shield, true);
    EXPECT_TRUE(idle->m_ShotPointList.empty());
    EXPECT_FALSE(idle->targetShipRenderer);

    const auto beam =
        Weapon::CreateWeaponByType(Node::Create("Beams", holder), Weapon::LASER).As<weapon_kinds::Laser>();
    UnitBehavior::SetShotLaser(guns, hits, beam, mesh, shield, false);
    EXPECT_EQ(beam->m_BeHitPointList, hits);
    EXPECT_EQ(beam->targetShipRenderer, mesh);
    EXPECT_EQ(beam->TargetShield, shield);
    EXPECT_FALSE(beam->m_IsOnFocus);
    holder->DestroyNow();
}

}  // namespace

namespace {

TEST(ReplayUtil, ClosingAComponentKindReachesHiddenObjectsAndLeavesOtherKinds) {
    const Ref<Node> stage = Node::Create("Warp");
    const Ref<Node> hidden = Node::Create("Hidden", stage);
    // The first bloom sits below an inactive node, so a search that passes over hidden objects
    // would miss it.
    hidden->SetActive(false);
    const Ref<engine::Bloom> glow = Node::Create("Camera", hidden)->AddComponent<engine::Bloom>();
    const Ref<engine::Bloom> top = stage->AddComponent<engine::Bloom>();
    const Ref<ForceField> other = stage->AddComponent<ForceField>();
    // The kind asked for is the base class of both blooms, so derived components have to be found
    // as well. The force field is none of its kind and stays on.
    BattleUtil::CloseComponent<engine::ImageEffect>(stage);
    EXPECT_FALSE(glow->IsEnabled());
    EXPECT_FALSE(top->IsEnabled());
    EXPECT_TRUE(other->IsEnabled());
    // A missing stage must be accepted without a crash.
    BattleUtil::CloseComponent<engine::ImageEffect>(nullptr);
    stage->DestroyNow();
}

TEST(ReplayNumbers, TheNumbersOfHitsStandApartOnOneShipAndBetweenNeighboursAndRiseFromAboveTheirBar) {
    Driver driver;
    driver.Play("until HeliumPlant\n tap Battle\n until Bottom/Timeline/Current");
    int numbers = 0, stacked = 0, started = 0;
    std::set<std::string> meetings, underBars;
    // 360 frames of a sixtieth of a second are six seconds of battle. Each frame is checked by
    // itself, as numbers move and may touch for a moment only.
    for (int frame = 0; frame < 360; ++frame) {
        driver.Wait(1.0 / 60);
        std::vector<std::pair<Rect, std::string>> shown;
        for (const Ref<HPSetting>& bar : Node::FindInWorld("BattleUI Root")->FindAllInChildren<HPSetting>()) {
            // Remembers how many numbers the bars before this one have shown, so that the
            // difference afterwards is this bar's own count.
            const size_t before = shown.size();
            for (const Ref<Node>& number : bar->FlyingNumbers()) {
                if (!number || !number->IsActiveInHierarchy() || !IsShown(number->Child("Label"))) continue;
                // In its first frames a number stands above its bar, a number taken back from the pool too.
                const Ref<ui::TweenPosition> rise = number->GetComponent<ui::TweenPosition>();
                // Less than 4 above the start of its rise, a number has only just appeared. Later
                // it has risen anyway, and its height would say nothing about where it started.
                if (rise->Value().y < rise->from.y + 4) {
                    ++started;
                    if (number->Position().y < bar->GetNode()->Position().y)
                        underBars.insert(TextOf(number->Child("Label")));
                }
                shown.emplace_back(*ScreenRectOf(number->Child("Label")), TextOf(number->Child("Label")));
            }
            stacked += shown.size() - before > 1 ? 1 : 0;
        }
        numbers += static_cast<int>(shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            // Each pair is looked at once, whether its numbers belong to the same ship or to
            // different ones.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Rect met = shown[i].first.Intersection(shown[j].first);
                // Edges that touch or overlap by up to one unit are let through. The set keeps a
                // pair of texts once, however many frames it lasts, so a failure stays readable.
                if (met.width > 1 && met.height > 1) meetings.insert(shown[i].second + " and " + shown[j].second);
            }
        }
    }
    // These counts make sure that there was something to check; with few numbers on screen the two
    // empty sets below would prove nothing.
    EXPECT_GT(stacked, 10) << "the battle's first seconds put several numbers on one ship at once";
    EXPECT_GT(numbers, 100);
    EXPECT_GT(started, 20);
    EXPECT_THAT(meetings, testing::IsEmpty());
    EXPECT_THAT(underBars, testing::IsEmpty());
}

TEST(ReplayNumbers, HitsInQuickSuccessionAddUpAndANumberFromThePoolRisesFromItsBar) {
    const Ref<Node> battle = Node::Create("Battle");
    const Ref<BattleUIManager> hud = battle->AddComponent<BattleUIManager>();
    // Gives the HUD time to set up its number panel, which the bar is then placed in.
    RunSeconds(0.5);
    ASSERT_TRUE(hud->Obj_UIHPNumber_Panel);
    const Ref<Node> barNode = Node::Create("Bar", hud->Obj_UIHPNumber_Panel->GetNode());
    barNode->SetLocalPosition({100, -50, 0});
    const Ref<HPSetting> bar = barNode->AddComponent<HPSetting>();
    RunFrames(2);
    // Reads the texts of the flying numbers in the order the bar keeps them, which is the order in
    // which they were made here.
    const auto texts = [&bar] {
        std::vector<std::string> shown;
        for (const Ref<Node>& number : bar->FlyingNumbers()) shown.push_back(TextOf(number->Child("Label")));
        return shown;
    };
    // The -30 comes a tenth of a second after the -120 and is added to it, making -150. The -7
    // follows half a second after the first hit, too late to be added, and gets a number of its
    // own.
    bar->ShowHPChangeValue(-120, true, false, false);
    RunSeconds(0.1);
    bar->ShowHPChangeValue(-30, true, false, false);
    bar->ShowHPChangeValue(45, true, false, false);
    EXPECT_THAT(texts(), ElementsAre("-150", "+45")) << "a gain is a number of its own";
    RunSeconds(0.4);
    bar->ShowHPChangeValue(-7, true, false, false);
    EXPECT_THAT(texts(), ElementsAre("-150", "+45", "-7"));
    for (const Ref<Node>& number : bar->FlyingNumbers()) {
        EXPECT_GT(number->LocalPosition().y, barNode->LocalPosition().y) << TextOf(number->Child("Label"));
    }

    // Once they have gone, the next comes from the pool and starts above the bar again.
    RunSeconds(1.5);
    EXPECT_THAT(texts(), testing::IsEmpty());
    bar->ShowHPChangeValue(-9, true, false, false);
    ASSERT_EQ(bar->FlyingNumbers().size(), 1u);
    const Ref<Node> again = bar->FlyingNumbers().front();
    RunFrames(1);
    EXPECT_GT(again->LocalPosition().y, barNode->LocalPosition().y);
    // After one frame the number must still be near the bar. One that kept the height at which its
    // earlier flight ended would be further up.
    EXPECT_LT(again->LocalPosition().y, barNode->LocalPosition().y + 30);
    battle->DestroyNow();
}

}  // namespace
