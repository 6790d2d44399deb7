/*
 * Holds the item and time controllers of activities in two maps keyed by activity ID, and computes
 * what an activity shows: quest or score progress, check-in days and rewards ready to take. Quest,
 * score and check-in figures are read afresh from the quest and activity facades on each call, and
 * only the quest and reward lists are kept as members. Progress methods hand back a fraction and
 * fill in text or stage values through reference parameters. The receive-button methods refill one
 * shared reward list through the reward controller, then report through a common last step that
 * notifies the one-key button.
 */
#include "client/events/activity/ActivityItemsMgr.h"

#include <algorithm>

#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr TextId kNoCheckInYet{211000020}, kCheckedInDays{211000015};
constexpr TextId kPersonalTag{204000001}, kGuildTag{200000002}, kGalaxyTag{100006001};
constexpr int kQuestComplete = 3;

/// The bits of the positions whose value passes.
template <class List, class Test>
int MaskOf(const List& list, Test test) {
    // Bit i stands for list position i, so values 100, 0, 300 tested for at least 1 give binary
    // 101, which is 5. The scan stops at 32 positions because the mask is an int and has no bits
    // beyond that.
    int mask = 0;
    for (int i = 0; i < std::min<int>(std::ssize(list), 32); ++i)
        if (test(list[i])) mask |= 1 << i;
    return mask;
}

}  // namespace

// The controllers of every activity

ActivityItemsMgr& ActivityItemsMgr::Instance() {
    static ActivityItemsMgr manager;
    return manager;
}

void ActivityItemsMgr::AddCtrl(int activityID, Shared<ActivityItemCtrl> item, Shared<EventTimeCtrl> time) {
    // try_emplace keeps an entry that already exists, so adding an activity ID twice leaves the
    // first controller in place. Replacing one needs the maps cleared first.
    itemCtrlMap.try_emplace(activityID, std::move(item));
    timeCtrlMap.try_emplace(activityID, std::move(time));
}

void ActivityItemsMgr::ClearCtrlMap() {
    itemCtrlMap.clear();
    timeCtrlMap.clear();
}

// Returns null for an ID that was not added, so callers must test the result. The shared pointer
// keeps the controller alive even if the maps are cleared meanwhile.
Shared<ActivityItemCtrl> ActivityItemsMgr::GetItemCtrl(int activityID) const {
    const auto found = itemCtrlMap.find(activityID);
    return found == itemCtrlMap.end() ? nullptr : found->second;
}

Shared<EventTimeCtrl> ActivityItemsMgr::GetTimeCtrl(int activityID) const {
    const auto found = timeCtrlMap.find(activityID);
    return found == timeCtrlMap.end() ? nullptr : found->second;
}

// Quests

const std::vector<QuestData>& ActivityItemCtrl::GetActivityDesignateQuestDataList(const ActivityData& data) {
    // The returned reference is to a member that the next call refills. IDs below 1 and quests
    // without a row are skipped, so a position here can differ from the slot in m_ConditionType:
    // slots 7, 0, 9 give at most positions 0 and 1.
    questDataList.clear();
    for (int id : data.m_ConditionType)
        if (id > 0)
            if (const Maybe<QuestData> row = SyspluginQuest::GetQuestData(id)) questDataList.push_back(*row);
    return questDataList;
}

const std::vector<QuestInfo>& ActivityItemCtrl::GetActivityDesignateQuestInfoList(const ActivityData& data) {
    questInfoList.clear();
    for (int id : data.m_ConditionType)
        if (id > 0)
            if (const Maybe<QuestInfo> info = SyspluginQuest::GetQuestInfo(id)) questInfoList.push_back(*info);
    return questInfoList;
}

// Scores

int ActivityItemCtrl::GetMyIntegralDetail() const {
    int score = 0, taken = 0;
    return SysPluginActivity::GetActivityScoreStatus(itemData.m_ID, score, taken) ? score : 0;
}

// A non-negative integralIndex picks that one threshold, and an index past the end leaves max at
// 0. A negative index looks for the next goal: the first threshold above the score, or the last
// positive one once all are reached. With 100, 300, 500 a score of 150 gives 300, and a score of
// 900 gives 500.
void ActivityItemCtrl::DetectIntegral(const std::array<int, 20>& thresholds, int& current, int& max,
                                      int integralIndex) const {
    current = GetMyIntegralDetail();
    max = 0;
    if (integralIndex >= 0) {
        if (integralIndex < std::ssize(thresholds)) max = thresholds[integralIndex];
        return;
    }
    for (int threshold : thresholds) {
        if (threshold < 1) continue;
        max = threshold;
        if (threshold > current) break;
    }
}

float ActivityItemCtrl::DetectActvitiyProgress(const ActivityData& data, int& nowStage, int& currValue, int& maxValue,
                                               int& questState) {
    nowStage = currValue = maxValue = 0;
    questState = 1;
    if (data.m_ActivityType == ActivityType::DESIGNATE) {
        // The quest lists refilled below belong to the activity's own controller when it is
        // registered, otherwise to this one. Holding the shared pointer keeps the list behind
        // infos alive for the whole branch.
        const Shared<ActivityItemCtrl> owner = ActivityItemsMgr::Instance().GetItemCtrl(data.m_ID);
        ActivityItemCtrl& ctrl = owner ? *owner : *this;
        ctrl.GetActivityDesignateQuestDataList(data);
        const std::vector<QuestInfo>& infos = ctrl.GetActivityDesignateQuestInfoList(data);
        if (!infos.empty()) {
            // Stops at the first quest short of its goal and reports it counted from 1. Counts of
            // 5/5, 3/10 and 0/20 give stage 2, currValue 3 and maxValue 10.
            for (size_t i = 0; i < infos.size(); ++i) {
                currValue = infos[i].m_Count;
                if (infos[i].m_Count < infos[i].m_Goal) {
                    nowStage = static_cast<int>(i) + 1;
                    maxValue = infos[i].m_Goal;
                    break;
                }
            }
            if (currValue >= infos.back().m_Goal) {
                nowStage = static_cast<int>(infos.size());
                maxValue = infos.back().m_Goal;
            }
            // Both masks index the same list, so they are equal only when each quest with a goal
            // of at least 1 is complete and no other quest is.
            const int done = MaskOf(infos, [](const QuestInfo& info) { return info.m_State == kQuestComplete; });
            const int counted = MaskOf(infos, [](const QuestInfo& info) { return info.m_Goal >= 1; });
            if (done == counted) questState = kQuestComplete;
        }
    } else if (data.m_ActivityType == ActivityType::INTEGRAL) {
        int score = 0, taken = 0;
        SysPluginActivity::GetActivityScoreStatus(data.m_ID, score, taken);
        DetectIntegral(data.m_Integral, currValue, maxValue, -1);
        // A score below the first threshold keeps stage -1 and the maxValue found by
        // DetectIntegral: 40 against a first threshold of 100 gives a result of 0.4. The loop ends
        // at the first threshold below 1, so thresholds have to fill the array from the front.
        nowStage = -1;
        for (size_t i = 0; i < data.m_Integral.size() && data.m_Integral[i] >= 1; ++i) {
            if (currValue >= data.m_Integral[i]) {
                nowStage = static_cast<int>(i) + 1;
                maxValue = data.m_Integral[i];
            }
        }
        // The taken mask holds one bit per threshold, so an event with three thresholds counts as
        // complete when taken is 7. Reaching the scores is not enough; the rewards must have been
        // claimed.
        if (taken == MaskOf(data.m_Integral, [](int threshold) { return threshold >= 1; })) {
            questState = kQuestComplete;
        }
    } else {
        return 0;
    }
    // A designate activity without quests, or an integral one without thresholds, has nothing to measure.
    if (maxValue == 0) return 0;
    return static_cast<float>(currValue) * 100.f / (static_cast<float>(maxValue) * 100.f);
}

float ActivityItemCtrl::GetIntegralProgressValue(const std::array<int, 20>& thresholds, std::string& text,
                                                 int integralIndex) {
    text.clear();
    if (itemType != ActivityType::INTEGRAL) return 0;
    int current = 0, max = 0;
    DetectIntegral(thresholds, current, max, integralIndex);
    // The text is written even when max is 0, while the returned fraction is then 0 because the
    // next check prevents a division by zero.
    if (current >= 0 && max >= 0) text = Format::ValueFormat(current) + " / " + Format::ValueFormat(max);
    if (current < 0 || max < 1) return 0;
    return std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.f, 1.f);
}

float ActivityItemCtrl::GetDesignateProgressValue(int current, int max, std::string& text) const {
    text.clear();
    if (max <= 0 || itemType != ActivityType::DESIGNATE) return 0;
    text = Format::ValueFormat(current) + " / " + Format::ValueFormat(max);
    // The text keeps the real count, so 12 of 10 still reads as 12 while the fraction stops at 1.
    if (current > max) return 1;
    return std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.f, 1.f);
}

// Checking in

int ActivityItemCtrl::GetDailyCheckInDay(int& maxDay) const {
    // The early returns leave maxDay untouched, so the caller must initialise it. On success the
    // result is the last checked-in day and maxDay receives the number of days.
    if (itemType != ActivityType::DAILY_CHECK_IN || itemData.m_ID <= 0) return 0;
    int days = 0, last = 0;
    if (!SysPluginActivity::GetActivityCheckinStatus(itemData.m_ID, days, last) || last < 0) return 0;
    maxDay = days;
    return last;
}

float ActivityItemCtrl::GetDailyCheckInProgressValue(std::string& text) {
    int max = 0;
    const int day = GetDailyCheckInDay(max);
    text = day < 1 ? Format::GetTextData(kNoCheckInYet) : Format::Text(kCheckedInDays, day);
    return max < 1 ? 1.f : static_cast<float>(day) / static_cast<float>(max);
}

std::string ActivityItemCtrl::GetLevelTagText(int levelTag) {
    switch (levelTag) {
        case ActivityLevelTag::PERSONAL: return Format::GetTextData(kPersonalTag);
        case ActivityLevelTag::GUILD: return Format::GetTextData(kGuildTag);
        case ActivityLevelTag::GALAXY: return Format::GetTextData(kGalaxyTag);
        default: return {};
    }
}

// What waits to be taken

bool ActivityItemCtrl::Finish(bool found) {
    // The callback is optional. It also runs when nothing was found, so the listener hears of both
    // states.
    if (OnRefreshOneKeyReceiveBtn_) OnRefreshOneKeyReceiveBtn_(found);
    return found;
}

bool ActivityItemCtrl::GetIntegralReceiveBtnStatus(int& rewardCount) {
    ActivityContentRewardCtrl& rewards = ActivityContentRewardCtrl::Instance();
    // The detect calls append, so the list must be emptied first or earlier rewards would be
    // listed again.
    receiveRewardDataList.clear();
    rewardCount = 0;
    bool found = rewards.DetectIntegralArchievementReward(itemData, receiveRewardDataList, rewardCount);
    // The |= operator runs each detection even after one has succeeded, whereas || would skip the
    // personal and guild brackets (0 and 1) and leave their rewards out of the list.
    found |= rewards.DetectIntegralPersonalOrGuildReward(itemData, receiveRewardDataList, 0, rewardCount);
    found |= rewards.DetectIntegralPersonalOrGuildReward(itemData, receiveRewardDataList, 1, rewardCount);
    return Finish(found);
}

bool ActivityItemCtrl::GetDesignateReceiveBtnStatus(int& rewardCount) {
    // Only the list is reset here; rewardCount is handed on as the caller passed it.
    receiveRewardDataList.clear();
    return Finish(
        ActivityContentRewardCtrl::Instance().DetectDesignateReward(itemData, receiveRewardDataList, rewardCount));
}

bool ActivityItemCtrl::GetDailyCheckInReceiveBtnStatus(int& rewardCount) {
    receiveRewardDataList.clear();
    return Finish(
        ActivityContentRewardCtrl::Instance().DetectDailyCheckInReward(itemData, receiveRewardDataList, rewardCount));
}
