/*
 * Fills one side of the war with ships, either from a report or from test counts per kind. The
 * report's way only supplies two readers to the general Setup, while the test way calls GetSetList
 * until it returns an empty group. ShipDepolyCount carries the progress from one GetSetList call
 * to the next, so it has to be zeroed before the first.
 */
#include "client/battle/stellar_war/StellarWarForceData.h"

#include <numeric>

#include "client/battle/regional/StellarWarReportBase.h"
#include "client/battle/stellar_war/StellarWarShipCtrl.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/mail/SysPluginMail.h"

namespace {

constexpr int kTestPower = 100;
constexpr int kWhole = 100;
/// Kinds 0 to 2 share a test group; kind 3 comes one a group after them.
constexpr int kMixedKinds = 3;

}  // namespace

void StellarWarForceData::Setup(const StellarWarReportBase& report, bool setupAtk) {
    const uint32_t mail = report.ID();
    // The readers capture locals by reference, which works because Setup uses them only during
    // this call. A design without a row counts as kind 0.
    Setup(
        SysPluginMail::GetStellarWarShipInfoCount(setupAtk, mail),
        [&](int index, uint16_t& design, uint32_t& power) {
            return SysPluginMail::GetStellarWarShipInfo(setupAtk, mail, index, design, power);
        },
        [](uint16_t design) {
            const Maybe<ShipData> row = SysPluginData::GetShipData(design);
            return row ? StellarWarShipCtrl::KindOf(row->m_ShipType) : 0;
        });
}

void StellarWarForceData::Setup(engine::Random& random) {
    ShipDepolyCount.fill(0);
    ShipPower.fill(0);
    TotalCount = std::accumulate(ShipCount.begin(), ShipCount.end(), 0);
    DeadCount = 0;
    TotalPower = 0;
    ShipDeadLessCount = ShipDeadCount;
    ShipList.clear();
    for (std::vector<WarUnit> group = GetSetList(random); !group.empty(); group = GetSetList(random)) {
        for (const WarUnit& unit : group) {
            TotalPower += unit.Power;
            ShipPower.at(static_cast<std::size_t>(unit.ShipType)) += unit.Power;
        }
        ShipList.push_back(std::move(group));
    }
    // Nothing has been lost yet, so the side starts at full power: 22 test ships of 100 each give
    // 2200.
    CurrPower = TotalPower;
}

// Each call uses up ships. Counts of 10, 5, 5 and 2 give two groups of 4+2+2, then the last 2+1+1
// as a short group, then two groups of one kind-3 ship.
std::vector<WarUnit> StellarWarForceData::GetSetList(engine::Random& random) {
    std::array<int, kKinds> remaining{};
    for (std::size_t t = 0; t < kKinds; ++t) remaining[t] = ShipCount[t] - ShipDepolyCount[t];
    std::vector<WarUnit> group;
    const auto add = [&](int kind, int count) {
        for (int i = 0; i < count; ++i) {
            group.push_back({.ID = ++m_InsideID, .ShipType = kind, .Power = kTestPower, .HP = kWhole});
        }
        ShipDepolyCount.at(static_cast<std::size_t>(kind)) += count;
    };
    if (remaining[0] <= 0 && remaining[1] <= 0 && remaining[2] <= 0) {
        if (remaining[3] > 0) add(3, 1);
        return group;
    }
    // Some mixed kind still has ships here, so the total is above zero and the division below
    // holds.
    const int total = ShipCount[0] + ShipCount[1] + ShipCount[2];
    std::array<int, kMixedKinds> share{};
    for (std::size_t t = 0; t < kMixedKinds; ++t) {
        const float fraction = static_cast<float>(ShipCount[t]) / static_cast<float>(total);
        // The fraction is cut down, so shares can fall short of eight: three kinds of 9 ships each
        // give 2+2+2, and the two free places are drawn below.
        share[t] = std::min(static_cast<int>(fraction * kGroupSize), remaining[t]);
    }
    const auto sum = [&] { return share[0] + share[1] + share[2]; };
    // A kind drawn at random, moving on to the next that can give (or take) one more.
    const auto adjust = [&](auto can, int step) {
        const int start = random.Range(0, kMixedKinds);
        for (int i = 0; i < kMixedKinds; ++i) {
            const std::size_t t = static_cast<std::size_t>((start + i) % kMixedKinds);
            if (!can(t)) continue;
            share[t] += step;
            return true;
        }
        return false;
    };
    while (sum() > kGroupSize && adjust([&](std::size_t t) { return share[t] > 0; }, -1)) {
    }
    // Ends early when no mixed kind has a ship left to give, which leaves the last mixed group
    // short.
    while (sum() < kGroupSize && adjust([&](std::size_t t) { return share[t] < remaining[t]; }, 1)) {
    }
    for (int t = 0; t < kMixedKinds; ++t) add(t, share[static_cast<std::size_t>(t)]);
    return group;
}
