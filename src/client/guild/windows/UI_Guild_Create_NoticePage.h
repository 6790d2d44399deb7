#pragma once

#include <vector>

#include "client/guild/GuildManagerData.h"
#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class GuildIcon;
class PlayerInfo;
class SimpleScrollView;
class UI_RightPageController;
namespace ui {
class Label;
}

/// A guild that the player has applied to, with a button that withdraws the application.
class ApplyInfoItem : public engine::Component {
public:
    void SetUp();
    void SetGuildInfo(const GuildInfo& guild);
    void RegisterOnClickCancelBtn(Action<Ref<Node>, const GuildInfo&> callback) {
        OnClickCancelBtn_ = std::move(callback);
    }

private:
    void OnClickCancel_();

    Ref<ui::Label> shortNameLabel_, guildNameLabel_, powerLabel_, giftLabel_, memberLabel_, languageLabel_;
    Ref<GuildIcon> guildIcon_;
    GuildInfo guildInfo_;
    Action<Ref<Node>, const GuildInfo&> OnClickCancelBtn_;
};

/// A guild that has invited the player, with its leader, and agree and deny buttons.
class InviteInfoItem : public engine::Component {
public:
    void SetUp();
    void SetGuildInfo(const GuildInfo& guild);
    const GuildInfo& GetGuildInfo() const { return guildInfo_; }
    void RegisterOnClickAgree(Action<Ref<InviteInfoItem>> callback) { OnClickAgree_ = std::move(callback); }
    void RegisterOnClickDeny(Action<Ref<InviteInfoItem>> callback) { OnClickDeny_ = std::move(callback); }

private:
    void OnClickPlayerName_(int64_t);
    void OnRecvQueryArmyGroups_(const ArmyGroups& groups);
    void Agree_();
    void Deny_();

    Ref<ui::Label> shortNameLabel_, nameLabel_, powerLabel_, giftLabel_, memberLabel_, languageLabel_;
    Ref<PlayerInfo> playerInfo_;
    Ref<GuildIcon> guildIcon_;
    GuildInfo guildInfo_;
    Action<Ref<InviteInfoItem>> OnClickAgree_, OnClickDeny_;
};

/// The guilds that the player has applied to, each application withdrawn by a tap.
class UI_Guild_Create_Notice_ApplyPage : public engine::Component {
public:
    void SetUp();
    void PageEnter();
    void PageLeave();

private:
    void Rebuild_();
    void ShowStatus_(bool empty);
    void OnClickCancelBtn_(Ref<Node> row, const GuildInfo& guild);
    void OnRecvPlayerRemoveApply_(int) { Rebuild_(); }

    Ref<Node> rowTemplate_, noticeObj_;
    Ref<SimpleScrollView> applyInfoScrollView_;
};

/// The guilds that have invited the player, each invitation agreed to or refused.
class UI_Guild_Create_Notice_InvitePage : public engine::Component {
public:
    void SetUp();
    void PageEnter();
    void PageLeave();

private:
    void ClickAgree_(Ref<InviteInfoItem> row);
    void ClickDeny_(Ref<InviteInfoItem> row);
    void OnAceptInvitationCB_(int isAccept, int guildID, int resultID);
    void OnRecvInvitationList_(const std::vector<int>& guildIDs);
    void OnJoinGuildIsFull_();
    void OnJoinGuildIsCancelInvite_();
    void OnJoinGuildIsDismiss_();
    void ClearSlots_();

    Ref<Node> rowTemplate_, noticeObj_;
    Ref<SimpleScrollView> inviteInfoScrollView_;
    Ref<InviteInfoItem> currentInviteInfoItem_;
    bool isDeny_ = false;
};

/// For a player without a guild: the applications sent and the invitations received, in two tabs.
class UI_Guild_Create_NoticePage : public engine::Component {
public:
    enum eTab { APPLY, INVITE };

    void Setup();
    void PageEnter();
    void PageLeave();
    void OnClickTab_(int tabIndex);

private:
    Ref<UI_RightPageController> tabs_;
    Ref<Node> applyObj_, inviteObj_;
    Ref<UI_Guild_Create_Notice_ApplyPage> applyPage_;
    Ref<UI_Guild_Create_Notice_InvitePage> invitePage_;
};
