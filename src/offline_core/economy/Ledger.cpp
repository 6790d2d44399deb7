/*
 * Records changes of what the player holds in two queues with the same entries, one for each
 * reader, and counts them by cause. Taking from one queue empties only that one, so neither reader
 * loses entries to the other.
 */
#include "offline_core/economy/Ledger.h"

#include "offline_core/frame/Core.h"

namespace offline {

OFFLINE_DOMAIN(Ledger, Stage::Basics);

namespace {

/// Enough for the busiest second of the clock; older changes that nobody took are let go.
constexpr std::size_t kChangesKept = 4096;

std::vector<LedgerEntry> TakeAll(std::deque<LedgerEntry>& kept) {
    std::vector<LedgerEntry> taken(kept.begin(), kept.end());
    kept.clear();
    return taken;
}

}  // namespace

std::string_view NameOf(Cause cause) {
    switch (cause) {
        case Cause::kPrice: return "a price";
        case Cause::kBought: return "a purchase";
        case Cause::kReward: return "a reward";
        case Cause::kYield: return "a yield";
        case Cause::kRefund: return "a refund";
        case Cause::kUsed: return "a use";
        case Cause::kPlunder: return "a plunder";
        case Cause::kCounter: return "a counter";
        case Cause::kStart: return "the start";
        case Cause::kTester: return "a tester";
    }
    return "an unknown cause";
}

void Ledger::Note(LedgerEntry change) {
    if (change.amount == 0) return;
    // The time is set here, whatever the caller filled in.
    change.at = Now();
    // The array's size comes from `kTester`, which must stay the last cause: one declared after it
    // would make `at` throw.
    if (!Core::Instance().CatchingUp()) ++m_Noted.at(static_cast<size_t>(change.cause));
    for (std::deque<LedgerEntry>* kept : {&m_Changes, &m_ForScreen}) {
        kept->push_back(change);
        // The 4097th untaken change pushes out the oldest.
        if (kept->size() > kChangesKept) kept->pop_front();
    }
}

std::vector<LedgerEntry> Ledger::Take() {
    return TakeAll(m_Changes);
}

std::vector<LedgerEntry> Ledger::TakeForScreen() {
    return TakeAll(m_ForScreen);
}

}  // namespace offline
