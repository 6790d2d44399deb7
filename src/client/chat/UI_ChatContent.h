#pragma once

#include <array>
#include <string>

#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class Lord_Head;
class PlayerInfo;

/// One cell of the chat list, in one of four layouts: another player's message, a local notice, a server line or the
/// player's own message. It shows the portrait, VIP level, name with guild tag and rank, the text (translated when the
/// window holds a translation) and how long ago it was sent; a tap on another player's message opens the window's
/// pop-up, or its shared report.
class UI_ChatContent : public engine::Component {
public:
    enum ChatContentType { PLAYER_MSG, LOCAL_MSG, SERVER_MSG, MINE_MSG, MAX };
    using ChatData = SyspluginChat::ChatData;

    static constexpr float kTimeRefresh = 0.5f;
    /// Room in a bubble above its text, for the name line, and below it.
    static constexpr float kBubbleTop = 36;
    static constexpr float kBubbleBottom = 10;

    void SetUp(const ChatData& aCurData);
    void InitObjs();
    void SetPage(ChatContentType type);
    void SetPlayerMsgInfo();
    void SetPlayerLordIcon();
    /// The sender's name without its guild tag, which goes to `guildShortName`.
    std::string GetMsgName_();
    void RefreshTimeLeft();
    void OnClickContent();
    void OnClickTranslate();

    bool bMsgMe() const;
    int ChatObjIdx() const;
    const ChatData& Data() const { return currData; }
    ChatContentType Type() const { return currType; }
    const std::string& GuildShortName() const { return guildShortName; }
    /// The text of a local notice: a text id and its values, parted by commas.
    static std::string LocalNoticeText(const std::string& message);
    /// The label that the message's text is in.
    Ref<ui::Label> DescriptionLabel() const;

private:
    void OnFixedStep() override;
    /// Sizes a bubble round its text, and moves the lines of its top edge with it.
    static void FitBubble(const Ref<ui::Sprite>& bubble, const Ref<ui::Label>& text,
                          std::initializer_list<Ref<Node>> header);

    ChatData currData;
    bool m_HasData = false;
    std::string guildShortName;
    ChatContentType currType = PLAYER_MSG;
    std::array<Ref<Node>, MAX> _PageList;
    Ref<Node> vipObj;
    Ref<ui::Sprite> m_SpBG;
    Ref<ui::Label> label_vip;
    Ref<PlayerInfo> playerInfo;
    Ref<ui::Label> label_Desc, label_TimeLeft;
    Ref<Node> m_Wid_Lord, obj_Translate;
    Ref<Lord_Head> m_PlayerHeadTx;
    Ref<ui::Sprite> sprite_local_bg;
    Ref<ui::Label> label_local_Desc, label_local_TimeLeft;
    Ref<ui::Sprite> sprite_server_bg;
    Ref<ui::Label> label_server_title, label_server_Desc, label_server_TimeLeft;
    Ref<Node> m_Btn_ServerMsgTranslate;
    Ref<Node> m_Mine_vipObj;
    Ref<ui::Sprite> m_Mine_SpBG;
    Ref<ui::Label> m_Mine_label_vip, m_Mine_label_Desc, m_Mine_label_TimeLeft;
    Ref<Node> m_Mine_Wid_Lord, m_Mine_obj_Translate;
    Ref<Lord_Head> m_Mine_PlayerHeadTx;
    int CurChatListIdx = 0;
    float LastFixedUpdateTime = 0;
};
