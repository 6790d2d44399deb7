/*
 * Fills one row of the march queue and turns a click on it into a jump to the troop. The entry
 * stored by GenerateQueueItem is the only row state that a click reads, so a row answers clicks
 * once it has been filled. The click handler first settles the hunting-ground case, then branches
 * on the current scene: from home it enters the galaxy with the ID of a march or object, in the
 * galaxy it moves the view or selects a march. SetUp has to run first, since the icon is cloned
 * from the template loaded there.
 */
#include "client/fleet/troops/queue/UITroopInfoQueueItem.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/troops/UITroopInfoIconTroop.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/FreeGoState.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UITroopInfoQueueItem);

namespace {

using Kind = TroopInfoEnums::QueueListItemType;

// Marches in a state above this get no jump, neither from home nor in the galaxy.
constexpr int kLastHandledState = 39;

/// The core's own word for a fleet that is still on the hunting ground.
constexpr TextId kOnHuntingGround{999990548};

// Both jump handlers return early for these two states. OnClickIconTroop may still show the
// hunting-ground message for such a march, as that test goes by map and not by state.
bool IsHunting(int state) {
    return state == FreeGoState::GO_HUNTER || state == FreeGoState::IN_HUNTER;
}

}  // namespace

void UITroopInfoQueueItem::SetUp() {
    m_IconTroopPrefab = LoadPart(ICON_TROOP_PATH);
}

// Can be called again with a new entry: the icon is cloned and its click bound once, and later
// calls refill the same icon. The entry is stored before the template is checked, so
// GetQueueItemInfo returns it even when no icon can be made.
void UITroopInfoQueueItem::GenerateQueueItem(const TroopInfoQueueItemInfo& info) {
    const int kind = static_cast<int>(info.m_QueueListItemType);
    if (kind < 1 || kind > 3) return;
    m_SelectQueueItemInfo = info;
    if (!m_IconTroopPrefab) return;
    if (!m_IconTroopObj) {
        m_IconTroopObj = m_IconTroopPrefab->Clone(GetNode());
        m_IconTroop = m_IconTroopObj->GetComponent<UITroopInfoIconTroop>();
        ui::Listen(m_IconTroopObj).click = {this, &UITroopInfoQueueItem::OnClickIconTroop};
    }
    if (!m_IconTroop) return;
    m_IconTroop->InitIconTroop();
    m_IconTroop->SetIconTroopType(TroopInfoEnums::IconTroopType::QUEUE);
    m_IconTroop->LoadIconHero(info.m_TroopInfoPlugin, false, false);
    const MarchObjectData& march = info.m_MarchObjectData;
    const int type = SysPluginShip::GetTroopTypeByTroopID(march.troop_id);
    // Transports and scouts are never marked dead; the short circuit skips CheckMarchDead for
    // them.
    const bool isDead =
        type != TroopType::TRANSPORT && type != TroopType::SCOUT && Format_Manager::Instance().CheckMarchDead(march);
    int state = march.free_go_state;
    // A march in a rally shows the state of the leader's march instead of its own. With rally_id
    // 0, or when no leader's march is found, its own state stays.
    if (march.rally_id >= 1) {
        if (const Maybe<MarchObjectData> leader = RallyInfoMgr::GetRallyCreatorMarchObjectData(march))
            state = leader->free_go_state;
    }
    m_IconTroop->SetTypeSprte(static_cast<FreeGoState>(state), isDead);
    DetectQueueItemGrayScale();
    m_IconTroopObj->ResetTransform();
    m_IconTroopObj->SetActive(true);
}

// Grey means that no count is above zero: counts of 0, 0 and 3 keep the colour, counts of 0 and 0
// turn it grey. GenerateQueueItem stores the entry and makes the icon before calling this, and
// both are needed here.
void UITroopInfoQueueItem::DetectQueueItemGrayScale() {
    const std::vector<int>& counts = m_SelectQueueItemInfo->m_TroopInfoPlugin.ShipNumArray();
    if (m_SelectQueueItemInfo->m_TroopInfoPlugin.ShipArray().empty()) return;
    m_IsShowIconHeroGrayScale = std::ranges::none_of(counts, [](int count) { return count > 0; });
    m_IconTroop->ShowIconHeroGrayScale(m_IsShowIconHeroGrayScale);
}

void UITroopInfoQueueItem::OnClickIconTroop() {
    if (!m_SelectQueueItemInfo) return;
    const int kind = static_cast<int>(m_SelectQueueItemInfo->m_QueueListItemType);
    if (kind < 1 || kind > 3) return;
    // Taken by value, so the jump works on its own copy whatever happens to the row's entry
    // meanwhile.
    const MarchObjectData march = m_SelectQueueItemInfo->m_MarchObjectData;
    // A fleet left on the hunting ground stands on that map: its place on another would be a cell of no meaning.
    const int hunterMap = SysPluginHunter::GetPlayerHunterMapId();
    const bool huntShown = GalaxyMain::instance && GalaxyMain::instance->OnHuntingGround();
    // The message replaces the jump only while the hunting ground is not on display; otherwise the
    // click goes on to the scene switch. The test for a map above 0 keeps a march with map_id 0
    // from matching when there is no hunter map.
    if (hunterMap > 0 && march.map_id == hunterMap && !huntShown) return Msg::Show(kOnHuntingGround);
    switch (FlowMgr::GetCurrSceneIdx()) {
        case Scene::Home:
            if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
            DetectTroopInfoQueueInHomeGoToGalaxyShowData(march);
            break;
        case Scene::Galaxy: DtetectTroopInfoQueueInGalaxyGoToShowData(march); break;
        default: break;
    }
}

// The rally record serves to find the creator; without one, creator 0 goes to the lookup. marchID
// starts at 0 so that a lookup that writes nothing yields 0.
int64_t UITroopInfoQueueItem::RallyCreatorMarchID(int rallyID) {
    const Maybe<RallyInfo> rally = SysPluginGuild::GetRallyInfo(rallyID);
    int64_t marchID = 0;
    SysPluginGuild::GetRallyCreatorMarchObjId(rallyID, rally ? rally->creator_id : 0, marchID);
    return marchID;
}

// EnterGalaxy gets the ID of what is to be shown, which need not be this march: the target object
// for mining or support, the leader's march for a joined rally, otherwise the march itself. The
// state passed along stays the troop's own in each case.
void UITroopInfoQueueItem::DetectTroopInfoQueueInHomeGoToGalaxyShowData(const MarchObjectData& march) {
    const int state = march.free_go_state;
    if (state > kLastHandledState || IsHunting(state) || !MainUIMgr::instance) return;
    int64_t marchID = march.ID;
    if (state == FreeGoState::IN_MINING || state == FreeGoState::IN_SUPPORT) {
        marchID = march.target_obj_id;
    } else if (state == FreeGoState::IN_RALLY_JOIN && march.rally_id >= 1) {
        marchID = RallyCreatorMarchID(march.rally_id);
    }
    MainUIMgr::instance->EnterGalaxy(marchID, static_cast<FreeGoState>(state));
}

void UITroopInfoQueueItem::DtetectTroopInfoQueueInGalaxyGoToShowData(const MarchObjectData& march) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    const int state = march.free_go_state;
    if (!galaxy || state > kLastHandledState || IsHunting(state)) return;
    switch (state) {
        case FreeGoState::IN_HOME:
        case FreeGoState::IN_MINING:
        case FreeGoState::IN_SUPPORT:
        case FreeGoState::IN_STAR:
        case FreeGoState::IN_LEAGUE_BASE:
        case FreeGoState::IN_LEAGUE_SATEL:
        case FreeGoState::IN_GATE: return ChangeViewToShowMapObjectInfo(march);
        case FreeGoState::IN_RALLY_JOIN: {
            const Maybe<MarchObjectData> leader =
                march.rally_id >= 1 ? galaxy->GetMapMarchObjectData(RallyCreatorMarchID(march.rally_id))
                                    : Maybe<MarchObjectData>();
            if (!leader) return ChangeViewToShowMapObjectInfo(march);
            // Once the leader's state is no longer IN_RALLY_JOIN, the leader's march is selected.
            // Until then the view goes to the leader's destination cell, where the casts drop any
            // fraction: 12.7 becomes 12.
            if (leader->free_go_state != FreeGoState::IN_RALLY_JOIN) {
                galaxy->ShowMiniTroop(leader->ID, true);
                return;
            }
            galaxy->ChangeView(
                UserMapInfo(leader->to_map_id, static_cast<int>(leader->to_x), static_cast<int>(leader->to_y)), true);
            galaxy->ShowMapObjectInfo(leader->to_map_id, static_cast<int>(leader->to_x),
                                      static_cast<int>(leader->to_y));
            return;
        }
        default: galaxy->ShowMiniTroop(march.ID, true); return;
    }
}

// Shows the cell of the march's target object. A cell with map_id 0 counts as not found and leaves
// the view where it is.
void UITroopInfoQueueItem::ChangeViewToShowMapObjectInfo(const MarchObjectData& march) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    UserMapInfo cell = SysPluginGalaxy::GetStaticMapObjPos(march.target_obj_id);
    if (cell.map_id == 0 || !galaxy) return;
    const Maybe<MapSettingData> setting = SysPlugin::instance->Galaxy->GetMapSettingData(cell.map_id);
    // A map without settings is not shown. Only a mining troop gets a second try, through
    // InStateObjId instead of its target.
    if (!setting || setting->m_ID == 0) {
        engine::Log::Warning("Vector3 erroe !! {}", engine::Compose("info.map_id{0} info.map_x{1} info.map_y{2}",
                                                                    cell.map_id, cell.map_x, cell.map_y));
        if (march.free_go_state != FreeGoState::IN_MINING) return;
        cell = SysPluginGalaxy::GetStaticMapObjPos(march.InStateObjId);
        if (cell.map_id == 0) return;
    }
    galaxy->ChangeView(cell, true);
    galaxy->ShowMapObjectInfo(cell.map_id, cell.map_x, cell.map_y);
}

// Enters first and selects afterwards: GalaxyMain::instance is read after EnterGalaxy, and while
// it is null no march is selected. A march with to_map_id 0 has no destination and is ignored.
void UITroopInfoQueueItem::EnterGalaxyToShowMiniTroop(const MarchObjectData& march) {
    if (march.to_map_id == 0 || !MainUIMgr::instance) return;
    MainUIMgr::instance->EnterGalaxy(march.to_map_id, static_cast<int>(march.to_x), static_cast<int>(march.to_y), true);
    if (GalaxyMain::instance) GalaxyMain::instance->ShowMiniTroop(march.ID, true);
}
