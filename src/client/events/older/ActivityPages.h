#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/core_bridge/records/ActivityData.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/events/activity/EventTimeCtrl.h"
#include "client/events/older/ActivityJsonMgr.h"
#include "client/events/older/RewardRows.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class ActivityItemCtrl;
class TopTabCtrl;
class UI_Activity_Content_INTEGRAL_Rank;
class UniversalButton;
namespace ui {
class Label;
class Picture;
class ProgressBar;
class Table;
}  // namespace ui

enum class ActivityIntegralContent { NULL_ = 0, REWARD = 1, RANK = 2, MAX = 3 };
enum class ActivityItemShowTo { MAIN_SCENE = 0, DETAIL_SCENE = 1 };
enum class ActivityTimeLabelStyle { NULL_ = 0, STYLE1 = 1, STYLE2 = 2, STYLE3 = 3 };
enum class ActivityBgDownMaskStyle { NULL_ = 0, STYLE1 = 1, STYLE2 = 2 };

/// One activity of the older activity list, as a row of the main page or as the header of the detail page: its
/// picture with its masks, title, new mark, red point with the rewards that wait, countdown in one of three styles,
/// progress and the receive button. It refreshes its countdown and progress once a second and hides itself when its
/// activity is over. The kinds below add what their activity type does on a tap.
class ActivityItemBase : public engine::Component {
public:
    virtual void InitObj(const ActivityData& data);
    virtual void SetUp(const ActivityData& data);

    void SetNew(bool shown);
    /// The picture "UI/Activity/<name>" when there is one, the up mask as asked and the down mask of the style.
    void SetBg(std::string_view name, bool upMask, ActivityBgDownMaskStyle downMaskStyle);
    /// The bonus badge: a rate below 1 hides it, else it shows the rate times 100 in per cent.
    void SetDiscount(int rate);
    /// The countdown: a row of the main page fills the first style; the header of a page its second or third.
    void SetTimer(ActivityItemShowTo scene, ActivityTimeLabelStyle style);
    /// A score event's page: the top row offers the other view of the page (the ranking from the rewards, and back).
    void SetButtonIntegralInDetailScene(ActivityIntegralContent content);
    void SetRedPoint(int count);
    /// A row of the main page shows its receive button while rewards wait.
    void SetButtonInMainScene(bool ready);
    void DetectOneKeyButtonStatus();
    void DetectActivityAllRewardsStatus();
    void GetAllReceiveBtnStatus(bool& show, int& count) const;
    /// Opens the entry's content when it shows the activity `id`.
    bool CheckGoToFunction(int id);
    void RefreshActivityItem_();
    /// The news page of a news event: the server's pattern with {0} the game's id and {1} the session's access key.
    /// Only an https pattern that keeps the key in its query is filled; anything else gives none.
    static std::string EventPageAddress(std::string_view pattern, std::string_view gameId, std::string_view accessKey);
    /// The hint of the countdown in an event's time state.
    static std::string TimerHint(EventTimeStateType state);
    /// The local height of countdown styles 1 and 2: an event not yet open shows its countdown in the progress's place.
    static constexpr float kAnnouncedTimerY = 0, kTimerY = -87;

    Shared<ActivityItemCtrl> itemCtrl;
    Shared<EventTimeCtrl> timeCtrl;
    ActivityItemShowTo currScene = ActivityItemShowTo::MAIN_SCENE;
    ActivityTimeLabelStyle currTimeStyle = ActivityTimeLabelStyle::STYLE1;

protected:
    void OnFrame() override;
    void OnClickItemBtn_();
    /// What a tap on the entry does.
    virtual void OnTap();
    /// More than the countdown and the progress to refresh once a second.
    virtual void OnRefresh() {}
    void OnClickRecieveBtn_();
    /// The go button of a quest event's page: to where its first quest is done.
    void OnClickGoBtn_();
    /// Opens the news page in the game's own web view; the address, which holds the access key, is never logged.
    void OpenEventPage();
    void SetTitle(std::string_view text);

private:
    struct TimerStyle {
        Ref<Node> obj;
        Ref<ui::Table> table;
        Ref<ui::Label> hint, time;
    };

    Ref<Node> m_WebView;
    void GetTimer(TimerStyle& style);
    void SetProgress();
    void FindParts();

    Ref<ui::Label> titleLabel_, progressLabel_, redPointLabel_, tagLabel_;
    Ref<ui::ProgressBar> progressbar_;
    Ref<Node> newObj_, redPointObj_, progressObj_, recieveButtonObj_, goButtonObj_, discountObj_, rewardButtonObj_,
        rankButtonObj_, timerObj_, bgObj_, upMask_, downMask1_, downMask2_;
    Ref<ui::Picture> bgTexture_;
    std::array<TimerStyle, 3> timerStyles_{};
    Ref<UniversalButton> recieveButtonSLB_;
    float refreshTimeCount_ = 0;
    bool m_Found = false;
};

/// The kinds of event that the older list can only name and describe: a tap says that they are not open yet.
class UI_Activity_Item_Toast : public ActivityItemBase {
public:
    void SetUp(const ActivityData& data) override;

protected:
    void OnTap() override;
};
class UI_Activity_Item_Promote : public UI_Activity_Item_Toast {};
class UI_Activity_Item_ItemGather : public UI_Activity_Item_Toast {};
class UI_Activity_Item_DemandReduction : public UI_Activity_Item_Toast {};
class UI_Activity_Item_KillMob : public UI_Activity_Item_Toast {};

/// The entrance to the special events window; its red point shows while a group event has a day's reward waiting or
/// an exchange can be made.
class UI_Activity_Item_NewEntrance : public ActivityItemBase {
public:
    void SetUp(const ActivityData& data) override;
    /// The rewards that wait over the normal list's group events and the exchanges that can be made.
    static int WaitingCount();

protected:
    void OnTap() override;
    void OnRefresh() override { RefreshRedPoint(); }

private:
    void RefreshRedPoint();
};

/// The base of the detail page's content pages; setting one up fades it in.
class ActivityContentBase : public engine::Component {
public:
    virtual void InitObj() {}
    virtual void SetUp(const ActivityData& data);

    float delayCnt = 0;

protected:
    void OnFrame() override;
    /// A page closed or hidden as it fades in ends the wait that its fading holds, as its frames no longer will.
    void OnDisabled() override;

private:
    void EndFading();

    bool m_Fading = false;
    /// The veil that holds taps while the page fades in.
    TimeoutManager::Waits m_FadeWait;
    float m_StepLeft = 0;
};

/// The content page of an activity of rewards: its reward list (`RewardInfo`), drawn from the groups of the reward
/// controller.
class UI_Activity_Content_Rewards : public ActivityContentBase {
public:
    void InitObj() override { FindRewardList(); }
    void SetUp(const ActivityData& data) override;
    /// Draws every row again from the groups as they stand.
    void RedrawRows();
    /// Builds the groups again and the rows with them.
    void Rebuild();
    Ref<UI_Activity_Content_Reward> RewardList() const { return rewardInfo_; }

protected:
    void FindRewardList();
    /// Sets the list up and shows it, back at its first row.
    void ShowRewardList();

    Maybe<ActivityData> m_Data;
    Ref<UI_Activity_Content_Reward> rewardInfo_;
};

/// A score event's page: its reward list, and its ranking tab, built the first time it is shown.
class UI_Activity_Content_INTEGRAL : public UI_Activity_Content_Rewards {
public:
    static inline Ref<UI_Activity_Content_INTEGRAL> Instance;
    void InitObj() override;
    void SetUp(const ActivityData& data) override;
    void SwitchIntegralContent(ActivityIntegralContent content);

    Ref<UI_Activity_Content_INTEGRAL_Rank> rankInfo_;

private:
    void ShowContent_(ActivityIntegralContent content);

    Ref<TopTabCtrl> m_Switch;
    int m_ActivityID = 0;
};
class UI_Activity_Content_DESIGNATE : public UI_Activity_Content_Rewards {
public:
    static inline Ref<UI_Activity_Content_DESIGNATE> instance_;
    void InitObj() override {
        instance_ = this;
        FindRewardList();
    }
};
class UI_Activity_Content_DAILY_CHECK_IN : public UI_Activity_Content_Rewards {
public:
    static inline Ref<UI_Activity_Content_DAILY_CHECK_IN> instance_;
    void InitObj() override {
        instance_ = this;
        FindRewardList();
    }
};

/// Makes the content page of an activity from the template of its type.
class ActivityContentsMgr {
public:
    static ActivityContentsMgr& Instance();
    Ref<ActivityContentBase> InitActivityContentObj(const ActivityData& data, const Ref<Node>& parent);
    static std::string TemplateOf(int activityType);

    const std::string prefabCommonName_ = "Activity_Content_";
};

/// The older activity list (scene 1073): a row per running activity, upcoming ones first, then by the designer's
/// sequence; a row not opened yet carries the new mark. Opened over another page, its back button and the back key
/// return there, while its close button closes every page.
class UI_Activity_MainPage : public engine::Component {
public:
    static inline Ref<UI_Activity_MainPage> Instance;
    bool DirtyTable = false;

    void InitObj(bool overAnotherPage = false);
    void SetUp();
    void SortActivityItems();
    static void SortActivityItemList(std::vector<Ref<ActivityItemBase>>& list);
    /// The order of a row: time state, then sequence, then id.
    static int32_t SortKey(int state, int sequence, int id) { return state * 10000 + sequence * 100 + id; }
    void DetectAllOneKeyButtonStatus();
    void UpdateActivityJson(int activityID);
    void UpdateActivityItemIsRead(int activityID);
    void DetectActvitiyItemReadStatus();
    bool DeleteActivityJson();
    void CheckGoToFunction();
    const std::vector<Ref<ActivityItemBase>>& Items() const { return activityItemList_; }

private:
    void OnFrame() override;
    void OnDestroyed() override;
    void RefreshAllActivityInfo_();
    /// Every row hidden, at the first time style, its `bSetting` as given.
    void ResetAllActivityItemList_(bool bSetting);
    void ReuseExistActivityItemObj(const ActivityData& data);
    bool CheckActivityReadTrigger_(int activityID);
    std::vector<int> ListedIds() const;
    void OnClickCloseBtn_();
    static void OnClickBackBtn_();

    Ref<Node> activityTable_;
    std::vector<Ref<ActivityItemBase>> activityItemList_;
    Maybe<ActivityJsonDataList> activityJsonDataList_;
    bool m_FlagsLoaded = false;
};

/// An activity's page (scene 1074): its row again at the top, and below it the content page of its type.
class UI_Activity_DetailPage : public engine::Component {
public:
    static inline Ref<UI_Activity_DetailPage> Instance;

    void InitObj();
    void SetUp(int activityID);
    void OnClickBackBtn_();

    Ref<ActivityItemBase> activityItemBase;
    Ref<ActivityContentBase> activityContentBase;
    Action<> OnRefreshOneKeyReceiveBtn;

private:
    void OnDestroyed() override;
    Ref<Node> activityItemGroupObj_, activityContentGroupObj_;
};
