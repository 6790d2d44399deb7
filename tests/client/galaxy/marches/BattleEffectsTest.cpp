/*
 * Touch handling, pooled battle effects and missile arcs are checked here against exact numbers.
 * The collider tests build bare nodes and need no game. The effect tests run in a signed-in game,
 * where effects come out of the pool under one root node, are counted by kind in the budget
 * manager and go back when their time ends, when they are recovered or when the unit stops them.
 * Time moves only through the driver's waits, so each check states which side of an effect's end
 * it stands on. The arc test is pure arithmetic.
 */
#include <gmock/gmock.h>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/galaxy/battle/GalaxyEffectController.h"
#include "client/galaxy/battle/GalaxyFormationEffectManager.h"
#include "client/galaxy/battle/GalaxyGameEffectBase.h"
#include "client/galaxy/battle/GalaxyGameEffectUnit.h"
#include "client/galaxy/touch/GalaxyCollider.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/base/Format.h"

namespace {

TEST(GalaxyColliderTouch, ADragOfMoreThanFivePixelsStartsADragAndDropsTheClick) {
    struct Case {
        float drag;
        int clicks;
        int drags;
    };
    // The two cases stand on either side of the limit: a move of exactly 5 still ends as a click,
    // and 5.1 ends as a drag with no click.
    for (const Case c : {Case{5, 1, 0}, Case{5.1f, 0, 1}}) {
        const Ref<GalaxyCollider> collider = Node::Create("GalaxyCollider")->AddComponent<GalaxyCollider>();
        // Static counters can be reached by lambdas that capture nothing, but they outlive the
        // loop's turn, so they are set to zero for each case.
        static int clicks = 0;
        static int drags = 0;
        clicks = drags = 0;
        collider->RegisterOnClickUpCallback(Action<>::Ownerless([] { ++clicks; }));
        collider->RegisterOnDragEndCallback(Action<>::Ownerless([] { ++drags; }));
        collider->OnPress({100, 100});
        collider->OnDrag({100 + c.drag, 100});
        collider->OnClickRelease();
        EXPECT_EQ(clicks, c.clicks) << c.drag;
        EXPECT_EQ(drags, c.drags) << c.drag;
        collider->GetNode()->DestroyNow();
    }
}

TEST(GalaxyColliderTouch, ABoxAfterASphereDisablesTheSphereWhichIsWhatIsEnableAnswers) {
    const Ref<GalaxyCollider> collider = Node::Create("GalaxyCollider")->AddComponent<GalaxyCollider>();
    collider->SetSphereCollider(2.45f);
    EXPECT_TRUE(collider->IsEnable());
    // The type becomes BOX while IsEnable turns false, because the answer follows the sphere and
    // not whichever collider is in use. A caller must not read it as the state of a box.
    collider->SetBoxCollider({}, {80000, 0, 80000});
    EXPECT_EQ(collider->ColliderType(), GalaxyColliderType::BOX);
    EXPECT_FALSE(collider->IsEnable());
    collider->SetEnable(false);
    // Choosing the sphere again switches it on, even straight after SetEnable(false).
    collider->Set(GalaxyColliderType::SPHERE);
    EXPECT_TRUE(collider->IsEnable());
}

/// Effects from the pool, in a signed-in game whose tables give the caps.
class BattleEffects : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GalaxyFormationEffectManager::Instance().SetUp();
        root = Node::Create("Effects");
        unit = root->AddComponent<GalaxyGameEffectUnit>();
        unit->SetUp();
    }

    Ref<GalaxyEffectController> Take(std::string_view name) {
        return ObjectPoolManager::Instance()
            ->GetSceneNodeFromPool(engine::Concat("Effect/Prefabs/", name), root, true)
            ->GetComponent<GalaxyEffectController>();
    }

    Ref<Node> root;
    Ref<GalaxyGameEffectUnit> unit;
};

// The effect must still run at 0.5 seconds and be gone by 1.5. Nobody takes it out of the budget
// by hand: its own end both lowers the count and returns it to the pool.
TEST_F(BattleEffects, ATimedEffectRunsItsDurationAndLeavesItsBudgetListOnce) {
    GalaxyFormationEffectManager& budget = GalaxyFormationEffectManager::Instance();
    const Ref<GalaxyEffectController> effect = Take("fx_skill_blast");
    effect->Play();
    effect->SetEffectType(GalaxyFormationEffectManager::MAIN);
    budget.AddEffect(GalaxyFormationEffectManager::MAIN, effect);
    EXPECT_EQ(budget.EffectCount(GalaxyFormationEffectManager::MAIN), 1);
    driver.Wait(0.5);
    EXPECT_TRUE(effect->GetNode()->IsActive());
    driver.Wait(1);
    EXPECT_FALSE(effect->GetNode()->IsActive());
    EXPECT_EQ(budget.EffectCount(GalaxyFormationEffectManager::MAIN), 0);
    // Back in the pool once: the next two takes are two different effects.
    const Ref<GalaxyEffectController> first = Take("fx_skill_blast");
    // Had the effect gone back twice, the pool would hand the same object out again here, and two
    // users would share one node.
    const Ref<GalaxyEffectController> second = Take("fx_skill_blast");
    EXPECT_EQ(first, effect);
    EXPECT_NE(second, effect);
}

TEST_F(BattleEffects, AKindIsFullOnlyOnceItHoldsMoreThanItsCap) {
    GalaxyFormationEffectManager& budget = GalaxyFormationEffectManager::Instance();
    // The cap is read from the game's tables, so the test holds for whatever positive number they
    // give. At zero or less the filling loop would not run, hence the assertion.
    const int cap = static_cast<int>(SysPluginData::GetModulusValue(2544));
    ASSERT_GT(cap, 0);
    std::vector<Ref<GalaxyEffectController>> hits;
    const auto start = [&] {
        hits.push_back(Take("fx_hit_spark"));
        hits.back()->Play();
        hits.back()->SetEffectType(GalaxyFormationEffectManager::HIT);
        budget.AddEffect(GalaxyFormationEffectManager::HIT, hits.back());
    };
    for (int i = 0; i < cap; ++i) start();
    EXPECT_FALSE(budget.IsHitEffectReachMaximum());
    // The cap itself still counts as room: with a cap of 3, three hits are not full and the fourth
    // is. Attack effects keep a separate count, and recovering one hit brings its kind back under
    // the limit.
    start();
    EXPECT_TRUE(budget.IsHitEffectReachMaximum());
    EXPECT_FALSE(budget.IsAttackEffectReachMaximum());
    hits.back()->OnRecovery();
    EXPECT_FALSE(budget.IsHitEffectReachMaximum());
}

TEST_F(BattleEffects, TheUnitHoldsOneAttackAndOneHitOfEachKindAndStopsThemAllWithItsSkills) {
    unit->PlayNormalAtk("fx_fleet_fire");
    const Ref<GalaxyEffectController> attack = unit->NormalAtk();
    ASSERT_TRUE(attack);
    unit->PlayNormalAtk("fx_fleet_fire");
    EXPECT_EQ(unit->NormalAtk(), attack);
    unit->PlayTargetNormalHit({5, 0, 0}, "fx_hit_spark");
    const Ref<GalaxyEffectController> hit = unit->TargetNormalHit();
    // Asking again for a held hit gives back the same controller at the new place, so repeated
    // blows do not pile up effects.
    unit->PlayTargetNormalHit({9, 0, 0}, "fx_hit_spark");
    EXPECT_EQ(unit->TargetNormalHit(), hit);
    EXPECT_EQ(hit->GetNode()->Position(), Vec3(9, 0, 0)) << "a second request only moves it";
    unit->PlaySkill({1, 0, 0}, "fx_skill_blast");
    unit->PlayNormalAtk("");

    driver.Wait(5);
    EXPECT_TRUE(attack->GetNode()->IsActive()) << "held effects loop";
    // A skill is started just before the stop, since the earlier one has had five seconds to run
    // out. The stop then has a running skill to clear as well as the held attack and hit.
    unit->PlaySkill({1, 0, 0}, "fx_skill_blast");
    unit->StopGameEffect();
    EXPECT_FALSE(unit->NormalAtk());
    EXPECT_TRUE(root->FindAllInChildren<GalaxyEffectController>().empty());
    EXPECT_EQ(GalaxyFormationEffectManager::Instance().EffectCount(GalaxyFormationEffectManager::ATTACK), 0);
    // Stopping must leave the unit usable, so a new attack has to start afterwards.
    unit->PlayNormalAtk("fx_fleet_fire");
    EXPECT_TRUE(unit->NormalAtk());
}

TEST_F(BattleEffects, AnExplosionStandsWhereItWasSetAndGoesBackAfterItsDuration) {
    const Ref<Node> node = ObjectPoolManager::Instance()->GetSceneNodeFromPool("Effect/Prefabs/fx_explosion_dead_02");
    const Ref<GalaxyGameEffectBase> explosion = node->GetComponent<GalaxyGameEffectBase>();
    ASSERT_TRUE(explosion);
    explosion->Set({4, 0, 4}, nullptr, nullptr, nullptr, 0);
    driver.Wait(1);
    EXPECT_EQ(node->Position(), Vec3(4, 0, 4));
    EXPECT_TRUE(node->IsActive());
    driver.Wait(1);
    EXPECT_FALSE(node->IsActive());
}

TEST(MissileFlight, TheArcBendsTowardsItsControlPointAndEndsOnTheLandingPoint) {
    using Missile = GalaxyGameEffectMissileBullet;
    const Vec3 start{0, 0, 0};
    const Vec3 end{10, 0, 0};
    // The control point is (5, 50, 0), fifty above the middle of the way. Halfway along, a
    // quadratic curve weighs start, control and end by 1/4, 1/2 and 1/4, which gives x = 2.5 + 2.5
    // = 5 and y = 25, half the control's height.
    const Vec3 control = Vec3::LerpUnclamped(start, end, 0.5f) + Vec3(0, 50, 0);
    EXPECT_EQ(Missile::DetectBezierPoint(start, control, end, 0), start);
    EXPECT_EQ(Missile::DetectBezierPoint(start, control, end, 1), end);
    EXPECT_EQ(Missile::DetectBezierPoint(start, control, end, 0.5f), Vec3(5, 25, 0));
    // With the control point on the middle of the line the curve is the straight line at even
    // speed, so a quarter of the time is a quarter of the way: 2.5 of 10.
    const Vec3 flat = Vec3::LerpUnclamped(start, end, 0.5f);
    EXPECT_EQ(Missile::DetectBezierPoint(start, flat, end, 0.25f), Vec3(2.5f, 0, 0));
}

}  // namespace
