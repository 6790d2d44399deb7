/*
 * Plays the galaxy map's animations and reads their progress from node transforms as the driver
 * advances time. The first fixture works on hand-built nodes whose tweeners have known ranges and
 * lengths, so a scale or a yaw tells how far an animation has got. The second starts the whole
 * game, opens the galaxy map and looks at a laser and at the player's own fleet there. Order
 * matters within a test, since each check depends on the time that has passed since the last call.
 */
#include <gtest/gtest.h>

#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/animations/GalaxyStellarAnim.h"
#include "client/galaxy/animations/GalaxyTroopAnim.h"
#include "client/galaxy/animations/GalaxyTroopAttackAnim.h"
#include "client/galaxy/animations/GalaxyTroopCollectingAnim.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/hud/MainUIMgr.h"
#include "driver/Driver.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

/// A node with a scale tweener from 0 to 1 and a rotation tweener from 0 to 90 degrees, each of the given length.
template <class Anim>
Ref<Anim> MakeAnimated(float seconds) {
    const Ref<Node> node = Node::Create("Anim");
    const Ref<Node> part = Node::Create("Part", node);
    const Ref<ui::TweenScale> scale = part->AddComponent<ui::TweenScale>();
    scale->from = Vec3::Zero();
    scale->to = Vec3::One();
    scale->duration = seconds;
    // Disabled, as is the rotation below, so that nothing moves until the animation under test
    // starts it.
    scale->SetEnabled(false);
    const Ref<ui::TweenRotation> rotation = part->AddComponent<ui::TweenRotation>();
    rotation->from = Vec3::Zero();
    rotation->to = {0, 90, 0};
    rotation->duration = seconds;
    rotation->SetEnabled(false);
    // The component is added last, when the tweeners it works with already exist below its node.
    return node->AddComponent<Anim>();
}

float ScaleOf(const Ref<Node>& anim) {
    // The tweener scales all three axes alike, so x stands for the whole.
    return anim->Child("Part")->LocalScale().x;
}

class Animations : public testing::Test {
protected:
    Driver driver{Driver::Bare()};
};

TEST_F(Animations, ALegsEndIsTimedToFinishAsTheMarchArrives) {
    const Ref<GalaxyTroopAnim> anim = MakeAnimated<GalaxyTroopAnim>(0.5f);
    anim->PlayTroopGOStart();
    driver.Wait(0.6);
    EXPECT_NEAR(ScaleOf(anim->GetNode()), 1, 1e-4);

    // The argument is the time left on the leg. The close takes 0.5 seconds, so it is armed for 2
    // - 0.5 = 1.5 seconds from now.
    anim->PlayTroopGoEnd(2);
    EXPECT_FLOAT_EQ(anim->GoEndDelay(), 1.5f);
    // 0.1 seconds before the close is due, so the ring must still be fully open.
    driver.Wait(1.4);
    EXPECT_NEAR(ScaleOf(anim->GetNode()), 1, 1e-4) << "not yet";
    // At 1.75 seconds the close has run for 0.25 of its 0.5 seconds, which leaves the scale
    // between the two ends.
    driver.Wait(0.35);
    EXPECT_EQ(anim->GoEndDelay(), GalaxyTroopAnim::kNotArmed) << "started once";
    const float closing = ScaleOf(anim->GetNode());
    EXPECT_LT(closing, 1);
    EXPECT_GT(closing, 0);
    driver.Wait(0.3);
    EXPECT_NEAR(ScaleOf(anim->GetNode()), 0, 1e-4) << "closed by the arrival";
}

TEST_F(Animations, ALegShorterThanItsEndNeverEndsAndAStartCancelsOnlyAReturnsEnd) {
    const Ref<GalaxyTroopAnim> anim = MakeAnimated<GalaxyTroopAnim>(0.5f);
    anim->SetStateToGoFin();
    // 0.2 - 0.5 gives a delay of -0.3, and a negative delay never starts the close: the scale is
    // still 1 a second later.
    anim->PlayTroopGoEnd(0.2f);
    EXPECT_LT(anim->GoEndDelay(), 0);
    driver.Wait(1);
    EXPECT_NEAR(ScaleOf(anim->GetNode()), 1, 1e-4);

    // Both ends are armed at 5 - 0.5 = 4.5 seconds. Starting a new leg drops the return's end but
    // keeps the outward one, whose delay is unchanged because no time has passed.
    anim->PlayTroopGoEnd(5);
    anim->PlayTroopBackEnd(5);
    anim->PlayTroopGOStart();
    EXPECT_EQ(anim->BackEndDelay(), GalaxyTroopAnim::kNotArmed);
    EXPECT_FLOAT_EQ(anim->GoEndDelay(), 4.5f);
}

TEST_F(Animations, SnapsShowEachKindAtItsPointOfTheCurve) {
    const Ref<GalaxyTroopAnim> anim = MakeAnimated<GalaxyTroopAnim>(0.5f);
    const Ref<Node> part = anim->GetNode()->Child("Part");
    struct Case {
        // A pointer to the member function, so one loop can run all four snaps on the same
        // animation.
        void (GalaxyTroopAnim::*snap)();
        float scale, yaw;
    };
    // The turn to 90 degrees belongs to the way out. Both return poses keep it, and a finished
    // return differs from its start in scale alone.
    for (const Case& c : {Case{&GalaxyTroopAnim::SetStateToGoStart, 0, 0},
                          {&GalaxyTroopAnim::SetStateToGoFin, 1, 90},
                          {&GalaxyTroopAnim::SetStateToBackStart, 1, 90},
                          {&GalaxyTroopAnim::SetStateToBackFin, 0, 90}}) {
        (anim.Get()->*c.snap)();
        // A tweener left running would move the part away from its pose within these frames.
        driver.Frames(2);
        EXPECT_NEAR(part->LocalScale().x, c.scale, 1e-4);
        EXPECT_NEAR(part->LocalEuler().y, c.yaw, 1e-2);
        EXPECT_FALSE(part->GetComponent<ui::TweenScale>()->IsEnabled()) << "snapping stops the tweener";
    }

    // A return's end turns at once and closes over the scale's length.
    anim->SetStateToGoStart();
    anim->PlayTroopBackEnd_();
    // Read before any time passes: the yaw goes from 0 to 90 within the call itself, while the
    // scale still needs its 0.5 seconds.
    EXPECT_NEAR(part->LocalEuler().y, 90, 1e-2);
    driver.Wait(0.6);
    EXPECT_NEAR(part->LocalScale().x, 0, 1e-4);
}

TEST_F(Animations, TheGatheringLoopPlaysAndFinishesAtItsEnd) {
    const Ref<GalaxyTroopCollectingAnim> anim = MakeAnimated<GalaxyTroopCollectingAnim>(1);
    anim->Play();
    driver.Wait(0.5);
    // Half of the one-second tween has passed; the tolerance leaves room for the length of a
    // frame.
    EXPECT_NEAR(ScaleOf(anim->GetNode()), 0.5f, 0.05f);
    anim->SetStateToFinish();
    // The time that passes here shows that the loop does not carry on from the finished pose.
    driver.Wait(0.2);
    EXPECT_NEAR(ScaleOf(anim->GetNode()), 1, 1e-4);
}

TEST_F(Animations, AnAttackCarriesAsManyShipsAsItHasSlotsUntilTheMarchMoves) {
    const Ref<GalaxyTroopAttackAnim> attack = Node::Create("March")->AddComponent<GalaxyTroopAttackAnim>();
    const Ref<ui::TweenPosition> marchTween = attack->GetNode()->AddComponent<ui::TweenPosition>();
    marchTween->to = {10, 0, 0};
    // The march stands still for this second, and the ships stay in the attack's slots for as
    // long.
    marchTween->delay = 1;
    marchTween->SetEnabled(false);

    const Ref<Node> animObj = Node::Create("Attack");
    for (int i = 0; i < 2; ++i) {
        // Each slot sits one level down in a lane, so the search has to go deeper than the direct
        // children and match by name.
        const Ref<Node> slot = Node::Create(GalaxyTroopAttackAnim::SHIP_SLOT_NAME, Node::Create("Lane", animObj));
        slot->SetLocalPosition({float(i + 1), 2, 0});
        slot->SetLocalScale(0.5f);
    }
    // A child without a slot inside must not add to the count of two.
    Node::Create("NoSlot", animObj);
    std::vector<Ref<Node>> ships;
    // Three ships for two slots. Each has a parent of its own, so being back in formation means a
    // local position of zero.
    for (int i = 0; i < 3; ++i) ships.push_back(Node::Create("Ship", Node::Create("Formation")));
    ships[2]->SetLocalPosition({7, 7, 7});

    marchTween->Replay();
    attack->Play(marchTween, ships, animObj);
    EXPECT_EQ(attack->ShipSlots().size(), 2u);
    // The ships are compared after two frames, when they have taken over the position and scale of
    // their slots.
    driver.Frames(2);
    EXPECT_EQ(ships[0]->Position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(ships[1]->Position(), (Vec3{2, 2, 0}));
    EXPECT_EQ(ships[1]->LocalScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(ships[2]->LocalPosition(), (Vec3{7, 7, 7})) << "no slot for it";

    // 1.2 seconds take the tweener past its delay of one second, so the march moves and the attack
    // ends.
    driver.Wait(1.2);
    // All the ships are reset, including the third, which had no slot and stood at 7, 7, 7.
    for (const Ref<Node>& ship : ships) {
        EXPECT_EQ(ship->LocalPosition(), Vec3::Zero());
        EXPECT_EQ(ship->LocalScale(), Vec3::One());
    }
    // A reference to a destroyed object tests as false; the attack component goes along with its
    // animation.
    EXPECT_FALSE(animObj) << "recycled with its animation";
    EXPECT_FALSE(attack);
}

TEST_F(Animations, DestroyingAnAttackTakesItsAnimationWithIt) {
    const Ref<GalaxyTroopAttackAnim> attack = Node::Create("March")->AddComponent<GalaxyTroopAttackAnim>();
    const Ref<Node> first = Node::Create("First");
    const Ref<Node> second = Node::Create("Second");
    // No tweener and no ships are valid input. Such an attack has no march to wait for and lasts
    // until it is replaced or destroyed.
    attack->Play(nullptr, {}, first);
    attack->Play(nullptr, {}, second);
    // A frame has to pass before a destroyed node is gone.
    driver.Frames(1);
    EXPECT_FALSE(first) << "replaced";
    attack->GetNode()->Destroy();
    driver.Frames(1);
    EXPECT_FALSE(second);
}

/// The whole game on the galaxy map.
class MapAnimations : public testing::Test {
protected:
    void SetUp() override {
        driver.Play("until HeliumPlant\n wait 2");
        MainUIMgr::instance->BtnClick_Galaxy(nullptr);
        // The instance can exist before it is initialised, so both are awaited.
        driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
        driver.Wait(1.5);
        galaxy = GalaxyMain::instance;
    }

    Driver driver;
    Ref<GalaxyMain> galaxy;
};

TEST_F(MapAnimations, ALaserTurnsAwayFromItsCentreAndReachesItsTarget) {
    const Ref<Node> node = Node::Create("Stellar");
    const Ref<Node> beam = Node::Create("line_1", node);
    const Ref<Node> end = Node::Create("fx_energy_1", node);
    const Ref<GalaxyStellarAnim> laser = node->AddComponent<GalaxyStellarAnim>();
    laser->SetDirToCenter({10, 0, 0});
    // The centre lies towards positive x, which is a yaw of 90 degrees; facing away from it is
    // 270.
    EXPECT_NEAR(node->Euler().y, 270, 1e-2);

    const float h = galaxy->HexHeight();
    struct Case {
        float cells;
        int length;
        float scale, endZ;
    };
    // The beam covers the distance in cells less the given length. For 3 and 1 that is 2 cells, a
    // scale of -1.727 + 12.654 = 10.927. The rows with one cell or fewer left expect other
    // offsets, and for 1 and 2 the remainder of -1 gives a scale of 0 instead of a negative one.
    for (const Case& c : {Case{3, 1, -1.727f + 2 * 6.327f, 2.3f - 2 * h},
                          {3, 0, -1.727f + 3 * 6.327f, 2.3f - 3 * h},
                          {6, 5, -0.427f + 6.327f, -98.3f - h},
                          {1, 2, 0, -98.3f + h}}) {
        laser->SetLaserLength({0, 0, c.cells * h}, c.length);
        EXPECT_NEAR(beam->LocalScale().x, c.scale, 1e-3) << c.cells << " cells, " << c.length;
        EXPECT_NEAR(end->LocalPosition().z, c.endZ, 1e-2) << c.cells << " cells, " << c.length;
    }
}

TEST_F(MapAnimations, AnOwnFleetOpensItsRingAsItLeavesAndDronesWorkWhereItGathers) {
    driver.Core("PlaceObject", {"1001", "2", "1"});
    driver.Core("March", {"13", "2", "1"});
    // The pirates next door are on the map too: the player's own fleet is the one wanted.
    const auto ownFleet = [&] {
        // Stays empty until a view is found whose record exists and belongs to the player, so the
        // caller can poll it.
        Ref<GalaxyMarchController> own;
        for (const auto& [id, view] : galaxy->GetMapObjCreater()->GetMarchObjectDict())
            if (const Maybe<MarchObjectData> record = galaxy->GetMapMarchObjectData(id);
                record && galaxy->IsSelfPlayerMapObject(record->owner_id, record->obj_type))
                own = view;
        return own;
    };
    driver.WaitFor("the fleet", [&] { return static_cast<bool>(ownFleet()); });
    driver.Wait(0.3);
    const Ref<GalaxyMarchController> march = ownFleet();
    ASSERT_TRUE(march);
    const Ref<GalaxyTroopAnim> ring = march->GetTroopAnim();
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->GetNode()->IsActiveInHierarchy());
    // A positive delay means that the leg is longer than the close, which will therefore run.
    EXPECT_GT(ring->GoEndDelay(), 0) << "the close is timed";

    // The fleet's view may be switched off or merely hidden when it arrives; either ends the wait.
    driver.WaitFor("the gathering", [&] { return !march->GetNode()->IsActive() || march->IsMarchHide(); }, 30);
    EXPECT_FALSE(ring->GetNode()->IsActive());
    Ref<GalaxyUnitBeh> field;
    // The field is recognised by its gathering animation, not by its cell.
    for (const auto& [key, view] : galaxy->GetMapObjCreater()->GetMapObjectDict())
        if (view->GetCollectingAnim()) field = view;
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->GetCollectingAnim()->GetNode()->IsActiveInHierarchy());
    EXPECT_GT(field->GetGatheringOwnerID(), 0);
}

}  // namespace
