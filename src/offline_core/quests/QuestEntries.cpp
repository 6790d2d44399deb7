/*
 * Exports the quests to the client as flat functions: table rows, lists of ids, badge counts,
 * claims and registrations for news. They hold no state of their own but read and change the
 * Quests domain, or Adventures when the quest belongs to an adventure stage. Lists leave through
 * CopyOutCounting into the caller's array, while claims and other changes run as requests whose
 * outcome comes back through a callback or a notification. News of a finished quest travels apart
 * from those answers, through the notifications that the Regist functions connect by quest type.
 */
#include <optional>
#include <source_location>
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/Quest.h"
#include "core_api/enums/QuestType.h"
#include "core_api/records/ActivityRecords.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/quests/Adventures.h"
#include "offline_core/quests/Quests.h"
#include "offline_core/session/Notices.h"

using namespace offline;

namespace {

void ListType(int type, int capacity, int* count, int* ids) {
    Guard([=] { CopyOutCounting(The<Quests>().List(type), capacity, count, ids); });
}

void ListBubbles(int type, int capacity, int* count, int* ids) {
    Guard([=] { CopyOutCounting(The<Quests>().Bubbles(type), capacity, count, ids); });
}

struct TypeStatus {
    int all = 0;
    /// Finished and not yet claimed: what the badges offer to collect.
    int claimable = 0;
    /// Finished, claimed or not.
    int reached = 0;
    int current = 0;
};

/// The current quest is one that can be claimed, or else the first that is counting.
TypeStatus StatusOf(int type) {
    const Quests& quests = The<Quests>();
    TypeStatus status;
    // With quest 11 claimed, 12 finished and 13 counting, this gives all 3, reached 2, claimable 1
    // and current 12.
    for (const QuestData& row : questTable) {
        if (row.m_Type != type) continue;
        const bool claimed = quests.IsClaimed(row.m_ID);
        const bool finished = quests.IsFinished(row.m_ID);
        ++status.all;
        status.reached += claimed || finished;
        status.claimable += !claimed && finished;
        // The test for 0 keeps the first hit in table order. Info is empty for a quest that has
        // not opened, so locked quests are passed over.
        if (status.current == 0 && !claimed && quests.Info(row.m_ID)) status.current = row.m_ID;
    }
    // Claimable keeps the order in which the quests were finished, so the reward that has waited
    // longest is the one pointed at.
    const std::vector<int> claimable = quests.Claimable(type);
    if (!claimable.empty()) status.current = claimable.front();
    return status;
}

// The first number is the claimable count and not the reached one, so it falls again as rewards
// are collected. The quest id is 0 when the type has nothing open that is still unclaimed.
void DoneStatus(int type, int* done, int* total, int* questId) {
    const TypeStatus status = StatusOf(type);
    Store(done, status.claimable);
    Store(total, status.all);
    Store(questId, status.current);
}

// Shared by the single and the collective claim: key is a quest id for Claim and a quest type for
// ClaimAll, and goes back to the client as the first argument of the answer. The default for by is
// evaluated where this function is called, so it names the entry and not this helper.
bool RequestReward(Result (Quests::*claim)(int, Goods&), int key, OnRespNotifyCallBack_2IntArray answer,
                   std::source_location by = std::source_location::current()) {
    return RequestWith<Goods>([=](Goods& gained) { return (The<Quests>().*claim)(key, gained); },
                              [=](Result result, Goods& gained) {
                                  // A refusal is reported and still answered, with an empty array,
                                  // so the client is not left waiting.
                                  if (result != kSuccess) {
                                      ReportRefusal(result);
                                      gained.clear();
                                  }
                                  std::vector<int> pairs;
                                  // Flattens the goods into id and amount by turns: stacks {5, 10}
                                  // and {7, 3} become 5, 10, 7, 3 and the count passed is 4, the
                                  // number of ints and not of stacks.
                                  for (const Stack& stack : gained) pairs.insert(pairs.end(), {stack.id, stack.amount});
                                  Call(answer, key, static_cast<int>(pairs.size()), pairs.data());
                              },
                              by);
}

}  // namespace

int core_api::GameData_GetQuestDataCount() {
    return questTable.Count();
}

const QuestData* core_api::GameData_GetQuestData(int id) {
    return questTable.Find(id);
}

// Takes a position in the table, not a quest id.
const QuestData* core_api::GameData_GetQuestDataByIndex(int index) {
    return questTable.At(index);
}

const QuestInfo* core_api::GamePlayer_GetQuestInfo(int id) {
    return Guard([=] {
        // Info returns a value that ends with this lambda, so the client gets a pointer from Lend
        // instead of one to the local. An unknown or unopened quest gives null.
        const std::optional<QuestInfo> info = The<Quests>().Info(id);
        return info ? Lend(*info) : nullptr;
    });
}

void core_api::GamePlayer_GetMissionDoneStatus(int* done, int* total, int* questId) {
    Guard([=] { DoneStatus(QuestType::QUEST_MAIN_AND_SUB, done, total, questId); });
}

void core_api::GamePlayer_GetNewChallengeDoneStatus(int* done, int* total, int* questId) {
    Guard([=] { DoneStatus(QuestType::QUEST_DAILY, done, total, questId); });
}

core_api::Bool core_api::GamePlayer_IsBubbleFull_NewChallenge() {
    return Guard([] {
        const TypeStatus status = StatusOf(QuestType::QUEST_DAILY);
        // Finished quests count here even before their reward is claimed. A type without any
        // quests is full as well, since 0 equals 0.
        return status.reached == status.all;
    });
}

core_api::Bool core_api::GamePlayer_IsShowBubbleNewChallenge() {
    return Guard([] { return !The<Quests>().Bubbles(QuestType::QUEST_DAILY).empty(); });
}

void core_api::GamePlayer_GetAchievement(int capacity, int* count, int* ids) {
    ListType(kAchievementQuest, capacity, count, ids);
}

// Claimed quests drop out of this list, because the main and sub quests do not start over each
// day.
void core_api::GamePlayer_GetHistory(int capacity, int* count, int* ids) {
    ListType(QuestType::QUEST_MAIN_AND_SUB, capacity, count, ids);
}

void core_api::GamePlayer_GetNewHistory(int capacity, int* count, int* ids) {
    GamePlayer_GetHistory(capacity, count, ids);
}

// Quests claimed today stay in this list until the daily reset.
void core_api::GamePlayer_GetChallenge(int capacity, int* count, int* ids) {
    ListType(QuestType::QUEST_DAILY, capacity, count, ids);
}

void core_api::GamePlayer_GetNewChallenge(int capacity, int* count, int* ids) {
    GamePlayer_GetChallenge(capacity, count, ids);
}

void core_api::GamePlayer_GetRace(int capacity, int* count, int* ids) {
    ListType(kRaceQuest, capacity, count, ids);
}

void core_api::GamePlayer_GetAdventure(int capacity, int* count, int* ids) {
    ListType(kAdventureQuest, capacity, count, ids);
}

void core_api::GamePlayer_GetRazeruReraQuest(int capacity, int* count, int* ids) {
    Guard([=] {
        std::vector<int> open;
        for (const QuestData& row : questTable) {
            // The pass has its quests under more than one type, so one call of List would not do.
            // Testing Info instead also keeps the claimed ones, which matters because a pass quest
            // is claimed in the same step that finishes it.
            if (IsPassQuest(row.m_Type) && The<Quests>().Info(row.m_ID)) open.push_back(row.m_ID);
        }
        CopyOutCounting(open, capacity, count, ids);
    });
}

void core_api::GamePlayer_GetBubble_NewChallenge(int capacity, int* count, int* ids) {
    ListBubbles(QuestType::QUEST_DAILY, capacity, count, ids);
}

void core_api::GamePlayer_GetBubble_NewHistory(int capacity, int* count, int* ids) {
    ListBubbles(QuestType::QUEST_MAIN_AND_SUB, capacity, count, ids);
}

core_api::Bool core_api::GamePlayer_QuestReward(int id, OnRespNotifyCallBack_2IntArray answer) {
    return RequestReward(&Quests::Claim, id, answer);
}

core_api::Bool core_api::GamePlayer_QuestAllRewards(int type, OnRespNotifyCallBack_2IntArray answer) {
    return RequestReward(&Quests::ClaimAll, type, answer);
}

// Either way the quest must be a daily one that is still counting; BuyOff finishes it for credits,
// Drop gives it up without a reward.
core_api::Bool core_api::GamePlayer_NextQuest(int id, Bool useGem, OnRespNotifyCallBack_Int answer) {
    return Request(answer, [=] { return useGem ? The<Quests>().BuyOff(id) : The<Quests>().Drop(id); });
}

core_api::Bool core_api::GamePlayer_DeleteQuest(int id, OnRespNotifyCallBack_Int answer) {
    // A quest that belongs to an adventure stage is aborted there; Drop would refuse it unless it
    // were a daily quest.
    return Request(answer, [=] { return StageOfQuest(id) ? The<Adventures>().Abort(id) : The<Quests>().Drop(id); });
}

core_api::Bool core_api::GamePlayer_TakeBubble(int id, OnRespNotifyCallBack_Int answer) {
    return Request(answer, [=] { return The<Quests>().TakeBubble(id); });
}

int core_api::GamePlayer_GetDailyTargetScore() {
    return Guard([] { return The<Quests>().DailyScore(); });
}

core_api::Bool core_api::GamePlayer_IsDailyTargetReward(int8_t step) {
    return The<Quests>().IsTargetTaken(step);
}

// There is no answer callback here: success reaches the client through the targetClaimed
// notification with the step, a refusal through ReportRefusal.
core_api::Bool core_api::GamePlayer_DailyTargetReward(int8_t step) {
    return Request(
        [=] { return The<Quests>().ClaimTarget(step); },
        [=](Result result) { result == kSuccess ? The<Quests>().targetClaimed.CallNow(step) : ReportRefusal(result); });
}

void core_api::GamePlayer_RegistDailyTargetReward(OnRespNotifyCallBack_Int notify) {
    The<Quests>().targetClaimed.Register(notify);
}

void core_api::GamePlayer_RegistDailyTargetUpdate(OnRespNotifyCallBack_Void notify) {
    The<Quests>().targetsReset.Register(notify);
}

// FinishNews creates the notification when it is first asked for, so registering works before any
// quest of the type has finished.
void core_api::GamePlayer_RegistHistoryFinish(OnRespNotifyCallBack_Int notify) {
    The<Quests>().FinishNews(QuestType::QUEST_MAIN_AND_SUB).Register(notify);
}

void core_api::GamePlayer_RegistEventFinish(OnRespNotifyCallBack_Int notify) {
    The<Quests>().FinishNews(kEventQuest).Register(notify);
}

void core_api::GamePlayer_RegistAchievementFinish(OnRespNotifyCallBack_Int notify) {
    The<Quests>().FinishNews(kAchievementQuest).Register(notify);
}

void core_api::GamePlayer_RegistChallengeFinish(OnRespNotifyCallBack_Int notify) {
    The<Quests>().FinishNews(QuestType::QUEST_DAILY).Register(notify);
}

void core_api::GamePlayer_RegistAdventureFinish(OnRespNotifyCallBack_Int notify) {
    The<Quests>().FinishNews(kAdventureQuest).Register(notify);
}

void core_api::GamePlayer_RegistRaceFinish(OnRespNotifyCallBack_Int notify) {
    The<Quests>().FinishNews(kRaceQuest).Register(notify);
}

core_api::Bool core_api::GamePlayer_RegistRazeruReraQuestFinish(OnRespNotifyCallBack_Int notify) {
    // FinishNews folds all types of the pass onto this one, so this registration hears of its
    // daily quests too.
    The<Quests>().FinishNews(QuestType::QUEST_GP_MAIN).Register(notify);
    return true;
}

// The notification is posted by the daily reset and carries the time of the next one as its second
// value.
void core_api::GamePlayer_RegistNewChallengeResetNotify(OnRespNotifyCallBack_UInt2 notify) {
    The<Quests>().dayReset.Register(notify);
}

// Posted for each deed with its condition and the total over all subjects, not the count of a
// single quest.
void core_api::GamePlayer_RegistCounterChange(OnRespNotifyCallBack_Int2 notify) {
    The<Quests>().counted.Register(notify);
}

/// Deed condition subject amount
OFFLINE_TEST_ENTRY(Deed) {
    // The first argument is a condition as the quest table writes it, which is one more than the
    // deed kind: condition 5 becomes kind 4.
    Announce({static_cast<DeedKind>(arguments.Int(0) - 1), arguments.Int(1), arguments.Int(2)});
}
