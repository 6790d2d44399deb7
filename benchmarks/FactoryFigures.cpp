#include <chrono>

#include "Figure.h"
#include "client/fleet/factory/Factory_Ship_Material_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool ModelPlaced() {
    const Ref<Factory_Ship_Material_Mgr> models = Factory_Ship_Material_Mgr::_instance;
    return models && models->_Ship_Show && models->_Ship_Show->IsActive();
}

}  // namespace

// From the frigate yard's factory button to the window's first frame with the chosen design's model placed on the
// stage, without GL; the mean over many openings. The home base runs behind it.
FIGURE_ONCE(FactoryOpen, "factory.open_ms", 20) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        MainUIMgr::instance->BtnClick_Factory_Ship_New(nullptr, 1);
        while (!ModelPlaced()) driver.Frames();
        driver.Frames();
        total += Since(start);
        FlowMgr::instance->CloseAllUI(true);
        while (Factory_Ship_New_Panel_Static::_instance) driver.Frames();
        driver.Frames(5);
    }
    state.counters["factory.open_ms"] = total / static_cast<double>(state.iterations());
}

// A drawn frame of the factory with its model turning on the stage, with the image effects of the stage camera.
FIGURE_ONCE(FactoryFrame, "factory.frame_ms", 300) {
    Driver driver;
    driver.Play("until HeliumPlant\nwait 3");
    MainUIMgr::instance->BtnClick_Factory_Ship_New(nullptr, 1);
    while (!ModelPlaced()) driver.Frames();
    driver.Wait(3);
    Factory_Ship_Material_Mgr::MOVEABLE = true;
    engine::Graphics::Start();
    engine::Graphics::Quality() = {.smoothEdges = false, .imageEffects = true};
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    // The first frames compile the shaders.
    for (int i = 0; i < 5; ++i) GameFrame(screen);
    for (auto _ : state) GameFrame(screen);
    engine::Graphics::Finish();
    Factory_Ship_Material_Mgr::MOVEABLE = false;
}
