// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/galaxy/SysPluginEarlyWaring.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginStation.h"
#include "client/home/BuildingMenu.h"
#include "client/home/MyHome.h"
#include "client/home/bubbles/UIBubble.h"
#include "client/home/buffs/BuffMgr.h"
#include "client/home/buffs/UI_HomeBuffer.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/defence/UI_SV_ForceShield.h"
#include "client/home/overlays/BuildingNameManager.h"
#include "client/home/overlays/BuildingProgressManager.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/home/queues/UI_QueueList_Main.h"
#include "client/home/services/CommerceMgr.h"
#include "client/home/services/UICommandCenterMain.h"
#include "client/home/services/UICommerceMain.h"
#include "client/home/services/daily/UI_DailyRewardMgr.h"
#include "client/home/stations/WorkstationManager.h"
#include "client/home/warnings/EarlyWarningMgr.h"
#include "client/home/warnings/UI_EarlyWarning.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/RaisedPage.h"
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
    // Without a home scene the call is dropped, not kept for later, so a caller learns nothing of
    // it.
    if (const Ref<MyHome> home = MyHome::instance) ((*home).*Method)(args...);
}

// Opens the commerce page only while mIsCommerceHere is set; otherwise the player gets a message
// with a single OK button and no page is loaded.
void ShowCommerce(FlowMgr& flow) {
    if (!CommerceMgr::Instance().mIsCommerceHere) {
        return PopWindowManager::instance->ShowCheckWindow(
            PopWindowType::OKCheck, Format::GetTextData(kMerchantAwayTitle), {Format::GetTextData(kMerchantAway)});
    }
    // The window is set up before CommerceMgr gets it, so whoever reaches it through mUIMain finds
    // one whose SetUp has returned.
    flow.ShowScene<UICommerceMain>(Scene::Commerce, [](Ref<UICommerceMain> window) {
        window->SetUp();
        CommerceMgr::Instance().mUIMain = window;
    });
}

// MyHome::instance is set in OnCreated, later than the library load that runs this, so the hooks
// look the scene up at each call instead of capturing it.
void HookTheFlow() {
    FlowMgr::FeatureHooks& flow = FlowMgr::Hooks();
    flow.homeUp = [] { return !!MyHome::instance; };
    flow.refreshHome = &OnHome<&MyHome::RefreshMyHomeInfo>;
    // Naming int, int fixes the parameter types of OnHome, so `enter` becomes the plain int that
    // the MyHome methods take. The next two hooks do the same.
    flow.enterBuildingById = [](int id, FlowMgr::EnterParameter enter) {
        OnHome<&MyHome::onAutoEnterByID, int, int>(id, enter);
    };
    flow.enterBuildingByType = [](int type, FlowMgr::EnterParameter enter) {
        OnHome<&MyHome::onAutoEnterByType, int, int>(type, enter);
    };
    flow.enterBuildingAt = [](int position, FlowMgr::EnterParameter enter) {
        OnHome<&MyHome::onAutoEnter_ByBuildingPos, int, int>(position, enter);
    };
    // A type other than 0 wins over the position: type 0 with position 13 asks about position 13,
    // while type 3 with position 13 asks about type 3. With the base away the answer is false and
    // area and slot keep what the caller put in them.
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
        ShowOrRaisePage<UICommandCenterMain>(manager, Scene::CommandCenter,
                                             FlowMgr::Calling(&UICommandCenterMain::SetUp), nullptr);
    };
    flow.commerce = &ShowCommerce;
    // A change of the player's defence shows in two places: on the force shield page, if that is
    // the current page and its window exists, and in the damage effects of the base, which are
    // renewed whichever page is on top.
    LinkSystem::Hooks().ownDefenceChanged = [] {
        if (FlowMgr::GetCurrUIIdx() == Scene::ForceShield && UI_SV_ForceShield::_Instance) {
            UI_SV_ForceShield::_Instance->StateUpdate();
        }
        OnHome<&MyHome::ProcDamageFX>();
    };
}

/// The scene's window of that type, initialised once it has loaded.
template <class Window>
void InitWindowOf(Ref<engine::Scene> scene) {
    // A null scene and a scene without such a window are both passed over silently.
    if (const Ref<Window> window = scene ? scene->FindComponent<Window>() : nullptr) window->Init();
}

void HookTheHud() {
    FeatureCalls& hud = FeatureCalls::Hooks();
    // ShowHomeCamera closes the building menu whether the camera is shown or hidden, so the HUD
    // closes the menu with either call.
    hud.showHomeCamera = &OnHome<&MyHome::ShowHomeCamera, bool>;
    // The HUD can only switch the lights on through this hook, as the value is fixed here.
    hud.lightHome = [] { OnHome<&MyHome::HomeLightingSetActive, bool>(true); };
    hud.clearHomeSelection = &OnHome<&MyHome::ClearSelSlot>;
    // The node must exist; one that carries no UIBubble is ignored.
    hud.bubbleTapped = [](Ref<Node> bubble) {
        if (const Ref<UIBubble> tapped = bubble->GetComponent<UIBubble>()) tapped->OnClickBubble();
    };
    hud.buildingMenuOf = &PartOn<BuildingMenu>;
    hud.buildingProgressOf = &PartOn<BuildingProgressManager>;
    hud.buildingNamesOf = &PartOn<BuildingNameManager>;
    // A node without a queue list counts as one whose queues are not visible.
    hud.queuesVisible = [](Ref<Node> node) {
        const Ref<UI_QueueList_Main> queues = PartOn<UI_QueueList_Main>(node);
        return queues && queues->IsVisable();
    };
    hud.closeQueues = [](Ref<Node> node) {
        // A list that is already inactive is left alone, so closing twice does no second close.
        if (const Ref<UI_QueueList_Main> queues = PartOn<UI_QueueList_Main>(node);
            queues && queues->IsActiveInHierarchy())
            queues->CloseUIImmediately();
    };
    hud.buffRowOf = &PartOn<BuffMgr>;
    // This hook and the next call straight through to the row, so the caller must hold one and not
    // an empty Ref.
    hud.initBuffRow = [](Ref<BuffMgr> row) { row->Init(); };
    hud.closeBuffRow = [](Ref<BuffMgr> row) { row->CloseUI(); };
    hud.buffsLoaded = &InitWindowOf<UI_HomeBuffer>;
    hud.refreshDailyReward = [] {
        if (const Ref<UI_DailyRewardMgr> window = UI_DailyRewardMgr::Instance()) window->ReflashDailyReward();
    };

    // Counts the whole list of warnings, whereas activeWarnings asks for the count of one camp.
    hud.warningCount = [] { return static_cast<int>(EarlyWarningMgr::Instance()->EarlyWarnings().size()); };
    hud.warningsOn = [] { return EarlyWarningMgr::Instance()->IsActive(); };
    hud.activeWarnings = [](EarlyWarnigCamp camp) { return EarlyWarningMgr::Instance()->GetActiveCount(camp); };
    // An empty result means that the camp has no active warning; otherwise it is the icon name of
    // the one the manager picks.
    hud.nextWarningIcon = [](EarlyWarnigCamp camp) -> Maybe<std::string> {
        const Shared<EarlyWarning> next = EarlyWarningMgr::Instance()->GetSequenceTypeActiveEarlyWarning(camp);
        if (!next) return {};
        return next->data.IconName;
    };
    hud.warningColour = [](EarlyWarnigCamp camp) {
        // Whatever is not Enmity gets the friendly colour, so a new camp would need its own case
        // here.
        return camp == EarlyWarnigCamp::Enmity ? UI_EarlyWarning::EnmityColor : UI_EarlyWarning::FriendlyColor;
    };
    hud.listenToWarnings = [](MainUIMgr& shown) {
        EarlyWarningMgr& warnings = *EarlyWarningMgr::Instance();
        // Each listener is taken off before it is added, so calling this again for the same HUD
        // leaves one subscription. With the additions alone, two calls would make one change
        // refresh the HUD twice.
        warnings.onEarlyWarningChanged -= {&shown, &MainUIMgr::RefreshEarlyWarning};
        warnings.onEarlyWarningChanged += {&shown, &MainUIMgr::RefreshEarlyWarning};
        warnings.onEarlyWarningStatusChanged -= {&shown, &MainUIMgr::OnEalyWarningStatusChanged};
        warnings.onEarlyWarningStatusChanged += {&shown, &MainUIMgr::OnEalyWarningStatusChanged};
    };
    // A second call for the same root reuses the component and only runs its SetUp again.
    hud.setUpWarningsOn = [](Ref<Node> root) { root->GetOrAddComponent<UI_EarlyWarning>()->SetUp(); };
}

// Initialising this constant is what installs the hooks; its value is not read, hence
// maybe_unused. C++ does not fix the order in which different files run such initialisers, so code
// added here must not count on another file's globals being ready.
[[maybe_unused]] const bool kHooked = [] {
    HookTheFlow();
    HookTheHud();
    // Instance() is called inside the lambda, so registering the step does not touch
    // WorkstationManager during the load.
    SysPluginBase::SetUps<SysPluginStation>().Add(0, [] { WorkstationManager::Instance().SetUp(); });
    SysPluginHome::FeatureHooks& home = SysPluginHome::Hooks();
    home.homeShown = [] { return !!MyHome::instance; };
    // For a position without a place BuildPosToArea leaves its outputs alone, so users of this
    // hook must give area and slot a starting value.
    home.placeOfPosition = &MyHome::BuildPosToArea;
    // The panel reads the building anew if it exists; otherwise there is nothing to update and the
    // notice is dropped.
    SysPluginSequence::Hooks().buildingFinished = [](int building) {
        if (UI_Home_BuildingInfo::instance) UI_Home_BuildingInfo::instance->RefreshBuildingInfo(building);
    };
    SysPluginEarlyWaring::WarningsChanged() = [] { EarlyWarningMgr::Instance()->UpdateEarlyWarning(); };
    // Going to the store ends a visit to a building: the camera move is reverted, the menu closed
    // and the selection dropped, so that none of them is still open on return.
    CreditConfirmWindow::LeavingForStore() = [] {
        if (const Ref<MyHome> home = MyHome::instance) {
            // AutoCamera is tested on its own because MyHome sets its instance as the first step
            // of OnCreated, before it sets AutoCamera up.
            if (AutoCamera::instance) AutoCamera::instance->RevertTweenNew();
            home->CloseBuildingMenu();
            home->ClearSelSlot();
        }
    };
    return true;
}();

}  // namespace
