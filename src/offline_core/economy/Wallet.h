#pragma once

#include "offline_core/economy/Ledger.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"

#include <cstdint>
#include <span>
#include <vector>

namespace offline {

constexpr int kHelium = 1;
constexpr int kIron = 2;
constexpr int kGold = 3;
constexpr int kDarkMatter = 4;
constexpr int kCredits = 10;
constexpr int kActionPoints = 105;
constexpr int kAdventurePoints = 106;

/// An amount of one resource or item.
struct Stack {
    int id = 0;
    int amount = 0;
    FIELDS(id, amount);
};

/// A cost or a reward.
using Goods = std::vector<Stack>;

/// The goods of a row's paired lists, without the empty entries.
Goods GoodsOf(std::span<const int> ids, std::span<const int> amounts);
/// Id and amount by turns, as the callbacks take them.
std::vector<int> PairsOf(const Goods& goods);
/// Adds a stack, merging it with one of the same id.
void Add(Goods& goods, Stack stack);
/// Every amount multiplied and rounded up, at most to the largest int.
Goods Scaled(Goods goods, double factor);
/// Fills the paired out-lists of a cost query with at most `capacity` entries.
void CopyOut(const Goods& goods, int capacity, int* count, int* ids, int* amounts);

struct WalletState {
    Goods held;  ///< In the order of the ids.
    FIELDS(held);
};

/// Everything that the player holds by count. Resources, items and counters share one id space.
class Wallet : public SavedDomain<WalletState> {
public:
    int Amount(int id) const;
    const Goods& Held() const { return m_State.held; }
    bool CanPay(const Goods& cost) const;

    /// Takes all of the cost, or nothing and returns false. Each change is noted in the ledger with its cause.
    [[nodiscard]] bool Charge(const Goods& cost, Cause cause);
    void Grant(const Goods& goods, Cause cause);
    void Set(int id, int amount, Cause cause);

    Notification<void (*)(std::uint16_t id, std::uint32_t amount)> changed;
};

}  // namespace offline
