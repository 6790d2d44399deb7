#pragma once

#include <array>
#include <vector>

#include "client/shop/Use_Or_Buy_Item_Window.h"
#include "platform/scene/Component.h"

class UI_ItemIcon_Old;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// The confirmation of a move of the base to another map (its own scene): the destination, the resources at or over
/// the limit of such a move, and the move item. The caller's entry 0 pays with stars or uses the item, entry 1 pays
/// with credits; the window only checks the star price before it calls entry 0.
class GalaxyUIChangeServerConfirm : public engine::Component {
public:
    using EventObject = Use_Or_Buy_Item_Window::EventObject;

    void ShowMovePlayer(int itemID, int mapID, int mapX, int mapY, std::vector<EventObject> listEvent);

    /// The kinds, in the order of `limits` (kind, limit, kind, limit...), whose amount is at or over their limit.
    static std::vector<int> KindsOverLimit(const std::vector<int>& limits, const std::vector<int>& amounts);
    /// "{count}/1", the count red when there is none.
    static std::string ItemCountText(int count);

private:
    void OnCreated() override;
    void FindParts();
    void DressPurchase(Ref<Node> button, Ref<ui::Label> price, const EventObject& entry);
    void Close();
    void OnConfirm();
    void OnBuyCredit();
    void OnBuyStar();

    Ref<ui::Label> labelMovePos, labelResLimitValue, labelItemName, labelItemNum, labelPriceCredit, labelPriceStar;
    Ref<Node> obj_ResOver, obj_ResNotOver;
    std::array<Ref<ui::Sprite>, 3> listResOverIcon{};
    Ref<UI_ItemIcon_Old> iconItem;
    Ref<Node> btn_Cancel, btn_Confirm, btn_Buy_Credit, btn_Buy_Star;
    std::vector<EventObject> _event;
    bool bInit = false;
};
