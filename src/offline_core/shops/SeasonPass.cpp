/*
 * Turns deeds into season points and bank deposits, and points into levels whose rewards can be
 * collected once each. The points live in the wallet and the rest in the saved state, so the level
 * is computed afresh whenever it is asked for. `Waiting` alone decides what can be collected, for
 * single claims, for the count and for the mail at the season's end. `Tick` closes a season: it
 * mails what is left, clears the points and the state, and then takes the next round's times from
 * the schedule.
 */
#include "offline_core/shops/SeasonPass.h"

#include <algorithm>

#include "offline_core/economy/Items.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/shops/Schedules.h"

namespace offline {
namespace {

constexpr int kSchedule = 2;
constexpr int kPointsPerDeed = 10;
constexpr int kBankPercent = 10;

enum Update { kNewSeason = 1, kPassBought };

/// The system mails that bring what a season left uncollected, and what its bank kept.
constexpr uint32_t kLeftRewardsRow = 108, kBankRow = 109;

/// A season has one big prize, whatever level and track it is asked for by.
SeasonReward Normalised(SeasonReward reward) {
    // With level and track fixed, equality finds the prize in `collected` however it was asked
    // for. The fixed track is the paid one, so the prize also needs the paid pass.
    return reward.kind == SeasonReward::kBigPrize ? SeasonReward{0, true, reward.kind} : reward;
}

bool EarnsPoints(DeedKind kind) {
    return kind == DeedKind::BuildingUpgraded || kind == DeedKind::TechResearched || kind == DeedKind::PirateBeaten;
}

/// The seasons of the table take turns.
int PeriodAfter(int period) {
    // Past the last period it starts again at 1, which is also what a new player's period 0 leads
    // to.
    return seasonTable.FindIf([=](const SeasonRow& row) { return row.m_Period == period + 1; }) ? period + 1 : 1;
}

}  // namespace

OFFLINE_DOMAIN(SeasonPass, Stage::Progress);

int SeasonPass::Level() const {
    const int points = The<Wallet>().Amount(kPoints);
    int level = 0;
    for (const SeasonRow& row : seasonTable) {
        // The last row in table order that the points reach wins, so a period's rows have to stand
        // in rising order. The header row, type 0, is passed over.
        if (row.m_Period == m_State.period && row.m_Type != 0 && points >= row.m_TargetScore) level = row.m_Level;
    }
    return level;
}

int SeasonPass::Banked(int resource) const {
    const auto stack = std::ranges::find(m_State.bank, resource, &Stack::id);
    return stack == m_State.bank.end() ? 0 : stack->amount;
}

Time SeasonPass::QuestOpens(const QuestData& quest) const {
    // Level 1 or less opens with the season, level 3 two days later.
    return m_State.begins + static_cast<Time>(std::max(quest.m_Level, 1) - 1) * kDay;
}

bool SeasonPass::IsQuestOpen(const QuestData& quest) const {
    return m_State.period > 0 && Now() >= QuestOpens(quest) && Now() < m_State.ends;
}

bool SeasonPass::IsCollected(SeasonReward reward) const {
    return std::ranges::count(m_State.collected, Normalised(reward)) > 0;
}

int SeasonPass::Waiting(SeasonReward reward) const {
    reward = Normalised(reward);
    const SeasonRow* found = seasonTable.FindIf([&](const SeasonRow& row) {
        if (row.m_Period != m_State.period || row.m_Type != reward.kind) return false;
        return reward.kind == SeasonReward::kBigPrize || row.m_Level == reward.level;
    });
    // The big prize passes the same tests as a level: its header row names the level it needs.
    if (!found || found->m_Level > Level() || (reward.paid && !m_State.paid) || IsCollected(reward)) return 0;
    return reward.paid ? found->m_Reward_1 : found->m_Reward_2;
}

int SeasonPass::RewardsWaiting() const {
    // The big prize belongs to no single level, so it is counted once, outside the loop.
    int count = Waiting({.kind = SeasonReward::kBigPrize}) != 0;
    for (int level = Level(); level > 0; --level)
        count += (Waiting({level, false}) != 0) + (Waiting({level, true}) != 0);
    return count;
}

Result SeasonPass::Collect(SeasonReward reward) {
    const int group = Waiting(reward);
    if (group == 0) return kFail;
    m_State.collected.push_back(Normalised(reward));
    The<Wallet>().Grant(Draw(group), Cause::kReward);
    return kSuccess;
}

void SeasonPass::GrantPaidTrack() {
    m_State.paid = true;
    updated.Post(kPassBought);
}

void SeasonPass::SendRewardsLeft() {
    // What the player earned is the player's: the season's end does not take it away.
    Goods left;
    const auto leave = [&](SeasonReward reward) {
        // `Waiting` depends on the points and on the period, so this has to run before `Tick`
        // clears either.
        const int group = Waiting(reward);
        if (group == 0) return;
        m_State.collected.push_back(Normalised(reward));
        for (const Stack& stack : Draw(group)) Add(left, stack);
    };
    leave({.kind = SeasonReward::kBigPrize});
    for (int level = 1; level <= Level(); ++level) {
        leave({level, false});
        leave({level, true});
    }
    if (left.empty()) return;
    Mail mail{.dataId = kLeftRewardsRow};
    for (const Stack& stack : left) mail.attachments.push_back({stack.id, stack.amount});
    The<Mailbox>().Deliver(core_api::MailType::SYSTEM_MAIL, core_api::ReportType::SYSTEM, std::move(mail));
}

void SeasonPass::SendBank() {
    Mail mail{.dataId = kBankRow};
    for (const Stack& stack : m_State.bank) {
        // Empty stacks are left out, and a bank with nothing else in it sends no mail.
        if (stack.amount > 0) mail.attachments.push_back({stack.id, stack.amount});
    }
    if (mail.attachments.empty()) return;
    The<Mailbox>().Deliver(core_api::MailType::SYSTEM_MAIL, core_api::ReportType::SYSTEM, std::move(mail));
}

void SeasonPass::Connect() {
    OnDeed([this](const Deed& deed) {
        if (m_State.period == 0) return;
        if (EarnsPoints(deed.kind)) The<Wallet>().Grant({{kPoints, kPointsPerDeed}}, Cause::kReward);
        if (deed.kind != DeedKind::StationCollected) return;
        const std::int64_t room = kBankLimit - Banked(deed.subject);
        // The deposit is a tenth, rounded down and cut to the room left. A yield of 5000 adds 500,
        // but only 200 when 499,800 are already banked; a yield of 9 adds nothing.
        Add(m_State.bank, {deed.subject, static_cast<int>(std::min(deed.amount * kBankPercent / 100, room))});
    });
}

void SeasonPass::Tick() {
    const Schedule* seasons = scheduleTable.Find(kSchedule);
    // A new player's `ends` is 0, so the first call already opens a season. Without the schedule
    // nothing changes.
    if (Now() < m_State.ends || !seasons) return;
    SendRewardsLeft();
    SendBank();
    The<Wallet>().Set(kPoints, 0, Cause::kCounter);
    const int period = PeriodAfter(m_State.period);
    m_State = {};
    m_State.period = period;
    // When the schedule is resting and its grace is over, this is the coming round, so `begins`
    // can lie ahead and quests stay closed until then.
    m_State.begins = seasons->Round().beginTime;
    m_State.ends = seasons->Round().endTime;
    updated.Post(kNewSeason);
}

}  // namespace offline
