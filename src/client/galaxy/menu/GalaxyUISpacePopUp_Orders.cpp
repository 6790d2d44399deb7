/*
 * Turns taps on the popup's order buttons into attacks, hunts, rallies, mining trips and recalls.
 * A typical handler runs its refusals, writes target and state into m_SelectObjFreeGoInfo and ends
 * in OpenTroopPanel, which hands a copy of that record to the troop panel. Some orders pass
 * through ConfirmWarFever first, and those on stars and league objects wait for the answer to
 * CheckTerritory. The record and selectTroopListEvent must be complete before either step, because
 * the later code reads them from the popup. Pirate attacks and hunts bypass the record and go
 * through GalaxyMain.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/enums/ResourceType.h"

namespace {

using ListEvent = TroopInfoEnums::TroopListEvent;

constexpr TextId kShielded{201010036};
constexpr TextId kStarClosed{201010035};
constexpr TextId kOwnGuildStar{208031005};
constexpr TextId kNoGuildReinforce{202004001};
constexpr TextId kNoGuildRally{202004002};
constexpr TextId kShortOfActionPoints{650};
constexpr TextId kTechNeeded{372};
constexpr TextId kNoIdleCaptain{201010042};
constexpr TextId kNoGuild{201020025};
constexpr TextId kNoShipPort{201020027};
constexpr TextId kAllTroopsOut{201020020};
constexpr TextId kAlreadyRallied{201020019};
constexpr TextId kLeadingRally{201020018};

// Building kind whose level must be at least 1 before a rally can be created.
constexpr int kShipPort = 113;
constexpr int kHuntTechGroup = 4001;
/// The research rows of the hunting technology, by level above this.
constexpr int kHuntTechData = 4000;

}  // namespace

// Closes the menu, then gives the delegate to ConfirmWarFeverThen, which runs it at once when
// there is nothing to ask and otherwise leaves it to the check window. The lambda holds its own
// copies of delegate and node, so it can run after this call has returned.
void GalaxyUISpacePopUp::ConfirmWarFever(WarFeverDelegate _act, Ref<Node> go) {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    CloseMenu();
    ConfirmWarFeverThen(Action<>::Ownerless([_act, go] { _act(go); }));
}

// Asks whether the target's territory may be entered; the answer opens the attack list, or the
// rally list when rally is true. The type and cell come from m_SelectObjFreeGoInfo but the map
// from SelCoord, so both must describe the same object when this is called.
void GalaxyUISpacePopUp::CheckTerritory(bool rally) {
    const ObjectType type = m_SelectObjFreeGoInfo.m_TargetObjectType;
    const UserMapInfo& target = m_SelectObjFreeGoInfo.m_TargetMapInfo;
    // The callbacks receive nothing but a result code. They reach the order again through the
    // popup's stored record, which therefore has to stay as it is until the answer arrives.
    OnRespNotifyCallBack_Int answer = CoreCallback<&GalaxyUISpacePopUp::OnOpenAttackTroopInfoSceneAfterCheckTerrory>;
    if (rally) answer = CoreCallback<&GalaxyUISpacePopUp::OnOpenRallyTroopInfoSceneAfterCheckTerrory>;
    SentOrTold(SysPluginMap::FreeGoCheckTerrory(static_cast<int16_t>(type), SelCoord.map_id,
                                                static_cast<float>(target.map_x), static_cast<float>(target.map_y),
                                                answer));
}

// Replaces the whole record, so that no target id or march data from an earlier order gets into
// this one. SelCoord must already hold the selected cell.
void GalaxyUISpacePopUp::AimFreshOrder(int objectType, FreeGoState state) {
    m_SelectObjFreeGoInfo = FreeGoInfo{};
    m_SelectObjFreeGoInfo.m_TargetMapInfo = SelCoord;
    m_SelectObjFreeGoInfo.m_TargetObjectType = static_cast<ObjectType>(objectType);
    m_SelectObjFreeGoInfo.m_FreeGoState = state;
}

// False when no player is selected, so orders against map objects pass this test.
bool GalaxyUISpacePopUp::IsSelectedBaseShielded() const {
    return SelPlayerMapData && SysPluginGalaxy::IsPlayer_Shield(SelPlayerMapData->home_flag);
}

// Picks the route by object type. Player bases and resource points go through the war-fever
// question, a barbarian base goes straight to AttackDelegate, and stars and league objects go
// through CheckTerritory. The selection is read after CloseMenu, so closing has to leave it in
// place.
void GalaxyUISpacePopUp::OnClickAttack(Ref<Node> go) {
    CloseMenu();
    if (IsSelectedBaseShielded()) return Msg::Show(kShielded);
    if (!SelObjMapData) return;
    switch (SelObjMapData->type) {
        case ObjectType::PLAYER_BASE:
            m_SelectObjFreeGoInfo.m_FreeGoState = FreeGoState::GO_PLAYERHOME;
            // Set before ConfirmWarFever, because with no question to ask AttackDelegate runs
            // inside that call and reads it.
            selectTroopListEvent = ListEvent::MARCH_LOAD;
            return ConfirmWarFever({this, &GalaxyUISpacePopUp::AttackDelegate}, go);
        case ObjectType::RESOURCE_POINT:
            // The fight is with the troop on the point, not with the point itself, so the target
            // type differs from the selected object's type.
            m_SelectObjFreeGoInfo.m_TargetObjectType = ObjectType::TROOP;
            m_SelectObjFreeGoInfo.m_FreeGoState = FreeGoState::GO_PLAYER;
            // An occupant_id of 1 or more is looked up as a march; with 0 the order goes on to the
            // confirmation without a lookup.
            if (SelObjMapData->occupant_id >= 1) {
                if (const Maybe<MarchObjectData> march =
                        SysPluginGalaxy::GetMarchObjectData(SelObjMapData->occupant_id)) {
                    m_SelectObjFreeGoInfo.m_TargetMarchObjData = *march;
                }
            }
            selectTroopListEvent = ListEvent::MINING;
            return ConfirmWarFever({this, &GalaxyUISpacePopUp::AttackDelegate}, go);
        case ObjectType::BARBARIAN_BASE:
            AimFreshOrder(ObjectType::BARBARIAN_BASE, FreeGoState::GO_BAR_BASE);
            selectTroopListEvent = ListEvent::MARCH_AP;
            return AttackDelegate(go);
        case ObjectType::STAR_CICLE:
            // REINFORCE here chooses the wording of the refusal and turns on the test for the
            // player's own star; the order itself stays a MARCH_LOAD. StellarCheckAction comes
            // first, so a closed star is reported before any guild reason.
            if (!StellarCheckAction() || !HeadingTo_STAR_CICLE(ListEvent::REINFORCE)) return;
            AimFreshOrder(ObjectType::STAR_CICLE, FreeGoState::GO_STAR);
            selectTroopListEvent = ListEvent::MARCH_LOAD;
            return CheckTerritory(false);
        case ObjectType::LEAGUE_GATE:
            AimFreshOrder(ObjectType::LEAGUE_GATE, FreeGoState::GO_GATE);
            selectTroopListEvent = ListEvent::MARCH_LOAD;
            return CheckTerritory(false);
        case ObjectType::LEAGUE_BASE:
            AimFreshOrder(ObjectType::LEAGUE_BASE, FreeGoState::GO_LEAGUE_BASE);
            selectTroopListEvent = ListEvent::MARCH_LOAD;
            return CheckTerritory(false);
        case ObjectType::LEAGUE_SATELLITE:
            AimFreshOrder(ObjectType::LEAGUE_SATELLITE, FreeGoState::GO_LEAGUE_SATEL);
            selectTroopListEvent = ListEvent::MARCH_LOAD;
            return CheckTerritory(false);
        default: return;
    }
}

// A true answer from CheckActionPointObject ends the order here. With no selected object the check
// receives an empty row.
void GalaxyUISpacePopUp::AttackDelegate(Ref<Node>) {
    const Maybe<ObjectData> row =
        SelObjMapData ? SysPluginGalaxy::GetObjectData(static_cast<int>(SelObjMapData->id)) : Maybe<ObjectData>{};
    if (GalaxyMain::instance && GalaxyMain::instance->CheckActionPointObject(row, GetNode())) return;
    OpenTroopPanel(selectTroopListEvent);
}

void GalaxyUISpacePopUp::OnClickAttackPlayer(Ref<Node> go) {
    CloseMenu();
    ConfirmWarFever({this, &GalaxyUISpacePopUp::ClickAttackPlayerDelegate}, go);
}

// The shield is tested here, after the war-fever question, so the player can be asked first and
// then told that the base is shielded.
void GalaxyUISpacePopUp::ClickAttackPlayerDelegate(Ref<Node>) {
    m_SelectObjFreeGoInfo.m_FreeGoState = FreeGoState::GO_PLAYERHOME;
    if (IsSelectedBaseShielded()) return Msg::Show(kShielded);
    OpenTroopPanel(ListEvent::MARCH_LOAD);
}

// Works on the moving march that the menu follows: the controller itself is passed on, and
// m_SelectObjFreeGoInfo is not touched.
void GalaxyUISpacePopUp::OnClickAttackPirate() {
    CloseMenu();
    if (GalaxyMain::instance && GalaxyMain::instance->CheckActionPointObject(SelObjTableData, GetNode())) return;
    if (GalaxyMain::instance && m_GalaxyMarchCtrl) GalaxyMain::instance->ClickTroopInfoAttackBtn(m_GalaxyMarchCtrl);
}

// Unlike the other orders, this one leaves the menu open on a refusal, so the player can still
// choose something else. It closes when the selection is missing or once the attack page has been
// requested.
void GalaxyUISpacePopUp::OnClickHunt() {
    if (!SelObjMapData || !SelObjTableData) return CloseMenu();
    const Maybe<LevelData> level = SysPluginData::GetLevelData(SelObjTableData->m_Variable.at(0));
    if (!level) return;
    // Exactly the cost is enough: with a cost of 10, 10 points pass and 9 are refused.
    if (SysPluginResource::Instance()->GetResourceValue(ResourceType::ACTION_POINT) < level->m_ActivePowerCost) {
        return Msg::Show(kShortOfActionPoints);
    }
    int techLv = 0, techMax = 0;
    SysPluginTech::GetTechLv(kHuntTechGroup, techLv, techMax);
    // The technology level must reach the monster's level. For a monster of level 5 and a
    // technology at 4, the message names the technology in row 4005.
    if (techLv < SelObjTableData->m_LV) {
        const Maybe<TechData> tech = SysPluginTech::GetTechDataByID(SelObjTableData->m_LV + kHuntTechData);
        if (!tech) return;
        return Msg::Show(Format::Text(kTechNeeded, SysPlugin::Sys_GetTextData(TextId{tech->m_NameID})));
    }
    if (!GalaxyMain::instance) return;
    GalaxyMain::instance->PopAttackPlayer(0, "", SelCoord.map_id, SelCoord.map_x, SelCoord.map_y, *SelObjTableData);
    CloseMenu();
}

// True when the star in the selected cell may be acted on. A star without a record is refused
// silently, a TableStatus of 0 or 2 with a message, and other values pass.
bool GalaxyUISpacePopUp::StellarCheckAction() {
    const int64_t key = SysPluginGalaxy::MakeStaticMapObjId(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y);
    const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetStellarInfoByKey(key);
    if (!stellar) return false;
    if (stellar->TableStatus == 0 || stellar->TableStatus == 2) {
        Msg::Show(kStarClosed);
        return false;
    }
    return true;
}

// True when the order may go on. Without a guild it is refused, with a message for RALLY and
// REINFORCE and silently for other events.
bool GalaxyUISpacePopUp::HeadingTo_STAR_CICLE(TroopInfoEnums::TroopListEvent troopEvent) {
    if (!isSelfGuildExist) {
        if (troopEvent == ListEvent::RALLY) Msg::Show(kNoGuildRally);
        if (troopEvent == ListEvent::REINFORCE) Msg::Show(kNoGuildReinforce);
        return false;
    }
    const Maybe<::GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    const int64_t key = SysPluginGalaxy::MakeStaticMapObjId(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y);
    const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetStellarInfoByKey(key);
    // The test for a nonzero guild id keeps a player with id 0 from matching a star whose OccupyId
    // is also 0. Guild 7 is refused on a star with OccupyId 7 and passes on one with 9.
    const bool ownStar = guild && stellar && guild->guild_id != 0 &&
                         (troopEvent == ListEvent::RALLY || troopEvent == ListEvent::REINFORCE) &&
                         guild->guild_id == stellar->OccupyId;
    if (!ownStar) return true;
    Msg::Show(kOwnGuildStar);
    return false;
}

// Runs the refusals in order, the first one ending the tap with its message, and then looks for a
// target: the selected player, else the selected map object, else the march that the menu follows.
void GalaxyUISpacePopUp::OnClickRally(Ref<Node> go) {
    CloseMenu();
    const Maybe<::GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    if (!RallyInfoMgr::HasEnoughHeroToCreateRally()) return Msg::Show(kNoIdleCaptain);
    if (guild && guild->guild_id == 0) return Msg::Show(kNoGuild);
    if (SysPluginHome::GetBuildingLV(kShipPort) < 1) return Msg::Show(kNoShipPort);
    if (IsSelectedBaseShielded()) return Msg::Show(kShielded);
    if (FormatInfoMgr::IsFullTroop()) return Msg::Show(kAllTroopsOut);
    RallyInfoMgr& rallies = RallyInfoMgr::Instance();
    rallies.DetectRallyInfoWarItemInfoList();
    const int64_t targetID = SelPlayerMapData ? SelPlayerMapData->player_id : SelObjMapData ? SelObjMapData->id : 0;
    // With neither a player nor an object selected the id is a mere 0, so the comparison is
    // skipped for a moving target.
    if ((SelPlayerMapData || SelObjMapData) && rallies.IsRallyToTargetID(targetID)) return Msg::Show(kAlreadyRallied);
    if (rallies.IsRallyCreatorMe()) return Msg::Show(kLeadingRally);

    if (SelPlayerMapData) {
        // The target cell is not written here; ShowPlayer has already stored it in the record.
        m_SelectObjFreeGoInfo.m_TargetID = SelPlayerMapData->player_id;
        m_SelectObjFreeGoInfo.m_TargetObjectType = ObjectType::PLAYER_BASE;
        m_SelectObjFreeGoInfo.m_FreeGoState = FreeGoState::GO_RALLY_JOIN;
        return ConfirmWarFever({this, &GalaxyUISpacePopUp::RALLYDelegate}, go);
    }
    if (SelObjMapData) {
        const MapObjectData object = *SelObjMapData;
        m_SelectObjFreeGoInfo.m_TargetMapInfo.map_id = SelCoord.map_id;
        m_SelectObjFreeGoInfo.m_TargetMapInfo.map_x = object.map_x;
        m_SelectObjFreeGoInfo.m_TargetMapInfo.map_y = object.map_y;
        m_SelectObjFreeGoInfo.m_TargetObjectType = static_cast<ObjectType>(object.type);
        m_SelectObjFreeGoInfo.m_FreeGoState = FreeGoState::GO_RALLY_JOIN;
        m_SelectObjFreeGoInfo.m_TargetID =
            SysPluginGalaxy::MakeStaticMapObjId(SelCoord.map_id, object.map_x, object.map_y);
        // The rally is aimed at a key made from map and cell, while the duplicate test above uses
        // the object's table id. This call ties the two together.
        rallies.SetRallyTargetIDToObjectDataID(m_SelectObjFreeGoInfo.m_TargetID, static_cast<int>(object.id));
        if (object.type == ObjectType::STAR_CICLE &&
            (!StellarCheckAction() || !HeadingTo_STAR_CICLE(ListEvent::RALLY))) {
            return;
        }
        const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(object.id));
        if (GalaxyMain::instance && GalaxyMain::instance->CheckActionPointObject(row, GetNode())) return;
        // Stars and league objects wait for the territory answer, and the war-fever question
        // follows that answer. Other objects open the rally list directly.
        switch (object.type) {
            case ObjectType::STAR_CICLE:
            case ObjectType::LEAGUE_GATE:
            case ObjectType::LEAGUE_BASE:
            case ObjectType::LEAGUE_SATELLITE: return CheckTerritory(true);
            default: return OpenTroopPanel(ListEvent::RALLY);
        }
    }
    // A moving target: the roaming monster that the menu follows.
    if (!m_GalaxyMarchCtrl) return;
    const MarchObjectData march = m_GalaxyMarchCtrl->GetMarchObjectData();
    m_SelectObjFreeGoInfo.m_TargetMapInfo = SelCoord;
    m_SelectObjFreeGoInfo.m_TargetObjectType = static_cast<ObjectType>(march.obj_type);
    m_SelectObjFreeGoInfo.m_FreeGoState = FreeGoState::GO_RALLY_JOIN;
    // The rally aims at the march's ID, while the table row for the action-point check is found
    // through owner_id.
    m_SelectObjFreeGoInfo.m_TargetID = march.ID;
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(march.owner_id));
    if (GalaxyMain::instance && GalaxyMain::instance->CheckActionPointObject(row, GetNode())) return;
    OpenTroopPanel(ListEvent::RALLY);
}

void GalaxyUISpacePopUp::RALLYDelegate(Ref<Node>) {
    OpenTroopPanel(ListEvent::RALLY);
}

// Sets nothing but the state, so the target is the one already stored in the record.
void GalaxyUISpacePopUp::OnClickCollect() {
    CloseMenu();
    if (!GalaxyMain::instance || !GalaxyMain::instance->CheckResourceAvalable(SelObjMapData)) return;
    m_SelectObjFreeGoInfo.m_FreeGoState = FreeGoState::GO_MINING;
    OpenTroopPanel(ListEvent::MINING);
}

// Opens the same MINING list as OnClickCollect; GO_CORE in the record tells the two orders apart.
void GalaxyUISpacePopUp::OnClickMiningCore() {
    CloseMenu();
    m_SelectObjFreeGoInfo.m_TargetMapInfo = SelCoord;
    if (SelObjMapData) m_SelectObjFreeGoInfo.m_TargetObjectType = static_cast<ObjectType>(SelObjMapData->type);
    m_SelectObjFreeGoInfo.m_FreeGoState = FreeGoState::GO_CORE;
    OpenTroopPanel(ListEvent::MINING);
}

// Needs no troop panel: occupant_id is the id of the march on the object, and that march is sent
// home.
void GalaxyUISpacePopUp::OnClickReturnBase() {
    CloseMenu();
    if (GalaxyMain::instance && SelObjMapData) GalaxyMain::SetFreeGoInHome(SelObjMapData->occupant_id);
}
