#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/core_bridge/records/ActivityData.h"
#include "platform/scene/Component.h"

class UI_SV_ActivityTypeBase;
class UI_SV_Activity_Ranking;
class UI_SV_Activity_RankPrize;
class UI_TitleController;
class UITabRightScrollView;
namespace ui {
class Label;
}  // namespace ui

/// Which time text of an activity's schedule.
enum class SV_EventTimeType { None = 0, Period = 1, RemainTime = 2, BeginTime = 3, GetRewardEndTime = 4 };

/// The special activity window (scene 1093): the running special activities as tabs down the right, and one of
/// them at a time on the page of its kind. The chosen activity lives in the activity facade's
/// `CurSelectActivityID`, so the window opens again on the activity shown last. The activity manager calls
/// `ShowPage` when the activity list has arrived; a second list that reaches a window already showing a page closes
/// it.
class UI_SV_Activity : public engine::Component {
public:
    enum SV_ActivityKind {
        None = -1,
        Kind_11 = 0,
        Kind_12 = 1,
        Kind_13 = 2,
        Kind_14 = 3,
        Kind_15 = 4,
        Kind_03 = 5,
        Kind_04 = 6,
        Kind_05 = 7,
        Max = 8
    };
    static constexpr std::string_view kKind13RedPointKey = "PlayerPrefs_ActivityKind13RedPoint";

    static inline Ref<UI_SV_Activity> instance;

    void ShowPage();
    void CloseUI();
    void SwitchSubPage(int activityID, int tabIndex, int tabValue);
    void SetSubPage(int activityID);
    int GetActivityTypeAyID(int activityID) const;
    int GetActivityListIdxByID(int activityID) const;
    /// The page slot of an activity by its kind, listed or not.
    static int KindOf(const ActivityData& data);
    /// Whether the window gives the activity a tab: a running activity of a kind with a page here, and not one day's
    /// part of a group event, which the group's page shows.
    static bool GetsTab(const ActivityData& data);
    static bool IsActivityEnd(int activityID);
    /// Empty once the activity has ended or the moment has passed.
    static std::string GetActivityTimeStr(int activityID, SV_EventTimeType timeType);
    /// Only the exchange page's, while its reminder is on.
    static bool GetRedPointStatus(int kind);
    void RefreshRedPoint(bool initial, int tabIndex);
    void RefreshAllTabRedPoint();
    /// The tabs' red points and what the page shown offers, read again: as the events' rewards or the quests change
    /// while the window stands open, so that a reward reached then shows its claim without a change of page.
    void RefreshShown();
    /// Hides the tabs of designate activities whose quests are all complete.
    void CheckCompleted();
    void Show_UI_Ranking(const ActivityData& data);
    void Show_UI_RankPrize(int dataID);

    const std::vector<ActivityData>& Listed() const { return m_CurActivityDataList; }
    Ref<UI_SV_ActivityTypeBase> PageOf(int kind) const { return Page(kind); }
    int CurrentIndex() const { return m_CurListIdx; }
    int CurActTypeKind = None;
    Ref<UI_SV_Activity_Ranking> UI_Ranking;
    Ref<UI_SV_Activity_RankPrize> UI_RankPrize;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void ExitCurPage();
    void Reset();
    void InitActivity();
    void InitObjs();
    Ref<UI_SV_ActivityTypeBase> Page(int kind) const;

    Ref<UI_TitleController> m_Top;
    Ref<UITabRightScrollView> m_TabRightScrollView;
    std::vector<ActivityData> m_CurActivityDataList;
    std::array<Ref<UI_SV_ActivityTypeBase>, Max> m_ActivityTypeAy{};
    bool m_PagesFound = false;
    int m_CurListIdx = -1;
};

/// One day tab of the group page.
class UI_SV_Activity_Tab : public engine::Component {
public:
    void Setup(int aTabIdx);
    void RegisterOnTabClick(Action<int> action) { OnTabClick = std::move(action); }
    void SwitchPickStatus(bool picked);
    void SetRedPointEnabled(bool shown);
    void SetContentLabel(std::string_view text);
    void SetCheckStatusEnabled(bool shown);
    void SetBoxColliderEnabled(bool enabled);

    int CurTabIdx = 0;

private:
    Ref<Node> m_RedPoint, m_Pick, m_CheckStatus, m_Collider;
    Ref<ui::Label> m_Lbl_DayNums;
    Action<int> OnTabClick;
};

/// The text that explains an activity, filled about 0.1 s after `Setup`.
class UI_SV_ActivityTextDescription : public engine::Component {
public:
    void RegisterOnClose(Action<> action) { OnCloseAct = std::move(action); }
    void Setup(int activityID);

private:
    void OnFixedStep() override;
    void SetDescript();
    void AddLine(std::string_view text);

    Action<> OnCloseAct;
    float LastFixedUpdateTime = 0;
    Maybe<ActivityData> CurActivityData;
    Ref<Node> m_Table, m_CloneLabel;
    bool m_TitleBound = false;
};
