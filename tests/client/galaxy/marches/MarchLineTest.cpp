/*
 * Checks how a march's path is drawn, using controllers cloned from the prefab, so that no march
 * has to be sent. Each test gives a path to Set and reads the line's points, markers and materials
 * straight back; frames are run just where a fade needs time. Markers stay in the list from one
 * drawing to the next, and their active flag tells which of them are in use.
 */
#include <gmock/gmock.h>

#include "client/content/loading/ResourcesLoader.h"
#include "client/galaxy/marches/GalaxyMarchLineController.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/render/effects/Line.h"

namespace {

// Holds one line ready for use; a test that needs a second one calls MakeLine with another parent.
class MarchLine : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        line = MakeLine("Lines");
    }

    // Cloning the prefab gives each line its own renderer and markers, and SetUp is called here
    // before any test can call Set.
    static Ref<GalaxyMarchLineController> MakeLine(const char* parent) {
        const Ref<GalaxyMarchLineController> made =
            ResourcesLoader::Instance()
                ->GetAssetObject<Node>("Prefabs/NewGalaxy/GalaxyMarchLineController")
                ->Clone(Node::Create(parent))
                ->GetComponent<GalaxyMarchLineController>();
        made->SetUp();
        return made;
    }

    // Counts active markers, since the size of the list also includes those kept from earlier,
    // longer drawings.
    int ShownMarkers() const {
        int shown = 0;
        for (const Ref<Node>& marker : line->NodeList()) shown += marker->IsActive() ? 1 : 0;
        return shown;
    }

    Ref<GalaxyMarchLineController> line;
};

TEST_F(MarchLine, AFullLineRunsThroughEveryNodeRaisedAndMarksOnlyItsEnds) {
    const std::vector<Vec3> path{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {20, 0, 10}};
    line->SetPositionOffsetY(0.03f);
    line->Set(GalaxyMarchTeamTag::SELF, path, true);
    // Setting the same path twice shows that the height does not add up: the points stay at 0.03
    // and do not reach 0.06.
    line->Set(GalaxyMarchTeamTag::SELF, path, true);
    const std::vector<Vec3>& points = line->LineRenderer()->points;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2], Vec3(10, 0.03f, 10)) << "the height goes on copies, once";
    EXPECT_EQ(path[2], Vec3(10, 0, 10));
    EXPECT_TRUE(line->IsLineEnabled());
    // Four nodes but two markers: the corners in between get none. Marker 0 stands at the start
    // and marker 1 at the end.
    EXPECT_EQ(ShownMarkers(), 2);
    EXPECT_EQ(line->NodeList()[1]->Position(), Vec3(20, 0.03f, 10));
}

TEST_F(MarchLine, AReducedLineIsAStubOfFiveUnitsEndingAtTheDestination) {
    // The last segment runs from z = 0 to z = 2. Five units back from its end along the same
    // direction is 2 - 5 = -3, which lies before the segment's own start.
    line->Set(GalaxyMarchTeamTag::ENEMY, {{0, 0, 0}, {100, 0, 0}, {100, 0, 2}}, false);
    const std::vector<Vec3>& points = line->LineRenderer()->points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].z, -3, 1e-4) << "along the last segment, though it is shorter";
    EXPECT_EQ(points[1], Vec3(100, 0, 2));
    EXPECT_FLOAT_EQ(line->LineRenderer()->startColor.a, 0);
    // The start marker still stands at the start.
    EXPECT_EQ(line->NodeList()[0]->Position(), Vec3(0, 0, 0));
}

TEST_F(MarchLine, AOneNodePathHasOneMarkerAndHidingSwitchesAllOff) {
    line->Set(GalaxyMarchTeamTag::SELF, {{0, 0, 0}, {5, 0, 0}}, true);
    // Going from two nodes to one leaves a marker over, which is switched off but stays in the
    // list.
    line->Set(GalaxyMarchTeamTag::SELF, {{3, 0, 3}}, true);
    EXPECT_EQ(ShownMarkers(), 1);
    EXPECT_EQ(line->NodeList().size(), 2u) << "markers are kept for later drawings";
    line->Hide();
    EXPECT_EQ(ShownMarkers(), 0);
    EXPECT_FALSE(line->IsLineEnabled());
}

TEST_F(MarchLine, MarkersClonedAfterSetNodeSizeHaveThatSize) {
    // The size has to be set first here, because Set is what clones the markers. It is applied to
    // each marker's NodePoint child.
    line->SetNodeSize({1.3f, 1.3f, 1.3f});
    line->Set(Color::White(), {{0, 0, 0}, {5, 0, 0}}, true);
    for (const Ref<Node>& marker : line->NodeList()) {
        EXPECT_EQ(marker->Child<Node>("NodePoint")->LocalScale(), Vec3(1.3f, 1.3f, 1.3f));
    }
}

TEST_F(MarchLine, AFadeInRunsFromTransparentToFullAndRestartsWhenStartedAgain) {
    line->Set(GalaxyMarchTeamTag::SELF, {{0, 0, 0}, {5, 0, 0}}, true);
    // Fetches the material on every call, because a line that fades may not be drawing with the
    // material it had before.
    const auto alpha = [&] { return line->LineRenderer()->SharedMaterial()->GetFloat("_transparency"); };
    const float full = alpha();
    line->StartTweenAlpha();
    driver.Frames(1);
    EXPECT_FLOAT_EQ(alpha(), 0);
    driver.Wait(0.1);
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), full);
    // Started again about 0.1 s into the first fade. Falling back to 0 shows that the running fade
    // was replaced, not left to finish.
    line->StartTweenAlpha();
    driver.Frames(1);
    EXPECT_FLOAT_EQ(alpha(), 0);
    driver.Wait(0.3);
    EXPECT_FLOAT_EQ(alpha(), full);
    // Long after a fade has ended, a new one runs as the first did.
    driver.Wait(1);
    line->StartTweenAlpha();
    driver.Frames(1);
    EXPECT_FLOAT_EQ(alpha(), 0);
    driver.Wait(0.1);
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), full);
}

TEST_F(MarchLine, PathsOfOneColourShareTheirMaterialsExceptWhileOneFadesIn) {
    const Ref<GalaxyMarchLineController> other = MakeLine("Others");
    const std::vector<Vec3> path{{0, 0, 0}, {5, 0, 0}};
    const auto marker = [](const Ref<GalaxyMarchLineController>& of) {
        return of->NodeList()[0]->Child<engine::Drawable>("NodePoint")->SharedMaterial();
    };
    line->Set(GalaxyMarchTeamTag::SELF, path, true);
    // The path and the reduced form differ from the first line's on purpose: the colour alone
    // decides whether materials are shared.
    other->Set(GalaxyMarchTeamTag::SELF, {{1, 0, 1}, {9, 0, 9}}, false);
    EXPECT_EQ(line->LineRenderer()->SharedMaterial(), other->LineRenderer()->SharedMaterial());
    EXPECT_EQ(marker(line), marker(other));
    EXPECT_EQ(marker(line)->GetColor(), Format::GetMarchTeamTagColor(GalaxyMarchTeamTag::SELF));

    other->Set(GalaxyMarchTeamTag::ENEMY, path, true);
    EXPECT_NE(marker(line), marker(other)) << "another colour, another material";
    EXPECT_EQ(marker(other)->GetColor(), Format::GetMarchTeamTagColor(GalaxyMarchTeamTag::ENEMY));

    other->Set(GalaxyMarchTeamTag::SELF, path, true);
    other->StartTweenAlpha();
    driver.Wait(0.1);
    // Read from the line that is not fading, while the other one is partway through.
    const float full = marker(line)->GetFloat("_alpha");
    EXPECT_FLOAT_EQ(
        full, line->GetNode()->Child<engine::Drawable>("NodeCloner/NodePoint")->SharedMaterial()->GetFloat("_alpha"));
    EXPECT_NE(marker(line), marker(other));
    EXPECT_LT(marker(other)->GetFloat("_alpha"), full);
    EXPECT_FLOAT_EQ(marker(line)->GetFloat("_alpha"), full) << "the other's fade leaves it as it is";
    // Long enough for the fade to end, after which the other line goes back to the shared
    // material, the very same object.
    driver.Wait(0.3);
    EXPECT_EQ(marker(line), marker(other));
    EXPECT_EQ(line->LineRenderer()->SharedMaterial(), other->LineRenderer()->SharedMaterial());
}

}  // namespace
