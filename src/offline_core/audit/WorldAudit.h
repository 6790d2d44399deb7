#pragma once

#include "offline_core/frame/Domain.h"
#include "offline_core/galaxy/marches/March.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace offline {

struct Mail;

/// Watches, for tests, whether the world adds up after every step of the clock: each side's ships are in one place,
/// at home or out on the map, never both; a base's fleet that a fight has cut down stays so until the core's own rule
/// rebuilds it; the player's troops hold no more ships than the player has. It is off until a test turns it on, and
/// it changes nothing that the core answers: it only logs each fault as an error, once, which fails a test. The
/// player's ships are those that were built and granted less those lost and scrapped, counted where that happens; and
/// every change that the ledger notes has a cause that allows it: only a price, a use, a plunder, a counter's reset or
/// a tester takes anything away, and a price gives nothing. A march's ships are those of its troop, and once it ends
/// those that set out are those that came home and those that the battle reports counted lost or towed to the docks.
class WorldAudit : public Domain {
public:
    /// The kinds of check, to be turned on together or alone.
    enum Kind : unsigned {
        kOnePlace = 1,
        kLossesKept = 2,
        kOwnShips = 4,
        kShipCount = 8,
        kLedger = 16,
        kMarches = 32,
        kAll = 63
    };

    void Enable(unsigned kinds) { m_Kinds = kinds; }
    unsigned Enabled() const { return m_Kinds; }
    /// A tester's sample report tells of losses that no march had, and so counts for nothing.
    void PassOver(int report) { m_Samples.insert(report); }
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
    /// The player's ships lost or towed home in the battle reports filed since the last look.
    void ReadReports();
    /// Whether one of the player's marches is in a fight whose report is yet to come.
    static bool Fighting();
    /// The ships of the player's marches out and balanced that have fallen since they set out; when `reported`, only
    /// of those whose fights have all been reported.
    std::int64_t FallenOut(bool reported = false) const;
    void CheckMarches();
    /// What a battle report tells the player's troops brought away from a raid on a base, which their marches bring
    /// home.
    void NotePlunderTold(const Mail& report);
    /// Once the player's marches are home, they brought home at least the plunder that their reports told of.
    void CheckPlunder();

    unsigned m_Kinds = 0;
    /// The player's ships when the state was started or loaded, less what the running count said then.
    std::int64_t m_ShipsBefore = 0;
    std::map<ObjectId, Fall> m_Falls;
    std::set<std::string> m_Told;

    /// The marches of the player that ended since their ships were last balanced, one line each.
    std::vector<std::string> m_Ended;
    /// Ships of the player's marches that did not come home: of those that ended since the start, and of those out.
    std::int64_t m_Gone = 0;
    /// The ships that the reports since the start counted lost or towed home.
    std::int64_t m_Reported = 0;
    /// Of each resource, from helium: the plunder that the reports since the marches were last all home told the
    /// player's troops brought away, and what the player's marches that ended since brought home.
    static constexpr int kResourceKinds = 4;
    std::array<std::int64_t, kResourceKinds> m_PlunderTold{}, m_PlunderHome{};
    int m_LastMail = 0;
    std::set<int> m_Samples;
    /// The player's marches that fought over a star or a gate, whose report tells the kills of a whole side and not
    /// the player's own losses, and so stand outside the balance.
    std::set<ObjectId> m_Unbalanced;
    bool m_Started = false;
};

}  // namespace offline
