/*
 * Declares the recruitment window, its page of sent invitations and the row of one applicant. The
 * window owns the switching: it calls PageEnter and PageLeave on its pages, and these calls bound
 * the time in which the invitation page listens for answers. The applicant's row knows nothing of
 * the window and reports through callbacks.
 */
#pragma once

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class GuildInviteInfoItem;
class PlayerAvatar;
class SimpleScrollView;
class SingleLineButton;
class UI_Guild_Recruit_ApplyPage;
class UI_RightPageController;
class UI_TitleController;
namespace ui {
class Label;
}

/// The invitations that the guild has sent and not seen answered; an officer withdraws one with its row's button.
class UI_Guild_Recruit_InvitePage : public engine::Component {
public:
    void SetUp();
    void PageEnter();
    void PageLeave();
    // Counts the rows in the scroll view, not GuildManager's records, so it is only as fresh as
    // the last rebuild or removal.
    int RowCount() const;

private:
    void GenerateGuildInviteInfos_();
    void CheckStatus_();
    void OnClickCancelBtn_(Ref<GuildInviteInfoItem> row);
    void OnRecvGuildRemoveInvite_(int64_t);
    void OnRecvGuildMemberInfo_(int64_t playerID);

    Ref<Node> rowTemplate_, noticeObj_;
    Ref<SimpleScrollView> scrollView_;
    Ref<GuildInviteInfoItem> guildInviteInfoItem_;
};

/// An applicant with the words they wrote, and agree and deny buttons.
class GuildApplyInfoItem : public engine::Component {
public:
    void SetUp();
    void SetGuildApplicantInfo(const GuildApplicantInfo& info);
    // The reference points into the row, so copy the record if it must outlive the row or the next
    // SetGuildApplicantInfo.
    const GuildApplicantInfo& GetGuildApplicantInfo() const { return guildApplicantInfo_; }
    void RegisterOnRemove(Action<Ref<GuildApplyInfoItem>> callback) { OnRemove_ = std::move(callback); }
    // Holds one listener: registering again replaces the one before. The same goes for the other
    // two callbacks.
    void RegisterOnClickCancel(Action<Ref<GuildApplyInfoItem>> callback) { OnClickCancel_ = std::move(callback); }
    void RegisterOnClickAgree(Action<Ref<GuildApplyInfoItem>> callback) { OnClickAgree_ = std::move(callback); }

private:
    void OnClickPlayerName_();
    void ClickTranslationBtn_();
    void ClickCancel_();
    void ClickAgree_();

    Ref<ui::Label> vipLabel_, nameLabel_, introductionLabel_, homeLabel_, powerLabel_, killLabel_, languageLabel_;
    Ref<PlayerAvatar> playerAvatar_;
    Action<Ref<GuildApplyInfoItem>> OnRemove_, OnClickCancel_, OnClickAgree_;
    GuildApplicantInfo guildApplicantInfo_;
};

/// The guild's recruitment: the applications to answer and the invitations sent, in two tabs.
class UI_Guild_RecruitMgr : public engine::Component {
public:
    void SetUp();
    void PageEnter();
    void PageLeave();
    void ClickTab_(int tabIndex);

private:
    // The window sets itself up when it starts, with no call from whoever loads the scene.
    void OnStarted() override { SetUp(); }
    void SetUpApplicationListMgr_();
    void BackPrevPage_();
    void CloseGuildScene_();

    Ref<UI_TitleController> titleCtrl_;
    Ref<UI_RightPageController> tabs_;
    Ref<UI_Guild_Recruit_ApplyPage> applyPage_;
    Ref<UI_Guild_Recruit_InvitePage> invitePage_;
};
