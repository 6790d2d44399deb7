/*
 * Exposes rally, guild team, map movement, support, resource transport and guild war calls as
 * methods of SysPluginGuild, each ending in one core_api call. Outbound arguments change shape on
 * the way: spans become a count and a pointer, and reference outputs become addresses. Coming
 * back, records pass through CopyRecord or ProxyOf and reach the caller as a Maybe, while counts
 * and bools are returned untouched. Requests hand over a callback directly or rely on one
 * installed through a Register method. The bodies keep no state of their own, so successive getter
 * calls depend on what the core holds at that moment.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "core_api/GuildFleets.h"

namespace {

// Turns a core handle into an optional wrapper: a null or zero handle gives an empty Maybe, and
// anything else is passed to the Proxy constructor. Proxy must be named at the call, as in
// ProxyOf<MoveObjInfo>(h), because it appears only in the return type and cannot be deduced, while
// the handle type is. The handle is tested before construction, so no Proxy is ever built here
// around a null one.
template <class Proxy>
Maybe<Proxy> ProxyOf(auto handle) {
    // Both branches spell out Maybe<Proxy> so that the conditional expression has a single type.
    return handle ? Maybe<Proxy>(Proxy(handle)) : Maybe<Proxy>();
}

}  // namespace

int SysPluginGuild::GetRallyCount() {
    return core_api::GamePlayer_GetRallyCount();
}

// The index goes to the core without a range check here, and the result passes through CopyRecord,
// so callers must test the Maybe before reading it. GetRallyInfo returns the same record type but
// looks it up by rally id; the two int arguments are not interchangeable, and the compiler will
// not catch a swap.
Maybe<RallyInfo> SysPluginGuild::GetRallyInfoByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetRallyInfoByIndex(index));
}

Maybe<RallyInfo> SysPluginGuild::GetRallyInfo(int rally_id) {
    return CopyRecord(core_api::GamePlayer_GetRallyInfo(rally_id));
}

bool SysPluginGuild::IsRallyCreator(int rally_id) {
    return core_api::GamePlayer_IsRallyCreator(rally_id);
}

int SysPluginGuild::GetRallyMemberCount(int rally_id) {
    return core_api::GamePlayer_GetRallyMemberCount(rally_id);
}

// Member entries go through ProxyOf rather than CopyRecord: the wrapper is constructed from the
// core's handle, and a null handle yields an empty Maybe. Keep that difference in mind before
// holding on to a result the way one would hold a RallyInfo.
Maybe<RallyMemberInfo> SysPluginGuild::GetRallyMemberInfoByIndex(int rally_id, int index) {
    return ProxyOf<RallyMemberInfo>(core_api::GamePlayer_GetRallyMemberInfoByIndex(rally_id, index));
}

Maybe<RallyMemberInfo> SysPluginGuild::GetRallyMemberInfo(int rally_id, int64_t player_id) {
    return ProxyOf<RallyMemberInfo>(core_api::GamePlayer_GetRallyMemberInfo(rally_id, player_id));
}

int SysPluginGuild::GetRallyMemberShipTotalCount(int rally_id) {
    return core_api::GamePlayer_GetRallyMemberShipTotalCount(rally_id);
}

int SysPluginGuild::GetRallyMemberShipMaxCount(int rally_id) {
    return core_api::GamePlayer_GetRallyMemberShipMaxCount(rally_id);
}

// Takes a rally and a player, whereas the total and max variants above take the rally alone. The
// ship_index of GetRallyMemberShipInfoByIndex is likewise scoped by that same pair of ids.
int SysPluginGuild::GetRallyMemberShipCount(int rally_id, int64_t player_id) {
    return core_api::GamePlayer_GetRallyMemberShipCount(rally_id, player_id);
}

Maybe<RallyMemberShipInfo> SysPluginGuild::GetRallyMemberShipInfoByIndex(int rally_id, int64_t player_id,
                                                                         int ship_index) {
    return CopyRecord(core_api::GamePlayer_GetRallyMemberShipInfoByIndex(rally_id, player_id, ship_index));
}

// Success is reported by the bool and the id arrives through objID. The wrapper never assigns
// objID itself, so after false it holds whatever it had before or whatever the core left there.
bool SysPluginGuild::GetRallyCreatorMarchObjId(int rally_id, int64_t creatorID, int64_t& objID) {
    return core_api::GamePlayer_GetRallyCreatorMarchObjId(rally_id, creatorID, &objID);
}

int SysPluginGuild::GetRallyTroopCount() {
    return core_api::GamePlayer_GetRallyTroopCount();
}

// The input rally_id comes after the output troop_id, unlike the two lookups below, where the
// output is last. The index is forwarded unchecked.
bool SysPluginGuild::GetRallyTroop(int index, uint8_t& troop_id, int rally_id) {
    return core_api::GamePlayer_GetRallyTroop(index, &troop_id, rally_id);
}

// Inverse of GetRallyTroopByRallyID: this one goes from troop to rally, that one from rally to
// troop. Both signal a missing answer through the bool, so an id of 0 in the output should not be
// used as the test.
bool SysPluginGuild::GetRallyTroopByTroopID(uint8_t troop_id, int& rally_id) {
    return core_api::GamePlayer_GetRallyTroopByTroopID(troop_id, &rally_id);
}

bool SysPluginGuild::GetRallyTroopByRallyID(int rally_id, uint8_t& troop_id) {
    return core_api::GamePlayer_GetRallyTroopByRallyID(rally_id, &troop_id);
}

// The caller's count is passed through CountWithin together with the span it describes, so the
// number handed over is settled next to the pointer it belongs to. Captain ids are int16_t here,
// while CreateRally takes them as int; an array prepared for one cannot be passed to the other.
int SysPluginGuild::GetRallyMaxShipCount(int numCaptain, std::span<const int16_t> vecCaptainId) {
    return core_api::GamePlayer_GetRallyMaxShipCount(CountWithin(numCaptain, vecCaptainId), vecCaptainId.data());
}

// Origin and destination are each a map id followed by x and y, all plain ints, so argument order
// is the only thing that keeps them apart. The ship ids travel as a pointer plus count, and the
// span's storage must stay alive for the length of the call.
int SysPluginGuild::GetRallyTroopMoveTime(int from_map_id, int form_x, int form_y, int to_map_id, int to_x, int to_y,
                                          int array_size, std::span<const int> ship_data_id_array) {
    return core_api::GamePlayer_GetRallyTroopMoveTime(from_map_id, form_x, form_y, to_map_id, to_x, to_y,
                                                      CountWithin(array_size, ship_data_id_array),
                                                      ship_data_id_array.data());
}

// Ship ids and ship numbers are parallel arrays: entry i of one belongs with entry i of the other,
// and the core receives a single count for both. That is why CountWithin is given both spans at
// once, while the captains get their own count. The bool is the immediate result of the call,
// separate from the answer delivered to result_callback.
bool SysPluginGuild::CreateRally(int64_t target_Id, uint8_t target_troop_Id, int target_data_id, int ship_array_size,
                                 std::span<const int> ship_id_array, std::span<const int> ship_num_array,
                                 int captain_array_size, std::span<const int> captain_array, int time_limit,
                                 uint8_t obj_type, OnRespNotifyCallBack_Int result_callback) {
    return core_api::GamePlayer_CreateRally(
        target_Id, target_troop_Id, target_data_id, CountWithin(ship_array_size, ship_id_array, ship_num_array),
        ship_id_array.data(), ship_num_array.data(), CountWithin(captain_array_size, captain_array),
        captain_array.data(), time_limit, obj_type, result_callback);
}

bool SysPluginGuild::JoinRally(int rally_id, int target_data_id, int16_t troop_id, OnRespNotifyCallBack_Int2 callback) {
    return core_api::GamePlayer_JoinRally(rally_id, target_data_id, troop_id, callback);
}

// Differs from JoinRally in what it sends: that method names an existing troop by id, this one
// supplies the ships and captains to form one. The ship arrays share one count, as in CreateRally,
// so both spans must be filled in the same order.
bool SysPluginGuild::JoinRallyCreateTroop(int rally_id, int target_data_id, int ship_array_size,
                                          std::span<const int> ship_id_array, std::span<const int> ship_num_array,
                                          int captain_array_size, std::span<const int> captain_array,
                                          OnRespNotifyCallBack_Int2 callback) {
    return core_api::GamePlayer_JoinRallyCreateTroop(
        rally_id, target_data_id, CountWithin(ship_array_size, ship_id_array, ship_num_array), ship_id_array.data(),
        ship_num_array.data(), CountWithin(captain_array_size, captain_array), captain_array.data(), callback);
}

// The callback given here has the Int signature, whereas RegisterOnDismissRallyResp takes an Int2
// one. They go to separate core entry points, so one handler cannot serve both.
bool SysPluginGuild::DismissRally(int rally_id, OnRespNotifyCallBack_Int result_callback) {
    return core_api::GamePlayer_DismissRally(rally_id, result_callback);
}

bool SysPluginGuild::KickRallyMember(int rally_id, int64_t player_id, OnRespNotifyCallBack_Int result_callback) {
    return core_api::GamePlayer_KickRallyMember(rally_id, player_id, result_callback);
}

bool SysPluginGuild::QueryRallyMemberShipInfo(int rally_id, OnRespNotifyCallBack_Int result_callback) {
    return core_api::GamePlayer_QueryRallyMemberShipInfo(rally_id, result_callback);
}

bool SysPluginGuild::QueryRallyMemberShipInfoByPlayerID(int rally_id, int player_id,
                                                        OnRespNotifyCallBack_Int result_callback) {
    engine::Log::Info("SysPluginGuild > QueryRallyMemberShipInfoByPlayerID : start");
    return core_api::GamePlayer_QueryRallyMemberShipInfoByPlayerID(rally_id, player_id, result_callback);
}

// Has no callback parameter, so the return value only describes the call itself. The matching
// handler is installed separately with RegisterOnQueryRallyShipCountInBattleResp, and should be in
// place before the query is sent.
bool SysPluginGuild::QueryRallyShipCountInBattle(int rally_id) {
    return core_api::GamePlayer_QueryRallyShipCountInBattle(rally_id);
}

bool SysPluginGuild::SynRallyMemberShip(int rallyID) {
    return core_api::GamePlayer_SynRallyMemberShip(rallyID);
}

void SysPluginGuild::RegisterOnCreateRallyResp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RespCreateRally(callback);
}

void SysPluginGuild::RegisterOnJoinRallyResp(OnRespNotifyCallBack_Int2 callback) {
    core_api::GamePlayer_RespJoinRally(callback);
}

void SysPluginGuild::RegisterOnDismissRallyResp(OnRespNotifyCallBack_Int2 callback) {
    core_api::GamePlayer_RespDismissRally(callback);
}

// The join handler goes to RespRallyMember and the quit handler below to RespQuitRally. Their
// signatures differ too, Int against 2Int64, so the two registrations cannot share a callback.
void SysPluginGuild::RegisterOnRallyMemberJoinResp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RespRallyMember(callback);
}

void SysPluginGuild::RegisterOnRallyMemberQuitResp(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RespQuitRally(callback);
}

void SysPluginGuild::RegisterOnRallyTimeOutResp(OnRespNotifyCallBack_Int2 callback) {
    core_api::GamePlayer_RespRallyTimeOut(callback);
}

void SysPluginGuild::RegisterOnUpdateRallyTargetPosResp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RespUpdateRallyTargetPos(callback);
}

void SysPluginGuild::RegisterOnQueryRallyShipCountInBattleResp(OnRespNotifyCallBack_Int2 callback) {
    core_api::GamePlayer_RespQueryRallyShipCountInBattle(callback);
}

void SysPluginGuild::RegistRallyAndSupportMemberShip(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RegistRallyAndSupportMemberShip(callback);
}

int SysPluginGuild::GetMyGuildTeamId() {
    return core_api::GamePlayer_GetMyGuildTeamId();
}

// Produces a result in two ways: an int returned at once and an unsigned value type for the
// callback. GetMyGuildTeamId has only the immediate form.
int SysPluginGuild::GetGuildTeamId(int64_t playerID, uint8_t objType, OnRespNotifyCallBack_UInt callback) {
    return core_api::GamePlayer_GetGuildTeamId(playerID, objType, callback);
}

void SysPluginGuild::GetGuildTeamInfo(uint32_t teamID, OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_GetGuildTeamInfo(teamID, callback);
}

// The getters from here to GetGuildTeamLeader return data through references and success through
// the bool. In contrast, GetGuildTeamInfo above returns nothing and takes a callback.
bool SysPluginGuild::GetGuildTeamPowerInfo(uint32_t teamID, uint32_t& currPower, uint32_t& powerLimit) {
    return core_api::GamePlayer_GetGuildTeamPowerInfo(teamID, &currPower, &powerLimit);
}

// Because the count is an output, a failed lookup (false) can be told apart from a team with zero
// members (true, count 0). GetRallyMemberCount has only its return value to express both.
bool SysPluginGuild::GetGuildTeamMemberCount(uint32_t teamID, uint32_t& count) {
    return core_api::GamePlayer_GetGuildTeamMemberCount(teamID, &count);
}

// On success three outputs describe one member. The index is signed while the count above is
// unsigned, so a loop over members needs a deliberate conversion.
bool SysPluginGuild::GetGuildTeamMemberInfo(uint32_t teamID, int index, int64_t& userID, int64_t& movObjID,
                                            uint32_t& power) {
    return core_api::GamePlayer_GetGuildTeamMemberInfo(teamID, index, &userID, &movObjID, &power);
}

bool SysPluginGuild::GetGuildTeamLeader(uint32_t teamID, int64_t& leader) {
    return core_api::GamePlayer_GetGuildTeamLeader(teamID, &leader);
}

bool SysPluginGuild::ChangeGuildTeamLeader(uint32_t teamID, int64_t playerID, int64_t MovObjID, int64_t ObjID,
                                           uint8_t ObjType, OnRespNotifyCallBack_3Int64 callback) {
    return core_api::GamePlayer_ChangeGuildTeamLeader(teamID, playerID, MovObjID, ObjID, ObjType, callback);
}

bool SysPluginGuild::GuildKickTeamMember(uint32_t teamID, int64_t playerID, int64_t movObjID, bool kickByMySelf,
                                         OnRespNotifyCallBack_3Int64 callback) {
    return core_api::GamePlayer_GuildKickTeamMember(teamID, playerID, movObjID, kickByMySelf, callback);
}

void SysPluginGuild::GetMapMoveObjArrayInfo(int Num, std::span<const int64_t> MovObjId,
                                            OnRespNotifyCallBack_Int callback, int SupportTeamId) {
    // Logs the count exactly as the caller gave it, before CountWithin is applied, so the log can
    // show a number different from the one sent.
    engine::Log::Info("SyspluginGuild > GetMapMoveObjArrayInfo : Num : {}", Num);
    // Walks the whole span rather than the first Num entries. With Num = 2 and a span of 5 ids,
    // five lines are logged, though the request below is built from the count 2. An empty span
    // logs no ids.
    for (int i = 0; i < CountOf(MovObjId); ++i) {
        engine::Log::Info("SyspluginGuild > GetMapMoveObjArrayInfo : i {} : movObjID :  {}", i, MovObjId[i]);
    }
    core_api::GamePlayer_GetMapMoveObjArrayInfo(CountWithin(Num, MovObjId), MovObjId.data(), callback, SupportTeamId);
}

int SysPluginGuild::GetMapMoveObjArrayInfoCount() {
    return core_api::GamePlayer_GetMapMoveObjArrayInfoCount();
}

// Uses ProxyOf like the by-index variant below, so an id the core has no handle for comes back as
// an empty Maybe.
Maybe<MoveObjInfo> SysPluginGuild::GetMapMoveObjArrayInfoByMovObjId(int64_t movObjID) {
    return ProxyOf<MoveObjInfo>(core_api::GamePlayer_GetMapMoveObjArrayInfoByMovObjId(movObjID));
}

Maybe<MoveObjInfo> SysPluginGuild::GetMapMoveObjArrayInfoByIndex(int index) {
    return ProxyOf<MoveObjInfo>(core_api::GamePlayer_GetMapMoveObjArrayInfoByIndex(index));
}

void SysPluginGuild::GetMapMoveObjInfo(int64_t movObjId, OnRespNotifyCallBack_Int64 callback) {
    core_api::GamePlayer_GetMapMoveObjInfo(movObjId, callback);
}

bool SysPluginGuild::GetMapMoveObjStateInfo(int64_t movObjId, int& moveState, int& moveTime) {
    return core_api::GamePlayer_GetMapMoveObjStateInfo(movObjId, &moveState, &moveTime);
}

bool SysPluginGuild::GetMapMoveObjCaptainInfo(int64_t movObjId, int& cap0, int& cap1) {
    return core_api::GamePlayer_GetMapMoveObjCaptainInfo(movObjId, &cap0, &cap1);
}

// Both slot buffers are passed as bare pointers with no length, so the size of ShipSlots must
// match what the core writes. Changing that type means changing the core side with it. Ids and
// numbers are filled slot by slot in parallel.
bool SysPluginGuild::GetMapMoveObjShipInfo(int64_t movObjId, ShipSlots& shipDataId, ShipSlots& shipNum) {
    return core_api::GamePlayer_GetMapMoveObjShipInfo(movObjId, shipDataId.data(), shipNum.data());
}

bool SysPluginGuild::SynSupportMemberShip(int reinforceID, int arraySize, std::span<const int64_t> idArray) {
    return core_api::GamePlayer_SynSupportMemberShip(reinforceID, CountWithin(arraySize, idArray), idArray.data());
}

bool SysPluginGuild::QuerySupportShipCountInBattle(int reinforceID) {
    return core_api::GamePlayer_QuerySupportShipCountInBattle(reinforceID);
}

void SysPluginGuild::RegisterOnQuerySupportShipCountInBattleResp(OnRespNotifyCallBack_Int2 callback) {
    core_api::GamePlayer_RespQuerySupportShipCountInBattle(callback);
}

void SysPluginGuild::RegisterOnAddSupportTeamMemberResp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_AddSupportTeamMember(callback);
}

void SysPluginGuild::RegisterOnDelSupportTeamMemberResp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_DelSupportTeamMember(callback);
}

void SysPluginGuild::RegisterOnUpdateSupportTeamMemberResp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_UpdateSupportTeamMember(callback);
}

// Ships are sent with a count, but the captain pointer has none, so the core has to assume a fixed
// number of slots. The span is therefore copied into a full-sized local array first. That array
// dies when this method returns, so its pointer is good only during the call.
bool SysPluginGuild::SupportDefense(int64_t player_id, int array_size, std::span<const int> ship_array,
                                    std::span<const int> captain_array, OnRespNotifyCallBack_2Int64 callback) {
    // The empty braces zero every slot, so slots the caller does not supply reach the core as 0
    // instead of stray stack values.
    std::array<int, core_api::kSupportCaptainSlots> captains{};
    // The smaller of the two sizes limits the copy on both sides. If there were 2 slots, a span of
    // 1 would fill slot 0 and leave slot 1 at 0, a span of 3 would lose its last entry, and an
    // empty span would copy nothing.
    std::copy_n(captain_array.begin(), std::min(captain_array.size(), captains.size()), captains.begin());
    return core_api::GamePlayer_SupportDefense(player_id, CountWithin(array_size, ship_array), ship_array.data(),
                                               captains.data(), callback);
}

int SysPluginGuild::GetSupDefInfoCount() {
    return core_api::GamePlayer_GetSupDefInfoCount();
}

bool SysPluginGuild::GetSupDefInfo(int64_t player_id, uint8_t& out_troop_id) {
    return core_api::GamePlayer_GetSupDefInfo(player_id, &out_troop_id);
}

// Also returns the player id, which the by-player variant above already has as input. That id can
// then be used as the key for GetSupDefInfo.
bool SysPluginGuild::GetSupDefInfoByIndex(int index, int64_t& out_player_id, uint8_t& out_troop_id) {
    return core_api::GamePlayer_GetSupDefInfoByIndex(index, &out_player_id, &out_troop_id);
}

// Forwards to the core's TransportRes, so its completion handler is the one installed by
// Regist_TransportResDone, apart from the callback passed here. No entry is inspected or summed on
// this side.
bool SysPluginGuild::FreightToAlly(int64_t player_id, int array_size, std::span<const int> res_array,
                                   OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_TransportRes(player_id, CountWithin(array_size, res_array), res_array.data(), callback);
}

bool SysPluginGuild::Regist_TransportResDone(OnRespNotifyCallBack_2Int64 callback) {
    return core_api::GamePlayer_TransportResDone(callback);
}

int SysPluginGuild::GetTransportTotal() {
    return core_api::GamePlayer_GetTransportTotal();
}

int SysPluginGuild::GetTransportTariffPro() {
    return core_api::GamePlayer_GetTransportTariffPro();
}

int SysPluginGuild::GetTransportIdleTroopID() {
    return core_api::GamePlayer_GetTransportIdleTroopID();
}

// Map coordinates are floats here, unlike the ints of GetRallyTroopMoveTime. The resource array
// follows the usual span and count pattern.
bool SysPluginGuild::FreeGo_Tranform(uint8_t troop_id, int16_t toState, int map_id, float map_x, float map_y,
                                     int array_size, std::span<const int> res_array,
                                     OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_FreeGo_Tranform(troop_id, toState, map_id, map_x, map_y,
                                                CountWithin(array_size, res_array), res_array.data(), callback);
}

void SysPluginGuild::RegisterOnGuildAttackByInfoResp(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RespGuildAttackByInfo(callback);
}

int SysPluginGuild::GetGuildAttackByInfoCount() {
    return core_api::GamePlayer_GetGuildAttackByInfoCount();
}

Maybe<GuildAttackByInfo> SysPluginGuild::GetGuildAttackByInfoById(int64_t player_id) {
    return CopyRecord(core_api::GamePlayer_GetGuildAttackByInfoById(player_id));
}

Maybe<GuildAttackByInfo> SysPluginGuild::GetGuildAttackByInfoByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetGuildAttackByInfoByIndex(index));
}

void SysPluginGuild::RegisterOnGuildBaseWarAttackToInfoResp(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RespGuildBaseWarAttackToInfo(callback);
}

void SysPluginGuild::RegisterOnGuildBaseWarAttackByInfoResp(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RespGuildBaseWarAttackByInfo(callback);
}

int SysPluginGuild::GetGuildWarBarAtkToInfoCount() {
    return core_api::GamePlayer_GetGuildWarBarAtkToInfoCount();
}

// The AtkTo and AtkBy getters return the same record type, so nothing in a result tells which list
// it came from. Callers that mix both must keep track of the source themselves.
Maybe<GuildBaseWarAttackInfo> SysPluginGuild::GetGuildWarBarAtkToInfoByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetGuildWarBarAtkToInfoByIndex(index));
}

Maybe<GuildBaseWarAttackInfo> SysPluginGuild::GetGuildWarBarAtkToInfoById(int64_t playerId) {
    return CopyRecord(core_api::GamePlayer_GetGuildWarBarAtkToInfoById(playerId));
}

int SysPluginGuild::GetGuildWarBarAtkByInfoCount() {
    return core_api::GamePlayer_GetGuildWarBarAtkByInfoCount();
}

Maybe<GuildBaseWarAttackInfo> SysPluginGuild::GetGuildWarBarAtkByInfooByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetGuildWarBarAtkByInfooByIndex(index));
}

Maybe<GuildBaseWarAttackInfo> SysPluginGuild::GetGuildWarBarAtkByInfoById(int64_t playerId) {
    return CopyRecord(core_api::GamePlayer_GetGuildWarBarAtkByInfoById(playerId));
}

// Starts a query for several players and returns nothing directly; the callback is of the Array
// kind. GetMultiPlayerBaseWarInfo then reads by index and reports the player id of each entry, so
// match results on that id instead of assuming the order of pPlayerId.
void SysPluginGuild::QueryMultiPlayerBaseWarInfo(int Num, std::span<const int64_t> pPlayerId,
                                                 OnRespNotifyCallBack_Array callback) {
    core_api::GamePlayer_QueryMultiPlayerBaseWarInfo(CountWithin(Num, pPlayerId), pPlayerId.data(), callback);
}

bool SysPluginGuild::GetMultiPlayerBaseWarInfo(int index, int64_t& playerID, uint16_t& Wave, uint16_t& NextWaveTime,
                                               uint8_t& BattleState) {
    return core_api::GamePlayer_GetMultiPlayerBaseWarInfo(index, &playerID, &Wave, &NextWaveTime, &BattleState);
}

int SysPluginGuild::GetMultiPlayerBaseWarSectionInfoCount() {
    return core_api::GamePlayer_GetMultiPlayerBaseWarSectionInfoCount();
}

// Needs two positions, the entry index and the section number within it, both forwarded unchecked.
// An empty Maybe has to be handled for either.
Maybe<PlayerBaseWarSectionInfo> SysPluginGuild::GetMultiPlayerBaseWarSectionInfo(int index, int secNo) {
    return CopyRecord(core_api::GamePlayer_GetMultiPlayerBaseWarSectionInfo(index, secNo));
}
