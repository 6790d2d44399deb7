/*
 * Keeps the player's part in timed events, ranks the bases and guilds against each other, and pays
 * out rewards. Deeds arrive through Connect into Hear, which adds to the score of running events,
 * while Tick compares each event's round with the recorded one and starts the record over when
 * they differ. State lives in m_State.parts: PartIn reads a copy and Edit changes a record,
 * creating it at need. Claims first pass a check such as CanTakeStep, then mark the reward as
 * taken, then grant the drawn goods and post rewardsChanged. Rankings are not stored but built
 * afresh on each call.
 */
#include "offline_core/events/Activities.h"

#include <algorithm>
#include <utility>

#include "core_api/enums/ActivityType.h"
#include "offline_core/economy/Items.h"
#include "offline_core/galaxy/events/Hunter.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/player/Player.h"
#include "offline_core/quests/Quests.h"
#include "offline_core/session/Calendar.h"
#include "offline_core/shops/Schedules.h"
#include "offline_core/tables/Constants.h"

namespace offline {

OFFLINE_DOMAIN(Activities, Stage::Progress);

namespace {

// Multiplied by the base's level this gives the middle of its score range: a level 10 base is
// worth 600, so it scores from 300 to 900.
constexpr int kNeighbourScorePerLevel = 60;
/// The length of an event's day, in seconds, after which a group event opens its next day.
constexpr int kEventDayConstant = 1822;

/// A neighbour's score in one event: its level's worth, from half to one and a half of it by how keen it is on that
/// event, so that two events running side by side do not rank alike.
std::uint32_t NeighbourScore(const Activity& activity, const Base& base) {
    // The mix depends on nothing but the two ids, so a neighbour keeps the same keenness for an
    // event from call to call and its rank does not jump about. The product may wrap around, which
    // is well defined for unsigned numbers.
    const std::uint64_t mix =
        (static_cast<std::uint64_t>(base.id) + static_cast<std::uint64_t>(activity.m_ID) * 7919u) *
        0x9E3779B97F4A7C15ull;
    // The upper half of the mix modulo 101 gives 0 to 100, so keen is a percentage from 50 to 150,
    // both ends included.
    const auto keen = static_cast<std::uint32_t>(50 + (mix >> 32) % 101);
    // Multiplying before dividing keeps the precision; the fraction is dropped. Level 7 with keen
    // 55 gives 420 * 55 / 100 = 231.
    return static_cast<std::uint32_t>(base.level * kNeighbourScorePerLevel) * keen / 100;
}

bool Lists(const Activity& activity, int id) {
    return std::ranges::count(activity.m_ConditionType, id) > 0;
}

// Folds one member into its guild's row, making the row on the first member met. A base whose
// guild has no banner adds nothing, which also keeps bases without a known guild out of guild
// rankings.
void AddToGuild(std::vector<RankingData>& rows, const Base& member, std::uint32_t value) {
    const Banner* banner = The<Neighbours>().FindBanner(member.guild);
    if (!banner) return;
    const auto found = std::ranges::find(rows, std::uint64_t{member.guild}, &RankingData::id);
    RankingData& row = found != rows.end() ? *found : rows.emplace_back();
    row.id = member.guild;
    row.name = banner->name;
    row.GShortName = banner->tag;
    row.GuildColor = static_cast<std::uint8_t>(banner->Colour());
    // Packs the four badge parts one byte each, part 0 lowest: 1, 2, 3, 4 become 0x04030201. This
    // runs again for each member, but OR-ing the same bytes in leaves the icon as it was.
    for (int part = 0; part < 4; ++part) row.LordIDorGuildIcon |= (banner->badge[part] & 0xFFu) << (8 * part);
    // Overwritten by each member, so the row ends with the map of the last one added.
    row.mapID = static_cast<std::uint16_t>(member.cell.map);
    row.value += value;
}

RankingData RowOf(const Base& base, std::uint32_t value) {
    RankingData row;
    row.id = base.id;
    row.name = base.name;
    row.value = value;
    row.LordIDorGuildIcon = base.portrait;
    row.mapID = static_cast<std::uint16_t>(base.cell.map);
    if (const Banner* banner = The<Neighbours>().FindBanner(base.guild)) row.GShortName = banner->tag;
    return row;
}

}  // namespace

// Null when the event's check-in group has no row for that day; callers use this as the test of
// whether the day exists.
const DailyCheckInData* CheckInDay(const Activity& activity, int day) {
    return checkInTable.FindIf([&](const DailyCheckInData& row) {
        return row.m_CheckInGroup == activity.m_CheckInGroup && row.m_Days == day;
    });
}

std::vector<int> QuestsOf(const Activity& activity) {
    std::vector<int> ids;
    // Other kinds keep something else than their own quests among their conditions, such as group
    // ids, so they must not be read as quests here.
    if (activity.m_ActivityType != ActivityType::DESIGNATE) return ids;
    std::ranges::copy_if(activity.m_ConditionType, std::back_inserter(ids), [](int id) { return id != 0; });
    return ids;
}

// Returns a copy, and a blank one for an event without a record, so reading does not add records
// to the saved state.
Participation Activities::PartIn(int id) const {
    const auto found = std::ranges::find(m_State.parts, id, &Participation::id);
    return found == m_State.parts.end() ? Participation{} : *found;
}

// The reference points into a vector: another Edit that adds a record may move the storage, so use
// it at once and do not keep it.
Participation& Activities::Edit(int id) {
    const auto found = std::ranges::find(m_State.parts, id, &Participation::id);
    return found != m_State.parts.end() ? *found : m_State.parts.emplace_back(Participation{.id = id});
}

bool Activities::IsRunning(int id) const {
    const Activity* activity = activityTable.Find(id);
    return activity && IsScheduled(activity->m_ScheduleDataID);
}

// The values are ordered, and callers rely on it: a test for less than kRunning turns away both
// unknown and merely announced events.
Activities::Status Activities::StatusOf(int id) const {
    const Activity* activity = activityTable.Find(id);
    if (!activity) return kNoState;
    if (IsRunning(id)) return kRunning;
    return IsCollecting(activity->m_ScheduleDataID) ? kCollecting : kAnnounced;
}

// Hear stores points only for integral and mob-killing events, while QuestsOf is empty for all but
// designate ones. A designate event's score is therefore the number of its claimed quests, read
// from Quests each time.
int Activities::Score(const Activity& activity) const {
    const auto isClaimed = [](int quest) { return The<Quests>().IsClaimed(quest); };
    return PartIn(activity.m_ID).score + static_cast<int>(std::ranges::count_if(QuestsOf(activity), isClaimed));
}

int Activities::StepScore(const Activity& activity) const {
    if (activity.m_ActivityType != ActivityType::INTEGRAL || activity.m_LevelTag != ActivityLevelTag::GALAXY)
        return Score(activity);
    const GuildId guild = OwnGuild();
    // Without a known guild no threshold above 0 can be reached, so no step opens, whatever the
    // player has scored alone.
    if (guild == 0 || !The<Neighbours>().FindBanner(guild)) return 0;
    // The guild's row of the event's ranking, summed as it is, without ranking every guild: the clock asks for it
    // every second.
    std::uint32_t score = static_cast<std::uint32_t>(Score(activity));
    // The player's own base is skipped because its real score is already in the sum; a neighbour's
    // made-up score for it would count it twice.
    for (const Base& base : The<Neighbours>().All())
        if (!IsSelf(base.id) && base.guild == guild) score += NeighbourScore(activity, base);
    return static_cast<int>(score);
}

// Steps are taken while the event runs, and while it collects results.
bool Activities::CanTakeStep(const Activity& activity, int step) const {
    // The range check also guards the array access and the shift below, so it has to come first.
    if (step < 0 || step >= std::ssize(activity.m_Integral) || StatusOf(activity.m_ID) < kRunning) return false;
    const int threshold = activity.m_Integral[step];
    // A threshold of 0 marks a step that does not exist. Bit n of takenSteps stands for step n, so
    // 5 means that steps 0 and 2 are taken.
    return threshold > 0 && threshold <= StepScore(activity) && (PartIn(activity.m_ID).takenSteps & (1 << step)) == 0;
}

// The same test as CanTakeStep, but score and bits are read once for the whole loop, as StepScore
// may walk through every base. With thresholds 100, 300 and 600, a score of 350 and step 0 taken,
// one step is ready.
int Activities::StepsReady(const Activity& activity) const {
    if (StatusOf(activity.m_ID) < kRunning) return 0;
    const int score = StepScore(activity);
    const int taken = PartIn(activity.m_ID).takenSteps;
    int ready = 0;
    for (int step = 0; step < std::ssize(activity.m_Integral); ++step) {
        const int threshold = activity.m_Integral[step];
        ready += threshold > 0 && threshold <= score && (taken & (1 << step)) == 0;
    }
    return ready;
}

bool Activities::CanTakePrize(int id, bool guild) const {
    const Activity* activity = activityTable.Find(id);
    // The status is checked before PrizeOf, which builds a whole ranking, so outside the
    // collecting phase this stays cheap.
    return activity && StatusOf(id) == kCollecting && PrizeOf(*activity, guild) != 0 && !HasTakenPrize(id, guild);
}

// Groups

std::vector<const Activity*> Activities::GroupMembers(int group) {
    std::vector<const Activity*> members;
    // An unused day holds group 0; without this guard it would gather the events that belong to no
    // group.
    if (group <= 0) return members;
    for (const Activity& activity : activityTable)
        if (activity.m_ActGroupID == group) members.push_back(&activity);
    return members;
}

std::vector<int> Activities::GroupQuests(const Activity& activity) {
    std::vector<int> quests;
    // The conditions of this kind are group ids, not quests: each leads to the group's sub-events,
    // and their conditions are the quests. A quest listed by two sub-events is counted twice, in
    // the total as in the completed count.
    if (activity.m_ActivityType != ActivityType::KIND_11) return quests;
    for (int group : activity.m_ConditionType)
        for (const Activity* member : GroupMembers(group))
            for (int quest : member->m_ConditionType)
                if (quest > 0) quests.push_back(quest);
    return quests;
}

int Activities::GroupComplete(const Activity& activity) const {
    const auto isClaimed = [](int quest) { return The<Quests>().IsClaimed(quest); };
    return static_cast<int>(std::ranges::count_if(GroupQuests(activity), isClaimed));
}

// The treasure waits at position 0 for a group that has ended with at least one part done.
bool Activities::CanTakeTreasure(const Activity& activity) const {
    // Bit 0 of takenSteps records the treasure as taken; Claim sets it.
    return activity.m_ActivityType == ActivityType::KIND_11 && StatusOf(activity.m_ID) == kCollecting &&
           GroupComplete(activity) >= 1 && activity.m_DropGroupID[0] > 0 && (PartIn(activity.m_ID).takenSteps & 1) == 0;
}

int Activities::GroupDaysOpen(const Activity& activity) {
    const Schedule* schedule = scheduleTable.Find(activity.m_ScheduleDataID);
    if (!schedule) return 0;
    const Time begin = schedule->Round().beginTime;
    const Time now = Now();
    if (now < begin) return 0;
    const int dayLength = WholeConstant(kEventDayConstant);
    // Guards the division below; with no usable day length a started event stays on its first day.
    if (dayLength <= 0) return 1;
    // With a day of 86400 seconds, 90000 seconds after the start gives 1 + 1 = 2. The number goes
    // on growing after the last day, so callers have to limit it themselves.
    return static_cast<int>((now - begin) / dayLength) + 1;
}

// A day still to come cannot be chosen on the event's page, so what its quests have earned waits uncounted until it
// opens.
GroupActivityRewardRedPoint Activities::GroupWaiting(const Activity& activity) const {
    // Counts quests that are finished but not yet claimed, per tab, per day and in total, and adds
    // the treasure to the total at the end.
    GroupActivityRewardRedPoint waiting;
    const int open = GroupDaysOpen(activity);
    for (int day = 0;
         day < std::ssize(waiting.DayRewardCount) && day < std::ssize(activity.m_ConditionType) && day < open; ++day) {
        const std::vector<const Activity*> members = GroupMembers(activity.m_ConditionType[day]);
        // Each day has three places in QuestRewardCount, so tab 1 of day index 2 is at 3 * 2 + 1 =
        // 7. A fourth sub-event would spill into the next day's places, hence the limit.
        for (int tab = 0; tab < std::ssize(members) && tab < 3; ++tab) {
            int ready = 0;
            for (int quest : members[tab]->m_ConditionType)
                if (quest > 0 && The<Quests>().IsFinished(quest) && !The<Quests>().IsClaimed(quest)) ++ready;
            waiting.QuestRewardCount.at(3 * day + tab) = ready;
            waiting.DayRewardCount.at(day) += ready;
            waiting.TotalRewardCount += ready;
        }
    }
    waiting.TresureCount = CanTakeTreasure(activity) ? 1 : 0;
    waiting.TotalRewardCount += waiting.TresureCount;
    return waiting;
}

bool Activities::CanCheckIn(const Activity& activity, int day) const {
    const Participation part = PartIn(activity.m_ID);
    // Days are taken strictly in order, from day 1 while lastDay is 0; a missed calendar day only
    // delays the next one and skips nothing.
    return IsRunning(activity.m_ID) && CheckInDay(activity, day) && day == part.lastDay + 1 &&
           Now() >= part.nextCheckIn;
}

// The event's type decides what the position means and which check applies. On refusal drop is
// left as it came in.
Result Activities::Claim(int id, int position, int& drop) {
    const Activity* activity = activityTable.Find(id);
    if (!activity) return kInvalid;
    if (activity->m_ActivityType == ActivityType::DAILY_CHECK_IN) {
        if (!CanCheckIn(*activity, position)) return kFail;
        // CanCheckIn has just found this row, so the pointer is not null here.
        drop = CheckInDay(*activity, position)->m_DropGroupData;
        Edit(id).lastDay = position;
        // Holds the next day back until the daily reset, even though lastDay already makes it the
        // next in order.
        Edit(id).nextCheckIn = NextDailyReset();
    } else if (activity->m_ActivityType == ActivityType::DESIGNATE) {
        // Returns at once: the quest is claimed through Quests, and the grant at the end of this
        // method must not run for it.
        return ClaimQuest(*activity, position, drop);
    } else if (activity->m_ActivityType == ActivityType::KIND_11) {
        if (position != 0 || !CanTakeTreasure(*activity)) return kFail;
        drop = activity->m_DropGroupID[0];
        Edit(id).takenSteps |= 1;
    } else {
        if (!CanTakeStep(*activity, position)) return kFail;
        drop = activity->m_DropGroupID[position];
        Edit(id).takenSteps |= 1 << position;
    }
    // Reached only once a branch has marked its reward as taken, so a repeated claim is refused.
    The<Wallet>().Grant(Draw(drop), Cause::kReward);
    rewardsChanged.Post(kSuccess);
    return kSuccess;
}

// A quest event's position is the place of one of its quests among its conditions, whose own reward it pays; claimed,
// the quest counts towards the event's score.
Result Activities::ClaimQuest(const Activity& activity, int position, int& drop) {
    if (position < 0 || position >= std::ssize(activity.m_ConditionType) || StatusOf(activity.m_ID) < kRunning)
        return kFail;
    const int quest = activity.m_ConditionType[position];
    const QuestData* row = questTable.Find(quest);
    // The quest must exist and be finished; an empty place among the conditions holds 0 and is
    // refused.
    if (quest <= 0 || !row || !The<Quests>().IsFinished(quest)) return kFail;
    Goods gained;
    // A refusal by Quests is passed on with its own code. On success nothing is stored here, since
    // Score asks Quests which quests are claimed.
    if (const Result claimed = The<Quests>().Claim(quest, gained); claimed != kSuccess) return claimed;
    drop = row->m_Drop1;
    rewardsChanged.Post(kSuccess);
    return kSuccess;
}

Result Activities::ClaimPrize(int id, bool guild, int& drop) {
    if (!CanTakePrize(id, guild)) return kFail;
    drop = PrizeOf(*activityTable.Find(id), guild);
    // The flag is the index: 0 for the player's prize and 1 for the guild's, so taking one leaves
    // the other open.
    Edit(id).prizesTaken[guild] = 1;
    The<Wallet>().Grant(Draw(drop), Cause::kReward);
    rewardsChanged.Post(kSuccess);
    return kSuccess;
}

std::vector<RankingData> Activities::Ranking(int sortType, bool guilds, int map) const {
    // Sort 1007 looks up event 7. When no event is found the pointer stays null and the bases rank
    // by power or by one of the special sorts.
    const Activity* activity = activityTable.Find(sortType - kScoreSorts);
    std::vector<RankingData> rows;
    for (const Base& stored : The<Neighbours>().All()) {
        const Base base = The<Neighbours>().Find(stored.id).value();
        // Bases are filtered before they are summed, so a guild's value on one map counts only its
        // bases there.
        if (map > 0 && base.cell.map != map) continue;
        auto value = static_cast<std::uint32_t>(sortType == kDestroyedTroopsSort ? base.kills : base.power);
        if (activity) value = IsSelf(base.id) ? Score(*activity) : NeighbourScore(*activity, base);
        if (sortType == kHunterSort)
            value = IsSelf(base.id) ? The<Hunter>().Points() : Hunter::NeighbourPoints(base.level);
        if (guilds) {
            // A guild keeps its row even with a value of 0, while a single base without any value
            // is left out below.
            AddToGuild(rows, base, value);
        } else if (value > 0) {
            rows.push_back(RowOf(base, value));
        }
    }
    // Equal values keep the order in which they were added, and ranks are not shared: 900, 700,
    // 700 become ranks 1, 2 and 3.
    std::ranges::stable_sort(rows, std::greater{}, &RankingData::value);
    for (std::size_t index = 0; index < rows.size(); ++index) rows[index].rank = static_cast<std::uint16_t>(index + 1);
    return rows;
}

int Activities::OwnRank(int sortType, bool guilds, int map) const {
    return OwnRankIn(Ranking(sortType, guilds, map), guilds);
}

// The flag must match the one the rows were ranked with, since their ids are guild ids in one case
// and base ids in the other.
int Activities::OwnRankIn(const std::vector<RankingData>& rows, bool guilds) const {
    const std::uint64_t own = guilds ? std::int64_t{OwnGuild()} : The<Player>().Id();
    const auto found = std::ranges::find(rows, own, &RankingData::id);
    return found == rows.end() ? 0 : found->rank;
}

int Activities::PrizeOf(const Activity& activity, bool guild) const {
    // The player needs a score of their own even for the guild's prize.
    if (Score(activity) == 0 || (guild && OwnGuild() == 0)) return 0;
    const int rank = OwnRank(kScoreSorts + activity.m_ID, guild);
    const int group = guild ? activity.m_RankRewardID2 : activity.m_RankRewardID1;
    // Both ends of a rank span belong to it: with spans 1 to 1 and 2 to 10, rank 7 gets the second
    // prize. A rank outside every span gives 0, which means no prize.
    const RankingReward* prize = prizeTable.FindIf([=](const RankingReward& row) {
        return row.m_RankGroup == group && row.m_RankBegin <= rank && rank <= row.m_RankEnd;
    });
    return prize ? prize->m_DropGroupDataID : 0;
}

void Activities::Connect() {
    OnDeed([this](const Deed& deed) { Hear(deed); });
}

void Activities::StartNewPlayer() {
    m_State = {};  // What the other domains handed out at the start scores nothing.
    // Records the present rounds at once. Otherwise points earned before the next tick would sit
    // in a record with round 0 and be wiped by that tick.
    Tick();
}

void Activities::Tick() {
    for (const Activity& activity : activityTable) {
        if (activity.m_ActivityType == ActivityType::KIND_11) {
            // A group event's new day brings its earned rewards into the counts.
            const int open = GroupDaysOpen(activity);
            // The first tick only notes the value, since there is nothing to compare it with. The
            // map is not part of the saved state.
            const auto [known, added] = m_DaysOpen.try_emplace(activity.m_ID, open);
            if (!added && std::exchange(known->second, open) != open) rewardsChanged.Post(kSuccess);
        }
        if (activity.m_ActivityType == ActivityType::INTEGRAL && activity.m_LevelTag == ActivityLevelTag::GALAXY) {
            // The guild's score opens its chests, and it moves with no deed of the player's: as the player joins or
            // leaves a guild, and as its members come and go.
            const int ready = StepsReady(activity);
            const auto [known, added] = m_StepsReady.try_emplace(activity.m_ID, ready);
            if (!added && std::exchange(known->second, ready) != ready) rewardsChanged.Post(kSuccess);
        }
        const Schedule* schedule = scheduleTable.Find(activity.m_ScheduleDataID);
        const Time round = schedule ? schedule->Round().beginTime : 0;
        // An event without a schedule has round 0, which equals that of a blank record, so it is
        // left alone.
        if (round == PartIn(activity.m_ID).round) continue;
        // Replaces the whole record, so score, steps, check-in days and taken prizes all start
        // over, and rewards left unclaimed lapse.
        Edit(activity.m_ID) = {.id = activity.m_ID, .round = round};
        rewardsChanged.Post(kSuccess);
    }
}

// Each matching score row adds to each running event that lists the row's group, so one deed can
// score in several events, or more than once in the same one.
void Activities::Hear(const Deed& deed) {
    for (const ScoresData& row : scoreTable) {
        if (row.m_ConditionType != ConditionOf(deed.kind)) continue;
        for (const Activity& activity : activityTable) {
            const bool scored =
                activity.m_ActivityType == ActivityType::INTEGRAL || activity.m_ActivityType == ActivityType::KILL_MOB;
            // Scores stand still once the event stops running, so the ranks that decide the prizes
            // no longer move through the player's deeds.
            if (!scored || !Lists(activity, row.m_GroupID) || !IsRunning(activity.m_ID)) continue;
            // A deed worth 3 under a row with m_Value1 of 20 adds 60 points.
            Edit(activity.m_ID).score += WorthOf(deed) * row.m_Value1;
            rewardsChanged.Post(kSuccess);
        }
    }
}

}  // namespace offline
