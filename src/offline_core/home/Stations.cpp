/*
 * Runs the resource plants as jobs in the station queue, where the stored amount is not kept but
 * worked out from the job's times. Collecting pays that amount into the wallet and then starts the
 * job afresh, which brings the amount back to zero. A change of building makes the same payout
 * before the job is replaced or removed. Prime and Hold move the start of a job into the past
 * instead, so they set a level without paying anything.
 */
#include "offline_core/home/Stations.h"

#include <algorithm>

#include "core_api/enums/BuildType.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/home/Layout.h"

namespace offline {
namespace {

/// The item that describes a plant's output has the id of the plant's row plus this.
constexpr int kOutputItemIds = 20000;

int ResourceOf(const Job& station) {
    return itemTable.Get(station.value).m_ResourceType;
}

}  // namespace

OFFLINE_DOMAIN(Stations, Stage::Home);

std::vector<const Job*> Stations::All() const {
    std::vector<const Job*> stations;
    for (const Job& job : The<Queues>().Jobs()) {
        if (job.type == kStationQueue) stations.push_back(&job);
    }
    return stations;
}

// The start is the end less the duration, and time past the end adds nothing. With a duration of
// 3600 and a full amount of 500, 1800 seconds give 250; fractions are dropped. The divisor of at
// least 1 covers a duration of zero.
int Stations::Stored(const Job& station) const {
    const Time worked = std::clamp<Time>(Now() - (station.end - station.duration), 0, station.duration);
    return static_cast<int>(worked * itemTable.Get(station.value).m_Value2 / std::max(station.duration, 1));
}

Result Stations::Collect(int position, bool all, Harvest& harvest) {
    const Job* chosen = The<Queues>().Find(kStationQueue, kStationJobIds + position);
    if (!chosen) return GameResult::BUILD_SLOT_EMPTY;
    harvest.resource = ResourceOf(*chosen);
    // Restarting a station replaces its job in place, so these pointers stay good.
    for (const Job* station : all ? All() : std::vector{chosen}) {
        // A station with less than one whole unit is left running, since a restart would throw
        // away its progress.
        if (ResourceOf(*station) != harvest.resource || Stored(*station) == 0) continue;
        harvest.pairs.insert(harvest.pairs.end(), {station->id, Empty(*station)});
        Restart(station->id, station->value);
    }
    // Ids and amounts alternate in the list, so the amounts sit at the odd indices.
    for (std::size_t amount = 1; amount < harvest.pairs.size(); amount += 2) {
        Announce({DeedKind::StationCollected, harvest.resource, harvest.pairs[amount]});
    }
    return harvest.pairs.empty() ? Result{GameResult::BUILD_NOT_WORKING} : kSuccess;
}

// Pays out but leaves the job as it was, so the caller has to restart or remove it, or the same
// amount could be paid twice.
int Stations::Empty(const Job& station) {
    const int amount = Stored(station);
    The<Wallet>().Grant({{ResourceOf(station), amount}}, Cause::kYield);
    return amount;
}

void Stations::Restart(int jobId, int outputItem) {
    const ItemData& output = itemTable.Get(outputItem);
    // Relies on the output bonuses standing in the same order as the resources, counted from
    // helium.
    const Bonus speed = Bonus::HeliumOutput + (output.m_ResourceType - kHelium);
    The<Queues>().Start({kStationQueue, jobId, outputItem, 0, PlayerBonuses().Shorten(output.m_Value3, speed), {}, {}});
}

void Stations::Refit(int position, const BuildData* row) {
    const int jobId = kStationJobIds + position;
    // What a plant held goes into the purse as its new level starts or it goes, and counts as collected.
    if (const Job* station = The<Queues>().Find(kStationQueue, jobId)) {
        const int resource = ResourceOf(*station);
        if (const int amount = Empty(*station); amount > 0) Announce({DeedKind::StationCollected, resource, amount});
    }
    // A null row means that no building is left here, so the station's job goes, as it does for a
    // building that is no plant.
    if (row && row->m_BuildType >= BuildType::HE3_PLANT) {
        Restart(jobId, kOutputItemIds + row->m_ID);
    } else {
        The<Queues>().Remove(kStationQueue, jobId);
    }
}

void Stations::Prime(int position, int seconds) {
    if (const Job* station = The<Queues>().Find(kStationQueue, kStationJobIds + position)) {
        The<Queues>().Start(*station, Now() - seconds);
    }
}

void Stations::Hold(int position, int amount) {
    const Job* station = The<Queues>().Find(kStationQueue, kStationJobIds + position);
    if (!station) return;
    const std::int64_t full = std::max(itemTable.Get(station->value).m_Value2, 1);
    // Rounds up because Stored rounds down. For an amount of 99, a duration of 1000 and a full
    // amount of 300, this gives 334 seconds, which store 100; 333 would store 99. The cap below
    // leaves a station just full when the amount is beyond what it can hold.
    const std::int64_t worked = ((std::int64_t{amount} + 1) * station->duration + full - 1) / full;
    Prime(position, static_cast<int>(std::min<std::int64_t>(worked, station->duration)));
}

}  // namespace offline
