#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/records/ActivityRecords.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/Pump.h"
#include "offline_core/frame/Table.h"

namespace offline {

using Activity = core_api::ActivityData;

inline Table<Activity> activityTable{"ActivityData"};
inline Table<ScoresData> scoreTable{"ScoresData"};
inline Table<DailyCheckInData> checkInTable{"DailyCheckInData"};
inline Table<RankingReward> prizeTable{"RankingReward"};

const DailyCheckInData* CheckInDay(const Activity& activity, int day);
/// The quests of an event that is made of them.
std::vector<int> QuestsOf(const Activity& activity);

/// The player's part in the present round of an event.
struct Participation {
    int id = 0;
    Time round = 0;
    int score = 0;
    int takenSteps = 0;  ///< A bit for each.
    int lastDay = 0;
    Time nextCheckIn = 0;
    std::array<int, 2> prizes{};  ///< No longer filled: a rank prize is worked out while the round collects results.
    std::array<int, 2> prizesTaken{};
    FIELDS(id, round, score, takenSteps, lastDay, nextCheckIn, prizes, prizesTaken);
};

struct ActivitiesState {
    std::vector<Participation> parts;
    FIELDS(parts);
};

/// The events. When a round has ended, its ranks give prizes while it collects results (a score and, for the guild's
/// prize, a guild needed); then everything starts over.
class Activities : public SavedDomain<ActivitiesState> {
public:
    /// A ranking's sort type is this plus the id of the event whose scores it ranks. Any other sorts by power, but
    /// for the destroyed troops and the hunters' points.
    static constexpr int kScoreSorts = 1000;
    /// The sort of the rankings window's destroyed-troops ranking.
    static constexpr int kDestroyedTroopsSort = 6;
    static constexpr int kHunterSort = 8;
    /// Rankings are answered in pages of this many rows.
    static constexpr int kRankingPage = 16;
    enum Status { kNoState = -1, kAnnounced = 0, kRunning = 1, kCollecting = 2 };

    /// Blank for an unknown event.
    Participation PartIn(int id) const;
    bool IsRunning(int id) const;
    Status StatusOf(int id) const;
    int Score(const Activity& activity) const;
    /// What a step's threshold is measured against: the guild's score for an event of the whole galaxy.
    int StepScore(const Activity& activity) const;
    bool CanTakeStep(const Activity& activity, int step) const;
    /// How many steps can be taken now.
    int StepsReady(const Activity& activity) const;
    bool CanCheckIn(const Activity& activity, int day) const;
    bool HasTakenPrize(int id, bool guild) const { return PartIn(id).prizesTaken[guild] != 0; }
    bool CanTakePrize(int id, bool guild) const;

    // Events made of groups of quests, one group a day, each group split among sub-events
    /// The sub-events of a group, in table order.
    static std::vector<const Activity*> GroupMembers(int group);
    /// The quests of every sub-event of every day.
    static std::vector<int> GroupQuests(const Activity& activity);
    int GroupComplete(const Activity& activity) const;
    bool CanTakeTreasure(const Activity& activity) const;
    /// The days of a group event that have begun, from 1; 0 before it starts.
    static int GroupDaysOpen(const Activity& activity);
    /// The rewards waiting on the days that have begun.
    GroupActivityRewardRedPoint GroupWaiting(const Activity& activity) const;

    /// The position is a step, from 0, the day of a check-in, from 1, or a quest event's quest, by its place among the
    /// event's conditions, from 0.
    Result Claim(int id, int position, int& drop);
    Result ClaimPrize(int id, bool guild, int& drop);

    /// The best first. Map 0 is every map; any other takes only the bases on that map. Destroyed troops rank by the
    /// ships a base has destroyed, every other sort outside the events by might.
    std::vector<RankingData> Ranking(int sortType, bool guilds, int map = 0) const;
    /// From 1; 0 when unranked.
    int OwnRank(int sortType, bool guilds, int map = 0) const;
    /// The player's or the own guild's place in rows that Ranking gave.
    int OwnRankIn(const std::vector<RankingData>& rows, bool guilds) const;

    void Connect() override;
    void StartNewPlayer() override;
    void Tick() override;

    Notification<OnRespNotifyCallBack_Int> rewardsChanged;
    Notification<OnRespNotifyCallBack_Int2> itemDropped;
    Notification<OnRespNotifyCallBack_Int3> huntRewarded;

private:
    Participation& Edit(int id);
    void Hear(const Deed& deed);
    int PrizeOf(const Activity& activity, bool guild) const;
    Result ClaimQuest(const Activity& activity, int position, int& drop);

    /// The days open of each group event at the last tick, to tell when another begins.
    std::map<int, int> m_DaysOpen;
    /// The steps ready of each event of the whole galaxy at the last tick, to tell when its guild's score opens
    /// another chest or no longer reaches one.
    std::map<int, int> m_StepsReady;
};

}  // namespace offline
