/*
 * Covers both sides of recruitment: a player looking for a guild, and a guild looking for players.
 * Searches and queries report through a callback, after which the results are read by count and
 * index or by id. Applications and invitations are kept in separate lists for each direction, with
 * listeners that tell when to read them again. `GuildInfo` describes a guild in the search
 * results, the player's applications and the invitations received, so the getter used, not the
 * type, tells which list a record came from.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/GuildRecords.h"

// Finding guilds and players, applications and invitations.

namespace core_api {

// Other guilds
CORE_ENTRY(Bool, GamePlayer_SearchMoreGuild, const char* filter_name, int filter_lang, Bool is_from_beginning,
           OnRespNotifyCallBack_Array callback);
CORE_ENTRY(int, GamePlayer_GetSearchGuildCount);
// Takes a guild id, while the next entry takes a position in the results. Both are ints, so a
// mix-up compiles.
CORE_ENTRY(const GuildInfo*, GamePlayer_GetSearchGuildInfo, int guild_id);
CORE_ENTRY(const GuildInfo*, GamePlayer_GetSearchGuildInfoByIndex, int index);
CORE_ENTRY(Bool, GamePlayer_QueryGuildInfo, int guildID, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_QueryMember, uint32_t guildId, OnRespNotifyCallBack_Int callback);
// Member lists are asked for by guild. Pass the id given to `QueryMember`, and use this count as
// the bound for the index under that same id.
CORE_ENTRY(int, GamePlayer_GetQueryMemberCount, uint32_t guildId);
CORE_ENTRY(const GuildMemberInfo*, GamePlayer_GetQueryMemberInfoByIndex, uint32_t guildId, int index);

// Applicants to the player's guild
CORE_ENTRY(void, GamePlayer_RespGuildApplicant, OnRespNotifyCallBack_Int64 notify);
CORE_ENTRY(void, GamePlayer_RespGuildDelApplicationGuildInfo, OnRespNotifyCallBack_Int64 notify);
CORE_ENTRY(int, GamePlayer_GetGuildApplicantInfoCount);
CORE_ENTRY(const GuildApplicantInfo*, GamePlayer_GetGuildApplicantInfoByIndex, int index);
CORE_ENTRY(const GuildApplicantInfo*, GamePlayer_GetGuildApplicantInfo, int64_t player_id);

// The player's own applications
CORE_ENTRY(void, GamePlayer_UpdateGuildApplcationOrInvitation, Bool is_application);
CORE_ENTRY(void, GamePlayer_RespApplicationGuildInfo, OnRespNotifyCallBack_Array notify);
CORE_ENTRY(int, GamePlayer_GetApplicationGuildCount);
CORE_ENTRY(const GuildInfo*, GamePlayer_GetApplicationGuildInfoByIndex, int index);
CORE_ENTRY(const GuildInfo*, GamePlayer_GetApplicationGuildInfo, int guild_id);
// Takes no callback; a withdrawn application is heard of through the listener set with
// `RespDelApplicationGuildInfo`.
CORE_ENTRY(Bool, GamePlayer_DelApplication, uint32_t guild_id);
CORE_ENTRY(void, GamePlayer_RespDelApplicationGuildInfo, OnRespNotifyCallBack_Int notify);

// Invitations that the player's guild has sent
CORE_ENTRY(Bool, GamePlayer_GuildInvite, int64_t player_id);
// This listener receives an array of 64-bit values, while the one for deleted invitations receives
// a single value, so the two need different handlers.
CORE_ENTRY(void, GamePlayer_RespGuildInvite, OnRespNotifyCallBack_Int64Array notify);
CORE_ENTRY(Bool, GamePlayer_DelGuildInvite, int64_t player_id);
CORE_ENTRY(void, GamePlayer_RegistRespDelGuildInvite, OnRespNotifyCallBack_Int64 notify);
CORE_ENTRY(int, GamePlayer_GetGuildInviteInfoCount);
CORE_ENTRY(const GuildInvitationInfo*, GamePlayer_GetGuildInviteInfoByIndex, int index);
CORE_ENTRY(const GuildInvitationInfo*, GamePlayer_GetGuildInviteInfoById, int64_t player_id);

// Invitations that the player has received
CORE_ENTRY(void, GamePlayer_RespInvitationGuildInfo, OnRespNotifyCallBack_Array notify);
CORE_ENTRY(int, GamePlayer_GetInvitationGuildCount);
CORE_ENTRY(const GuildInfo*, GamePlayer_GetInvitationGuildInfoByIndex, int index);
CORE_ENTRY(const GuildInfo*, GamePlayer_GetInvitationGuildInfo, int guild_id);
// Accepting and refusing share this entry, and `is_accept` decides which. Passing false is an
// answer to the guild, not a way to leave the invitation open.
CORE_ENTRY(Bool, GamePlayer_AceptInvitation, uint32_t guild_id, Bool is_accept, OnRespNotifyCallBack_Int3 callback);

// Players to invite
CORE_ENTRY(Bool, GamePlayer_SearchUserInfo, const char* name, OnRespNotifyCallBack_Int callback);
// Takes no name, so it can only carry on from a search that `SearchUserInfo` began.
CORE_ENTRY(Bool, GamePlayer_SearchMoreUserInfo, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(int, GamePlayer_GetSearchUserInfoCount);
CORE_ENTRY(const SearchUserInfo*, GamePlayer_GetSearch_UserInfoByIndex, int index);
CORE_ENTRY(const SearchUserInfo*, GamePlayer_GetSearchUserInfoByIndex, int index);

}  // namespace core_api
