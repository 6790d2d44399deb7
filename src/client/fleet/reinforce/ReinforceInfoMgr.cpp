/*
 * Gathers what the reinforcement window shows about a target's support team and keeps the ship
 * count that the capacity checks use. Opening it for a target is a chain of core requests: the
 * team id, the team info, then the members' marches, with each answer starting the next step. The
 * order and target kept at the start are read again when the record is built, and the finished
 * record goes out through a registered callback. The manage view of the player's own team takes
 * one request and uses its own callback. The in-battle query, its answer and the full checks share
 * m_IsReinforceInBattle and m_QueryReinforceShipCount.
 */
#include "client/fleet/reinforce/ReinforceInfoMgr.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/startup/flow/FlowMgr.h"
#include "platform/base/Log.h"

namespace {

using Show = ReinforceInfoEnums::ReinforceShow;

bool IsReinforceOrder(FreeGoState state) {
    return state == FreeGoState::GO_SUPPORT || state == FreeGoState::IN_SUPPORT;
}

}  // namespace

// Ship ids and ship numbers are parallel arrays, and a march whose arrays differ in length counts
// as 0 instead of being partly summed. Numbers 10, 20 and 5 with three ids give 35; the same
// numbers with two ids give 0.
int ReinforceInfoMgr::ShipsOf(const MoveObjInfo& march) {
    if (march.GetMoveObjInfoShipDataIDSize() != march.GetMoveObjInfoShipNumSize()) return 0;
    int ships = 0;
    for (int i = 0; i < march.GetMoveObjInfoShipNumSize(); ++i) ships += march.GetMoveObjInfoShipNum(i);
    return ships;
}

// The object is made on the first call and lives until the program ends. The core's handlers reach
// the kept order and record through it.
ReinforceInfoMgr& ReinforceInfoMgr::Instance() {
    static ReinforceInfoMgr instance;
    return instance;
}

void ReinforceInfoMgr::SetUp() {
    // Data from an earlier session must not carry over into this one. The handlers registered
    // below should be in place before a team is queried, since the in-battle count arrives through
    // one of them.
    m_GuildBuildingConstructWorkersData.clear();
    SysPluginGuild::RegisterOnAddSupportTeamMemberResp(CoreCallback<&OnAddReinforceMemeberResp>);
    SysPluginGuild::RegisterOnDelSupportTeamMemberResp(CoreCallback<&OnDelReinforceMemberResp>);
    SysPluginGuild::RegisterOnUpdateSupportTeamMemberResp(CoreCallback<&OnUpdateReinforceMemberResp>);
    SysPluginGuild::RegisterOnQuerySupportShipCountInBattleResp(CoreCallback<&OnQueryReinforceShipCountInBattleResp>);
}

// Joining and leaving are only logged; the ship count itself is taken from the core in
// OnUpdateReinforceMemberResp.
void ReinforceInfoMgr::OnAddReinforceMemeberResp(int reinforceID) {
    engine::Log::Debug("A member joined the guild team {}", reinforceID);
}

void ReinforceInfoMgr::OnDelReinforceMemberResp(int reinforceID) {
    engine::Log::Debug("A member left the guild team {}", reinforceID);
}

// Takes the team's current ships from the core as the new tracked count. The limit is read along
// with it but not kept.
void ReinforceInfoMgr::OnUpdateReinforceMemberResp(int reinforceID) {
    uint32_t current = 0, limit = 0;
    SysPluginGuild::GetGuildTeamPowerInfo(reinforceID, current, limit);
    m_QueryReinforceShipCount = static_cast<int>(current);
}

// Opening the window

void ReinforceInfoMgr::DetectShowNormalReinforceScene(const FreeGoInfo& order, const MapPlayerData& base) {
    // The order and the base are kept before the request goes out, because its answer carries only
    // a team id and DetectTarget needs both later.
    m_FreeGoInfo = order;
    m_MapPlayerData = base;
    SysPluginGuild::GetGuildTeamId(base.player_id, ObjectType::PLAYER_BASE, CoreCallback<&OnGetGuildTeamInfo>);
}

void ReinforceInfoMgr::DetectShowNormalReinforceScene(const FreeGoInfo& order, const MapObjectData& object) {
    m_MapObjectData = object;
    m_FreeGoInfo = order;
    const UserMapInfo& cell = order.m_TargetMapInfo;
    // A map object has no player id to look a team up by, so the key is made from its map and
    // cell. The object's own type goes with it.
    const int64_t key = SysPluginGalaxy::MakeStaticMapObjId(cell.map_id, cell.map_x, cell.map_y);
    SysPluginGuild::GetGuildTeamId(key, object.type, CoreCallback<&OnGetGuildTeamInfo>);
}

// The middle step of the chain: the id alone is not enough, and the team's data is requested
// before the record is built from it.
void ReinforceInfoMgr::OnGetGuildTeamInfo(uint32_t reinforceID) {
    SysPluginGuild::GetGuildTeamInfo(reinforceID, CoreCallback<&OnShowNormalReinforceScene>);
}

// Fills in the team, its leader's march, the target and the cell. The ship counts are left at 0
// for the caller, and the cell also stays 0 when no order is kept.
Shared<ReinforceInfo> ReinforceInfoMgr::MakeReinforceInfo(int reinforceID) const {
    const auto record = MakeShared<ReinforceInfo>();
    record->m_ReinforceID = reinforceID;
    SysPluginGuild::GetGuildTeamLeader(reinforceID, record->m_LeaderMovObjID);
    DetectTarget(record->m_TargetID, record->m_TargetName, record->m_TargetObjType);
    if (m_FreeGoInfo) {
        const UserMapInfo& cell = m_FreeGoInfo->m_TargetMapInfo;
        record->m_TargetMapID = cell.map_id;
        record->m_TargetMapX = cell.map_x;
        record->m_TargetMapY = cell.map_y;
    }
    return record;
}

void ReinforceInfoMgr::OnShowNormalReinforceScene(int reinforceID) {
    ReinforceInfoMgr& self = Instance();
    // Without a kept order there is no target to show, so a team answer that arrives then is
    // ignored.
    if (!self.m_FreeGoInfo || !FlowMgr::instance) return;
    // Asked on each opening, so that the tracked count and the in-battle flag belong to the team
    // about to be shown.
    QueryReinforceShipCountInBattle(reinforceID);
    uint32_t count = 0, current = 0, limit = 0;
    SysPluginGuild::GetGuildTeamMemberCount(reinforceID, count);
    SysPluginGuild::GetGuildTeamPowerInfo(reinforceID, current, limit);
    self.m_ReinforceInfo = self.MakeReinforceInfo(reinforceID);
    self.m_ReinforceInfo->m_MaxCount = static_cast<int>(limit);
    // A team without members has no marches to ask for, so the chain ends here and the window gets
    // the core's own count at once.
    if (count == 0) {
        self.m_ReinforceInfo->m_CurrCount = static_cast<int>(current);
        if (OnShowReinforceInfoSceneCallback) OnShowReinforceInfoSceneCallback(self.m_ReinforceInfo);
        return;
    }
    // The array keeps one entry per member, so an index means the same member in both places. For
    // three members of whom the second has no march, it holds the first id, 0 and the third id.
    std::vector<int64_t> marches(count, 0);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        int64_t user = 0, march = 0;
        uint32_t power = 0;
        SysPluginGuild::GetGuildTeamMemberInfo(reinforceID, i, user, march, power);
        if (user != 0 && march != 0) marches[i] = march;
    }
    // Stored before the request, because the answer brings no arguments and its handler finds the
    // ids through the kept record.
    self.m_ReinforceInfo->m_MovObjIDArr = marches;
    SysPluginGuild::GetMapMoveObjArrayInfo(static_cast<int>(count), marches,
                                           CoreCallback<&OnGetMapMoveArrayInfoCallback>, reinforceID);
}

// Adds up the ships of the marches the core can now supply and then shows the window. Marches of
// 100 and 50 ships around one that can't be found give 150. If none is found, m_CurrCount keeps
// its initial 0 and the window is shown all the same.
void ReinforceInfoMgr::OnGetMapMoveArrayInfoCallback() {
    const Shared<ReinforceInfo> record = Instance().m_ReinforceInfo;
    if (!record || !record->m_MovObjIDArr) return;
    int sum = 0;
    for (const int64_t id : *record->m_MovObjIDArr) {
        const Maybe<MoveObjInfo> march = SysPluginGuild::GetMapMoveObjArrayInfoByMovObjId(id);
        // The length test is repeated here so that a march with uneven arrays is skipped entirely,
        // without writing the count.
        if (!march || march->GetMoveObjInfoShipDataIDSize() != march->GetMoveObjInfoShipNumSize()) continue;
        sum += ShipsOf(*march);
        record->m_CurrCount = sum;
    }
    if (OnShowReinforceInfoSceneCallback) OnShowReinforceInfoSceneCallback(record);
}

void ReinforceInfoMgr::DetectTarget(int64_t& targetID, std::string& targetName, uint8_t& targetType) const {
    // The outputs are cleared first, so each early return below leaves a consistent empty target:
    // id 0, no name, type 0.
    targetID = 0;
    targetName.clear();
    targetType = 0;
    if (!m_FreeGoInfo) return;
    switch (m_FreeGoInfo->m_TargetObjectType) {
        case ObjectType::PLAYER_BASE:
            if (!m_MapPlayerData) return;
            targetID = m_MapPlayerData->player_id;
            targetName = m_MapPlayerData->player_name.str();
            targetType = static_cast<uint8_t>(m_FreeGoInfo->m_TargetObjectType);
            return;
        // These targets are map objects: id and type come from the kept object, and the name stays
        // empty.
        case ObjectType::BARBARIAN_BASE:
        case ObjectType::STAR_CICLE:
        case ObjectType::LEAGUE_GATE:
        case ObjectType::LEAGUE_PLANET:
        case ObjectType::LEAGUE_BASE:
        case ObjectType::LEAGUE_SATELLITE:
            if (!m_MapObjectData) return;
            targetID = m_MapObjectData->id;
            targetType = m_MapObjectData->type;
            return;
        // For a monster neither kept record is consulted; the order itself carries the id.
        case ObjectType::USE_MONSTER:
            targetID = m_FreeGoInfo->m_TargetID;
            targetType = static_cast<uint8_t>(m_FreeGoInfo->m_TargetObjectType);
            return;
        default: return;
    }
}

void ReinforceInfoMgr::DetectShowManageReinforceScene() {
    SysPluginGuild::GetGuildTeamInfo(GetMyGuildTeamID(), CoreCallback<&OnShowManageReinforceScene>);
}

int ReinforceInfoMgr::GetMyGuildTeamID() {
    return SysPluginGuild::GetMyGuildTeamId();
}

// Builds the record for the player's own base. The counts come directly from the core, and no
// marches are requested, so the page can be shown within this one answer.
void ReinforceInfoMgr::OnShowManageReinforceScene(int reinforceID) {
    ReinforceInfoMgr& self = Instance();
    const auto record = MakeShared<ReinforceInfo>();
    record->m_ReinforceID = reinforceID;
    uint32_t current = 0, limit = 0;
    SysPluginGuild::GetGuildTeamPowerInfo(reinforceID, current, limit);
    record->m_CurrCount = static_cast<int>(current);
    record->m_MaxCount = static_cast<int>(limit);
    SysPluginGuild::GetGuildTeamLeader(reinforceID, record->m_LeaderMovObjID);
    record->m_TargetObjType = ObjectType::PLAYER_BASE;
    record->m_TargetID = SysPluginPlayer::GetUserID();
    record->m_TargetName = SysPluginPlayer::GetUserName();
    // The home cell may not be known, in which case the map and coordinates stay 0.
    if (const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo()) {
        record->m_TargetMapID = home->map_id;
        record->m_TargetMapX = home->map_x;
        record->m_TargetMapY = home->map_y;
    }
    record->m_ReinforceShow = Show::MANAGE;
    self.m_ReinforceInfo = record;
    if (self.OnShowReinforcePage) self.OnShowReinforcePage(record);
}

// Capacity

bool ReinforceInfoMgr::QueryReinforceShipCountInBattle(int reinforceID) {
    // The result is remembered as well as returned, because the answer to this query is read
    // differently depending on it.
    m_IsReinforceInBattle = SysPluginGuild::QuerySupportShipCountInBattle(reinforceID);
    return m_IsReinforceInBattle;
}

// In battle the count from the answer is used; otherwise it is ignored and the core's current team
// count takes its place. The callback runs last, so whoever redraws from it sees the new count.
void ReinforceInfoMgr::OnQueryReinforceShipCountInBattleResp(int reinforceID, int shipCount) {
    if (m_IsReinforceInBattle) {
        m_QueryReinforceShipCount = shipCount;
    } else {
        uint32_t current = 0, limit = 0;
        SysPluginGuild::GetGuildTeamPowerInfo(reinforceID, current, limit);
        m_QueryReinforceShipCount = static_cast<int>(current);
    }
    if (OnRefreshSelectTroopItemFreeGoInfoToDescriptionCallback)
        OnRefreshSelectTroopItemFreeGoInfoToDescriptionCallback();
}

// Tells whether adding these ships would go over the team's limit. A missing record, a negative
// number or an order that is not a reinforcement is never reported as full.
bool ReinforceInfoMgr::IsReinforceFullAfterAddShip(const FreeGoInfo& order, const Shared<ReinforceInfo>& reinforce,
                                                   int addedShips) {
    if (!reinforce || addedShips < 0 || !IsReinforceOrder(order.m_FreeGoState)) return false;
    // The sum is made in 64 bits so that two large counts can't overflow. With a limit of 500 and
    // 480 ships present, adding 20 still fits and adding 21 does not. A limit below 1 counts as no
    // limit.
    return reinforce->m_MaxCount >= 1 && int64_t{m_QueryReinforceShipCount} + addedShips > reinforce->m_MaxCount;
}

bool ReinforceInfoMgr::IsFullReinforce(int reinforceID) {
    uint32_t current = 0, limit = 0;
    SysPluginGuild::GetGuildTeamPowerInfo(reinforceID, current, limit);
    // The query also sets the in-battle flag again. In battle the tracked count is compared; it is
    // tested to be positive first, so a negative value can't turn into a large unsigned one.
    if (QueryReinforceShipCountInBattle(reinforceID))
        return m_QueryReinforceShipCount > 0 && static_cast<uint32_t>(m_QueryReinforceShipCount) == limit;
    // The test for 0 keeps a team whose count and limit are both 0, as when no data was filled in,
    // from being reported as full.
    return current != 0 && current == limit;
}

// The core fills both outputs, then the current value is replaced by the tracked count, which also
// covers a team in battle. Only the limit is kept from the core's answer.
void ReinforceInfoMgr::GetReinforcePowerLimit(uint32_t reinforceID, uint32_t& currPower, uint32_t& powerLimit) {
    SysPluginGuild::GetGuildTeamPowerInfo(reinforceID, currPower, powerLimit);
    currPower = static_cast<uint32_t>(m_QueryReinforceShipCount);
}

// Orders and names

Shared<FreeGoInfo> ReinforceInfoMgr::DetectFreeGoInfo(const Shared<ReinforceInfo>& reinforce) {
    return reinforce ? DetectFreeGoInfo(*reinforce) : nullptr;
}

// Turns a shown record into an order to send support. The target type is stored in the record as a
// byte and becomes an ObjectType again here; the rally id is 0 because no rally is involved.
Shared<FreeGoInfo> ReinforceInfoMgr::DetectFreeGoInfo(const ReinforceInfo& record) {
    const auto order = MakeShared<FreeGoInfo>();
    order->m_TargetObjectType = static_cast<ObjectType>(record.m_TargetObjType);
    order->m_FreeGoState = FreeGoState::GO_SUPPORT;
    order->m_TroopID = record.m_TroopID;
    order->m_TargetMapInfo = {record.m_TargetMapID, record.m_TargetMapX, record.m_TargetMapY};
    order->m_RallyID = 0;
    order->m_TargetID = record.m_TargetID;
    order->m_ReinforceID = record.m_ReinforceID;
    return order;
}

Shared<FreeGoInfo> ReinforceInfoMgr::DetectFreeGoInfo(const Maybe<GuildAttackByInfo>& attack, int reinforceID) {
    return attack ? DetectFreeGoInfo(*attack, reinforceID) : nullptr;
}

// An attacked member is reinforced at the base, so the type is fixed and the cell comes from the
// attack record. No troop is set here.
Shared<FreeGoInfo> ReinforceInfoMgr::DetectFreeGoInfo(const GuildAttackByInfo& record, int reinforceID) {
    const auto order = MakeShared<FreeGoInfo>();
    order->m_TargetObjectType = ObjectType::PLAYER_BASE;
    order->m_FreeGoState = FreeGoState::GO_SUPPORT;
    order->m_TargetMapInfo = {record.target_map_id, record.target_map_x, record.target_map_y};
    order->m_ReinforceID = reinforceID;
    return order;
}

// Gives an empty name when the core has no member data for this id, so callers need no separate
// test for a missing member.
std::string ReinforceInfoMgr::GetGuildMemberName(int64_t playerID) {
    const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberData(playerID);
    return member ? member->name.str() : std::string();
}

// Slots

void ReinforceInfoMgr::RegisterOnShowReinforceInfoSceneCallback(Action<Shared<ReinforceInfo>> callback) {
    // Each slot holds a single callback, so registering again replaces the earlier one.
    // Registering an empty callback switches the notice off, as the slot is tested before it is
    // called.
    OnShowReinforceInfoSceneCallback = callback;
}

void ReinforceInfoMgr::RegisterOnSynReinforceMemberShipCallback(Action<int> callback) {
    OnSynReinforceMemberShipCallback = callback;
}

void ReinforceInfoMgr::RegisterOnRefreshTroopDetailsItem(Action<int, int> callback) {
    OnRefreshTroopDetailsItem = callback;
}

void ReinforceInfoMgr::RegisterOnShowJoinedReinforceItem(Action<TroopDetailsGroup> callback) {
    OnShowJoinedReinforceItem = callback;
}

void ReinforceInfoMgr::RegisterOnGetReinforceInfo(Action<Shared<ReinforceInfo>> callback) {
    OnGetReinforceInfo = callback;
}

void ReinforceInfoMgr::RegisterOnCloseReinforceInfoScene(Action<> callback) {
    OnCloseReinforceInfoScene = callback;
}

void ReinforceInfoMgr::RegisterOnRefreshProgressCallback(Action<int> callback) {
    OnRefreshProgressCallback = callback;
}

void ReinforceInfoMgr::RegisterOnRefreshSelectTroopItemFreeGoInfoToDescriptionCallback(Action<> callback) {
    // Called after each in-battle answer, once the tracked count has been updated.
    OnRefreshSelectTroopItemFreeGoInfoToDescriptionCallback = callback;
}
