#include <gmock/gmock.h>

#include "client/battle/WeaponNotices.h"
#include "client/battle/weapons/Laser.h"
#include "client/battle/weapons/LaserController.h"
#include "client/battle/weapons/SweepLaser.h"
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
    beam->SetActive(false);
    return beam;
}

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
    beam->RegisterOnLaserBurn(Action<>::Ownerless([&phases] { phases.push_back("burn"); }));
    beam->RegisterOnLaserReduce(Action<>::Ownerless([&phases] { phases.push_back("reduce"); }));
    beam->RegisterOnLaserOver(Action<>::Ownerless([&phases] { phases.push_back("over"); }));
    beam->SetFromPosition({0, 0, 0});
    beam->SetToPosition({0, 0, 100});
    beam->Fire(true, true);

    const std::pair<double, LaserController::eState> phasesAt[] = {
        {0.25, LaserController::CHARGE}, {0.5, LaserController::BURN}, {0.5, LaserController::REDUCE}};
    for (const auto& [seconds, state] : phasesAt) {
        RunSeconds(seconds);
        EXPECT_EQ(beam->State(), state) << seconds;
    }
    const Ref<engine::Line> line = node->FindInChildren<engine::Line>();
    EXPECT_EQ(line->points.at(1), Vec3(0, 0, 1100)) << "a penetrating beam runs on past its aim";
    EXPECT_LT(line->startWidth, 30.0f) << "a fading beam narrows";
    beam->Pause();
    const float width = line->startWidth;
    RunSeconds(2);
    EXPECT_EQ(line->startWidth, width) << "a paused beam holds its phase";
    beam->Resume();
    RunSeconds(1.1);
    EXPECT_EQ(beam->State(), LaserController::IDLE);
    EXPECT_FALSE(line->GetNode()->IsActive());
    EXPECT_THAT(phases, ElementsAre("burn", "reduce", "over"));
    EXPECT_EQ(LaserController::AppandLength_({1, 2, 3}, {1, 2, 3}, 50), Vec3(1, 2, 3)) << "no direction, no length";
}

class ReplayLaserWeapon : public testing::Test {
protected:
    ReplayLaserWeapon() {
        engine::SpawnPool::Create(std::string(Weapon::PoolName));
        laser = Node::Create("Weapon_2001")->AddComponent<weapon_kinds::Laser>();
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
    EXPECT_FALSE(laser->IsBusy());
    const std::pair<double, size_t> beamsAt[] = {{0.1, 1}, {0.2, 2}, {0.2, 3}};
    for (const auto& [seconds, beams] : beamsAt) {
        RunSeconds(seconds);
        EXPECT_EQ(laser->BeamCount(), beams);
    }
    EXPECT_TRUE(laser->IsBusy()) << "a weapon with beams out is left alone by random shots";
    RunSeconds(0.7);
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
    RunSeconds(0.75);
    ASSERT_EQ(laser->BeamCount(), 3u);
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
    RunSeconds(0.6);
    laser->CompleteAttack();
    EXPECT_THAT(notices.heard,
                ElementsAre("target start", "owner start", "owner shot end", "hit 4 1", "target end", "owner end"))
        << "a beam still charging lands its hit at once";
    notices.heard.clear();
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
    for (const Vec3 at : {Vec3(-2000, 0, 6000), Vec3(2000, 0, 6000)})
        sweep->AddBeHitPointGroup(MakePoints("hit", 1, at));
    Notices notices;
    notices.Arm(*sweep);
    ASSERT_TRUE(sweep->FireStart());
    RunSeconds(1.6);
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start"));
    RunSeconds(0.2);
    EXPECT_THAT(notices.heard, ElementsAre("target start", "owner start", "hit 9 0", "target end", "owner end"))
        << "the sweep strikes once its swing is over, or the replay would wait for it for ever";
    const Ref<engine::SpawnPool> pool = engine::SpawnPool::Find(Weapon::PoolName);
    EXPECT_EQ(pool->CountSpawned(sweep->BombEffectObj), 2) << "an impact on each target";
    RunSeconds(0.5);
    EXPECT_EQ(pool->CountSpawned(sweep->m_PrefabMain), 0) << "the beam goes back when it has struck";
}

}  // namespace
