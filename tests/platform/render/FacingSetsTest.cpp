#include "platform/render/model/FacingSets.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

/// Models of every kind of shape, one mirrored and one with a spinning part, on a plane round the origin.
constexpr std::string_view kModels = R"(
  <Model source="Models/Galaxy/Field" position="-9 0 -6" rotation="0 30 0"/>
  <Model source="Models/Galaxy/GasCloud" position="0 0 -7"/>
  <Model source="Models/Ships/Frigate" position="8 1 -5" rotation="10 -50 8" colors="accent=#c33"/>
  <Model source="Models/Galaxy/Base" position="-7 0 5" scale="-1 1 1"/>
  <Model source="Models/Galaxy/Core" position="7 0 6"/>
  <Model source="Models/Ships/Carrier" position="0 2 0" rotation="0 120 0" scale=".6"/>)";

/// Each place that the camera looks at the origin from: round and about, above and below, near and far.
std::vector<Vec3> Eyes() {
    std::vector<Vec3> eyes;
    for (const float distance : {12.0f, 30.0f, 90.0f, 400.0f}) {
        for (const float elevation : {-60.0f, -5.0f, 20.0f, 52.0f, 89.0f}) {
            for (const float heading : {0.0f, 75.0f, 160.0f, 250.0f}) {
                const Quat turn = Quat::Euler({-elevation, heading, 0});
                eyes.push_back(turn * Vec3(0, 0, -distance));
            }
        }
    }
    return eyes;
}

/// The frame drawn from `eye`, and its triangles, with or without the facing sets.
std::pair<Image, int> DrawnFrom(const Ref<Camera>& camera, Vec3 eye, bool sets) {
    FacingSets::Enabled() = sets;
    camera->GetNode()->SetPosition(eye);
    camera->GetNode()->LookAt({});
    Image image = Graphics::Capture();
    FacingSets::Enabled() = true;
    return {std::move(image), Graphics::LastFrame().triangles};
}

TEST(FacingSets, LeaveOutOnlyWhatFacesAwaySoEveryFrameIsTheSameToThePixel) {
    Screen::SetSize(240, 160);
    for (const bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smoothed edges" : "unsmoothed");
        Graphics::Quality().smoothEdges = smooth;
        const Ref<Node> stage = Templates::Build({"Test.xml", R"(<Node><Camera name="Camera" fieldOfView="40"
            clear="color" background="000000"/>)" + std::string(kModels) +
                                                                  "</Node>"})
                                    ->Clone();
        const Ref<Camera> camera = stage->Child<Camera>("Camera");
        long all = 0, drawn = 0;
        for (const Vec3 eye : Eyes()) {
            SCOPED_TRACE(testing::Message() << eye.x << " " << eye.y << " " << eye.z);
            const auto [whole, wholeTriangles] = DrawnFrom(camera, eye, false);
            const auto [part, partTriangles] = DrawnFrom(camera, eye, true);
            ASSERT_EQ(whole.Width(), part.Width());
            int differing = 0;
            for (int y = 0; y < whole.Height(); ++y) {
                for (int x = 0; x < whole.Width(); ++x) differing += !(whole.At(x, y) == part.At(x, y));
            }
            EXPECT_EQ(differing, 0);
            EXPECT_LE(partTriangles, wholeTriangles);
            all += wholeTriangles;
            drawn += partTriangles;
        }
        // From far enough off, a closed mesh shows about half its triangles.
        EXPECT_LT(static_cast<double>(drawn), 0.75 * static_cast<double>(all));
        stage->DestroyNow();
    }
    Graphics::Quality() = {};
}

}  // namespace
}  // namespace engine
