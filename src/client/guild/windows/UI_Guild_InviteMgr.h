#pragma once

#include <vector>

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class UI_GuildInvitePlayerInfo;
class UI_TitleController;
namespace ui {
class Label;
class ScrollView;
class Table;
class TextInput;
}  // namespace ui

/// The players whom an officer may invite: those the game suggests, or those found by name. The button of each
/// invites, withdraws the guild's invitation, or does nothing for a player who has a guild.
class UI_Guild_InvitePage : public engine::Component {
public:
    void SetUp();
    void PageEnter();
    void PageLeave();
    void ClickSearchBtn_();

    const std::vector<SearchUserInfo>& Result() const { return ui_GuildInvitePlayerInfoList; }
    Ref<UI_GuildInvitePlayerInfo> Row(size_t index) const;

private:
    void OnSearchUserInfoComplet_(int result);
    void OnRecvGuildInviteInfo_(const std::vector<int64_t>& playerIDs);
    void OnRecvGuildRemoveInvite_(int64_t playerID);
    void ClickInviteBtn_(Ref<UI_GuildInvitePlayerInfo> row);
    void RefreshTable();

    Ref<ui::TextInput> input_;
    Ref<ui::ScrollView> scrollView_;
    Ref<ui::Table> table_;
    Ref<Node> rowTemplate_;
    std::vector<SearchUserInfo> ui_GuildInvitePlayerInfoList;
};

/// The applications to the guild, each accepted into an army group or declined.
class UI_Guild_Recruit_ApplyPage : public engine::Component {
public:
    void SetUp();
    void PageEnter();
    void PageLeave();
    /// Accepts an applicant into the army group given, if the application is still there.
    void OnClickAssignChangeArmy_(int64_t playerID, int64_t armyGroup);

    Ref<UI_GuildInvitePlayerInfo> Row(size_t index) const;

private:
    void GenerateGuildApplyInfos_();
    void CheckStatus_();
    void ClickAgree_(Ref<UI_GuildInvitePlayerInfo> row);
    void ClickCancel_(Ref<UI_GuildInvitePlayerInfo> row);
    void OnGuildAcceptJoinResp_(int64_t playerID, int64_t isAccept);
    void OnRecvGuildApply_(int64_t) { Rebuild_(); }
    void OnRecvGuildRemoveApply_(int64_t);
    static void OnJoinGuildIsFull_();
    void Rebuild_();

    Ref<ui::ScrollView> scrollView_;
    Ref<ui::Table> table_;
    Ref<Node> rowTemplate_;
    /// The hall's recruitment window holds one; empty in the invitation window, whose own notice the page uses.
    Ref<Node> ownNotice_;
    bool isCancel_ = false;
};

/// The invitation window: a title bar, one of the two pages above, and a notice line that the pages use.
class UI_Guild_InviteMgr : public engine::Component {
public:
    enum class UIKind { Invite, Application };

    /// The window that was set up last.
    static inline Ref<UI_Guild_InviteMgr> Instance;

    void SetUp();
    void PageEnter(UIKind kind);
    void PageLeave();
    void SetupNotice(bool shown, const std::string& text);

    Ref<UI_Guild_InvitePage> InvitePage() const { return invitePage_; }
    Ref<UI_Guild_Recruit_ApplyPage> ApplicationPage() const { return m_ApplicationPage; }

private:
    void BackPrevPage_();
    void CloseGuildScene_();

    Ref<UI_TitleController> titleCtrl_;
    Ref<UI_Guild_InvitePage> invitePage_;
    Ref<UI_Guild_Recruit_ApplyPage> m_ApplicationPage;
    Ref<Node> notice_;
    Ref<ui::Label> noticeLabel_;
    UIKind CurUIKind = UIKind::Invite;
};
