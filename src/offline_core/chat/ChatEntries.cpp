/*
 * Turns the client's chat calls into a Room and passes the work to Chat, page requests through
 * Inquire and the player's messages through Command. Callbacks for new lines and mutes join Chat's
 * notifications, while the history callbacks are held here, for page requests that bring no
 * callback of their own.
 */
#include <source_location>

#include "offline_core/chat/Chat.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/guild/entries/Entries.h"
#include "platform/base/Utf8.h"

using namespace offline;

namespace {

// Null until registered; a later registration replaces the earlier one.
OnRespNotifyCallBack_Int3 worldPageReader = nullptr;
OnRespNotifyCallBack_Int3 guildPageReader = nullptr;
OnRespNotifyCallBack_Int3 languagePageReader = nullptr;

// The room is settled before Inquire is called, so the page belongs to the guild the player had at
// that point.
void AskForPage(Room room, int lastId, OnRespNotifyCallBack_Int3 reader) {
    Inquire([=] { The<Chat>().ReadPage(room, lastId, reader); });
}

// The text is copied up front, so the command does not lean on the client's pointer. The default
// `by` is evaluated where this is called, so Command gets the entry's location and not this
// helper's.
bool Send(int channel, GuildId other, const char* message, std::source_location by = std::source_location::current()) {
    return Command([=, text = CopyIn(message)] { return The<Chat>().Send(Room::Of(channel, other), text); }, {}, by);
}

}  // namespace

void core_api::GamePlayer_RegistChatInfo(OnRespNotifyCallBack_Int3 notify) {
    The<Chat>().said.Register(notify);
}

void core_api::GamePlayer_RegistMuteMsg(OnRespNotifyCallBack_Int64 notify) {
    The<Chat>().muted.Register(notify);
}

void core_api::GamePlayer_RegisterMapHistoryChat(OnRespNotifyCallBack_Int3 notify) {
    worldPageReader = notify;
}

void core_api::GamePlayer_RegisterGuildHistoryChat(OnRespNotifyCallBack_Int3 notify) {
    guildPageReader = notify;
}

void core_api::GamePlayer_RegisterLangHistoryChat(OnRespNotifyCallBack_Int3 notify) {
    languagePageReader = notify;
}

void core_api::GamePlayer_GetMapHistoryChat(int16_t lastChatID, OnRespNotifyCallBack_Int3 answer) {
    AskForPage(Room::Of(ChatChannel::kWorld), lastChatID, answer ? answer : worldPageReader);
}

void core_api::GamePlayer_GetGuildChat(int16_t lastChatID, OnRespNotifyCallBack_Int3 answer) {
    AskForPage(Room::Of(ChatChannel::kGuild), lastChatID, answer ? answer : guildPageReader);
}

// Diplomacy has no registered reader to fall back on, so the callback passed here is the one used.
void core_api::GamePlayer_GetGuildDiplomatic(uint32_t guildId, int16_t lastChatID, OnRespNotifyCallBack_Int3 answer) {
    AskForPage(Room::Of(ChatChannel::kDiplomatic, guildId), lastChatID, answer);
}

void core_api::GamePlayer_GetLangHistoryChat(int16_t lastChatID, OnRespNotifyCallBack_Int3 answer) {
    AskForPage(Room::OfOwnLanguage(), lastChatID, answer ? answer : languagePageReader);
}

// Leaves the other guild at 0, so a diplomatic line, kept under its guild's id, is reached through
// GamePlayer_GetDiplomaticInfo instead.
const core_api::ChatInfo* core_api::GamePlayer_GetChatInfo(int channel, uint16_t chatID) {
    return The<Chat>().Read(Room::Of(channel), chatID);
}

const core_api::ChatInfo* core_api::GamePlayer_GetDiplomaticInfo(uint32_t guildId, uint16_t chatID) {
    return The<Chat>().Read(Room::Of(ChatChannel::kDiplomatic, guildId), chatID);
}

core_api::Bool core_api::GamePlayer_Chat(int channel, const char* message) {
    return Send(channel, 0, message);
}

void core_api::GamePlayer_DiplomaticChat(uint32_t guildId, const char* message) {
    Send(ChatChannel::kDiplomatic, guildId, message);
}

int core_api::GamePlayer_Chat_GetMsgInterval() {
    return Chat::kSecondsBetweenLines;
}

int core_api::GamePlayer_Chat_GetMsgMaxRows() {
    return Chat::kMostRows;
}

int core_api::GamePlayer_DiplomaticChat_ALLOWLV() {
    return Chat::kDiplomacyLevel;
}

int core_api::GamePlayer_DiplomaticChat_GetNeedLordLV() {
    return Chat::kDiplomacyLevel;
}

core_api::Bool core_api::GamePlayer_DiplomaticChat_CheckLordLV() {
    return The<Player>().Profile().level >= Chat::kDiplomacyLevel;
}

int core_api::GameData_GetUtf8StrLen(const char* text) {
    return engine::utf8::Length(CopyIn(text));
}

/// ChatLine neighbour channel text: that neighbour, counted from 0, says it. Diplomacy is with the neighbour's guild.
OFFLINE_TEST_ENTRY(ChatLine) {
    const PlayerId speaker = kFirstNeighbour + arguments.Int(0);
    // The neighbour's guild counts only on the diplomatic channel; on a guild channel the line
    // goes to the player's own guild.
    The<Chat>().Say(Room::Of(arguments.Int(1), The<Neighbours>().GuildOf(speaker)), speaker, arguments.Text(2));
}

/// Mute seconds: a negative number is for ever.
OFFLINE_TEST_ENTRY(Mute) {
    // 60 mutes for a minute from now; 0 gives the present moment, which Send no longer counts as
    // muted.
    The<Chat>().Mute(arguments.Int(0) < 0 ? -1 : Now() + arguments.Int(0));
}
