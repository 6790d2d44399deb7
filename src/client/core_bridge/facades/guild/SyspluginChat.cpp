/*
 * Keeps a log of chat lines for each channel and fills it from core callbacks. The core names a
 * line by channel, line id and guild id; a static callback finds the facade, fetches the record,
 * cleans and links its text, files it and then notifies listeners. Live lines join the back of a
 * log and history lines the front, which keeps a log in reading order while older pages load.
 * InitGamePlayer has to run before live lines can arrive, since it registers the callbacks.
 */
#include "client/core_bridge/facades/guild/SyspluginChat.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/ChatTags.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/login/StartGame.h"
#include "platform/base/Utf8.h"
#include "platform/ui/text/Markup.h"

REGISTER_FACADE(SyspluginChat, Chat);

namespace {

// The core's callbacks are static and carry no object, so each one finds the facade here. While
// the plugin or its Chat is absent this logs the handler's name and returns an empty Ref, which
// the caller must test.
Ref<SyspluginChat> FacadeFor(std::string_view handler) {
    if (SysPlugin::instance && SysPlugin::instance->Chat) return SysPlugin::instance->Chat;
    engine::Log::Error("{}::instance is null !!", handler);
    return {};
}

/// Another player's line less the control characters that the player's own input drops, which would break its bubble's
/// line (a vertical tab, a form feed, a carriage return, the next-line of C1) or take no room; a tab is a space, and a
/// line break stays.
std::string WithoutControls(std::string_view message) {
    std::u32string kept;
    // The text is compared by code point, not by byte. In UTF-8 the byte 0x85 also occurs inside
    // ordinary letters, such as U+0145 (C5 85), and dropping it there would break them.
    for (char32_t c : engine::utf8::Decode(message)) {
        // The tab has to become a space before the next test, which would otherwise drop it as a
        // control character.
        if (c == U'\t') c = U' ';
        if ((c < U' ' && c != U'\n') || (c >= 0x7F && c <= 0x9F)) continue;
        kept += c;
    }
    return engine::utf8::Encode(kept);
}

bool SendLine(int channel, const std::string& msg) {
    engine::Log::Info("Chat Send: Channel = {}. Msg = {}", channel, msg);
    return core_api::GamePlayer_Chat(channel, msg.c_str());
}

}  // namespace

void SyspluginChat::InitGamePlayer() {
    RegistChatInfo();
}

// Empties all five logs before registering anything, so a line that arrives as soon as the
// callback is in place is not wiped.
void SyspluginChat::RegistChatInfo() {
    for (ChatLog* log : {&WorldChat, &GuildChat, &DiplomaticChat, &LeagueLog, &LanguageChat}) log->clear();
    core_api::GamePlayer_RegistChatInfo(CoreCallback<&_RegistChatInfo_RespCallback>);
    RegisterMapHistoryChat();
    RegisterGuildHistoryChat();
    RegisteLangHistoryChat();
}

// kNoChatLine stands where a line id would go, so the request starts from no known line. Guild
// chat is asked for only while the player has a guild, and the diplomatic and league channels ask
// nothing. Every other channel number counts as the language channel, which matches the default in
// GetChatLog. The log is not cleared, and repeats are dropped when the lines are filed.
void SyspluginChat::AskForNewestLines(int channel) {
    if (channel == ChatChannel::kWorld) {
        core_api::GamePlayer_GetMapHistoryChat(kNoChatLine, CoreCallback<&_NewestLine_RespCallback>);
    } else if (channel == ChatChannel::kGuild) {
        if (SysPluginGuild::HasGuild())
            core_api::GamePlayer_GetGuildChat(kNoChatLine, CoreCallback<&_NewestLine_RespCallback>);
    } else if (channel != ChatChannel::kDiplomatic && channel != ChatChannel::kLeagueLog) {
        core_api::GamePlayer_GetLangHistoryChat(kNoChatLine, CoreCallback<&_NewestLine_RespCallback>);
    }
}

void SyspluginChat::RegisterMapHistoryChat() {
    core_api::GamePlayer_RegisterMapHistoryChat(CoreCallback<&_NextHistory_RespCallback>);
}

void SyspluginChat::RegisterGuildHistoryChat() {
    core_api::GamePlayer_RegisterGuildHistoryChat(CoreCallback<&_NextHistory_RespCallback>);
}

void SyspluginChat::RegisteLangHistoryChat() {
    core_api::GamePlayer_RegisterLangHistoryChat(CoreCallback<&_NextHistory_RespCallback>);
}

void SyspluginChat::RegisterMuteMsgResp(OnRespNotifyCallBack_Int64 OnResp) {
    core_api::GamePlayer_RegistMuteMsg(OnResp);
}

void SyspluginChat::SetCurrentChannel(int channel) {
    // exchange stores the new channel before OnChat runs, so a listener already sees it as
    // current. Setting the same channel again notifies nobody.
    if (std::exchange(_currentChannel, channel) != channel) OnChat(channel);
}

void SyspluginChat::Chat_Send(int channel, const std::string& msg) {
    SendLine(channel, msg);
}

void SyspluginChat::DiplomaticChat_Send(uint32_t guildId, const std::string& msg) {
    core_api::GamePlayer_DiplomaticChat(guildId, msg.c_str());
}

// A report travels as ordinary chat text holding a tag, and GetChatData_ turns that tag back into
// a mail id on arrival. Unlike Chat_Send, this passes on whether the core took the line.
bool SyspluginChat::SendShareReport(int channel, int mailID, const std::string& mailTitle) {
    return SendLine(channel, ChatTags::ShareBattleReport(mailID, mailTitle));
}

int SyspluginChat::GetMsgInterval() {
    return core_api::GamePlayer_Chat_GetMsgInterval();
}

int SyspluginChat::GetMsgMaxRows() {
    return core_api::GamePlayer_Chat_GetMsgMaxRows();
}

int SyspluginChat::GetUtf8StrLen(const std::string& str) {
    return core_api::GameData_GetUtf8StrLen(str.c_str());
}

// When StartGame exists and AutoLogin is off, the level is not checked at all. Otherwise the level
// is reached in steps, slot, then building data, then m_BuildLV, and a gap at any step gives
// false. A level equal to the limit passes.
bool SyspluginChat::DiplomaticChat_CheckLordLV() {
    if (StartGame::instance && !StartGame::instance->AutoLogin) return true;
    const Maybe<BuildSlotInfo> slot = SysPluginHome::GetBuildSlotInfo(1, 1);
    const Maybe<BuildData> centre = slot ? SysPluginHome::GetBuildData(slot->data_id) : Maybe<BuildData>();
    return centre && centre->m_BuildLV >= core_api::GamePlayer_DiplomaticChat_ALLOWLV();
}

int SyspluginChat::DiplomaticChat_GetNeedLordLV() {
    return core_api::GamePlayer_DiplomaticChat_GetNeedLordLV();
}

void SyspluginChat::GetAllMapHistoryChat() {
    // Nothing waits for a history asked for as the connection is being restored: the sign-in drops it, and a channel
    // shown empty asks again.
    if (NewsCanCome()) m_HistoryAwaited.Start(true);
    WorldChat.clear();
    core_api::GamePlayer_GetMapHistoryChat(kNoChatLine, CoreCallback<&_FirstHistory_RespCallback>);
}

void SyspluginChat::GetAllGuildChat() {
    if (NewsCanCome()) m_HistoryAwaited.Start(true);
    GuildChat.clear();
    core_api::GamePlayer_GetGuildChat(kNoChatLine, CoreCallback<&_FirstHistory_RespCallback>);
}

// One log serves the talks with all guilds, so it must be emptied here or lines of the previous
// guild would mix with the new ones. No wait is started, unlike the map and guild requests.
void SyspluginChat::GetAllGuildDiplomatic(uint32_t guildID) {
    DiplomaticChat.clear();
    core_api::GamePlayer_GetGuildDiplomatic(guildID, kNoChatLine, CoreCallback<&_FirstHistory_RespCallback>);
}

// Asks for the page next to lastChatID without clearing the log; the lines that come are added in
// front of those already held.
void SyspluginChat::GetMapHistoryChat(int16_t lastChatID) {
    core_api::GamePlayer_GetMapHistoryChat(lastChatID, CoreCallback<&_NextHistory_RespCallback>);
}

void SyspluginChat::GetGuildChat(int16_t lastChatID) {
    core_api::GamePlayer_GetGuildChat(lastChatID, CoreCallback<&_NextHistory_RespCallback>);
}

void SyspluginChat::GetLangHistoryChat(int16_t lastChatID) {
    core_api::GamePlayer_GetLangHistoryChat(lastChatID, CoreCallback<&_NextHistory_RespCallback>);
}

void SyspluginChat::GetGuildDiplomatic(uint32_t guildID, int16_t lastChatID) {
    core_api::GamePlayer_GetGuildDiplomatic(guildID, lastChatID, CoreCallback<&_NextHistory_RespCallback>);
}

// A record with no text gets a fixed message so that its line does not show blank.
// GetDiplomaticInfo makes no such change.
Maybe<ChatInfo> SyspluginChat::GetChatInfo(int channel, uint16_t chatID) {
    Maybe<ChatInfo> line = CopyRecordAs<ChatInfo>(core_api::GamePlayer_GetChatInfo(channel, chatID));
    if (line && line->message.empty()) line->message = "Invalid message!";
    return line;
}

Maybe<ChatInfo> SyspluginChat::GetDiplomaticInfo(uint32_t guildId, uint16_t chatID) {
    return CopyRecordAs<ChatInfo>(core_api::GamePlayer_GetDiplomaticInfo(guildId, chatID));
}

// guildID matters only for the diplomatic channel, where a line id is looked up within a guild;
// the others ignore it.
Maybe<ChatInfo> SyspluginChat::GetChatInfo_(int channel, int chatID, int guildID) {
    return channel == ChatChannel::kDiplomatic ? GetDiplomaticInfo(guildID, chatID) : GetChatInfo(channel, chatID);
}

// Returns the live log itself, not a copy, so changes through the reference stay. Any channel not
// named here shares the LanguageChat log.
SyspluginChat::ChatLog& SyspluginChat::GetChatLog(int channel) {
    switch (channel) {
        case ChatChannel::kWorld: return WorldChat;
        case ChatChannel::kGuild: return GuildChat;
        case ChatChannel::kDiplomatic: return DiplomaticChat;
        case ChatChannel::kLeagueLog: return LeagueLog;
        default: return LanguageChat;
    }
}

Maybe<SyspluginChat::ChatData> SyspluginChat::GetLastChatData(int channel) {
    const ChatLog& log = GetChatLog(channel);
    return log.empty() ? Maybe<ChatData>() : Maybe<ChatData>(log.front());
}

SyspluginChat::ChatData SyspluginChat::GetChatData_(int channel, int chatID, ChatInfo chatInfo) {
    // A line is its writer's own text: it shows as it was typed, and only the links made of its tags here are markup.
    chatInfo.message = ui::EscapeMarkup(WithoutControls(chatInfo.message));
    // Linking has to follow the escape above. The other way round, the links' own markup would be
    // escaped and show as plain text.
    const Maybe<UserMapInfo> coord = ChatTags::LinkCell(chatInfo.message);
    const int mailID = ChatTags::LinkBattleReport(chatInfo.message);
    // The id is kept in 16 signed bits, so 40000 is stored as -25536. Converting it back to the
    // uint16_t that GetChatInfo takes gives 40000 again.
    return {channel, static_cast<int16_t>(chatID), std::move(chatInfo), coord, mailID};
}

// Compares line ids only, which is enough within one log because each log has its own channel.
bool SyspluginChat::HasChat(const ChatLog& list, const ChatData& chatData) {
    return std::ranges::find(list, chatData.chatID, &ChatData::chatID) != list.end();
}

void SyspluginChat::RecordNormalChatData_(int channel, ChatData chatData) {
    ChatLog& log = GetChatLog(channel);
    // The test is on the log's address, so it covers each channel that falls to LanguageChat. Only
    // there is a repeated id dropped; in the other logs a live line is appended without a search.
    if (&log != &LanguageChat || !HasChat(log, chatData)) log.push_back(std::move(chatData));
}

// Each line goes in front of the one before it, so history arriving as 12, 11, 10 reads 10, 11,
// 12. A line already held is dropped, which lets overlapping pages be asked for again.
void SyspluginChat::RecordHistoryChatData_(int channel, ChatData chatData) {
    ChatLog& log = GetChatLog(channel);
    if (!HasChat(log, chatData)) log.insert(log.begin(), std::move(chatData));
}

// False means that the line had no record. A duplicate still returns true although nothing was
// added, so the callers notify in that case too.
bool SyspluginChat::FileHistoryLine(int channel, int chatID, int guildID) {
    const Maybe<ChatInfo> line = GetChatInfo_(channel, chatID, guildID);
    if (!line) return false;
    RecordHistoryChatData_(channel, GetChatData_(channel, chatID, *line));
    return true;
}

void SyspluginChat::_RegistChatInfo_RespCallback(int channel, int chatID, int guildID) {
    const Ref<SyspluginChat> chat = FacadeFor("_RegistChatInfo_RespCallback");
    const Maybe<ChatInfo> line = GetChatInfo_(channel, chatID, guildID);
    if (!chat || !line) return;
    // The line is filed before anyone is told, so a listener that reads the log finds it there.
    chat->RecordNormalChatData_(channel, GetChatData_(channel, chatID, *line));
    chat->OnChat(channel);
    if (chat->OnChatChange) chat->OnChatChange(channel);
}

void SyspluginChat::_FirstHistory_RespCallback(int channel, int chatID, int guildID) {
    const Ref<SyspluginChat> chat = FacadeFor("_History_RespCallback");
    // The veil that the request raised goes with the first line, or with the end of a page that has none; another
    // part's wait stays.
    if (chat) chat->m_HistoryAwaited.End();
    if (!chat || chatID == kNoChatLine) return;
    // Both notices below come for each line filed, not once for a page.
    if (!chat->FileHistoryLine(channel, chatID, guildID)) return;
    chat->OnChat(channel);
    if (chat->OnFirstHistoryChatCallback_) chat->OnFirstHistoryChatCallback_(channel);
}

// Differs from the first-history answer in that it leaves the wait alone and does not run the
// first-history listener; a new line only raises OnChat.
void SyspluginChat::_NewestLine_RespCallback(int channel, int chatID, int guildID) {
    const Ref<SyspluginChat> chat = FacadeFor("_History_RespCallback");
    if (!chat || chatID == kNoChatLine || !chat->FileHistoryLine(channel, chatID, guildID)) return;
    chat->OnChat(channel);
}

// Older lines do not raise OnChat; only the next-history listener hears of them, once for each
// line.
void SyspluginChat::_NextHistory_RespCallback(int channel, int chatID, int guildID) {
    const Ref<SyspluginChat> chat = FacadeFor("_History_RespCallback");
    if (!chat || chatID == kNoChatLine || !chat->FileHistoryLine(channel, chatID, guildID)) return;
    if (chat->OnNextHistoryChatCallback_) chat->OnNextHistoryChatCallback_(channel);
}
