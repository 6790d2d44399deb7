/*
 * Keeps the player's holdings as a list of stacks and provides the helpers that build, scale and
 * copy out goods. `Charge` and `Grant` both work through `Set`, which alone edits the list, notes
 * the change in the ledger and posts `changed`. The list stays sorted by id, with one stack for
 * each id and none of zero, and `Amount` relies on that order for its binary search.
 */
#include "offline_core/economy/Wallet.h"

#include "offline_core/frame/Feed.h"
#include "offline_core/frame/TestEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace offline {
namespace {

constexpr std::int64_t kMostHeld = std::numeric_limits<int>::max();

int Sum(int left, int right) {
    // The addition is done in 64 bits and then capped, so 2147483000 + 1000 gives 2147483647 and
    // does not overflow.
    return static_cast<int>(std::min(std::int64_t{left} + right, kMostHeld));
}

}  // namespace

OFFLINE_DOMAIN(Wallet, Stage::Basics);

Goods GoodsOf(std::span<const int> ids, std::span<const int> amounts) {
    Goods goods;
    for (std::size_t index = 0; index < std::min(ids.size(), amounts.size()); ++index) {
        Add(goods, {ids[index], amounts[index]});
    }
    return goods;
}

std::vector<int> PairsOf(const Goods& goods) {
    std::vector<int> pairs;
    for (const Stack& stack : goods) pairs.insert(pairs.end(), {stack.id, stack.amount});
    return pairs;
}

void Add(Goods& goods, Stack stack) {
    // Rows fill their unused places with entries like these, and dropping them here keeps them out
    // of `GoodsOf` too.
    if (stack.id <= 0 || stack.amount <= 0) return;
    const auto same = std::ranges::find(goods, stack.id, &Stack::id);
    if (same == goods.end()) {
        goods.push_back(stack);
    } else {
        same->amount = Sum(same->amount, stack.amount);
    }
}

Goods Scaled(Goods goods, double factor) {
    // Keeps 100 x 0.95, which comes out a hair above 95, from being rounded up to 96.
    constexpr double kTolerance = 1e-3;
    for (Stack& stack : goods) {
        const double amount = std::ceil(stack.amount * factor - kTolerance);
        stack.amount = static_cast<int>(std::clamp<double>(amount, 0, kMostHeld));
    }
    return goods;
}

void CopyOut(const Goods& goods, int capacity, int* count, int* ids, int* amounts) {
    // A missing list or a negative capacity writes nothing and reports a count of 0.
    const int written = ids && amounts ? std::clamp(capacity, 0, static_cast<int>(goods.size())) : 0;
    for (int index = 0; index < written; ++index) {
        ids[index] = goods[index].id;
        amounts[index] = goods[index].amount;
    }
    Store(count, written);
}

int Wallet::Amount(int id) const {
    const auto found = std::ranges::lower_bound(m_State.held, id, {}, &Stack::id);
    // The search stops at the first id that is not smaller, which may be another one, hence the
    // comparison.
    return found != m_State.held.end() && found->id == id ? found->amount : 0;
}

bool Wallet::CanPay(const Goods& cost) const {
    return std::ranges::all_of(cost, [&](const Stack& stack) {
        std::int64_t needed = 0;
        // Stacks of the same id are added up first: with 100 held, two stacks of 60 need 120 and
        // are refused, though each alone would pass. An empty cost can always be paid.
        for (const Stack& other : cost) needed += other.id == stack.id ? other.amount : 0;
        return stack.amount >= 0 && Amount(stack.id) >= needed;
    });
}

bool Wallet::Charge(const Goods& cost, Cause cause) {
    if (!CanPay(cost)) return false;
    // The amount is read anew for each stack, so a second stack of the same id is taken from what
    // the first one left.
    for (const Stack& stack : cost) Set(stack.id, Amount(stack.id) - stack.amount, cause);
    // Announced in a second pass, when the whole cost has been taken.
    for (const Stack& stack : cost) Announce({DeedKind::ResourceSpent, stack.id, stack.amount});
    return true;
}

void Wallet::Grant(const Goods& goods, Cause cause) {
    for (const Stack& stack : goods) {
        if (stack.amount > 0) Set(stack.id, Sum(Amount(stack.id), stack.amount), cause);
    }
}

void Wallet::Set(int id, int amount, Cause cause) {
    amount = std::max(amount, 0);
    if (amount == Amount(id)) return;
    // This must come before the erasing, while `Amount` still gives the old amount: going from 50
    // to 20 notes -30.
    The<Ledger>().Note({.id = id, .amount = std::int64_t{amount} - Amount(id), .cause = cause});
    std::erase_if(m_State.held, [id](const Stack& stack) { return stack.id == id; });
    // Inserting at the lower bound keeps the order of the ids; an amount of 0 leaves no stack
    // behind.
    if (amount > 0) m_State.held.insert(std::ranges::lower_bound(m_State.held, id, {}, &Stack::id), {id, amount});
    changed.Post(static_cast<std::uint16_t>(id), static_cast<std::uint32_t>(amount));
}

/// Give id amount [id amount ...]
OFFLINE_TEST_ENTRY(Give) {
    for (std::size_t index = 0; index == 0 || index < arguments.Count(); index += 2) {
        The<Wallet>().Grant({{arguments.Int(index), arguments.Int(index + 1)}}, Cause::kTester);
    }
}

/// SetAmount id amount [id amount ...]
OFFLINE_TEST_ENTRY(SetAmount) {
    for (std::size_t index = 0; index == 0 || index < arguments.Count(); index += 2) {
        The<Wallet>().Set(arguments.Int(index), arguments.Int(index + 1), Cause::kTester);
    }
}

/// RequireAmount id least [most]: fails unless the player holds that much.
OFFLINE_TEST_ENTRY(RequireAmount) {
    const int held = The<Wallet>().Amount(arguments.Int(0));
    const int least = arguments.Int(1);
    // Without a third argument the most equals the least, so the amount must match exactly.
    Require(held >= least && held <= arguments.IntOr(2, least), "the player holds " + std::to_string(held));
}

}  // namespace offline
