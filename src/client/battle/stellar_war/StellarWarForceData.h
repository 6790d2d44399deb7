#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core_api/records/BattleRecords.h"
#include "platform/base/Random.h"

class StellarWarReportBase;

/// One side of a stellar war: its ships cut into groups of up to eight, and its counters while the war plays. The
/// counters of a scene's test side (ship counts per kind) are set before `Setup()`; a report's side is read whole.
class StellarWarForceData {
public:
    static constexpr int kKinds = 4;
    static constexpr int kGroupSize = 8;

    /// Ship `index` of a side: its design and power; false when the core has none.
    using ShipReader = std::function<bool(int index, uint16_t& design, uint32_t& power)>;
    /// The kind 0 to 3 of a design.
    using KindReader = std::function<int(uint16_t design)>;

    /// The side's ships in report order, eight a group. A ship's kind comes from its design's row.
    void Setup(const StellarWarReportBase& report, bool setupAtk);
    /// The same from any list of `count` ships: a ship that cannot be read comes in as a kind-0 ship of no power, and
    /// a kind outside 0 to 3 counts as the nearest.
    void Setup(int count, const ShipReader& read, const KindReader& kindOf);
    /// Test groups from `ShipCount`: kinds 0 to 2 mixed in proportion, then the kind-3 ships one a group.
    void Setup(engine::Random& random = engine::Random::Global());
    /// The next test group; empty when none is left.
    std::vector<WarUnit> GetSetList(engine::Random& random = engine::Random::Global());

    int GetGroupCount() const { return static_cast<int>(ShipList.size()); }
    const std::vector<WarUnit>& GetPlayerList(int index) const { return ShipList.at(static_cast<std::size_t>(index)); }
    std::vector<WarUnit>& GetPlayerList(int index) { return ShipList.at(static_cast<std::size_t>(index)); }
    /// Every doomed ship has been booked dead.
    bool IsDeadCountReachEnd() const;

    int m_InsideID = 0;
    std::array<int, kKinds> ShipCount{};
    std::array<int, kKinds> ShipDeadCount{};
    std::array<int, kKinds> ShipDepolyCount{};
    std::array<int, kKinds> ShipDeadLessCount{};
    int TotalCount = 0;
    int TotalDeadCount = 0;
    int DeadCount = 0;
    int TotalPower = 0;
    int CurrPower = 0;
    std::array<int, kKinds> ShipPower{};
    std::vector<std::vector<WarUnit>> ShipList;
};
