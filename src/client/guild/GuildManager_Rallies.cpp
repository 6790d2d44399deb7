/*
 * Keeps the client's picture of guild rallies and of attacks on members, and turns the core's news
 * into messages and events. ListenToRallies registers the handlers. A created rally enters
 * data.rallyInfoList and leaves it at the end of the dismissal handler, so that list decides which
 * rallies count as known. Messages for creation and attack are held back while the loading screen
 * is up. The remaining methods send requests or copy rally, member and ship records out of the
 * core.
 */
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/RallyMemberInfo.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/MapObjectData.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MapRecords.h"
#include "platform/tween/Tween.h"

namespace {

constexpr TextId kRallyOpened{201020021};
constexpr TextId kRallyCalledOff{201020022};
constexpr TextId kMemberAttacked{201020024};
constexpr TextId kGuildBase{208040003};
constexpr TextId kGuildSatellite{208040005};
constexpr int kCalledOffByLeader = 1;
constexpr int kAttackGathering = 1;
// These values are compared with the state of an attack, whereas kCalledOffByLeader is compared
// with the type of a dismissal.
constexpr int kAttackCalledOff = 3;

std::string ObjectName(int objectID) {
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(objectID);
    return row ? Format::Text(row->m_NameID, row->m_LV) : std::string();
}

// Players and troops carry their name in the rally itself, and other targets are looked up by
// position, by id or as a fixed text. An empty result means an unknown target, and the message on
// a new rally is then left out.
std::string TargetNameOf(const RallyInfo& rally) {
    switch (rally.target_type) {
        case ObjectType::PLAYER_BASE:
        case ObjectType::TROOP: return rally.target_name;
        case ObjectType::BARBARIAN_BASE: {
            const Maybe<MapObjectData> den = SysPluginGalaxy::GetMapObjectData(rally.target_map_x, rally.target_map_y);
            return den ? ObjectName(den->id) : std::string();
        }
        case ObjectType::USE_MONSTER:
            return ObjectName(UI_USEMonster_Manager::Instance().GetUSEMonsterObjectDataID(rally.target_player_id));
        case ObjectType::STAR_CICLE:
        case ObjectType::LEAGUE_GATE: {
            const Maybe<StellarInfo> stellar = SysPluginGalaxy::GetStellarInfoByKey(
                SysPluginGalaxy::MakeStaticMapObjId(rally.target_map_id, rally.target_map_x, rally.target_map_y));
            return stellar ? ObjectName(stellar->DataId) : std::string();
        }
        case ObjectType::LEAGUE_BASE: return Format::GetTextData(kGuildBase);
        case ObjectType::LEAGUE_SATELLITE: return Format::GetTextData(kGuildSatellite);
        default: return {};
    }
}

// Without a FlowMgr nothing counts as loading, so news is shown at once.
bool IsLoading() {
    return FlowMgr::instance && !FlowMgr::instance->IsBigLoadingComplete();
}

/// Holds news back for up to ten seconds of the loading screen. Of several with one id, only the first is shown.
void ShowAfterLoading(const char* id, auto show) {
    constexpr int kChecks = 10;
    if (!IsLoading()) return show();
    // The id is captured as a pointer and must outlive the checks, as the string literals given by
    // the callers do.
    const auto check = [id, show] {
        if (IsLoading()) return;
        show();
        // Ends the remaining checks, and with them those of other news waiting under the same id.
        // If loading ends between the third check and the fourth, the fourth shows the news; if it
        // outlasts all ten, the news is dropped.
        engine::Tweens::Kill(id);
    };
    engine::Tween::Every(1, Action<>::Ownerless(check)).Loops(kChecks).Id(id);
}

}  // namespace

void GuildManager::ListenToRallies() {
    SysPluginGuild::RegisterOnCreateRallyResp(CoreCallback<&CreateRallyResp_>);
    SysPluginGuild::RegisterOnDismissRallyResp(CoreCallback<&DismissRallyResp_>);
    SysPluginGuild::RegisterOnRallyMemberJoinResp(CoreCallback<&RallyMemberJoinResp_>);
    SysPluginGuild::RegisterOnRallyMemberQuitResp(CoreCallback<&RallyMemberQuitResp_>);
    SysPluginGuild::RegisterOnRallyTimeOutResp(CoreCallback<&RallyTimeOutResp_>);
    SysPluginGuild::RegisterOnUpdateRallyTargetPosResp(CoreCallback<&UpdateRallyTargetPosResp_>);
    // The answer to the player's own joining goes straight to the common handler, while another
    // member's joining passes through RallyMemberJoinResp_ first.
    SysPluginGuild::RegisterOnJoinRallyResp(CoreCallback<&RallyMemberChangeResp_>);
    SysPluginGuild::RegisterOnGuildAttackByInfoResp(CoreCallback<&GuildAttackByInfoResp_>);
}

void GuildManager::CreateRallyResp_(int rallyID) {
    const Maybe<RallyInfo> rally = GetRallyInfo(rallyID);
    // News of a rally that is already listed neither adds it again nor repeats the message, but
    // the event at the end is raised all the same.
    if (rally && !IsRallyInfoExist(*rally)) {
        data.rallyInfoList.push_back(*rally);
        // The creator and the target's name are copied now, because the message may be shown
        // seconds later, when this record is gone.
        ShowAfterLoading("ShowWhoCreateRallyMsgSeq", [creator = rally->creator_id, target = TargetNameOf(*rally)] {
            ShowWhoCreateRallyMsg(creator, target);
        });
    }
    // Remembers the player's own rally, which DismissRally needs later for its id.
    if (SysPluginGuild::IsRallyCreator(rallyID)) data.self_rallyInfo = rally;
    OnRecvRallyCreate_(rallyID);
}

void GuildManager::ShowWhoCreateRallyMsg(int64_t creatorID, const std::string& targetName) {
    const Maybe<GuildMemberInfo> creator = GetGuildMemberInfo(creatorID);
    if (creator && !targetName.empty()) Msg::Show(Format::Text(kRallyOpened, std::string(creator->name), targetName));
}

void GuildManager::DismissRallyResp_(int rallyID, int dismissType) {
    const auto isThisRally = [rallyID](const RallyInfo& rally) { return rally.rally_id == rallyID; };
    const auto rally = std::ranges::find_if(data.rallyInfoList, isThisRally);
    // A rally that is not in the list ends the handler: no message, no events and no change of
    // windows.
    if (rally == data.rallyInfoList.end()) return;
    const Maybe<GuildMemberInfo> creator = GetGuildMemberInfo(rally->creator_id);
    // Other kinds of dismissal pass without a message, as does one whose creator is no longer a
    // member; the clearing up below is done in each case.
    if (dismissType == kCalledOffByLeader && creator)
        Msg::Show(Format::Text(kRallyCalledOff, std::string(creator->name)));
    if (FlowMgr::GetCurrUIIdx() == Scene::FormatInfo) FlowMgr::instance->CloseAllUI(true);
    RallyInfoMgr::Instance().RemoveHaveReadRally(rallyID);
    OnRecvRallyDismiss1(rallyID);
    OnRecvRallyDismiss2(rallyID);
    if (MainUIMgr::instance) MainUIMgr::instance->SetMainUIView(false, FlowMgr::GetCurrSceneIdx());
    UITroopInfoMain::ReturnToQueueList();
    // Removed last, so that the rally is still in the list while the listeners of both events run.
    std::erase_if(data.rallyInfoList, isThisRally);
}

void GuildManager::RallyMemberJoinResp_(int rallyID) {
    // The war items are brought up to date before the common handler raises its events. The
    // success code passed on is only a filler, as that handler ignores it.
    RallyInfoMgr::Instance().DetectRallyInfoWarItemInfoList();
    RallyMemberChangeResp_(rallyID, GameResult::BASIC_SUCCESS);
}

void GuildManager::RallyMemberChangeResp_(int rallyID, int) {
    // A rally that the core does not know raises nothing. Otherwise the ship details are asked for
    // again, since a new member changes them.
    if (!GetRallyInfo(rallyID)) return;
    QueryRallyMemberShipInfo(rallyID);
    OnRecvRallyMemberJoin1(rallyID);
    OnRecvRallyMemberJoin2(rallyID);
}

void GuildManager::RallyMemberQuitResp_(int64_t rallyID, int64_t playerID) {
    // Unlike a joining, a departure raises its event even when the rally itself is gone; only the
    // ship query depends on it.
    if (GetRallyInfo(static_cast<int>(rallyID))) QueryRallyMemberShipInfo(static_cast<int>(rallyID));
    OnRecvRallyMemberQuit_(rallyID, playerID);
}

void GuildManager::RallyTimeOutResp_(int rallyID, int moveTime) {
    OnRecvRallyTimeOut1(rallyID, moveTime);
    OnRecvRallyTimeOut2(rallyID, moveTime);
}

// A troopID of 0 means that the attack is over, and a positive one that it is under way. A
// negative one updates the stored record but raises no event.
void GuildManager::GuildAttackByInfoResp_(int64_t attackerID, int64_t troopID) {
    const Maybe<GuildAttackByInfo> attack = SysPluginGuild::GetGuildAttackByInfoById(attackerID);
    // The return value says whether the attack was already recorded. It is taken while storing,
    // and keeps later updates of the same attack from being announced again.
    const bool wasKnown = RallyInfoMgr::Instance().SetGuildAttackByInfo(attack);
    if (troopID == 0) RallyInfoMgr::Instance().RemoveHaveReadBeRally(attackerID);
    if (attack && !wasKnown)
        ShowAfterLoading("ShowGuildAttackMsgSeq", [attack, troopID] { ShowGuildAttackMsg(attack, troopID); });
    if (troopID > 0) {
        OnRecvGuildAttackByInfo_(attackerID, troopID);
    } else if (troopID == 0) {
        OnRecvDismissGuildAttack1(attackerID);
        OnRecvDismissGuildAttack2(attackerID);
    }
}

// Shows a message only when the troop and the state fit together: a positive troopID with state 1
// announces the attack, and 0 with state 1 or 3 its calling off. A troopID of 0 with state 2 shows
// nothing.
void GuildManager::ShowGuildAttackMsg(const Maybe<GuildAttackByInfo>& attack, int64_t troopID) {
    if (!attack) return;
    const Maybe<GuildMemberInfo> member = GetGuildMemberInfo(attack->target_member_id);
    // The target must be found among the guild's members, even for the text on calling off, which
    // does not name them.
    if (!member) return;
    const std::string attacker = attack->player_name;
    if (troopID > 0 && attack->state == kAttackGathering) {
        Msg::Show(Format::Text(kMemberAttacked, attacker, std::string(member->name)));
    } else if (troopID == 0 && (attack->state == kAttackGathering || attack->state == kAttackCalledOff)) {
        Msg::Show(Format::Text(kRallyCalledOff, attacker));
    }
}

void GuildManager::QueryRallyMemberShipInfo(int rallyID) {
    SysPluginGuild::QueryRallyMemberShipInfo(rallyID, CoreCallback<&QueryRallyMemberShipInfoComplet_>);
}

void GuildManager::QueryRallyMemberShipInfoByPlayerID(int rallyID, int playerID) {
    SysPluginGuild::QueryRallyMemberShipInfoByPlayerID(rallyID, playerID,
                                                       CoreCallback<&QueryRallyMemberShipInfoCompletByPlayerID>);
}

void GuildManager::QueryRallyMemberShipInfoCompletByPlayerID(int value) {
    OnQueryRallyMemberShipInfoCompletByPlayerID(value);
}

// The answer is only shown as a result message; this method changes nothing in the stored rally
// lists.
void GuildManager::KickRallyMember(int rallyID, int64_t playerID) {
    SentOrTold(SysPluginGuild::KickRallyMember(rallyID, playerID, CoreCallback<&ShowResultMsg>));
}

void GuildManager::DismissRally() {
    // Does nothing when the player has no rally of their own on record. The record is filled by
    // CreateRallyResp_.
    if (data.self_rallyInfo)
        SentOrTold(SysPluginGuild::DismissRally(data.self_rallyInfo->rally_id, CoreCallback<&ShowResultMsg>));
}

Maybe<RallyInfo> GuildManager::GetRallyInfo(int rallyID) {
    return SysPluginGuild::GetRallyInfo(rallyID);
}

// Copies the core's present list for the caller and leaves data.rallyInfoList as it is.
std::vector<RallyInfo> GuildManager::RecvRallyInfoList() {
    return CopyByIndex(SysPluginGuild::GetRallyCount(), SysPluginGuild::GetRallyInfoByIndex);
}

// The members are stored in data and not returned, so the list holds those of the rally asked
// about last.
void GuildManager::RecvRallyMemberInfoList(int rallyID) {
    data.rallyMemberInfoList =
        CopyByIndex(SysPluginGuild::GetRallyMemberCount(rallyID), SysPluginGuild::GetRallyMemberInfoByIndex, rallyID);
}

std::vector<RallyMemberShipInfo> GuildManager::RecvRallyMemberShipInfoList(int rallyID, int64_t playerID) {
    return CopyByIndex(SysPluginGuild::GetRallyMemberShipCount(rallyID, playerID),
                       SysPluginGuild::GetRallyMemberShipInfoByIndex, rallyID, playerID);
}

bool GuildManager::IsRallying(const RallyInfo& rally) {
    // The end itself no longer counts: a rally created at 1000 with a limit of 300 is gathering at
    // 1299 but not at 1300.
    return rally.create_time + rally.time_limit > SysPlugin::GetServerTime();
}

bool GuildManager::IsRallyJoined(const RallyInfo& rally, int64_t playerID) {
    // Asking this replaces data.rallyMemberInfoList with the members of the given rally, so code
    // that is still using another rally's list must not call it in between.
    RecvRallyMemberInfoList(rally.rally_id);
    return std::ranges::count(data.rallyMemberInfoList, playerID, &RallyMemberInfo::PlayerID) > 0;
}

// Looks in the client's own list by rally_id and not in the core, which is how CreateRallyResp_
// recognises a rally it has already taken in.
bool GuildManager::IsRallyInfoExist(const RallyInfo& rally) {
    return std::ranges::count(data.rallyInfoList, rally.rally_id, &RallyInfo::rally_id) > 0;
}

int GuildManager::GetRallyTroopMoveTime(int fromMapID, int fromX, int fromY, int toMapID, int toX, int toY,
                                        int shipCount, std::span<const int> shipDataIDs) {
    return SysPluginGuild::GetRallyTroopMoveTime(fromMapID, fromX, fromY, toMapID, toX, toY, shipCount, shipDataIDs);
}

// Searches the client's stored list by the attacker's id and returns a copy, or nothing if there
// is no entry. Changes to the copy do not reach the list.
Maybe<GuildAttackByInfo> GuildManager::GetGuildAttackByInfo(int64_t playerID) {
    const auto found = std::ranges::find(data.guildAttackByInfoList, playerID, &GuildAttackByInfo::player_id);
    if (found == data.guildAttackByInfoList.end()) return {};
    return *found;
}
