#pragma once

#include <vector>

#include "client/core_bridge/records/ActivityData.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"
#include "platform/base/Shared.h"

class ActivityItemCtrl;
class UI_SV_Activity;
class UI_Activity_MainPage;
class UI_Activity_DetailPage;
namespace engine {
class Node;
class Scene;
}  // namespace engine
using engine::Node;

/// The client's one view of the activities that the core reports. It splits the core's list into the normal list,
/// which the activity pages and the special activity window show, and the novice check-in list (unfinished daily
/// check-ins of level tag 2), which the HUD shows as buttons of its own and the novice check-in window pages
/// through. It keeps the controllers of every activity current and tells one listener, the HUD's activity button,
/// how many rewards wait. Rebuilds happen only in the answers of the core's activity request; the quests' changes
/// recount with the controllers at hand.
class ActivityMgr {
public:
    static constexpr int ACTIVITY_MAIN_SCENE = 1073;
    static constexpr int ACTIVITY_DETAIL_SCENE = 1074;
    static constexpr int ACTIVITY_MAIN_SCENE_SV = 1093;

    static ActivityMgr& Instance();

    /// Whether a novice check-in is listed.
    bool HasNoviceCheckIn() const;
    /// Whether the activity is in the normal list and has begun.
    bool IsActivityStarted(int activityId) const;
    /// The day of the activity's round, from 1; 1 before it begins or without a schedule.
    static unsigned DaysBegun(const ActivityData& data);
    /// Whether the activity is one day's part of a group event whose day has not begun, so that no page offers it yet.
    bool IsDayAhead(const ActivityData& data) const;

    /// Asks the core for the list to count the waiting rewards again; also listens to the daily reset.
    void GetActivityAllRedPoint();
    /// The one listener; a new one replaces the old.
    void RegisterOnRefreshActivityRedPointRewardCount(Action<int> action);
    /// Rebuilds both lists from what the core holds.
    void GetActivity();
    void GetActivityList(int& newCount, int& newSvCount);
    /// Whether the check-in's last day is taken; with `remove`, a finished one leaves the novice list.
    bool CheckIsSvActivityDone(int activityId, bool remove);
    /// Makes and registers the controllers of one activity.
    Shared<ActivityItemCtrl> SetCtrlData(const Maybe<ActivityData>& data);
    /// Counts the waiting rewards again with the controllers at hand, and tells the listener.
    void RankToUpdateRewardStatus();
    /// Opens the special activity window.
    void LoadSV_ActivityScene();
    /// Opens the older activity list; the depth is not used.
    void LoadActivityMainScene(int startDepth = 0);
    /// Opens an activity's page over the list and marks the activity read; type and depth are not used.
    void LoadActivityDetailScene(const ActivityData& data, int type, int startDepth);
    void UpdateActivityJson(const Ref<Node>& root, int activityID);
    static void OnRespGetActivityAndSetUpMainPage(int result);
    static inline Ref<UI_Activity_MainPage> mainPage_;
    static inline Ref<UI_Activity_DetailPage> detailPage_;
    void UpdateActivity();
    void InitIntegralDetail(int activityID);
    void UpdateSvActivity();

    static void GetActivityType12ItemCallback(int ItemID, int ItemNums);
    static void OnRespGetActivity(int result);
    static void OnRespGetActivity_SV(int result);
    void GenerateMyRankRewardStatus_(int sortType, int userOrGuild);

    static inline Ref<UI_SV_Activity> m_SV_ActivityPage;

    int activityCount = 0;
    int svActivityCount = 0;
    /// Every activity the activity pages and the special activity window show, in the core's order.
    std::vector<ActivityData> activityDataList;
    /// The novice check-ins that are not finished: daily check-ins of level tag 2, in the core's order.
    std::vector<ActivityData> svActivityDataList;
    bool IsRegisterActivityType12DropCB = false;

private:
    int CountReceivable(bool fresh);
    /// Leaves an open activity page for the list, when the list changed under it.
    void ReTurnToMainPage_();
    void LoadActivityMainPage_(const Ref<Node>& root, bool overAnotherPage);
    void LoadActivityDetailPage_(const Ref<Node>& root, int activityID);
    static void OnSvSceneLoaded(Ref<engine::Scene> scene);
    static void LetSvSceneGo();
    /// Functions, so that registering them again adds no second listener.
    static void OnDailyReset();
    static void OnQuestsChanged();

    Action<int> OnRefreshActivityRedPointRewardCount;
};
