#pragma once

#include <array>
#include <string>
#include <string_view>

#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// The HUD's chat strip: a channel's icon and its last three lines.
class UI_MainChat : public engine::Component {
public:
    static constexpr std::string_view CHAT_MSG_CONST = "[B8D0E8]{0}:[-]{1}";
    static constexpr std::string_view GAME_MSG_CONST = "[FFAE00]{0}{1}[-]";

    void SetUp();
    void RegisterOnClickOpenChatBtn(Action<> callback) { OnClickOpenChatBtn_ = callback; }
    void RegisterOnClickChangeChannelBtn(Action<> callback) { OnClickChangeChannelBtn_ = callback; }
    void SetChannel(int channel);
    /// The channel whose lines the strip shows: the world's until one is set.
    int Channel() const { return m_Channel; }
    void SetChatList(const SyspluginChat::ChatLog& chatList, bool /*needTween*/ = false);
    void ShowMainChat(bool isShow);
    void ClearMsg_();
    static std::string GetMsg_(const SyspluginChat::ChatData& chatData);

    // For a name written as "(TAG)Name".
    static bool IsGuildExist_(std::string_view chatName) { return chatName.find(')') != chatName.npos; }
    static std::string GetGuildShortName_(bool isGuildExist, std::string_view chatName);
    static std::string GetMsgName_(bool isGuildExist, std::string_view chatName);

private:
    std::array<Ref<ui::Label>, 3> m_Lines;
    int m_Channel = 0;
    Action<> OnClickOpenChatBtn_, OnClickChangeChannelBtn_;
};
