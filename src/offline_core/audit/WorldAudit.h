#pragma once

#include "offline_core/frame/Domain.h"
#include "offline_core/galaxy/marches/March.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace offline {

/// Watches, for tests, whether the world adds up after every step of the clock: each side's ships are in one place,
/// at home or out on the map, never both; a base's fleet that a fight has cut down stays so until the core's own rule
/// rebuilds it; the player's troops hold no more ships than the player has. It is off until a test turns it on, and
/// it changes nothing that the core answers: it only logs each fault as an error, once, which fails a test. The
/// player's ships are those that were built and granted less those lost and scrapped, counted where that happens; and
/// every change that the ledger notes has a cause that allows it: only a price, a use, a plunder, a counter's reset or
/// a tester takes anything away, and a price gives nothing.
class WorldAudit : public Domain {
public:
    /// The kinds of check, to be turned on together or alone.
    enum Kind : unsigned { kOnePlace = 1, kLossesKept = 2, kOwnShips = 4, kShipCount = 8, kLedger = 16, kAll = 31 };

    void Enable(unsigned kinds) { m_Kinds = kinds; }
    unsigned Enabled() const { return m_Kinds; }
    /// What does not add up now, one line each; empty when all does.
    std::vector<std::string> Faults() const;

    void Connect() override;
    void Resume() override;
    void Tick() override;
    void Reset() override;

private:
    /// A fight at a neighbour's base and what it left of the base's fleet.
    struct Fall {
        Target base;
        int left = 0;
        int out = 0;  ///< The neighbour's ships that were out on the map then.
        Time at = 0;
    };

    void Note(const March& attacker, int left);

    unsigned m_Kinds = 0;
    /// The player's ships when the state was started or loaded, less what the running count said then.
    std::int64_t m_ShipsBefore = 0;
    std::map<ObjectId, Fall> m_Falls;
    std::set<std::string> m_Told;
};

}  // namespace offline
