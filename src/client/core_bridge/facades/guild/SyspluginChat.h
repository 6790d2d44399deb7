#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/SysPluginBase.h"
#include "client/core_bridge/records/ChatInfo.h"
#include "client/startup/flow/TimeoutManager.h"
#include "core_api/Chat.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Event.h"

/// The facade over chat. It keeps the lines received on each `ChatChannel`, with their tags turned into links.
class SyspluginChat : public SysPluginBase {
public:
    struct ChatData {
        int channel = 0;
        int16_t chatID = 0;
        ChatInfo chatInfo;
        Maybe<UserMapInfo> coord;  ///< Where its first link to the map leads.
        int battleMailD = 0;       ///< The battle report that it shares; 0 for none.
    };

    /// The oldest line first.
    using ChatLog = std::vector<ChatData>;

    /// The look of a map position in a line of text: fill it with the position.
    static constexpr std::string_view COLOR_COORD = "[7FE0FF][u]{0}[/u][-]";

    void InitGamePlayer() override;
    /// Forgets every line and listens to the core.
    void RegistChatInfo();
    static void RegisterMapHistoryChat();
    static void RegisterGuildHistoryChat();
    static void RegisteLangHistoryChat();

    int currentChannel() const { return _currentChannel; }
    void SetCurrentChannel(int channel);

    // A line that was sent comes back like everybody else's.
    static void Chat_Send(int channel, const std::string& msg);
    static void DiplomaticChat_Send(uint32_t guildId, const std::string& msg);
    /// Whether the line went.
    [[nodiscard]] static bool SendShareReport(int channel, int mailID, const std::string& mailTitle);

    /// The least seconds between two lines of the player's.
    static int GetMsgInterval();
    static int GetMsgMaxRows();
    static int GetUtf8StrLen(const std::string& str);
    /// Whether the command centre is high enough for the player to speak outside the guild.
    static bool DiplomaticChat_CheckLordLV();
    static int DiplomaticChat_GetNeedLordLV();

    // These empty the channel's log and ask for its newest page, under the network-wait veil while that page can come.
    void GetAllMapHistoryChat();
    void GetAllGuildChat();
    void GetAllGuildDiplomatic(uint32_t guildID);
    /// Asks for a channel's newest page without a veil and keeps the log: each line is filed and told as a new one.
    /// The world, the guild's channel (only in a guild) and the language channels have such a page.
    static void AskForNewestLines(int channel);
    // These ask for the page before a line.
    static void GetMapHistoryChat(int16_t lastChatID);
    static void GetGuildChat(int16_t lastChatID);
    static void GetLangHistoryChat(int16_t lastChatID);
    static void GetGuildDiplomatic(uint32_t guildID, int16_t lastChatID);

    static Maybe<ChatInfo> GetChatInfo(int channel, uint16_t chatID);
    static Maybe<ChatInfo> GetDiplomaticInfo(uint32_t guildId, uint16_t chatID);
    /// The live log, to which a caller may add lines of its own. All languages share one.
    ChatLog& GetChatLog(int channel);
    /// The oldest line, from which to page further back.
    Maybe<ChatData> GetLastChatData(int channel);

    // One listener each, told the channel after every line of that kind; an empty one clears the slot.
    void RegisterChatCallback(Action<int> callback) { OnChatChange = std::move(callback); }
    void RegisterOnFirstHistoryChatCallback(Action<int> callback) { OnFirstHistoryChatCallback_ = std::move(callback); }
    void RegisterOnNextHistoryChatCallback(Action<int> callback) { OnNextHistoryChatCallback_ = std::move(callback); }
    /// Hears the server time at which a mute ends; negative for never.
    static void RegisterMuteMsgResp(OnRespNotifyCallBack_Int64 OnResp);

    /// The channel, when another is chosen, and after every live line and every line of a newest page.
    Event<int> OnChat;
    /// The other guild of the diplomatic channel that the chat window shows.
    uint32_t currentGuildID = 0;

private:
    static void _RegistChatInfo_RespCallback(int channel, int chatID, int guildID);
    static void _FirstHistory_RespCallback(int channel, int chatID, int guildID);
    static void _NextHistory_RespCallback(int channel, int chatID, int guildID);
    static void _NewestLine_RespCallback(int channel, int chatID, int guildID);

    static Maybe<ChatInfo> GetChatInfo_(int channel, int chatID, int guildID);
    static ChatData GetChatData_(int channel, int chatID, ChatInfo chatInfo);
    static bool HasChat(const ChatLog& list, const ChatData& chatData);
    void RecordNormalChatData_(int channel, ChatData chatData);
    void RecordHistoryChatData_(int channel, ChatData chatData);
    /// False when the core does not have the line.
    bool FileHistoryLine(int channel, int chatID, int guildID);

    /// The veil while a channel's history is awaited; its first page ends no other's wait.
    TimeoutManager::Waits m_HistoryAwaited;
    int _currentChannel = ChatChannel::kWorld;
    ChatLog WorldChat;
    ChatLog GuildChat;
    ChatLog DiplomaticChat;
    ChatLog LeagueLog;
    ChatLog LanguageChat;
    Action<int> OnChatChange;
    Action<int> OnFirstHistoryChatCallback_;
    Action<int> OnNextHistoryChatCallback_;
};
