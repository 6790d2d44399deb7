#include <string>

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/scene/Lookups.h"

namespace {

/// A troop of the player's away from home, as the core holds its marches: the strip counts it and shows its captain.
Maybe<MarchObjectData> TroopOut() {
    for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
        if (march && march->owner_id == PlayerData::id() && march->obj_type == ObjectType::TROOP &&
            march->free_go_state != FreeGoState::IN_HOME)
            return march;
    }
    return {};
}

/// Whether the base or the map stands bare under its own HUD: shown and laid out for the scene (not for a page, the
/// mini map or a ghost's placement, which stand in for the strip), with no page, window or troop list over it, none
/// loading, no scene on its way and no tutorial, which lays out the strip as its steps need.
bool BareUnderItsHud(FlowMgr& flow, MainUIMgr& hud) {
    if (!flow.MainSceneHasHud() || !hud.GetNode()->IsActiveInHierarchy()) return false;
    if (hud.currentFlow != MainUIMgr::kHomeFlow && hud.currentFlow != MainUIMgr::kGalaxyFlow) return false;
    const FlowMgr::SceneNameHolder* main = flow.GetSceneData(FlowMgr::GetCurrSceneIdx());
    if (!main || main->status != FlowMgr::Status::Complete || checks::SceneChanging(flow) || flow.PendingLoads() > 0)
        return false;
    if (FlowMgr::GetCurrUIIdx() != -1 || UIManager::Instance().Count() > 0) return false;
    const TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    return UITroopInfoMain::instance && !tutorial.IsInAnyTutorial() && !tutorial.RestsBackKey() &&
           !checks::ChoosingATroop();
}

bool StripShown() {
    const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance;
    const Ref<Node> strip = panel ? engine::FindOptional(panel->GetNode(), "TroopPage/TroopInfoQueueList") : nullptr;
    return strip && IsShown(strip);
}

}  // namespace

void Driver::ExpectTroopStrip() {
    // The strip follows the troop's answer and a page's close in a frame or two; the HUD's fade-in takes a moment more.
    constexpr double kLongestHidden = 2;
    const Ref<FlowMgr> flow = FlowMgr::instance;
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!flow || !hud) return;
    if (const int open = FlowMgr::GetCurrUIIdx(); open != -1) m_LastPageOpen = open;
    const Maybe<MarchObjectData> troop = BareUnderItsHud(*flow, *hud) ? TroopOut() : Maybe<MarchObjectData>();
    const bool hidden = troop && !StripShown();
    if (const Maybe<std::string> stood = StoodLongerThan(m_Standing.stripHidden, hidden, kLongestHidden)) {
        const FlowMgr::SceneNameHolder* last = m_LastPageOpen == -1 ? nullptr : flow->GetSceneData(m_LastPageOpen);
        Fail(fmt::format(
            "the troop strip is hidden over the {} while troop {} is out (march {}, in state {}) with nothing open; "
            "the last page to close was {}{}",
            FlowMgr::GetCurrSceneIdx() == Scene::Home ? "base" : "galaxy map", troop->troop_id, troop->ID,
            troop->free_go_state, last ? fmt::format("{} ({})", last->path, m_LastPageOpen) : std::string("none seen"),
            *stood));
    }
}
