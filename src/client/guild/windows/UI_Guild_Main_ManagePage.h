#pragma once

#include "platform/scene/Component.h"

class ChiefSetting;
class LeaderSetting;
class MemberSetting;
class SimpleScrollView;
class UI_InfoChangeWindow;
class UI_LeagueLogWindow;
class UI_StatementWindow;
class UI_TitleController;

/// The management page of the guild windows: three setting panels in a scrolling column, for every member, for the
/// chiefs and for the leader, each shown by the player's job. The declaration and name editors and the league log are
/// objects of the page's scene, moved under the page when first opened; a scene that lacks one leaves its buttons
/// silent.
class UI_Guild_Main_ManagePage : public engine::Component {
public:
    void SetUp(Ref<UI_TitleController> title);
    void PageEnter();
    void PageLeave();

    void SetUpLeagueLogWindow();
    void OnClickEditInsideStatementBtn_();
    Ref<UI_LeagueLogWindow> LeagueLog() const { return leagueLogWindowCs_; }

    Ref<Node> memberSettingPrefab, chiefSettingPrefab, leaderSettingPrefab;
    Ref<Node> statementWindowObj, infoChangeWindowObj, leagueLogWindowObj;

private:
    void SetUpManagePage_();
    void ClickColseBtn_();
    void SetUpStatementWindow(bool outside);
    void SetUpInfoChangeWindow(bool codeName);
    void LeaveGuild_();
    void OnClickLeaveGuildConfirmBtn_();
    void OnRecvQuitGuild_(int64_t playerId);
    void OnClickEditOutsideStatementBtn_();
    void OnClickEditChangeGuildNameBtn_();
    void OnClickEditChangeGuildCodeNameBtn_();
    void OnClickInviteBtn_();
    /// Brings a window of the scene under the page, once.
    static void Adopt(const Ref<Node>& window, const Ref<Node>& page);

    Ref<UI_TitleController> titleCtrl_;
    Ref<SimpleScrollView> settingScrollView_;
    Ref<MemberSetting> memberSettingCs_;
    Ref<ChiefSetting> chiefSettingCs_;
    Ref<LeaderSetting> leaderSettingCs_;
    Ref<UI_StatementWindow> statementWindowCs_;
    Ref<UI_InfoChangeWindow> infoChangeWindowCs_;
    Ref<UI_LeagueLogWindow> leagueLogWindowCs_;
    FIELDS(memberSettingPrefab, chiefSettingPrefab, leaderSettingPrefab, statementWindowObj, infoChangeWindowObj,
           leagueLogWindowObj);
};
