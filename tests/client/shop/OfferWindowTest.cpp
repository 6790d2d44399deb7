/*
 * Follows the outpost chest's offer page through buying and closing. SetUp waits until the page
 * has popped up, so each test starts with it open. The tests then close it at different moments,
 * and check that deliveries still arrive and that an unbought box stays on the HUD.
 */
#include <gmock/gmock.h>

#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/shop/offers/TriggeredBoxMgr.h"
#include "client/shop/offers/UITriggeredBoxWindow.h"
#include "client/ui_foundation/WindowTest.h"

namespace {

constexpr int kOutpostBox = 1;

/// The game signed in, with the Command Centre just raised to level 5, which offers the outpost chest.
class OfferWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Core("SetBuilding", {"101", "5"});
        driver.Play(R"(until "TriggeredBoxPage > TitleLabel" "Outpost Chest")");
    }

    // Gives the newest page, or null when none is open, so tests assert it before use.
    static Ref<UITriggeredBoxPage> Page() {
        const auto& pages = Host().triggeredBoxWindow->Pages();
        return pages.empty() ? nullptr : pages.back();
    }
};

TEST_F(OfferWindow, APurchaseStillRunsToItsDeliveryWhenEveryPopUpIsClosedMidWay) {
    ASSERT_TRUE(Page());
    Page()->OnClickPurchaseBtn();
    // The pop-ups close after the order is placed but before it is paid, so the delivery comes
    // when its page has gone.
    Host().CloseAllPop();
    EXPECT_FALSE(Host().triggeredBoxWindow->IsActive());
    PayInTheStore("Outpost Chest for $4.99");
    driver.Play(R"(expect "Bought Outpost Chest.")");
    driver.Wait(1);
    // A bought box loses its record, and with it the HUD entry checked below.
    EXPECT_FALSE(TriggeredBoxMgr::Instance().GetTriggeredBoxInfoByTriggerID(kOutpostBox));
    EXPECT_FALSE(ShopInfoMgr::Instance().IsPurchaseInFlight());
    driver.Play(R"(absent "TriggeredBoxUnit > TimeLabel")");
}

TEST_F(OfferWindow, ClosingThePageLeavesTheBoxOnTheHudWithItsCountdownAndItDoesNotPopUpAgain) {
    driver.Play(R"(
        tap "TriggeredBoxPage > CloseBtn"
        absent "TriggeredBoxPage > TitleLabel"
        expect "TriggeredBoxUnit > TimeLabel" "01:59:*"
        wait 2
        absent "TriggeredBoxPage > TitleLabel"
    )");
    // Zero means that no box is waiting to pop up.
    EXPECT_EQ(TriggeredBoxMgr::Instance().GetCurrPopTriggeredBoxID(), 0);
    EXPECT_EQ(TriggeredBoxMgr::Instance().GetTriggeredBoxStateByTriggerID(kOutpostBox), TriggeredBoxEnums::SHOWED);
}

// The page's close hands over the delivery of its own purchase only: the same pack bought meanwhile on another page
// is delivered to that page, which the close had robbed of it.
TEST_F(OfferWindow, ClosingThePageLeavesTheDeliveryOfThePackThatAnotherPageBuys) {
    const Shared<TriggeredBoxInfo> box = TriggeredBoxMgr::Instance().GetTriggeredBoxInfoByTriggerID(kOutpostBox);
    ASSERT_TRUE(box && Page());
    int delivered = 0;
    const auto pay = Action<int, int>::Ownerless([](int, int pack) {
        shop_parts::PayInStore(pack, Action<const std::string&>::Ownerless([](const std::string&) {}));
    });
    // This purchase brings its own delivery callback, standing in for another page that buys the
    // same pack while the offer page is open.
    ASSERT_TRUE(ShopInfoMgr::BuySDK(box->m_MallCashPackDataID, pay,
                                    Action<int, int, int>::Ownerless([&](int, int, int) { ++delivered; })));
    Page()->Close();
    PayInTheStore("Outpost Chest for $4.99");
    driver.WaitFor("the delivery", [&] { return !ShopInfoMgr::Instance().IsPurchaseInFlight(); });
    // The extra half second would let a second delivery show up in the count.
    driver.Wait(0.5);
    EXPECT_EQ(delivered, 1);
}

}  // namespace
