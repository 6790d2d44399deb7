/*
 * Keeps the marches shown on the map in step with the records held by the core. SysPluginGalaxy
 * supplies the fresh records, while m_MapObjCreater holds the views and the records last stored
 * for them; comparing the two decides what is created, refreshed or removed. The sequence handlers
 * react to single marches, and need the stored record before it is overwritten or removed, because
 * it names the target the march is leaving. Owner, kind and state checks on a record feed the team
 * tag. A coroutine rebuilds formations one by one from a list and an index kept as members.
 */
#include <algorithm>
#include <cmath>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/info/GalaxyUIInfo_Mgr.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/tools/GalaxyUIPlayerTools.h"
#include "client/guild/GuildManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Log.h"

namespace {

constexpr TextId kMarchCalledBack{199000013};
constexpr float kRegenerateInterval = 0.1f;

using State = FreeGoState;

bool Is(int state, State named) {
    return state == static_cast<int>(named);
}

// The kind has to be checked along with the owner: for monsters, GetInScreenBattleObjDataList uses
// owner_id as an object row id, so a bare comparison with a user id could match by chance.
bool IsPlayerKind(int objType) {
    return objType == static_cast<int>(ObjectType::TROOP) || objType == static_cast<int>(ObjectType::PLAYER_BASE);
}

}  // namespace

// Every shown march starts out on the removal list, and each one the core still reports is struck
// off. A march in IN_HOME is skipped before that step, so it stays listed and its view goes.
void GalaxyMain::CreateNewMarchAndRemoveLeaveMarch() {
    if (!m_MapObjCreater || !currViewPos) return;
    m_NeedCreateMarchList.clear();
    m_NeedRemoveMarchList = m_MapObjCreater->GetMarchObjectIdList();
    for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
        if (!march || Is(march->free_go_state, State::IN_HOME)) continue;
        std::erase(m_NeedRemoveMarchList, march->ID);
        if (!m_MapObjCreater->HasMarchObject(march->ID)) m_NeedCreateMarchList.push_back(*march);
    }
    const Vec2 view{static_cast<float>(currViewPos->map_x), static_cast<float>(currViewPos->map_y)};
    std::sort(m_NeedCreateMarchList.begin(), m_NeedCreateMarchList.end(),
              [view](const MarchObjectData& a, const MarchObjectData& b) {
                  return Vec2::Distance({a.pos_x, a.pos_y}, view) < Vec2::Distance({b.pos_x, b.pos_y}, view);
              });
    for (const MarchObjectData& march : m_NeedCreateMarchList)
        m_MapObjCreater->AddMapObjectQueue(MapObjectType::MARCH, march.ID);
    for (const int64_t marchID : m_NeedRemoveMarchList) {
        m_MapObjCreater->RemoveMapObjectQueue(MapObjectType::MARCH, marchID);
        RemoveMarch(marchID);
    }
}

bool GalaxyMain::HasMarchObject(int64_t marchID) {
    return m_MapObjCreater && m_MapObjCreater->HasMarchObject(marchID);
}

Maybe<MarchObjectData> GalaxyMain::GetMapMarchObjectData(int64_t marchID) {
    return m_MapObjCreater ? m_MapObjCreater->GetMarchObjectData(marchID) : std::nullopt;
}

void GalaxyMain::RefreshAllMarchObject(bool isRefreshData) {
    if (!m_MapObjCreater) return;
    RefreshMarchObjects(m_MapObjCreater->GetMarchObjectIdList(), isRefreshData);
}

void GalaxyMain::RefreshMarchObjects(const std::vector<int64_t>& marchIDs, bool isRefreshData) {
    if (!m_MapObjCreater) return;
    // The loop can remove marches, so it walks a copy that a change to the caller's list can't
    // disturb.
    const std::vector<int64_t> ids = marchIDs;
    for (const int64_t marchID : ids) {
        if (isRefreshData) {
            m_MapObjCreater->RefreshMarchObject(marchID, true);
            continue;
        }
        const Maybe<MarchObjectData> stored = m_MapObjCreater->GetMarchObjectData(marchID);
        if (!stored) continue;
        // From zoom level 4 on only the user's own marches stay; a guild member's is removed as
        // well.
        if (m_CurrZoomLevel >= 4 && !IsSelfPlayerMapObject(stored->owner_id, stored->obj_type)) {
            RemoveMarch(marchID);
            continue;
        }
        if (const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(marchID)) {
            view->SetMarchLod(m_CurrZoomLevel);
            view->RefreshUITroopInfo();
        }
        if (const Ref<GalaxyUIObjectInfo> plate = m_MapObjCreater->GetMapUIObjectInfo(marchID))
            plate->Refresh(m_CurrZoomLevel, true);
    }
}

void GalaxyMain::RefreshPlayerMarchObject(int64_t playerID) {
    if (!m_MapObjCreater) return;
    std::vector<int64_t> owned;
    for (const auto& [marchID, record] : m_MapObjCreater->GetMarchObjectDataDict())
        if (record && record->owner_id == playerID) owned.push_back(marchID);
    if (!owned.empty()) RefreshMarchObjects(owned, true);
}

bool GalaxyMain::IsSelfPlayerMapObject(int64_t ownerID, int objType) const {
    return IsPlayerKind(objType) && ownerID == SysPluginPlayer::GetUserID();
}

bool GalaxyMain::IsGuildPlayerMapObject(int64_t ownerID, int objType) const {
    return IsPlayerKind(objType) && GuildManager::IsSameGuild(ownerID);
}

// Reports whether someone else's march is aimed at, or fights, the user or a guild member. Guild
// marches aren't ruled out here, so GetGalaxyMarchTeamTag has to ask IsGuildPlayerMapObject first.
bool GalaxyMain::IsEnemyPlayerMarch(const MarchObjectData& m) {
    if (m.target_obj_id == 0 || IsSelfPlayerMapObject(m.owner_id, m.obj_type)) return false;
    const bool mine = IsSelfPlayerMapObject(m.target_owner_id, m.target_obj_type) ||
                      IsGuildPlayerMapObject(m.target_owner_id, m.target_obj_type);
    const int state = m.free_go_state;
    if (Is(state, State::GO_PLAYER) || Is(state, State::GO_PLAYERHOME) || Is(state, State::GO_RALLY_JOIN) ||
        Is(state, State::GO_BARBARIAN_CHASE))
        return mine;
    // This is a test on a range of enum values: a state inserted between GO_STAR and IN_GATE would
    // fall under it too.
    if (state >= static_cast<int>(State::GO_STAR) && state <= static_cast<int>(State::IN_GATE)) return mine;
    if (Is(state, State::IN_BARBARIAN) || Is(state, State::IN_PLAYER) || Is(state, State::IN_PLAYERHOME) ||
        Is(state, State::IN_RALLY_JOIN) || Is(state, State::IN_BARBARIAN_ATTACK))
        return mine;
    // A camp's opponent comes from the map that UpdateMarchBattleState fills. With a report, any
    // stored opponent is enough; without one, the view must be flagged and the opponent's march
    // must belong to the user or the guild.
    if (Is(state, State::IN_CAMP)) {
        if (m.report_id != 0) return GetMarchBattleTargetID(m.ID) != 0;
        const Ref<GalaxyMarchController> view = GetMapMarchController(m.ID);
        if (!view || !view->IsBattle()) return false;
        const Maybe<MarchObjectData> target = GetMapMarchObjectData(GetMarchBattleTargetID(m.ID));
        return target && (IsSelfPlayerMapObject(target->owner_id, target->obj_type) ||
                          IsGuildPlayerMapObject(target->owner_id, target->obj_type));
    }
    return false;
}

GalaxyMarchTeamTag GalaxyMain::GetGalaxyMarchTeamTag(const MarchObjectData& marchObjData) {
    if (IsSelfPlayerMapObject(marchObjData.owner_id, marchObjData.obj_type)) return GalaxyMarchTeamTag::SELF;
    if (IsGuildPlayerMapObject(marchObjData.owner_id, marchObjData.obj_type)) return GalaxyMarchTeamTag::GUILD_MEMBER;
    if (IsEnemyPlayerMarch(marchObjData)) return GalaxyMarchTeamTag::ENEMY;
    return GalaxyMarchTeamTag::OTHER_PLAYER;
}

// Each tag has its own height, with the user's lines uppermost, so lines of different tags that
// cross don't lie in the same plane.
float GalaxyMain::GetGalaxyMarchLineOffsetY(GalaxyMarchTeamTag teamTag) {
    switch (teamTag) {
        case GalaxyMarchTeamTag::SELF: return 0.03f;
        case GalaxyMarchTeamTag::ENEMY: return 0.02f;
        case GalaxyMarchTeamTag::GUILD_MEMBER: return 0.01f;
        default: return 0;
    }
}

// IN_CAMP is left out because a camp may be idle; the overload below adds it when there is a
// report. UpdateMarchBattleState relies on the difference to handle attacked camps separately.
bool GalaxyMain::IsNoMoveBattle(int freeGoState) {
    for (const State state :
         {State::IN_BARBARIAN, State::IN_PLAYER, State::IN_PLAYERHOME, State::IN_BARBARIAN_ATTACK, State::IN_BAR_BASE,
          State::IN_STAR, State::IN_LEAGUE_BASE, State::IN_LEAGUE_SATEL, State::IN_GATE})
        if (Is(freeGoState, state)) return true;
    return false;
}

bool GalaxyMain::IsNoMoveBattle(int freeGoState, uint32_t reportID) {
    return IsNoMoveBattle(freeGoState) || (Is(freeGoState, State::IN_CAMP) && reportID != 0);
}

bool GalaxyMain::IsHidingState(int freeGoState) {
    return Is(freeGoState, State::IN_MINING) || Is(freeGoState, State::IN_RALLY_JOIN) ||
           Is(freeGoState, State::IN_SUPPORT);
}

// A missing record on either side counts as a change. The current position is compared along with
// both ends, so a record with the same route but another pos_x or pos_y is reported too.
bool GalaxyMain::IsChangePath(const Maybe<MarchObjectData>& newMarchData) {
    if (!newMarchData) return true;
    const Maybe<MarchObjectData> stored = GetMapMarchObjectData(newMarchData->ID);
    if (!stored) return true;
    const MarchObjectData& a = *stored;
    const MarchObjectData& b = *newMarchData;
    return a.from_map_id != b.from_map_id || a.from_x != b.from_x || a.from_y != b.from_y || a.map_id != b.map_id ||
           a.pos_x != b.pos_x || a.pos_y != b.pos_y || a.to_map_id != b.to_map_id || a.to_x != b.to_x ||
           a.to_y != b.to_y;
}

// Goes from cheap tests to the costly one: the user's own marches pass at once, then either end of
// the path is enough, and only then is the present position worked out.
bool GalaxyMain::CheckMarchPosInLoadRange(const Maybe<MarchObjectData>& marchObjData) {
    if (!marchObjData) return false;
    const MarchObjectData& m = *marchObjData;
    if (IsSelfPlayerMapObject(m.owner_id, m.obj_type)) return true;
    if (m.pos_x == m.to_x && m.pos_y == m.to_y &&
        CheckPosInLoadRange(static_cast<int>(m.to_x), static_cast<int>(m.to_y)))
        return true;
    if (CheckPosInLoadRange(static_cast<int>(m.from_x), static_cast<int>(m.from_y)) ||
        CheckPosInLoadRange(static_cast<int>(m.to_x), static_cast<int>(m.to_y)))
        return true;
    const uint32_t elapsed = SysPlugin::GetServerTime() - m.start_move_time;
    const std::vector<Vec2> nodes = GetMarchNodePosArray(m);
    if (nodes.empty()) return false;
    // Times and world points are made from the same nodes, so they match by index as
    // CalculateFormationPosition needs. For a move_time of 60 on a straight path, an elapsed of 15
    // puts the march a quarter of the way along.
    const std::vector<float> arrivals = CalculateAllArrivalTimeByNode(static_cast<float>(m.move_time), nodes);
    const std::vector<Vec3> world = CalculateMarchNodePosArray(m.map_id, nodes);
    return CheckPosInLoadRange(CalculateFormationPosition(arrivals, world, static_cast<float>(elapsed)));
}

Maybe<MarchObjectData> GalaxyMain::GetRallyCreatorMarchObjData(int rallyID) {
    if (rallyID == 0) return std::nullopt;
    const Maybe<RallyInfo> rally = RallyInfoMgr::GetRallyInfo(rallyID);
    if (!rally) return std::nullopt;
    // Stays 0 if the call fills in nothing, which is then read as no march. The record returned
    // comes from the core, so the march need not be shown on the map.
    int64_t marchID = 0;
    SysPluginGuild::GetRallyCreatorMarchObjId(rallyID, rally->creator_id, marchID);
    if (marchID == 0) return std::nullopt;
    return SysPluginGalaxy::GetMarchObjectData(marchID);
}

int64_t GalaxyMain::GetRallyCreatorMarchObjID(int rallyID) {
    const Maybe<MarchObjectData> lead = GetRallyCreatorMarchObjData(rallyID);
    return lead ? lead->ID : 0;
}

// Does not check m_MapObjCreater, so callers must. The gathering owner is changed before the
// refresh, so that the refresh already finds the new state.
void GalaxyMain::RefreshTargetOf(const MarchObjectData& march, bool clearGathering, bool setGathering) {
    const Ref<GalaxyUnitBeh> target = m_MapObjCreater->GetMapObject(march.target_obj_id);
    if (!target) return;
    if (clearGathering) target->ClearGatheringOwner();
    if (setGathering) target->SetGatheringOwner(march.owner_id, march.troop_id, march.player_name.str());
    const UserMapInfo cell = GetMapObjectPoint(march.target_obj_id);
    if (const Maybe<MapPlayerData>& player = target->PlayerData(); player && player->player_id > 0) {
        if (const Maybe<MapPlayerData> fresh = SysPluginGalaxy::GetMapPlayerDataByID(player->player_id))
            m_MapObjCreater->RefreshMapObject(cell.map_id, std::nullopt, fresh, true);
    } else if (const Maybe<::MapObjectData> fresh = SysPluginGalaxy::GetMapObjectData(cell.map_x, cell.map_y)) {
        m_MapObjCreater->RefreshMapObject(cell.map_id, fresh, std::nullopt, true);
    }
}

// The old target is handled from the stored record, then the new one from the fresh record. A
// march that leaves mine A for mine B has its owner cleared at A first; one that keeps mining at A
// is cleared and, if it is in load range, set again.
void GalaxyMain::OnRespSequenceChange(int64_t marchID) {
    if (!instance) {
        engine::Log::Warning("OnRespSequenceChange::_instance is null !!");
        return;
    }
    if (!m_MapObjCreater) return;
    if (const Maybe<MarchObjectData> stored = m_MapObjCreater->GetMarchObjectData(marchID);
        stored && m_MapObjCreater->HasMarchObject(marchID) && stored->target_obj_id != 0 &&
        m_MapObjCreater->HasMapObject(stored->target_obj_id)) {
        const bool mining = Is(stored->free_go_state, State::IN_MINING);
        if (mining || Is(stored->free_go_state, State::IN_CORE)) RefreshTargetOf(*stored, mining, false);
    }

    const Maybe<MarchObjectData> fresh = SysPluginGalaxy::GetMarchObjectData(marchID);
    if (fresh) {
        // Three cases end in RemoveMarch: the march is home, it has left the load range, or the
        // core has no record of it.
        if (CheckMarchPosInLoadRange(fresh)) {
            if (m_MapObjCreater->HasMapObject(fresh->target_obj_id))
                RefreshTargetOf(*fresh, false, Is(fresh->free_go_state, State::IN_MINING));
            if (Is(fresh->free_go_state, State::IN_HOME)) {
                RemoveMarch(marchID);
            } else if (m_MapObjCreater->HasMarchObject(marchID)) {
                m_MapObjCreater->RefreshMarchObject(fresh, false);
            } else {
                m_MapObjCreater->CreateMarchObject(fresh, true);
            }
        } else if (m_MapObjCreater->HasMarchObject(marchID)) {
            RemoveMarch(marchID);
        }
    } else {
        RemoveMarch(marchID);
    }
    // Without a record the kind is unknown, so the troop lists are refreshed in that case as well.
    if (!fresh || fresh->obj_type == static_cast<int>(ObjectType::TROOP)) {
        Format_Manager::Instance().RefreshSimpleMarchIdForList(marchID);
        if (UITroopInfoMain::instance)
            UITroopInfoMain::instance->ShowTroopInfoList(TroopInfoEnums::IconTroopType::QUEUE);
    }
    if (const Ref<GalaxyUIInfo_Mgr> panels = GalaxyUIInfo_Mgr::Instance(); panels && fresh)
        panels->OnArmySequenceChange(fresh->player_name.str(), fresh->troop_id);
    if (m_GalaxyUIPlayerTool) m_GalaxyUIPlayerTool->OnArmySequenceChange(marchID);
    RefreshPlayerBattlePage();
}

void GalaxyMain::OnRespSequenceRemove(int64_t marchID) {
    if (!m_MapObjCreater) return;
    // Taken before RemoveMarch, since the panels need the name and troop id afterwards. The stored
    // record is preferred while the march is shown, because it names the target whose gathering
    // owner must be cleared.
    const Maybe<MarchObjectData> record = m_MapObjCreater->HasMarchObject(marchID)
                                              ? m_MapObjCreater->GetMarchObjectData(marchID)
                                              : SysPluginGalaxy::GetMarchObjectData(marchID);
    if (!record) {
        RemoveMarch(marchID);
        return;
    }
    if (m_MapObjCreater->HasMapObject(record->target_obj_id)) RefreshTargetOf(*record, true, false);
    if (IsSelfPlayerMapObject(record->owner_id, record->obj_type)) Msg::Show(kMarchCalledBack);
    RemoveMarch(marchID);
    if (const Ref<GalaxyUIInfo_Mgr> panels = GalaxyUIInfo_Mgr::Instance())
        panels->OnArmySequenceRemove(record->player_name.str(), record->troop_id);
    if (m_GalaxyUIPlayerTool) m_GalaxyUIPlayerTool->OnArmySequenceRemove(marchID);
}

void GalaxyMain::OnRespSequenceRemoveDone(int64_t) {
    RefreshPlayerBattlePage();
}

void GalaxyMain::OnRecvBattleReport(const Shared<BaseWarBattleReportNew>& battleReport) {
    ProcessBattleReport(battleReport);
}

// The running coroutine must stop first, because it reads the list and index that are reset here.
// The list is a snapshot, so marches created or removed during the waits don't affect the walk.
void GalaxyMain::ReGenerateAllMarchObject() {
    m_LiteModeReGenerateSequence.Stop();
    if (!m_MapObjCreater) return;
    m_CurrentReGenerateMarchCtrlIndex = 0;
    m_WaitReGenerateMarchCtrlList.clear();
    for (const auto& [marchID, view] : m_MapObjCreater->GetMarchObjectDict())
        m_WaitReGenerateMarchCtrlList.push_back(view);
    m_LiteModeReGenerateSequence = Start(ReGenerateStep());
}

Task GalaxyMain::ReGenerateStep() {
    // Waits before every march, the first included, so 30 marches take about 3 seconds and the
    // work is spread over many frames.
    while (m_CurrentReGenerateMarchCtrlIndex < static_cast<int>(m_WaitReGenerateMarchCtrlList.size())) {
        co_await Wait::Seconds(kRegenerateInterval);
        const Ref<GalaxyMarchController> view =
            m_WaitReGenerateMarchCtrlList.at(static_cast<size_t>(m_CurrentReGenerateMarchCtrlIndex));
        if (view) {
            if (const Ref<GalaxyFormationController> formation = view->GetFormationCtrl()) formation->StopGameEffect();
            view->UpdateFormationNow();
        }
        ++m_CurrentReGenerateMarchCtrlIndex;
    }
}

void GalaxyMain::StopAllMapObjectEffect() {
    if (!m_MapObjCreater) return;
    // The views are copied out first, so a change to the dictionary while effects stop can't break
    // the loop.
    std::vector<Ref<GalaxyUnitBeh>> views;
    for (const auto& [key, view] : m_MapObjCreater->GetMapObjectDict()) views.push_back(view);
    for (const Ref<GalaxyUnitBeh>& view : views)
        if (view) view->StopGameEffect();
}
