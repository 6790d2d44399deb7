#include <chrono>
#include <vector>

#include "Figure.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/hud/MainUIMgr.h"
#include "driver/Driver.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/Stage.h"

// Opening the action menu on a base: the HUD shows it, the page fills it, the interface is arranged and laid out and
// the HUD's draw lists are collected, without GL and without the rest of the frame (the home scene and the other
// windows). The mean over many openings; the frames that follow, and each closing, are outside the timing.
FIGURE_ONCE(ActionMenuOpen, "menu.open_ms", 200) {
    using Clock = std::chrono::steady_clock;
    Driver driver;
    driver.Play("until HeliumPlant");
    driver.Wait(3);
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    const Ref<GalaxyMain> galaxy = Node::Create("Galaxy")->AddComponent<GalaxyMain>();
    GalaxyMain::instance = galaxy;
    galaxy->currViewPos = home;
    galaxy->currPlayerPos = home;
    hud->Child("Galaxy")->SetActive(true);
    const MapPlayerData base = *SysPluginGalaxy::GetMapPlayerDataByID(SysPluginPlayer::GetUserID());

    std::vector<const engine::DrawList*> drawn;
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const Ref<GalaxyUISpacePopUp> menu = hud->Galaxy_SetSpacePopUp(true);
        menu->ShowPlayer(home.map_id, base);
        engine::World::On(engine::Phase::Arrange)();
        engine::World::On(engine::Phase::Layout)();
        drawn.clear();
        ui::Stage::Get().Collect(*hud->GetMainUICamera(), drawn);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        driver.Frames();
        hud->Galaxy_SetSpacePopUp(false);
        driver.Frames();
    }
    state.counters["menu.open_ms"] = total / static_cast<double>(state.iterations());
    GalaxyMain::instance = nullptr;
}
