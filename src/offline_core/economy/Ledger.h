#pragma once

#include "offline_core/frame/Clock.h"
#include "offline_core/frame/Domain.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace offline {

/// Why an amount that the player holds changes, as the handler that changes it says.
enum class Cause : std::uint8_t {
    kPrice,    ///< Paid at a price that the client was told of: a cost, an instant's price, a store's offer, a fee.
    kBought,   ///< What such a price bought.
    kReward,   ///< Won: a quest, a chest, a match, a mail's attachment, a gift, an event's prize, a draw.
    kYield,    ///< Made or brought home: a building's or a field's yield, loot, freight.
    kRefund,   ///< Given back: a cancelled job's cost, what scrapping or pulling down returns.
    kUsed,     ///< An item used or handed in, and what that gives.
    kPlunder,  ///< Taken by a raider.
    kCounter,  ///< A counter that the rules keep: free draws, points refilled, a reset.
    kStart,    ///< What a new player starts with.
    kTester,   ///< A tester's command or a test's entry.
};

std::string_view NameOf(Cause cause);

/// One change of what the player holds: of a resource, an item or a counter, or of a captain's experience.
struct LedgerEntry {
    int id = 0;       ///< Of the resource, item or counter; 0 for a captain's experience.
    int captain = 0;  ///< The captain whose experience changed.
    std::int64_t amount = 0;
    Cause cause = Cause::kPrice;
    Time at = 0;
};

/// Every change of a currency, resource, item count, medal count or captain's experience passes here with its cause:
/// the wallet and the captains note each. The audit takes the changes and holds them to their causes; the ledger
/// changes nothing that the core answers.
class Ledger : public Domain {
public:
    void Note(LedgerEntry change);
    /// The changes noted since the last call, the latest few thousand.
    std::vector<LedgerEntry> Take();
    /// The same for the driver's checks of what the screen says arrived, which read apart from the audit.
    std::vector<LedgerEntry> TakeForScreen();
    /// How many changes of the cause have been noted since the core was made, outside the world's catching up on the
    /// clock (a job that finishes by itself, and the quests that it completes), for the driver's check that a grey
    /// control does nothing.
    std::int64_t NotedOf(Cause cause) const { return m_Noted.at(static_cast<size_t>(cause)); }

    void Reset() override {
        m_Changes.clear();
        m_ForScreen.clear();
    }

private:
    std::deque<LedgerEntry> m_Changes, m_ForScreen;
    std::array<std::int64_t, static_cast<size_t>(Cause::kTester) + 1> m_Noted{};
};

}  // namespace offline
