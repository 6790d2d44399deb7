/*
 * Leads the player from a wish to rename to the name window. ShowUseOrBuyItemWindow counts the
 * cards held and picks one of two pop-ups: the use pop-up goes straight to the name window, the
 * buy pop-up goes through a payment question that sends the trade. The trade's answer comes to a
 * static callback that ignores the item it names, so both pop-ups store their card in useItemID_
 * before they show.
 */
#include "client/lord/LordUseOrBuyItemMgr.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/lord/UI_LordInfo_SettingNameWindow.h"
#include "client/shop/Use_Or_Buy_Item_Window.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"

namespace {

constexpr TextId kNameTitle{35}, kNickNameTitle{36}, kNameDescription{39}, kNickNameDescription{40};
constexpr int kUse = 257;
/// "Buy", on both price buttons.
constexpr int kBuy = 200010030;
constexpr TextId kNoStars{900398};

bool IsName(LordInfoChangeItem item) {
    return item == LordInfoChangeItem::NAME;
}

// Whatever is not NAME counts as the nickname here, so other items must be turned away before this
// is called.
int CardOf(LordInfoChangeItem item) {
    return IsName(item) ? LordUseOrBuyItemMgr::RENAME_ITEM_ID : LordUseOrBuyItemMgr::RENICKNAME_ITEM_ID;
}

// A row that the store does not have gives 0, and the price button and the payment question take
// that 0 as it is.
int PriceOf(int storeId) {
    const Maybe<TableStoreData> row = SysPluginShop::GetStoreData(storeId);
    return row ? row->m_TradeItemValue : 0;
}

}  // namespace

LordUseOrBuyItemMgr& LordUseOrBuyItemMgr::Instance() {
    static LordUseOrBuyItemMgr instance;
    return instance;
}

void LordUseOrBuyItemMgr::RegisterOnSetUpSettingNameWindow(Action<LordInfoChangeItem> action) {
    OnSetUpSettingNameWindow_ = std::move(action);
}

void LordUseOrBuyItemMgr::OpenSettingNameWindow_(LordInfoChangeItem item) {
    // A registered action replaces the shared window altogether; the two are not both opened.
    if (OnSetUpSettingNameWindow_) return OnSetUpSettingNameWindow_(item);
    OpenSharedNameWindow(item);
}

void LordUseOrBuyItemMgr::OpenSharedNameWindow(LordInfoChangeItem item) {
    const Ref<UI_LordInfo_SettingNameWindow> window =
        PopWindowManager::instance ? PopWindowManager::instance->settingNameWindow : nullptr;
    if (!window) return;
    // The window is prepared before it is shown, so that it does not appear with the previous
    // name's content.
    window->SetUp(item);
    window->Show();
}

void LordUseOrBuyItemMgr::ShowUseOrBuyItemWindow(LordInfoChangeItem item, int startDepth) {
    // The rest of the flow tells NAME from "anything else", so without this check a third kind of
    // item would be offered the nickname card.
    if (item != LordInfoChangeItem::NAME && item != LordInfoChangeItem::NICKNAME) return;
    const int held = SysPluginResource::Instance()->GetResourceValue(CardOf(item));
    if (held < 1) return ShowBuyWindow_(item, startDepth);
    ShowUseWindow_(item, startDepth);
}

void LordUseOrBuyItemMgr::ShowUseWindow_(LordInfoChangeItem item, int startDepth) {
    useItemID_ = CardOf(item);
    // The button spends no card at this point; it just opens the name window.
    Use_Or_Buy_Item_Window::ShowWindow(
        IsName(item) ? kNameTitle : kNickNameTitle, useItemID_, 1,
        Format::GetTextData(IsName(item) ? kNameDescription : kNickNameDescription),
        {{.call = Action<int>::Ownerless([item](int) { OpenSettingNameWindow_(item); }), .btn_StrID = kUse}},
        startDepth);
}

void LordUseOrBuyItemMgr::ShowBuyWindow_(LordInfoChangeItem item, int startDepth) {
    useItemID_ = CardOf(item);
    const int starRow = IsName(item) ? RENAME_STORE_ID_STAR : RENICKNAME_STORE_ID_STAR;
    const int creditRow = IsName(item) ? RENAME_STORE_ID_CREDIT : RENICKNAME_STORE_ID_CREDIT;
    // Makes the tap action of one price button. The values are copied into it, since the tap comes
    // after this method has returned. For a name, the star button carries row 502 and the credit
    // button row 2.
    const auto buy = [item](int resType, int storeId) {
        return Action<int>::Ownerless([=](int) { PopConfirmWindow_(resType, storeId, item); });
    };
    Use_Or_Buy_Item_Window::ShowWindow(
        IsName(item) ? kNameTitle : kNickNameTitle, useItemID_, 1,
        Format::GetTextData(IsName(item) ? kNameDescription : kNickNameDescription),
        {{buy(ResourceType::STAR, starRow), kBuy, ResourceType::STAR, PriceOf(starRow)},
         {buy(ResourceType::CREDIT, creditRow), kBuy, ResourceType::CREDIT, PriceOf(creditRow)}},
        startDepth);
}

void LordUseOrBuyItemMgr::PopConfirmWindow_(int resType, int storeId, LordInfoChangeItem item) {
    // The price is looked up again at the tap, not carried over from the button.
    const int price = PriceOf(storeId);
    int storeType = 0;
    if (resType == ResourceType::CREDIT) {
        storeType = kCreditStore;
    } else if (resType == ResourceType::STAR) {
        storeType = kStarStore;
    } else {
        // A currency without a store type cannot be traded, so no question is asked.
        return;
    }
    // Runs once the player agrees. A name paid in credits is traded as store type 1, row 2; a
    // nickname paid in stars as type 8, row 503.
    CreditConfirmWindow::ShowWindow(resType, price, Action<int>::Ownerless([=](int) {
                                        SentOrTold(SysPluginShop::Store_Trade(storeType, storeId, 1, resType,
                                                                              CoreCallback<&BuyAndUseItemCallback>));
                                        OpenSettingNameWindow_(item);
                                    }),
                                    CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
}

void LordUseOrBuyItemMgr::BuyAndUseItemCallback(int result, int, int) {
    switch (result) {
        case GameResult::BASIC_SUCCESS:
        case GameResult::CHECK_SUCCESS:
            // With 62 stored the nickname window opens, with 61 the name window, and with 0,
            // before any flow was started, neither.
            if (Instance().useItemID_ == RENICKNAME_ITEM_ID) {
                OpenSettingNameWindow_(LordInfoChangeItem::NICKNAME);
            } else if (Instance().useItemID_ == RENAME_ITEM_ID) {
                OpenSettingNameWindow_(LordInfoChangeItem::NAME);
            }
            break;
        // This refusal has a text of its own; the other results go through the general result
        // message.
        case GameResult::STORE_RESOURCE_AMOUNT_INVALID: Msg::Show(kNoStars); break;
        default: Msg::ShowResult(result); break;
    }
}
