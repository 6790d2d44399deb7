#pragma once

#include <optional>

#include "core_api/Callbacks.h"
#include "offline_core/galaxy/marches/March.h"

namespace offline {

/// Who has taken a star circle or a gate.
struct Claim {
    Cell cell;
    GuildId owner = 0;
    GuildId occupier = 0;
    Time completes = 0;  ///< When the occupier becomes the owner; 0 once it has.
    FIELDS(cell, owner, occupier, completes);
};

struct StellarsState {
    std::vector<Claim> claims;
    FIELDS(claims);
};

/// Star circles and gates. They open and close by the clock; a guild that beats an open one's guard and holds on
/// for a while owns it.
class Stellars : public SavedDomain<StellarsState> {
public:
    /// None where there is no stellar object.
    std::optional<StellarInfo> Describe(Cell cell) const;
    std::vector<Cell> OnMap(int map) const;
    std::vector<Cell> HeldBy(GuildId guild) const;
    GuildId OwnerOf(Cell cell) const;
    void Occupy(Cell cell, GuildId guild);

    void Connect() override;
    void Tick() override;

    /// The item, and the amount, that the player's guild earned by being the first to take one.
    Notification<OnRespNotifyCallBack_IntArray> conquered;

private:
    const Claim* FindClaim(Cell cell) const;
    Result CheckAttack(const March& attacker, const Target& target) const;
};

}  // namespace offline
