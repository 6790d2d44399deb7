#pragma once

#include "core_api/records/HomeRecords.h"
#include "offline_core/economy/Wallet.h"

#include <functional>
#include <map>
#include <vector>

namespace offline {

constexpr int kBuildQueue = 1;
constexpr int kFrigateQueue = 2;  ///< The factory of ship class c has the queue c + 1.
constexpr int kResearchQueue = 6;
constexpr int kShipBlueprintQueue = 7;
constexpr int kRepairQueue = 9;
constexpr int kStationQueue = 12;
constexpr int kModuleBlueprintQueue = 17;
constexpr int kStationTechQueue = 18;
constexpr int kShipQualityQueue = 23;
constexpr int kModuleQualityQueue = 24;
constexpr int kSecondBuildQueue = 29;

/// One timed job. Its id has 16 bits and is the same as no other running job's, whatever the queue type.
struct Job {
    int type = 0;
    int id = 0;
    int value = 0;
    Time end = 0;
    int duration = 0;
    Goods paid;             ///< Refunded when the job is cancelled.
    std::vector<int> data;  ///< For the domain that started the job.
    FIELDS(type, id, value, end, duration, paid, data);
};

/// A job as the client sees it.
SequenceData RecordOf(const Job& job);

/// What an order takes.
struct Quote {
    Goods cost;
    int seconds = 0;

    /// What it costs when bought outright: credits for its time and for the basic resources that the player lacks, the
    /// basic resources held, and its items as they are.
    Goods InstantCost() const;
    /// The credits among `InstantCost`.
    int Credits() const;
};

/// What a domain does with the jobs of one queue type.
struct JobRules {
    /// Applies the job, which has left its queue. Without it the job stays when its time is up, and cannot be hurried.
    std::function<void(const Job&)> finish{};
    /// Undoes what starting the job did, apart from the payment. Optional.
    std::function<void(const Job&)> cancel{};
    /// How many seconds before its end the job may be finished free. Optional.
    std::function<int()> freeTime{};
    /// The item type that speeds up this queue, besides the general one.
    int speedUpType = 0;
};

/// The credits that buy `seconds` of waiting.
int CreditsForTime(Time seconds);

struct QueuesState {
    std::vector<Job> jobs;
    FIELDS(jobs);
};

/// All timed jobs of the player. Each change is announced to the client after the state has changed.
class Queues : public SavedDomain<QueuesState> {
public:
    void SetRules(int type, JobRules rules) { m_Rules[type] = std::move(rules); }

    const std::vector<Job>& Jobs() const { return m_State.jobs; }
    const Job* First(int type) const;
    const Job* Find(int type, int id) const;

    /// Runs `job` for its duration, replacing one of the same type and id. Nothing is charged.
    void Start(Job job, Time from = Now());
    /// Charges `job.paid` and starts the job or, when `instant`, charges its `InstantCost` and applies it at once.
    Result Order(Job job, bool instant);
    /// Applies a job that never enters a queue, and announces it as completed.
    void CompleteAtOnce(const Job& job);
    Result Cancel(int type, int id);
    /// Drops a job with no refund and no handler.
    void Remove(int type, int id);

    /// Takes seconds off a job, finishing it when none are left.
    Result Shorten(int type, int id, Time seconds);
    Result UseSpeedUpItem(int type, int id, int itemId, int count);
    /// The credits that finish a running job; 0 within its free time and for a job that does not exist.
    int FinishPrice(int type, int id) const;
    Result FinishForCredits(int type, int id);
    /// Finishes the first job of the type if it is within its free time.
    Result FinishFree(int type);
    int FreeTime(int type) const;
    /// A job of the type not yet started, bought at once: its free time is given as it is to a running job.
    Quote AtOnce(int type, Quote quote) const;

    void Tick() override;

    Notification<void (*)(int type, int id)> changed;
    /// Triples of queue type, job id and value.
    Notification<void (*)(int count, const int* triples)> completed;

private:
    const JobRules& RulesOf(int type) const;
    Job Take(int type, int id);

    std::map<int, JobRules> m_Rules;
};

}  // namespace offline
