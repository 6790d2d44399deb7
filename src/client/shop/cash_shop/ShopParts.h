#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Node.h"

namespace ui {
class Table;
}  // namespace ui
struct MallCashPackData;
class UIHintItemIcon;
class UniversalButton;

// What the cash shop's cells, banners and offer pages share.

namespace shop_parts {

/// Fills a reused row of cells: cell i takes entry i while `fill` says it shows, the rest hide, and new cells come
/// from the template under `parent` for the entries left over (kept only when shown). Gone cells are dropped first.
template <class Cell, class Entry, class Fill>
void FillCells(std::vector<Ref<Cell>>& cells, const std::vector<Entry>& entries, const Ref<Node>& prefab,
               const Ref<Node>& parent, Fill fill) {
    std::erase_if(cells, [](const Ref<Cell>& cell) { return !cell; });
    size_t next = 0;
    for (const Ref<Cell>& cell : cells) {
        cell->SetActive(next < entries.size() && fill(cell, entries[next], false));
        ++next;
    }
    if (!prefab || !parent) return;
    for (; next < entries.size(); ++next) {
        const Ref<Node> node = prefab->Clone(parent);
        const Ref<Cell> cell = node->template GetComponent<Cell>();
        if (!cell) continue;
        const bool shown = fill(cell, entries[next], true);
        node->SetActive(shown);
        if (shown) cells.push_back(cell);
    }
}

inline constexpr std::string_view kButtonTemplate = "prefabs/Common/ButtonController/UniversalButton";
inline constexpr std::string_view kItemIconTemplate = "prefabs/Common/ItemIcon/HintItemIcon";

void CloseItemHint();
/// Draws the node over what is open, but under a confirm dialog that is shown: the dialog may have come up while
/// the node was being filled.
void BringToFront(const Ref<Node>& node);
/// A standard button made under the anchor, once: later calls give the one made first.
Ref<UniversalButton> MakeButton(Ref<UniversalButton>& button, const Ref<Node>& anchor, ButtonEnum::eStatus look,
                                Action<> onClick);
/// The store's price of the pack, or its old price struck through above the offer price.
std::string PriceText(const MallCashPackData& pack);
/// Gives the button the price and its action, or the store's cannot-buy dialog when the store has no price.
void ShowPrice(const Ref<UniversalButton>& button, const std::string& price, bool canBuy, Action<> onClick);
/// The items and counts of a drop group, without its equipment.
void DropItems(int dropGroup, std::vector<int>& items, std::vector<int>& counts);
/// Pairs of item and count, a trailing odd one left out.
void SplitPairs(std::span<const int> pairs, std::vector<int>& items, std::vector<int>& counts);
void ShowReward(const std::vector<int>& items, const std::vector<int>& counts);

/// A buyer's first step: the veil and the order, whose two answers go to `onOrder` and `onDelivery` once the
/// cash-shop manager has sent it. False, with the veil down again and the answers of another order left as they were,
/// when the manager refuses it; while another purchase is in flight the player is told that none is possible now.
bool OrderPack(int packId, Action<int, int> onOrder, Action<int, int, int> onDelivery);
/// After the order: pays for the pack in the store. The manager hears how the payment ended, then `onPaid`.
void PayInStore(int packId, Action<const std::string&> onPaid);
/// A buyer's order answer: on success takes the answered pack and pays for it in the store; else tells the player
/// and lowers the veil. False when the order was refused, so that the buyer offers its button again.
bool OnOrderAnswer(int result, int id, Maybe<MallCashPackData>& pack, Action<const std::string&> onPaid);
/// A buyer's delivery answer: on success takes the delivered pack and calls `delivered`; else tells the player. Then
/// the veil goes.
void OnDeliveryAnswer(int result, int id, Maybe<MallCashPackData>& pack, const std::function<void()>& delivered);
/// A buyer's payment answer: true, with the veil lowered, when the player cancelled it.
bool PaymentCancelled(const std::string& result);
/// The pack's name; a credit pack's says how many credits it brings, as its card does.
std::string PackName(const MallCashPackData& pack);
/// A pack's bonus on its flag, "5%", with the sign where the player's language writes it ("%5" in Turkish).
std::string BonusRateText(int rate);
/// "1 day left" or "{n} days left".
std::string DaysLeftText(int days);
/// Whether a month card runs and its reward of today waits to be collected.
bool TodaysCardRewardWaits(int cardId);
/// A month card's time on its card: while it runs, the days left with today's reward, while it waits, counted as one,
/// as the card's window counts them; "Expired" once a card bought in this period has given its last reward; "Not
/// bought yet" else.
std::string MonthCardText(const MallCashPackData& pack);
/// Fills a row of item icons with the items and counts; ids below 1 hide theirs.
void FillItemIcons(std::vector<Ref<UIHintItemIcon>>& icons, const std::vector<int>& ids, const std::vector<int>& counts,
                   const Ref<ui::Table>& table, float scale);

}  // namespace shop_parts
