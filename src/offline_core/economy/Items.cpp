/*
 * Carries out the use of items through a map from resource type to effect, which `Connect` fills
 * for coupons, buffs and boxes. An effect only fills `gained` or starts a buff; `Items::Use` then
 * takes the items and grants the goods. An effect that fails must do so before it changes
 * anything, because nothing here undoes its work.
 */
#include "offline_core/economy/Items.h"

#include <bit>

#include "core_api/enums/ResourceType.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/frame/Dice.h"
#include "offline_core/frame/Feed.h"

namespace offline {
namespace {

struct Coupon {
    int type;
    int resource;
};

constexpr Coupon kCoupons[] = {
    {ResourceType::HE3_COUPON, kHelium},
    {ResourceType::IRON_COUPON, kIron},
    {ResourceType::GOLD_COUPON, kGold},
    {ResourceType::DARK_MATTER_COUPON, kDarkMatter},
    {ResourceType::GUILD_CREDITS_COUPON, ResourceType::GUILD_CREDITS},
    {ResourceType::CREDITS_COUPON, kCredits},
    {ResourceType::ACTION_POINT_COUPON, kActionPoints},
};

Result StartBuff(ItemUse& use) {
    if (use.item.m_ResourceType == ResourceType::SHIELD && The<Buffs>().WithResult(Bonus::WarFever)) {
        return GameResult::ITEM_SHIELD_IN_WAR_FEVER;
    }
    // The count goes in as a multiple of the duration, since adding the buff once for each item
    // would replace it each time and leave a single duration.
    return The<Buffs>().Add(use.item.m_Value1, use.count);
}

Result OpenBoxes(ItemUse& use) {
    for (int box = 0; box < use.count; ++box) {
        for (const Stack& stack : Draw(use.item.m_Value1)) Add(use.gained, stack);
    }
    // Boxes that gave nothing count as a failure, so `Items::Use` does not take them.
    return use.gained.empty() ? kInvalid : kSuccess;
}

/// A box of choices allows as many picks as its drop group has draws, and at least one.
Result TakeChoices(ItemUse& use) {
    const DropGroup& group = dropTable.Get(use.item.m_Value1);
    const Goods options = GoodsOf(group.m_ItemID, group.m_ItemCount);
    // Bit n picks option n of the list that `GoodsOf` made, after it left out empty entries and
    // merged equal ids. Choices of 5 (binary 101) pick options 0 and 2: that needs at least two
    // draws in the group and, with a reach of 3, at least three options.
    const auto picks = static_cast<unsigned>(use.choices);
    if (picks == 0 || std::popcount(picks) > std::max(group.m_RandomTimes, 1)) return kInvalid;
    const auto reach = static_cast<int>(std::bit_width(picks));
    if (reach > std::ssize(options)) return kInvalid;
    for (int index = 0; index < reach; ++index) {
        if (picks >> index & 1) use.gained.push_back(options[index]);
    }
    // The picks are made once and hold for all the boxes of this use.
    use.gained = Scaled(use.gained, use.count);
    return kSuccess;
}

}  // namespace

OFFLINE_DOMAIN(Items, Stage::Basics);

int AmountOf(const ItemData& item) {
    const BuffData* buff = buffTable.Find(item.m_Value1);
    return buff ? static_cast<int>(buff->m_ResultTypeValue1) : 0;
}

Goods Draw(int dropGroup) {
    const DropGroup* group = dropTable.Find(dropGroup);
    if (!group) return {};
    // A group with no random draws gives its whole list; otherwise each draw picks one entry by
    // weight, and the same entry can come up again.
    if (group->m_RandomTimes == 0) return GoodsOf(group->m_ItemID, group->m_ItemCount);
    Goods drawn;
    for (int draw = 0; draw < group->m_RandomTimes; ++draw) {
        const std::size_t index = Roll().Weighted(group->m_Weight);
        Add(drawn, {group->m_ItemID.at(index), group->m_ItemCount.at(index)});
    }
    return drawn;
}

Result Items::Use(int itemId, int count, int choices, Goods& gained) {
    const ItemData* item = itemTable.Find(itemId);
    if (!item || count < 1) return kInvalid;
    const auto effect = m_Effects.find(item->m_ResourceType);
    if (effect == m_Effects.end()) return GameResult::ITEM_NOT_USABLE;
    Wallet& wallet = The<Wallet>();
    if (wallet.Amount(itemId) < count) return GameResult::ITEM_AMOUNT_INVALID;

    ItemUse use{*item, count, choices};
    if (const Result result = effect->second(use); result != kSuccess) return result;
    // The items are paid only now, so every return above leaves the wallet as it was.
    wallet.Set(itemId, wallet.Amount(itemId) - count, Cause::kUsed);
    wallet.Grant(use.gained, Cause::kUsed);
    // The caller's list is written only on success.
    gained = std::move(use.gained);
    Announce({DeedKind::ItemUsed, itemId, count});
    return kSuccess;
}

void Items::Connect() {
    for (const Coupon coupon : kCoupons) {
        SetEffect(coupon.type, [coupon](ItemUse& use) {
            use.gained = Scaled({{coupon.resource, AmountOf(use.item)}}, use.count);
            return kSuccess;
        });
    }
    // `SetEffect` replaces what a type had before, so the order of these steps decides which
    // effect a type keeps if two of them cover it.
    for (int type = 0; type < ResourceType::MAX; ++type) {
        if (ResourceType::IsResCanGetBuff(type)) SetEffect(type, StartBuff);
    }
    SetEffect(ResourceType::GIFT_BOX, OpenBoxes);
    for (int type = ResourceType::OPTIONAL_BOX_RESOURCE; type <= ResourceType::OPTIONAL_BOX_OTHER; ++type) {
        SetEffect(type, TakeChoices);
    }
}

void Items::StartNewPlayer() {
    for (const StartingRow& row : startingTable) {
        if (row.m_Kind == StartingRow::kGoods) The<Wallet>().Grant({{row.m_Subject, row.m_Amount}}, Cause::kStart);
    }
}

}  // namespace offline
