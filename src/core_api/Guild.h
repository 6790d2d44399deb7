/*
 * Reads the player's guild and its members, and sends the requests that found, join, run and end a
 * guild. Answers come in two ways: some requests take a callback of their own, while others take
 * none and are answered through a separately registered `Resp` or `Regist` listener. Such a
 * listener has to be in place before its request is sent, or the answer may find nobody to hear
 * it. Player ids are 64 bits wide and guild ids 32, so the two must not share a variable of the
 * narrower type.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/GuildRecords.h"

// A guild's record, its members and its settings, and the ways in and out of it.

namespace core_api {

// The player's guild
CORE_ENTRY(const GuildInfo*, GamePlayer_GetGuildBaseInfo);
// False is also what a fault in the core gives, since `Entry` then returns zero.
CORE_ENTRY(Bool, GamePlayer_HasGuild);
CORE_ENTRY(Bool, GamePlayer_IsGuildMember, int64_t id);
CORE_ENTRY(int, GamePlayer_GetGuildMemberCount);
// The index is a place in the member list, bounded by `GamePlayer_GetGuildMemberCount`; to follow
// one member, keep the player id and use `GamePlayer_GetGuildMemberInfo`.
CORE_ENTRY(const GuildMemberInfo*, GamePlayer_GetGuildMemberInfoByIndex, int index);
CORE_ENTRY(const GuildMemberInfo*, GamePlayer_GetGuildMemberInfo, int64_t player_id);
/// The guild, then 1 when the player has just founded it.
CORE_ENTRY(void, GamePlayer_RespGuildInfo, OnRespNotifyCallBack_Int2 notify);
/// The member, then 1 for one who has just joined.
CORE_ENTRY(void, GamePlayer_RespGuildMemberInfo, OnRespNotifyCallBack_2Int64 notify);
CORE_ENTRY(void, GamePlayer_RespGuildMemberChangeState, OnRespNotifyCallBack_Int64 notify);
CORE_ENTRY(void, GamePlayer_RespQuitGuild, OnRespNotifyCallBack_Int64_String notify);
CORE_ENTRY(void, GamePlayer_RegistUpdateGuildTheInfo, OnRespNotifyCallBack_Int2 notify);

// Founding, joining and leaving
CORE_ENTRY(Bool, GamePlayer_CreateAlliance, const char* guild_name, const char* guild_short_name,
           uint16_t icon_array_size, const uint16_t* icon_array, const char* guild_announcement, int lang,
           Bool needsApplication, OnRespNotifyCallBack_Int callback);
// Gives two outcomes, the returned truth value and a code in `result`, so pass the address of a
// real int.
CORE_ENTRY(Bool, GamePlayer_IsCreateGuildResourceOk, int* result);
CORE_ENTRY(Bool, GamePlayer_GuildJoin, uint32_t guild_id, const char* desc, OnRespNotifyCallBack_Int callback);
// Accepting and refusing both go through this entry; `isAccept` tells them apart.
CORE_ENTRY(Bool, GamePlayer_GuildAcceptJoin, int64_t player_id, Bool isAccept, int army_group,
           OnRespNotifyCallBack_2Int64 callback);
CORE_ENTRY(Bool, GamePlayer_GuildQuit, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_GuildKickMember, int64_t player_id, OnRespNotifyCallBack_Int callback);
// Has no callback: the end time comes through `GamePlayer_RespDismissGuild`. The cancelling
// request below does carry its own.
CORE_ENTRY(Bool, GamePlayer_DismissGuild);
/// The server time at which the guild ends.
CORE_ENTRY(void, GamePlayer_RespDismissGuild, OnRespNotifyCallBack_UInt notify);
CORE_ENTRY(Bool, GamePlayer_DismissGuildCancel, OnRespNotifyCallBack_Int callback);

// Ranks. An answer that begins with a player has 0 there for a refusal, and then the result code.
CORE_ENTRY(Bool, GamePlayer_GetGuildLeaderID, uint32_t guildID, OnRespNotifyCallBack_Int64_2Int callback);
// Answered through the listener below, not here. Its two 64-bit values follow the rule above: a
// first value of 0 marks a refusal and makes the second the result code, so (0, 7) is a refusal
// with code 7. Test the first before using it as a player id.
CORE_ENTRY(Bool, GamePlayer_GuildChangeArmyGroup, int64_t player_id, int army_group);
CORE_ENTRY(void, GamePlayer_RespGuildChangeArmyGroup, OnRespNotifyCallBack_2Int64 notify);
CORE_ENTRY(Bool, GamePlayer_GuildChangeHead, int64_t player_id);
CORE_ENTRY(void, GamePlayer_RespGuildChangeHead, OnRespNotifyCallBack_2Int64 notify);
CORE_ENTRY(Bool, GamePlayer_GuildChangeChief, int64_t player_id);
CORE_ENTRY(void, GamePlayer_RespGuildChangeChief, OnRespNotifyCallBack_2Int64 notify);
// Unlike the neighbouring rank requests, this names two players and takes its own callback. Both
// ids have the same type, so the compiler cannot catch them in the wrong order.
CORE_ENTRY(Bool, GamePlayer_GuildHeadChangeChief, int64_t player_id, int64_t target_player_id,
           OnRespNotifyCallBack_2Int64 callback);
CORE_ENTRY(Bool, GamePlayer_GuildAssignChief, int64_t player_id);
CORE_ENTRY(void, GamePlayer_RespGuildAssignChief, OnRespNotifyCallBack_2Int64 notify);
CORE_ENTRY(Bool, GamePlayer_SetGuildMemberType, int64_t a_playerId, uint8_t a_newGuildMemberType);
CORE_ENTRY(void, GamePlayer_RegistCallback_SetGuildMemberType, OnRespNotifyCallBack_2Int64 notify);
CORE_ENTRY(uint32_t, GamePlayer_GetConsultantCoolDown, uint8_t a_type);
// Looks up by the row's own id, whereas the entry below takes a place in the table; both are ints,
// so mixing them up compiles.
CORE_ENTRY(const GuildAuthorityData*, GameData_GetGuildAuthorityData, int data_id);
CORE_ENTRY(const GuildAuthorityData*, GameData_GetGuildAuthorityDataByIndex, int index);

// Settings. Each notification carries the result code of its request.
CORE_ENTRY(Bool, GamePlayer_SetNeedApplication, Bool isNeed);
CORE_ENTRY(void, GamePlayer_RespSetNeedApplication, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(Bool, GamePlayer_GuildChangeShortName, const char* name);
CORE_ENTRY(void, GamePlayer_RespGuildChangeShortName, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(Bool, GamePlayer_GuildChangeName, const char* name);
CORE_ENTRY(Bool, GamePlayer_RespGuildChangeName, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(Bool, GamePlayer_GuildChangeLanguage, int lang);
CORE_ENTRY(Bool, GamePlayer_RespGuildChangeLanguage, OnRespNotifyCallBack_Int notify);
// `icon_array_size` counts 16-bit elements, not bytes: an icon of 4 elements passes 4, though it
// fills 8 bytes.
CORE_ENTRY(Bool, GamePlayer_GuildChangeIcon, uint16_t icon_array_size, const uint16_t* icon_array);
CORE_ENTRY(void, GamePlayer_RespGuildChangeIcon, OnRespNotifyCallBack_Int notify);
CORE_ENTRY(void, GamePlayer_GetGuildDeclaration, uint32_t guildID, Bool bInner,
           OnRespNotifyCallBack_Declaration callback);
// `bInner` picks which of the guild's two declarations is written, and must match the flag given
// when reading it back. The callback carries no value, so it cannot report a result code.
CORE_ENTRY(Bool, GamePlayer_SetGuildDeclaration, uint32_t guildID, Bool bInner, const char* pDeclaration,
           OnRespNotifyCallBack_Void callback);

}  // namespace core_api
