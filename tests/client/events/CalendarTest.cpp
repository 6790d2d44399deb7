#include <ctime>
#include <optional>
#include <string>

#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/events/special/UI_SV_Activity.h"
#include "core_api/enums/GameResult.h"
#include "platform/scene/Time.h"
#include "support/CoreTest.h"

// Every event of the tables, played at the first and the last minute of the period that its page shows, at the
// first minute after it, and at the first minute of its next round: it takes a deed and offers what the deed earns
// exactly while its dates say so, and the next round starts with nothing of the last.

namespace {

constexpr uint32_t kDay = 24 * 3600;

/// Midnight UTC of a date written "yyyy/MM/dd".
std::optional<uint32_t> Midnight(const std::string& date) {
    std::tm parts{};
    if (std::sscanf(date.c_str(), "%d/%d/%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday) != 3) return {};
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<uint32_t>(timegm(&parts));
}

/// The first second of the period's first day and of the day after its last, as "UTC yyyy/MM/dd - yyyy/MM/dd" shows.
struct Period {
    uint32_t begin = 0, after = 0;
};

std::optional<Period> ShownPeriod(int activity) {
    const std::string text = UI_SV_Activity::GetActivityTimeStr(activity, SV_EventTimeType::Period);
    if (text.size() != std::string("UTC 2026/01/05 - 2026/01/11").size()) return {};
    const std::optional<uint32_t> begin = Midnight(text.substr(4, 10)), last = Midnight(text.substr(17, 10));
    if (!begin || !last) return {};
    return Period{*begin, *last + kDay};
}

std::vector<int> AllEvents() {
    int count = 0;
    std::vector<int> ids;
    SysPluginActivity::GetActivityList(count, ids);
    return ids;
}

int lastResult = 0;

void KeepResult(int result, int...) {
    lastResult = result;
}

bool Claim(int activity, int position) {
    lastResult = -1;
    if (!SysPluginActivity::RewardActivity(activity, position, CoreCallback<&KeepResult>)) return false;
    CoreSession::StepUntil([] { return lastResult != -1; });
    return lastResult == kResultSuccess;
}

int Score(int activity) {
    int score = 0, taken = 0;
    SysPluginActivity::GetActivityScoreStatus(activity, score, taken);
    return score;
}

/// A deed of the kind that a quest or a score group counts, once, or in that amount.
void Do(int condition, int subject, int amount) {
    Offline("Deed", condition, subject, amount);
    CoreSession::Step(2);
}

/// What can be checked of an event: whether a deed counts now, and whether the round it shows is untouched.
class Event {
public:
    explicit Event(const ActivityData& data) : m_Data(data) {}

    const ActivityData& Data() const { return m_Data; }

    /// Does the event count a deed now, and offer what it earned? Empty when it has nothing that counts deeds.
    std::optional<bool> Counts() const {
        switch (m_Data.m_ActivityType) {
            case ActivityType::INTEGRAL:
            case ActivityType::KILL_MOB: return CountsScore();
            case ActivityType::DESIGNATE: return CountsQuest();
            // A group counts through the quests of its parts, its first day's first.
            case ActivityType::KIND_11:
                for (const int id : AllEvents())
                    if (const Maybe<ActivityData> part = SysPluginActivity::GetActivityData(id);
                        part && part->m_ActGroupID == m_Data.m_ConditionType[0])
                        return Event(*part).CountsQuest();
                return false;
            case ActivityType::DAILY_CHECK_IN: {
                int days = 0, last = 0;
                SysPluginActivity::GetActivityCheckinStatus(m_Data.m_ID, days, last);
                return Claim(m_Data.m_ID, last + 1);
            }
            default: return {};
        }
    }

    /// Whether the events window lists it.
    bool Listed() const { return !UI_SV_Activity::IsActivityEnd(m_Data.m_ID); }

    /// Empty when nothing of an earlier round shows, else what does.
    std::string LeftOver() const {
        switch (m_Data.m_ActivityType) {
            case ActivityType::INTEGRAL:
            case ActivityType::KILL_MOB: {
                int score = 0, taken = 0;
                SysPluginActivity::GetActivityScoreStatus(m_Data.m_ID, score, taken);
                return score == 0 && taken == 0
                           ? ""
                           : "a score of " + std::to_string(score) + ", taken " + std::to_string(taken);
            }
            case ActivityType::DESIGNATE:
                for (const int quest : m_Data.m_ConditionType) {
                    const Maybe<QuestInfo> info = quest > 0 ? SyspluginQuest::GetQuestInfo(quest) : Maybe<QuestInfo>();
                    if (info && (info->GetState() != QuestInfo::STATE_COUNTING || info->m_Count != 0))
                        return "quest " + std::to_string(quest) + " in state " + std::to_string(info->GetState()) +
                               " at " + std::to_string(info->m_Count);
                }
                return "";
            case ActivityType::KIND_11: {
                const int done = SysPluginActivity::GetGroupActivityCompleteCount(m_Data.m_ID);
                const Maybe<GroupActivityRewardRedPoint> waiting =
                    SysPluginActivity::GetGroupActivityRedPoint(m_Data.m_ID);
                const int offered = waiting ? waiting->TotalRewardCount : 0;
                return done == 0 && offered == 0
                           ? ""
                           : std::to_string(done) + " parts done, " + std::to_string(offered) + " rewards offered";
            }
            case ActivityType::DAILY_CHECK_IN: {
                int days = 0, last = 0;
                SysPluginActivity::GetActivityCheckinStatus(m_Data.m_ID, days, last);
                return last == 0 ? "" : "checked in to day " + std::to_string(last);
            }
            default: return "";
        }
    }

private:
    // A deed of its first score group raises the score, and a score that reaches a step's threshold takes it.
    bool CountsScore() const {
        const std::vector<ScoresData> rows = SysPluginActivity::GetScoresDataArrayByGroupID(m_Data.m_ConditionType[0]);
        if (rows.empty()) return false;
        const int before = Score(m_Data.m_ID);
        Do(rows.front().m_ConditionType, 0, 1);
        if (Score(m_Data.m_ID) <= before) return false;
        if (m_Data.m_ActivityType != ActivityType::INTEGRAL) return true;
        // The first step that is not yet taken, reached by as much more of the deed as it needs.
        int score = 0, taken = 0;
        SysPluginActivity::GetActivityScoreStatus(m_Data.m_ID, score, taken);
        for (int step = 0; step < std::ssize(m_Data.m_Integral); ++step) {
            if ((taken & (1 << step)) != 0 || m_Data.m_Integral[step] < 1) continue;
            for (int tries = 0; Score(m_Data.m_ID) < m_Data.m_Integral[step] && tries < 5000; ++tries)
                Do(rows.front().m_ConditionType, 0, 1);
            return Claim(m_Data.m_ID, step);
        }
        return true;
    }

    // A deed of one of its quests still counting adds to that quest; one that it finishes can be claimed.
    bool CountsQuest() const {
        for (int position = 0; position < std::ssize(m_Data.m_ConditionType); ++position) {
            const int quest = m_Data.m_ConditionType[position];
            const Maybe<QuestInfo> info = quest > 0 ? SyspluginQuest::GetQuestInfo(quest) : Maybe<QuestInfo>();
            const Maybe<QuestData> row = SyspluginQuest::GetQuestData(quest);
            if (!info || !row || info->GetState() != QuestInfo::STATE_COUNTING) continue;
            Do(row->m_ConditionID, row->m_ConditionValue2, 1);
            const Maybe<QuestInfo> after = SyspluginQuest::GetQuestInfo(quest);
            if (!after) return false;
            if (after->GetState() == QuestInfo::STATE_REWARD) return Claim(m_Data.m_ID, position);
            return after->m_Count > info->m_Count;
        }
        return false;
    }

    ActivityData m_Data;
};

/// A world of its own for each event, so that what one event counts does not fill another's quests.
class Calendar : public testing::Test {
protected:
    static std::vector<int> Events() {
        CoreSession session;
        session.Boot();
        return AllEvents();
    }

    static void SkipTo(uint32_t moment) {
        const uint32_t now = SysPlugin::GetServerTime();
        ASSERT_LE(now, moment);
        CoreSession::Skip(moment - now);
        CoreSession::Step(2);
    }
};

TEST_F(Calendar, EveryEventCountsExactlyWithinTheDatesItShowsAndStartsItsNextRoundAfresh) {
    const std::vector<int> ids = Events();
    ASSERT_FALSE(ids.empty());
    int played = 0;
    for (const int id : ids) {
        CoreSession session;
        // The test week's Monday begins two minutes after the world does.
        Time::UseVirtual(CoreSession::kStartTime - 12 * 3600 - 120);
        session.Boot();
        const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(id);
        ASSERT_TRUE(data) << id;
        const Event event(*data);
        const std::string name = std::to_string(id) + " " + data->ActivityName();
        SkipTo(static_cast<uint32_t>(CoreSession::kStartTime - 12 * 3600));
        const std::optional<Period> period = ShownPeriod(id);
        if (!period) {
            // Only what always runs shows no dates.
            EXPECT_EQ(SysPluginActivity::GetAllSchedule(data->m_ScheduleDataID).Or({}).type, 0u) << name;
            continue;
        }
        ++played;
        const std::string shown = UI_SV_Activity::GetActivityTimeStr(id, SV_EventTimeType::Period);
        const Maybe<ScheduleUnit> round = SysPluginActivity::GetAllSchedule(data->m_ScheduleDataID);
        ASSERT_TRUE(round) << name;
        const uint32_t next = round->beginTime + round->durationSec + round->cd;

        for (const uint32_t moment : {period->begin, period->after - 60}) {
            SkipTo(moment);
            EXPECT_TRUE(event.Listed()) << name << " is listed within " << shown << " at " << moment;
            if (const std::optional<bool> counts = event.Counts())
                EXPECT_TRUE(*counts) << name << " counts within " << shown << " at " << moment;
        }
        if (period->after < next) {
            SkipTo(period->after);
            if (const std::optional<bool> counts = event.Counts())
                EXPECT_FALSE(*counts) << name << " counts after " << shown;
            if (data->m_ActivityType >= ActivityType::KIND_12)
                EXPECT_FALSE(event.Listed()) << name << " is listed after " << shown;
        }
        SkipTo(next);
        EXPECT_EQ(event.LeftOver(), "") << name << " begins its next round with the last one's";
        EXPECT_TRUE(event.Listed()) << name << " is listed in its next round";
        if (const std::optional<bool> counts = event.Counts())
            EXPECT_TRUE(*counts) << name << " counts in its next round";
    }
    EXPECT_GE(played, 8) << "the weekly events, the check-in and the hunt";
}

}  // namespace
