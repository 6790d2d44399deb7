// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/events/HunterManager.h"
#include "client/galaxy/stellar/GalaxyUIStellarList.h"
#include "client/ui/foundation/PopWindowManager.h"

namespace {

Maybe<UserMapInfo> LookAt(UserMapInfo cell) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || !galaxy->currViewPos) return {};
    galaxy->ChangeView(cell, true);
    return galaxy->currViewPos;
}

Maybe<Vec3> CellPosition(int mapId, int x, int y) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return {};
    return galaxy->CoordToPos(mapId, x, y);
}

[[maybe_unused]] const bool kHooked = [] {
    SysPluginBase::SetUps<SysPluginHunter>().Add(0, [] { HunterManager::Instance()->SetUp(); });
    SysPluginGalaxy::FeatureHooks& galaxy = SysPluginGalaxy::Hooks();
    galaxy.galaxyShown = [] { return !!GalaxyMain::instance; };
    galaxy.lookAt = &LookAt;
    galaxy.cellPosition = &CellPosition;
    galaxy.tutorialMarch = [](int64_t id) -> Maybe<MarchObjectData> {
        const Ref<GalaxyMain> shown = GalaxyMain::instance;
        return shown ? shown->GetTutorialMOD(id) : std::nullopt;
    };
    galaxy.bookmarksChanged = [] {
        if (const Ref<GalaxyMain> shown = GalaxyMain::instance) shown->RefreshBookMark();
    };
    galaxy.tutorialCellsQueried = [] {
        if (const Ref<GalaxyMain> shown = GalaxyMain::instance) shown->CheckCreateTutorialObj();
    };
    PopWindowManager::HostAt<&PopWindowManager::StellarListWindow, &GalaxyUIStellarList::OnClose,
                             &GalaxyUIStellarList::SetUp>(27, "StellarListWindow");
    PopWindowManager::Hooks().stellarListWindow = [](PopWindowManager& manager) {
        if (PopWindowManager::IsHosted(manager.StellarListWindow)) manager.StellarListWindow->Pop();
    };
    return true;
}();

}  // namespace
