/*
 * Runs battle weapons through whole attacks in simulated time and checks which notices they send,
 * in what order and how often. A test creates the spawn pool, gives a weapon its id, shot points
 * and hit point groups, arms a Notices recorder, calls FireStart and then steps time. Attacks run
 * out by themselves, are cut off by FireEnd or are landed early by CompleteAttack. The sampling
 * times depend on the durations set in the same test, so the two must be changed together.
 */
#include <gmock/gmock.h>

#include <functional>

#include "client/battle/WeaponNotices.h"
#include "client/battle/weapons/Laser.h"
#include "client/battle/weapons/LaserController.h"
#include "client/battle/weapons/Missile.h"
#include "client/battle/weapons/Monster9081Control.h"
#include "client/battle/weapons/MonsterWeapon.h"
#include "client/battle/weapons/ShipBorne.h"
#include "client/battle/weapons/SweepLaser.h"
#include "client/battle/weapons/Wait.h"
#include "harness/Frames.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/SpawnPool.h"

namespace {

using testing::ElementsAre;

/// A beam template as the content makes it: a controller over a two-point line.
Ref<Node> MakeBeamTemplate() {
    const Ref<Node> beam = Node::Create("fx_test_beam");
    Node::Create("Line", beam)->AddComponent<engine::Line>();
    const Ref<LaserController> controller = beam->AddComponent<LaserController>();
    controller->laserEndEffect = Node::Create("End", beam);
    // The template stays inactive and serves as a source for copies; the controller test uses the
    // node itself and so has to activate it first.
    beam->SetActive(false);
    return beam;
}

// Makes count nodes named name0, name1 and so on, 100 units apart along x. Three points from the
// origin stand at x 0, 100 and 200; a count of 1 gives a single point exactly at first.
std::vector<Ref<Node>> MakePoints(std::string_view name, int count, Vec3 first) {
    std::vector<Ref<Node>> points;
    for (int i = 0; i < count; ++i) {
        points.push_back(Node::Create(fmt::format("{}{}", name, i)));
        points.back()->SetPosition(first + Vec3(static_cast<float>(i) * 100, 0, 0));
    }
    return points;
}

TEST(ReplayLaser, ABeamChargesBurnsAndFadesInItsOwnTimes) {
    const Ref<Node> node = MakeBeamTemplate();
    node->SetActive(true);
    const Ref<LaserController> beam = node->GetComponent<LaserController>();
    beam->chargeDuration = 0.5f;
    beam->burnDuration = 0.5f;
    beam->hideDuration = 1;
    beam->startWidth = beam->endWidth = 30;
    std::vector<std::string> phases;
    // The callbacks share one list, so a phase told twice or out of order shows up in the final
    // comparison.
    beam->RegisterOnLaserBurn(Action<>::Ownerless([&phases] { phases.push_back("burn"); }));
    beam->RegisterOnLaserReduce(Action<>::Ownerless([&phases] { phases.push_back("reduce"); }));
    beam->RegisterOnLaserOver(Action<>::Ownerless([&phases] { phases.push_back("over"); }));
    beam->SetFromPosition({0, 0, 0});
    beam->SetToPosition({0, 0, 100});
    beam->Fire(true, true);

    // The steps add up to 0.25, 0.75 and 1.25 s. With 0.5 s of charge, 0.5 s of burn and 1 s of
    // fade, each look falls well inside its phase, so a frame of rounding cannot push it into the
    // next.
    const std::pair<double, LaserController::eState> phasesAt[] = {
        {0.25, LaserController::CHARGE}, {0.5, LaserController::BURN}, {0.5, LaserController::REDUCE}};
    for (const auto& [seconds, state] : phasesAt) {
        RunSeconds(seconds);
        EXPECT_EQ(beam->State(), state) << seconds;
    }
    const Ref<engine::Line> line = node->FindInChildren<engine::Line>();
    // The aim is at z 100 and the line ends at z 1100: the beam has been lengthened by 1000 units
    // along its own direction.
    EXPECT_EQ(line->points.at(1), Vec3(0, 0, 1100)) << "a penetrating beam runs on past its aim";
    EXPECT_LT(line->startWidth, 30.0f) << "a fading beam narrows";
    beam->Pause();
    const float width = line->startWidth;
    // Two seconds is longer than the whole fade, so a beam that went on while paused would be over
    // by now. About 0.75 s of the fade is left after Resume, which the 1.1 s below covers.
    RunSeconds(2);
    EXPECT_EQ(line->startWidth, width) << "a paused beam holds its phase";
    beam->Resume();
    RunSeconds(1.1);
    EXPECT_EQ(beam->State(), LaserController::IDLE);
    EXPECT_FALSE(line->GetNode()->IsActive());
    EXPECT_THAT(phases, ElementsAre("burn", "reduce", "over"));
    EXPECT_EQ(LaserController::AppandLength_({1, 2, 3}, {1, 2, 3}, 50), Vec3(1, 2, 3)) << "no direction, no length";
}

// A laser with three fire points and one target group 3000 units ahead. The pool is created before
// the weapon, and the recorder is armed last, on a weapon that is already complete.
class ReplayLaserWeapon : public testing::Test {
protected:
    ReplayLaserWeapon() {
        engine::SpawnPool::Create(std::string(Weapon::PoolName));
        laser = Node::Create("Weapon_2001")->AddComponent<weapon_kinds::Laser>();
        // The 4 given here and the m_DataID of 1 come back in the recorded hits as "hit 4 1".
        laser->SetupData(4, true, {});
        laser->m_DataID = 1;
        laser->LaserPerfab = MakeBeamTemplate();
        laser->m_ShotPointList = MakePoints("fire", 3, {0, 0, 0});
        laser->AddBeHitPointGroup(MakePoints("hit", 1, {0, 0, 3000}));
        notices.Arm(*laser);
    }

    Ref<weapon_kinds::Laser> laser;
    Notices notices;
};

TEST_F(ReplayLaserWeapon, FiresATrainOfBeamsThatHitAsTheyBurnAndEndsAsTheFirstFades) {
    laser->m_ShotCnt = 3;
    laser->m_ShotInterval = 200;
    ASSERT_TRUE(laser->FireStart());
    RunSeconds(0.45);
    EXPECT_EQ(laser->BeamCount(), 0u);
    // FireStart has succeeded, yet the weapon does not count as busy until its first beam is out.
    EXPECT_FALSE(laser->IsBusy());
    // The looks fall at 0.55, 0.75 and 0.95 s from the start. The first beam leaves between 0.45
    // and 0.55 s, and with 200 ms between beams each look finds one more.
    const std::pair<double, size_t> beamsAt[] = {{0.1, 1}, {0.2, 2}, {0.2, 3}};
    for (const auto& [seconds, beams] : beamsAt) {
        RunSeconds(seconds);
        EXPECT_EQ(laser->BeamCount(), beams);
    }
    EXPECT_TRUE(laser->IsBusy()) << "a weapon with beams out is left alone by random shots";
    RunSeconds(0.7);
    // ElementsAre checks the order as well. The first hit stands before the shot end because the
    // first beam already burns while the train is still leaving, and the other two hits follow it.
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start", "hit 4 1", "owner shot end", "hit 4 1",
                                           "hit 4 1", "target end", "owner end"))
        << "one hit a beam as it burns, the shot end after the last beam, the end as the first fades";
    RunSeconds(2);
    EXPECT_EQ(laser->BeamCount(), 0u);
    EXPECT_FALSE(laser->IsBusy());
    laser->FireEnd(false, false);
    EXPECT_EQ(notices.heard.size(), 8u) << "a finished attack has nothing left to tell";
}

TEST_F(ReplayLaserWeapon, EndsAtOnceWhenItsOwnerDiesAndFiresNothingWithoutFirePoints) {
    laser->m_ShotCnt = 3;
    laser->m_ShotInterval = 100;
    laser->FireStart();
    // At 0.75 s the three beams, 100 ms apart, are out but none has burned yet. A longer run here
    // would let hits through and break the count of 0 below.
    RunSeconds(0.75);
    ASSERT_EQ(laser->BeamCount(), 3u);
    // With true as its first argument FireEnd takes the beams away at once; the missile test
    // passes false, and there the shots stay in the air.
    laser->FireEnd(true, false);
    EXPECT_EQ(laser->BeamCount(), 0u);
    EXPECT_FALSE(laser->IsBusy());
    EXPECT_EQ(notices.Count("target end"), 1);
    EXPECT_EQ(notices.Count("owner end"), 1);
    RunSeconds(2);
    EXPECT_EQ(notices.Count("hit 4 1"), 0) << "beams cut off before they burn hit nobody";

    laser->m_ShotPointList.clear();
    EXPECT_FALSE(laser->FireStart());
}

TEST_F(ReplayLaserWeapon, AnAttackLandedEarlyLeavesItsBeamsTellingNothingToTheNext) {
    laser->FireStart();
    // At 0.6 s the beam is out but still charging, so its hit has not been sent and CompleteAttack
    // has to supply it, ahead of the two end notices.
    RunSeconds(0.6);
    laser->CompleteAttack();
    EXPECT_THAT(notices.heard,
                ElementsAre("target start", "owner start", "owner shot end", "hit 4 1", "target end", "owner end"))
        << "a beam still charging lands its hit at once";
    notices.heard.clear();
    // The recorder is armed again to listen as the next attack would. Without that, an empty list
    // could simply mean that nobody was listening.
    notices.Arm(*laser);
    RunSeconds(2);
    EXPECT_TRUE(notices.heard.empty()) << "the beam of the landed attack burns and fades for the eye only";
}

TEST(ReplaySweepLaser, SwingsAcrossItsTargetsAndStrikesThemAllAtTheEnd) {
    engine::SpawnPool::Create(std::string(Weapon::PoolName));
    const Ref<weapon_kinds::SweepLaser> sweep = Node::Create("Weapon_8001")->AddComponent<weapon_kinds::SweepLaser>();
    sweep->SetupData(9, false, {});
    sweep->m_PrefabMain = Node::Create("fx_test_sweep");
    sweep->m_PrefabMain->SetActive(false);
    sweep->BombEffectObj = Node::Create("fx_test_bomb");
    sweep->BombEffectObj->SetActive(false);
    sweep->m_ShotPointList = MakePoints("mouth", 1, {0, 0, 0});
    // Two groups, 4000 units apart at the same depth, give the swing a span to cross.
    for (const Vec3 at : {Vec3(-2000, 0, 6000), Vec3(2000, 0, 6000)})
        sweep->AddBeHitPointGroup(MakePoints("hit", 1, at));
    Notices notices;
    notices.Arm(*sweep);
    ASSERT_TRUE(sweep->FireStart());
    // The looks at 1.6 and 1.8 s enclose the strike: no hit at the first, the hit and both ends at
    // the second.
    RunSeconds(1.6);
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start"));
    RunSeconds(0.2);
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start", "hit 9 0", "target end", "owner end"))
        << "the sweep strikes once its swing is over, or the replay would wait for it for ever";
    const Ref<engine::SpawnPool> pool = engine::SpawnPool::Find(Weapon::PoolName);
    // The two targets share a single "hit 9 0" notice, but the impact effect is spawned once for
    // each of them.
    EXPECT_EQ(pool->CountSpawned(sweep->BombEffectObj), 2) << "an impact on each target";
    RunSeconds(0.5);
    EXPECT_EQ(pool->CountSpawned(sweep->m_PrefabMain), 0) << "the beam goes back when it has struck";
}

class ReplayMissile : public testing::Test {
protected:
    ReplayMissile() {
        engine::SpawnPool::Create(std::string(Weapon::PoolName));
        launcher = Node::Create("Weapon_3001")->AddComponent<weapon_kinds::Missile>();
        launcher->SetupData(5, false, {});
        launcher->m_DataID = 2;
        launcher->missile = Node::Create("fx_test_missile");
        launcher->missile->SetActive(false);
        launcher->m_ShotPointList = MakePoints("tube", 2, {0, 0, 0});
        Arm();
    }

    // Attaches two listeners: one keeps the TotalHitCount of each hit, the other records the
    // notices. It stands apart from the constructor because ClearNotices drops both, and a test
    // that reuses the launcher has to attach them again.
    void Arm() {
        launcher->m_HitTargetNotice += Action<Weapon::HitDetail, Vec3>::Ownerless(
            [this](Weapon::HitDetail hit, Vec3) { totals.push_back(hit.TotalHitCount); });
        notices.Arm(*launcher);
    }

    /// The projectile in the air, found among the pool's copies.
    Ref<Node> Flying() const {
        // Gives the first active child of the pool, so the answer is clear only while a single
        // shot is out; null when nothing flies.
        for (const Ref<Node>& copy : engine::SpawnPool::Find(Weapon::PoolName)->GetNode()->Children()) {
            if (copy->IsActive()) return copy;
        }
        return nullptr;
    }

    Ref<weapon_kinds::Missile> launcher;
    Notices notices;
    std::vector<int> totals;
};

TEST_F(ReplayMissile, SalvosOfEveryGroupEachHitAndTheAttackEndsWithTheLastArrival) {
    launcher->CurrCount = 5;
    launcher->missileRepeatTime = 2;
    launcher->missileFireTotalTime = 1;
    launcher->missileFireGroupInterval = 0.1f;
    launcher->missileSpeed = 2;
    // Five shots, repeated twice, for two groups make 20 in all. TotalHitCount is counted for one
    // group, so each hit reports 5 x 2 = 10 and not 20.
    for (const float x : {-3000.0f, 3000.0f}) launcher->AddBeHitPointGroup(MakePoints("hull", 2, {x, 0, 15000}));
    ASSERT_TRUE(launcher->FireStart());
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start")) << "once, however many groups";
    RunSeconds(0.45);
    // At 0.1 s apart, the shots of 0, 0.1, 0.2, 0.3 and 0.4 s have left in each group, and the
    // second salvo has not begun.
    EXPECT_EQ(launcher->FlyingCount(), 10) << "five a group so far";
    RunSeconds(0.6);
    // Shots in the air and shots landed are added up, so the check holds whether or not some have
    // already arrived.
    EXPECT_EQ(launcher->FlyingCount() + static_cast<int>(totals.size()), 20);
    EXPECT_EQ(notices.Count("owner shot end"), 1);
    RunSeconds(2.5);
    EXPECT_EQ(launcher->FlyingCount(), 0);
    EXPECT_EQ(totals.size(), 20u);
    EXPECT_TRUE(std::ranges::all_of(totals, [](int total) { return total == 10; })) << "each hit is a tenth";
    EXPECT_EQ(notices.heard.back(), "owner end");
    EXPECT_EQ(notices.Count("target end"), 1);
}

TEST_F(ReplayMissile, AShotFliesItsDistanceInItsTimeAndFollowsAMovingTarget) {
    for (const int kind : {Weapon::BULLET, Weapon::MISSILE, Weapon::BALLISTIC}) {
        launcher->PlayType = kind;
        launcher->CurrCount = 1;
        launcher->missileRepeatTime = 1;
        launcher->missileSpeed = 1;
        const std::vector<Ref<Node>> hull = MakePoints("hull", 1, {0, 0, 15000});
        launcher->m_BeHitPointGroups = {hull};
        // One launcher flies the three kinds in turn, so groups, points, totals and listeners are
        // set anew each time. Keeping just the first tube, at the origin, makes the distance
        // exactly 15000.
        launcher->m_ShotPointList = {launcher->m_ShotPointList.front()};
        totals.clear();
        launcher->ClearNotices();
        Arm();
        launcher->FireStart();
        RunSeconds(0.5);
        EXPECT_EQ(launcher->FlyingCount(), 1) << kind;
        hull.front()->SetPosition({4000, 0, 15000});
        // This look comes at 0.99 s and the next at 1.09 s, which encloses the arrival due at one
        // second.
        RunSeconds(0.49);
        EXPECT_TRUE(totals.empty()) << kind;
        ASSERT_TRUE(Flying());
        // At 0.99 of the way, a straight line from the origin to the moved target would be at x
        // 3960. The tolerance of 1 therefore tells a line shifted as a whole, at x 4000, from one
        // that is merely turned.
        if (kind == Weapon::BULLET)
            EXPECT_NEAR(Flying()->Position().x, 4000, 1) << "a bullet's line moves over with its target";
        RunSeconds(0.1);
        EXPECT_EQ(totals.size(), 1u) << "15000 units at speed 1 take a second, kind " << kind;
        const Ref<engine::SpawnPool> pool = engine::SpawnPool::Find(Weapon::PoolName);
        EXPECT_EQ(pool->CountSpawned(launcher->missile), 0) << "a projectile without a hide script goes back at once";
    }
}

TEST_F(ReplayMissile, AnEndWithoutADeathLetsTheShotsFlyOnTellingNothing) {
    launcher->CurrCount = 3;
    launcher->missileFireGroupInterval = 0.05f;
    launcher->missileSpeed = 3;
    launcher->AddBeHitPointGroup(MakePoints("hull", 1, {0, 0, 15000}));
    launcher->FireStart();
    // The three shots leave 0.05 s apart, so they are all out by now, and the count of 3 below
    // also needs none of them to have arrived.
    RunSeconds(0.3);
    launcher->FireEnd(false, false);
    EXPECT_EQ(launcher->FlyingCount(), 3);
    EXPECT_EQ(notices.Count("owner end"), 1);
    RunSeconds(4);
    EXPECT_EQ(launcher->FlyingCount(), 0);
    EXPECT_TRUE(totals.empty()) << "the shots of an attack that has ended reach nobody";

    launcher->m_ShotPointList.clear();
    EXPECT_FALSE(launcher->FireStart());
}

TEST_F(ReplayMissile, AnAttackLandedEarlyGivesItsTargetsEveryHitAtOnce) {
    launcher->CurrCount = 4;
    launcher->missileFireGroupInterval = 0.2f;
    launcher->missileSpeed = 10;
    launcher->AddBeHitPointGroup(MakePoints("hull", 1, {0, 0, 15000}));
    launcher->FireStart();
    // With 0.2 s between shots, two of the four have left by 0.3 s. CompleteAttack must therefore
    // also give the hits of shots that were never launched.
    RunSeconds(0.3);
    launcher->CompleteAttack();
    EXPECT_EQ(totals.size(), 4u) << "all four quarters";
    EXPECT_EQ(notices.heard.back(), "owner end");
    // Emptied so that a late arrival, which would count its hit a second time, cannot hide among
    // the four.
    totals.clear();
    RunSeconds(12);
    EXPECT_TRUE(totals.empty()) << "the shots already out fly on for the eye only";
    EXPECT_EQ(launcher->FlyingCount(), 0);
}

TEST(ReplayShipBorne, AWaveOfFightersFliesOutCirclesAndEndsTheAttackWithItsLastRun) {
    engine::SpawnPool::Create(std::string(Weapon::PoolName));
    const Ref<weapon_kinds::ShipBorne> carrier = Node::Create("Weapon_4001")->AddComponent<weapon_kinds::ShipBorne>();
    carrier->SetupData(6, true, {});
    carrier->m_DataID = 0;
    carrier->m_ShipPrefab = Node::Create("4001");
    carrier->m_ShipPrefab->SetActive(false);
    carrier->m_FireWave = 3;
    // m_GoTime is in milliseconds, while m_AttackContinueTime is in seconds. The speed checked
    // below follows from the first: 20000 units in 2000 ms is 10000 units a second.
    carrier->m_GoTime = 2000;
    carrier->m_AttackContinueTime = 5;
    carrier->m_ShotPointList = MakePoints("deck", 1, {0, 0, 0});
    carrier->AddBeHitPointGroup(MakePoints("hull", 1, {0, 0, 20000}));
    Notices notices;
    notices.Arm(*carrier);
    std::vector<int> totals;
    carrier->m_HitTargetNotice += Action<Weapon::HitDetail, Vec3>::Ownerless(
        [&totals](Weapon::HitDetail hit, Vec3) { totals.push_back(hit.TotalHitCount); });

    ASSERT_TRUE(carrier->FireStart());
    // The fighters leave at about 0.05, 0.1 and 0.15 s, so one is out at 0.08 s and three at 0.18
    // s.
    RunSeconds(0.08);
    EXPECT_EQ(carrier->FighterCount(), 1) << "one every 0.05 s";
    RunSeconds(0.1);
    EXPECT_EQ(carrier->FighterCount(), 3);
    EXPECT_FLOAT_EQ(carrier->FlyPerSec, 10000) << "20 km in the two seconds it is given";
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start", "owner shot end"));
    // Now 2.68 s in: the last fighter left at about 0.15 s and flew for two seconds, so it too has
    // arrived.
    RunSeconds(2.5);
    EXPECT_THAT(carrier->FighterStates(), ElementsAre(1, 1, 1)) << "all three are at the target";
    // Now 6.68 s in. The first fighter arrived at about 2.05 s and its run lasts at least five
    // seconds, so no hit can be due before about 7.05 s.
    RunSeconds(4);
    EXPECT_TRUE(totals.empty()) << "a run lasts five seconds and more";
    RunSeconds(10);
    // The vector is three entries of value 3: one hit per fighter, each giving 3 as the total of
    // the attack.
    EXPECT_EQ(totals, std::vector<int>(3, 3)) << "three runs, each a third of the attack";
    EXPECT_EQ(notices.Count("target end"), 1);
    EXPECT_EQ(notices.heard.back(), "owner end");
    RunSeconds(20);
    EXPECT_EQ(carrier->FighterCount(), 0) << "each crashed or flew off, and went back";

    carrier->FireStart();
    RunSeconds(1);
    carrier->FireEnd(true, false);
    EXPECT_EQ(carrier->FighterCount(), 0) << "a reset brings every fighter home at once";
    carrier->m_ShotPointList.clear();
    EXPECT_FALSE(carrier->FireStart());
}

/// A boss on a unit's node, and its weapon around another that the test chooses.
class ReplayBoss : public testing::Test {
protected:
    // Puts the boss weapon and a weapon of type Kind on one node and links them through
    // m_RefWeapon. Just the boss weapon gets hit points and the recorder, so whatever a test hears
    // has passed through it. The inner weapon is returned for the test to adjust.
    template <class Kind>
    Ref<Kind> Arm(int attack) {
        engine::SpawnPool::Create(std::string(Weapon::PoolName));
        const Ref<Node> unit = Node::Create("Unit");
        weapon = Node::Create("Weapon_5001", unit)->AddComponent<weapon_kinds::MonsterWeapon>();
        weapon->SetupData(11, false, {});
        weapon->m_DataID = 1;
        weapon->m_ActIdx = attack;
        const Ref<Kind> fired = weapon->GetNode()->AddComponent<Kind>();
        fired->SetupData(11, false, {});
        weapon->m_RefWeapon = fired;
        weapon->AddBeHitPointGroup(MakePoints("hull", 1, {0, 0, 8000}));
        notices.Arm(*weapon);
        return fired;
    }

    // Links both ways: the weapon reaches the boss through m_MonsterCtrl, and the boss reports its
    // shot to AtkShot through m_CBAtkShot. Arm must have run before, since it creates the weapon.
    void Bind(const Ref<MonsterControl>& boss) {
        weapon->m_MonsterCtrl = boss;
        boss->m_CBAtkShot = {weapon.Get(), &weapon_kinds::MonsterWeapon::AtkShot};
    }

    Ref<weapon_kinds::MonsterWeapon> weapon;
    Notices notices;
};

TEST_F(ReplayBoss, AnAttackThatShootsAtOnceFiresItsWeaponAndRelaysWhatItTells) {
    const Ref<weapon_kinds::Wait> wait = Arm<weapon_kinds::Wait>(1);
    wait->m_WaitTime = 1;
    const Ref<Monster9081Control> boss = Node::Create("9081")->AddComponent<Monster9081Control>();
    // A frame runs before binding, so the control's first update is behind it when its callback is
    // set.
    RunFrames(1);
    Bind(boss);
    ASSERT_TRUE(weapon->FireStart());
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start"));
    RunSeconds(1.2);
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start", "hit 11 1", "target end", "owner end"))
        << "the hit and the end come under the boss weapon's own key";
    // The long run gives any leftover timer time to go off; a second shot would add to the five
    // notices.
    RunSeconds(10);
    EXPECT_EQ(notices.heard.size(), 5u) << "nothing waits on a shot that has come";
}

TEST_F(ReplayBoss, AnAttackWhoseShotNeverComesFiresFromTheBossAfterItsWait) {
    const Ref<weapon_kinds::Wait> wait = Arm<weapon_kinds::Wait>(2);
    // A plain MonsterControl reports no shot in this test, so the weapon has to fire by itself
    // once kShotWait is over. The two looks fall half a second before and after that moment.
    const Ref<MonsterControl> boss = Node::Create("Boss")->AddComponent<MonsterControl>();
    RunFrames(1);
    Bind(boss);
    weapon->FireStart();
    RunSeconds(weapon_kinds::MonsterWeapon::kShotWait - 0.5);
    EXPECT_EQ(notices.Count("hit 11 1"), 0);
    RunSeconds(1);
    EXPECT_EQ(notices.Count("hit 11 1"), 1) << "an animation without its shot event does not hold the replay";
    EXPECT_EQ(notices.heard.back(), "owner end");
    // With no points reported, the boss's own node is handed to the inner weapon as its single
    // shot point.
    EXPECT_EQ(wait->m_ShotPointList, std::vector<Ref<Node>>{boss->GetNode()});
}

TEST_F(ReplayBoss, AWeaponThatCannotFireFromNoPointsLandsTheAttackAtOnce) {
    Arm<weapon_kinds::Laser>(1);
    const Ref<MonsterControl> boss = Node::Create("Boss")->AddComponent<MonsterControl>();
    RunFrames(1);
    Bind(boss);
    weapon->FireStart();
    // The shot is reported by hand with an empty list. A Laser without shot points returns false
    // from FireStart and would never send a hit or an end, so the boss weapon has to send them
    // itself.
    weapon->AtkShot({});
    EXPECT_THAT(notices.heard,
                ElementsAre("target start", "owner start", "hit 11 1", "owner shot end", "target end", "owner end"))
        << "a beam with nowhere to leave from cannot keep the replay waiting";

    notices.heard.clear();
    weapon->m_ActIdx = 7;
    notices.Arm(*weapon);
    weapon->FireStart();
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start")) << "no such attack, but the start is sent";
    // No shot will come for this index, so the attack stays open until FireEnd closes it.
    weapon->FireEnd(true, false);
    EXPECT_EQ(notices.heard.back(), "owner end");
}

TEST(ReplayBossControl, AResetUnbindsTheShotAndTheBossAttacksFromItsOwnGuns) {
    const Ref<Node> model = Node::Create("9081");
    const Ref<Monster9081Control> boss = model->AddComponent<Monster9081Control>();
    boss->m_Atk3ShotPt = MakePoints("gun", 3, {});
    boss->m_InstAtk3Smoke = Node::Create("Smoke", model);
    RunFrames(1);
    EXPECT_FALSE(boss->m_InstAtk3Smoke->IsActive()) << "smoke shows only while it attacks";
    std::vector<std::vector<Ref<Node>>> shots;
    boss->m_CBAtkShot = Action<std::vector<Ref<Node>>>::Ownerless(
        [&shots](std::vector<Ref<Node>> points) { shots.push_back(std::move(points)); });
    boss->StartAtttackA();
    // Attack A reports its shot as it starts, while attack C waits for AniCEventShot. One event is
    // therefore enough for the two shots counted below.
    boss->StartAtttackC();
    EXPECT_TRUE(boss->m_InstAtk3Smoke->IsActive());
    boss->AniCEventShot();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0], std::vector<Ref<Node>>{model}) << "attack A leaves from the boss itself";
    EXPECT_EQ(shots[1], boss->m_Atk3ShotPt);
    // ForceIdle must clear m_CBAtkShot, because an animation event can still arrive after it; the
    // late event then has to pass without calling anything.
    boss->ForceIdle();
    boss->AniCEventShot();
    EXPECT_EQ(shots.size(), 2u) << "a shot event after a reset finds nothing bound";
}

TEST(ReplayWeaponKinds, AnAttackWithNothingToAimAtStillEnds) {
    engine::SpawnPool::Create(std::string(Weapon::PoolName));
    const Ref<Node> prefab = MakeBeamTemplate();
    // The makers return Ref<Weapon> so that the three kinds fit into one table and share the
    // checks below. One beam template serves them all, since the test looks at notices and not at
    // what flies.
    const auto missile = [&](const Ref<Node>& node) -> Ref<Weapon> {
        const Ref<weapon_kinds::Missile> kind = node->AddComponent<weapon_kinds::Missile>();
        kind->missile = prefab;
        return kind;
    };
    const auto laser = [&](const Ref<Node>& node) -> Ref<Weapon> {
        const Ref<weapon_kinds::Laser> kind = node->AddComponent<weapon_kinds::Laser>();
        kind->LaserPerfab = prefab;
        return kind;
    };
    const auto fighters = [&](const Ref<Node>& node) -> Ref<Weapon> {
        const Ref<weapon_kinds::ShipBorne> kind = node->AddComponent<weapon_kinds::ShipBorne>();
        kind->m_ShipPrefab = prefab;
        return kind;
    };
    const std::pair<std::string, std::function<Ref<Weapon>(const Ref<Node>&)>> kinds[] = {
        {"missile", missile}, {"laser", laser}, {"fighters", fighters}};
    for (const auto& [name, make] : kinds) {
        const Ref<Weapon> weapon = make(Node::Create(name));
        weapon->SetupData(3, true, {});
        weapon->m_ShotPointList = MakePoints("gun", 1, {});
        // The group exists but holds no points, which is not the same as having no group: the
        // target is still told of a start and must be told of an end.
        weapon->AddBeHitPointGroup({});
        Notices notices;
        notices.Arm(*weapon);
        // FireStart succeeds because there is a shot point; an empty shot point list makes it
        // return false, as the tests above show.
        ASSERT_TRUE(weapon->FireStart()) << name;
        // Three seconds is the limit for the attack to end by itself; nobody calls FireEnd here.
        RunSeconds(3);
        EXPECT_EQ(notices.Count("target start"), 1) << name;
        EXPECT_EQ(notices.Count("target end"), 1) << "a target group without hit points lands at once: " << name;
        EXPECT_EQ(notices.Count("owner end"), 1) << name;
    }
}

}  // namespace
