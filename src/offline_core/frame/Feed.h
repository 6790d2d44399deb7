#pragma once

#include <cstdint>
#include <functional>

namespace offline {

/// Something that the player achieved. The comments name a deed's `subject` and `amount`.
enum class DeedKind {
    BuildingUpgraded,     ///< building type, level reached
    TechResearched,       ///< technology group, level reached
    BlueprintResearched,  ///< blueprint group, level reached
    ShipsBuilt,           ///< ship class, count
    ShipsUpgraded,        ///< ship class, count
    ShipsRepaired,        ///< ship class, count
    ModulesFitted,        ///< ship instance, count
    TroopFormed,          ///< troop type, 1
    CaptainRecruited,     ///< captain, 1
    CaptainLevelled,      ///< captain, level reached
    CaptainPromoted,      ///< captain, stars reached
    CaptainSkillRaised,   ///< captain, 1
    StationCollected,     ///< resource, amount
    ResourceSpent,        ///< resource or item, amount
    ItemUsed,             ///< item, count
    JobSpedUp,            ///< queue type, seconds
    PlayerLevelled,       ///< 0, level reached
    PirateBeaten,         ///< pirate level, 1
    ResourceGathered,     ///< resource, amount
    Scouted,              ///< object type, 1
    BaseAttacked,         ///< 1 for a victory else 0, 1
    BaseDefended,         ///< 1 for a victory else 0, 1
    DenAttacked,          ///< 1 for a victory else 0, 1
};

struct Deed {
    DeedKind kind{};
    int subject = 0;
    std::int64_t amount = 1;
};

/// Tells every listener at once, after the state has changed.
void Announce(const Deed& deed);

/// Listens for the life of the process; called from a domain's `Connect`.
void OnDeed(std::function<void(const Deed&)> listener);

}  // namespace offline
