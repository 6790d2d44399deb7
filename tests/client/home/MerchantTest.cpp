/*
 * Drives a running client through Driver and checks the merchant's offers, a purchase, a refusal,
 * a refresh and his departure. The fixture waits for the main UI and grows the base, then the
 * tests read the shared CommerceMgr and, once ShowCommerceScene has run, the window it keeps in
 * mUIMain. The core answers later than it is asked, so the tests let time pass with driver.Wait
 * before they read a result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/home/services/CommerceMgr.h"
#include "client/home/services/UICommerceItem.h"
#include "client/home/services/UICommerceMain.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui_foundation/RestingFinger.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Section = CommerceMgr::EResourceType;
using Counter = CommerceMgr::COUNTER_TYPE;

/// A base grown enough for the merchant to call.
class Merchant : public testing::Test {
protected:
    void SetUp() override {
        driver.Play("until \"MainUI Root\"");
        driver.Core("BuildAll", {"3"});
        driver.Wait(3);
    }

    static CommerceMgr& Mgr() { return CommerceMgr::Instance(); }

    Driver driver;
};

TEST_F(Merchant, HisSixteenOffersArePricedAfterTheirDiscount) {
    ASSERT_TRUE(Mgr().mIsCommerceHere);
    EXPECT_EQ(Mgr().mTotalRefreshCount(), 5);
    int offers = 0;
    for (const auto& [section, list] : Mgr().mDataDic()) {
        ASSERT_EQ(list.size(), 4u);
        for (const CommerceMgr::CommerceItemData& offer : list) {
            ++offers;
            const Designer_StoreData& row = DataTableManager::GetStoreData(offer.mStoreId);
            // The currency chooses the price column: TradeItemValue for credits, TradeItemValue2
            // for anything else.
            const int each = offer.mStoreType == ResourceType::CREDIT ? row.TradeItemValue : row.TradeItemValue2;
            // The discount is a percentage of the price for the whole count, and the cast drops
            // the fraction last: 25 off 3 pieces at 5 each gives 0.75 * 15 = 11.25, so 11.
            EXPECT_EQ(offer.mStoreValue, static_cast<int>((100 - offer.mDisccount) / 100 * (each * offer.mCount)));
            EXPECT_EQ(offer.mItemId, row.SellItemID);
            EXPECT_TRUE(offer.mAvaliable());
        }
    }
    // Four offers in each section make 16 only with four sections; the loop alone would also pass
    // over an empty dictionary.
    EXPECT_EQ(offers, 16);
}

TEST_F(Merchant, OnlyTheLastPurchaseActionRunsAndTheOfferStaysSoldAfterARebuild) {
    driver.Core("SetAmount", {"10", "100000"});
    // A copy, so the id and price stay as they were when the dictionary is rebuilt below.
    const CommerceMgr::CommerceItemData offer = Mgr().mDataDic().at(Section::RESOURCE).at(0);
    driver.Core("SetAmount", {std::to_string(offer.mStoreType), std::to_string(offer.mStoreValue + 1000)});
    std::vector<int> first, second;
    // Both calls are made before any time passes, so the second action replaces the first while
    // the purchase is still unanswered.
    Mgr().BuyItem(offer.mStoreId, Action<int>::Ownerless([&](int result) { first.push_back(result); }));
    Mgr().BuyItem(offer.mStoreId, Action<int>::Ownerless([&](int result) { second.push_back(result); }));
    driver.Wait(1);
    EXPECT_THAT(first, IsEmpty());
    EXPECT_THAT(second, ElementsAre(kResultSuccess));
    EXPECT_FALSE(Mgr().mDataDic().at(Section::RESOURCE).at(0).mAvaliable());

    // The rebuild makes the entries anew, so a sold mark kept only in the old entry would be lost
    // here.
    Mgr().RefreshItemDataDic();
    EXPECT_FALSE(Mgr().mDataDic().at(Section::RESOURCE).at(0).mAvaliable());
}

// A touch on an offer's Buy that lands while its purchase waits buys nothing when a refusal lights Buy under the finger
// before it lifts.
TEST_F(Merchant, ABuyPressedGreyBuysNothingThoughARefusalLightsItUnderTheFinger) {
    for (const char* resource : {"1", "2", "3", "4"}) driver.Core("SetAmount", {resource, "100000000"});
    FlowMgr::instance->ShowCommerceScene();
    driver.Play("until Panel_Main\n wait 1");
    Ref<UICommerceItem> offer;
    // Takes the first offer that is still for sale, is not priced in credits and has a Buy button
    // that a touch can reach. Data() is tested before it is read.
    for (const Ref<UICommerceItem>& item : Mgr().mUIMain->GetNode()->FindAllInChildren<UICommerceItem>(false)) {
        if (!offer && item->Data() && item->Data()->mStoreType != ResourceType::CREDIT && item->Data()->mAvaliable() &&
            AimAt(item->Button()->GetNode()).obstacle.empty())
            offer = item;
    }
    ASSERT_TRUE(offer);
    const Ref<UniversalButton> buy = offer->Button();
    // Both commands act on the next request, so they must come before BuyItem.
    driver.Core("DelayNext", {"1"});
    driver.Core("RefuseNext");
    offer->BuyItem();
    // Shorter than the delay, so Buy is still grey when the finger goes down.
    driver.Wait(0.2);
    ASSERT_EQ(buy->GetStatus(), ButtonEnum::GRAY);
    // Counted after the first purchase was asked for, so an equal count later means that the press
    // added none.
    const std::int64_t asked = Driver::ChangesAsked();
    PressUntil(driver, buy->GetNode(), "the refusal to light Buy",
               [&] { return buy->GetStatus() == ButtonEnum::GREEN; });
    EXPECT_EQ(Driver::ChangesAsked(), asked) << "no second purchase";
    EXPECT_TRUE(offer->Data()->mAvaliable());
}

TEST_F(Merchant, HisDepartureClosesTheOpenWindowWithANotice) {
    FlowMgr::instance->ShowCommerceScene();
    driver.Play("until Panel_Main");
    ASSERT_TRUE(Mgr().mUIMain);
    const int leaves = SysPluginStore::GamePlayerGetMerchantRecord(Counter::MerchantExpireTime);
    // Waits out the rest of his stay and two seconds more: with 60 seconds left it waits 62.
    driver.Wait(leaves - SysPlugin::GetServerTime() + 2);
    EXPECT_FALSE(Mgr().mIsCommerceHere);
    EXPECT_FALSE(Mgr().mUIMain);
    driver.Play("expect \"The merchant has packed his wares and left your base.\"\n absent Panel_Main");
}

TEST_F(Merchant, TheFirstRefreshIsFreeAndTheNextAreCharged) {
    FlowMgr::instance->ShowCommerceScene();
    driver.Play("until Panel_Main");
    const Ref<UICommerceMain> window = Mgr().mUIMain;
    EXPECT_EQ(window->FreshCost(), 0);
    window->OnClickBtnRefresh();
    driver.Wait(1);
    EXPECT_EQ(Mgr().mRefreshCount(), 1);
    // The cost follows the refresh count: 0 before the first refresh, 20 once the count is 1.
    EXPECT_EQ(window->FreshCost(), 20);
}

}  // namespace
