#include <gmock/gmock.h>

#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "driver/Driver.h"
#include "driver/Journey.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The credit pack of 200 credits for $0.99.
constexpr int kCreditPack = 8401;

class PurchaseAwaits : public testing::Test {
protected:
    void SetUp() override {
        ShopInfoMgr::Reset();
        Driver::WatchPurchases(true);
        driver.Play("until HeliumPlant\n wait 1");
    }
    void TearDown() override { ShopInfoMgr::Reset(); }

    Driver driver;
};

/// A buyer that hears its order accepted and starts no payment, as one whose answer was taken for another's.
void StartsNoPayment(int, int) {}

// The shop holds the order accepted as a purchase under way, with nothing of it left to come: every price refuses
// until the purchase is taken for lost.
TEST_F(PurchaseAwaits, APurchaseUnderWayWithNothingOfItOnItsWayFailsNamingThePack) {
    ASSERT_TRUE(ShopInfoMgr::BuySDK(kCreditPack, Action<int, int>::Ownerless(&StartsNoPayment)));
    EXPECT_THAT([&] { driver.Play("wait 4"); },
                ThrowsMessage<GameFault>(AllOf(HasSubstr("held the purchase of pack 8401 as under way"),
                                               HasSubstr("no order, payment nor delivery"))));
}

// An order whose answer the core holds back, the store's question left open a while, its payment and the delivery
// hold; so does the refused order that follows, which ends the purchase at once.
TEST_F(PurchaseAwaits, AnOrderHeldBackAPaymentAskedAndARefusalHold) {
    EXPECT_NO_THROW(driver.Play(R"(
        tap "Gem/Plus/Btn"
        expect "4MainTitleLabel" "Credit Store"
        core DelayNext 4
        tap "Product0 > ItemBuyBtn > UniversalButton"
        until "DoubleCheckWindow > MsgLabel"
        wait 4
        expect "DoubleCheckWindow > MsgLabel" "Buy 200 Credits for $0.99?*"
        tap "DoubleCheckWindow > Buy"
        expect "Bought 200 Credits."
        wait 2
        core RefuseNext
        tap-answered "Product0 > ItemBuyBtn > UniversalButton"
        expect "Purchases are not possible at the moment."
        wait 4
    )"));
}

}  // namespace
