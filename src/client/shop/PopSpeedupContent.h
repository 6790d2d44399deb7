#pragma once

#include <vector>

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "core_api/records/ItemRecords.h"

namespace ui {
class Label;
class Slider;
class Sprite;
class TextInput;
class Widget;
}  // namespace ui
class UI_ItemSelectCount;
class UI_Slider_Count;
class UI_SpeedUpItemData;
class UniversalButton;

/// A row of the speed-up pop-up: the complete-now row, an item the player holds (tap to use the chosen count, hold to
/// use one after another, or choose a count), or a store offer that is bought for credits and used at once.
class PopSpeedupContent : public InfiniteItem {
public:
    /// One entry of the pop-up's list.
    struct BagItemData {
        Maybe<TableStoreData> storeData;
        ItemData itemData;
        int sequenceID = 0;
        /// Whether its quantity bar is open.
        bool showSelector = false;
    };

    /// The row whose quantity choice was touched last.
    static inline Ref<PopSpeedupContent> Current;
    /// Whether a tap outside `Current` closes its quantity bar; off while a confirm of a row is open.
    static inline bool EnableDetectPress = true;

    void SetUp(Shared<InfiniteDataManager> manager, int dataListIndex) override;
    void SetValueChangeCallback(Action<int, int> callback) { m_OnValueChangeCallback = std::move(callback); }
    void SetContentState(bool hasMultiItme);
    bool HasMultiSelect() const;

    void OnClickUseItem();
    void _Press_SingleUse(Ref<Node> object, bool pressed);
    void OnQuantityBtnClick();
    void OnDragSlider(int value);
    void OnValueChange(int value);
    void OnInputValueChange();
    void OnClickBuyAndUseItemByCredit();
    void OnClickCompleteGem();
    /// Finishes the queue free, once it is within its free finish time.
    void OnClickCompleteFree();
    void OnClickUseStackItem();
    void OnClickBuyAndUseItemByStar();

    /// Uses `useAmount` of the item that entry 1 of `parameters` names.
    static void UseItem(std::vector<int> parameters, int useAmount);
    void UseItemSelectCallback(std::vector<int> parameters, int useAmount);
    /// True when the use may go ahead now; false when a message was shown or a confirm that runs `UseItemAct` opened.
    bool CheckItemUseLimit(Action<> UseItemAct, int UseAmount);
    void RefreshBtn();
    /// Greys the row's Use and Buy and Use while the pop-up waits for an answer, and lights them again after it.
    void ShowWaiting(bool waiting);

    /// The count the quantity bar offers; for tests and the count rules.
    int CurrentQuantity() const { return m_CurrnetQuantity; }
    int MaxQuantity() const { return m_MaxQuantity; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame() override;

    bool IsCompleteNow() const;
    void InitObjs();
    void FindQuantityControls();
    void RefreshContent(const BagItemData& entry);
    void RefreshContentCompleteGem();
    void RefreshContentBagItem();
    void RefreshContentStoreItem();
    void RefreshContentStarPrice();
    void RefreshUseGemPrice();
    void ShowDoneContentObjCtrl(int type, const BagItemData& entry);
    void ShowCompleteFree();
    bool CheckVIPFreeState(int type, const BagItemData& entry);
    void SetItemCollectionHeight(int height);
    void SetQuantity(int quantity);
    void Reset();
    void TakeQuantityChoice();
    void CalSlider();
    int GetCommonQuantity() const;
    int Shortfall() const;
    int UseAllowed() const;
    void _PressUpdate();
    void KeepingUseSingleItem();
    static bool PriceInView(const Ref<UniversalButton>& button);
    static bool Waits();
    void OpenLimitConfirm(const std::string& line, Action<> act, bool offerNoShow);
    static void OnCancelPopWindow();
    static void OnCompleteFreeResp(int result);
    Action<> UseAction() const;
    int OwnedCount() const;

    Ref<UI_ItemSelectCount> itemSelectTool;
    Ref<UI_SpeedUpItemData> uiItemData;
    Ref<ui::Label> labelItemDesc;
    Ref<Node> btnUseObj_;
    Ref<Node> btnUseGemObj;
    Ref<UniversalButton> btnUseGemCtrl_;
    Ref<UniversalButton> btnUseCtrl_;
    /// The row template's optional controls: use several through the count chooser, and buy for stars.
    Ref<Node> btnUseStackObj_;
    Ref<Node> btnUseStarObj_;
    Ref<UniversalButton> btnUseStarCtrl_;
    Maybe<BagItemData> currData;
    Ref<ui::Widget> m_ItemWidget;
    int currStoreType = 0;
    int sequenceType = 0;
    int PriceGem = 0;
    int PriceStar = 0;
    int _prevPriceImmediatelyDoneGem = -1;
    int PriceImmediatelyDoneGem = 0;
    float ClickCD = 0;
    Ref<Node> m_QuantityBtnObj;
    Ref<ui::Sprite> m_QuantityBtn;
    Ref<ui::Label> m_QuantityLabel;
    Ref<Node> m_QuantityBarObj;
    Ref<ui::Slider> m_QuantitySlider;
    Ref<UI_Slider_Count> m_SliderCount;
    Ref<Node> m_QuantityBarIndicator;
    Ref<ui::TextInput> m_Input;
    int m_CurrnetQuantity = 1;
    int m_MinQuantity = 1;
    int m_MaxQuantity = 1;
    Action<int, int> m_OnValueChangeCallback;
    int lastWaitingTime = 0;
    bool bRefreshedScrollView = false;
    /// The complete-now row gives the completion free.
    bool m_CompleteFree = false;
    /// The row's buttons are grey while the pop-up waits for an answer.
    bool m_ShownWaiting = false;
    /// The last touch on Use landed while the row showed grey.
    bool m_PressedGrey = false;
    bool bAllowedToPress = false;
    float timer_f = 0;
};
