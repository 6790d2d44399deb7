/*
 * Passes troop orders, travel queries, bookmark edits and attack or player lookups from the client
 * to the core API, turning spans, strings and references into the raw pointers and counts it
 * takes. The bool from an order is the core's immediate return value, while the callback is handed
 * on for the later response. Records come back through CopyRecord as a Maybe, so callers test for
 * empty before reading fields. Where the core fills an array, an OutList is sized first, its data
 * pointer is passed down, and the result leaves as a vector or is copied into the caller's span.
 */
#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "core_api/Galaxy.h"

namespace {

// Text shown by OnRespAddBookMark.
constexpr TextId kBookmarkAdded{202020013};

// Finds the name by a linear scan of the enum's name table and falls back to "?" for a value not
// listed there, so logging a bad state still works. The result is a view, so the names it points
// to must outlive the call.
std::string_view NameOf(FreeGoState state) {
    for (const auto& [name, value] : EnumNames(state)) {
        if (value == state) return name;
    }
    return "?";
}

}  // namespace

bool SysPluginGalaxy::TechEnterPoint(uint8_t troop_id, int map_id, int map_x, int map_y, int index,
                                     OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_TechEnterPoint(troop_id, map_id, map_x, map_y, index, callback);
}

bool SysPluginGalaxy::BuildSpaceBase(int mapX, int mapY, int objDataID, OnRespNotifyCallBack_Int3 callback) {
    return core_api::GamePlayer_BuildSpaceBase(mapX, mapY, objDataID, callback);
}

bool SysPluginGalaxy::SpaceBaseEnterPoint(uint8_t troop_id, int map_id, int map_x, int map_y,
                                          OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_Qrn_ReqSpaceBaseEnterPoint(troop_id, map_id, map_x, map_y, callback);
}

bool SysPluginGalaxy::StellarEnterPoint(uint16_t troop_id, int map_id, int map_x, int map_y,
                                        OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_StellarEnterPoint(troop_id, map_id, map_x, map_y, callback);
}

// Element i of troops is paired with element i of sections.
bool SysPluginGalaxy::GamePlayer_MultiEnterPoint(int map_id, int map_x, int map_y, std::span<const uint8_t> troops,
                                                 std::span<const int> sections, OnRespNotifyCallBack_Int callback) {
    // The core gets one count for both arrays, so it must not exceed the shorter one. With 3
    // troops and 2 sections the count is 2 and the third troop is left out of the order.
    const int count = static_cast<int>(std::min(troops.size(), sections.size()));
    return core_api::GamePlayer_MultiEnterPoint(map_id, map_x, map_y, count, troops.data(), sections.data(), callback);
}

bool SysPluginGalaxy::SearchObj(int obj_type, int res_type, int level, OnRespNotifyCallBack_IntArray callback) {
    return core_api::GamePlayer_SearchObj(obj_type, res_type, level, callback);
}

int SysPluginGalaxy::GetDetectIdleTroopID() {
    return core_api::GamePlayer_GetDetectIdleTroopID();
}

bool SysPluginGalaxy::CheckGate(int FromMapId, int FromX, int FromY, int ToMapId, int ToX, int ToY) {
    return core_api::GamePlayer_CheckGate(FromMapId, FromX, FromY, ToMapId, ToX, ToY);
}

bool SysPluginGalaxy::CheckCanFindPath(int FromMapId, int FromX, int FromY, int ToMapId, int ToX, int ToY) {
    return core_api::GamePlayer_CheckGate(FromMapId, FromX, FromY, ToMapId, ToX, ToY);
}

int SysPluginGalaxy::GetTroopMoveTime(int from_map_id, int from_x, int from_y, int to_map_id, int to_x, int to_y,
                                      int obj_type, uint8_t troop_id) {
    return core_api::GamePlayer_GetTroopMoveTime(from_map_id, from_x, from_y, to_map_id, to_x, to_y, obj_type,
                                                 troop_id);
}

int SysPluginGalaxy::GetTransTroopEstimateMoveTime(int from_map_id, int from_x, int from_y, int to_map_id, int to_x,
                                                   int to_y, int obj_type, uint8_t troop_id) {
    return core_api::GamePlayer_GetTransTroopEstimateMoveTime(from_map_id, from_x, from_y, to_map_id, to_x, to_y,
                                                              obj_type, troop_id);
}

// The result travels through out_complete_sec and the bool tells whether the call succeeded.
// Taking a reference here means the pointer given to the core is never null.
bool SysPluginGalaxy::GetResourceGatherCompleteSec(int obj_id, int ship_gather_ton, int curr_res_num,
                                                   int& out_complete_sec) {
    return core_api::GameData_GetResourceGatherCompleteSec(obj_id, ship_gather_ton, curr_res_num, &out_complete_sec);
}

bool SysPluginGalaxy::GetResourceGatherValue(int obj_id, int gather_sec, int& out_gather_type, int& out_gather_value) {
    return core_api::GameData_GetResourceGatherValue(obj_id, gather_sec, &out_gather_type, &out_gather_value);
}

int SysPluginGalaxy::GetGetBookMarkCount() {
    return core_api::GamePlayer_GetGetBookMarkCount();
}

Maybe<BookMarkInfo> SysPluginGalaxy::GetBookMarkInfo(int index) {
    return CopyRecord(core_api::GamePlayer_GetBookMarkInfo(index));
}

// The core receives desc as a C string, so text after an embedded NUL is lost, and the pointer
// stays valid only while desc is alive and unmodified.
bool SysPluginGalaxy::AddBookMark(int page, int map_id, int map_x, int map_y, const std::string& desc,
                                  OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_AddBookMark(page, map_id, map_x, map_y, desc.c_str(), callback);
}

bool SysPluginGalaxy::DelBookMark(int id, OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_DelBookMark(id, callback);
}

bool SysPluginGalaxy::EditBookMark(int id, int page, int map_id, int map_x, int map_y, const std::string& desc,
                                   OnRespNotifyCallBack_Int2 callback) {
    return core_api::GamePlayer_EditBookMark(id, page, map_id, map_x, map_y, desc.c_str(), callback);
}

int SysPluginGalaxy::GetAttackPlayerByInfoCount() {
    return core_api::GamePlayer_GetAttackPlayerByInfoCount();
}

Maybe<MapPlayerAttackByInfo> SysPluginGalaxy::GetAttackPlayerByInfoByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetAttackPlayerByInfoByIndex(index));
}

Maybe<MapPlayerAttackByInfo> SysPluginGalaxy::GetAttackPlayerByInfo(int64_t player_id, uint8_t troop_id) {
    return CopyRecord(core_api::GamePlayer_GetAttackPlayerByInfo(player_id, troop_id));
}

void SysPluginGalaxy::RespPlayerAttackBy(core_api::Callback<int64_t, int64_t, int64_t> callback) {
    core_api::GamePlayer_RespPlayerAttackBy(callback);
}

Maybe<AttackList_PLAYER> SysPluginGalaxy::Get_PlayerTroopInfo(int index) {
    return CopyRecord(core_api::GamePlayer_Get_PlayerTroopInfo(index));
}

void SysPluginGalaxy::QueryPlayerBaseWarInfo(int64_t playerID) {
    core_api::GamePlayer_QueryPlayerBaseWarInfo(playerID);
}

// Map id and coordinates are 16 bits wide here, so an int above 32767 does not survive the
// conversion at the call.
void SysPluginGalaxy::QueryHuntingPointWarInfo(int16_t map_id, int16_t map_x, int16_t map_y) {
    core_api::GamePlayer_QueryHuntingPointWarInfo(map_id, map_x, map_y);
}

bool SysPluginGalaxy::QueryUserDetail(int64_t userID, OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_QueryUserDetail(userID, callback);
}

// Takes no user id, so nothing here ties the record to a particular QueryUserDetail call; the
// caller has to keep track of whom it asked about.
Maybe<QueryUserDetailInfo> SysPluginGalaxy::GetQueryUserDetailInfo() {
    return CopyRecord(core_api::GamePlayer_GetQueryUserDetailInfo());
}

void SysPluginGalaxy::GetUniverseMapInfo() {
    core_api::GamePlayer_GetUniverseMapInfo();
}

Maybe<UniverseMapInfo> SysPluginGalaxy::GetUniverseMapInfoByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetUniverseMapInfoByIndex(index));
}

// Sends a troop to a map position, whereas FreeGoMoving names its target by object id. The state
// is logged by name but crosses to the core as an int16_t.
bool SysPluginGalaxy::FreeGoStatic(uint8_t troop_id, FreeGoState toState, int map_id, float map_x, float map_y) {
    engine::Log::Debug("FreeGoStatic:==> troopId:{} toState:{} ({},{},{})", troop_id, NameOf(toState), map_id, map_x,
                       map_y);
    return core_api::GamePlayer_FreeGo_Static(troop_id, static_cast<int16_t>(toState), map_id, map_x, map_y);
}

bool SysPluginGalaxy::FreeGoMoving(uint8_t troop_id, FreeGoState toState, int map_id, int64_t obj_id) {
    engine::Log::Debug("FreeGoMoving:==> troopId:{} toState:{} mapid:{} objId:{})", troop_id, NameOf(toState), map_id,
                       obj_id);
    return core_api::GamePlayer_FreeGo_Moving(troop_id, static_cast<int16_t>(toState), map_id, obj_id);
}

// Asks the core for a route and converts its flat coordinate buffer into points. An empty result
// means bad input, no route, or a route with no points.
Maybe<PathFindData> SysPluginGalaxy::GetPathFind(int FromMapId, int FromX, int FromY, int ToMapId, int ToX, int ToY,
                                                 int speed, int decPro, int& out_total_time, uint8_t objType,
                                                 int objDataId) {
    // A zero map id or zero speed is rejected before the core is called, and out_total_time then
    // keeps whatever the caller had in it.
    if (FromMapId == 0 || ToMapId == 0 || speed == 0) return {};
    out_total_time = 0;
    // Each point takes two int16_t values, x then y, so the buffer needs twice the maximum point
    // count; a limit of 100 points needs 200 values.
    OutList<int16_t> buffer(2 * GetMarchPathPointMaxSize());
    int count = 0;
    const bool found = core_api::GamePlayer_PathFind(FromMapId, FromX, FromY, ToMapId, ToX, ToY, speed, decPro,
                                                     &out_total_time, &count, buffer.Data(), true, objType, objDataId);
    if (!found || count == 0) return {};
    // GetPathPointList stops at a (0,0) pair, so it can return fewer points than count. The stored
    // size is therefore taken from the list itself.
    const std::vector<Vec2> points = GetPathPointList(count, buffer.TakeAll());
    return PathFindData{out_total_time, CountOf(points), points};
}

// Searches the bookmarks in index order and returns the first one whose map and both coordinates
// match, so a later duplicate of the same cell is never seen. Indexes that yield no record are
// skipped.
Maybe<BookMarkInfo> SysPluginGalaxy::GetBookMark(int mapId, int x, int y) {
    for (int i = 0, count = GetGetBookMarkCount(); i < count; ++i) {
        const Maybe<BookMarkInfo> mark = GetBookMarkInfo(i);
        if (mark && mark->map_id == mapId && mark->map_x == x && mark->map_y == y) return mark;
    }
    return {};
}

void SysPluginGalaxy::OnRespAddBookMark() {
    Msg::Show(kBookmarkAdded);
    Hooks().bookmarksChanged();
}

void SysPluginGalaxy::Regist_PlayerTroopInfo(int count, std::span<const int64_t> playerID,
                                             std::span<const uint8_t> troopID, OnRespNotifyCallBack_Array callback) {
    // Clamps to the shortest input so the core cannot read past either array: a count of 5 with 4
    // player ids and 3 troop ids becomes 3.
    count = std::min({count, CountOf(playerID), CountOf(troopID)});
    core_api::GamePlayer_Regist_PlayerTroopInfo(count, playerID.data(), troopID.data(), callback);
}

bool SysPluginGalaxy::Get_AttackList_PLAYER_Ships(int64_t PlayerId, uint8_t TroopId, std::span<uint16_t> shipDataID) {
    // The core call takes no length, so the buffer must hold at least kAttackListShipKinds entries
    // even when the caller's span is smaller. Writing straight into a short span could overrun it.
    OutList<uint16_t> ships(std::max(CountOf(shipDataID), core_api::kAttackListShipKinds));
    // On failure the caller's span is left untouched.
    if (!core_api::GamePlayer_Get_AttackList_PLAYER_Ships(PlayerId, TroopId, ships.Data())) return false;
    // Copies no more than the span can hold; a span of 2 receives just the first two entries.
    std::ranges::copy(ships.Take(CountOf(shipDataID)), shipDataID.begin());
    return true;
}

// Works in two steps: the core first reports the length, then fills a buffer of that size. The
// length must come first because the second call is given no capacity.
std::vector<int> SysPluginGalaxy::GetCrossMapMoveLimitRes() {
    int length = 0;
    core_api::GamePlayer_GetCrossMapMoveLimitResLength(&length);
    OutList limits(length);
    // With a length of zero there is nothing to fill, so the call is skipped and the vector comes
    // back empty.
    if (length > 0) core_api::GamePlayer_GetCrossMapMoveLimitRes(limits.Data());
    return limits.TakeAll();
}
