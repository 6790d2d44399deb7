#pragma once

#include <vector>

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class GuildManager;
class Lord_Head;
class PageManager;
class PlayerAvatar;
class SingleLineButton;
class UI_Guild_Help_AssisitancePage;
class UI_Guild_Help_TransportPage;
class UI_RightPageController;
class UI_TitleController;
class UniversalButton;
namespace ui {
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui

/// A guild member's open help request, as the help list sorts it.
struct HelpInfoGroup {
    HelpInfoGroup(int64_t userID, int helpID, HelpInfo helpInfo) : UserID(userID), HelpID(helpID), Info(helpInfo) {}
    int64_t UserID = 0;
    int HelpID = 0;
    HelpInfo Info;
};

/// The row of one help request: who asks, for what, and how much help it has had of its limit.
class UI_GuildHelpInfo2 : public engine::Component {
public:
    void SetUp();
    /// A missing request leaves the count as "???".
    void SetData(int64_t userID, const Maybe<HelpInfo>& helpInfo);
    /// The words for what a queue of that type is; empty for a type that is not asked about.
    static std::string RequestText(int seqType);

private:
    Ref<ui::Label> labelName_, labelHelp_, labelUserHelpCnt_, labelUserHelpTime_;
    Ref<Lord_Head> LordHead_;
    Ref<ui::ProgressBar> progress_;
};

/// One request of another member with a help button of its own; a row whose request is gone removes itself.
class UI_GuildHelpInfo : public engine::Component {
public:
    static constexpr std::string_view kPath = "prefabs/Guild/GuildHelpInfo/HelpInfo";

    /// `depth` is the depth of the list; a profile opened from the row goes above it.
    void SetUp(int depth);
    void SetData(int64_t userID, int helpID);
    void SetData(int64_t userID, int helpID, const Maybe<HelpInfo>& helpInfo);
    const Maybe<HelpInfo>& Info() const { return helpInfo_; }
    void OnClickHelpBtn_();

private:
    void OnClickPlayerAvatar_(int64_t playerID);

    Ref<PlayerAvatar> playerAvatar_;
    Ref<ui::Label> playerNameLabel_, msgLabel_, helpCountLabel_;
    Ref<ui::ProgressBar> progressBar_;
    Ref<SingleLineButton> helpBtn_;
    int64_t userID_ = 0;
    Maybe<HelpInfo> helpInfo_;
    int depth_ = 0;
};

/// The player's own request, in a table of its own above the others'.
class UI_GuildHelpSelfInfo : public engine::Component {
public:
    void SetUp();
    void SetData(int64_t userID, int helpID);
    void ClearData() {}

private:
    Ref<UI_GuildHelpInfo2> myHelpInfo_;
};

/// The help credit that the player has earned today, against its cap.
class UI_GuildHelpDailyReward : public engine::Component {
public:
    void SetUp();
    void RefreshInfo();
    void ClickHint();

private:
    Ref<ui::Sprite> helpBarSprite_;
    Ref<ui::Label> titleLabel_, valueLabel_, resetTimeLabel_;
    Ref<Node> fullEffectObj_;
    Ref<ui::ProgressBar> progressBar_;
    bool isEffectPlayed_ = false;
};

/// The speed-up page of the help window: the player's own requests, the others' requests with one help-all button,
/// and the day's help credit. The list is rebuilt in full on every help answer and request change.
class UI_Guild_Help_SpeedPage : public engine::Component {
public:
    static constexpr std::string_view kAllyRowPath = "prefabs/Guild/GuildHelpInfo/Allies_player";

    void SetUp();
    void PageEnter();
    void PageLeave();
    void GenerateHelpInfos_();
    void ClearAllTable();
    void AllTableReposition();
    /// The earlier expiry first.
    static bool SortHelpInfo(const HelpInfoGroup& a, const HelpInfoGroup& b) {
        return a.Info.expiredTime < b.Info.expiredTime;
    }
    void OnClickHelpAllBtn_();
    void ClickHint();
    const std::vector<HelpInfoGroup>& ListedRequests() const { return tempHelpInfoList_; }

private:
    void OnFrame() override;
    void OnHelpOneComplet_(int) { GenerateHelpInfos_(); }
    void OnHelpAllComplet_(int) { GenerateHelpInfos_(); }
    void OnRecvHelpDelete_(int) { GenerateHelpInfos_(); }
    void OnRecvAddHelp_(int) { GenerateHelpInfos_(); }
    void OnRecvMemberQuitGuild_(int64_t) { GenerateHelpInfos_(); }
    void OnDestroyed() override;

    Ref<UI_GuildHelpDailyReward> ui_GuildHelpDailyReward_;
    Ref<Node> noticeObj_;
    Ref<UniversalButton> helpAllBtnCtrl_;
    Ref<Node> helpInfoPrefab_;
    std::vector<HelpInfoGroup> tempHelpInfoList_;
    Ref<ui::ScrollView> ScrollViewPanel_;
    Ref<ui::Table> Table_All_, Table_My_, Table_Ally_;
    Ref<Node> uiDragScrollView;
    Ref<Node> CloneObj_MyInfo_;
};

/// The guild's help window (scene 1017): the requests for help, the members to send resources to, and the transports
/// on their way to the player, on three tabs.
class UI_Guild_HelpMgr : public engine::Component {
public:
    enum eHelpPage { SPEED_UP, TRANSPORT, ASSISTANCE };
    static constexpr int kGuildHelpRedPoint = 9, kGuildTransportRedPoint = 26;

    static inline Ref<UI_Guild_HelpMgr> instance;
    void SetUp();
    void PageEnter(eHelpPage page, bool activeBackBtn);
    void ClickRightTab_(int tabIndex);
    void PageLeave();
    void RefreshTransRedPoint();
    bool CheckTransRedPoint(int type) const;
    static bool CheckGuildRedPoint(int type);
    void ClearRedPointBySelf() { ClearRedPoint_(helpPage_); }
    void RefreshTabRedPoint() {}
    void ClearRightPageRedPoint(int) {}
    void RegisterOnClickClose(Action<> action) { OnClickClose_ = std::move(action); }
    void BackPrevPage_();
    void CloseGuildScene_();
    int CurrentPage() const { return helpPage_; }
    const std::vector<int>& TransportHintTypes() const { return transHintTypeList_; }

    /// Run by the back button; set by the opener.
    Action<> OnClickClose_;

private:
    void OnCreated() override { instance = this; }
    void OnDestroyed() override;
    void SetUpHelpMgr_();
    void ShowPage(int page);
    static void ClearRedPoint_(int page);

    int helpPage_ = SPEED_UP;
    Ref<UI_TitleController> ui_TitleCtrl_;
    Ref<UI_Guild_Help_SpeedPage> speedPage_;
    Ref<UI_Guild_Help_TransportPage> transportPage_;
    Ref<UI_Guild_Help_AssisitancePage> assistancePage_;
    Ref<UI_RightPageController> tabs_;
    std::vector<int> transHintTypeList_;
};
