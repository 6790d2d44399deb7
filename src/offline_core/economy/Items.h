#pragma once

#include <functional>
#include <map>

#include "core_api/records/ItemRecords.h"
#include "offline_core/economy/Wallet.h"

namespace offline {

/// What one item gives, by its buff row: seconds, resources, experience or points. 0 for none.
int AmountOf(const ItemData& item);

/// Draws a drop group with the world's dice; nothing for an unknown group.
Goods Draw(int dropGroup);

/// One use of a number of items.
struct ItemUse {
    const ItemData& item;
    int count = 0;
    int choices = 0;  ///< The player's picks from a box, one bit each.
    Goods gained{};   ///< What the use gives; it is granted once the items are paid.
};

/// What using an item does, by its resource type.
class Items : public Domain {
public:
    /// Checks a use and carries it out; the items are taken only when it returns success.
    using Effect = std::function<Result(ItemUse&)>;

    /// Makes a type of item usable; called from a domain's `Connect`.
    void SetEffect(int resourceType, Effect effect) { m_Effects[resourceType] = std::move(effect); }
    Result Use(int itemId, int count, int choices, Goods& gained);

    void Connect() override;
    void StartNewPlayer() override;

    /// For a use that no request of the client asked for.
    Notification<void (*)(int result, int item, int count, int size, const int* pairs)> used;

private:
    std::map<int, Effect> m_Effects;
};

}  // namespace offline
