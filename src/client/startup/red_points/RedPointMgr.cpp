/*
 * Counts the core's red points by type and shows some of them on the HUD's home menu. Sync does
 * the whole job and can run at any time: from SetUp, on the core's change notice, after a scene
 * change and after Clear. The counts are kept in the component, so Count answers from the last
 * Sync even when no HUD was there to light.
 */
#include "client/startup/red_points/RedPointMgr.h"

#include <string>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/startup/flow/HudCalls.h"
#include "client/startup/red_points/UIRedPoint.h"
#include "core_api/enums/DrawingType.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(RedPointMgr);

namespace {

void Light(const Ref<engine::Component>& hud, const std::string& menuPath, int count) {
    const Ref<Node> dot = hud->Find("Main/Bottom/Menu/TableHome/Grid/" + menuPath);
    if (!dot) return;
    dot->SetActive(count > 0);
    // ShowRedPointAndCount switches the badge on, so a count of 0 must not reach it or the dot
    // just hidden would show again.
    if (const Ref<UIRedPoint> badge = dot->GetComponent<UIRedPoint>(); badge && count > 0)
        badge->ShowRedPointAndCount(count);
}

}  // namespace

void RedPointMgr::SetUp() {
    Sync();
    SysPluginRedPoint::RegistRedpointSyncNotify(CoreCallback<&OnCoreChanged>);
}

void RedPointMgr::OnCoreChanged() {
    // The core's callback carries no object, and the component may not exist when it arrives.
    if (instance) instance->Sync();
}

void RedPointMgr::Sync() {
    // The scenes of start-up load before there is a core to ask, and there may be none that loads.
    if (!SysPlugin::instance || !SysPlugin::instance->RedPoint || SysPlugin::instance->HasCoreProblem()) return;
    int size = 0;
    std::vector<int> keys, types;
    SysPluginRedPoint::GetRedpointByType(RedpointType::NONE, size, keys, types);
    // Starts from zero, as the loop only adds: two entries of one type give that type 2.
    m_Counts = {};
    for (int type : types) ++m_Counts.at(type);

    const Ref<engine::Component> hud = HudCalls::Hooks().hud();
    // Without a HUD the counts are still up to date; only the lighting is skipped.
    if (!hud) return;
    Light(hud, "Mail/Redpoint", SysPluginRedPoint::GetMailRedpointCount());
    Light(hud, "Inventory/Redpoint", Count(RedpointType::NEWITEM));
    Light(hud, "Expedition/Redpoint", Count(RedpointType::PVE_PRESTIGE));
}

void RedPointMgr::Clear(int type, int group, int id) {
    SysPluginRedPoint::ClearRedpointByIndex(type, group, id);
    Sync();
}

void RedPointMgr::CheckAllTech() {
    if (SysPluginRedPoint::GetResearchDrawingTechValid(DrawingType::DRAWING_SHIP)) {
        SysPluginRedPoint::SetRedpointByIndex(RedpointType::TECH_SHIP, 1);
    }
    if (SysPluginRedPoint::GetResearchDrawingTechValid(DrawingType::DRAWING_MODULE)) {
        SysPluginRedPoint::SetRedpointByIndex(RedpointType::TECH_MODULE, 1);
    }
}
