/*
 * Feeds made-up mouse input to a MapEditorTouch and checks which events it raises and in what
 * order. The fixture's handlers append names to one list, so a test presses and releases through
 * InputFeed, runs frames to let the input through, and compares the list. Time counts as much as
 * order, because the delayed release comes only after a wait that a second press cuts off. The
 * last test leaves events aside and checks how a screen point falls on the ground plane.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "client/tools/map_editor/MapEditorTouch.h"
#include "harness/Frames.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using namespace SV_MapEditor;
using engine::InputFeed;
using engine::MouseButton;

namespace {

/// The editor's mouse over a camera 100 units above the plane, looking straight down, with every event written down.
class EditorMouse : public testing::Test {
protected:
    void SetUp() override {
        const Ref<Node> eye = Node::Create("Eye");
        eye->SetPosition({0, 100, 0});
        eye->SetEuler({90, 0, 0});
        camera = eye->AddComponent<engine::Camera>();
        touch = Node::Create("Editor")->AddComponent<MapEditorTouch>();
        touch->SetUp(camera);
        // The name is captured by value, since the joined text passed in is gone by the time an
        // event fires.
        const auto note = [this](std::string name) {
            return Action<Vec3>::Ownerless([this, name](Vec3) { events.push_back(name); });
        };
        for (size_t button = 0; button < 2; ++button) {
            const std::string side = button == 0 ? "left " : "right ";
            touch->ButtonDownEvent.at(button) += note(side + "down");
            touch->ButtonUpEvent.at(button) += note(side + "up");
            touch->DelayButtonUpEvent.at(button) += note(side + "delayed up");
            touch->DoubleButtonDownEvent.at(button) += note(side + "double down");
            touch->DoubleButtonUpEvent.at(button) += note(side + "double up");
        }
        // Only the left button's drag is recorded.
        touch->ButtonDragEvent.at(0) += Action<Vec3, Vec3>::Ownerless([this](Vec3, Vec3) { events.push_back("drag"); });
        RunFrames(1);
    }

    // Press and release fall in separate frames, so a click takes two frames and both halves are
    // seen.
    void Click(MouseButton button) {
        InputFeed::MouseDown(button, middle);
        RunFrames(1);
        InputFeed::MouseUp(button, middle);
        RunFrames(1);
    }

    Vec2 middle = engine::Screen::Size() / 2;
    Ref<engine::Camera> camera;
    Ref<MapEditorTouch> touch;
    std::vector<std::string> events;
};

TEST_F(EditorMouse, AClickIsAPressAReleaseAndLaterADelayedRelease) {
    Click(MouseButton::Left);
    EXPECT_THAT(events, testing::ElementsAre("left down", "left up"));
    RunSeconds(0.2);
    EXPECT_THAT(events, testing::ElementsAre("left down", "left up", "left delayed up"));
}

TEST_F(EditorMouse, ASecondPressSoonAfterIsADoublePressThatCancelsTheDelayedRelease) {
    Click(MouseButton::Left);
    Click(MouseButton::Left);
    // Waits longer than a delayed release takes, so its absence from the exact list means it was
    // cancelled.
    RunSeconds(0.3);
    EXPECT_THAT(events, testing::ElementsAre("left down", "left up", "left double down", "left double up"));
}

TEST_F(EditorMouse, TwoSlowClicksAreTwoClicks) {
    Click(MouseButton::Left);
    RunSeconds(0.2);
    Click(MouseButton::Left);
    RunSeconds(0.2);
    EXPECT_EQ(std::ranges::count(events, "left delayed up"), 2);
    EXPECT_EQ(std::ranges::count(events, "left double down"), 0);
}

TEST_F(EditorMouse, APressOfTheOtherButtonIsAnOrdinaryOne) {
    Click(MouseButton::Left);
    InputFeed::MouseDown(MouseButton::Right, middle);
    RunFrames(1);
    // The right press falls within the left button's wait, yet it is no double press: that needs
    // the same button twice.
    EXPECT_THAT(events, testing::ElementsAre("left down", "left up", "right down"));
    InputFeed::MouseUp(MouseButton::Right, middle);
    RunSeconds(0.3);
    EXPECT_THAT(events, testing::Contains("right delayed up"));
    EXPECT_THAT(events, testing::Not(testing::Contains("left delayed up"))) << "the right release restarted the wait";
}

TEST_F(EditorMouse, OnlyMovementDragsAndADisabledMouseRaisesNothing) {
    InputFeed::MouseDown(MouseButton::Left, middle);
    RunFrames(3);
    EXPECT_THAT(events, testing::Not(testing::Contains("drag")));
    InputFeed::MouseMove(middle + Vec2{20, 0});
    RunFrames(1);
    EXPECT_THAT(events, testing::Contains("drag"));
    InputFeed::MouseUp(MouseButton::Left, middle);
    // Lets the delayed release arrive before the list is cleared, so anything recorded later would
    // come from the disabled mouse.
    RunSeconds(0.3);
    events.clear();
    touch->EnableTouch(false);
    Click(MouseButton::Left);
    RunSeconds(0.3);
    EXPECT_TRUE(events.empty());
}

TEST_F(EditorMouse, TheScreenCentreFallsStraightBelowADownwardCamera) {
    const Vec3 ground = MapEditorTouch::ScreenPointToPlanePoint(*camera, {middle.x, middle.y, 0});
    EXPECT_NEAR(ground.x, 0, 1e-3);
    EXPECT_NEAR(ground.z, 0, 1e-3);
    // The height is exact because the point lies on the plane, while x and z may carry rounding
    // from the camera's rotation.
    EXPECT_EQ(ground.y, 0);
}

}  // namespace
