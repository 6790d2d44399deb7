#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

class HorizontalTab;
class InfiniteScrollView;
class MultiLineButton;
class SV_Crest_Store_Optional_ItemList;
class SingleLineButton;
class UI_ItemData;
class UI_ItemSelectCount;
class UI_RightPageController;
class UI_TitleController;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// The bag: every item the player holds, in five tabs by kind, to use one, several or a box at a time. Only the bag
/// page is offered: the offers of the two store pages are fetched and filed by tab, but the item store sells them, so a
/// page column that the layout gives leads only to the bag.
class StoreAndInventory : public engine::Component {
public:
    static constexpr int ListTypeCnt = 3;
    static constexpr int PageTypeCnt = 5;
    enum class UI_Mode { MODE_PREPARE = 0, MODE_SEND_REQUEST = 1 };

    /// One entry of a tab: a store type (0 for the bag) and, for the bag, the item id.
    struct StoreDataList {
        int StoreType = 0;
        int StoreDataID = 0;
    };

    /// The window of the loaded scene, once it has been shown.
    static inline Ref<StoreAndInventory> instance;

    void ShowPage(int defaultStoreIndex, int defaultTypeIndex, int forceSetDepth, bool bOpenBack);
    /// Uses `useAmount` of the item that entry 1 of `parameters` names; also the count chooser's answer.
    void UseItem(std::vector<int> parameters, int useAmount);
    void PopPanelUseItemCount(const ItemData& itemData);
    /// The message that the answer to an item use needs: a shield while fleets are out, or busy fleets.
    static void UseShieldCheck(int result);
    /// Whether `UseShieldCheck` has words of its own for the refusal of a use.
    static bool ToldByShieldCheck(int result);
    bool IsItemShowNew(int itemID) const;
    /// Keeps an open count chooser's hint current; the rows call it every frame.
    void RefreshItemUseSteakWindow();
    void SwitchItemTypeList(int type) { SwitchItemTypeList(type, true); }
    void SwitchItemTypeList(int type, bool scrollToTop);
    /// The page tabs' handler; only the bag's page, 0, is shown.
    void OnSwitchStoreClick(int type) { SwitchStoreTypeList(type, true); }
    void SwitchStoreTypeList(int index, bool scrollToTop);
    void BackUI();
    void CloseUI();

    /// The entries of an item tab of the bag, or of a store page's store type.
    const std::vector<StoreDataList>& TabEntries(int tab, int storeType = 0) const;
    bool IsWaitingForAnswer() const { return Mode == UI_Mode::MODE_SEND_REQUEST; }

private:
    /// A go-to that names the bag's page opens it.
    void OnStarted() override;
    void OnFrame() override;
    void InitObjs();
    void RefreshInventoryData();
    void RefreshRedPoint();
    void RequestStoreLists();
    static void RecvStoreItemList(std::span<const int> storeItemIDs);
    void SendUse(int itemID, int useAmount, int choices = 0);
    void AskChoices(int itemID, int useAmount);
    void AskThenSend(const std::string& content, int itemID, int useAmount);
    void Relist();
    void OnRenamed();
    static void UseItemCallback(int result, int item_id, int amount, std::span<const int> gained);
    static void UseGiftBoxCallback(std::span<const int> answer);

    /// The store type of each page tab; 0 is the bag.
    static constexpr std::array<int, ListTypeCnt> listStoreTypeID = {0, 1, 8};
    int BuyItemID = 0;
    int StoreIndex = 0;
    std::array<int, ListTypeCnt> Title_StringID{};
    int ResType = 0;
    std::vector<int> listNewItemID;
    int CurNewItemCount = 0;
    UI_Mode Mode = UI_Mode::MODE_PREPARE;
    float _timeoutCnt = 0;
    Ref<UI_TitleController> titleObj;
    std::vector<Ref<Node>> listPanel;
    std::map<int, std::vector<std::vector<StoreDataList>>> ItemIDList;
    Ref<InfiniteScrollView> scrollView;
    Ref<HorizontalTab> tab;
    Ref<UI_RightPageController> right;
    /// The store pages' currency bar.
    Ref<Node> Resource, objCharge;
    Ref<ui::Sprite> IconResource;
    Ref<ui::Label> LabelResourceValue;
    /// The store type whose list the core is answering.
    int loadTypeID = 0;
    bool isProcessBuyItem = false;
    std::string stringGiftBoxName;
    Ref<UI_ItemSelectCount> itemSelectTool;
    /// The choice of what a choice crate holds, asked before its crates are opened.
    Ref<SV_Crest_Store_Optional_ItemList> choices_;
    Maybe<ItemData> itemData_;
};

/// A row of the bag: an item with its count, and buttons to use one or several.
class StoreAndInventoryContent : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> manager, int dataListIndex) override;
    void OnClickUse();
    void OnClickUseStack();
    /// Greys Use and Use Several while the window waits for a use's answer, and lights them again after it.
    void ShowWaiting(bool waiting);

private:
    void OnFrame() override;
    void SetListUnit_Use();

    StoreAndInventory::StoreDataList currData;
    Maybe<ItemData> currItemData;
    Ref<UI_ItemData> ui_ItemData_;
    int currStoreType = 0;
    Ref<SingleLineButton> use_Btn, useStack_Btn;
    Ref<MultiLineButton> buy_Btn;
    Ref<Node> use_Btn_Parent, useStack_Btn_Parent, buy_Btn_Parent;
    bool shownWaiting_ = false;
};
