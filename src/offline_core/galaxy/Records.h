#pragma once

#include <algorithm>
#include <optional>
#include <source_location>

#include "core_api/FleetRecords.h"
#include "core_api/records/MarchRecords.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/March.h"
#include "offline_core/guild/Freight.h"

namespace offline {

/// The bits of a base's `home_flag`.
constexpr int kShieldFlag = 1;
constexpr int kBattleFlag = 2;
constexpr int kDefeatsShift = 4;

core_api::MapObjectData RecordOf(const MapObject& object);
MapPlayerData RecordOf(const Base& base);
MarchObjectData RecordOf(const March& march);

/// Both kinds of handle stand for a march: a rally member is the march that the member sent.
core_api::MoveObjHandle MoveObjHandleOf(const March& march);
core_api::RallyMemberHandle RallyMemberHandleOf(const March& march);

/// Fills a record's paired resource lists with what a march will bring, and returns how many entries it used.
int CopyLoad(const March& march, auto& types, auto& amounts) {
    const Goods load = Freight::Arriving(march);
    const std::size_t count = std::min(load.size(), types.size());
    for (std::size_t i = 0; i < count; ++i) {
        types[i] = load[i].id;
        amounts[i] = load[i].amount;
    }
    return static_cast<int>(count);
}

template <class Record>
const Record* LendIfAny(const std::optional<Record>& record) {
    return record ? Lend(*record) : nullptr;
}

/// Fills an out-list with at most `capacity` values, and says how many that was.
template <class T, class Value>
void FillList(const std::vector<Value>& values, int capacity, int* count, T* buffer) {
    const int written = buffer ? std::clamp(static_cast<int>(values.size()), 0, std::max(capacity, 0)) : 0;
    std::copy_n(values.begin(), written, buffer);
    Store(count, written);
}

/// Writes a path as x and y by turns, in whole cells.
void FillPath(const Path& path, int* count, std::int16_t* points);

/// A request that only reads: `answer` runs in the next pump, and nothing is saved. False while disconnected.
bool Inquire(std::function<void()> answer);

/// A request whose answer has no result code: `done` runs on success, and a refusal goes to the error notice.
bool Command(std::function<Result()> work, std::function<void()> done = {},
             std::source_location by = std::source_location::current());

}  // namespace offline
