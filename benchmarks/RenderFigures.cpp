#include <cstdlib>

#include "Figure.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/Bloom.h"
#include "platform/render/effects/Particles.h"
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

/// Times whole frames, after some that compile the shaders and paint the backdrop.
void TimeFrames(benchmark::State& state, const std::function<void(Ref<RenderTexture>)>& draw) {
    Graphics::Start();
    RenderTexture screen(Screen::Width(), Screen::Height());
    const auto frame = [&] {
        draw(&screen);
        Graphics::Finish();
    };
    for (int i = 0; i < 5; ++i) frame();
    for (auto _ : state) frame();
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
    TimeFrames(state, [](Ref<RenderTexture> screen) {
        World::Step();
        Graphics::DrawFrame(screen);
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
    Texture layer(Image(512, 512, {40, 90, 160, 128}));
    TimeFrames(state, [&](Ref<RenderTexture> screen) {
        screen->Clear(Color::Black());
        for (int i = 0; i < 3; ++i) Graphics::Blit(&layer, screen, Material::Plain(nullptr, Blend::Alpha));
    });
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
