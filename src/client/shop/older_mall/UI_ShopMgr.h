#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui
class HorizontalTab;
class UI_ShopItem;
class UI_TitleController;

/// The older mall: a tab for each kind of cash pack (daily and special offers, month cards, gems), a card for each
/// pack, and the player's credits. Gems are bought for money; the other packs for credits.
class UI_ShopMgr : public engine::Component {
public:
    /// A kind of pack: its sell type less one.
    enum MallType { E_Null = -1, E_Daily = 0, E_Sepcail = 1, E_MonthCard = 2, E_Gems = 3, E_Test = 99 };
    /// One pack on sale: its id and when it goes off sale (0 for never).
    struct MallItemData {
        int nId = 0;
        int expiredTime = 0;
    };

    static inline Ref<UI_ShopMgr> instance;
    static Ref<UI_ShopMgr> Instance() { return instance; }
    /// The page to open on; the close and back buttons forget it.
    static inline MallType _JumpToPage = E_Null;

    void RegisterOnCloseCallback(Action<> callback) { OnCloseCallback_ = std::move(callback); }
    /// Runs when the mall goes back to the window that opened it.
    void RegisterOnBackCallback(Action<> callback) { OnBackCallback_ = std::move(callback); }
    void ReflashShop();
    static void OnCallBackGetMall(int result);
    void ShowProductList(int type);
    void ShowProductListForTab(int type);
    void OnClickGemsPanel();
    /// The diamond widget's tap: diamonds are not sold here.
    void OnClickDiamondPanel() {}
    void ReflashGemsValue();
    bool DetectListReflashTag() const;
    void OnClickCloseBtn();
    void OnClickBackBtn();
    void ActiveBackBtn(bool isActive);
    /// Opened over another page: its back button and the back key close this page alone.
    void BackToOpener();
    int CurMallType() const { return _curMallType; }
    const std::vector<Ref<UI_ShopItem>>& Cards(int type) const { return _cards.at(Slot(type)); }
    /// The packs of a goods type in display order.
    static std::vector<MallItemData> GoodsOf(int goodsType);
    /// The kept packs of a goods type (1 to 4, or the fixed sample list of type 100), made on first use; null for any
    /// other type.
    std::vector<MallItemData>* GetDataMgr(int nType);
    /// Appends the core's packs of a goods type to its kept list, in display order.
    void GetGoodsData(int nType);
    /// The card list of a mall type; any type but the first three gives the gem store's.
    Ref<ui::Table> GetListView(int type) const { return _lists.at(Slot(type)); }

private:
    static constexpr int kTypes = 4;
    static size_t Slot(int type) { return type >= 0 && type < kTypes - 1 ? static_cast<size_t>(type) : kTypes - 1; }

    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    /// At the daily reset the open mall asks for its goods again, so that the day's limits read afresh.
    void FollowNewDay();
    void InitNotify();
    void InitObjects();
    void InitTabBtns();
    void InitLists();
    void InitListObject(int type);
    void InitListCells(int type, const std::vector<MallItemData>& goods);
    void OnTabBtnClick(int nIndex);
    static void OnRespNotifyCallBackGetItem(int id, std::span<const int> items);

    Ref<UI_TitleController> _titleCtrl;
    Ref<ui::Label> _playerGems, _playerDiamond;
    Ref<HorizontalTab> _tabBtns;
    std::array<Ref<Node>, kTypes> _panels;
    std::array<Ref<ui::Table>, kTypes> _lists;
    std::array<std::vector<Ref<UI_ShopItem>>, kTypes> _cards;
    std::vector<MallType> _listShopType;
    std::array<std::optional<std::vector<MallItemData>>, kTypes + 1> _data;
    Ref<Node> _cardPrefab;
    int _curMallType = E_Daily;
    bool m_bShowMonthCard = true;
    bool m_bReflashTag = false;
    float m_ReflashTimeCount = 0;
    Action<> OnCloseCallback_;
    Action<> OnBackCallback_;
};
