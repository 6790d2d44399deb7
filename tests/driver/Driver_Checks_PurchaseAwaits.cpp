#include <string>

#include "client/core_bridge/SysPlugin.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "driver/Checks.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/device/PaymentSheet.h"
#include "platform/scene/Time.h"

namespace {

/// How long the shop may hold a purchase as under way with nothing of it on its way: the frames in which an answer
/// that has come is taken and the next step of the purchase sent, the payment asked or the delivery handed over.
constexpr double kGrace = 2.5;

/// Whether the frames are held to the rule: from random play's first move, or where a journey asks.
bool g_Watched = false;
/// Since when the shop has held a purchase as under way with nothing of it on its way, while it does.
Maybe<double> g_IdleSince;

/// Whether the store takes a payment for the game: it asks the player, or it is between the ask and its answer.
bool StorePaymentUnderWay() {
    if (engine::PaymentSheet::IsAsking()) return true;
    return SysPlugin::instance && SysPlugin::instance->CurClienGameState() == ClienGameState::IN_PURCHASE;
}

}  // namespace

void Driver::WatchPurchases(bool watched) {
    g_Watched = watched;
    g_IdleSince.Reset();
}

void Driver::ExpectPurchaseOnItsWay() {
    if (!g_Watched) return;
    const ShopInfoMgr& shop = ShopInfoMgr::Instance();
    if (!shop.IsPurchaseInFlight() || checks::AnswerOnItsWay() || StorePaymentUnderWay()) return g_IdleSince.Reset();
    const double now = Time::Now();
    if (!g_IdleSince) g_IdleSince = now;
    if (now - *g_IdleSince <= kGrace) return;
    const double stood = now - *g_IdleSince;
    g_IdleSince.Reset();
    Fault(
        fmt::format("the shop has held the purchase of pack {} as under way for {:.1f} s with no order, payment nor "
                    "delivery of it on its way: every store price answers \"Purchases are not possible at the "
                    "moment.\" meanwhile",
                    shop.g_CurrBuyingMallCashPackDataID(), stood));
}
