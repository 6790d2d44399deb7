#pragma once

#include "offline_core/economy/Wallet.h"
#include "offline_core/fleet/ShipValues.h"
#include "offline_core/frame/Pump.h"

#include <vector>

namespace offline {

constexpr int kShipClasses = 4;
constexpr int kModuleSlots = 7;
constexpr int kBaseModuleSlots = 6;
/// Slots of the base that need no technology; the others each need the one that a designer constant names.
constexpr int kOpenBaseSlots = 3;
constexpr int kFirstBaseSlotTechConstant = 232;

/// A number of ships of one instance.
struct ShipCount {
    int instance = 0;
    int count = 0;
    FIELDS(instance, count);
};

/// Pairs up the two lists of an entry, leaving out counts of 0.
std::vector<ShipCount> ShipCountsOf(const std::vector<int>& instances, const std::vector<int>& counts);
/// The same from an entry's arguments.
inline std::vector<ShipCount> ShipsIn(int size, const int* instances, const int* counts) {
    return ShipCountsOf(CopyIn(size, instances), CopyIn(size, counts));
}

/// Whether a list from the client names each instance once, with a count of 1 or more.
bool AreDistinctAndPositive(const std::vector<ShipCount>& ships);

/// Why the number of the player's ships changes: ships are built and granted, and go by being lost or scrapped; the
/// others move between service, the docks and the yard's upgrades, which leaves their number as it was.
enum class ShipChange { kBuilt, kGranted, kLost, kScrapped, kMoved };

/// The player's ships of one design, and the modules that all of them carry.
struct ShipStack {
    int id = 0;      ///< The instance id, from 1. It outlasts blueprint research.
    int design = 0;  ///< The row of `NewShipData` and `ShipData` at the level researched.
    int inService = 0;
    int broken = 0;
    int fixing = 0;
    std::vector<int> modules;
    FIELDS(id, design, inService, broken, fixing, modules);
};

struct HangarState {
    std::vector<ShipStack> stacks;
    std::vector<int> baseModules;
    FIELDS(stacks, baseModules);
};

/// All ships of the player: a stack for each design that is unlocked, even while it is empty.
class Hangar : public SavedDomain<HangarState> {
public:
    const std::vector<ShipStack>& Stacks() const { return m_State.stacks; }
    const ShipStack* Find(int instanceId) const;
    /// The stack that an instance id, or the id of its design at any level, stands for.
    const ShipStack* Resolve(int shipId) const;
    /// Ships in service that are in no troop.
    int Idle(int instanceId) const;
    int HighestQuality(int shipClass) const;
    /// The tonnage of one ship.
    int Tonnage(int instanceId) const;

    /// Makes the stack of a design, or moves it to the design's level.
    void Unlock(int designId);
    /// Adds stacks of the designs that the first stacks hold, in turn, each with ships in service: more variants than
    /// the tables have groups, as measurements ask for. Resolve still finds the first stack of a group.
    void AddVariants(int count, int inService);
    /// Changes a stack's counts by these amounts, for that reason.
    void Adjust(ShipChange why, int instanceId, int inService, int broken = 0, int fixing = 0);
    /// The ships built and granted less those lost and scrapped, as the reasons of the changes tell, since the process
    /// began: the running count that the audit holds the stacks to.
    std::int64_t Counted() const { return m_Counted; }

    const std::vector<int>& BaseModules() const { return m_State.baseModules; }
    /// The cost of changing the modules of a stack, or of the home base for `kHomeBase`.
    Goods FittingCost(int instanceId, const std::vector<int>& modules) const;
    Result Fit(int instanceId, std::vector<int> modules, bool withCredits);
    /// Brings fitted modules of the group of `moduleId` to its level.
    void UpgradeModules(int moduleId);

    std::int64_t CombatPower() const;

    void Connect() override;
    void StartNewPlayer() override;

    static constexpr int kHomeBase = -1;

    Notification<void (*)(int result)> updated;

private:
    ShipStack* Mutable(int instanceId);
    Result CheckFitting(int instanceId, const std::vector<int>& modules) const;
    static bool IsBaseSlotOpen(int slot);

    std::int64_t m_Counted = 0;
};

/// The modules of the (module, fitted) pairs in which callers hand a ship's or the base's fitting to the core.
std::vector<int> ModulesOfPairs(const std::vector<int>& pairs);

}  // namespace offline
