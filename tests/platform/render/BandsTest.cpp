#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/KeptLayers.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Pattern.h"
#include "platform/render/Screen.h"
#include "platform/render/gpu/Context.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

/// Opaque models under a sky, with an outline, see-through and additive things, a layer at the far plane, a kept
/// layer over the screen, a star field and a line, spread over the whole screen.
std::string World() {
    std::string world = R"(<Node>
      <Camera name="Camera" position="0 40 -70" rotation="30 0 0" fieldOfView="50" clear="backdrop"/>
      <Sky seed="5" stars="300"/>
      <Mesh scale="6" position="-20 6 -10" color="FF8040" blend="opaque"><With type="Outline" color="00FFFF" width="3"/></Mesh>
      <Mesh scale="200" rotation="90 0 0" position="0 -3 0" order="-5"><Material behind="true" depthTest="false">
        vec4 Shade() { return vec4(0.0, 0.05, 0.1, 0.4) * (0.5 + 0.5 * sin(vWorld.x)); }</Material></Mesh>
      <Mesh scale="300" position="0 20 60" order="-3"><Material blend="additive" depthTest="false" keep="5">
        vec4 Shade() { return vec4(0.05, 0.0, 0.08, 0.0) * (1.0 + sin(vWorld.x * 0.1)); }</Material></Mesh>
      <StarField position="0 -2 0" cell="3" pixels="1.4" brightness="1.4" tint="CFE2FF"/>
      <Line points="-40 2 -30; 0 10 0; 40 2 30" width="1.5" pattern="solid" color="FF40FF"/>)";
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 12; ++column) {
            world += fmt::format(
                R"(<Model source="Models/Ships/Frigate" position="{} 0 {}" rotation="0 {} 0" scale="1.5"/>)",
                column * 9 - 50, row * 7 - 20, (row * 12 + column) * 37);
        }
    }
    for (int i = 0; i < 40; ++i) {
        world += fmt::format(R"(<Billboard size="3" position="{} 8 {}" color="40FF4080"/>)", i * 2 - 40, i);
        world +=
            fmt::format(R"(<Billboard size="4" position="{} 12 {}" pattern="spark" blend="additive" color="FFD080"/>)",
                        i * 3 - 60, -i);
    }
    return world + "</Node>";
}

/// An interface list with a clipped, softened run over the middle of the screen.
class Overlay : public DrawListSource {
public:
    Overlay() {
        const auto corner = [](float x, float y) {
            return Vertex2D{{x, y, 0}, {x / 40 + 0.5f, y / 20 + 0.5f}, Pixel{100, 110, 128, 128}, {0, 0}};
        };
        m_List.Add({}, std::array{corner(-30, -10), corner(-30, 10), corner(30, 10), corner(30, -10)});
        m_List.clip = Rect(-25, -8, 50, 16);
        m_List.clipSoftness = {3, 2};
        m_List.order = 10;
    }

private:
    void Collect(const Camera&, std::vector<const DrawList*>& lists) override { lists.push_back(&m_List); }
    DrawList m_List;
};

struct Size {
    int width = 0;
    int height = 0;
};

class Bands : public testing::TestWithParam<Size> {};

/// The frames that several contexts draw, each a run of the shared things, are those that one draws, to the byte: the
/// renderer paints the runs in the order the contexts hand them over, which is the queue's. No texture is bound while
/// the contexts draw at once (which logs an error): the software renderer, binding one, reads the other contexts' work
/// unguarded and now and then faults.
TEST_P(Bands, DrawTheSamePixelsAsOneContext) {
    Screen::SetSize(GetParam().width, GetParam().height);
    Graphics::Start();
    const Ref<Node> world = Templates::Build({"Bands.xml", World()})->Clone();
    const Overlay overlay;
    const Ref<Node> camera = world->Child("Camera");
    // The view moves in the first two frames, which draw the kept layer as it is; the third paints its picture.
    const auto frames = [&](int contexts) {
        Graphics::Quality() = {
            .smoothEdges = false, .imageEffects = false, .drawingContexts = contexts, .bandedTriangles = 0};
        std::vector<Image> drawn;
        for (const float x : {0.0f, 0.5f, 0.5f}) {
            camera->SetPosition({x, 40, -70});
            drawn.push_back(Graphics::Capture());
        }
        return drawn;
    };
    const int before = KeptLayers::Drawn();
    const std::vector<Image> one = frames(1);
    const FrameTotals onOne = Graphics::LastFrame();
    const int paintedForOne = KeptLayers::Drawn() - before;
    const std::vector<Image> four = frames(4);
    EXPECT_GE(paintedForOne, 1);
    EXPECT_EQ(KeptLayers::Drawn() - before - paintedForOne, paintedForOne) << "the kept layer's pictures";
    EXPECT_GE(gpu::Context::Workers(), 1) << "no worker context could be made";
    for (size_t frame = 0; frame < one.size(); ++frame) {
        ASSERT_EQ(one[frame].Pixels().size(), four[frame].Pixels().size());
        size_t differ = 0;
        int most = 0;
        for (size_t i = 0; i < one[frame].Pixels().size(); ++i) {
            const Pixel a = one[frame].Pixels()[i], b = four[frame].Pixels()[i];
            if (a == b) continue;
            ++differ;
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
        EXPECT_EQ(differ, 0u) << "frame " << frame << ", by up to " << most;
    }
    // Each item is drawn by one context.
    EXPECT_EQ(Graphics::LastFrame().triangles, onOne.triangles);
    EXPECT_GT(Graphics::LastFrame().slowestBandMs, 0) << "nothing was shared";
    EXPECT_GT(onOne.triangles, 20'000);
    Graphics::Quality() = {};
    world->DestroyNow();
}

/// Where opaque things meet at one depth, the one drawn last shows; a wall of squares, each drawn three times over in
/// three colours at one place and overlapping its neighbours, has such ties wherever the runs of the contexts are cut,
/// and one context's order settles each of them. Glowing squares over it, many calls that bind no texture, are the
/// last things, which the contexts share too once the rest is drawn.
TEST(Bands, SettleTiesAsOneContextDoes) {
    Screen::SetSize(1136, 640);
    Graphics::Start();
    std::string wall =
        R"(<Node><Camera name="Camera" position="0 10 -60" rotation="10 0 0" fieldOfView="50" clear="color"/>)";
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 25; ++column) {
            for (const char* color : {"FF4020", "20FF40", "4020FF"}) {
                wall += fmt::format(R"(<Mesh scale="6" position="{} {} 0" color="{}" blend="opaque"/>)",
                                    column * 3.5f - 42, row * 3 - 8, color);
            }
        }
    }
    for (int glow = 0; glow < 120; ++glow) {
        wall += fmt::format(R"(<Mesh scale="4" position="{} {} -1" color="402810" blend="additive"/>)",
                            (glow % 20) * 4.2f - 40, (glow / 20) * 5 - 6);
    }
    const Ref<Node> world = Templates::Build({"Ties.xml", wall + "</Node>"})->Clone();
    const auto frame = [&](int contexts, long banded) {
        Graphics::Quality() = {
            .smoothEdges = false, .imageEffects = false, .drawingContexts = contexts, .bandedTriangles = banded};
        return Graphics::Capture();
    };
    const Image one = frame(1, 0);
    // Every context shares the glows, few as they are, so that ties are cut between all of them.
    for (const int contexts : {2, 4, 7}) {
        const Image many = frame(contexts, 0);
        EXPECT_GT(Graphics::LastFrame().slowestBandMs, 0) << contexts << " contexts shared nothing";
        size_t differ = 0;
        for (size_t i = 0; i < one.Pixels().size(); ++i) differ += one.Pixels()[i] == many.Pixels()[i] ? 0 : 1;
        EXPECT_EQ(differ, 0u) << contexts << " contexts";
    }
    Graphics::Quality() = {};
    world->DestroyNow();
}

/// Added light looks the same in any order, so the queue puts what binds a texture among it before the rest, which
/// can then end the queue for the contexts to share, whichever material lies at the higher address.
TEST(Bands, ShareTheLastLightsThatBindNoTextureBesideSomeThatDo) {
    Screen::SetSize(1136, 640);
    Graphics::Start();
    const Viewpoint view({0, 0, -10}, Quat::Identity(), Mat4::Perspective(50, 1136.0f / 640, 0.3f, 100), 640);
    const Shared<Mesh> quad = Mesh::Quad();
    const Ref<Material> solid = Material::Lit();
    // Side by side, so that ordered by address alone the one that binds a texture would come last.
    std::array<Material, 2> lights{Material(Shader::Named("unlit"), Blend::Additive),
                                   Material(Shader::Named("unlit"), Blend::Additive)};
    lights[1].SetTexture("_MainTex", PatternTexture(Pattern::Glow));
    RenderTexture target(1136, 640);
    gpu::Pass pass(gpu::Target::Of(target), view);
    const auto prepared = [&](int lightCount) {
        DrawQueue queue(view);
        for (int i = 0; i < lightCount; ++i) {
            const Mat4 place = Mat4::TRS({(i % 10) - 4.5f, (i / 10 % 10) - 4.5f, 5}, Quat::Identity(), Vec3::One());
            if (i < 100) queue.AddMesh(*quad, *solid, place, Color::White());
            queue.AddMesh(*quad, lights[0], place, Color::White());
            if (i % 10 == 0 && i < 100) queue.AddMesh(*quad, lights[1], place, Color::White());
        }
        queue.Prepare(pass, {}, 4);
        EXPECT_EQ(queue.Shares(), 4);
        return queue.TailShares();
    };
    EXPECT_EQ(prepared(100), 4);
}

/// The work before drawing may have the queue ordered and its quads batched while it waits for other contexts, then
/// the caller's own work done: once however often it asks, and the queue draws as it would have without.
TEST(Bands, OrderTheQueueOnceWhileTheWorkBeforeDrawingWaits) {
    Screen::SetSize(320, 180);
    Graphics::Start();
    const Viewpoint view({0, 0, -10}, Quat::Identity(), Mat4::Perspective(50, 320.0f / 180, 0.3f, 100), 180);
    const Shared<Mesh> quad = Mesh::Quad();
    const Ref<Material> solid = Material::Lit();
    const Material light(Shader::Named("unlit"), Blend::Additive);
    RenderTexture target(320, 180);
    std::vector<Image> drawn;
    for (const int asks : {0, 1, 3}) {
        DrawQueue queue(view);
        for (int i = 0; i < 100; ++i) {
            const Vec3 place((i % 10) - 4.5f, (i / 10) - 4.5f, 5 + i % 3);
            queue.AddMesh(*quad, *solid, Mat4::TRS(place, Quat::Identity(), Vec3::One() * 0.8f), Color::White());
            queue.AddQuad(light, place, {0.3f, 0, 0}, {0, 0.3f, 0}, Color(0.2f, 0.5f, 1));
        }
        int worked = 0, meanwhile = 0;
        queue.BeforeDrawing([&](const gpu::Pass&, int contexts, const std::function<void()>& whileWaiting) {
            EXPECT_EQ(contexts, 4);
            ++worked;
            for (int ask = 0; ask < asks; ++ask) whileWaiting();
        });
        gpu::Pass pass(gpu::Target::Of(target), view);
        pass.ClearColor(Color::Black());
        pass.ClearDepth();
        queue.Prepare(pass, {}, 1, 4, [&] { ++meanwhile; });
        EXPECT_EQ(worked, 1);
        EXPECT_EQ(meanwhile, asks > 0 ? 1 : 0) << asks << " asks";
        queue.Play(pass);
        drawn.push_back(target.Read());
    }
    EXPECT_TRUE(std::ranges::any_of(drawn[0].Pixels(), [](const Pixel& pixel) { return pixel.b > pixel.r; }))
        << "no light drawn";
    EXPECT_TRUE(std::ranges::equal(drawn[1].Pixels(), drawn[0].Pixels())) << "ordered while waiting";
    EXPECT_TRUE(std::ranges::equal(drawn[2].Pixels(), drawn[0].Pixels())) << "asked three times";
}

/// The shared things are handed over in several pieces a context, in turn with the others' (gpu::Context::HandOver):
/// as few rounds as keep each piece below the triangles that a context sets up before it waits for its turn, where
/// two contexts share a crowd of that twice over and more. The pieces keep one context's order, so ties settle as
/// there too. Frigates three at a place, in three colours, tie all over their
/// hulls.
TEST(Bands, HandOverInPiecesAsOneContextWould) {
    Screen::SetSize(1136, 640);
    Graphics::Start();
    std::string fleet =
        R"(<Node><Camera name="Camera" position="0 30 -55" rotation="30 0 0" fieldOfView="50" clear="color"/>)";
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            for (const char* color : {"FF4020", "20FF40", "4020FF"}) {
                fleet += fmt::format(
                    R"(<Model source="Models/Ships/Frigate" position="{} 0 {}" rotation="0 {} 0" scale="2" color="{}" lights="false"/>)",
                    column * 7 - 40, row * 6 - 20, (row * 12 + column) * 37, color);
            }
        }
    }
    const Ref<Node> world = Templates::Build({"Pieces.xml", fleet + "</Node>"})->Clone();
    const auto frame = [&](int contexts) {
        Graphics::Quality() = {
            .smoothEdges = false, .imageEffects = false, .drawingContexts = contexts, .bandedTriangles = 0};
        return Graphics::Capture();
    };
    const Image one = frame(1);
    const long triangles = Graphics::LastFrame().triangles;
    ASSERT_GT(triangles, 2 * gpu::Context::kTrianglesBeforeTurn) << "too few for two contexts' pieces to be cut";
    ASSERT_LT(triangles, 4 * gpu::Context::kTrianglesBeforeTurn * 9 / 10) << "more than two rounds' worth";
    const long before = gpu::Context::HandedOver();
    const Image many = frame(2);
    // Below 144,000 triangles, two rounds of two contexts keep every piece below the turn.
    EXPECT_EQ(gpu::Context::HandedOver() - before, 4) << "not two rounds of the two contexts";
    size_t differ = 0;
    for (size_t i = 0; i < one.Pixels().size(); ++i) differ += one.Pixels()[i] == many.Pixels()[i] ? 0 : 1;
    EXPECT_EQ(differ, 0u);
    Graphics::Quality() = {};
    world->DestroyNow();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Bands, testing::Values(Size{1136, 640}, Size{2400, 1080}),
                         [](const testing::TestParamInfo<Size>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

/// The interface's lists of a second camera over the map, in the middle of the screen; they may refuse to be
/// gathered ahead of the camera's turn.
class SecondCameraLists : public DrawListSource {
public:
    SecondCameraLists() {
        const auto corner = [](float x, float y) { return Vertex2D{{x, y, 0}, {0, 0}, Pixel{255, 0, 0, 255}, {0, 0}}; };
        m_List.Add({}, std::array{corner(-10, -10), corner(-10, 10), corner(10, 10), corner(10, -10)});
    }

    bool refuse = false;
    int ahead = 0;
    int inTurn = 0;

private:
    static bool IsSecond(const Camera& camera) { return camera.GetNode()->Name() == "Second"; }

    void Collect(const Camera& camera, std::vector<const DrawList*>& lists) override {
        if (!IsSecond(camera)) return;
        ++inTurn;
        lists.push_back(&m_List);
    }

    bool CollectAhead(const Camera& camera, std::vector<const DrawList*>& lists) override {
        if (!IsSecond(camera)) return true;
        ++ahead;
        if (refuse) return false;
        lists.push_back(&m_List);
        return true;
    }

    DrawList m_List;
};

/// Before the first camera draws its shares, the next camera's lists are gathered, which then draw in that camera's
/// turn as they would have; a source that refuses is asked again only in the turn.
TEST(Bands, GatherTheNextCamerasListsBeforeTheFirstDrawsItsShares) {
    Screen::SetSize(1136, 640);
    Graphics::Start();
    Graphics::Quality() = {.smoothEdges = false, .imageEffects = false, .drawingContexts = 4, .bandedTriangles = 0};
    const Ref<Node> world = Templates::Build({"Bands.xml", World()})->Clone();
    const Ref<Node> second = Templates::Build({"Second.xml", R"(<Node><Camera name="Second" depth="1" clear="nothing"
        sees="UI" orthographic="true" orthographicSize="50" position="0 0 -100"/></Node>)"})
                                 ->Clone();
    SecondCameraLists lists;
    const Image ahead = Graphics::Capture();
    EXPECT_GT(Graphics::LastFrame().slowestBandMs, 0) << "nothing was shared";
    EXPECT_EQ(lists.ahead, 1);
    EXPECT_EQ(lists.inTurn, 0);
    EXPECT_EQ(ahead.At(568, 320), (Pixel{255, 0, 0, 255}));
    lists.refuse = true;
    const Image inTurn = Graphics::Capture();
    EXPECT_EQ(lists.ahead, 2);
    EXPECT_EQ(lists.inTurn, 1);
    EXPECT_TRUE(std::ranges::equal(ahead.Pixels(), inTurn.Pixels()));
    Graphics::Quality() = {};
    second->DestroyNow();
    world->DestroyNow();
}

}  // namespace
}  // namespace engine
