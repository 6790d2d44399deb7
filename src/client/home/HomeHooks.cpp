// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/galaxy/SysPluginEarlyWaring.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginStation.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/home/stations/WorkstationManager.h"
#include "client/home/warnings/EarlyWarningMgr.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"

namespace {

[[maybe_unused]] const bool kHooked = [] {
    SysPluginBase::SetUps<SysPluginStation>().Add(0, [] { WorkstationManager::Instance().SetUp(); });
    SysPluginHome::FeatureHooks& home = SysPluginHome::Hooks();
    home.homeShown = [] { return !!MyHome::instance; };
    home.placeOfPosition = &MyHome::BuildPosToArea;
    SysPluginSequence::Hooks().buildingFinished = [](int building) {
        if (UI_Home_BuildingInfo::instance) UI_Home_BuildingInfo::instance->RefreshBuildingInfo(building);
    };
    SysPluginEarlyWaring::WarningsChanged() = [] { EarlyWarningMgr::Instance()->UpdateEarlyWarning(); };
    CreditConfirmWindow::LeavingForStore() = [] {
        if (const Ref<MyHome> home = MyHome::instance) {
            if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
            home->CloseBuildingMenu();
            home->ClearSelSlot();
        }
    };
    return true;
}();

}  // namespace
