/*
 * Asks the player to confirm a store payment and passes the choice to the payment sheet as true or
 * false. Show refuses at once when the dialog cannot open, and otherwise leaves the answer to Pay
 * or Refuse.
 */
#include "client/shop/cash_shop/StorePaymentQuestion.h"

#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Log.h"

namespace {

constexpr TextId kTitle{210900040}, kQuestion{210900041}, kNoMoney{210900042}, kBuy{203070004};

void Pay() {
    engine::PaymentSheet::Answer(true);
}

void Refuse() {
    engine::PaymentSheet::Answer(false);
}

}  // namespace

std::string StorePaymentQuestion::WhatIsBought(const engine::PaymentSheet::Question& question) {
    // Looked up by the goods last ordered, not by the product in the question; the question's own
    // title serves when no such pack is found.
    const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(SysPluginMall::OrderedGoods());
    return pack ? shop_parts::PackName(*pack) : question.title;
}

void StorePaymentQuestion::Show(const engine::PaymentSheet::Question& question) {
    const Ref<PopWindowManager> popUps = PopWindowManager::instance;
    if (!popUps || !popUps->doubleCheckWindow) {
        engine::Log::Warning("The store's question for product {} cannot show; nothing is bought", question.product);
        // The sheet still needs an answer when no dialog can ask the player, and that answer must
        // not be a payment.
        return Refuse();
    }
    // The game now waits for the player, not for the server: the veil and its countdown would take the question away.
    ShopInfoMgr::PurchaseWait().End();
    const std::string text = Format::Text(kQuestion, WhatIsBought(question), Format::StorePrice(question.price)) +
                             "\n" + Format::GetTextData(kNoMoney);
    popUps->ShowCheckWindowHideClose(PopWindowType::DoubleCheck, Format::GetTextData(kTitle), {text},
                                     Action<>::Ownerless(&Pay), Action<>::Ownerless(&Refuse),
                                     Format::GetTextData(kBuy));
    // Closing the dialog without choosing a button has to answer too, or the payment sheet would
    // be left waiting.
    popUps->doubleCheckWindow->RegisterOnDismissed(Action<>::Ownerless(&Refuse));
}
