/*
 * Fills the strip's labels from the end of a chat log, after turning each entry into a marked-up
 * line. SetUp has to run first, since it finds the labels that the other methods write to.
 * SetChannel records the channel and switches the icons; SetChatList reads that record, so the
 * channel must be set before the list. Taps on the two buttons go to callbacks registered from
 * outside.
 */
#include "client/hud/UI_MainChat.h"

#include <algorithm>
#include <span>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/ChatInfo.h"
#include "client/hud/FeatureCalls.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/base/Format.h"
#include "platform/base/ParseError.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(UI_MainChat);

namespace {

constexpr TextId kNoGuild = 200050007, kSystemPrefix = 200050009;
constexpr int kWorldChannel = 0, kGuildChannel = 1;
constexpr int64_t kNoticeSender = -1;

/// A notice is "kind,text id,name" or that and a second name, the names in hexadecimal. Anything else shows as it is.
std::string ReadNotice(const std::string& message) {
    const std::vector<std::string> fields = engine::Split(message, ',');
    if (fields.size() != 3 && fields.size() != 4) return message;
    try {
        std::string second;
        // The first field decides how the fourth is read: after "4" it is the number of a guild
        // job, after anything else a name.
        if (fields.size() == 4 && fields[0] == "4") {
            second = FeatureCalls::Hooks().guildJobName(engine::Parse<int>(fields[3]));
        } else if (fields.size() == 4) {
            second = ui::EscapeMarkup(Format::GetByteTextToString(fields[3]));
        }
        // The names are those that players chose.
        const std::string first = ui::EscapeMarkup(Format::GetByteTextToString(fields[2]));
        return Format::Text(engine::Parse<int>(fields[1]), first, second);
    } catch (const engine::ParseError&) {
        // A text id or job number that does not parse leaves the message as it came.
        return message;
    }
}

void Relay(const Action<>& callback) {
    // A tap that nobody has registered for gets no confirmation.
    if (callback) Taps::PlayConfirm();
    callback();
}

}  // namespace

void UI_MainChat::SetUp() {
    // The nodes count from 1 and in two digits, so index 0 is Label01 and index 2 is Label03.
    for (size_t i = 0; i < m_Lines.size(); ++i)
        m_Lines[i] = Child<ui::Label>(engine::Compose("Table/Label{0:00}", i + 1));
    // The lambda reads the member at the time of the tap, so a callback registered or replaced
    // after SetUp is the one that runs.
    Child<ButtonEvent>("OpenChatBtn")->RegisterOnClickBtn({this, [this] { Relay(OnClickOpenChatBtn_); }});
    Child<ButtonEvent>("ChangeChannelBtn")->RegisterOnClickBtn({this, [this] { Relay(OnClickChangeChannelBtn_); }});
}

void UI_MainChat::SetChannel(int channel) {
    m_Channel = channel;
    Child("Icons/World")->SetActive(channel == kWorldChannel);
    Child("Icons/Guild")->SetActive(channel == kGuildChannel);
    Child("Icons/Language")->SetActive(channel != kWorldChannel && channel != kGuildChannel);
}

void UI_MainChat::SetChatList(const SyspluginChat::ChatLog& chatList, bool) {
    ClearMsg_();
    // The notice belongs to the guild's channel: under another channel's icon the strip shows that channel's lines.
    if (m_Channel == kGuildChannel && !SysPluginGuild::HasGuild())
        return m_Lines[0]->SetText(Format::GetTextData(kNoGuild));
    // Of ten entries these are the last three, in the log's order. A log of two gives two, and the
    // third label stays blank from ClearMsg_; without the min, last() would be asked for more than
    // there is.
    const auto latest = std::span(chatList).last(std::min(chatList.size(), m_Lines.size()));
    for (size_t i = 0; i < latest.size(); ++i) {
        const std::string line = GetMsg_(latest[i]);
        // A label holds one line, so the text is cut at its first line break; without one, find
        // gives npos and substr keeps it all.
        m_Lines[i]->SetText(line.substr(0, line.find('\n')));
    }
}

void UI_MainChat::ShowMainChat(bool isShow) {
    for (const Ref<ui::Label>& line : m_Lines) line->SetActive(isShow);
}

void UI_MainChat::ClearMsg_() {
    for (const Ref<ui::Label>& line : m_Lines) line->SetText("");
}

std::string UI_MainChat::GetMsg_(const SyspluginChat::ChatData& chatData) {
    const ChatInfo& line = chatData.chatInfo;
    // Sender numbers below zero are not players: -1 is a notice to be decoded and shown without a
    // prefix, -2 and -3 are system lines with one.
    if (line.playerID == kNoticeSender) return engine::Compose(GAME_MSG_CONST, "", ReadNotice(line.message));
    if (line.playerID == -2 || line.playerID == -3)
        return engine::Compose(GAME_MSG_CONST, Format::GetTextData(kSystemPrefix), line.message);
    // A name shows as its player chose it; the chat facade has done the same for the message.
    return engine::Compose(CHAT_MSG_CONST, ui::EscapeMarkup(line.name), line.message);
}

std::string UI_MainChat::GetGuildShortName_(bool isGuildExist, std::string_view chatName) {
    if (!isGuildExist) return {};
    const std::string_view opened = chatName.substr(0, chatName.find(')'));
    // For "(ABC)Bob" the part before the bracket is "(ABC", and dropping its first character gives
    // "[ABC]". The min keeps substr from throwing when that part is empty.
    return engine::Concat("[", opened.substr(std::min<size_t>(1, opened.size())), "]");
}

std::string UI_MainChat::GetMsgName_(bool isGuildExist, std::string_view chatName) {
    // "(ABC)Bob" gives "Bob". With no bracket, npos + 1 wraps to 0 and the whole name is kept.
    return std::string(isGuildExist ? chatName.substr(chatName.find(')') + 1) : chatName);
}
