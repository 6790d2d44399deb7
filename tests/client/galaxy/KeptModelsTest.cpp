#include <gtest/gtest.h>

#include "client/galaxy/GalaxySceneFixture.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshView.h"
#include "platform/render/Roster.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/StarField.h"
#include "platform/render/model/ModelPictures.h"
#include "platform/render/model/ModelView.h"

namespace {

using engine::Image;
using engine::ModelPictures;
using engine::ModelView;

constexpr int kFarLevels = 24;

struct Difference {
    int pixels = 0;
    int largest = 0;
    /// Pixels that differ by more than kFarLevels once both pictures are softened over three by three pixels: what
    /// outlines up to half a pixel off cannot explain.
    int unexplained = 0;
};

int LevelsApart(engine::Pixel p, engine::Pixel q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
}

/// The sum of each channel over the three by three pixels round one.
std::array<int, 3> Softened(const Image& image, int x, int y) {
    std::array<int, 3> sum{};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const engine::Pixel p =
                image.At(std::clamp(x + dx, 0, image.Width() - 1), std::clamp(y + dy, 0, image.Height() - 1));
            sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
        }
    }
    return sum;
}

Difference Compare(const Image& kept, const Image& drawn) {
    Difference difference;
    for (int y = 0; y < kept.Height(); ++y) {
        for (int x = 0; x < kept.Width(); ++x) {
            const int apart = LevelsApart(kept.At(x, y), drawn.At(x, y));
            if (apart == 0) continue;
            ++difference.pixels;
            difference.largest = std::max(difference.largest, apart);
            const std::array<int, 3> a = Softened(kept, x, y), b = Softened(drawn, x, y);
            int softApart = 0;
            for (int c = 0; c < 3; ++c) softApart = std::max(softApart, std::abs(a[c] - b[c]));
            difference.unexplained += softApart > kFarLevels * 9;
        }
    }
    return difference;
}

std::vector<ModelView*> KeptModelViews() {
    std::vector<ModelView*> models;
    for (engine::Drawable* drawable : engine::Roster<engine::Drawable>::All()) {
        if (auto* model = dynamic_cast<ModelView*>(drawable); model && model->kept) models.push_back(model);
    }
    return models;
}

/// The layers below the map drawn as they are, never through a picture of them kept while the view stands still, so
/// that the two pictures of one view differ only by the models'.
void KeepNoLayers() {
    for (engine::Drawable* drawable : engine::Roster<engine::Drawable>::All()) {
        if (auto* stars = dynamic_cast<engine::StarField*>(drawable)) stars->keep = 0;
        if (auto* mesh = dynamic_cast<engine::MeshView*>(drawable)) mesh->SharedMaterial()->keep = 0;
    }
}

/// The screen as the kept models show, and as they would be drawn without their pictures.
std::pair<Image, Image> KeptAndDrawn() {
    const Image kept = engine::Graphics::Capture();
    const std::vector<ModelView*> models = KeptModelViews();
    for (ModelView* model : models) model->kept = false;
    const Image drawn = engine::Graphics::Capture();
    for (ModelView* model : models) model->kept = true;
    return {kept, drawn};
}

/// The pixels of the screen that the kept models cover, and of those the ones that their pictures leave bare.
struct Coverage {
    int covered = 0;
    int leftBare = 0;
};

Coverage Covered(const Image& kept, const Image& drawn) {
    const std::vector<ModelView*> models = KeptModelViews();
    for (ModelView* model : models) model->SetEnabled(false);
    const Image bare = engine::Graphics::Capture();
    for (ModelView* model : models) model->SetEnabled(true);
    Coverage coverage;
    for (size_t i = 0; i < bare.Pixels().size(); ++i) {
        if (bare.Pixels()[i] == drawn.Pixels()[i]) continue;
        ++coverage.covered;
        coverage.leftBare += kept.Pixels()[i] == bare.Pixels()[i];
    }
    return coverage;
}

struct Sight {
    int width = 0;
    int height = 0;
    int zoom = 0;
};

class KeptModels : public testing::TestWithParam<Sight> {};

// A crowd of fields and travelling fleets, panned as the map's figures pan it: each frame shows them through pictures
// painted from the view of some frames before and moved by whole pixels, and looks as they would drawn anew but for
// outlines up to half a pixel off.
TEST_P(KeptModels, FieldsAndFleetsLookTheSameThroughTheirPicturesAsTheViewPans) {
    const auto [width, height, zoom] = GetParam();
    Driver driver;
    const Ref<GalaxyMain> galaxy = ShowCrowdedMap(driver, width, height, zoom);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    KeepNoLayers();
    const Ref<Node> rig = galaxy->galaxyCamera;
    const int painted = ModelPictures::Painted(), reused = ModelPictures::Reused();

    const auto [keptFirst, drawnFirst] = KeptAndDrawn();
    const int fields = ModelPictures::Painted() - painted;
    EXPECT_GT(fields, 100) << "the crowd's fields and fleets in view are painted";
    const Difference first = Compare(keptFirst, drawnFirst);
    const auto [covered, leftBare] = Covered(keptFirst, drawnFirst);
    // Painted from the view's own projection, pixel for pixel; only the depth kept in eight bits may decide an
    // overlap of two rocks otherwise. The quads that show the pictures, fitted to the pixels that the models' corners
    // reach, leave out none of their pixels: a few show what lies behind where that depth decides (4 and 9 at zoom 3,
    // 5 with quads round the models' boxes), a picture cut by a pixel all round would leave thousands.
    EXPECT_LT(leftBare, covered / 10000) << "of " << covered;
    EXPECT_LT(first.pixels, covered / 50) << "largest " << first.largest;
    EXPECT_LT(first.unexplained, covered / 1000);

    int largest = 0, unexplained = 0;
    constexpr int kFrames = 16;
    for (int frame = 0; frame < kFrames; ++frame) {
        rig->SetPosition(rig->Position() + Vec3{0.5f, 0, 0.15f});
        driver.Wait(0.02);
        const auto [kept, drawn] = KeptAndDrawn();
        const Difference difference = Compare(kept, drawn);
        largest = std::max(largest, difference.largest);
        unexplained = std::max(unexplained, difference.unexplained);
    }
    const int repainted = ModelPictures::Painted() - painted - fields;
    EXPECT_LT(repainted, fields * kFrames / 2) << "most frames show most pictures as they were";
    EXPECT_GT(ModelPictures::Reused() - reused, repainted);
    // Some 10 % of the pixels that the models cover at 1136 x 640 and 4 % at 2400 x 1080; a picture a pixel off would
    // leave twice as many.
    EXPECT_LT(unexplained, covered / 7) << "only outlines differ, up to half a pixel off, largest " << largest;
}

// The worker contexts paint a frame's pictures, each its share at once with the others, to the byte as the first
// context paints them alone. The screen's size is changed and given back between the two frames, which has every
// picture painted again from the same view.
TEST_P(KeptModels, PaintedByTheWorkersAsByTheFirstContextAlone) {
    const auto [width, height, zoom] = GetParam();
    Driver driver;
    ShowCrowdedMap(driver, width, height, zoom);
    engine::Graphics::Start();
    const auto frame = [](int contexts) {
        engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false, .drawingContexts = contexts};
        return engine::Graphics::Capture();
    };
    const auto paintedAgain = [&](int contexts) {
        engine::Screen::SetSize(width + 2, height);
        frame(1);
        engine::Screen::SetSize(width, height);
        const int painted = ModelPictures::Painted(), onWorkers = ModelPictures::PaintedOnWorkers();
        const Image image = frame(contexts);
        return std::tuple{image, ModelPictures::Painted() - painted, ModelPictures::PaintedOnWorkers() - onWorkers};
    };
    const auto [alone, paintedAlone, byWorkersAlone] = paintedAgain(1);
    const auto [shared, paintedShared, byWorkers] = paintedAgain(4);
    EXPECT_GT(paintedAlone, 100);
    EXPECT_EQ(paintedShared, paintedAlone);
    EXPECT_EQ(byWorkersAlone, 0);
    // Four shares of about as many triangles each: three of them on workers.
    EXPECT_GT(byWorkers, paintedShared / 2);
    EXPECT_LT(byWorkers, paintedShared);
    int apart = 0;
    for (size_t i = 0; i < alone.Pixels().size(); ++i) apart += !(alone.Pixels()[i] == shared.Pixels()[i]);
    EXPECT_EQ(apart, 0) << "pixels of " << alone.Pixels().size();
}

// Pages of pictures are added when a frame needs more, also after the frame has shown pictures of the pages it has:
// those keep their pixels. One field is kept alone first (one page), then the whole crowd comes into view at once; the
// frame looks to the byte as it does once every picture is painted again from the same view.
TEST_P(KeptModels, KeepTheirPicturesAsPagesAreAdded) {
    const auto [width, height, zoom] = GetParam();
    Driver driver;
    ShowCrowdedMap(driver, width, height, zoom);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    KeepNoLayers();
    const std::vector<ModelView*> models = KeptModelViews();
    ASSERT_GT(models.size(), 100u);
    // A frame at another size first, as the last frame below has one, after which the map's plates are laid out alike.
    const auto paintedAgain = [&] {
        engine::Screen::SetSize(width + 2, height);
        engine::Graphics::Capture();
        engine::Screen::SetSize(width, height);
        return engine::Graphics::Capture();
    };
    for (ModelView* model : models) model->SetEnabled(model == models.front());
    paintedAgain();
    EXPECT_EQ(ModelPictures::Pages(), 1);
    for (ModelView* model : models) model->SetEnabled(true);
    const int reused = ModelPictures::Reused();
    const Image grown = engine::Graphics::Capture();
    EXPECT_GT(ModelPictures::Pages(), 2) << "pages were added";
    EXPECT_EQ(ModelPictures::Reused() - reused, 1) << "the first field was shown as it was";
    const int painted = ModelPictures::Painted();
    const Image again = paintedAgain();
    EXPECT_GT(ModelPictures::Painted() - painted, 200);
    int apart = 0;
    for (size_t i = 0; i < grown.Pixels().size(); ++i) apart += !(grown.Pixels()[i] == again.Pixels()[i]);
    EXPECT_EQ(apart, 0) << "pixels of " << grown.Pixels().size();
}

INSTANTIATE_TEST_SUITE_P(Sights, KeptModels, testing::Values(Sight{1136, 640, 3}, Sight{2400, 1080, 3}),
                         [](const auto& info) {
                             return fmt::format("{}x{}_zoom{}", info.param.width, info.param.height, info.param.zoom);
                         });

}  // namespace

// The pictures go with the map: once it has been left, within seconds, whether frames are drawn meanwhile or not.
TEST(KeptModelPictures, GoOnceTheMapHasBeenLeft) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 2\n core NeighbourLife 0\n core Crowd 400 60 11 4 11");
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
    driver.Wait(8);
    GalaxyMain::instance->SetCamToZoomLevel(3);
    driver.Wait(3);
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    engine::Graphics::Capture();
    EXPECT_GT(ModelPictures::Pages(), 0);
    // The colour of all eight pages, made at once, and the depth of each page painted into.
    EXPECT_DOUBLE_EQ(ModelPictures::Megabytes(), 32 + 4 * ModelPictures::Pages());
    driver.Play("tap Bottom/Home/Btn\n until HeliumPlant\n wait 3");
    EXPECT_EQ(ModelPictures::Pages(), 0);
    EXPECT_EQ(ModelPictures::Megabytes(), 0);
}

// The pages' colour is made as the map opens, so that no frame of play waits for it, and goes with the map.
TEST(KeptModelPictures, HaveTheirSheetMadeAsTheMapOpensAndLetGoWithIt) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 2");
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = false};
    EXPECT_EQ(ModelPictures::Megabytes(), 0);
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
    // Held before any page.
    EXPECT_EQ(ModelPictures::Pages(), 0);
    EXPECT_EQ(ModelPictures::Megabytes(), 32);
    driver.Play("tap Bottom/Home/Btn\n until HeliumPlant\n wait 3");
    EXPECT_EQ(ModelPictures::Pages(), 0);
    EXPECT_EQ(ModelPictures::Megabytes(), 0);
}
