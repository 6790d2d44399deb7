#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "harness/Frames.h"
#include "harness/HeapInUse.h"
#include "platform/render/Graphics.h"
#include "platform/render/KeptLayers.h"
#include "platform/render/Screen.h"
#include "platform/render/SpareSurfaces.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

// A layer kept over a screen of the window's size, shown and gone by turns, as the map's are when a player comes and
// goes. The software renderer holds a deleted texture's storage while a finished scene of its own that drew with it
// waits to be used again, as one does that took the picture's painting while the renderer was still busy with what came
// before. Each time the layer is kept again its picture takes the storage of the one let go, so the memory at rest is
// the same whether the renderer was busy or not, and no more than while the layer shows.
TEST(KeptLayers, APictureLetGoLeavesItsStorageToTheNextOfItsSize) {
    // A process that has drawn before holds spares and the renderer's own stores of larger frames, which would go
    // midway through the count: the spares age out first, and a busy round settles the stores.
    Graphics::Start();
    for (int frame = 0; frame < 3 * SpareSurfaces::kFrames && SpareSurfaces::Count() > 0; ++frame) World::Step(true);
    Screen::SetSize(1136, 640);
    const Ref<Node> stage = Templates::Build({"Test.xml", R"(<Node>
        <Camera position="0 0 -100" orthographic="true" orthographicSize="50" clear="color" background="000000"/>
        <Mesh scale="100" color="FF0000" blend="opaque"/>
        <Mesh name="Layer" scale="60" order="-2"><Material blend="additive" depthTest="false" keep="0.5">
          vec4 Shade() { return vec4(0.0, 0.25, 0.0, 0.0); }</Material></Mesh></Node>)"})
                                ->Clone();
    RenderTexture screen(1136, 640), elsewhere(1136, 640), further(1136, 640);
    const auto frame = [&] {
        RunFrames();
        Graphics::DrawFrame(&screen);
        Graphics::Finish();
    };
    // The first frame of a view draws the layer as it is, the second paints its picture.
    const auto show = [&](bool busy) {
        stage->Child("Layer")->SetActive(true);
        frame();
        // Work that the renderer is still filling in when the picture is painted.
        for (int layer = 0; layer < 100 && busy; ++layer) Graphics::Blit(&screen, &elsewhere);
        for (int layer = 0; layer < 100 && busy; ++layer) Graphics::Blit(&screen, &further);
        frame();
        frame();
    };
    const auto hide = [&] {
        stage->Child("Layer")->SetActive(false);
        RunSeconds(2.5);
        frame();
        frame();
    };
    // Once first, for what drawing makes only once, and once busy: the renderer makes the scenes that a busy frame
    // needs beside those it already has, a third of a megabyte each, and keeps them.
    Graphics::Blit(&screen, &elsewhere);
    Graphics::Blit(&screen, &further);
    show(false);
    hide();
    show(true);
    hide();
    std::vector<double> kept, atRest;
    for (const bool busy : {false, true, false, true}) {
        show(busy);
        EXPECT_EQ(KeptLayers::Held(), 1);
        kept.push_back(HeapInUseMegabytes());
        hide();
        EXPECT_EQ(KeptLayers::Held(), 0);
        atRest.push_back(HeapInUseMegabytes());
    }
    // A picture's colour and depth at this size are 5.5 MB; the renderer holding a picture's storage would add its
    // colour at least, 2.8 MB. Its own records of what it was asked to draw come in smaller pieces, a scene at a time,
    // more of them the further its threads fall behind, as on a loaded machine, and it keeps them till it uses the
    // scene again: they are held to half that. While the layer shows, the renderer may still hold what a busy frame's
    // scene asked for, so only the memory at rest is held to the least while shown.
    const double colour = 1136.0 * 640 * 4 / (1024 * 1024);
    EXPECT_LT(std::ranges::max(atRest) - std::ranges::min(atRest), colour / 2) << "at rest, busy or not";
    EXPECT_LT(std::ranges::max(atRest) - std::ranges::min(kept), colour / 2) << "at rest, against while shown";
}

}  // namespace
}  // namespace engine
