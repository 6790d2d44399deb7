/*
 * Forwards guild search, application and invitation calls to core_api and hands the answers back
 * as plain values. Nothing is stored in this layer: requests and registrations pass the caller's
 * callback straight on, and later reads ask the core again by count, index or id. Guild records
 * pass through IntPtrToGuildInfo_ and the other record types through CopyRecord, both ending in a
 * Maybe that the caller has to test before use. A bool result is the core's own answer to the
 * request, returned unchanged.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "core_api/GuildRecruiting.h"

// filter_name crosses as a bare character pointer with no length, so a reader that treats it as a
// C string stops at the first null character. The pointer belongs to the caller's string and is
// good only while that string lives unchanged.
bool SysPluginGuild::SearchMoreGuild(const std::string& filter_name, int filter_lang, bool is_from_beginning,
                                     OnRespNotifyCallBack_Array callback) {
    return core_api::GamePlayer_SearchMoreGuild(filter_name.c_str(), filter_lang, is_from_beginning, callback);
}

int SysPluginGuild::GetSearchGuildCount() {
    return core_api::GamePlayer_GetSearchGuildCount();
}

// Looks the guild up by its id, while GetSearchGuildDataByIndex takes a position in the same
// results. Both take an int, so passing one for the other compiles without a word.
Maybe<GuildInfo> SysPluginGuild::GetSearchGuildData(int guild_id) {
    return IntPtrToGuildInfo_(core_api::GamePlayer_GetSearchGuildInfo(guild_id));
}

Maybe<GuildInfo> SysPluginGuild::GetSearchGuildDataByIndex(int index) {
    return IntPtrToGuildInfo_(core_api::GamePlayer_GetSearchGuildInfoByIndex(index));
}

// The id is an int here and a uint32_t in QueryMember. A value above 2147483647 changes sign on
// its way into an int: 3000000000 arrives as -1294967296.
bool SysPluginGuild::QueryGuildInfo(int guildID, OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_QueryGuildInfo(guildID, callback);
}

bool SysPluginGuild::QueryMember(uint32_t guildId, OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_QueryMember(guildId, callback);
}

int SysPluginGuild::GetQueryMemberCount(uint32_t guildId) {
    return core_api::GamePlayer_GetQueryMemberCount(guildId);
}

// An index has meaning only together with its guild, so pass the guildId that was given to
// GetQueryMemberCount for the loop's bound.
Maybe<GuildMemberInfo> SysPluginGuild::GetQueryMemberInfoByIndex(uint32_t guildId, int index) {
    return CopyRecord(core_api::GamePlayer_GetQueryMemberInfoByIndex(guildId, index));
}

// The callback goes to the core unwrapped, so nothing in this class runs before or after it. The
// method returns nothing, and a caller cannot tell from it whether the registration took.
void SysPluginGuild::RegisterOnGuildApplicantResp(OnRespNotifyCallBack_Int64 callback) {
    core_api::GamePlayer_RespGuildApplicant(callback);
}

void SysPluginGuild::RegisterOnGuildDelApplicationGuildInfoResp(OnRespNotifyCallBack_Int64 callback) {
    core_api::GamePlayer_RespGuildDelApplicationGuildInfo(callback);
}

int SysPluginGuild::GetGuildApplicantInfoCount() {
    return core_api::GamePlayer_GetGuildApplicantInfoCount();
}

Maybe<GuildApplicantInfo> SysPluginGuild::GetGuildApplicantDataByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetGuildApplicantInfoByIndex(index));
}

// Keyed by the player's 64-bit id. Holding that id in an int on the way here would cut it, whereas
// GetGuildApplicantDataByIndex takes a plain int position.
Maybe<GuildApplicantInfo> SysPluginGuild::GetGuildApplicantInfo(int64_t player_id) {
    return CopyRecord(core_api::GamePlayer_GetGuildApplicantInfo(player_id));
}

// One entry serves both kinds, told apart by the flag alone. Neither a result nor a callback comes
// with it, so the call itself reports nothing.
void SysPluginGuild::UpdateGuildApplcationOrInvitation(bool is_application) {
    core_api::GamePlayer_UpdateGuildApplcationOrInvitation(is_application);
}

void SysPluginGuild::RegisterOnApplicationGuildInfoResp(OnRespNotifyCallBack_Array callback) {
    core_api::GamePlayer_RespApplicationGuildInfo(callback);
}

int SysPluginGuild::GetApplicationGuildCount() {
    return core_api::GamePlayer_GetApplicationGuildCount();
}

Maybe<GuildInfo> SysPluginGuild::GetApplicationGuildInfoByIndex(int index) {
    return IntPtrToGuildInfo_(core_api::GamePlayer_GetApplicationGuildInfoByIndex(index));
}

Maybe<GuildInfo> SysPluginGuild::GetApplicationGuildInfo(int guild_id) {
    return IntPtrToGuildInfo_(core_api::GamePlayer_GetApplicationGuildInfo(guild_id));
}

// Of the whole record only guild_id is read, so the other fields may be stale or unset. No
// callback goes with the request; RegisterOnDelApplicationGuildInfoResp is where one is handed
// over.
bool SysPluginGuild::RemoveApplicationGuildInfo(const GuildInfo& guildInfo) {
    return core_api::GamePlayer_DelApplication(guildInfo.guild_id);
}

void SysPluginGuild::RegisterOnDelApplicationGuildInfoResp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RespDelApplicationGuildInfo(callback);
}

// Takes no callback of its own. RegisterOnGuildInviteInfoResp registers one separately, so do that
// before inviting if the response matters.
bool SysPluginGuild::GuildInvite(int64_t player_id) {
    return core_api::GamePlayer_GuildInvite(player_id);
}

void SysPluginGuild::RegisterOnGuildInviteInfoResp(OnRespNotifyCallBack_Int64Array callback) {
    core_api::GamePlayer_RespGuildInvite(callback);
}

bool SysPluginGuild::GuildRemoveInvite(int64_t player_id) {
    return core_api::GamePlayer_DelGuildInvite(player_id);
}

void SysPluginGuild::RegisterOnDelGuildInviteResp(OnRespNotifyCallBack_Int64 callback) {
    core_api::GamePlayer_RegistRespDelGuildInvite(callback);
}

int SysPluginGuild::GetGuildInviteInfoCount() {
    return core_api::GamePlayer_GetGuildInviteInfoCount();
}

// Two families with similar names meet here. The GuildInvite methods deal in players, found by
// player_id, and give GuildInvitationInfo; the InvitationGuild methods below deal in guilds, found
// by guild_id, and give GuildInfo.
Maybe<GuildInvitationInfo> SysPluginGuild::GetGuildInviteInfoByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetGuildInviteInfoByIndex(index));
}

Maybe<GuildInvitationInfo> SysPluginGuild::GetGuildInviteInfoById(int64_t player_id) {
    return CopyRecord(core_api::GamePlayer_GetGuildInviteInfoById(player_id));
}

void SysPluginGuild::RegisterOnInvitationGuildInfoResp(OnRespNotifyCallBack_Array callback) {
    core_api::GamePlayer_RespInvitationGuildInfo(callback);
}

int SysPluginGuild::GetInvitationGuildCount() {
    return core_api::GamePlayer_GetInvitationGuildCount();
}

Maybe<GuildInfo> SysPluginGuild::GetInvitationGuildInfoByIndex(int index) {
    return IntPtrToGuildInfo_(core_api::GamePlayer_GetInvitationGuildInfoByIndex(index));
}

Maybe<GuildInfo> SysPluginGuild::GetInvitationGuildInfo(int guild_id) {
    return IntPtrToGuildInfo_(core_api::GamePlayer_GetInvitationGuildInfo(guild_id));
}

// Accepting and declining take the same path: is_accept false is still a request sent to the core,
// not a call that does nothing.
bool SysPluginGuild::AceptInvitation(uint32_t guild_id, bool is_accept, OnRespNotifyCallBack_Int3 callback) {
    return core_api::GamePlayer_AceptInvitation(guild_id, is_accept, callback);
}

bool SysPluginGuild::SearchUserInfo(const std::string& name, OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_SearchUserInfo(name.c_str(), callback);
}

// The bool is the core's answer to a request for more users, not a number of them. The number is
// read through GetSearchUserInfoCount.
bool SysPluginGuild::GetInviteUserCount(OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_SearchMoreUserInfo(callback);
}

int SysPluginGuild::GetSearchUserInfoCount() {
    return core_api::GamePlayer_GetSearchUserInfoCount();
}

// The leading :: names the global record type. Inside the class the plain name SearchUserInfo
// means the method that starts the search.
Maybe<::SearchUserInfo> SysPluginGuild::GetSearchUserInfoByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetSearch_UserInfoByIndex(index));
}
