#include <chrono>
#include <string>
#include <vector>

#include "Figure.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/HomePlace.h"
#include "client/home/buffs/UI_HomeBuffer.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/Stage.h"

namespace {

/// What the first drawn frame takes besides the pixels: arranging, laying out and collecting the draw lists.
void ArrangeAndCollect(const Ref<MainUIMgr>& hud, std::vector<const engine::DrawList*>& drawn) {
    engine::World::On(engine::Phase::Arrange)();
    engine::World::On(engine::Phase::Layout)();
    drawn.clear();
    ui::Stage::Get().Collect(*hud->GetMainUICamera(), drawn);
}

}  // namespace

// Opening the boosts window with 20 buffs running: from the HUD's tap, through the loading of its scene and the
// building of its groups and rows, to the interface arranged, laid out and its draw lists collected, without GL. The
// mean over many openings; each closing is outside the timing.
FIGURE_ONCE(BuffsOpen, "buffs.open_ms", 40) {
    using Clock = std::chrono::steady_clock;
    Driver driver;
    driver.Play("until HeliumPlant");
    driver.Wait(3);
    // Nine boosts, the war fever, and the first level's buff of ten buildings: twenty groups, so none replaces another.
    std::vector<int> buffs;
    for (const int boost : {21, 22, 23, 24, 41, 42, 43, 54, 55}) buffs.push_back(boost * 100 + 2);
    buffs.push_back(9001);
    for (const int type : {102, 103, 104, 105, 106, 107, 108, 111, 113, 201}) buffs.push_back(100000 + type * 50 + 1);
    for (const int buff : buffs) driver.Core("AddBuff", {std::to_string(buff)});
    driver.Wait(1);
    state.counters["buffs.active"] = SysPluginBuff::GetAllBuffCount();

    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    std::vector<const engine::DrawList*> drawn;
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        hud->BtnClick_HomeBuff();
        driver.WaitFor("the boosts window", [] { return !!engine::FindComponentInWorld<UI_HomeBuffer>(); });
        ArrangeAndCollect(hud, drawn);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        FlowMgr::instance->CloseAllUI(true);
        driver.Frames(3);
    }
    state.counters["buffs.open_ms"] = total / static_cast<double>(state.iterations());
}

// Opening the building panel on the defence centre: from the order to load its scene, through its showing with the
// level, bonus, prerequisite and cost rows, to the interface arranged, laid out and its draw lists collected, without
// GL. The mean over many openings; each closing is outside the timing.
FIGURE_ONCE(PanelOpen, "panel.open_ms", 40) {
    using Clock = std::chrono::steady_clock;
    Driver driver;
    driver.Play("until HeliumPlant");
    driver.Wait(2);
    const BuildData row = *SysPluginHome::GetBuildData(102 * 50 + 1);
    const HomePlace place = HomePlace::OfPosition(row.m_BuildPosition);
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    std::vector<const engine::DrawList*> drawn;
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        FlowMgr::instance->LoadScene(Scene::BuildingInfo);
        driver.WaitFor("the building panel", [] { return !!UI_Home_BuildingInfo::instance; });
        UI_Home_BuildingInfo::instance->ShowBuildingInfo(row, nullptr, place.area, place.slot,
                                                         UI_Home_BuildingInfo::InfoType::Upgrade);
        ArrangeAndCollect(hud, drawn);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        FlowMgr::instance->CloseAllUI(true);
        driver.Frames(3);
    }
    state.counters["panel.open_ms"] = total / static_cast<double>(state.iterations());
}
