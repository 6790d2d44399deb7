#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Figure.h"
#include "platform/assets/Resources.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/Screen.h"
#include "platform/render/SpareSurfaces.h"
#include "platform/render/WindowFrames.h"
#include "platform/render/effects/Bloom.h"
#include "platform/render/effects/Particles.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Pass.h"
#include "platform/render/gpu/Surface.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

constexpr int kFrames = 300;

/// 148 triangles.
constexpr std::string_view kShip = R"(<Model>
  <Hull shape="hex" sections="-1.5 .6 .4; -1.1 .9 .6 dark; .3 .9 .55 hull; .5 .85 .5 trim!; 2 .2 .1 hull"/>
  <Extrude points=".4 0; 1.4 -.9; 1.4 -1.4; .4 -1.2" height=".1" color="plate" mirror="x"/>
  <Lathe axis="z" sides="6" at=".8 0 -1.5" profile="0 0; .25 0 trim!; .25 1 accent; 0 1.4" mirror="x"/>
  <Box size=".4 .3 .7" at="0 .4 -.6" taper=".6" repeat="2" step="0 -.1 .9" color="white"/>
</Model>)";

/// Times whole frames, after some that compile the shaders and paint the backdrop: the logic, then the drawing, with
/// the wait for the pixels where the game's order puts it (GameFrame).
void TimeFrames(
    benchmark::State& state, const std::function<void(Ref<RenderTexture>)>& draw,
    const std::function<void()>& logic = [] {}) {
    Graphics::Start();
    RenderTexture screen(Screen::Width(), Screen::Height());
    const auto frame = [&] {
        logic();
        FinishBeforeDrawing();
        draw(&screen);
        FinishAfterDrawing();
    };
    for (int i = 0; i < 5; ++i) frame();
    for (auto _ : state) frame();
    Graphics::Finish();
}

/// 100 lit ships and 1,000 particles, all in view, before the backdrop.
Ref<Camera> StageFleet() {
    const Ref<Node> eye = Node::Create("Camera");
    eye->SetPosition({0, 38, -32});
    eye->LookAt({0, 0, -4});
    const Ref<Model> model = CreateAsset<Model>(kShip, "Ship");
    for (int i = 0; i < 100; ++i) {
        const Ref<Node> ship = Node::Create("Ship");
        ship->SetPosition({(i % 10 - 4.5f) * 6, 0, (i / 10 - 4.5f) * 5});
        ship->SetEuler({0, i * 37.0f, 0});
        ship->AddComponent<ModelView>()->SetSource(model);
    }
    const Ref<Particles> sparks = Node::Create("Sparks")->AddComponent<Particles>();
    sparks->radius = 20;
    sparks->life = {1e6f, 1e6f};
    sparks->speed = {0, 0.01f};
    sparks->Emit(1000);
    return eye->AddComponent<Camera>();
}

void TimeFleet(benchmark::State& state, GraphicsQuality quality) {
    StageFleet()->AddComponent<Bloom>();
    Graphics::Quality() = quality;
    TimeFrames(state, [](Ref<RenderTexture> screen) { Graphics::DrawFrame(screen); }, [] { World::Step(); });
}

/// 1,000 of the map's resource fields in rows, each turned its own way, seen from above at the map's tilt some 60 to
/// 100 pixels across, as its middle zoom shows the many fields it draws anew.
Ref<Camera> StageFields() {
    const Ref<Node> eye = Node::Create("Camera");
    eye->SetPosition({0, 60, -42});
    eye->LookAt({0, 0, 10});
    const Ref<Model> field = LoadBuiltIn<Model>("Models/Galaxy/Field");
    constexpr int kFields = 1000, kAcross = 42;
    for (int i = 0; i < kFields; ++i) {
        const Ref<Node> node = Node::Create("Field");
        node->SetPosition({(i % kAcross - kAcross / 2.0f) * 3.3f, 0, i / kAcross * 3.0f - 8});
        node->SetEuler({0, i * 137.5f, 0});
        node->SetLocalScale(Vec3::One() * 0.7f);
        node->AddComponent<ModelView>()->SetSource(field);
    }
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 40;
    return camera;
}

/// Draw calls a frame in the figures of one call's cost: as many as the galaxy's busiest zoom makes.
constexpr int kCallsPerFrame = 2000;

/// What the draws of a call figure take turns with.
enum class Turns { None, Colours, Textures, Shaders };

/// Two materials to take turns with: the same one twice, or two that differ in colour, texture or shader.
std::array<Ref<Material>, 2> TurnMaterials(Turns turns) {
    static const Ref<Texture> textures[] = {CreateAsset<Texture>(Image(4, 4, {200, 120, 40, 255})),
                                            CreateAsset<Texture>(Image(4, 4, {40, 120, 200, 255}))};
    const Ref<Material> first = Material::Plain(textures[0], Blend::Alpha);
    if (turns == Turns::None) return {first, first};
    if (turns == Turns::Textures) return {first, Material::Plain(textures[1], Blend::Alpha)};
    const Ref<Material> second = first->Copy();
    if (turns == Turns::Colours) second->SetColor("_Color", Color(0.5f, 1, 1, 1));
    if (turns == Turns::Shaders) second->shader = &Shader::FromSource("vec4 Shade() { return vTint * MainTexture(); }");
    return {first, second};
}

/// Times draw calls of a mesh a few pixels across, too small for its pixels to count: each iteration is a frame of
/// kCallsPerFrame of them on a grid over the screen, the materials taking turns, and waits for the renderer. Reports
/// the time a call and the main thread's processor time a call, the part that the renderer's threads cannot share.
void TimeDrawCalls(benchmark::State& state, const std::string& name, const Mesh& mesh,
                   std::array<Ref<Material>, 2> materials) {
    RenderTexture screen(Screen::Width(), Screen::Height());
    const gpu::Target target = gpu::Target::Of(screen);
    const Vec2 size = target.area.Size();
    const Viewpoint view({}, Quat::Identity(), Mat4::Orthographic(0, size.x, 0, size.y, -100, 100), size.y);
    std::vector<gpu::DrawCall> calls;
    for (int i = 0; i < kCallsPerFrame; ++i) {
        const Vec3 place(8 + i % 100 * (size.x - 16) / 100, 8 + i / 100 * (size.y - 16) / 20, 0);
        calls.push_back({.material = materials.at(i % 2).Get(),
                         .buffer = &mesh.Uploaded(),
                         .indexCount = static_cast<int>(mesh.Indices().size()),
                         .transform = Mat4::TRS(place, Quat::Euler({30, i * 37.0f, 0}), Vec3::One() * 3)});
    }
    std::optional<gpu::Pass> pass;
    const auto drawFrame = [&] {
        pass.emplace(target, view);
        pass->ClearColor(Color::Black());
        for (const gpu::DrawCall& call : calls) pass->Draw(call);
        Graphics::Finish();
    };
    for (int i = 0; i < 5; ++i) drawFrame();
    double mainMs = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const double mainStart = engine::ThreadCpuMs();
        drawFrame();
        mainMs += engine::ThreadCpuMs() - mainStart;
    }
    const double count = static_cast<double>(state.iterations()) * kCallsPerFrame;
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    state.counters[name + "_us"] = spent.count() / count;
    state.counters[name + "_main_us"] = mainMs * 1e3 / count;
}

/// Quads, two triangles each, their materials taking turns.
void TimeQuadCalls(benchmark::State& state, const std::string& name, Turns turns) {
    Graphics::Start();
    static const Mesh& quad = *new Mesh(*Mesh::Quad());
    TimeDrawCalls(state, name, quad, TurnMaterials(turns));
}

/// A clearing and three blits over the screen: the pixels of a frame and nothing else.
void TimeFloorFrames(benchmark::State& state) {
    Texture layer(Image(512, 512, {40, 90, 160, 128}));
    TimeFrames(state, [&](Ref<RenderTexture> screen) {
        // As Graphics::DrawFrame does before it first draws.
        WindowFrames::DrawingBegins();
        screen->Clear(Color::Black());
        for (int i = 0; i < 3; ++i) Graphics::Blit(&layer, screen, Material::Plain(nullptr, Blend::Alpha));
    });
}

}  // namespace

FIGURE_ONCE(FloorStart, "floor.start_ms", 10) {
    const std::string command = fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{}' --empty --frames 1",
                                            (ExecutableFolder() / "farhold").string());
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("The game does not start.");
    }
}

FIGURE_ONCE(FloorFrame, "floor.frame_ms", kFrames) {
    TimeFloorFrames(state);
}

// The same at 2400 x 1080, the yardstick of the figures drawn at that size.
FIGURE_ONCE(FloorWideFrame, "floor.wide_frame_ms", kFrames) {
    Screen::SetSize(2400, 1080);
    TimeFloorFrames(state);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

FIGURE_ONCE(RenderFrame, "render.frame_ms", kFrames) {
    TimeFleet(state, {.smoothEdges = false, .imageEffects = false});
    state.counters["render.triangles"] = Graphics::LastFrame().triangles;
    state.counters["render.draw_calls"] = Graphics::LastFrame().drawCalls;
}

FIGURE_ONCE(RenderBloomFrame, "render.bloom_frame_ms", kFrames) {
    TimeFleet(state, {.smoothEdges = false, .imageEffects = true});
}

FIGURE_ONCE(RenderFinestFrame, "render.finest_frame_ms", kFrames) {
    TimeFleet(state, {.smoothEdges = true, .imageEffects = true});
}

/// What a model's triangle costs the thread that sets it up, all in: the fields of StageFields drawn on one context,
/// as a worker or the first context draws its share of the map (render.field_triangle_ns: the frame's processor time
/// on this thread over the triangles drawn, the gathering, the calls and the corners included).
FIGURE_ONCE(RenderFieldFrame, "render.field_frame_ms", 100) {
    StageFields();
    Graphics::Quality() = {.smoothEdges = false, .imageEffects = false, .drawingContexts = 1};
    double mainMs = 0, triangles = 0;
    TimeFrames(state, [&](Ref<RenderTexture> screen) {
        const double start = ThreadCpuMs();
        Graphics::DrawFrame(screen);
        mainMs += ThreadCpuMs() - start;
        triangles += Graphics::LastFrame().triangles;
    });
    // The frames before the timed ones counted too, alike.
    state.counters["render.field_triangle_ns"] = mainMs * 1e6 / triangles;
    state.counters["render.field_triangles"] = Graphics::LastFrame().triangles;
    state.counters["render.field_draw_calls"] = Graphics::LastFrame().drawCalls;
}

/// One call's cost: of one material throughout, and of two taking turns that differ in colour, texture or shader.
FIGURE_ONCE(RenderDrawCall, "render.draw_call_us", 100) {
    TimeQuadCalls(state, "render.draw_call", Turns::None);
}

FIGURE_ONCE(RenderColourCall, "render.colour_call_us", 100) {
    TimeQuadCalls(state, "render.colour_call", Turns::Colours);
}

FIGURE_ONCE(RenderTextureCall, "render.texture_call_us", 100) {
    TimeQuadCalls(state, "render.texture_call", Turns::Textures);
}

FIGURE_ONCE(RenderShaderCall, "render.shader_call_us", 100) {
    TimeQuadCalls(state, "render.shader_call", Turns::Shaders);
}

/// A call of a lit ship's hull, one material throughout: beside render.draw_call_us, what its vertices cost.
FIGURE_ONCE(RenderShipCall, "render.ship_call_us", 100) {
    Graphics::Start();
    const Ref<Model> model = CreateAsset<Model>(kShip, "Ship");
    const Mesh& hull = *model->Shape().pieces.front().solid;
    TimeDrawCalls(state, "render.ship_call", hull, {Material::Lit(), Material::Lit()});
    state.counters["render.ship_call_triangles"] = hull.TriangleCount();
    state.counters["render.ship_call_vertices"] = static_cast<double>(hull.Vertices().size());
}

/// What one scene handed to the software renderer costs beyond its pixels: each is a draw of 8 x 8 pixels into a
/// corner of the screen's picture and a flush, so that all the renderer's threads wake for it and wait for each other
/// at its end (gpu::Context::Scenes). `render.hand_over_raster_us` is their processor time a scene.
FIGURE_ONCE(RenderHandOver, "render.hand_over_us", 2000) {
    Graphics::Start();
    RenderTexture screen(Screen::Width(), Screen::Height());
    Texture dot(Image(4, 4, {255, 0, 0, 255}));
    gpu::Target corner = gpu::Target::Of(screen);
    corner.area = Rect(0, 0, 8, 8);
    const Material& plain = *Material::Plain(nullptr, Blend::Opaque);
    const auto handOver = [&] {
        gpu::Pass::Fill(corner, plain, &dot);
        gpu::Context::Flush();
    };
    for (int i = 0; i < 20; ++i) handOver();
    Graphics::Finish();
    const double rasterStart = RasterThreadsMs();
    for (auto _ : state) handOver();
    Graphics::Finish();
    state.counters["render.hand_over_raster_us"] =
        (RasterThreadsMs() - rasterStart) * 1e3 / static_cast<double>(state.iterations());
}

/// A screen-sized render texture made, drawn into once and read, as the map's layer picture is on a visit: its
/// storage new (render.target_ms), and that of one let go (render.spare_target_ms). The second is what a visit soon
/// after the last costs; the first, one after the spare storage has gone.
FIGURE_ONCE(RenderTarget, "render.target_ms", 50) {
    Graphics::Start();
    RenderTexture screen(Screen::Width(), Screen::Height());
    screen.Clear(Color::Red());
    const auto made = [&] {
        const auto start = std::chrono::steady_clock::now();
        {
            RenderTexture picture(Screen::Width(), Screen::Height());
            Graphics::Blit(&screen, &picture);
            Graphics::Blit(&picture, &screen);
            Graphics::Finish();
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto drawAWhile = [] {
        for (int frame = 0; frame <= SpareSurfaces::kFrames; ++frame) World::Step(true);
    };
    double spare = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drawAWhile();
        state.ResumeTiming();
        made();
        state.PauseTiming();
        spare += made();
        state.ResumeTiming();
    }
    state.counters["render.spare_target_ms"] = spare / static_cast<double>(state.iterations());
}
