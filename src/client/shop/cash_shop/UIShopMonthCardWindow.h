#pragma once

#include <utility>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "client/ui/widgets/lists/RowsFit.h"

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui
struct ItemData;
struct ShopMonthCardInfo;
class UIItemIcon;
class UITitleBgCtrl;
class UniversalButton;

/// One reward of a month card's day: an item icon and its count.
class UIShopMonthCardItemIcon : public engine::Component {
public:
    void SetUp() { InitItem(); }
    /// Makes the item icon once.
    void InitItem();
    /// An id below 1 hides the whole icon.
    void SetItemID(int itemID, int itemCount);

private:
    Ref<Node> m_ItemRootObj;
    Ref<UIItemIcon> m_ItemIcon;
};

/// One month card: its name, the days it still runs (one more while today's reward waits), the day's rewards and the
/// button that claims them.
class UIShopMonthCardItem : public engine::Component {
public:
    /// The first cell set up; the claim's answer reaches the window through it.
    static inline Ref<UIShopMonthCardItem> Instance;
    static constexpr std::string_view SHOP_MONTH_CARD_ITEM_ICON_PREFAB_PATH =
        "UI/Common/PopWindow/ShopMonthCardItemIcon";

    void SetUp();
    /// Binds the manager's own record of the card and fills the cell.
    void SetShopMonthCardInfo(const ShopMonthCardInfo& info);
    /// The cash-shop manager's record of the bound card; null before a card is bound or once the manager drops it.
    const ShopMonthCardInfo* GetShopMonthCardInfo() const;
    Ref<UniversalButton> GetButton() const { return m_GetBtnUB; }
    void OnClickGetBtn();
    static void OnGetMonthCardReward(int result, int ID, int dropID);
    void RegisterOnGetMonthCardRewardCallback(Action<int> callback) {
        OnGetMonthCardRewardCallback = std::move(callback);
    }

    Action<int> OnGetMonthCardRewardCallback;

private:
    void InitShopMonthCardItem();
    void InitBtns();
    void DetectItemIconList(const ShopMonthCardInfo& info);
    void OnClickTakenBtn();
    void DetectGetBtn(bool isGet);

    Ref<ui::Label> m_TitleLabel, m_TimeLabel;
    Ref<ui::Table> m_ItemTable;
    Ref<Node> m_GetBtnObj;
    Ref<UniversalButton> m_GetBtnUB;
    int m_CardID = 0;
    bool m_HasCard = false;
    std::vector<Ref<UIShopMonthCardItemIcon>> m_ItemIconList;
};

/// The pop-up of the player's month cards, read again from the core at each opening, where each day's reward is
/// claimed. Closing it after a claim refreshes the HUD's month-card button.
class UIShopMonthCardWindow : public TweenWindow {
public:
    static inline Ref<UIShopMonthCardWindow> Instance;
    static constexpr std::string_view SHOP_MONTH_CARD_ITEM_PREFAB_PATH = "UI/Common/PopWindow/ShopMonthCardItem";

    void SetUpShopMonthCardWindow();
    void PopWindow();
    void SetItemList(const std::vector<ShopMonthCardInfo>& list);
    /// A successful claim of that card.
    void GetMonthCardReward(int id);
    void OnClickCloseBtn() { Close(); }
    void Close();
    /// The window stack's close.
    void OnClose() override;

    const std::vector<Ref<UIShopMonthCardItem>>& Cells() const { return m_ShopMonthCardItemList; }
    bool IsSuccessGetReward = false;

private:
    void InitTitleCtrl();
    void InitShopMonthCardWindow();
    void ScrollViewReposition();
    /// Open over the daily reset, the cards show the new day's claim.
    void FollowNewDay();
    void OnDestroyed() override;

    Ref<Node> m_ShopMonthCardItemPrefabObj;
    Ref<UITitleBgCtrl> m_TitleBgCtrl;
    Ref<ui::ScrollView> m_MonthCardScrollView;
    Ref<ui::Table> m_MonthCardTable;
    /// The window is as tall as its cards, so that one card does not sit above an empty half.
    RowsFit m_Fit;
    bool m_FitTaken = false;
    std::vector<Ref<UIShopMonthCardItem>> m_ShopMonthCardItemList;
};
