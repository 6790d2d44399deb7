#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Node.h"

struct MallCashPackData;
class UniversalButton;

// What the cash shop's cells, banners and offer pages share.

namespace shop_parts {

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

}  // namespace shop_parts
