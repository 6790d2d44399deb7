#include <gtest/gtest.h>

#include <set>

#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/marches/GalaxyMarchLineController.h"
#include "platform/render/Drawable.h"
#include "platform/render/Graphics.h"
#include "platform/render/Roster.h"

namespace {

/// The route markers and lines of the marches in view.
std::vector<engine::Drawable*> PathsInView() {
    std::vector<engine::Drawable*> paths;
    for (engine::Drawable* drawable : engine::Roster<engine::Drawable>::All()) {
        if (drawable->IsSeen() && drawable->GetNode()->FindInParents<GalaxyMarchLineController>()) {
            paths.push_back(drawable);
        }
    }
    return paths;
}

// A crowd of fleets at rest on the map: their route markers and lines look as they did when each had materials of
// its own, to the byte, and are drawn in a few calls where each took one.
TEST(MarchLooks, ManyPathsAtRestLookAsWithMaterialsOfTheirOwnInAFewCalls) {
    Driver driver;
    ShowCrowdedMap(driver, 1136, 640, 2);
    const std::vector<engine::Drawable*> paths = PathsInView();
    std::set<const engine::Material*> looks;
    for (const engine::Drawable* path : paths) looks.insert(path->SharedMaterial().Get());
    ASSERT_GT(paths.size(), 40u) << "the crowd's paths are in view";
    EXPECT_LE(looks.size(), 8u) << "paths of one colour share";

    // The first picture paints what the map keeps of its layers and models for the pictures after it.
    engine::Graphics::Capture();
    const engine::Image shared = engine::Graphics::Capture();
    const int sharedCalls = engine::Graphics::LastFrame().drawCalls;
    for (engine::Drawable* path : paths) path->OwnMaterial();
    const engine::Image own = engine::Graphics::Capture();
    const int ownCalls = engine::Graphics::LastFrame().drawCalls;

    int differing = 0;
    for (size_t i = 0; i < own.Pixels().size(); ++i) differing += !(own.Pixels()[i] == shared.Pixels()[i]);
    EXPECT_EQ(differing, 0);
    EXPECT_GE(ownCalls - sharedCalls, static_cast<int>((paths.size() - looks.size()) * 9 / 10))
        << ownCalls << " calls with materials of their own, " << sharedCalls << " shared";
}

}  // namespace
