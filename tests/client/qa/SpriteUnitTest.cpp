/*
 * Drives a galaxy sprite unit through headings, picture names and hovering, mostly on a small
 * hand-built node tree and once on the real prefab. A heading starts as the yaw of the root given
 * to SetRootTransform, becomes an index from 1 to 32, and the index picks the pictures. The unit
 * needs SetUp before its set is chosen with SetUnitID, and Step then turns the shown heading
 * towards the root's. Editor mode replaces that turning with a heading given directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "client/content/loading/ResourcesLoader.h"
#include "client/tools/galaxy/GalaxySpriteUnitController.h"
#include "harness/Frames.h"
#include "platform/base/Random.h"
#include "platform/render/effects/Billboard.h"
#include "platform/scene/Node.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

/// A unit with its two pictures under "MovementRoot", carried by a root that the test turns.
struct Unit {
    Ref<Node> root = Node::Create("Formation");
    Ref<Node> node = Node::Create("Unit");
    Ref<GalaxySpriteUnitController> unit;

    explicit Unit(float yaw = 0) {
        const Ref<Node> movement = Node::Create("MovementRoot", node);
        // The names "Unit" and "Effect" under "MovementRoot" match the paths by which the template
        // test finds the two billboards, so renaming one here parts this tree from the prefab's
        // layout.
        Node::Create("Unit", movement)->AddComponent<engine::Billboard>();
        Node::Create("Effect", movement)->AddComponent<engine::Billboard>();
        unit = node->AddComponent<GalaxySpriteUnitController>();
        root->SetLocalRotation(Quat::Euler(0, yaw, 0));
        // The billboards already hang in place when SetUp runs, and the root is already turned
        // when it is handed over, so the first heading read is the yaw of the constructor.
        unit->SetUp();
        unit->SetRootTransform(root);
    }
};

TEST(SpriteUnit, AHeadingIndexCoversElevenDegreesHalfAStepOn) {
    const struct {
        // The expected values fit yaw / 11 + 0.5 cut to a whole number: 17 gives 2.04 and so 2,
        // 180 gives 16.9 and so 16, 340 gives 31.4 and so 31. At the seam 0 gives 0.5 and 350
        // gives 32.3, and both are expected as 1.
        float yaw;
        int index;
    } cases[] = {{350, 1}, {0, 1}, {6, 1}, {17, 2}, {340, 31}, {180, 16}};
    for (const auto& [yaw, index] : cases) {
        Unit unit(yaw);
        const float heading = unit.unit->GetSamePointsRotation();
        EXPECT_EQ(unit.unit->DirectionOf(heading), index) << yaw;
    }
}

TEST(SpriteUnit, PicturesAreNamedBySetAndHeading) {
    // The set is padded to four digits and the heading to three. The effect's number is the
    // heading plus 100, so heading 7 is 007 for the ship and 107 for its glow, and 32 becomes 132.
    EXPECT_EQ(GalaxySpriteUnitController::UnitPicture(12, 7), "DiyShip/2D/Ship_0012/ships/war_0012_007");
    EXPECT_EQ(GalaxySpriteUnitController::EffectPicture(12, 7), "DiyShip/2D/Ship_0012/booster/war_0012_107");
    EXPECT_EQ(GalaxySpriteUnitController::EffectPicture(1006, 32), "DiyShip/2D/Ship_1006/booster/war_1006_132");
}

TEST(SpriteUnit, ATurnIsFollowedSlowlyAndShownOneHeadingAtATime) {
    Unit unit(20);
    unit.unit->SetUnitID(1006);
    // SetUnitID loads heading 1 although the root already stands at 20 degrees: the root's turn
    // counts only from the first Step.
    EXPECT_EQ(unit.unit->LoadedDirection(), 1) << "the set's pictures load at once";
    EXPECT_EQ(unit.unit->SpritePath(), "DiyShip/2D/Ship_1006/booster/war_1006_101");
    // At 500 degrees a second, 0.2 s allows 100 degrees, far more than the 20 to go, so one step
    // arrives.
    unit.unit->Step(0.2f);
    EXPECT_EQ(unit.unit->ShownDirection(), 2) << "20 degrees is heading 2";
    unit.root->SetLocalRotation(Quat::Euler(0, 60, 0));
    // 500 degrees a second: 5 degrees in a hundredth of a second, never the whole 40 at once.
    unit.unit->Step(0.01f);
    EXPECT_EQ(unit.unit->ShownDirection(), 2);
    std::vector<int> shown;
    // The cap of 300 frames ends the loop if heading 5 is never reached, and the comparison below
    // then fails instead of the test hanging.
    for (int frame = 0; frame < 300 && unit.unit->ShownDirection() != 5; ++frame) {
        unit.unit->Step(0.01f);
        // Only changes are recorded, so the number of frames spent on a heading doesn't matter,
        // while a skipped heading or a swing back would alter the list.
        if (shown.empty() || shown.back() != unit.unit->ShownDirection()) shown.push_back(unit.unit->ShownDirection());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5})) << "each heading in between, in order";
}

TEST(SpriteUnit, TheEditorModeShowsTheHeadingItIsGiven) {
    Unit unit;
    unit.unit->SetUnitID(12);
    // This call comes before editor mode is on and must leave the heading loaded by SetUnitID,
    // which is 1. The same call after SetEditorMode(true) takes effect at once, without a Step.
    unit.unit->SetEditorModeDirection(32);
    EXPECT_EQ(unit.unit->ShownDirection(), 1) << "outside editor mode it does nothing";
    unit.unit->SetEditorMode(true);
    unit.unit->SetEditorModeDirection(32);
    EXPECT_EQ(unit.unit->ShownDirection(), 32);
    EXPECT_EQ(unit.unit->SpritePath(), "DiyShip/2D/Ship_0012/booster/war_0012_132");
}

}  // namespace

namespace {

TEST(SpriteUnit, ItsTemplateHoldsBothPictures) {
    // The test works on a clone, so the set-up and the pictures go to a copy and not to the loaded
    // asset.
    const Ref<Node> made =
        ResourcesLoader::Instance()->GetAssetObject<Node>("Prefabs/NewGalaxy/GalaxySpriteUnitContorller")->Clone();
    const Ref<GalaxySpriteUnitController> unit = made->GetComponent<GalaxySpriteUnitController>();
    ASSERT_TRUE(unit);
    unit->SetUp();
    // Set 0 has a ship picture but no glow, which makes it the case for a missing effect: its
    // billboard is switched off. Set 203 follows on the same unit to show that the billboard is
    // switched on again.
    unit->SetUnitID(0);
    EXPECT_EQ(unit->LoadedDirection(), 1) << "both renderers were found";
    EXPECT_TRUE(made->Find<engine::Billboard>("MovementRoot/Unit")->IsEnabled()) << "the wreck has a picture";
    EXPECT_FALSE(made->Find<engine::Billboard>("MovementRoot/Effect")->IsEnabled())
        << "but no engine glow, and no plain square stands in for it";
    unit->SetUnitID(203);
    EXPECT_TRUE(made->Find<engine::Billboard>("MovementRoot/Unit")->texture) << "the ship's picture exists";
    EXPECT_TRUE(made->Find<engine::Billboard>("MovementRoot/Effect")->texture) << "and its glow";
    EXPECT_TRUE(made->Find<engine::Billboard>("MovementRoot/Effect")->IsEnabled());
    const auto hovers = made->Find<Node>("MovementRoot")->GetComponents<ui::TweenPosition>();
    // Exactly one hover tween is expected, and the assertion also guards the index 0 below.
    ASSERT_EQ(hovers.size(), 1u);
    EXPECT_TRUE(hovers[0]->IsEnabled()) << "the hover plays from the set-up";
}

TEST(SpriteUnit, TheShipsOfAFleetHoverOutOfStep) {
    // The fixed seed makes the forty draws the same on each run. With five equally likely delays,
    // forty draws leave one out less than once in a thousand seeds, so another seed would very
    // likely do as well.
    engine::Random random(7);
    std::set<float> delays;
    for (int made = 0; made < 40; ++made) {
        const Ref<Node> movement = Node::Create("MovementRoot");
        const Ref<ui::TweenPosition> hover = movement->AddComponent<ui::TweenPosition>();
        // The tween is switched off first, so finding it enabled afterwards proves that
        // StaggerHover did it.
        hover->SetEnabled(false);
        GalaxySpriteUnitController::StaggerHover(movement, random);
        EXPECT_TRUE(hover->IsEnabled());
        EXPECT_EQ(hover->Factor(), 0) << "each starts from its beginning";
        // The set folds repeated delays together, and whole seconds are exact as floats, so the
        // comparison below needs no tolerance.
        delays.insert(hover->delay);
    }
    EXPECT_EQ(delays, (std::set<float>{0, 1, 2, 3, 4})) << "whole seconds from 0 to 4";
}

}  // namespace
