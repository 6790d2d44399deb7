/*
 * Covers the guild itself: its data, members, roles, applications, settings and declarations, as
 * thin SysPluginGuild methods over core_api. Reads return at once, with records wrapped in a
 * Maybe. Changes return a bool for the call and report their outcome through a callback, passed
 * with the request or installed beforehand by a matching Register method. Strings go down as C
 * string pointers and icon spans as a count and a pointer, so the caller's storage has to outlive
 * the call.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "core_api/Guild.h"

// Converts through IntPtrToGuildInfo_ instead of the CopyRecord used by the member getters, so
// changes to CopyRecord do not reach this path.
Maybe<GuildInfo> SysPluginGuild::GetSelfGuildData() {
    return IntPtrToGuildInfo_(core_api::GamePlayer_GetGuildBaseInfo());
}

bool SysPluginGuild::HasGuild() {
    return core_api::GamePlayer_HasGuild();
}

bool SysPluginGuild::GetIsGuildMember(int64_t id) {
    return core_api::GamePlayer_IsGuildMember(id);
}

int SysPluginGuild::GetGuildMemberCount() {
    return core_api::GamePlayer_GetGuildMemberCount();
}

// Looks up by position, while GetGuildMemberData takes a player id. An int index converts silently
// to int64_t, so passing one to the wrong method compiles and searches for a player with that
// number.
Maybe<GuildMemberInfo> SysPluginGuild::GetGuildMemberDataByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetGuildMemberInfoByIndex(index));
}

Maybe<GuildMemberInfo> SysPluginGuild::GetGuildMemberData(int64_t player_id) {
    return CopyRecord(core_api::GamePlayer_GetGuildMemberInfo(player_id));
}

void SysPluginGuild::RegisterOnGuildInfoResp(OnRespNotifyCallBack_Int2 callback) {
    core_api::GamePlayer_RespGuildInfo(callback);
}

void SysPluginGuild::RegisterOnGuildMemberInfoResp(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RespGuildMemberInfo(callback);
}

void SysPluginGuild::RegisterOnGuildMemberChangeStateResp(OnRespNotifyCallBack_Int64 callback) {
    core_api::GamePlayer_RespGuildMemberChangeState(callback);
}

void SysPluginGuild::RegisterOnQuitGuildResp(OnRespNotifyCallBack_Int64_String callback) {
    core_api::GamePlayer_RespQuitGuild(callback);
}

// Installs a hook separate from RegisterOnGuildInfoResp although both take an Int2 callback.
// Registering one does not go through the other's core entry point.
void SysPluginGuild::RegistOnUpdateGuildInfo(OnRespNotifyCallBack_Int2 callback) {
    core_api::GamePlayer_RegistUpdateGuildTheInfo(callback);
}

// Forwards to the core's CreateAlliance. The c_str() pointers carry no length, so a C string
// reader stops at the first zero byte: a name holding "ab", a zero and "cd" would be read as "ab".
// Of the array arguments only the icon has a count, which CountWithin relates to its span.
bool SysPluginGuild::CreateGuild(const std::string& guild_name, const std::string& guild_short_name,
                                 uint16_t icon_array_size, std::span<const uint16_t> icon_array,
                                 const std::string& guild_announcement, int lang, bool isFreeJoin,
                                 OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_CreateAlliance(guild_name.c_str(), guild_short_name.c_str(),
                                               CountWithin(icon_array_size, icon_array), icon_array.data(),
                                               guild_announcement.c_str(), lang, isFreeJoin, callback);
}

bool SysPluginGuild::IsCreateGuildResourceOk() {
    // The core call wants an address for an extra int result. Callers of this method need just the
    // bool, so the value goes into a local and is dropped.
    int ignored = 0;
    return core_api::GamePlayer_IsCreateGuildResourceOk(&ignored);
}

bool SysPluginGuild::GuildJoin(uint32_t guild_id, const std::string& desc, OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_GuildJoin(guild_id, desc.c_str(), callback);
}

// One call serves both answers to an applicant, chosen by isAccept. The army_group is sent in
// either case, so a refusal still has to supply a value.
bool SysPluginGuild::GuildAcceptJoin(int64_t player_id, bool isAccept, int army_group,
                                     OnRespNotifyCallBack_2Int64 callback) {
    return core_api::GamePlayer_GuildAcceptJoin(player_id, isAccept, army_group, callback);
}

bool SysPluginGuild::GuildQuit(OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_GuildQuit(callback);
}

bool SysPluginGuild::GuildKickMember(int64_t player_id, OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_GuildKickMember(player_id, callback);
}

// Takes no callback; the handler comes from RegisterOnDismissGuildResp. DismissGuildCancel works
// the other way and receives its callback with the call.
bool SysPluginGuild::DismissGuild() {
    return core_api::GamePlayer_DismissGuild();
}

void SysPluginGuild::RegisterOnDismissGuildResp(OnRespNotifyCallBack_UInt callback) {
    core_api::GamePlayer_RespDismissGuild(callback);
}

bool SysPluginGuild::DismissGuildCancel(OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_DismissGuildCancel(callback);
}

bool SysPluginGuild::GetGuildLeaderID(uint32_t guildID, OnRespNotifyCallBack_Int64_2Int callback) {
    return core_api::GamePlayer_GetGuildLeaderID(guildID, callback);
}

bool SysPluginGuild::GuildChangeArmyGroup(int64_t player_id, int army_group) {
    return core_api::GamePlayer_GuildChangeArmyGroup(player_id, army_group);
}

void SysPluginGuild::RegisterOnGuildChangeArmyGroupResp(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RespGuildChangeArmyGroup(callback);
}

// Leader here corresponds to Head in the core's names, both for this request and for its
// registration below. Search for both words when tracing a leadership change.
bool SysPluginGuild::GuildChangeLeader(int64_t player_id) {
    return core_api::GamePlayer_GuildChangeHead(player_id);
}

void SysPluginGuild::RegisterOnGuildChangeLeaderResp(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RespGuildChangeHead(callback);
}

bool SysPluginGuild::GuildChangeChief(int64_t player_id) {
    return core_api::GamePlayer_GuildChangeChief(player_id);
}

void SysPluginGuild::RegisterOnGuildChangeChiefResp(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RespGuildChangeChief(callback);
}

// Unlike GuildChangeChief, it names two players and brings its own callback. Both ids are int64_t,
// so swapping them compiles without warning.
bool SysPluginGuild::GuildLeaderChangeChief(int64_t player_id, int64_t target_player_id,
                                            OnRespNotifyCallBack_2Int64 callback) {
    return core_api::GamePlayer_GuildHeadChangeChief(player_id, target_player_id, callback);
}

bool SysPluginGuild::GuildAssignChief(int64_t player_id) {
    return core_api::GamePlayer_GuildAssignChief(player_id);
}

void SysPluginGuild::RegisterOnGuildAssignChiefResp(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RespGuildAssignChief(callback);
}

bool SysPluginGuild::SetGuildMemberType(int64_t a_playerId, uint8_t a_newGuildMemberType) {
    return core_api::GamePlayer_SetGuildMemberType(a_playerId, a_newGuildMemberType);
}

void SysPluginGuild::RegistCallback_SetGuildMemberType(OnRespNotifyCallBack_2Int64 callback) {
    core_api::GamePlayer_RegistCallback_SetGuildMemberType(callback);
}

uint32_t SysPluginGuild::GetConsultantCoolDown(uint8_t a_type) {
    return core_api::GamePlayer_GetConsultantCoolDown(a_type);
}

// Reads through a GameData_ call, whereas the neighbouring methods use GamePlayer_ ones. The data
// id and the index of the next method are both ints and must not be mixed up.
Maybe<GuildAuthorityData> SysPluginGuild::GetGuildAuthorityData(int data_id) {
    return CopyRecord(core_api::GameData_GetGuildAuthorityData(data_id));
}

Maybe<GuildAuthorityData> SysPluginGuild::GetGuildAuthorityDataByIndex(int index) {
    return CopyRecord(core_api::GameData_GetGuildAuthorityDataByIndex(index));
}

bool SysPluginGuild::SetNeedApplication(bool isNeed) {
    return core_api::GamePlayer_SetNeedApplication(isNeed);
}

void SysPluginGuild::RegisterOnSetNeedApplicationResp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RespSetNeedApplication(callback);
}

bool SysPluginGuild::GuildChangeShortName(const std::string& name) {
    return core_api::GamePlayer_GuildChangeShortName(name.c_str());
}

void SysPluginGuild::RegisterOnGuildChangeShortNameResp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RespGuildChangeShortName(callback);
}

bool SysPluginGuild::GuildChangeName(const std::string& name) {
    return core_api::GamePlayer_GuildChangeName(name.c_str());
}

// Returns the core's bool, as does the language registration below, while most Register methods
// here return nothing.
bool SysPluginGuild::RegisterOnGuildChangeNameResp(OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_RespGuildChangeName(callback);
}

bool SysPluginGuild::GuildChangeLanguage(int lang) {
    return core_api::GamePlayer_GuildChangeLanguage(lang);
}

bool SysPluginGuild::RegisterOnGuildChangeLanguageResp(OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_RespGuildChangeLanguage(callback);
}

// The size is a uint16_t, so a larger count is cut before it gets here: 65537 would arrive as 1.
bool SysPluginGuild::GuildChangeIcon(uint16_t icon_array_size, std::span<const uint16_t> icon_array) {
    return core_api::GamePlayer_GuildChangeIcon(CountWithin(icon_array_size, icon_array), icon_array.data());
}

void SysPluginGuild::RegisterOnGuildChangeIconResp(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RespGuildChangeIcon(callback);
}

// Returns nothing, so the declaration can only be obtained through the callback. The bInner flag
// picks which declaration is meant and must be the same when reading and when writing with
// SetGuildDeclaration.
void SysPluginGuild::GetGuildDeclaration(uint32_t guildID, bool bInner, OnRespNotifyCallBack_Declaration callback) {
    core_api::GamePlayer_GetGuildDeclaration(guildID, bInner, callback);
}

// Its callback is of the Void kind and so carries no result value; the returned bool is the only
// status this call gives directly.
bool SysPluginGuild::SetGuildDeclaration(uint32_t guildID, bool bInner, const std::string& pDeclaration,
                                         OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_SetGuildDeclaration(guildID, bInner, pDeclaration.c_str(), callback);
}
