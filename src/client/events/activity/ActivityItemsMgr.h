#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/core_bridge/records/ActivityData.h"
#include "client/events/activity/EventTimeCtrl.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/base/Shared.h"

class ActivityItemBase;
namespace engine {
class Node;
}  // namespace engine
using engine::Node;

/// The kind of a reward that waits; the values are the text ids of their section titles.
enum class ActivityRewardType {
    NULL_ = 0,
    INTEGRAL_ARCHIEVEMENT_REWARD = 211000002,
    INTEGRAL_PERSONAL_REWARD = 211000004,
    INTEGRAL_GUILD_REWARD = 211000005,
    DESIGNATE_REWARD = 211009902,
    DAILY_CHECK_IN_REWARD = 211000010,
};

/// The claim state of one reward.
enum class RewardStatusType { NULL_ = 0, BLOCK = 1, RECEIVE = 2, COMPLETE = 3 };

/// One reward that can be taken now: the check-in day, quest or threshold from 1, or 0 for a rank prize.
struct ReceiveRewardData {
    int nowIndex = 0;
    ActivityRewardType activityRewardType = ActivityRewardType::NULL_;
    bool operator==(const ReceiveRewardData&) const = default;
};

/// What the client works out about one activity: its progress and the rewards that are ready. Lives by the
/// activity's id in `ActivityItemsMgr`, apart from any page.
class ActivityItemCtrl {
public:
    explicit ActivityItemCtrl(ActivityData data) : itemData(std::move(data)) {}

    bool GetIntegralReceiveBtnStatus(int& rewardCount);
    bool GetDesignateReceiveBtnStatus(int& rewardCount);
    bool GetDailyCheckInReceiveBtnStatus(int& rewardCount);
    void RegisterOnRefreshOneKeyReceiveBtn(Action<bool> callback) { OnRefreshOneKeyReceiveBtn_ = std::move(callback); }

    /// The stage and progress of a designate or integral activity; current over max.
    float DetectActvitiyProgress(const ActivityData& data, int& nowStage, int& currValue, int& maxValue,
                                 int& questState);
    float GetIntegralProgressValue(const std::array<int, 20>& thresholds, std::string& text, int integralIndex);
    float GetDesignateProgressValue(int current, int max, std::string& text) const;
    float GetDailyCheckInProgressValue(std::string& text);
    /// The last day checked in, and the number of days; 0 when unknown.
    int GetDailyCheckInDay(int& maxDay) const;
    int GetMyIntegralDetail() const;
    /// With an index the threshold there; with -1 the first positive one above the score, or the last.
    void DetectIntegral(const std::array<int, 20>& thresholds, int& current, int& max, int integralIndex) const;
    /// Also kept in `questDataList` and `questInfoList`.
    const std::vector<QuestData>& GetActivityDesignateQuestDataList(const ActivityData& data);
    const std::vector<QuestInfo>& GetActivityDesignateQuestInfoList(const ActivityData& data);
    static std::string GetLevelTagText(int levelTag);

    ActivityData itemData;
    ActivityType itemType = ActivityType::NULL_;
    bool bSetting = false;
    bool isRead = false;
    std::vector<ReceiveRewardData> receiveRewardDataList;
    std::vector<QuestData> questDataList;
    std::vector<QuestInfo> questInfoList;
    /// The row that shows this activity on the older activity pages.
    Ref<ActivityItemBase> itemBase;

private:
    bool Finish(bool found);
    Action<bool> OnRefreshOneKeyReceiveBtn_;
};

/// The item and time controllers of every activity, by id.
class ActivityItemsMgr {
public:
    static ActivityItemsMgr& Instance();

    /// An id already present keeps its first pair.
    void AddCtrl(int activityID, Shared<ActivityItemCtrl> item, Shared<EventTimeCtrl> time);
    void ClearCtrlMap();
    /// Empty for an id without controllers.
    Shared<ActivityItemCtrl> GetItemCtrl(int activityID) const;
    Shared<EventTimeCtrl> GetTimeCtrl(int activityID) const;
    /// The row of an activity of type 3, 4 or 5 for the main page (0) or the detail page's top (1), built from the
    /// template of its type under `parent`; none for another type or an activity of a group.
    Ref<ActivityItemBase> InitActivityItemObj(const ActivityData& data, const Ref<Node>& parent, int showTo);

    const std::string prefabCommonName_ = "Activity_Item_";

private:
    std::map<int, Shared<ActivityItemCtrl>> itemCtrlMap;
    std::map<int, Shared<EventTimeCtrl>> timeCtrlMap;
};
