/*
 * Drives one row of the speed-up list, which completes a queue, uses an owned item or buys and
 * uses an offer. SetUp binds the row to its entry, and RefreshContent picks the layout and
 * buttons. Item taps pass the waiting check, the use limits and any question before PopSpeedup,
 * looked up anew at that moment, gets the request. The slider, the typed number and the proposals
 * all end in m_CurrnetQuantity, and the static Current marks the row that holds the quantity
 * choice. OnFrame keeps the grey look, the completion price and the press-and-hold repeat up to
 * date.
 */
#include "client/shop/PopSpeedupContent.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "client/captains/HeroInfoMgr.h"
#include "client/content/PlayerPrefsManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/shop/ItemCountCtrl.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/UI_ItemSelectCount.h"
#include "client/shop/UI_SpeedUpItemData.h"
#include "client/shop/UI_UseStateDeveloping.h"
#include "client/shop/UI_UseStateSingleRes.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/counts/UI_Slider_Count.h"
#include "client/ui/widgets/lists/InfiniteItemCollection.h"
#include "client/ui/widgets/lists/ShownWhole.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"

// These two handlers are registered under text names, so changing either string breaks whatever
// looks the handler up by it.
REGISTER_COMPONENT(PopSpeedupContent, {"OnClickUseStackItem", &PopSpeedupContent::OnClickUseStackItem},
                   {"OnClickBuyAndUseItemByStar", &PopSpeedupContent::OnClickBuyAndUseItemByStar});

namespace {

constexpr TextId kUse{102002001}, kBuyAndUse{102002003}, kInstant{100004008}, kConfirmTitle{100005002};
// The word on a button that costs nothing; the shop's badges of extra credits have a word of their own.
constexpr TextId kFree{210900094}, kFreeFinishTime{503000206};
constexpr TextId kUseSeveral{102002002}, kCancel{100004002}, kGiftBoxHint{320};
constexpr TextId kOverflow{206000017}, kCapNeedsStars{206000005}, kCapHighest{206000079}, kShieldWhileOut{201000017};
constexpr TextId kNotEnoughStars{900102}, kSpend{102000003}, kShortBy{102000005};
// The key under which the captain-experience question looks up whether the player has turned it
// off for today.
constexpr int kNoShowToday = 0;
// A captain at the level cap with fewer stars gets a different message from one who has 5 or more.
constexpr int kStarsForHighestCap = 5;
// The m_Usable value of an item that gets neither a quantity button nor a use-several button.
constexpr int kOneAtATime = 2;
constexpr int kCompleteNowHeight = 75, kItemHeight = 110;
// Seconds after a tap on Use before the next tap is taken.
constexpr float kTapCooldown = 0.25f;
// Seconds a finger must rest on Use before the hold counts, and again before each repeat.
constexpr float kRepeatSeconds = 0.5f;
constexpr int kChooserDepth = 100;
// The one troop type that may be out while a shield is used; see UseAllowed.
constexpr int kTransportTroop = 2;

Maybe<BuffData> BuffOf(const ItemData& item) {
    // An item's m_Value1 is the id of its buff row, and the callers handle an item that has none.
    return SysPluginBuff::FuncGameData_GetBuffData(item.m_Value1);
}

}  // namespace

// Life

void PopSpeedupContent::OnCreated() {
    InitObjs();
}

void PopSpeedupContent::OnStarted() {
    // Keeps the look of the price buttons in step with the player's credits and stars until
    // OnDestroyed takes the listener off.
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &PopSpeedupContent::RefreshBtn});
}

void PopSpeedupContent::OnDestroyed() {
    SysPluginResource::Instance()->RemoveResourceChangeNotify({this, &PopSpeedupContent::RefreshBtn});
    // The choice is given up only if this row holds it; another row's stays.
    if (Current == this) Current = nullptr;
}

bool PopSpeedupContent::IsCompleteNow() const {
    return currData && currData->itemData.m_ID == PopSpeedup::FAKE_ITEM_ID_DONE;
}

int PopSpeedupContent::OwnedCount() const {
    // Items are counted through the same call as resources, with the item id in place of a
    // resource type. A row without data owns 0.
    return currData ? SysPluginResource::Instance()->GetResourceValue(currData->itemData.m_ID) : 0;
}

bool PopSpeedupContent::HasMultiSelect() const {
    return m_QuantityBtnObj && m_QuantityBtnObj->IsActive();
}

// Binding

void PopSpeedupContent::InitObjs() {
    // Runs at creation and again at each binding. The guarded lookups are done once, while the
    // part from `batch` on is repeated, because a recycled row may change between the complete-now
    // look and an item.
    if (!uiItemData) {
        uiItemData = GetComponent<UI_SpeedUpItemData>();
        if (uiItemData) uiItemData->SetUp(0);
    }
    if (!labelItemDesc) labelItemDesc = Find<ui::Label>("ItemData/DescriptionLabel");
    if (!m_ItemWidget) m_ItemWidget = GetComponent<ui::Widget>();
    if (!btnUseObj_) {
        btnUseObj_ = Child("Content/Btn_Use");
        btnUseCtrl_ = Child<UniversalButton>("Content/Btn_Use/UniversalButton");
        btnUseCtrl_->OnClickBtn = {this, &PopSpeedupContent::OnClickUseItem};
        btnUseCtrl_->SetUp();
        btnUseCtrl_->SetStatus(ButtonEnum::GREEN);
        btnUseCtrl_->ShowText(Format::GetTextData(kUse));
        // The press listener is separate from the click above: it tells when the finger goes down
        // and up, which drives the repeated use of a held button.
        ui::Listen(btnUseCtrl_).press = {this, &PopSpeedupContent::_Press_SingleUse};
    }
    if (!btnUseGemObj) {
        btnUseGemObj = Child("Content/Btn_UseGem");
        btnUseGemCtrl_ = Child<UniversalButton>("Content/Btn_UseGem/UniversalButton");
        // This is the handler for an offer. A complete-now row puts its own in its place, so each
        // layout that shows the button sets the handler again.
        btnUseGemCtrl_->OnClickBtn = {this, &PopSpeedupContent::OnClickBuyAndUseItemByCredit};
        btnUseGemCtrl_->SetUp();
        btnUseGemCtrl_->SetStatus(ButtonEnum::GREEN);
        btnUseGemCtrl_->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kBuyAndUse), "1");
    }
    FindOnce(btnUseStackObj_, GetNode(), "Content/Btn_UseStack");
    if (!btnUseStarObj_ && (btnUseStarObj_ = Find("Content/Btn_UseStar"))) {
        btnUseStarCtrl_ = btnUseStarObj_->Child<UniversalButton>("UniversalButton");
        btnUseStarCtrl_->OnClickBtn = {this, &PopSpeedupContent::OnClickBuyAndUseItemByStar};
        btnUseStarCtrl_->SetUp();
        btnUseStarCtrl_->SetStatus(ButtonEnum::BLUE);
    }
    const Ref<Node> batch = Find("Top_Batch");
    const Ref<Node> itemBlock = Find("ItemData");
    // At creation there is no data yet, so this is false and the item block shows.
    const bool completeNow = IsCompleteNow();
    ShowIfPresent(batch, completeNow);
    ShowIfPresent(itemBlock, !completeNow);
    if (completeNow && batch) {
        SetTextIfPresent(batch->Find<ui::Label>("Text_Results"), Format::GetTextData(kInstant));
        ShowIfPresent(batch->Find("Text_Num"), false);
        ShowIfPresent(batch->Find("Text_Finish"), false);
        ShowIfPresent(batch->Find("Icon"), true);
    }
}

void PopSpeedupContent::FindQuantityControls() {
    // The button node stands for the whole group: once it is found, the other controls have been
    // looked up and hooked too.
    if (m_QuantityBtnObj) return;
    m_QuantityBtnObj = Child("Content/QuantityBtn");
    m_QuantityBtn = Child<ui::Sprite>("Content/QuantityBtn/IconBG");
    ui::Listen(m_QuantityBtn).click = {this, &PopSpeedupContent::OnQuantityBtnClick};
    m_QuantityLabel = Child<ui::Label>("Content/QuantityBtn/Num");
    m_Input = m_QuantityBtnObj->Find<ui::TextInput>("Input");
    // The typed input is optional, and the code that uses it checks for it. Typing and submitting
    // share one handler.
    if (m_Input) {
        m_Input->validation = ui::TextInput::Validation::Integer;
        m_Input->onChange.Set({this, &PopSpeedupContent::OnInputValueChange});
        m_Input->onSubmit.Set({this, &PopSpeedupContent::OnInputValueChange});
    }
    m_QuantityBarObj = Child("Content/QuantityBar");
    m_QuantitySlider = m_QuantityBarObj->Child<ui::Slider>("Slider");
    m_QuantityBarIndicator = m_QuantityBarObj->Find("Slider/Thumb");
}

// Binds a pooled row to an entry of the list. The owned count must be read before the slider gets
// its range, and the bar is closed at the end because the row's former entry may have left it
// open.
void PopSpeedupContent::SetUp(Shared<InfiniteDataManager> manager, int dataListIndex) {
    InfiniteItem::SetUp(manager, dataListIndex);
    FindQuantityControls();
    if (m_QuantityLabel) m_QuantityLabel->SetText(std::to_string(m_MinQuantity));
    const BagItemData entry = GetEntry<BagItemData>();
    m_MaxQuantity = SysPluginResource::Instance()->GetResourceValue(entry.itemData.m_ID);
    ShowIfPresent(m_QuantityBtnObj, m_MaxQuantity != 0 && entry.itemData.m_Usable != kOneAtATime);
    RefreshContent(entry);

    // A counter that an earlier binding added to the slider is used again, so a recycled row does
    // not gather several.
    m_SliderCount = m_QuantitySlider->GetComponent<UI_Slider_Count>();
    if (!m_SliderCount) m_SliderCount = m_QuantitySlider->GetNode()->AddComponent<UI_Slider_Count>();
    m_SliderCount->SetUnit(m_QuantitySlider, m_QuantityBarObj->Find<ui::Button>("Sub/BtnMinus"),
                           m_QuantityBarObj->Find<ui::Button>("Add/BtnPlus"), m_QuantityLabel, UI_Slider_Count::Cur);
    // Both calls are off while the range is set. A report from the slider would run CalSlider,
    // which makes this row Current although the player has touched nothing.
    m_SliderCount->SetDragCall(nullptr);
    m_SliderCount->SetChangeCall(nullptr);
    // The upper end is never below the lower one: with a minimum of 1 and nothing owned the range
    // is 1 to 1.
    m_SliderCount->SetRange(m_MinQuantity, std::max(m_MinQuantity, m_MaxQuantity), 1);
    m_SliderCount->SetDragCall({this, &PopSpeedupContent::OnDragSlider});
    m_SliderCount->SetChangeCall({this, &PopSpeedupContent::OnValueChange});

    m_CurrnetQuantity = 1;
    // A count of 0 tells the page that nothing is chosen in this row. The callback may still be
    // empty here, since the page hooks its rows at the end of a frame.
    if (m_OnValueChangeCallback) m_OnValueChangeCallback(0, entry.itemData.m_ID);
    Reset();
    SetContentState(false);
}

void PopSpeedupContent::RefreshContent(const BagItemData& entry) {
    // A row recycled while a request waits may still be grey. The look is lifted before the layout
    // is chosen, and OnFrame greys the row again if the wait goes on.
    ShowWaiting(false);
    currData = entry;
    ClickCD = 0;
    bRefreshedScrollView = false;
    m_CompleteFree = false;
    // Forgets the price last drawn, so the button is written anew even if the new queue costs the
    // same.
    _prevPriceImmediatelyDoneGem = -1;
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    currStoreType = popUp ? popUp->GetCurrStoreType() : 0;
    sequenceType = popUp ? popUp->GetCurrSequenceType() : SequenceType::MAX;
    // Must follow the assignment of currData, since it shows the complete-now block or the item
    // block according to the entry.
    InitObjs();
    if (IsCompleteNow()) {
        SetItemCollectionHeight(kCompleteNowHeight);
        // The paid look is set up first, and the next call then turns it into the free one if the
        // queue is near enough to its end.
        RefreshContentCompleteGem();
        ShowDoneContentObjCtrl(sequenceType, entry);
        return;
    }
    const int owned = OwnedCount();
    if (uiItemData) {
        uiItemData->SetItemData(entry.itemData);
        uiItemData->SetItemCount(owned, true);
    }
    SetItemCollectionHeight(kItemHeight);
    // The offer shows only while none is owned. Once the player has one, the same entry appears as
    // an owned item, and Use takes the place of buying.
    if (owned < 1 && entry.storeData) {
        RefreshContentStoreItem();
    } else {
        RefreshContentBagItem();
    }
}

void PopSpeedupContent::SetItemCollectionHeight(int height) {
    // The row's widget is 6 shorter than its slot, which leaves a gap between rows: 110 gives 104,
    // and 75 gives 69.
    constexpr int kGap = 6;
    if (uiItemData) uiItemData->SetDragWidgetHeight(height);
    if (m_ItemWidget) m_ItemWidget->SetHeight(static_cast<float>(height - kGap));
    if (const Ref<InfiniteItemCollection> row = GetNode()->FindInParents<InfiniteItemCollection>()) {
        row->SetHeight(static_cast<float>(height));
    }
}

void PopSpeedupContent::RefreshContentCompleteGem() {
    if (btnUseGemCtrl_) {
        // Rows are recycled and the same button buys offers, so the handler must be set anew here.
        btnUseGemCtrl_->OnClickBtn = {this, &PopSpeedupContent::OnClickCompleteGem};
        RefreshUseGemPrice();
    }
    RefreshBtn();
    ShowIfPresent(btnUseObj_, false);
    ShowIfPresent(btnUseGemObj, true);
    ShowIfPresent(m_QuantityBtnObj, false);
    ShowIfPresent(btnUseStackObj_, false);
    ShowIfPresent(btnUseStarObj_, false);
}

void PopSpeedupContent::RefreshContentBagItem() {
    ShowIfPresent(btnUseObj_, true);
    ShowIfPresent(btnUseGemObj, false);
    ShowIfPresent(m_QuantityBtnObj, currData->itemData.m_Usable != kOneAtATime);
    // A single item needs no chooser, so use-several appears from two owned upwards.
    ShowIfPresent(btnUseStackObj_, OwnedCount() > 1 && currData->itemData.m_Usable != kOneAtATime);
    ShowIfPresent(btnUseStarObj_, false);
}

void PopSpeedupContent::RefreshContentStoreItem() {
    ShowIfPresent(m_QuantityBtnObj, false);
    ShowIfPresent(btnUseStackObj_, false);
    RefreshContentStarPrice();
    if (!currData->storeData) {
        ShowIfPresent(btnUseGemObj, false);
        ShowIfPresent(btnUseObj_, false);
        return;
    }
    const TableStoreData& offer = *currData->storeData;
    const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(offer.m_SellGroup);
    if (btnUseGemCtrl_) {
        // A store may take two currencies, each with its own price: m_TradeItemValue belongs to
        // the first and m_TradeItemValue2 to the second. With stars first and credits second, the
        // credit price is thus the second value.
        if (store && store->m_TradeResurceType == ResourceType::CREDIT) {
            PriceGem = offer.m_TradeItemValue;
        } else if (store && store->m_TradeResurceType2 == ResourceType::CREDIT) {
            PriceGem = offer.m_TradeItemValue2;
        } else {
            // The store takes no credits, so neither the credit button nor Use shows. The star
            // button has already been settled by RefreshContentStarPrice.
            ShowIfPresent(btnUseGemObj, false);
            ShowIfPresent(btnUseObj_, false);
            return;
        }
        btnUseGemCtrl_->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kBuyAndUse),
                                          Format::ValueFormat(PriceGem));
        btnUseGemCtrl_->OnClickBtn = {this, &PopSpeedupContent::OnClickBuyAndUseItemByCredit};
        ShowIfPresent(btnUseGemObj, true);
        // Comes after PriceGem is set, because it compares the player's credits with it.
        RefreshBtn();
    }
    ShowIfPresent(btnUseObj_, false);
}

// A store that also takes stars offers its item for stars beside the credit price.
void PopSpeedupContent::RefreshContentStarPrice() {
    // Reset first, since a recycled row may still hold the star price of its former offer. A price
    // that stays 0 hides the button.
    PriceStar = 0;
    if (currData->storeData) {
        const TableStoreData& offer = *currData->storeData;
        const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(offer.m_SellGroup);
        if (store && store->m_TradeResurceType == ResourceType::STAR) {
            PriceStar = offer.m_TradeItemValue;
        } else if (store && store->m_TradeResurceType2 == ResourceType::STAR) {
            PriceStar = offer.m_TradeItemValue2;
        }
    }
    ShowIfPresent(btnUseStarObj_, PriceStar > 0);
    if (PriceStar > 0 && btnUseStarCtrl_) {
        btnUseStarCtrl_->ShowIconTextValue(ResourceType::STAR, Format::GetTextData(kBuyAndUse),
                                           Format::ValueFormat(PriceStar));
    }
}

void PopSpeedupContent::RefreshBtn() {
    // A complete-now row keeps its price in PriceImmediatelyDoneGem, and RefreshUseGemPrice judges
    // that one.
    if (!currData || IsCompleteNow() || !btnUseGemCtrl_) return;
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    // Exactly the price is enough: 50 credits pay for 50.
    btnUseGemCtrl_->IsValueEnough(resources->GetResourceValue(ResourceType::CREDIT) >= PriceGem);
    if (btnUseStarCtrl_ && PriceStar > 0) {
        btnUseStarCtrl_->IsValueEnough(resources->GetResourceValue(ResourceType::STAR) >= PriceStar);
    }
}

void PopSpeedupContent::RefreshUseGemPrice() {
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    if (!popUp || !currData) return;
    const int price = SysPluginSequence::GetSequenceSpeedDoneCost(popUp->GetCurrSequenceType(), currData->sequenceID);
    PriceImmediatelyDoneGem = price;
    // OnFrame asks for the cost each frame while the completion is not free, but the button is
    // written only when the number has changed.
    if (price == _prevPriceImmediatelyDoneGem || !btnUseGemCtrl_) return;
    btnUseGemCtrl_->IsValueEnough(SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= price);
    btnUseGemCtrl_->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kInstant), Format::ValueFormat(price));
    _prevPriceImmediatelyDoneGem = price;
}

// Tells whether the queue may be finished free, and keeps the waiting time in lastWaitingTime. The
// pane must be given the queue before it is asked, or the answer would belong to another one. Less
// than 1 left means free. Without a window the answer is true, and without a developing pane it is
// false.
bool PopSpeedupContent::CheckVIPFreeState(int type, const BagItemData& entry) {
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    if (!popUp) return true;
    if (!popUp->objDeveloping) return false;
    popUp->objDeveloping->SetLastWaitingTime(type, entry.sequenceID);
    lastWaitingTime = popUp->objDeveloping->GetLastWaitingTime();
    return lastWaitingTime < 1;
}

// Within the queue's free finish time the row that sold the completion gives it free: it neither goes and leaves a
// gap where it stood, nor asks credits for what costs nothing.
void PopSpeedupContent::ShowDoneContentObjCtrl(int type, const BagItemData& entry) {
    GetNode()->SetActive(true);
    if (!CheckVIPFreeState(type, entry)) return;
    // Ends the check that OnFrame repeats. Until then a complete-now row asks each frame, so it
    // turns free by itself while the player watches.
    bRefreshedScrollView = true;
    ShowCompleteFree();
}

void PopSpeedupContent::ShowCompleteFree() {
    // Keeps OnFrame from writing a price over the free button.
    m_CompleteFree = true;
    if (const Ref<Node> batch = Find("Top_Batch"))
        SetTextIfPresent(batch->Find<ui::Label>("Text_Results"), Format::GetTextData(kFreeFinishTime));
    if (!btnUseGemCtrl_) return;
    btnUseGemCtrl_->SetStatus(ButtonEnum::BLUE);
    btnUseGemCtrl_->ShowText(Format::GetTextData(kFree));
    btnUseGemCtrl_->OnClickBtn = {this, &PopSpeedupContent::OnClickCompleteFree};
}

// Every frame

void PopSpeedupContent::ShowWaiting(bool waiting) {
    // Acts on a change alone, though it is called each frame. The blue that ShowCompleteFree sets
    // therefore stays, because a complete-now row is never told to wait.
    if (waiting == m_ShownWaiting) return;
    m_ShownWaiting = waiting;
    // The colours restored here must be those that InitObjs gives: green for Use and credits, blue
    // for stars.
    if (btnUseCtrl_) btnUseCtrl_->SetStatus(waiting ? ButtonEnum::GRAY : ButtonEnum::GREEN);
    if (btnUseGemCtrl_) btnUseGemCtrl_->SetStatus(waiting ? ButtonEnum::GRAY : ButtonEnum::GREEN);
    if (btnUseStarCtrl_) btnUseStarCtrl_->SetStatus(waiting ? ButtonEnum::GRAY : ButtonEnum::BLUE);
}

void PopSpeedupContent::OnFrame() {
    // A use or a purchase that waits for its answer takes no other: the rows show it until the answer is in. The
    // row that completes the job at once is not held by them.
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    ShowWaiting(currData && !IsCompleteNow() && popUp && popUp->IsWaiting());
    if (currData) {
        const float frame = Time::Delta();
        // Counts down and stops at 0: with frames of 0.1 seconds, 0.25 becomes 0.15, 0.05 and then
        // 0.
        ClickCD = std::max(0.f, ClickCD - frame);
        if (IsCompleteNow() && !m_CompleteFree) RefreshUseGemPrice();
        // While the use-several chooser is open its counts follow the game. The refresh comes
        // before the getters, whose results are passed on to the chooser.
        if (itemSelectTool) {
            ItemCountCtrl& counts = ItemCountCtrl::Instance();
            counts.RefreshItemSelectToolWindow(currData->itemData.m_ID, currData->itemData.m_ResourceType);
            itemSelectTool->UpdatePage(counts.GetNeedItemCount(), counts.GetNewCommendItemCount(),
                                       counts.GetHintCode());
        }
        if (IsCompleteNow() && !bRefreshedScrollView) ShowDoneContentObjCtrl(sequenceType, *currData);
        _PressUpdate();
    }
    // The counter has no update of its own here; it is driven from this row, and only while the
    // bar is open.
    if (m_QuantityBarObj && m_QuantityBarObj->IsActive() && m_SliderCount) m_SliderCount->_Update();
}

// The quantity choice

int PopSpeedupContent::Shortfall() const {
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    if (!popUp || !popUp->objSingleResource) return 0;
    // A goal of 500 with a current count of 320 leaves 180. The result is negative once the goal
    // is passed, so the callers that derive a count raise it to at least 1 before they limit it by
    // what is owned or offer it.
    return popUp->objSingleResource->GetGoalCost() - popUp->objSingleResource->GetCurrCount();
}

int PopSpeedupContent::GetCommonQuantity() const {
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    if (!currData || !popUp || !popUp->m_developingState) return 0;
    const Maybe<BuffData> buff = BuffOf(currData->itemData);
    if (!buff) return 0;
    // A value of 0 or less is taken as 1, so the division below is always possible.
    const float value = buff->m_ResultTypeValue1 > 0 ? buff->m_ResultTypeValue1 : 1.f;
    const float remaining = std::max(0.f, popUp->m_developingState->GetCurrRemainTime());
    // Rounded down, so that no item is proposed that would run past the end: 3700 left at 1500
    // each gives 2.47, so 2. Less than one whole item gives 0, which SetContentState turns into 1.
    return engine::ToInt<int>(std::floor(remaining / value));
}

void PopSpeedupContent::SetContentState(bool hasMultiItme) {
    if (!currData) return;
    // The flag is kept in the row's data, where OnQuantityBtnClick reads it to decide whether to
    // open or close.
    currData->showSelector = hasMultiItme;
    ShowIfPresent(m_QuantityBarObj, hasMultiItme);
    // While the bar is open the count can be typed in place of the shown one.
    ShowIfPresent(m_Input, hasMultiItme);
    ShowIfPresent(m_QuantityLabel, !hasMultiItme);
    if (uiItemData) uiItemData->ShowItemDescribtion(!hasMultiItme);
    if (!hasMultiItme) {
        SetQuantity(1);
        // A closed row foretells nothing: the count of 1 set here is no choice of the player's.
        if (m_OnValueChangeCallback) m_OnValueChangeCallback(0, currData->itemData.m_ID);
        return;
    }
    m_MinQuantity = 1;
    const ItemData& item = currData->itemData;
    const int type = item.m_ResourceType;
    const int owned = OwnedCount();
    const Maybe<BuffData> buff = BuffOf(item);
    // Makes the proposed count both the chosen one and the most, so the slider opens at its upper
    // end and the player can only go down from there.
    const auto apply = [this](int n) {
        m_MaxQuantity = m_CurrnetQuantity = n;
        if (m_SliderCount) m_SliderCount->SetRange(m_MinQuantity, n, n);
    };
    if (type == ResourceType::KILL_POINT_COUPON) {
        if (buff && buff->m_ResultTypeValue1 > 0) {
            // Rounded up, so the shortage is covered in full: 250 missing at 100 each gives 2.5,
            // so 3, but with 2 owned the proposal is 2.
            apply(std::min(owned, std::max(1, engine::ToInt<int>(std::ceil(Shortfall() / buff->m_ResultTypeValue1)))));
        }
    } else if (ItemCountCtrl::IsTimeItem(type)) {
        const int n = std::min(m_MaxQuantity, GetCommonQuantity());
        // If no whole item fits into the time left, one is still offered, or the rest of the wait
        // could not be covered with this row.
        apply(n == 0 ? 1 : n);
    } else if (type == ResourceType::VIP_POINTS_COUPON || type == ResourceType::SPECIAL_CAPTAIN_EXP) {
        apply(ItemCountCtrl::Instance().CheckItemUseOverCount(item.m_ID, type));
    }
    const int resource = ItemCountCtrl::GetCouponMatchResType(type);
    // A coupon gets a proposal only if the resource it gives is among the needs of the current
    // page and its buff has a value to divide by. Otherwise no limit is taken from the shortage.
    if (resource != 0 && std::ranges::count(PopSpeedup::NeedTypeArray, resource) > 0 && buff &&
        buff->m_ResultTypeValue1 > 0) {
        apply(std::max(1, std::min(owned, engine::ToInt<int>(std::ceil(Shortfall() / buff->m_ResultTypeValue1)))));
    }
    SetQuantity(m_CurrnetQuantity);
}

// Brings the label, slider, counter and input to the same number. The upper bound is raised to the
// minimum because std::clamp needs its bounds in order: with a minimum of 1 and a maximum of 0 the
// result is 1.
void PopSpeedupContent::SetQuantity(int quantity) {
    const int q = std::clamp(quantity, m_MinQuantity, std::max(m_MinQuantity, m_MaxQuantity));
    m_CurrnetQuantity = q;
    if (m_QuantitySlider) {
        // The slider takes a share of the maximum, so 3 of 12 is 0.25. A maximum of 0 gives 0
        // instead of a division by zero.
        m_QuantitySlider->SetValueQuietly(m_MaxQuantity > 0 ? static_cast<float>(q) / m_MaxQuantity : 0.f);
    }
    if (m_QuantityLabel) m_QuantityLabel->SetText(Format::ValueFormat(q));
    if (m_SliderCount) m_SliderCount->SetRange(m_MinQuantity, std::max(m_MinQuantity, m_MaxQuantity), q);
    // The quiet setter is used because the input's change handler itself calls SetQuantity.
    if (m_Input) m_Input->SetValueQuietly(std::to_string(q));
}

// Closes the bar and goes back to 1 when another row takes the choice or the row is bound anew. It
// does not call m_OnValueChangeCallback itself; SetContentState(false) does that.
void PopSpeedupContent::Reset() {
    m_CurrnetQuantity = 1;
    if (m_QuantityLabel) m_QuantityLabel->SetText("1");
    if (m_Input) m_Input->SetValueQuietly("1");
    if (m_QuantitySlider) m_QuantitySlider->SetValue(0);
    if (m_SliderCount) {
        // The change call is off while the range is set, so the counter does not report a count
        // for a row that is just being closed.
        m_SliderCount->SetChangeCall(nullptr);
        m_SliderCount->SetRange(m_MinQuantity, std::max(m_MinQuantity, m_MaxQuantity), 1);
        m_SliderCount->SetChangeCall({this, &PopSpeedupContent::OnValueChange});
    }
    ShowIfPresent(m_QuantityBarObj, false);
    ShowIfPresent(m_Input, false);
    ShowIfPresent(m_QuantityLabel, true);
    if (uiItemData) uiItemData->ShowItemDescribtion(true);
}

void PopSpeedupContent::TakeQuantityChoice() {
    // One row at a time holds the choice, and the former holder is closed before this one takes
    // over. A row that already holds it is not reset, or it would lose its count at each step of
    // its own slider.
    if (Current && Current != this) Current->Reset();
    Current = this;
}

void PopSpeedupContent::OnQuantityBtnClick() {
    TakeQuantityChoice();
    if (currData) SetContentState(!currData->showSelector);
}

void PopSpeedupContent::OnDragSlider(int) {
    CalSlider();
}

void PopSpeedupContent::OnValueChange(int) {
    CalSlider();
}

void PopSpeedupContent::CalSlider() {
    TakeQuantityChoice();
    if (!m_SliderCount) return;
    // The counter is the source of the number here, so it is read and not set; just the typed
    // input has to follow.
    m_CurrnetQuantity = m_SliderCount->GetCount();
    if (m_Input) m_Input->SetValueQuietly(std::to_string(m_CurrnetQuantity));
    if (m_OnValueChangeCallback) m_OnValueChangeCallback(m_CurrnetQuantity, currData ? currData->itemData.m_ID : 0);
}

void PopSpeedupContent::OnInputValueChange() {
    TakeQuantityChoice();
    // Text that is empty or holds anything but digits, such as a minus sign, counts as the
    // minimum.
    int q = m_MinQuantity;
    // The conditional makes a temporary copy of the text, which the const reference keeps alive to
    // the end of the function, so writing to the input below does not touch it.
    const std::string& text = m_Input ? m_Input->Value() : std::string();
    if (!text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        // A number past what an int holds is taken as the most that may be chosen.
        long long typed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
        // With a maximum of 40, a typed 999 becomes 40. A typed 0 passes here and is raised to the
        // minimum by SetQuantity, which also writes the corrected number back into the input.
        q = error == std::errc() ? static_cast<int>(std::min<long long>(m_MaxQuantity, typed)) : m_MaxQuantity;
    }
    SetQuantity(q);
    if (m_OnValueChangeCallback) {
        // A closed row reports 0 whatever its count, in line with SetContentState.
        const bool open = currData && currData->showSelector;
        m_OnValueChangeCallback(open ? m_CurrnetQuantity : 0, currData ? currData->itemData.m_ID : 0);
    }
}

// Using

// The rows show grey while a use or a purchase waits for its answer, and take no tap meanwhile: a purchase that landed
// while a use waited was bought and never used. The look is set once a frame, so a row also takes no tap while it still
// shows grey in the frame in which the answer came.
bool PopSpeedupContent::Waits() {
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    return popUp && popUp->IsWaiting();
}

void PopSpeedupContent::UseItem(std::vector<int> parameters, int useAmount) {
    // The question that led here may have turned detection off, so it is turned on again even if
    // nothing is used.
    EnableDetectPress = true;
    // The item id sits at index 1, as UseAction and OnClickUseStackItem build the list; index 0 is
    // not read.
    if (useAmount > 0 && parameters.size() > 1) {
        if (const Ref<PopSpeedup> popUp = PopSpeedup::Instance()) popUp->UseItem(parameters.at(1), useAmount);
    }
}

Action<> PopSpeedupContent::UseAction() const {
    // Id and count are copied now. A question may be answered after the row has been bound to
    // another entry, and the use must still be the one the player tapped.
    const int itemID = currData ? currData->itemData.m_ID : 0;
    const int amount = m_CurrnetQuantity;
    return Action<>::Ownerless([itemID, amount] { UseItem({0, itemID}, amount); });
}

void PopSpeedupContent::OnClickUseItem() {
    // Reading the mark also clears it, so it costs the player this one tap and not the next.
    if (std::exchange(m_PressedGrey, false)) return;
    if (!currData || Waits() || m_ShownWaiting) return;
    const Action<> act = UseAction();
    // False does not just mean refused: the use may also have been handed to a question, or have
    // run already. In all three cases nothing more may happen here.
    if (!CheckItemUseLimit(act, m_CurrnetQuantity)) return;
    // A result above 0 is the id of a message that has already been shown.
    if (UseAllowed() > 0) return;
    if (ClickCD > 0) return;
    ClickCD = kTapCooldown;
    act();
}

// A touch that lands on Use while it shows grey neither uses when the answer lights it under the finger, nor keeps
// using while it is held. Each hold gathers its own time, so that short taps never add up to a repeat.
void PopSpeedupContent::_Press_SingleUse(Ref<Node>, bool pressed) {
    if (pressed) m_PressedGrey = m_ShownWaiting;
    bAllowedToPress = pressed && !m_PressedGrey;
    timer_f = 0;
}

void PopSpeedupContent::_PressUpdate() {
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    // While a use waits for its answer the timer stands still, so a held button does not send the
    // next use before the last one is answered.
    if (!bAllowedToPress || !popUp || popUp->IsLockedForResp()) return;
    timer_f += Time::Delta();
    if (timer_f < kRepeatSeconds) return;
    if (m_QuantityBarObj && m_QuantityBarObj->IsActive()) {
        // With the bar open a hold uses the chosen count once and then ends. The use comes first,
        // since closing the bar sets the count back to 1.
        bAllowedToPress = false;
        OnClickUseItem();
        OnQuantityBtnClick();
        // The click above toggles the bar, so this call makes sure that it ends closed whichever
        // way it went.
        SetContentState(false);
    } else {
        KeepingUseSingleItem();
    }
    timer_f = 0;
}

void PopSpeedupContent::KeepingUseSingleItem() {
    // The click makes this row the current one, and the close after it sets the count to 1.
    // UseAction below therefore takes one item for each repeat, not a count left from before.
    OnQuantityBtnClick();
    SetContentState(false);
    if (!currData) return;
    // This use takes the last item, so the hold must not go on to another.
    if (OwnedCount() <= 1) bAllowedToPress = false;
    const Action<> act = UseAction();
    if (CheckItemUseLimit(act, m_CurrnetQuantity)) {
        act();
    } else {
        // Without this a held button would bring up the same refusal or question again every half
        // second.
        bAllowedToPress = false;
    }
}

int PopSpeedupContent::UseAllowed() const {
    // Only shields are held back here; 0 means that the use may go on.
    if (!currData || currData->itemData.m_ResourceType != ResourceType::SHIELD) return 0;
    const auto marches = Format_Manager::Instance().GetSelfMarchObjDataArray();
    if (!marches) return 0;
    for (const Maybe<MarchObjectData>& march : *marches) {
        // Empty entries and marches that are at home do not count.
        if (!march || march->free_go_state == FreeGoState::IN_HOME) continue;
        // One march of any other troop type is enough to refuse, and the message id doubles as the
        // result, which the caller tests for being above 0.
        if (SysPluginShip::GetTroopTypeByTroopID(march->troop_id) != kTransportTroop) {
            Msg::Show(kShieldWhileOut);
            return kShieldWhileOut;
        }
    }
    return 0;
}

// Returns true only when the caller is to go on with the use itself. On false the use was refused,
// waits behind a question that runs UseItemAct on OK, or has already been run here, so a caller
// must not run it again.
bool PopSpeedupContent::CheckItemUseLimit(Action<> UseItemAct, int UseAmount) {
    if (!currData) return false;
    const ItemData& item = currData->itemData;
    const int type = item.m_ResourceType;
    if (type == ResourceType::KILL_POINT_COUPON) {
        const Maybe<BuffData> buff = BuffOf(item);
        if (!buff) return true;
        const float shortfall = static_cast<float>(Shortfall());
        const float gain = static_cast<float>(UseAmount) * buff->m_ResultTypeValue1;
        // With 250 missing and 100 for each item, 2 items give 200 and pass. 3 items give 300, so
        // the player is asked first and told of the 50 too many.
        if (shortfall >= gain) return true;
        OpenLimitConfirm(Format::Text(kOverflow, gain - shortfall), UseItemAct, false);
        return false;
    }
    if (type == ResourceType::SPECIAL_CAPTAIN_EXP) {
        HeroInfoMgr& captains = HeroInfoMgr::Instance();
        int level = 0, maxLevel = 0;
        // A captain at the level cap can take no experience at all, so the use is refused with a
        // message instead of a question.
        if (captains.IsCurSelectHeroMaxLv(level, maxLevel)) {
            int stars = 0, currLevel = 0, starCap = 0;
            captains.DetectHeroLvIsTouchStarLimitHeroLvBySelectHero(stars, currLevel, starCap);
            Msg::Show(stars < kStarsForHighestCap ? kCapNeedsStars : kCapHighest);
            return false;
        }
        // An empty action makes this a bare test, as when the chooser opens. The overflow is left
        // out then, because the final count is not known yet.
        if (!UseItemAct) return true;
        int overflow = 0;
        if (!captains.CheckHeroAddExpOverflow(UseAmount * HeroInfoMgr::GetExpNumsByItemID(item.m_ID), overflow)) {
            return true;
        }
        const std::string line = Format::Text(kOverflow, Format::ValueFormat(overflow));
        const bool noShow = LinkSystem::instance && LinkSystem::instance->m_PlayerPrefsMgr &&
                            LinkSystem::instance->m_PlayerPrefsMgr->IsTodayNoShow(kNoShowToday);
        // The player has turned the question off for today. The use runs here, and false keeps the
        // caller from running it a second time.
        if (noShow) {
            UseItemAct();
            return false;
        }
        OpenLimitConfirm(line, UseItemAct, true);
        return false;
    }
    return !ItemCountCtrl::Instance().CheckItemCannotUse(type);
}

void PopSpeedupContent::OpenLimitConfirm(const std::string& line, Action<> act, bool offerNoShow) {
    // Without the window manager nobody can be asked, and the use does not take place.
    if (!PopWindowManager::instance) return;
    // Taps on the question land outside the row, and PopSpeedup::OnPress would take them as a
    // reason to close its bar.
    EnableDetectPress = false;
    // Not bound to the row, which may have been recycled or destroyed by the time the question is
    // answered.
    const Action<> cancel = Action<>::Ownerless(&PopSpeedupContent::OnCancelPopWindow);
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kConfirmTitle), {line},
                                                act, cancel, {}, {}, nullptr, offerNoShow);
    if (const Ref<DoubleCheckWindow> dialog = PopWindowManager::instance->doubleCheckWindow) {
        dialog->SetLockBlockClose();
        dialog->RegisterOnClickClose(cancel);
        // Left unanswered (the back key, or another question in its place), it lets taps beside a row close it again.
        dialog->RegisterOnDismissed(Action<>::Ownerless([] { EnableDetectPress = true; }));
    }
}

void PopSpeedupContent::OnCancelPopWindow() {
    EnableDetectPress = true;
    if (PopWindowManager::instance && PopWindowManager::instance->doubleCheckWindow) {
        // The handler is taken off again, so a later question in the same window does not run this
        // one on close.
        PopWindowManager::instance->doubleCheckWindow->RegisterOnClickClose(nullptr);
    }
}

void PopSpeedupContent::OnClickUseStackItem() {
    // Tests a single item without an action: a row that may not use even one does not open the
    // chooser.
    if (!currData || !CheckItemUseLimit(nullptr, 1) || !FlowMgr::instance) return;
    // Copied into the callback below, since the row may show another entry by the time the scene
    // has loaded.
    const ItemData item = currData->itemData;
    FlowMgr::instance->LoadScene(
        Scene::ItemSelectCount, nullptr,
        {this, [this, item](Ref<engine::Scene> scene) {
             for (const Ref<Node>& root : scene->Roots()) {
                 // The assignment inside the condition leaves itemSelectTool empty if no root
                 // carries the chooser.
                 if ((itemSelectTool = root->GetComponent<UI_ItemSelectCount>())) break;
             }
             if (!itemSelectTool) {
                 // A scene without its chooser would stay open with nothing to drive or close it.
                 FlowMgr::instance->UnLoadScene(Scene::ItemSelectCount);
                 return;
             }
             const int type = item.m_ResourceType;
             ItemCountCtrl& counts = ItemCountCtrl::Instance();
             const int offered = counts.CheckItemUseOverCount(item.m_ID, type);
             const int most = counts.CheckItemUseMaxCount(item.m_ID, type);
             const std::string sprite = ResourceType::GetSpriteName(type);
             // The list {0, id} comes back unchanged in UseItemSelectCallback and goes on to
             // UseItem. The sprite comparison marks as time items all types that share the picture
             // of the common waiting-time item.
             itemSelectTool->ShowPage(
                 {0, item.m_ID}, ItemSelectBehavior::USE, item.GetIconPath(), sprite, Format::GetTextData(kUseSeveral),
                 TableValueFormat::_TableValueFormat_ItemData_Name(item.m_ID), Format::GetTextData(kUse),
                 Format::GetTextData(kCancel), OwnedCount(), SysPluginResource::GetResourceOdd(item.m_ID),
                 {this, &PopSpeedupContent::UseItemSelectCallback}, most, offered,
                 sprite == ResourceType::GetSpriteName(ResourceType::WAITING_TIME_DEDUCTION_COMMON),
                 type == ResourceType::GIFT_BOX ? Format::GetTextData(kGiftBoxHint) : std::string(), kChooserDepth);
         }});
}

void PopSpeedupContent::UseItemSelectCallback(std::vector<int> parameters, int useAmount) {
    const Action<> act = Action<>::Ownerless([parameters, useAmount] { UseItem(parameters, useAmount); });
    // The limits are checked again with the real count, because the test that opened the chooser
    // was made for one item.
    if (CheckItemUseLimit(act, useAmount)) act();
}

// Buying

// A price cut off at the list's edge is brought into view by the tap, which pays nothing: the player may have asked
// not to be asked before credits are spent, and then the button is all that names the price.
bool PopSpeedupContent::PriceInView(const Ref<UniversalButton>& button) {
    // A button that is missing counts as in view, so it does not block the tap.
    return !button || ShowsWholeElseReveal(button->GetNode());
}

// Grey as the finger came down, while a use or a purchase waited, Buy and Use buys nothing, though the answer lit it
// meanwhile.
void PopSpeedupContent::OnClickBuyAndUseItemByCredit() {
    if (!currData || !currData->storeData || Waits() || m_ShownWaiting || btnUseGemCtrl_->PressedGrey() ||
        !PriceInView(btnUseGemCtrl_))
        return;
    const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(currData->storeData->m_SellGroup);
    if (!store || ItemCountCtrl::Instance().CheckItemCannotUse(currData->itemData.m_ResourceType)) return;
    const TableStoreData offer = *currData->storeData;
    // Pairs currency and price as RefreshContentStoreItem does, so the amount asked for is the one
    // on the button.
    const int need =
        store->m_TradeResurceType == ResourceType::CREDIT ? offer.m_TradeItemValue : offer.m_TradeItemValue2;
    // The steps are nested: `ask` goes to BuyToReplace, that runs `buy`, `buy` asks about the
    // credits, and the answer sends the purchase. Each step holds plain copies and looks the
    // window up again, so a row recycled meanwhile does no harm.
    const Action<> buy = Action<>::Ownerless([id = offer.m_ID, need] {
        CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, need, Action<int>::Ownerless([id](int) {
                                            if (const Ref<PopSpeedup> popUp = PopSpeedup::Instance()) {
                                                popUp->BuyAndUse(id, ResourceType::CREDIT);
                                            }
                                        }),
                                        kSpend, kShortBy);
    });
    // What is bought is used at once, so it is held to what a use may take, and asks whether it may replace the boost
    // that runs, before anything is paid.
    const Action<> ask = Action<>::Ownerless([item = currData->itemData.m_ID, buy] {
        if (const Ref<PopSpeedup> popUp = PopSpeedup::Instance()) popUp->BuyToReplace(item, buy);
    });
    // If the limit check opens a question of its own, `ask` is what runs on OK, so the questions
    // follow one another and the purchase comes last.
    if (CheckItemUseLimit(ask, 1)) ask();
}

void PopSpeedupContent::OnClickBuyAndUseItemByStar() {
    if (!currData || !currData->storeData || Waits() || m_ShownWaiting ||
        (btnUseStarCtrl_ && btnUseStarCtrl_->PressedGrey()) || !PriceInView(btnUseStarCtrl_))
        return;
    const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(currData->storeData->m_SellGroup);
    if (!store || ItemCountCtrl::Instance().CheckItemCannotUse(currData->itemData.m_ResourceType)) return;
    const TableStoreData offer = *currData->storeData;
    const int need = store->m_TradeResurceType == ResourceType::STAR ? offer.m_TradeItemValue : offer.m_TradeItemValue2;
    // Too few stars end the purchase here with a message, before any question is put.
    if (SysPluginResource::Instance()->GetResourceValue(ResourceType::STAR) < need) {
        Msg::Show(kNotEnoughStars);
        return;
    }
    const Action<> buy = Action<>::Ownerless([id = offer.m_ID, need] {
        CreditConfirmWindow::ShowWindow(
            ResourceType::STAR, need, Action<int>::Ownerless([id](int) {
                // A question of an earlier step may still be up in the shared window, and it is
                // closed before the purchase goes out.
                if (PopWindowManager::instance && PopWindowManager::instance->doubleCheckWindow) {
                    PopWindowManager::instance->doubleCheckWindow->OnClose();
                }
                if (const Ref<PopSpeedup> popUp = PopSpeedup::Instance()) {
                    popUp->BuyAndUse(id, ResourceType::STAR);
                }
            }),
            kSpend, kShortBy);
    });
    const Action<> ask = Action<>::Ownerless([item = currData->itemData.m_ID, buy] {
        if (const Ref<PopSpeedup> popUp = PopSpeedup::Instance()) popUp->BuyToReplace(item, buy);
    });
    if (CheckItemUseLimit(ask, 1)) ask();
}

void PopSpeedupContent::OnClickCompleteGem() {
    if (!PriceInView(btnUseGemCtrl_)) return;
    if (const Ref<PopSpeedup> popUp = PopSpeedup::Instance()) popUp->SequenceSpeedDone();
}

// The queue's completion, which the pop-up hears, closes it.
void PopSpeedupContent::OnClickCompleteFree() {
    // The handler itself is the guard: the first tap takes it off, so more taps send no second
    // request until a new binding sets it again.
    if (!btnUseGemCtrl_ || !btnUseGemCtrl_->OnClickBtn) return;
    btnUseGemCtrl_->OnClickBtn = nullptr;
    btnUseGemCtrl_->SetStatus(ButtonEnum::GRAY);
    SentOrTold(SysPluginSequence::SequenceFreeDone(sequenceType, CoreCallback<&PopSpeedupContent::OnCompleteFreeResp>));
}

// A free finish that the core refused, or whose answer the lost connection took, leaves the job running, and says so.
void PopSpeedupContent::OnCompleteFreeResp(int result) {
    // Touches no member of the row, so the answer may arrive after the row has been recycled or
    // destroyed.
    if (result != GameResult::BASIC_SUCCESS) Msg::ShowResult(result);
}
