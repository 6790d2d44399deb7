/*
 * Keeps the war list, in which rallies by the guild and attacks on its members stand as shared
 * items, and answers questions about rallies from the core or from that list. A rebuild takes the
 * rallies from GuildManager and the attacks from the core; after that, single lines are replaced,
 * edited or removed as callers report changes. Put and Replace key lines by target id, while the
 * lookups go by rally id or attacker id. SetUp has to run before a join, since it registers the
 * handler for the ship count.
 */
#include "client/fleet/rally/RallyInfoMgr.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/guild/GuildManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Log.h"

namespace {

using Item = RallyInfoMgr::Item;
using Behavior = RallyInfoEnums::RallyBehavior;

std::vector<GuildAttackByInfo> Attacks() {
    return CopyByIndex(SysPluginGuild::GetGuildAttackByInfoCount(), SysPluginGuild::GetGuildAttackByInfoByIndex);
}

// Unlike the bare GetRallyInfoRallyItemInfo, this fills in the target, which Put and Replace need
// to tell lines apart. The argument is a real record, so the item is never empty and needs no
// test.
Item MakeItem(const RallyInfo& rally) {
    const Item item = RallyInfoMgr::GetRallyInfoRallyItemInfo(rally);
    item->m_TargetObjType = rally.target_type;
    item->m_TargetID = rally.target_player_id;
    return item;
}

auto Targets(int64_t targetID) {
    return [targetID](const Item& item) { return item->m_TargetID == targetID; };
}

// Lines for attacks carry no m_RallyInfo, so it is tested before its id is read. A match therefore
// guarantees callers that the item's m_RallyInfo can be dereferenced.
auto IsRally(int rallyID) {
    return [rallyID](const Item& item) { return item->m_RallyInfo && item->m_RallyInfo->rally_id == rallyID; };
}

auto IsAttackBy(int64_t attackerID) {
    return [attackerID](const Item& item) {
        return item->m_GuildAttackByInfo && item->m_GuildAttackByInfo->player_id == attackerID;
    };
}

// Hands out the shared item itself, so a change made through the result shows in the list. No
// match gives an empty item, which callers must test.
Item FindFirst(const std::vector<Item>& list, auto matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? Item() : *found;
}

bool RemoveFirst(auto& list, auto matches) {
    const auto found = std::ranges::find_if(list, matches);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

RallyInfoMgr& RallyInfoMgr::Instance() {
    static RallyInfoMgr m_Instance;
    return m_Instance;
}

void RallyInfoMgr::SetUp() {
    m_PlayerLordIDMap.clear();
    m_HaveReadRallyIDList.clear();
    m_HaveReadBeRallyPlayerIDList.clear();
    m_RallyItemInfoWarItemInfoList.clear();
    // QueryRallyShipCountInBattle passes no callback with its request; the answer comes back
    // through this registration. Without it a join would stop after the query and the troop panel
    // would not open.
    SysPluginGuild::RegisterOnQueryRallyShipCountInBattleResp(CoreCallback<&OnQueryRallyShipCountInBattleResp>);
}

int RallyInfoMgr::GetRallyCount() {
    return SysPluginGuild::GetRallyCount();
}

int RallyInfoMgr::GetBeRallyCount() {
    return SysPluginGuild::GetGuildAttackByInfoCount();
}

Maybe<RallyInfo> RallyInfoMgr::GetRallyInfo(int rallyID) {
    return SysPluginGuild::GetRallyInfo(rallyID);
}

bool RallyInfoMgr::IsRallyCreator(int rallyID) {
    return SysPluginGuild::IsRallyCreator(rallyID);
}

int RallyInfoMgr::GetRallyCreatorLordID(int64_t playerID) {
    return SysPluginGuild::GetGuildMemberData(playerID).Or({}).LordID;
}

std::string RallyInfoMgr::GetRallyMemberName(int64_t playerID) {
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberData(playerID);
    return guild && member ? Format::GuildTaggedName(guild->short_name, member->name) : std::string();
}

int RallyInfoMgr::GetRallyMemberCount(int rallyID) {
    return SysPluginGuild::GetRallyMemberCount(rallyID);
}

int RallyInfoMgr::GetRallyShipCount() {
    return SysPluginGuild::GetRallyTroopCount();
}

int RallyInfoMgr::GetRallyMemberShipTotalCount(int rallyID) {
    return SysPluginGuild::GetRallyMemberShipTotalCount(rallyID);
}

int RallyInfoMgr::GetRallyMemberShipMaxCount(int rallyID) {
    return SysPluginGuild::GetRallyMemberShipMaxCount(rallyID);
}

int RallyInfoMgr::GetRallyMemeberShipTotalCount(const Maybe<RallyInfo>& rally) {
    return rally ? GetRallyMemberShipTotalCount(rally->rally_id) : 0;
}

int RallyInfoMgr::GetRallyMemberShipMaxCount(const Maybe<RallyInfo>& rally) {
    return rally ? GetRallyMemberShipMaxCount(rally->rally_id) : 0;
}

uint32_t RallyInfoMgr::GetRallyCurrTime(int rallyID) {
    const Maybe<RallyInfo> rally = GetRallyInfo(rallyID);
    const uint32_t now = SysPlugin::GetServerTime();
    // Both times are unsigned, so the comparison must come before the subtraction: opened at 1000,
    // a rally gives 60 at 1060, while a server time of 990 gives 0 instead of wrapping to a huge
    // number.
    return rally && now > rally->create_time ? now - rally->create_time : 0;
}

Maybe<MarchObjectData> RallyInfoMgr::GetRallyCreatorMarchObjectData(const Maybe<MarchObjectData>& march) {
    if (!march || march->rally_id <= 0) return march;
    const int64_t creator = GetRallyInfo(march->rally_id).Or({}).creator_id;
    int64_t leadingMarch = 0;
    // The order matters: leadingMarch is filled by the last call, which is made only once the
    // creator is known to be someone else. An unknown rally gives a default record, which the test
    // for a positive creator is there to stop.
    const bool isLedByAnother = creator > 0 && creator != SysPluginPlayer::GetUserID() &&
                                SysPluginGuild::GetRallyCreatorMarchObjId(march->rally_id, creator, leadingMarch);
    return isLedByAnother ? SysPluginGalaxy::GetMarchObjectData(leadingMarch) : march;
}

// Overwrites in place, so the line keeps its position. The whole item is swapped, so anyone still
// holding the old one no longer sees the listed line.
bool RallyInfoMgr::Replace(const Item& item) {
    const auto listed = std::ranges::find_if(m_RallyItemInfoWarItemInfoList, Targets(item->m_TargetID));
    if (listed == m_RallyItemInfoWarItemInfoList.end()) return false;
    *listed = item;
    return true;
}

// The one place that adds to the list, which is how it keeps to one line for each target id.
bool RallyInfoMgr::Put(const Item& item) {
    if (Replace(item)) return true;
    m_RallyItemInfoWarItemInfoList.push_back(item);
    return false;
}

// Every item is made anew, so statuses and times set on the old lines are lost, and items fetched
// earlier are no longer the listed ones. The reference returned is to the live list, which later
// calls change.
const std::vector<Item>& RallyInfoMgr::DetectRallyInfoWarItemInfoList() {
    m_RallyItemInfoWarItemInfoList.clear();
    // Attacks come after rallies, so where both have the same target id the attack's line takes
    // the rally's place. With rallies on 5 and 7 and an attack on 7, the list ends as the rally on
    // 5 and the attack on 7.
    for (const RallyInfo& rally : GuildManager::RecvRallyInfoList()) Put(MakeItem(rally));
    for (const GuildAttackByInfo& attack : Attacks()) {
        const Item item = CreateRallyInfoWarItemInfoByGuildAttackByInfo(attack);
        // An attack with no create_time may update a line already there but never adds one.
        attack.create_time != 0 ? Put(item) : Replace(item);
    }
    return m_RallyItemInfoWarItemInfoList;
}

void RallyInfoMgr::GetAllRallyInfoWarItemInfoListCount(int& rallyCount, int& beRallyCount) const {
    rallyCount = beRallyCount = 0;
    for (const Item& item : m_RallyItemInfoWarItemInfoList)
        ++(item->m_RallyBehavior == Behavior::ACTIVE ? rallyCount : beRallyCount);
}

void RallyInfoMgr::RefreshRallyInfoWarItemInfo(int rallyID) {
    if (const Item item = CreateRallyInfoWarItemInfoByRallyID(rallyID)) Put(item);
}

bool RallyInfoMgr::SetGuildAttackByInfo(const Maybe<GuildAttackByInfo>& attack) {
    return attack && Put(CreateRallyInfoWarItemInfoByGuildAttackByInfo(*attack));
}

void RallyInfoMgr::SetMoveTimeRallyInfoWarItemInfoByRallyID(int rallyID, int moveTime) {
    const Item item = GetRallyInfoWarItemInfoByRallyID(rallyID);
    if (!item) return;
    item->m_RallyInfo->move_time = static_cast<uint16_t>(moveTime);
    item->m_IsGetRallyTimeOutResp = true;
}

// Copies just wait_time from the core's fresh record, so a move_time set by
// SetMoveTimeRallyInfoWarItemInfoByRallyID survives, as it would not in
// RefreshRallyInfoWarItemInfo.
void RallyInfoMgr::SetWaitTimeRallyInfoWarItemInfoByRallyID(int rallyID) {
    const Item item = GetRallyInfoWarItemInfoByRallyID(rallyID);
    const Maybe<RallyInfo> rally = GetRallyInfo(rallyID);
    if (item && rally) item->m_RallyInfo->wait_time = rally->wait_time;
}

Item RallyInfoMgr::GetRallyInfoWarItemInfoByRallyID(int rallyID) const {
    return FindFirst(m_RallyItemInfoWarItemInfoList, IsRally(rallyID));
}

Item RallyInfoMgr::GetRallyInfoWarItemInfoByGuildAttackByInfo(const GuildAttackByInfo& attack) const {
    return FindFirst(m_RallyItemInfoWarItemInfoList, IsAttackBy(attack.player_id));
}

Item RallyInfoMgr::CreateRallyInfoWarItemInfoByRallyID(int rallyID) {
    const Maybe<RallyInfo> rally = GetRallyInfo(rallyID);
    return rally ? MakeItem(*rally) : Item();
}

Item RallyInfoMgr::CreateRallyInfoWarItemInfoByGuildAttackByInfo(const GuildAttackByInfo& attack) {
    const Item item = MakeShared<RallyInfoWarItemInfo>();
    item->m_TargetID = attack.target_member_id;
    item->m_RallyBehavior = Behavior::PASSIVE;
    item->m_GuildAttackByInfo = attack;
    return item;
}

Item RallyInfoMgr::GetRallyInfoRallyItemInfo(const Maybe<RallyInfo>& rally) {
    if (!rally) return {};
    const Item item = MakeShared<RallyInfoWarItemInfo>();
    item->m_RallyInfo = rally;
    return item;
}

Item RallyInfoMgr::GetRallyInfoRallyItemInfo(int rallyID, int moveTime) {
    Maybe<RallyInfo> rally = GetRallyInfo(rallyID);
    // A moveTime of 0 or less keeps the core's time. The change is made to the local record before
    // it is wrapped, so neither the core nor the war list sees it.
    if (rally && moveTime > 0) rally->move_time = static_cast<uint16_t>(moveTime);
    return GetRallyInfoRallyItemInfo(rally);
}

bool RallyInfoMgr::RemoveRallyInfoWarItemInfoByTargetID(int64_t targetID) {
    return RemoveFirst(m_RallyItemInfoWarItemInfoList, Targets(targetID));
}

bool RallyInfoMgr::RemoveRallyInfoWarItemInfoByRallyID(int rallyID) {
    return RemoveFirst(m_RallyItemInfoWarItemInfoList, IsRally(rallyID));
}

bool RallyInfoMgr::RemoveRallyInfoWarItemInfoByCreatorID(int64_t attackerID) {
    return RemoveFirst(m_RallyItemInfoWarItemInfoList, IsAttackBy(attackerID));
}

void RallyInfoMgr::SetCurrFullRallyStatusToRallyinfoWarItemInfoByRallID(int rallyID, RallyStatus status) {
    if (const Item item = GetRallyInfoWarItemInfoByRallyID(rallyID)) item->m_CurrFullRallyStatus = status;
}

void RallyInfoMgr::SetCurrFullRallyStatusToRallyinfoWarItemInfoByGuildAttackByInfo(const GuildAttackByInfo& attack,
                                                                                   RallyStatus status) {
    if (const Item item = GetRallyInfoWarItemInfoByGuildAttackByInfo(attack)) item->m_CurrFullRallyStatus = status;
}

bool RallyInfoMgr::IsRallyToTargetID(int64_t targetID) const {
    return std::ranges::any_of(m_RallyItemInfoWarItemInfoList, [targetID](const Item& item) {
        return item->m_RallyInfo && item->m_RallyInfo->target_player_id == targetID;
    });
}

bool RallyInfoMgr::IsRallyCreatorMe() const {
    return std::ranges::any_of(m_RallyItemInfoWarItemInfoList, [](const Item& item) {
        return item->m_RallyInfo && item->m_RallyInfo->creator_id == SysPluginPlayer::GetUserID();
    });
}

bool RallyInfoMgr::HasEnoughHeroToCreateRally() {
    return SysPluginCaptain::GetIdleCaptainCount() > 0;
}

bool RallyInfoMgr::CheckTargetHasBeenRally(int64_t targetID, int targetType) {
    return std::ranges::any_of(GuildManager::RecvRallyInfoList(), [=](const RallyInfo& rally) {
        return rally.target_player_id == targetID && rally.target_type == static_cast<uint8_t>(targetType);
    });
}

bool RallyInfoMgr::HasJoinedRally(int rallyID, int64_t playerID) {
    return static_cast<bool>(SysPluginGuild::GetRallyMemberInfo(rallyID, playerID));
}

bool RallyInfoMgr::IsBeRallyPlayer(int64_t objectID) {
    return objectID == SysPluginPlayer::GetUserID();
}

bool RallyInfoMgr::IsRallyFull(int rallyID) {
    const int most = GetRallyMemberShipMaxCount(rallyID);
    return most > 0 && GetRallyMemberShipTotalCount(rallyID) >= most;
}

bool RallyInfoMgr::IsRallyFullAfterAddShip(int rallyID, int addedShips) const {
    if (rallyID < 0 || addedShips < 0) return false;
    // The count from the last battle query is preferred, and it holds for the rally that query
    // named. While it is 0 the core's total stands in.
    const int64_t ships = m_QueryRallyShipCount != 0 ? m_QueryRallyShipCount : GetRallyMemberShipTotalCount(rallyID);
    const int most = GetRallyMemberShipMaxCount(rallyID);
    // Filling the rally exactly is allowed: with a maximum of 1000 and 900 ships, adding 100 gives
    // false and 101 gives true. The sum is 64-bit, so it cannot overflow as an int could.
    return most > 0 && ships + addedShips > most;
}

bool RallyInfoMgr::IsRallyInWaitTime(int rallyID) {
    const Maybe<RallyInfo> rally = GetRallyInfo(rallyID);
    if (!rally) return true;
    const uint32_t now = SysPlugin::GetServerTime();
    // Opened at 1000 with a time_limit of 300 and a wait_time of 60, a rally is waiting from 1301
    // to 1360 inclusive; at 1300 it is still gathering.
    const uint32_t gathered = rally->create_time + rally->time_limit;
    return now > gathered && now <= gathered + rally->wait_time;
}

// Compares the seen ids with the current rallies and attacks, not with the war list. With neither
// kind present the answer is true.
bool RallyInfoMgr::CheckHaveReadAllRallyInfo() const {
    const auto rallyIsSeen = [&](const RallyInfo& rally) {
        return std::ranges::count(m_HaveReadRallyIDList, rally.rally_id) > 0;
    };
    const auto attackIsSeen = [&](const GuildAttackByInfo& attack) {
        return std::ranges::count(m_HaveReadBeRallyPlayerIDList, attack.player_id) > 0;
    };
    return std::ranges::all_of(GuildManager::RecvRallyInfoList(), rallyIsSeen) &&
           std::ranges::all_of(Attacks(), attackIsSeen);
}

void RallyInfoMgr::SetHaveReadAllRallyInfo() {
    for (const RallyInfo& rally : GuildManager::RecvRallyInfoList()) m_HaveReadRallyIDList.push_back(rally.rally_id);
    for (const GuildAttackByInfo& attack : Attacks()) m_HaveReadBeRallyPlayerIDList.push_back(attack.player_id);
}

void RallyInfoMgr::RemoveHaveReadRally(int rallyID) {
    RemoveFirst(m_HaveReadRallyIDList, [rallyID](int id) { return id == rallyID; });
    if (GetRallyCount() == 0) m_HaveReadRallyIDList.clear();
}

// The key is a player, not a rally, so an id left behind would make the same attacker's next rally
// count as seen.
void RallyInfoMgr::RemoveHaveReadBeRally(int64_t attackerID) {
    RemoveFirst(m_HaveReadBeRallyPlayerIDList, [attackerID](int64_t id) { return id == attackerID; });
    if (GetBeRallyCount() == 0) m_HaveReadBeRallyPlayerIDList.clear();
}

void RallyInfoMgr::SetRallyTargetIDToObjectDataID(int64_t targetID, int objectDataID) {
    m_RallyTargetIDToObjectDataIDMap.try_emplace(targetID, objectDataID);
}

int RallyInfoMgr::GetRallyTargetIDToObjectDataID(int64_t targetID) {
    // extract removes the entry as it reads it, so a second call for the same target gives 0, as
    // does an unknown one.
    const auto entry = m_RallyTargetIDToObjectDataIDMap.extract(targetID);
    return entry ? entry.mapped() : 0;
}

void RallyInfoMgr::QueryLordDetail(int64_t playerID) {
    Unawaited(SysPluginLord::QueryLordDetail(playerID, CoreCallback<&OnRespQueryLordDetail>));
}

void RallyInfoMgr::OnRespQueryLordDetail() {
    const auto lord = SysPluginLord::GetQueryLordDetailInfo();
    if (!lord) return;
    // The answer's own UserId is the key, since the callback is not told which player was asked
    // about. The map is filled before the callback runs, so that a listener can find the portrait
    // there.
    m_PlayerLordIDMap[lord->UserId] = lord->LoadId;
    OnQueryLordDetailsAfterCallback();
}

void RallyInfoMgr::RegisterOnQueryLordDetailsAfterCallback(Action<> callback) {
    OnQueryLordDetailsAfterCallback = std::move(callback);
}

void RallyInfoMgr::RegisterOnSynRallyMemberShipCallback(Action<int> callback) {
    OnSynRallyMemberShipCallback = std::move(callback);
}

void RallyInfoMgr::DismissRally(int rallyID, int64_t targetID) {
    // ShowResultMsg receives nothing but a result code, so the target is kept here, before the
    // request goes out, for it to find the line by.
    m_DismissRallyTargetID = targetID;
    SentOrTold(SysPluginGuild::DismissRally(rallyID, CoreCallback<&ShowResultMsg>));
}

void RallyInfoMgr::ShowResultMsg(int result) {
    SysPlugin::ShowResultCode(result);
    Instance().RemoveRallyInfoWarItemInfoByTargetID(Instance().m_DismissRallyTargetID);
}

void RallyInfoMgr::KickRallyMember(int rallyID, int64_t playerID) {
    engine::Log::Info("KickRallyMember : rallyID = {}  playerID = {}", rallyID, playerID);
    SentOrTold(SysPluginGuild::KickRallyMember(rallyID, playerID, CoreCallback<&OnKickRallyMember>));
}

void RallyInfoMgr::OnKickRallyMember(int result) {
    if (result == kResultSuccess) return;
    SysPlugin::ShowResultCode(result);
    // The row that asked waits for the member's quit notice, which will not come now; another member's must not
    // be taken for it.
    GuildManager::RegisterOnRecvRallyMemberQuit(nullptr);
}
