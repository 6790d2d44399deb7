// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/galaxy/SysPluginEarlyWaring.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginStation.h"
#include "client/home/BuildingMenu.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/defence/UI_SV_ForceShield.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/home/services/CommerceMgr.h"
#include "client/home/services/UICommandCenterMain.h"
#include "client/home/services/UICommerceMain.h"
#include "client/home/stations/WorkstationManager.h"
#include "client/home/warnings/EarlyWarningMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr TextId kMerchantAwayTitle{203090002};
constexpr TextId kMerchantAway{203090003};

/// Calls a method of the home scene, while it is up.
template <auto Method, class... Args>
void OnHome(Args... args) {
    if (const Ref<MyHome> home = MyHome::instance) ((*home).*Method)(args...);
}

void ShowCommerce(FlowMgr& flow) {
    if (!CommerceMgr::Instance().mIsCommerceHere) {
        return PopWindowManager::instance->ShowCheckWindow(
            PopWindowType::OKCheck, Format::GetTextData(kMerchantAwayTitle), {Format::GetTextData(kMerchantAway)});
    }
    flow.ShowScene<UICommerceMain>(Scene::Commerce, [](Ref<UICommerceMain> window) {
        window->SetUp();
        CommerceMgr::Instance().mUIMain = window;
    });
}

void HookTheFlow() {
    FlowMgr::FeatureHooks& flow = FlowMgr::Hooks();
    flow.homeUp = [] { return !!MyHome::instance; };
    flow.refreshHome = &OnHome<&MyHome::RefreshMyHomeInfo>;
    flow.enterBuildingById = [](int id, FlowMgr::EnterParameter enter) {
        OnHome<&MyHome::onAutoEnterByID, int, int>(id, enter);
    };
    flow.enterBuildingByType = [](int type, FlowMgr::EnterParameter enter) {
        OnHome<&MyHome::onAutoEnterByType, int, int>(type, enter);
    };
    flow.enterBuildingAt = [](int position, FlowMgr::EnterParameter enter) {
        OnHome<&MyHome::onAutoEnter_ByBuildingPos, int, int>(position, enter);
    };
    flow.buildingUnderUpgrade = [](int buildType, int buildingPos, int& area, int& slot) {
        const Ref<MyHome> home = MyHome::instance;
        if (!home) return false;
        return buildType != 0 ? home->IsBuildingUnderUpgrade_ByBuildType(buildType, area, slot)
                              : home->IsBuildingUnderUpgrade_ByBuildPos(buildingPos, area, slot);
    };
    flow.speedUpBuilding = [](int area, int slot) {
        if (BuildingMenu::instance) BuildingMenu::instance->GoToBuilding_SpeedUpUI(area, slot);
    };
    flow.commandCenter = [](FlowMgr& manager) {
        manager.ShowScene(Scene::CommandCenter, FlowMgr::Calling(&UICommandCenterMain::SetUp));
    };
    flow.commerce = &ShowCommerce;
    LinkSystem::Hooks().ownDefenceChanged = [] {
        if (FlowMgr::GetCurrUIIdx() == Scene::ForceShield && UI_SV_ForceShield::_Instance) {
            UI_SV_ForceShield::_Instance->StateUpdate();
        }
        OnHome<&MyHome::ProcDamageFX>();
    };
}

[[maybe_unused]] const bool kHooked = [] {
    HookTheFlow();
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
