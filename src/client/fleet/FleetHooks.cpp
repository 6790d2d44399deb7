// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/factory/Factory_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/factory/Factory_Upgrade_Main.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/rally/UIRallyInfoMain.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/reinforce/UIReinforceInfoMain.h"
#include "client/fleet/reinforce/UIReinforceInfoTroopMine.h"
#include "client/fleet/repair/Factory_Repair.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/TouchBase.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/RaisedPage.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/login/ReLogin.h"

namespace {

/// For the windows that cover the galaxy map.
void ClearTheMap() {
    // Stops zooming and dragging of the map, then hides the troop panel and the main interface.
    // Either of the two may not exist at this moment, so each is tested by itself.
    TouchBase::SwitchZoomAndCamMove(false);
    if (UITroopInfoMain::instance) UITroopInfoMain::instance->ShowTroopInfoMain(false);
    if (MainUIMgr::instance) MainUIMgr::instance->ShowMainUI(false, false);
}

/// The reinforcements of the player's base on the page, once the core has told them.
void ShowManagedReinforcements(Ref<UIReinforceInfoMain> window) {
    // The handler is registered before the request, so the answer finds this window. It also
    // replaces an earlier registration, which may belong to another window.
    ReinforceInfoMgr::Instance().RegisterOnShowReinforcePage({window, &UIReinforceInfoMain::SetManageReinforceInfo});
    ReinforceInfoMgr::Instance().DetectShowManageReinforceScene();
}

// The common way into the formation page. The order goes in before SetUp, and whatever a rally or
// reinforcement adds is applied by the last callback after SetUp, when the window is ready. The
// lambda captures by value because the page may finish loading long after this call has returned.
void ShowFormation(FlowMgr& flow, Shared<FreeGoInfo> order, Action<Ref<UIFormatInfoMain>> then) {
    ShowOrRaisePage<UIFormatInfoMain>(flow, Scene::FormatInfo, {&flow, [=](Ref<UIFormatInfoMain> window) {
                                                                    window->SetFreeGoInfo(order);
                                                                    window->SetUp();
                                                                    then(window);
                                                                }});
}

void HookTheFlow() {
    FlowMgr::FeatureHooks& flow = FlowMgr::Hooks();
    // A plain march has nothing to add to the order, so it passes no last step.
    flow.formation = [](FlowMgr& manager, Shared<FreeGoInfo> order) { ShowFormation(manager, order, nullptr); };
    flow.formationRallying = [](FlowMgr& manager, Shared<FreeGoInfo> order, int64_t targetID,
                                RallyTimeType rallyTimeType) {
        ShowFormation(manager, order,
                      {&manager, [=](Ref<UIFormatInfoMain> window) { window->SetRallyInfo(targetID, rallyTimeType); }});
    };
    flow.formationJoining = [](FlowMgr& manager, Shared<FreeGoInfo> order, const RallyInfo& rally) {
        // The rally comes in by reference, but capturing by value copies the whole record into the
        // lambda, so it outlives the caller's own while the page loads.
        ShowFormation(manager, order, {&manager, [=](Ref<UIFormatInfoMain> window) { window->SetRallyInfo(rally); }});
    };
    flow.formationReinforcing = [](FlowMgr& manager, Shared<FreeGoInfo> order, Shared<ReinforceInfo> reinforcement) {
        ShowFormation(manager, order,
                      {&manager, [=](Ref<UIFormatInfoMain> window) { window->SetReinforceInfo(reinforcement); }});
    };
    // Asked for again while it shows, the rally list tells of its close the opener that asked last.
    flow.rallyInfo = [](FlowMgr& manager, Action<> onClose) {
        // Two callbacks are given: the first prepares a newly opened page, the second serves one
        // that is already showing and changes only its close handler, leaving the list as the
        // player has it.
        ShowOrRaisePage<UIRallyInfoMain>(
            manager, Scene::RallyInfo,
            {&manager,
             [=](Ref<UIRallyInfoMain> window) {
                 window->OnClickCloseBtn = onClose;
                 window->SetUp();
                 // The map is cleared only in the callback that has the window, so the panels
                 // under it stay up until there is something to cover them.
                 ClearTheMap();
             }},
            {&manager, [=](Ref<UIRallyInfoMain> window) { window->OnClickCloseBtn = onClose; }});
    };
    // Asked for again while it shows (one reinforcement's page, say), the page manages the base's reinforcements.
    flow.reinforcements = [](FlowMgr& manager) {
        ShowOrRaisePage<UIReinforceInfoMain>(
            manager, Scene::ReinforceInfo,
            [](Ref<UIReinforceInfoMain> window) {
                window->SetUp();
                // Comes after SetUp, since the answer to this request is drawn into the window. A
                // page already showing gets this step alone, without a second SetUp or clearing of
                // the map.
                ShowManagedReinforcements(window);
                ClearTheMap();
            },
            &ShowManagedReinforcements);
    };
    // Asked for again while it shows, the page shows the reinforcement asked last; the base's own, asked before and
    // still to come, no longer replace it.
    flow.reinforcement = [](FlowMgr& manager, Shared<ReinforceInfo> reinforcement) {
        ShowOrRaisePage<UIReinforceInfoMain>(manager, Scene::ReinforceInfo,
                                             {&manager,
                                              [=](Ref<UIReinforceInfoMain> window) {
                                                  window->SetUp();
                                                  window->SetNormalReinforceInfo(reinforcement);
                                                  ClearTheMap();
                                              }},
                                             {&manager, [=](Ref<UIReinforceInfoMain> window) {
                                                  ReinforceInfoMgr::Instance().RegisterOnShowReinforcePage(nullptr);
                                                  window->SetNormalReinforceInfo(reinforcement);
                                              }});
    };
    // A troop half formed when the connection drops goes with its window; the sign-in says so.
    SysPluginNet::Hooks().holdsUnsentChoices = [] {
        // A formation page that exists but is hidden does not count: the node has to be active
        // along with all its parents.
        const Ref<UIFormatInfoMain> formation = UIFormatInfoMain::Instance;
        return formation && formation->GetNode()->IsActiveInHierarchy();
    };
    // The factory remembers per login what each class chose and ordered last.
    ReLogin::Hooks().signedOut = [] {
        Factory_Mgr::Instance().Release();
        Factory_Ship_New_Panel_Static::Relese();
    };
}

void HookTheHud() {
    using IconTroopType = TroopInfoEnums::IconTroopType;
    FeatureCalls& hud = FeatureCalls::Hooks();
    hud.showTroopQueues = [](bool show) {
        // The panel belongs to a scene and may be absent, in which case the call does nothing.
        // Showing it also turns it to the queue list, while hiding it leaves the chosen list
        // alone.
        const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance;
        if (!panel) return;
        panel->ShowTroopInfoMain(show);
        if (show) panel->ShowTroopInfoList(IconTroopType::QUEUE);
    };
    // Searches the given scene instead of using the static instance, because it runs the panel's
    // first SetUp. The result tells the caller whether the scene has such a panel at all.
    hud.setUpTroopPanel = [](Ref<engine::Scene> scene) {
        const Ref<UITroopInfoMain> panel = scene->FindComponent<UITroopInfoMain>();
        if (!panel) return false;
        panel->SetUp();
        panel->ShowTroopInfoMain(true);
        panel->ShowTroopInfoList(IconTroopType::QUEUE);
        return true;
    };
    hud.showTroopsFor = [](TroopInfoEnums::TroopListEvent event) {
        const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance;
        if (!panel) return;
        panel->ShowTroopInfoMain(true);
        // The event is set before the list is shown, so the list already knows what it is opened
        // for.
        panel->SetTroopListEvent(event);
        panel->ShowTroopInfoList(IconTroopType::TROOP);
    };
    hud.refreshOwnMarches = [] { Format_Manager::Instance().RefreshSelfMarchIdList(); };
    hud.troopsLoaded = [](Ref<engine::Scene> scene) {
        // A null scene and a scene without the component end the same way, with nothing to
        // initialise.
        if (const Ref<UI_Format_Mgr> troops = scene ? scene->FindComponent<UI_Format_Mgr>() : nullptr) troops->Init();
    };
    // This hook and the next write static members, so the choice can be made while no factory page
    // exists.
    hud.factoryListType = [](int listType) { Factory_Ship_New_Panel_Static::ListType = listType; };
    hud.factoryUpgradePage = [](int page) { Factory_Upgrade_Main::_Type = page; };
}

// Initialising this constant runs the lambda once as the library loads; the value itself is never
// read, hence the attribute. The set-up entries name their managers only inside lambdas, so
// registering them here sets none of them up yet.
[[maybe_unused]] const bool kHooked = [] {
    HookTheFlow();
    HookTheHud();
    // The formation manager is entered here and again under the guild plug-in below, so a change
    // to its SetUp has to allow for more than one call.
    SysPluginBase::SetUps<SysPluginFormat>().Add(0, [] { FormatInfoMgr::Instance().SetUp(); });
    // After the guild's own managers (GuildHooks.cpp).
    RankedUpcalls<>& withGuild = SysPluginBase::SetUps<SysPluginGuild>();
    // The numbers give the order among everything hooked to the guild plug-in: formations at 3,
    // then rallies, reinforcements and troop details at 6. A new entry needs a rank that fits
    // between its neighbours.
    withGuild.Add(3, [] { FormatInfoMgr::Instance().SetUp(); });
    withGuild.Add(4, [] { RallyInfoMgr::Instance().SetUp(); });
    withGuild.Add(5, [] { ReinforceInfoMgr::Instance().SetUp(); });
    withGuild.Add(6, [] { TroopDetailsMgr::Instance().SetUp(); });
    // Added with += beside other listeners, unlike the hooks above, which are single slots where a
    // later assignment replaces the earlier one.
    SysPluginNet::Refusals() += &UIReinforceInfoTroopMine::OnRefused;

    SysPluginSequence::FeatureHooks& jobs = SysPluginSequence::Hooks();
    jobs.shipsBuilt = &Factory_Mgr::ShowCompleteMsg;
    jobs.shipsRepaired = [] {
        // The repair page closes itself only if it is the page now showing. When repairs finish
        // while the player is elsewhere, nothing is closed; the instance is tested as well because
        // the page index alone does not prove that the window exists.
        if (PlayerData::GetCurrUIIdx() == Scene::FactoryRepair && Factory_Repair::Instance)
            Factory_Repair::Instance->CloseUI();
    };
    return true;
}();

}  // namespace
