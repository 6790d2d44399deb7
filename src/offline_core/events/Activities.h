#pragma once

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
    std::array<int, 2> prizes{};  ///< The drop groups won in the last round, alone and with the guild.
    std::array<int, 2> prizesTaken{};
    FIELDS(id, round, score, takenSteps, lastDay, nextCheckIn, prizes, prizesTaken);
};

struct ActivitiesState {
    std::vector<Participation> parts;
    FIELDS(parts);
};

/// The events. When a round ends, its ranks become prizes to claim during the next, and everything else starts over.
class Activities : public SavedDomain<ActivitiesState> {
public:
    /// A ranking's sort type is this plus the id of the event whose scores it ranks. Any other sorts by power.
    static constexpr int kScoreSorts = 1000;

    /// Blank for an unknown event.
    Participation PartIn(int id) const;
    bool IsRunning(int id) const;
    int Score(const Activity& activity) const;
    bool CanTakeStep(const Activity& activity, int step) const;
    bool CanCheckIn(const Activity& activity, int day) const;
    bool HasTakenPrize(int id, bool guild) const { return PartIn(id).prizesTaken[guild] != 0; }
    bool CanTakePrize(int id, bool guild) const { return PartIn(id).prizes[guild] != 0 && !HasTakenPrize(id, guild); }

    /// The position is a step, from 0, or the day of a check-in, from 1.
    Result Claim(int id, int position, int& drop);
    Result ClaimPrize(int id, bool guild, int& drop);

    /// The best first.
    std::vector<RankingData> Ranking(int sortType, bool guilds) const;
    /// From 1; 0 when unranked.
    int OwnRank(int sortType, bool guilds) const;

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
};

}  // namespace offline
