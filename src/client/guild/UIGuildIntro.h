#pragma once

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class GuildFlag;
class UniversalButton;
class UI_Guild_Create_NoticePage;
namespace ui {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace ui

/// One guild that has invited the player, with accept and decline.
class UIGuildInvitationItem : public engine::Component {
public:
    void InitUI(Ref<ui::ScrollView> scrollView);
    void Setup(const GuildInfo& guildInfo);
    void OnAcceptClick(Ref<Node> tapped);
    void OnDenyClick(Ref<Node> tapped);
    /// The choice, the guild and the result code.
    static void OnAcceptInvitationCB(int isAccept, int guildId, int resultId);

private:
    void OnDestroyed() override;
    void Answer(bool accept);

    Ref<GuildFlag> m_GuildFlag;
    Ref<ui::Sprite> m_Sp_BG;
    Ref<ui::Label> m_Lbl_GuildName, m_Lbl_GuildLanguage;
    Ref<Node> m_Btn_Accept, m_Btn_Deny;
    GuildInfo m_GuildInfo;
};

/// Invites a player without a guild to join or found one, and lists the guilds that have invited them.
class UIGuildIntro : public engine::Component {
public:
    void SetUp();
    /// Draws `GuildManager::data.playerGuildInviteList` again; rows are reused and never destroyed.
    void RefreshPlayerGuildInviteList();
    void OnClickJoinBtn();
    void OnClickCreateBtn();
    /// The player's applications and invitations.
    void OnClickNoticeBtn();
    void OnClickNoticeCloseBtn();
    void OnClickCloseBtn();
    void OnRecvGuildInfo(int guildId, int bCreateGuild);
    Ref<Node> GenerateInvitationObj();

private:
    void OnDestroyed() override;

    Ref<Node> m_Obj_Banner, m_Obj_Invitation;
    Ref<ui::Label> m_InvitationTitle;
    Ref<UIGuildInvitationItem> m_UiGuildInvitationItem;
    Ref<ui::ScrollView> m_SV_Invitation;
    Ref<ui::Grid> m_GridInvitation;
    Ref<UniversalButton> m_JoinBtn;
    Ref<UI_Guild_Create_NoticePage> m_NoticePage;
};
