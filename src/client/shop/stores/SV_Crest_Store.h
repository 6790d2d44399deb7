#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "client/shop/stores/HeldStep.h"
#include "client/ui/foundation/LordInfoChangeItem.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class TextInput;
class Widget;
}  // namespace ui
class Digit_UIInput;
class SV_Crest_Store_ItemList;
class SV_Crest_Store_Optional_ItemList;
class UIItemIcon;
class UI_TitleController;
class UniversalButton;

/// The item store and the bag in one window, by its store kind. The store sells the rows of four store types, one tab
/// each, a chosen count at a time for the store's currency; the bag lists what the player holds in four tabs by kind
/// and uses a chosen count. Both show the selected item in the right-hand panel. The opener loads the scene and then
/// sets `CurStoreKind`, which fills the lists.
class SV_Crest_Store : public engine::Component {
public:
    enum eItemType { TYPE_RESOURCE = 0, TYPE_SPEEDUPS = 1, TYPE_BOOTS = 2, TYPE_OTHER = 3, TYPE_MAX = 4 };
    enum eBuyCondiction { MODE_NONE = 0, MODE_NOT_ALLOWED = 1, MODE_NOT_ENOUGH = 2 };
    enum eStoreKind { KIND_ITEMPACKAGE = 0, KIND_SHOP = 1 };

    /// The open store; empty while it is closed.
    static inline Ref<SV_Crest_Store> instance;
    static Ref<SV_Crest_Store> Instance() { return instance; }

    int CurStoreKind() const { return _CurStoreKind; }
    /// Shows the kind's parts and title, and builds the lists.
    void CurStoreKind(int kind);
    int CurSelectType() const { return SelectedType; }
    int CurSelectItemTotalNums() const;
    /// The most of the selection that one use may take: what is held, and no more than 15 boxes or effects.
    int GetMaxUseAmount() const;
    /// In the store the item that the selected row sells, in the bag the selected item; empty for another kind.
    ItemData GetItemData() const;
    int GetSelectedID() const { return SelectedID; }
    int GetSelectedCount() const { return SelectedCount; }
    int GetBuyCondiction() const { return BuyCondiction; }
    /// Whether Use takes no press now: while a use waits for its answer, and a moment after one that used its item
    /// up, while the item chosen in its place has just shown.
    bool RestsUse() const;

    void SetTarget(int id);
    void ClickTab(int Idx);
    /// Shows a tab and, with an item id, selects that item's cell.
    void ClickType(int Idx, int ItemID);
    /// The bag's items of one tab key (1 to 4); false when none were ever seen.
    bool GetItemIdByTab(int aTabs, std::vector<int>& itemIdAy) const;
    void SetupItemDataCache();
    void UpdateBuyCondiction();
    void UpdataResource();
    void ComeBack();
    void SwitchPanel_Right(bool value);
    void RefreshItemInfo(bool bRefreshUnit);

    void ClickCountAdd();
    void ClickCountSub();
    void PressCountAdd(Ref<Node> object, bool pressed);
    void PressCountMinus(Ref<Node> object, bool pressed);
    void OnClickBuy_Max(Ref<Node> object);
    void ClickBuy();
    void ClickAddCredit();
    /// Hides the store while the credit store shows over it; that one's close brings it back.
    Task SetRefreshCallBack();
    void OnClickCloseBtn();
    static void RecvStoreTrade(int result, int storeItemID, int amount);

    // Using an item from the bag.
    void OnClickUseItem();
    void SetupDefaultItemClickEvent();
    static bool CheckInDiffMap();
    static void UseItemCallback(int result, int itemID, int amount, std::span<const int> gained);
    static void UseGiftBoxCallback(std::span<const int> answer);
    static void UseShieldCheck(int result);
    void RefreshItemUseBtn();

    Ref<SV_Crest_Store_ItemList> List() const;
    Ref<SV_Crest_Store_Optional_ItemList> Optional() const;

private:
    /// What one press of Use works on, whatever is selected later.
    struct UsePress {
        int itemID = 0;
        int useAmount = 0;
    };

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void SetUp();
    void InitTarget();
    void BindCountButtons(const Ref<Node>& row);
    Ref<Node> TabButton(int Idx) const;
    Maybe<TableStoreData> SelectedRow() const;
    int TradeResource() const;
    void ShowPrice();
    void ShowCountLooks(bool plus, bool greyPlus, bool minus, bool greyMinus, bool bag);
    void ShowUsedIn(const ItemData& item);
    void SetItemCoolDown(const ItemData& item);
    /// False, and nothing is sent, while a use is held.
    bool TakeUse();
    /// The answer of a use: presses are taken again, after a rest if the used item is used up.
    void UseAnswered(int itemID);
    void SendUse(std::shared_ptr<UsePress> press, int param = 0);
    void UseBuffItem(const ItemData& item, std::shared_ptr<UsePress> press);
    void UseExtraBuildQueue(std::shared_ptr<UsePress> press);
    /// Opens the rename window of the name or the nickname, which spends the card itself.
    void OpenRename(LordInfoChangeItem which);
    /// The answer of a random teleport sent from the bag, which the teleport's own answer does not bring back here.
    static void RandomMoveAnswered(int mapid, int, int);
    static void ListenForRandomMove(bool listen);

    int SelectedType = 0;
    int SelectedID = 0;
    int SelectedCount = 1;
    int BuyCondiction = MODE_NONE;
    /// The titles of the resource, speed-up, boost and other tabs, as the bag's first four.
    static constexpr std::array<int, TYPE_MAX> TypeNameID = {321, 501010001, 501010002, 501010003};
    float m_ItemCoolDownTime = 0;
    float m_ItemUseBtnRefreshTime = 0;
    int _CurStoreKind = KIND_SHOP;
    std::map<int, std::vector<int>> Dic_ItemPackage;
    Ref<SV_Crest_Store_ItemList> ItemList;
    Ref<SV_Crest_Store_Optional_ItemList> ItemOptional;

    std::array<Ref<ui::Label>, 6> Label_Resource;
    std::array<Ref<Node>, TYPE_MAX> Button_Type;
    Ref<UI_TitleController> _Cpn;
    Ref<UIItemIcon> m_ItemIconCs;
    Ref<ui::Label> InfoLabelCount, InfoLabelDescript, CountLabelCnt, OwnLabelCount;
    Ref<Digit_UIInput> DInput_Count, DInput_ItemPackageCount;
    Ref<Node> Obj_ShopCount;
    Ref<ui::Widget> Wid_Panel_Right;
    Ref<UniversalButton> UniversalButton_Buy, UniversalButton_UseItem;
    std::array<Ref<Node>, 2> SpritePlus, SpriteMinus, Sp_ItemPackagePlus, Sp_ItemPackageMinus;
    Ref<Node> Wid_ItemPackage, Obj_ItemPackageCount;
    /// Greyed while the count is already the most that can be used.
    Ref<ui::Widget> m_MaxButton;
    /// Says where an item that the bag cannot use is used.
    Ref<ui::Label> m_UsedInLabel;

    HeldStep m_Held;
    /// Until when a use press is ignored: while a use waits for its answer, and for a moment after an answer that
    /// moved the selection to another item, which a quick second press was not meant for.
    double m_UseHeldUntil = 0;
    /// The teleport item whose move waits for its answer; 0 when none.
    int m_MovingItem = 0;
};
