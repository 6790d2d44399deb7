#pragma once

#include "core_api/Entry.h"
#include "core_api/records/MailRecords.h"

/// The channels of chat. Any other number is the channel of a language.
struct ChatChannel {
    enum : int { kWorld, kGuild, kDiplomatic, kLeagueLog };
};

/// In place of a line's id: it asks for the newest page, and it ends every page.
inline constexpr int kNoChatLine = -1;

// Every callback here but the last carries a channel, the id of a line and, for diplomacy, the other guild.

namespace core_api {

CORE_ENTRY(void, GamePlayer_RegistChatInfo, OnRespNotifyCallBack_Int3 notify);
// These hear the pages that were asked for without a callback.
CORE_ENTRY(void, GamePlayer_RegisterMapHistoryChat, OnRespNotifyCallBack_Int3 notify);
CORE_ENTRY(void, GamePlayer_RegisterGuildHistoryChat, OnRespNotifyCallBack_Int3 notify);
CORE_ENTRY(void, GamePlayer_RegisterLangHistoryChat, OnRespNotifyCallBack_Int3 notify);

// A page is the lines before `lastChatID`, newest first, one to a call.
CORE_ENTRY(void, GamePlayer_GetMapHistoryChat, int16_t lastChatID, OnRespNotifyCallBack_Int3 answer);
CORE_ENTRY(void, GamePlayer_GetGuildChat, int16_t lastChatID, OnRespNotifyCallBack_Int3 answer);
CORE_ENTRY(void, GamePlayer_GetGuildDiplomatic, uint32_t guildId, int16_t lastChatID, OnRespNotifyCallBack_Int3 answer);
CORE_ENTRY(void, GamePlayer_GetLangHistoryChat, int16_t lastChatID, OnRespNotifyCallBack_Int3 answer);
CORE_ENTRY(const ChatInfo*, GamePlayer_GetChatInfo, int channel, uint16_t chatID);
CORE_ENTRY(const ChatInfo*, GamePlayer_GetDiplomaticInfo, uint32_t guildId, uint16_t chatID);

CORE_ENTRY(Bool, GamePlayer_Chat, int channel, const char* message);
CORE_ENTRY(void, GamePlayer_DiplomaticChat, uint32_t guildId, const char* message);
CORE_ENTRY(int, GamePlayer_Chat_GetMsgInterval);
CORE_ENTRY(int, GamePlayer_Chat_GetMsgMaxRows);
CORE_ENTRY(int, GamePlayer_DiplomaticChat_ALLOWLV);
CORE_ENTRY(int, GamePlayer_DiplomaticChat_GetNeedLordLV);
CORE_ENTRY(Bool, GamePlayer_DiplomaticChat_CheckLordLV);
CORE_ENTRY(int, GameData_GetUtf8StrLen, const char* text);
/// The server time at which the player may speak again; negative for never.
CORE_ENTRY(void, GamePlayer_RegistMuteMsg, OnRespNotifyCallBack_Int64 notify);

}  // namespace core_api
