#pragma once

#include <string>
#include <vector>

#include "client/shop/stores/HeldStep.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/TradeRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace ui
class Digit_UIInput;
class UIItemIcon;
class UniversalButton;

/// The list of goods that the guild store and the VIP store share: one cell a frame under the network-wait veil,
/// each named after its trade id with at least four digits, a selection marker on the chosen one, and the cell that
/// was chosen before chosen again when the list is complete.
class TradeStoreList : public engine::Component {
public:
    void SetUp();
    /// Removes every cell and builds the list again from the start.
    void InitList();
    Ref<Node> FindCell(int tradeID) const;
    int GetPreSelected() const { return preSelected; }
    int CellCount() const;
    virtual void ClickUnit(Ref<Node> cell, int tradeID) = 0;
    static std::string CellName(int tradeID);

protected:
    void OnFrame() override { MakeList(loadIndex); }
    /// Handles the entry at `index` and moves it on.
    virtual void MakeList(int& index) = 0;
    /// Whether the window takes choices now.
    virtual bool IsReady() const = 0;
    /// The window's part once the last entry is handled.
    virtual void OnListComplete() = 0;
    /// A cell for the goods: its item's icon, and what `FillUnit` writes.
    Ref<Node> AddCell(int tradeID);
    void FillCell(const Ref<Node>& cell, int tradeID);
    virtual void FillUnit(const Ref<Node>& cell, int tradeID) = 0;
    void FinishList();
    /// The network-wait veil over the building, and its end once the list is complete: each list's own wait, so
    /// that the end takes no other part's.
    virtual void StartBuildWait() = 0;
    virtual void EndBuildWait() = 0;
    /// Moves the marker to `cell`, and makes its goods the chosen ones.
    void MarkSelected(const Ref<Node>& cell, int tradeID);
    void ShowBadge(const Ref<Node>& cell, int discount, bool soldOut);

    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::Table> m_Table;
    Ref<Node> m_Clone;
    Ref<Node> m_ItemIcon;
    int AllItemCount = 0;
    int loadIndex = 0;
    int preSelected = 0;
    bool m_Building = false;
};

/// The two lines of the guild store's hint, shown at `at`.
void ShowTradeStoreHint(const Ref<Node>& at);
/// Closes the building menu and every window, back to the scene.
void LeaveTradeStore();

/// The purchase panel that the guild store and the VIP store share: the chosen goods, a count that plus and minus
/// (held, they repeat) and typing change, and a buy button that buys after the confirmation or tells why it cannot.
class TradeStoreRightPart : public engine::Component {
public:
    void SetUp();
    void SetTarget(int tradeID, int buyCnt);
    /// The buttons and the count for the goods chosen.
    void SetOperate();
    void ClickCountAdd();
    void ClickCountSub();
    void PressCountAdd(Ref<Node> sender, bool pressed);
    void PressCountMinus(Ref<Node> sender, bool pressed);
    void NotAllowed();
    void ClickBuy();
    virtual void UpdateButton() = 0;
    virtual void UpdateBuyCondiction() = 0;

    int GetSelectedCount() const { return SelectedCount; }
    int GetSellValue() const { return SellValue; }
    int GetNotAllowedParam() const { return NotAllowed_Param; }
    int GetTargetTradeID() const { return TargetTradeID; }

protected:
    void OnFrame() override;
    virtual std::string_view CountInputPath() const = 0;
    virtual int ButtonCurrency() const = 0;
    virtual void OnBuyConfirmed() = 0;
    /// The toast of a refusal; by default the refusal's text alone.
    virtual std::string RefusalText() const;
    /// The goods' trade row, and the amount of its item that the player holds.
    Maybe<TradeData> Goods() const;
    ItemData GoodsItem() const;
    int Held() const;
    bool CanAddOne() const;
    void ShowCountLooks();
    void ShowCount();
    void ShowPrice(bool affordable);

    Ref<ui::Widget> Wid_Panel_Right;
    Ref<UIItemIcon> m_ItemIconCs;
    Ref<ui::Label> InfoLabelCount, InfoLabelDescript, OwnLabelCount;
    Ref<Digit_UIInput> m_CountInput;
    Ref<UniversalButton> UniversalButton_Buy;
    std::vector<Ref<Node>> SpritePlus, SpriteMinus;
    int SelectedCount = 1;
    int TargetTradeID = 0;
    int TargetCanBuyCount = 0;
    int SellValue = 0;
    int NotAllowed_Param = 0;
    HeldStep m_Held;
};
