/*
 * Keeps track of the player's quests: what was done, which quests that finishes, and which rewards
 * were taken. A deed comes in through Hear, is recorded in the tallies for all time, season, day
 * and running rounds, and FinishWhatIsDue then compares open quests with their goals. Finish lists
 * a quest as finished and posts its news; Claim moves it to the claimed list, which can open
 * followers and starts another check. A quest's state is nothing but its membership in the lists
 * of m_State. Season and round changes are followed before a deed is recorded, while the day turns
 * over in Tick.
 */
#include "offline_core/quests/Quests.h"

#include <algorithm>

#include "core_api/enums/QuestType.h"
#include "core_api/enums/RedpointType.h"
#include "offline_core/economy/Items.h"
#include "offline_core/events/Activities.h"
#include "offline_core/home/Buildings.h"
#include "offline_core/player/Player.h"
#include "offline_core/quests/Adventures.h"
#include "offline_core/quests/RedPoints.h"
#include "offline_core/session/Calendar.h"
#include "offline_core/shops/Schedules.h"
#include "offline_core/shops/SeasonPass.h"
#include "offline_core/tables/Constants.h"

namespace offline {

OFFLINE_DOMAIN(Quests, Stage::Progress);

namespace {

constexpr int kScorePerDailyQuest = 20;
constexpr int kBuyOffCredits = 30;
// Steps count from 1 and are added to both bases: step 1 reads constant 1791 and drop 81901, step
// 5 reads 1795 and 81905.
constexpr int kTargetConstants = 1790;
constexpr int kTargetDrops = 81900;
constexpr int kTargetSteps = 5;

bool Has(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

bool IsDaily(int type) {
    return type == QuestType::QUEST_DAILY || type == QuestType::QUEST_GP_DAILY;
}

// For these kinds the amount of a deed is the level reached, so adding amounts up would be
// meaningless. A kind missing here is summed instead.
bool ReachesLevel(DeedKind kind) {
    using enum DeedKind;
    return kind == BuildingUpgraded || kind == TechResearched || kind == BlueprintResearched ||
           kind == CaptainLevelled || kind == CaptainPromoted || kind == PlayerLevelled;
}

auto FindTally(auto& tallies, int condition, int subject) {
    return std::ranges::find_if(tallies,
                                [=](const Tally& t) { return t.condition == condition && t.subject == subject; });
}

// Adds a tally of 0 when there is none yet. The reference holds only until the next tally is added
// to the same vector, which may move its elements.
int& CountIn(std::vector<Tally>& tallies, int condition, int subject) {
    const auto found = FindTally(tallies, condition, subject);
    return found != tallies.end() ? found->count : tallies.emplace_back(Tally{condition, subject, 0}).count;
}

int Capped(std::int64_t amount) {
    return static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
}

// Writes up to two tallies, the sum under subject 0 and the one of the subject itself. Raising
// building 7 from level 4 to 5 adds 1 to the sum and sets the tally of 7 to 5; a deed of another
// kind with amount 200 adds 200 to both.
void Record(std::vector<Tally>& tallies, const Deed& deed) {
    int& total = CountIn(tallies, ConditionOf(deed.kind), 0);
    // The sum is formed in 64 bits and then cut off at the largest int, so a long-running count
    // stops there instead of wrapping round. The reference must be used up before the next
    // CountIn.
    total = Capped(std::int64_t{total} + WorthOf(deed));
    // Without a subject the sum was the whole record; going on would count the deed twice in the
    // same tally.
    if (deed.subject == 0) return;
    int& count = CountIn(tallies, ConditionOf(deed.kind), deed.subject);
    count = Capped(ReachesLevel(deed.kind) ? std::max<std::int64_t>(count, deed.amount) : count + deed.amount);
}

/// The schedule of the event whose quest this is, when that event runs in rounds; 0 for any other quest.
int RoundScheduleOf(int quest) {
    for (const Activity& activity : activityTable) {
        const Schedule* schedule = scheduleTable.Find(activity.m_ScheduleDataID);
        // A schedule with a duration below 1 has no rounds, so its quests count like any others.
        if (schedule && schedule->m_Duration >= 1 && std::ranges::count(QuestsOf(activity), quest) > 0)
            return schedule->m_ID;
    }
    return 0;
}

/// The schedules of the events made of quests that run in rounds.
std::vector<int> RoundSchedules() {
    std::vector<int> schedules;
    for (const Activity& activity : activityTable) {
        const Schedule* schedule = scheduleTable.Find(activity.m_ScheduleDataID);
        // Several events may share a schedule; it is listed once, so that FollowRounds looks at it
        // once per call.
        if (schedule && schedule->m_Duration >= 1 && !QuestsOf(activity).empty() &&
            std::ranges::count(schedules, schedule->m_ID) == 0)
            schedules.push_back(schedule->m_ID);
    }
    return schedules;
}

}  // namespace

int WorthOf(const Deed& deed) {
    return ReachesLevel(deed.kind) ? 1 : Capped(deed.amount);
}

bool Quests::IsClaimed(int id) const {
    return Has(m_State.claimed, id);
}

bool Quests::IsFinished(int id) const {
    return Has(m_State.finished, id);
}

// The order of the tests matters. A finished or claimed quest stays open whatever its other
// conditions say, and a battle quest depends on Begin alone, not on level or predecessor. For the
// rest the predecessor must be claimed; having finished it is not enough.
bool Quests::IsOpen(const QuestData& row) const {
    if (IsClaimed(row.m_ID) || IsFinished(row.m_ID)) return true;
    if (row.m_ConditionID == kBattleWon) return Has(m_State.begun, row.m_ID);
    if (IsPassQuest(row.m_Type) && !The<SeasonPass>().IsQuestOpen(row)) return false;
    return !Has(m_State.dropped, row.m_ID) && The<Player>().Profile().level >= row.m_LordLVmin &&
           (row.m_Prequest == 0 || IsClaimed(row.m_Prequest));
}

// Picks the one source that a quest counts from: the present building level, the tallies of its
// event's round, or those of the day, the season or all time. A missing tally means 0.
int Quests::Progress(const QuestData& row) const {
    // The buildings that the player starts with were no deed.
    if (row.m_ConditionID == ConditionOf(DeedKind::BuildingUpgraded) && row.m_ConditionValue2 != 0) {
        return The<Buildings>().Level(row.m_ConditionValue2);
    }
    // Until the quests have followed a season that has just begun, what they counted was the last one's.
    static const std::vector<Tally> kNone;
    if (const int schedule = RoundScheduleOf(row.m_ID)) {
        // An event's quest counts what was done while its present round runs, and nothing before the round has been
        // followed.
        const Time begin = scheduleTable.Get(schedule).Round().beginTime;
        const auto round = std::ranges::find(m_State.rounds, schedule, &RoundTallies::schedule);
        if (round == m_State.rounds.end() || round->begin != begin) return 0;
        const auto found = FindTally(round->tallies, row.m_ConditionID, row.m_ConditionValue2);
        return found == round->tallies.end() ? 0 : found->count;
    }
    const bool stale = m_State.seasonPeriod != 0 && m_State.seasonPeriod != The<SeasonPass>().State().period;
    // The daily test comes first, so a daily quest of the pass reads today's tallies and not the
    // season's.
    const std::vector<Tally>& tallies = IsDaily(row.m_Type)       ? m_State.today
                                        : IsPassQuest(row.m_Type) ? (stale ? kNone : m_State.season)
                                                                  : m_State.ever;
    const auto found = FindTally(tallies, row.m_ConditionID, row.m_ConditionValue2);
    return found == tallies.end() ? 0 : found->count;
}

std::optional<QuestInfo> Quests::Info(int id) const {
    const QuestData* row = questTable.Find(id);
    if (!row || !IsOpen(*row)) return {};
    QuestInfo info{id, row->m_Type, row->m_Prequest, row->m_ConditionID, row->m_GroupType, row->m_ConditionValue1};
    info.m_State = IsClaimed(id)    ? QuestInfo::STATE_COMPLETE
                   : IsFinished(id) ? QuestInfo::STATE_REWARD
                                    : QuestInfo::STATE_COUNTING;
    // Progress may run past the goal, so 7 of 5 shows as 5. A finished or claimed quest shows the
    // full goal without asking Progress, since a bought-off quest never reached it by counting.
    info.m_Count = info.m_State == QuestInfo::STATE_COUNTING ? std::min(Progress(*row), info.m_Goal) : info.m_Goal;
    return info;
}

std::vector<int> Quests::List(int type) const {
    std::vector<int> ids;
    for (const QuestData& row : questTable) {
        // DailyScore relies on the claimed daily quests staying in this list; without them it
        // would be 0.
        if (row.m_Type == type && IsOpen(row) && (IsDaily(type) || !IsClaimed(row.m_ID))) ids.push_back(row.m_ID);
    }
    return ids;
}

// Returns a copy in the order of finishing. Ids that the quest table no longer has are left out of
// the copy but stay in the saved list.
std::vector<int> Quests::Claimable(int type) const {
    std::vector<int> ids = m_State.finished;
    std::erase_if(ids, [type](int id) { return !questTable.Find(id) || questTable.Get(id).m_Type != type; });
    return ids;
}

std::vector<int> Quests::Bubbles(int type) const {
    std::vector<int> ids = Claimable(type);
    std::erase_if(ids, [this](int id) { return Has(m_State.bubblesTaken, id); });
    return ids;
}

// Pays out a finished quest and adds the goods to gained without clearing it, so that ClaimAll can
// gather several rewards in one list. An unknown id is kInvalid, one that is not finished kFail.
Result Quests::Claim(int id, Goods& gained) {
    const QuestData* row = questTable.Find(id);
    if (!row) return kInvalid;
    if (!IsFinished(id)) return kFail;
    // Drawn once, so that what is reported to the client is exactly what the wallet was granted.
    const Goods reward = Draw(row->m_Drop1);
    The<Wallet>().Grant(reward, Cause::kReward);
    The<Adventures>().CreditFavour(id);
    gained.insert(gained.end(), reward.begin(), reward.end());
    // The id must leave the finished list, or the quest could be claimed again.
    for (auto* list : {&m_State.finished, &m_State.begun, &m_State.bubblesTaken}) std::erase(*list, id);
    m_State.claimed.push_back(id);
    // Claiming can open followers, and these count what was done earlier, so one may already have
    // reached its goal.
    FinishWhatIsDue();
    The<RedPoints>().Publish();
    return kSuccess;
}

void Quests::Complete(int id) {
    // A quest already claimed is left alone, so calling this twice makes no second entry.
    if (!questTable.Find(id) || IsClaimed(id)) return;
    std::erase(m_State.finished, id);
    m_State.claimed.push_back(id);
    FinishWhatIsDue();
    The<RedPoints>().Publish();
}

Result Quests::ClaimAll(int type, Goods& gained) {
    // Claim erases from the finished list, so the loop runs over a copy. Quests that become
    // finished during the loop are not in it and wait for the next call.
    const std::vector<int> ids = Claimable(type);
    for (int id : ids) Claim(id, gained);
    return ids.empty() ? kFail : kSuccess;
}

bool Quests::IsCountingDaily(int id) const {
    const std::optional<QuestInfo> info = Info(id);
    return info && IsDaily(info->m_Type) && info->m_State == QuestInfo::STATE_COUNTING;
}

Result Quests::Drop(int id) {
    if (!IsCountingDaily(id)) return kFail;
    m_State.dropped.push_back(id);
    return kSuccess;
}

Result Quests::BuyOff(int id) {
    if (!IsCountingDaily(id)) return kFail;
    // Charged after the check, so a refused quest costs nothing, and before Finish, so an unpaid
    // one goes on counting.
    if (!The<Wallet>().Charge({{kCredits, kBuyOffCredits}}, Cause::kPrice)) return kNotEnoughResources;
    if (!IsFinished(id)) Finish(questTable.Get(id));
    return kSuccess;
}

// Takes away the bubble alone; the quest stays finished and its reward can still be claimed.
Result Quests::TakeBubble(int id) {
    if (!IsFinished(id) || Has(m_State.bubblesTaken, id)) return kFail;
    m_State.bubblesTaken.push_back(id);
    return kSuccess;
}

void Quests::Begin(int id) {
    m_State.begun.push_back(id);
}

void Quests::Abandon(int id) {
    std::erase(m_State.begun, id);
    // Forgets the wins, so that a quest begun again starts from 0 and does not finish on old
    // battles.
    CountIn(m_State.ever, kBattleWon, id) = 0;
}

// The tally's subject is the quest's own id. It goes straight into the tallies for all time, past
// Hear, so neither the day nor the season counts it and no counter news is posted.
void Quests::CountBattleWon(int id) {
    ++CountIn(m_State.ever, kBattleWon, id);
    FinishWhatIsDue();
}

// Three claimed daily quests make 60 points. Finished quests add nothing until claimed, and the
// daily quests of the pass do not count.
int Quests::DailyScore() const {
    const auto isClaimed = [this](int id) { return IsClaimed(id); };
    return kScorePerDailyQuest * static_cast<int>(std::ranges::count_if(List(QuestType::QUEST_DAILY), isClaimed));
}

bool Quests::IsTargetTaken(int step) const {
    return Has(m_State.targetsTaken, step);
}

Result Quests::ClaimTarget(int step) {
    if (step < 1 || step > kTargetSteps) return kInvalid;
    // The score is compared but not spent, so one score can open several steps, each once a day.
    if (IsTargetTaken(step) || DailyScore() < WholeConstant(kTargetConstants + step)) return kFail;
    m_State.targetsTaken.push_back(step);
    The<Wallet>().Grant(Draw(kTargetDrops + step), Cause::kReward);
    return kSuccess;
}

// The map makes an entry for a type on first use, so posting and registering may come in either
// order.
Notification<OnRespNotifyCallBack_Int>& Quests::FinishNews(int type) {
    return m_FinishNews[IsPassQuest(type) ? QuestType::QUEST_GP_MAIN : type];
}

void Quests::Connect() {
    OnDeed([this](const Deed& deed) { Hear(deed); });
    // Each source asks Claimable anew whenever the points are gathered, so a point vanishes once
    // its quest is claimed; taking the bubble does not remove it.
    const auto pointAt = [this](int type) { return [this, type] { return Claimable(type); }; };
    The<RedPoints>().AddSource(RedpointType::MISSION_NEW_HISTORY, pointAt(QuestType::QUEST_MAIN_AND_SUB));
    The<RedPoints>().AddSource(RedpointType::MISSION_ACHIEVEMENT, pointAt(kAchievementQuest));
    The<RedPoints>().AddSource(RedpointType::MISSION_NEW_CHALLENGE, pointAt(QuestType::QUEST_DAILY));
    The<RedPoints>().AddSource(RedpointType::PVE_PRESTIGE, pointAt(kAdventureQuest));
}

void Quests::StartNewPlayer() {
    m_State = {};  // What the other domains handed out at the start is not the player's doing.
    // Left at 0, the first Tick would take the day for over and reset at once.
    m_State.nextReset = NextDailyReset();
    FollowRounds();
    // Some goals, such as a building's level, are read from the present state and may be met from
    // the start.
    FinishWhatIsDue();
}

void Quests::FollowSeason() {
    const int period = The<SeasonPass>().State().period;
    if (period == m_State.seasonPeriod) return;
    const bool counted = m_State.seasonPeriod != 0;
    m_State.seasonPeriod = period;
    // A save from before seasons were counted apart keeps what its season has counted so far.
    if (!counted) {
        m_State.season = m_State.ever;
        return;
    }
    // The tallies and the lists must go together: with old tallies the reopened quests would
    // finish at once, and with old lists they would not reopen. Ids missing from the quest table
    // are kept here.
    m_State.season.clear();
    const auto ofPass = [](int id) { return questTable.Find(id) && IsPassQuest(questTable.Get(id).m_Type); };
    std::erase_if(m_State.finished, ofPass);
    std::erase_if(m_State.claimed, ofPass);
}

void Quests::FollowRounds() {
    for (const int id : RoundSchedules()) {
        const Time begin = scheduleTable.Get(id).Round().beginTime;
        auto round = std::ranges::find(m_State.rounds, id, &RoundTallies::schedule);
        if (round == m_State.rounds.end()) {
            // A save from before rounds were counted apart keeps what its round has counted so far.
            m_State.rounds.push_back({.schedule = id, .begin = begin, .tallies = m_State.ever});
            continue;
        }
        // The start time identifies the round. With 1000 stored, a begin of 1000 changes nothing,
        // while 2000 clears the tallies and reopens the quests of this schedule.
        if (round->begin == begin) continue;
        round->begin = begin;
        round->tallies.clear();
        const auto ofRound = [id](int quest) { return RoundScheduleOf(quest) == id; };
        for (auto* list : {&m_State.finished, &m_State.claimed, &m_State.bubblesTaken}) std::erase_if(*list, ofRound);
    }
}

void Quests::Tick() {
    FollowSeason();
    FollowRounds();
    // The next reset is worked out from the present, so an absence of several days brings one
    // reset and not one for each day.
    if (Now() < m_State.nextReset) return;
    // Ids that the quest table no longer has are dropped along with the daily ones.
    const auto startsOver = [](int id) { return !questTable.Find(id) || IsDaily(questTable.Get(id).m_Type); };
    for (auto* list : {&m_State.finished, &m_State.claimed, &m_State.dropped, &m_State.bubblesTaken}) {
        std::erase_if(*list, startsOver);
    }
    m_State.today.clear();
    m_State.targetsTaken.clear();
    m_State.nextReset = NextDailyReset();
    dayReset.Post(1, static_cast<std::uint32_t>(m_State.nextReset));
    targetsReset.Post();
}

void Quests::Hear(const Deed& deed) {
    // A new season or round must be noticed before recording; otherwise this deed would go into
    // the old tallies and be wiped with them.
    FollowSeason();
    FollowRounds();
    Record(m_State.ever, deed);
    Record(m_State.season, deed);
    Record(m_State.today, deed);
    // Between two rounds, while the last one collects its results, the events count nothing.
    for (RoundTallies& round : m_State.rounds)
        if (scheduleTable.Find(round.schedule) && scheduleTable.Get(round.schedule).IsRunning())
            Record(round.tallies, deed);
    // Read after recording, so the total sent already includes this deed.
    counted.Post(ConditionOf(deed.kind), CountIn(m_State.ever, ConditionOf(deed.kind), 0));
    FinishWhatIsDue();
}

void Quests::FinishWhatIsDue() {
    for (const QuestData& row : questTable) {
        // Tested afresh for each row, because Finish may claim a pass quest, which runs this
        // method again from within the loop. Each such step takes a quest out of counting, so the
        // nesting comes to an end.
        const bool counting = !IsClaimed(row.m_ID) && !IsFinished(row.m_ID) && IsOpen(row);
        if (counting && Progress(row) >= row.m_ConditionValue1) Finish(row);
    }
}

void Quests::Finish(const QuestData& row) {
    // Must come before Claim, which refuses a quest that is not on this list.
    m_State.finished.push_back(row.m_ID);
    FinishNews(row.m_Type).Post(row.m_ID);
    // The season pass has nothing to claim its quests with: their points are paid as they are done.
    if (Goods gained; IsPassQuest(row.m_Type)) Claim(row.m_ID, gained);
}

}  // namespace offline
