#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/enums/QuestType.h"
#include "core_api/records/ActivityRecords.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/Table.h"

namespace offline {

inline Table<QuestData> questTable{"QuestData"};

// The quest types that the client has no name for.
constexpr int kAchievementQuest = 3;
constexpr int kRaceQuest = 4;
constexpr int kEventQuest = 6;
/// The quest of a stage of an adventure; type 2 is the ad quest, which the client claims unseen.
constexpr int kAdventureQuest = 7;

/// The condition that counts a kind of deed, in the quest and score tables.
constexpr int ConditionOf(DeedKind kind) {
    return static_cast<int>(kind) + 1;
}

/// What a deed adds to a count: its amount, or 1 where the amount is a level.
int WorthOf(const Deed& deed);

/// How often a condition was met, or the best level reached. Subject 0 sums up all subjects.
struct Tally {
    int condition = 0;
    int subject = 0;
    int count = 0;
    FIELDS(condition, subject, count);
};

/// What the quests of the events that run in rounds have counted in the present round of a schedule.
struct RoundTallies {
    int schedule = 0;
    Time begin = 0;
    std::vector<Tally> tallies;
    FIELDS(schedule, begin, tallies);
};

struct QuestsState {
    std::vector<Tally> ever;
    std::vector<Tally> today;
    std::vector<int> begun;     ///< Stage and race quests, which the player starts by hand.
    std::vector<int> finished;  ///< Waiting to be claimed.
    std::vector<int> claimed;
    std::vector<int> dropped;
    std::vector<int> bubblesTaken;
    std::vector<int> targetsTaken;
    Time nextReset = 0;
    std::vector<Tally> season;  ///< Since the season pass's season began, which its quests count.
    int seasonPeriod = 0;       ///< The season that `season` counts; 0 in a save from before seasons counted apart.
    std::vector<RoundTallies> rounds;
    FIELDS(ever, today, begun, finished, claimed, dropped, bubblesTaken, targetsTaken, nextReset, season, seasonPeriod,
           rounds);
};

/// The quests. One opens when its predecessor is claimed, and counts what the player has done before that too.
class Quests : public SavedDomain<QuestsState> {
public:
    /// The condition of stage and race quests; its subject is the quest.
    static constexpr int kBattleWon = 100;

    /// None for a quest that has not opened.
    std::optional<QuestInfo> Info(int id) const;
    bool IsClaimed(int id) const;
    bool IsFinished(int id) const;
    /// The open quests of a type, with the claimed ones only if the type starts over every day.
    std::vector<int> List(int type) const;
    std::vector<int> Claimable(int type) const;
    std::vector<int> Bubbles(int type) const;

    Result Claim(int id, Goods& gained);
    Result ClaimAll(int type, Goods& gained);
    /// Gives up a daily quest until tomorrow.
    Result Drop(int id);
    /// Finishes a daily quest for credits.
    Result BuyOff(int id);
    Result TakeBubble(int id);

    /// Closes a quest that is done elsewhere, without its reward, and opens those that follow it.
    void Complete(int id);
    void Begin(int id);
    /// Closes a begun quest and forgets its battles.
    void Abandon(int id);
    void CountBattleWon(int id);

    int DailyScore() const;
    bool IsTargetTaken(int step) const;
    Result ClaimTarget(int step);

    /// The news that a quest of this type is finished. The types of the season pass share one.
    Notification<OnRespNotifyCallBack_Int>& FinishNews(int type);
    Notification<OnRespNotifyCallBack_UInt2> dayReset;
    Notification<OnRespNotifyCallBack_Void> targetsReset;
    Notification<OnRespNotifyCallBack_Int> targetClaimed;
    Notification<OnRespNotifyCallBack_Int2> counted;

    void Connect() override;
    void StartNewPlayer() override;
    void Tick() override;

private:
    bool IsOpen(const QuestData& row) const;
    bool IsCountingDaily(int id) const;
    int Progress(const QuestData& row) const;
    void Hear(const Deed& deed);
    void FinishWhatIsDue();
    /// A new season counts its quests afresh.
    void FollowSeason();
    /// A new round of an event counts its quests afresh, and takes back what the last one finished and claimed.
    void FollowRounds();
    void Finish(const QuestData& row);

    std::map<int, Notification<OnRespNotifyCallBack_Int>> m_FinishNews;
};

}  // namespace offline
