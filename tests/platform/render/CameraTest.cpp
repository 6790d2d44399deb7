/*
 * Checks a camera's projection against points worked out by hand, its conversions against one
 * another, and how a drawable learns whether a camera sees it. The billboards are never handed the
 * camera, so a test's camera must be standing before they are asked. IsSeen answers at once, while
 * listeners need a frame to run before a move is noticed.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness/Frames.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/Billboard.h"

namespace engine {
namespace {

// The camera keeps its defaults, at the origin and looking along +z, and the expected numbers rest
// on that.
Ref<Camera> MakeCamera() {
    return Node::Create("Camera")->AddComponent<Camera>();
}

TEST(Camera, ProjectsKnownPoints) {
    Screen::SetSize(200, 100);
    const Ref<Camera> camera = MakeCamera();
    camera->fieldOfView = 90;
    // At 10 ahead, 90 degrees reach 10 up and, on a screen twice as wide as high, 20 to the side.
    // The point lies half way to both edges, so at three quarters of 200 and of 100; z stays the
    // distance ahead.
    EXPECT_TRUE(Vec3::Near(camera->WorldToScreen({10, 5, 10}), {150, 75, 10}, 1e-3f));
    EXPECT_LT(camera->WorldToScreen({0, 0, -4}).z, 0);

    camera->orthographic = true;
    camera->viewport = {0.5f, 0, 0.5f, 1};
    // The right half of the screen is a square of 100 pixels, so the view reaches 5 sideways as it
    // does upwards, and the point falls on its top left corner whatever its depth.
    EXPECT_TRUE(Vec3::Near(camera->WorldToScreen({-5, 5, 77}), {100, 100, 77}, 1e-3f));
}

TEST(Camera, PointsRaysAndMatricesAgree) {
    const Ref<Camera> camera = MakeCamera();
    // Place, turn, scale and viewport are all off their defaults, so a step that one conversion
    // leaves out shows as a mismatch.
    camera->GetNode()->SetPosition({3, 80, 70});
    camera->GetNode()->SetEuler({45, 180, 10});
    camera->GetNode()->SetLocalScale(7);
    camera->viewport = {0.1f, 0.2f, 0.6f, 0.7f};
    const Vec3 world{5, 2, -4};
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreen(world);
        EXPECT_TRUE(Vec3::Near(camera->ScreenToWorld(screen), world, 1e-3f));
        const Ray ray = camera->ScreenRay(screen.XY());
        // Measured from the ray's own origin, this holds wherever the ray starts, but needs a
        // direction of length 1.
        EXPECT_TRUE(Vec3::Near(ray.PointAt(Vec3::Distance(ray.origin, world)), world, 1e-2f));
        const Vec2 drawn = camera->View().viewProjection.ProjectPoint(world).XY();
        EXPECT_TRUE(Vec2::Near((drawn + Vec2::One()) / 2, camera->WorldToViewport(world).XY(), 1e-4f));
    }
}

TEST(Camera, KnowsWhatItSeesWithoutGl) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<Node> node = Node::Create("Thing");
    const Ref<Billboard> thing = node->AddComponent<Billboard>();
    const std::pair<Vec3, bool> places[] = {
        {{0, 0, 9}, true}, {{0, 0, -9}, false}, {{99, 0, 9}, false}, {{0, 0, 2000}, false}};
    for (const auto& [position, seen] : places) {
        node->SetPosition(position);
        EXPECT_EQ(thing->IsSeen(), seen) << position.x << " " << position.z;
    }
    node->SetPosition({0, 0, 9});
    // The billboard is back in view, so only the mask can hide it.
    camera->layerMask = MaskOf(kUiLayer);
    EXPECT_FALSE(thing->IsSeen());

    RenderTexture picture(4, 4);
    // Only a process that has not drawn yet has no GL to draw with.
    if (Graphics::IsStarted()) GTEST_SKIP() << "an earlier test of this process started drawing";
    camera->RenderInto(&picture);
    EXPECT_EQ(picture.Read().At(0, 0), Pixel());
    EXPECT_FALSE(Graphics::IsStarted());
}

TEST(Camera, TellsADrawableThatListensWhenItComesIntoViewAndLeavesIt) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<Billboard> thing = Node::Create("Thing")->AddComponent<Billboard>();
    thing->GetNode()->SetPosition({0, 0, -9});
    // Held by the listeners too, which hear the thing leave view as it goes after the test.
    const auto heard = std::make_shared<std::string>();
    const Action<> in{thing, [heard] { *heard += "in "; }}, out{thing, [heard] { *heard += "out "; }};
    thing->ListenToSight(in, out);
    RunFrames();
    EXPECT_EQ(*heard, "");
    thing->GetNode()->SetPosition({0, 0, 9});
    RunFrames(3);
    EXPECT_EQ(*heard, "in ");
    camera->GetNode()->SetEuler({0, 180, 0});
    RunFrames();
    EXPECT_EQ(*heard, "in out ");
    camera->GetNode()->SetEuler({});
    RunFrames();
    // The "out " comes from this call itself, with no frame run after it.
    thing->SetEnabled(false);
    EXPECT_EQ(*heard, "in out in out ");
    // Disabled, it is not watched, and it starts unseen when it comes back.
    RunFrames();
    thing->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(*heard, "in out in out in ");
    // No longer listened to, it is not told; listened to again, it is, from where it stood when last watched.
    thing->StopListeningToSight(in, out);
    camera->GetNode()->SetEuler({0, 180, 0});
    RunFrames(2);
    EXPECT_EQ(*heard, "in out in out in ");
    thing->ListenToSight(in, out);
    RunFrames();
    EXPECT_EQ(*heard, "in out in out in out ");
}

}  // namespace
}  // namespace engine
