/*
 * Checks that GalaxyMapManager builds its grid markers over several frames and that a key switches
 * its grid lines on and off.
 */
#include <gmock/gmock.h>

#include "client/tools/map_editor/view/GalaxyMapManager.h"
#include "harness/ExpectedError.h"
#include "harness/Frames.h"
#include "platform/input/InputFeed.h"

namespace {

TEST(GridViewer, MakesOneMarkerAFrameColumnByColumn) {
    const Ref<GalaxyMapManager> viewer = Node::Create("Camera")->AddComponent<GalaxyMapManager>();
    viewer->GridPrefab = Node::CreateTemplate("Cell");
    RunFrames(1);
    viewer->CreateGrids(2, 3);
    // The first marker is made within the call itself; the other five need frames.
    EXPECT_EQ(viewer->GridContainer()->ChildCount(), 1);
    RunFrames(6);
    ASSERT_EQ(viewer->GridContainer()->ChildCount(), 6);
    EXPECT_EQ(viewer->GridContainer()->ChildAt(0)->Name(), "0,0");
    EXPECT_EQ(viewer->GridContainer()->ChildAt(3)->Name(), "1,0");
    // Ids count down each column: column 1, row 2 of a grid three high is 1 * 3 + 2 = 5.
    EXPECT_EQ(viewer->Grids().at(1).at(2)->ID, 5);
    viewer->CleanGrids();
    EXPECT_TRUE(viewer->Grids().empty());
}

TEST(GridViewer, TheKeyGTogglesTheLinesWhichWantAMaterial) {
    const Ref<GalaxyMapManager> viewer = Node::Create("Camera")->AddComponent<GalaxyMapManager>();
    RunFrames(1);
    const ExpectedError error("Please Assign a material on the inspector");
    for (bool shown : {true, false}) {
        engine::InputFeed::KeyDown(engine::Key::G);
        RunFrames(1);
        // Without the release the second press would not count as a new one.
        engine::InputFeed::KeyUp(engine::Key::G);
        RunFrames(1);
        EXPECT_EQ(viewer->IsShowingGridLine(), shown);
    }
}

}  // namespace
