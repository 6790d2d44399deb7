/*
 * Runs the player's timed jobs from one flat list, with the handlers of each queue type looked up
 * in m_Rules. Order charges and then either starts a job or completes it on the spot; Tick
 * completes those whose time is up. Speed-up items, credits and free finishes all end in Shorten.
 * A running job is taken off the list before its handler runs, so a handler may start or remove
 * other jobs.
 */
#include "offline_core/player/Queues.h"

#include <algorithm>
#include <cmath>

#include "core_api/enums/ResourceType.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Items.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/TestEntry.h"

namespace offline {
namespace {

/// How much helium, iron, gold and dark matter one credit buys.
constexpr int kUnitsPerCredit[] = {200, 200, 100, 25};

}  // namespace

OFFLINE_DOMAIN(Queues, Stage::Basics);

SequenceData RecordOf(const Job& job) {
    return {.id = static_cast<std::uint16_t>(job.id),
            .value = static_cast<std::uint32_t>(job.value),
            .time = static_cast<std::uint32_t>(job.end),
            .total_time = job.duration};
}

// Rounded up, so any wait costs at least one credit: 600 seconds are 10 minutes, 10^0.8 is about
// 6.3, and the price is 7.
int CreditsForTime(Time seconds) {
    // A credit a minute for short waits; a day costs about 330.
    return seconds > 0 ? static_cast<int>(std::ceil(std::pow(static_cast<double>(seconds) / kMinute, 0.8))) : 0;
}

Goods Quote::InstantCost() const {
    Goods instant;
    Add(instant, {kCredits, CreditsForTime(seconds)});
    // What the player holds of a basic resource is spent as it is; only what lacks is bought with credits.
    for (const Stack& stack : cost) {
        // Indexing kUnitsPerCredit below needs the four basic ids to be consecutive and in the
        // table's order.
        const bool basic = stack.id >= kHelium && stack.id <= kDarkMatter && stack.amount > 0;
        if (!basic) {
            Add(instant, stack);
            continue;
        }
        const int held = std::clamp(The<Wallet>().Amount(stack.id), 0, stack.amount);
        const int lacking = stack.amount - held;
        if (held > 0) Add(instant, {stack.id, held});
        // Rounds up for each resource on its own: 200 helium lacking cost 1 + 199 / 200 = 1
        // credit, 201 cost 2.
        if (lacking > 0) Add(instant, {kCredits, 1 + (lacking - 1) / kUnitsPerCredit[stack.id - kHelium]});
    }
    return instant;
}

int Quote::Credits() const {
    const Goods instant = InstantCost();
    const auto credits = std::ranges::find(instant, kCredits, &Stack::id);
    return credits == instant.end() ? 0 : credits->amount;
}

// The first in list order, which need not be the one that ends first.
const Job* Queues::First(int type) const {
    const auto found = std::ranges::find(m_State.jobs, type, &Job::type);
    return found == m_State.jobs.end() ? nullptr : &*found;
}

// The pointer leads into the job list, so it is good only until a job is added or taken out.
const Job* Queues::Find(int type, int id) const {
    const auto found =
        std::ranges::find_if(m_State.jobs, [&](const Job& job) { return job.type == type && job.id == id; });
    return found == m_State.jobs.end() ? nullptr : &*found;
}

const JobRules& Queues::RulesOf(int type) const {
    static const JobRules none;
    const auto found = m_Rules.find(type);
    return found == m_Rules.end() ? none : found->second;
}

void Queues::Start(Job job, Time from) {
    job.end = from + job.duration;
    changed.Post(job.type, job.id);
    if (const Job* running = Find(job.type, job.id)) {
        m_State.jobs[running - m_State.jobs.data()] = std::move(job);
    } else {
        m_State.jobs.push_back(std::move(job));
    }
}

Result Queues::Order(Job job, bool instant) {
    if (!The<Wallet>().Charge(instant ? AtOnce(job.type, {job.paid, job.duration}).InstantCost() : job.paid,
                              Cause::kPrice)) {
        return kNotEnoughResources;
    }
    if (instant) {
        CompleteAtOnce(job);
    } else {
        Start(std::move(job));
    }
    return kSuccess;
}

void Queues::CompleteAtOnce(const Job& job) {
    // The type needs a finish handler, as calling an empty std::function throws.
    RulesOf(job.type).finish(job);
    completed.PostList({job.type, job.id, job.value});
}

Job Queues::Take(int type, int id) {
    // The job must exist: a null from Find would make this offset meaningless, so callers check
    // first.
    const auto place = m_State.jobs.begin() + (Find(type, id) - m_State.jobs.data());
    Job job = std::move(*place);
    m_State.jobs.erase(place);
    return job;
}

Result Queues::Cancel(int type, int id) {
    if (!Find(type, id)) return kInvalid;
    const Job job = Take(type, id);
    if (const auto& cancel = RulesOf(type).cancel) cancel(job);
    The<Wallet>().Grant(job.paid, Cause::kRefund);
    changed.Post(type, id);
    return kSuccess;
}

void Queues::Remove(int type, int id) {
    if (!Find(type, id)) return;
    Take(type, id);
    changed.Post(type, id);
}

Result Queues::Shorten(int type, int id, Time seconds) {
    const Job* job = Find(type, id);
    if (!job || !RulesOf(type).finish) return kInvalid;
    const Time left = job->end - Now();
    // With 90 seconds left, 60 move the end to 30 seconds from now, while 120 complete the job and
    // announce only the 90 used. An overdue job has a negative remainder and completes too.
    if (seconds >= left) {
        CompleteAtOnce(Take(type, id));
    } else {
        m_State.jobs[job - m_State.jobs.data()].end -= seconds;
        changed.Post(type, id);
    }
    Announce({DeedKind::JobSpedUp, type, std::min(seconds, left)});
    return kSuccess;
}

Result Queues::UseSpeedUpItem(int type, int id, int itemId, int count) {
    const ItemData* item = itemTable.Find(itemId);
    const JobRules& rules = RulesOf(type);
    // Covers what Shorten would refuse, so that no item is charged for a job that cannot be
    // hurried.
    if (!item || count < 1 || !Find(type, id) || !rules.finish) return kInvalid;
    const int kind = item->m_ResourceType;
    if (kind != ResourceType::WAITING_TIME_DEDUCTION_COMMON && kind != rules.speedUpType) {
        return GameResult::ITEM_NOT_USABLE;
    }
    if (!The<Wallet>().Charge({{itemId, count}}, Cause::kUsed)) return GameResult::ITEM_AMOUNT_INVALID;
    Announce({DeedKind::ItemUsed, itemId, count});
    // Items are used up whole: three of 300 seconds on a job with 700 left lose 200.
    return Shorten(type, id, Time{AmountOf(*item)} * count);
}

int Queues::FreeTime(int type) const {
    const auto& freeTime = RulesOf(type).freeTime;
    return freeTime ? freeTime() : 0;
}

Quote Queues::AtOnce(int type, Quote quote) const {
    // With 120 free seconds a 300-second order pays for 180, the same deduction FinishPrice makes
    // for a running job.
    quote.seconds = std::max(0, quote.seconds - FreeTime(type));
    return quote;
}

int Queues::FinishPrice(int type, int id) const {
    const Job* job = Find(type, id);
    return job ? CreditsForTime(job->end - Now() - FreeTime(type)) : 0;
}

Result Queues::FinishForCredits(int type, int id) {
    const Job* job = Find(type, id);
    if (!job || !RulesOf(type).finish) return kInvalid;
    const Time left = job->end - Now();
    if (!The<Wallet>().Charge({{kCredits, FinishPrice(type, id)}}, Cause::kPrice)) return kNotEnoughResources;
    return Shorten(type, id, left);
}

Result Queues::FinishFree(int type) {
    const Job* job = First(type);
    if (!job) return kInvalid;
    // A price of 0 is the test for free time, and FinishForCredits then completes the job at that
    // price.
    return FinishPrice(type, job->id) == 0 ? FinishForCredits(type, job->id) : kFail;
}

void Queues::Tick() {
    while (true) {
        const Job* due = nullptr;
        for (const Job& job : m_State.jobs) {
            // Earliest end first, ties in list order. A job whose type has no finish handler is
            // passed over and stays in the list.
            if (job.end <= Now() && (!due || job.end < due->end) && RulesOf(job.type).finish) due = &job;
        }
        if (!due) return;
        // The list is searched afresh each round because handlers may change it, and a job they
        // start may already be due.
        CompleteAtOnce(Take(due->type, due->id));
    }
}

/// FinishJob queueType
OFFLINE_TEST_ENTRY(FinishJob) {
    Queues& queues = The<Queues>();
    const Job* job = queues.First(arguments.Int(0));
    Require(job && queues.Shorten(job->type, job->id, job->end - Now()) == kSuccess, "that queue has no job to finish");
}

}  // namespace offline
