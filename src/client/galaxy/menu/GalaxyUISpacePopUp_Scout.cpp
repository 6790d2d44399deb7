/*
 * Carries a scout order from a menu click to the outgoing troop command. A click prices the target
 * and turns away shielded or far stronger players, a confirm window shows the cost with any buff
 * warning, and a yes then checks the resource and the number of scout troops before the order is
 * built. A target that is a march first waits for a query about its owner. The steps hand the
 * target on through SelObjMapData, SelPlayerMapData, SelCoord and m_SelectObjFreeGoInfo, so these
 * must survive from the click to the send; a selected map object takes precedence over a selected
 * player.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace {

using ListEvent = TroopInfoEnums::TroopListEvent;

constexpr TextId kShielded{201010036};
constexpr TextId kTooStrong{201010037};
constexpr TextId kCostLine{201010044};
constexpr TextId kConfirmTitle{100005002};
constexpr TextId kYes{100004001};
constexpr TextId kNo{100004002};
constexpr TextId kWarFever{201000015};
constexpr TextId kShieldDropped{201000014};
constexpr TextId kShieldDroppedFever{201000016};

constexpr int kScoutTroop = 6;
constexpr int kGovernmentCenter = 101;
/// A target this many levels above the player's command centre cannot be scouted.
constexpr int kScoutLevelGap = 10;
constexpr int kWarFeverBuff = 408;
constexpr int kShieldBuff = 409;
// MakeScoutTroop picks between these two: a target that is a march gets kCmdAgainstMarch, anything
// else is addressed by its cell.
constexpr int kCmdToCell = 0;
constexpr int kCmdAgainstMarch = 1;
constexpr std::string_view kScoutsFull = "無法建立偵查隊伍(滿) {0}";

// The mask keeps the low eight bits, so the result lies in 0 to 255: a level of 25 stays 25, while
// 256 would read as 0.
int OwnLevel() {
    return SysPluginHome::GetBuildingLV(kGovernmentCenter) & 0xFF;
}

/// Whether the player's command centre is at or above the level from which war fever applies.
bool AtWarFeverLevel() {
    return OwnLevel() >= engine::ToInt(SysPluginData::GetModulusValue(108));
}

// The answer is whether a buff record comes back at all; nothing inside the record is looked at.
bool HasTimedBuff(int resultType) {
    return static_cast<bool>(SysPluginBuff::GetBuffInfoByBuffType(resultType, false));
}

/// A march's place as a cell of its own map.
UserMapInfo CellOf(const MarchObjectData& march) {
    UserMapInfo cell;
    cell.map_id = march.from_map_id;
    cell.map_x = static_cast<decltype(cell.map_x)>(engine::ToInt(march.pos_x));
    cell.map_y = static_cast<decltype(cell.map_y)>(engine::ToInt(march.pos_y));
    return cell;
}

}  // namespace

// An id of 0 means no warning, and an active war fever silences the rest. Without fever, a shield
// gives 201000010 at the fever level and 201000011 below it; with no shield, reaching the fever
// level gives 201000012 and a lower level gives 0.
TextId GalaxyUISpacePopUp::ScoutWarning(bool hasWarFever, bool hasShieldBuff, bool atWarFeverLevel) {
    if (hasWarFever) return TextId{0};
    if (hasShieldBuff) return TextId{atWarFeverLevel ? 201000010 : 201000011};
    return TextId{atWarFeverLevel ? 201000012 : 0};
}

// The difference is own level minus target level, so own 20 against 25 passes -5. Map objects are
// priced with a difference of 0.
int GalaxyUISpacePopUp::CalCostValue(int objType, int levelDifference) {
    return SysPluginData::CalScoutCostValue(static_cast<ObjectType>(objType), levelDifference);
}

// ProcClickScout reads the selection after the menu has closed, so CloseMenu must leave
// SelObjMapData and SelPlayerMapData in place.
void GalaxyUISpacePopUp::OnClickScout() {
    CloseMenu();
    ProcClickScout();
}

void GalaxyUISpacePopUp::OnClickScoutUniverse() {
    OnClickScout();
}

void GalaxyUISpacePopUp::OnClickInvestigation() {
    OnClickScout();
}

// Settles whether the selected target may be scouted and at what price. Refusals return early;
// what is left goes on to the confirm window, and with nothing selected the click ends silently.
void GalaxyUISpacePopUp::ProcClickScout() {
    int cost = 0;
    if (SelObjMapData) {
        cost = CalCostValue(SelObjMapData->type, 0);
    } else if (SelPlayerMapData) {
        cost = CalCostValue(ObjectType::PLAYER_BASE, OwnLevel() - SelPlayerMapData->space_base_lv);
    }
    if (!GalaxyMain::instance) return;
    if (SelObjMapData) {
        const MapObjectData& object = *SelObjMapData;
        if ((object.type == ObjectType::STAR_CICLE || object.type == ObjectType::LEAGUE_GATE) &&
            !StellarCheckAction()) {
            return;
        }
        // An occupied resource point is scouted through the march that holds it. The cost worked
        // out above is dropped on this path, because GO_ScoutOtherTroop prices the march by its
        // owner's level. If the march can't be found, the point itself is scouted at its own cost.
        if (object.type == ObjectType::RESOURCE_POINT && object.occupant_id >= 1) {
            if (const Maybe<MarchObjectData> march = SysPluginGalaxy::GetMarchObjectData(object.occupant_id)) {
                FreeGoInfo order;
                order.m_TargetObjectType = static_cast<ObjectType>(march->obj_type);
                order.m_TargetMarchObjData = *march;
                order.m_FreeGoState = FreeGoState::GO_SCOUT;
                // The order holds copies, which matters because CallSpacePopUpScout empties
                // SelObjMapData, the storage that object refers to.
                return CallSpacePopUpScout(order);
            }
        }
    } else if (SelPlayerMapData) {
        if (SysPluginGalaxy::IsPlayer_Shield(SelPlayerMapData->home_flag)) return Msg::Show(kShielded);
        // Against an own level of 12, a base of level 22 is refused (gap 10) and one of level 21
        // is allowed (gap 9).
        if (SelPlayerMapData->space_base_lv - OwnLevel() >= kScoutLevelGap) return Msg::Show(kTooStrong);
    } else {
        return;
    }
    CheckScoutNotAllowedBuff(ResourceType::HE3, cost);
}

// Stores the march as the target and asks for its owner's details; the scout waits for the reply
// in OnRespQueryScoutDetail. On the way from OnClickScout this closes the menu a second time.
void GalaxyUISpacePopUp::CallSpacePopUpScout(const FreeGoInfo& selectFreeGoInfo) {
    CloseMenu();
    m_SelectObjFreeGoInfo = selectFreeGoInfo;
    // The target is the troop: a map object left selected by an earlier opening of the menu would take its place.
    SelObjMapData = {};
    Unawaited(SysPluginLord::QueryLordDetail(selectFreeGoInfo.m_TargetMarchObjData.owner_id,
                                             CoreCallback<&GalaxyUISpacePopUp::OnRespQueryScoutDetail>));
}

// Turns the stored march into a player selection. The march supplies owner and cell, while the
// base level is whatever SelPlayerMapData already holds, so that has to be filled in beforehand
// for the gap and the price to mean anything.
void GalaxyUISpacePopUp::GO_ScoutOtherTroop() {
    const MarchObjectData& march = m_SelectObjFreeGoInfo.m_TargetMarchObjData;
    MapPlayerData player = SelPlayerMapData ? *SelPlayerMapData : MapPlayerData{};
    player.player_id = march.owner_id;
    const UserMapInfo cell = CellOf(march);
    player.map_x = cell.map_x;
    player.map_y = cell.map_y;
    // MakeScoutTroop reaches the stored march through its player branch, so the selection must be
    // set before the confirm window opens.
    SelPlayerMapData = player;
    if (player.space_base_lv - OwnLevel() >= kScoutLevelGap) return Msg::Show(kTooStrong);
    CheckScoutNotAllowedBuff(ResourceType::HE3,
                             CalCostValue(ObjectType::PLAYER_BASE, OwnLevel() - player.space_base_lv));
}

// Refuses nothing, despite its name: the buffs and the level just choose the warning line of the
// confirm window.
void GalaxyUISpacePopUp::CheckScoutNotAllowedBuff(int resType, int cost) {
    const bool fever = SysPluginBuff::HasBuffByBuffUG(kWarFeverBuff);
    ScoutResourceLack(resType, cost, ScoutWarning(fever, HasTimedBuff(kShieldBuff), AtWarFeverLevel()));
}

// Asks for confirmation and leaves the stock check to OnScoutConfirmed. With a warning the text is
// two lines, warning then cost; with id 0 it is the cost alone.
void GalaxyUISpacePopUp::ScoutResourceLack(int costType, int costValue, TextId strID) {
    const std::string costLine = Format::Text(kCostLine, Format::ValueFormat(costValue));
    const std::string message = strID > 0 ? Format::Fill("{0}\n{1}", Format::GetTextData(strID), costLine) : costLine;
    if (!PopWindowManager::instance) return;
    // The type and cost are captured by value, so the amount checked after a yes is the amount the
    // player was shown.
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kConfirmTitle), {message},
        {this, [this, costType, costValue] { OnScoutConfirmed(costType, costValue); }}, nullptr,
        Format::GetTextData(kYes), Format::GetTextData(kNo));
}

// A stock equal to the cost is enough: 500 held against 500 passes. With less, the resource page
// opens and this order ends, as nothing here resumes it afterwards.
void GalaxyUISpacePopUp::OnScoutConfirmed(int costType, int costValue) {
    if (PopWindowManager::instance && PopWindowManager::instance->doubleCheckWindow) {
        PopWindowManager::instance->doubleCheckWindow->OnClose();
    }
    if (SysPluginResource::Instance()->GetResourceValue(costType) >= costValue) {
        CheckAllowScout();
        return;
    }
    if (!FlowMgr::instance) return;
    // The action captures two integers and not this menu, so it doesn't depend on the menu still
    // existing when the scene arrives. The first PopSpeedup found takes the request; if there is
    // none, the scene is unloaded again.
    FlowMgr::instance->LoadScene(Scene::UseSpeedUP, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([costType, costValue](Ref<engine::Scene> scene) {
                                     if (!scene) return;
                                     for (const Ref<Node>& root : scene->Roots()) {
                                         if (const Ref<PopSpeedup> speedup = root->FindInChildren<PopSpeedup>(true)) {
                                             speedup->ShowResourceUsePage(costType, costValue, true);
                                             return;
                                         }
                                     }
                                     if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::UseSpeedUP);
                                 }));
}

// One scout troop is the limit. With a count of 0 a new one is made and sent; from 1 upward the
// troop panel opens so that the player can pick.
bool GalaxyUISpacePopUp::CheckAllowScout() {
    if (SysPluginShip::GetTroopTypeCount(kScoutTroop) < 1) {
        MakeScoutTroop();
        return true;
    }
    OpenTroopPanel(ListEvent::SCOUT);
    engine::Log::Debug("{}", Format::Fill(kScoutsFull, SysPluginShip::GetTroopTypeCount(kScoutTroop)));
    return false;
}

// Resolves the selection to an id, a type and a cell, sends the order for a new scout troop, then
// clears the selection. The count is tested again for callers that don't come through
// CheckAllowScout.
bool GalaxyUISpacePopUp::MakeScoutTroop() {
    if (SysPluginShip::GetTroopTypeCount(kScoutTroop) >= 1) {
        engine::Log::Debug("{}", Format::Fill(kScoutsFull, SysPluginShip::GetTroopTypeCount(kScoutTroop)));
        return false;
    }
    int64_t targetID = 0;
    int targetType = ObjectType::PLAYER_BASE;
    const MarchObjectData& targetMarch = m_SelectObjFreeGoInfo.m_TargetMarchObjData;
    if (SelObjMapData) {
        // Here an occupant of any kind of map object redirects the order to its march, not just
        // one on a resource point.
        const Maybe<MarchObjectData> occupant = SelObjMapData->occupant_id >= 1
                                                    ? SysPluginGalaxy::GetMarchObjectData(SelObjMapData->occupant_id)
                                                    : Maybe<MarchObjectData>{};
        if (occupant) {
            SelCoord = CellOf(*occupant);
            targetID = occupant->ID;
            targetType = ObjectType::TROOP;
        } else {
            // The id is derived from the cell, so SelCoord must still be the selected object's.
            targetID = SysPluginGalaxy::MakeStaticMapObjId(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y);
            targetType = SelObjMapData->type;
        }
    } else if (SelPlayerMapData) {
        // The march left in m_SelectObjFreeGoInfo decides between a troop and a base, so it has to
        // belong to the current selection.
        if (targetMarch.obj_type == ObjectType::TROOP) {
            SelCoord = CellOf(targetMarch);
            targetID = targetMarch.ID;
            targetType = ObjectType::TROOP;
        } else {
            targetID = SelPlayerMapData->player_id;
        }
    }
    m_SelectObjFreeGoInfo.m_TargetID = targetID;
    m_SelectObjFreeGoInfo.m_TargetMapInfo = SelCoord;
    m_SelectObjFreeGoInfo.m_TargetObjectType = static_cast<ObjectType>(targetType);
    m_SelectObjFreeGoInfo.m_FreeGoState = FreeGoState::GO_SCOUT;
    // An id of 0 means no target was resolved, and then no command is sent.
    if (targetID != 0) {
        SentOrTold(SysPluginFormat::MakeTroopFreeGo(
            targetType == ObjectType::TROOP ? kCmdAgainstMarch : kCmdToCell, kScoutTroop, {}, {}, {}, 0,
            FreeGoState::GO_SCOUT, targetID, SelCoord.map_id, static_cast<float>(SelCoord.map_x),
            static_cast<float>(SelCoord.map_y), {}, CoreCallback<&GalaxyUISpacePopUp::MakeScoutTroopCallBack>));
    }
    const bool feverLevel = AtWarFeverLevel();
    // The two messages are independent: at the fever level, with a shield and no fever, both
    // appear.
    if (feverLevel && !HasTimedBuff(kWarFeverBuff)) Msg::Show(kWarFever);
    if (HasTimedBuff(kShieldBuff)) Msg::Show(feverLevel ? kShieldDroppedFever : kShieldDropped);
    SelObjMapData = {};
    SelPlayerMapData = {};
    return true;
}

// Sends a scout troop that already exists: the finished order goes to GalaxyMain rather than out
// as a new troop command. A map object is targeted as itself here, without looking up an occupant.
void GalaxyUISpacePopUp::GO_Scout(int troopID) {
    int64_t targetID = 0;
    int targetType = ObjectType::PLAYER_BASE;
    const MarchObjectData& targetMarch = m_SelectObjFreeGoInfo.m_TargetMarchObjData;
    if (SelObjMapData) {
        targetType = SelObjMapData->type;
        targetID = SysPluginGalaxy::MakeStaticMapObjId(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y);
    } else if (SelPlayerMapData) {
        targetID = SelPlayerMapData->player_id;
        if (targetMarch.obj_type == ObjectType::TROOP) {
            SelCoord = CellOf(targetMarch);
            targetType = ObjectType::TROOP;
        }
    }
    // The troop id is stored in eight bits, so it must fit 0 to 255.
    m_SelectObjFreeGoInfo.m_TroopID = static_cast<uint8_t>(troopID);
    m_SelectObjFreeGoInfo.m_TargetID = targetID;
    m_SelectObjFreeGoInfo.m_TargetMapInfo = SelCoord;
    m_SelectObjFreeGoInfo.m_TargetObjectType = static_cast<ObjectType>(targetType);
    m_SelectObjFreeGoInfo.m_FreeGoState = FreeGoState::GO_SCOUT;
    // CellOf took the cell's map from from_map_id; copying it back makes the march's map_id agree
    // with the target cell.
    if (targetType == ObjectType::TROOP) m_SelectObjFreeGoInfo.m_TargetMarchObjData.map_id = SelCoord.map_id;
    if (GalaxyMain::instance) GalaxyMain::instance->SetFreeGo(m_SelectObjFreeGoInfo);
    const bool feverLevel = AtWarFeverLevel();
    const bool shield = SysPluginBuff::HasBuffByBuffUG(kShieldBuff);
    // At most one of these messages appears, since a shield suppresses the plain war fever notice.
    if (!feverLevel && shield) Msg::Show(kShieldDropped);
    if (feverLevel && shield) Msg::Show(kShieldDroppedFever);
    if (feverLevel && !shield && !SysPluginBuff::HasBuffByBuffUG(kWarFeverBuff)) Msg::Show(kWarFever);
    SelPlayerMapData = {};
}
