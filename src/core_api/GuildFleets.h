/*
 * Gives callers the means to run and watch what guild fleets do together, with one `CORE_ENTRY`
 * declaration per call and no bodies or state. Reads take the form of a count with a lookup by
 * index, a lookup by id, or a Bool with the values written through pointers. Requests usually
 * carry their own callback, while an entry whose parameter is called `notify` takes a listener
 * that is tied to no single request. Callbacks and notices mostly bring a few integers, so a
 * handler takes the id it was given back to the getters for details. Rally, team, player and march
 * ids are what link one call to the next.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/FleetRecords.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MarchRecords.h"

// What the fleets of a guild do together: rallies, reinforcement, freight and defence.

namespace core_api {

// Bounds what `GetMapMoveObjShipInfo` writes. That entry is told no capacity, so `designs` and
// `counts` each need room for 21 ints, even for a march with two kinds of ship.
inline constexpr int kMarchShipSlots = 21;
// `SupportDefense` takes no separate length for its captains, so the array needs this many entries
// however many positions `size` announces.
inline constexpr int kSupportCaptainSlots = 4;

// Rallies
CORE_ENTRY(int, GamePlayer_GetRallyCount);
// The index and the rally id of the next entry are both plain ints, so the compiler accepts one in
// place of the other. An index is a place in the list and runs below `GetRallyCount`; an id names
// the rally itself.
CORE_ENTRY(const RallyInfo*, GamePlayer_GetRallyInfoByIndex, int index);
CORE_ENTRY(const RallyInfo*, GamePlayer_GetRallyInfo, int rally_id);
CORE_ENTRY(Bool, GamePlayer_IsRallyCreator, int rally_id);
CORE_ENTRY(int, GamePlayer_GetRallyMemberCount, int rally_id);
// Members come back as a handle, where rallies come back as a pointer to a const record. The index
// counts within the given rally, so the same index under another rally id is another member.
CORE_ENTRY(RallyMemberHandle, GamePlayer_GetRallyMemberInfoByIndex, int rally_id, int index);
CORE_ENTRY(RallyMemberHandle, GamePlayer_GetRallyMemberInfo, int rally_id, int64_t player_id);
// This count and the next take the rally alone. `GetRallyMemberShipCount` also takes a player and
// so narrows the question to one member.
CORE_ENTRY(int, GamePlayer_GetRallyMemberShipTotalCount, int rally_id);
CORE_ENTRY(int, GamePlayer_GetRallyMemberShipMaxCount, int rally_id);
CORE_ENTRY(int, GamePlayer_GetRallyMemberShipCount, int rally_id, int64_t player_id);
// Three keys are needed: the rally, the player in it, and the place in that player's list of
// ships. `ship_index` therefore starts again for each player.
CORE_ENTRY(const RallyMemberShipInfo*, GamePlayer_GetRallyMemberShipInfoByIndex, int rally_id, int64_t player_id,
           int ship_index);
CORE_ENTRY(Bool, GamePlayer_GetRallyCreatorMarchObjId, int rally_id, int64_t creatorID, int64_t* objID);
CORE_ENTRY(int, GamePlayer_GetRallyTroopCount);
CORE_ENTRY(Bool, GamePlayer_GetRallyTroop, int index, uint8_t* troop_id, int rally_id);
// This entry and the next are inverses: here the troop is given and the rally comes back through
// the pointer, there the rally is given and the troop comes back.
CORE_ENTRY(Bool, GamePlayer_GetRallyTroopByTroopID, uint8_t troop_id, int* rally_id);
CORE_ENTRY(Bool, GamePlayer_GetRallyTroopByRallyID, int rally_id, uint8_t* troop_id);
// The captains are 16-bit here but plain ints in `CreateRally`. One array can't serve both calls,
// and casting the pointer would make two neighbouring ids read as one.
CORE_ENTRY(int, GamePlayer_GetRallyMaxShipCount, int numCaptain, const int16_t* vecCaptainId);
// The start and the target each need a map id as well as coordinates. The ships are passed as
// design ids without quantities, so a caller has no way to say how many of each design travel.
CORE_ENTRY(int, GamePlayer_GetRallyTroopMoveTime, int from_map_id, int form_x, int form_y, int to_map_id, int to_x,
           int to_y, int array_size, const int* ship_data_id_array);
// `ship_id_array` and `ship_num_array` run in parallel under the one `ship_array_size`: with size
// 2 and numbers 10 and 5, ten ships of the first id and five of the second are meant. The captains
// have a length of their own.
CORE_ENTRY(Bool, GamePlayer_CreateRally, int64_t target_Id, uint8_t target_troop_Id, int target_data_id,
           int ship_array_size, const int* ship_id_array, const int* ship_num_array, int captain_array_size,
           const int* captain_array, int time_limit, uint8_t obj_type, OnRespNotifyCallBack_Int result_callback);
// Joins with a troop that already has an id. `JoinRallyCreateTroop` takes ships and captains in
// its place, for a player who has yet to form the troop. Both use the same callback type, so one
// handler can serve either path.
CORE_ENTRY(Bool, GamePlayer_JoinRally, int rally_id, int target_data_id, int16_t troop_id,
           OnRespNotifyCallBack_Int2 callback);
CORE_ENTRY(Bool, GamePlayer_JoinRallyCreateTroop, int rally_id, int target_data_id, int ship_array_size,
           const int* ship_id_array, const int* ship_num_array, int captain_array_size, const int* captain_array,
           OnRespNotifyCallBack_Int2 callback);
CORE_ENTRY(Bool, GamePlayer_DismissRally, int rally_id, OnRespNotifyCallBack_Int result_callback);
CORE_ENTRY(Bool, GamePlayer_KickRallyMember, int rally_id, int64_t player_id, OnRespNotifyCallBack_Int result_callback);
// The callback has room for a single int, so the ships aren't delivered through it; they are read
// with the member ship getters above.
CORE_ENTRY(Bool, GamePlayer_QueryRallyMemberShipInfo, int rally_id, OnRespNotifyCallBack_Int result_callback);
CORE_ENTRY(Bool, GamePlayer_QueryRallyMemberShipInfoByPlayerID, int rally_id, int player_id,
           OnRespNotifyCallBack_Int result_callback);
// Takes no callback. The matching listener is set with `RespQueryRallyShipCountInBattle`, and
// belongs in place before the query goes out.
CORE_ENTRY(Bool, GamePlayer_QueryRallyShipCountInBattle, int rally_id);
CORE_ENTRY(Bool, GamePlayer_SynRallyMemberShip, int rallyID);
// A listener separate from the callback passed to `CreateRally`. It is registered without a rally
// id, so a handler can't assume that a notice concerns the rally it has on screen.
CORE_ENTRY(void, GamePlayer_RespCreateRally, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RespJoinRally, OnRespNotifyCallBack_Int2 notify);
/// The rally, then 1 when its leader called it off.
CORE_ENTRY(void, GamePlayer_RespDismissRally, OnRespNotifyCallBack_Int2 notify);
CORE_ENTRY(void, GamePlayer_RespRallyMember, OnRespNotifyCallBack_Int notify);
/// The rally, then the player.
CORE_ENTRY(void, GamePlayer_RespQuitRally, OnRespNotifyCallBack_2Int64 notify);
/// The rally, then the seconds that it will march.
CORE_ENTRY(void, GamePlayer_RespRallyTimeOut, OnRespNotifyCallBack_Int2 notify);
CORE_ENTRY(void, GamePlayer_RespUpdateRallyTargetPos, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_RespQueryRallyShipCountInBattle, OnRespNotifyCallBack_Int2 notify);
/// Answers `SynRallyMemberShip` and `SynSupportMemberShip`.
CORE_ENTRY(void, GamePlayer_RegistRallyAndSupportMemberShip, OnRespNotifyCallBack_Int notify);

// Teams: the troops that reinforce one base or building. Their power is counted in ships.
CORE_ENTRY(int, GamePlayer_GetMyGuildTeamId);
// Answers in two ways, by an int return and by an unsigned callback value. The team entries below
// mostly take the id as `uint32_t`.
CORE_ENTRY(int, GamePlayer_GetGuildTeamId, int64_t playerID, uint8_t objType, OnRespNotifyCallBack_UInt callback);
// Returns nothing in spite of its name and reports through the callback. The power, member and
// leader getters that follow take the same team id and write their values through pointers at
// once.
CORE_ENTRY(void, GamePlayer_GetGuildTeamInfo, uint32_t teamID, OnRespNotifyCallBack_Int callback);
// With `currPower` at 300 and `powerLimit` at 500, the team has room for 200 more ships.
CORE_ENTRY(Bool, GamePlayer_GetGuildTeamPowerInfo, uint32_t teamID, uint32_t* currPower, uint32_t* powerLimit);
CORE_ENTRY(Bool, GamePlayer_GetGuildTeamMemberCount, uint32_t teamID, uint32_t* count);
// A member is known by two ids, the player and the moving object. Keep both, since changing the
// leader or removing a member asks for the pair.
CORE_ENTRY(Bool, GamePlayer_GetGuildTeamMemberInfo, uint32_t teamID, int index, int64_t* userID, int64_t* movObjID,
           uint32_t* power);
CORE_ENTRY(Bool, GamePlayer_GetGuildTeamLeader, uint32_t teamID, int64_t* leader);
// `playerID`, `MovObjID` and `ObjID` are neighbours of the same type, so swapping them still
// compiles. `ObjType` qualifies `ObjID`, as `objType` does in `GetGuildTeamId`.
CORE_ENTRY(Bool, GamePlayer_ChangeGuildTeamLeader, uint32_t teamID, int64_t playerID, int64_t MovObjID, int64_t ObjID,
           uint8_t ObjType, OnRespNotifyCallBack_3Int64 callback);
CORE_ENTRY(Bool, GamePlayer_GuildKickTeamMember, uint32_t teamID, int64_t playerID, int64_t movObjID, Bool kickByMySelf,
           OnRespNotifyCallBack_3Int64 callback);
// Asks about `count` marches in one call; note that `teamID` comes after the callback. The three
// readers below take no team id, so a caller that switches teams can't use them to choose whose
// marches it gets.
CORE_ENTRY(void, GamePlayer_GetMapMoveObjArrayInfo, int count, const int64_t* marches,
           OnRespNotifyCallBack_Int callback, int teamID);
CORE_ENTRY(int, GamePlayer_GetMapMoveObjArrayInfoCount);
CORE_ENTRY(MoveObjHandle, GamePlayer_GetMapMoveObjArrayInfoByMovObjId, int64_t movObjID);
CORE_ENTRY(MoveObjHandle, GamePlayer_GetMapMoveObjArrayInfoByIndex, int index);
CORE_ENTRY(void, GamePlayer_GetMapMoveObjInfo, int64_t movObjId, OnRespNotifyCallBack_Int64 callback);
CORE_ENTRY(Bool, GamePlayer_GetMapMoveObjStateInfo, int64_t movObjId, int* moveState, int* moveTime);
// Writes two captains through separate pointers, unlike `SupportDefense`, which takes an array of
// four.
CORE_ENTRY(Bool, GamePlayer_GetMapMoveObjCaptainInfo, int64_t movObjId, int* cap0, int* cap1);
/// Fills at most `kMarchShipSlots` of each.
CORE_ENTRY(Bool, GamePlayer_GetMapMoveObjShipInfo, int64_t movObjId, int* designs, int* counts);
CORE_ENTRY(Bool, GamePlayer_SynSupportMemberShip, int reinforceID, int arraySize, const int64_t* idArray);
CORE_ENTRY(Bool, GamePlayer_QuerySupportShipCountInBattle, int reinforceID);
CORE_ENTRY(void, GamePlayer_RespQuerySupportShipCountInBattle, OnRespNotifyCallBack_Int2 notify);
// Joining, leaving and changing are announced by three separate listeners. A view that registers
// for just one or two of them falls out of step with the team.
CORE_ENTRY(void, GamePlayer_AddSupportTeamMember, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_DelSupportTeamMember, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_UpdateSupportTeamMember, OnRespNotifyCallBack_Int notify);
/// `captains` has `kSupportCaptainSlots` entries.
CORE_ENTRY(Bool, GamePlayer_SupportDefense, int64_t player_id, int size, const int* positions, const int* captains,
           OnRespNotifyCallBack_2Int64 callback);
CORE_ENTRY(int, GamePlayer_GetSupDefInfoCount);
CORE_ENTRY(Bool, GamePlayer_GetSupDefInfo, int64_t player_id, uint8_t* out_troop_id);
// Hands back the player as well as the troop, because an index doesn't tell whose support it is.
// The lookup by player above needs to return just the troop.
CORE_ENTRY(Bool, GamePlayer_GetSupDefInfoByIndex, int index, int64_t* out_player_id, uint8_t* out_troop_id);

// Freight. A cargo is pairs of resource and amount.
CORE_ENTRY(Bool, GamePlayer_TransportRes, int64_t player_id, int array_size, const int* res_array,
           OnRespNotifyCallBack_Int callback);
/// The sender, then the receiver.
CORE_ENTRY(Bool, GamePlayer_TransportResDone, OnRespNotifyCallBack_2Int64 notify);
CORE_ENTRY(int, GamePlayer_GetTransportTotal);
CORE_ENTRY(int, GamePlayer_GetTransportTariffPro);
// Returns an int, while `FreeGo_Tranform` takes the troop as `uint8_t`. Check the range before
// passing it on: a value of -1 would arrive there as 255.
CORE_ENTRY(int, GamePlayer_GetTransportIdleTroopID);
// A cargo of two resources is four ints in a row: resource, amount, resource, amount. The
// coordinates are floats here, where the rally travel time takes ints.
CORE_ENTRY(Bool, GamePlayer_FreeGo_Tranform, uint8_t troop_id, int16_t toState, int map_id, float map_x, float map_y,
           int array_size, const int* res_array, OnRespNotifyCallBack_Int callback);

// Rallies against members
/// The attacker, then the troop, which is 0 when the attack is over.
CORE_ENTRY(void, GamePlayer_RespGuildAttackByInfo, OnRespNotifyCallBack_2Int64 notify);
CORE_ENTRY(int, GamePlayer_GetGuildAttackByInfoCount);
CORE_ENTRY(const GuildAttackByInfo*, GamePlayer_GetGuildAttackByInfoById, int64_t player_id);
CORE_ENTRY(const GuildAttackByInfo*, GamePlayer_GetGuildAttackByInfoByIndex, int index);

// Fights over bases
CORE_ENTRY(void, GamePlayer_RespGuildBaseWarAttackToInfo, OnRespNotifyCallBack_2Int64 notify);
CORE_ENTRY(void, GamePlayer_RespGuildBaseWarAttackByInfo, OnRespNotifyCallBack_2Int64 notify);
// Attacks made and attacks suffered are two lists with the same record type. The type doesn't show
// the direction, so a count from one list must not bound an index into the other.
CORE_ENTRY(int, GamePlayer_GetGuildWarBarAtkToInfoCount);
CORE_ENTRY(const GuildBaseWarAttackInfo*, GamePlayer_GetGuildWarBarAtkToInfoByIndex, int index);
CORE_ENTRY(const GuildBaseWarAttackInfo*, GamePlayer_GetGuildWarBarAtkToInfoById, int64_t playerId);
CORE_ENTRY(int, GamePlayer_GetGuildWarBarAtkByInfoCount);
CORE_ENTRY(const GuildBaseWarAttackInfo*, GamePlayer_GetGuildWarBarAtkByInfooByIndex, int index);
CORE_ENTRY(const GuildBaseWarAttackInfo*, GamePlayer_GetGuildWarBarAtkByInfoById, int64_t playerId);
CORE_ENTRY(void, GamePlayer_QueryMultiPlayerBaseWarInfo, int Num, const int64_t* pPlayerId,
           OnRespNotifyCallBack_Array callback);
// `index` picks a player's battle and `playerID` comes back through a pointer, so a caller can
// confirm whose values it has read.
CORE_ENTRY(Bool, GamePlayer_GetMultiPlayerBaseWarInfo, int index, int64_t* playerID, uint16_t* Wave,
           uint16_t* NextWaveTime, uint8_t* BattleState);
CORE_ENTRY(int, GamePlayer_GetMultiPlayerBaseWarSectionInfoCount);
// `index` picks the battle and `secNo` the section within it. The section count above takes no
// argument, so it can't be asked for one battle in particular.
CORE_ENTRY(const PlayerBaseWarSectionInfo*, GamePlayer_GetMultiPlayerBaseWarSectionInfo, int index, int secNo);

}  // namespace core_api
