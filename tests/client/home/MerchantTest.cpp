#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/home/services/CommerceMgr.h"
#include "client/home/services/UICommerceMain.h"
#include "client/startup/flow/FlowMgr.h"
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
            const int each = offer.mStoreType == ResourceType::CREDIT ? row.TradeItemValue : row.TradeItemValue2;
            EXPECT_EQ(offer.mStoreValue, static_cast<int>((100 - offer.mDisccount) / 100 * (each * offer.mCount)));
            EXPECT_EQ(offer.mItemId, row.SellItemID);
            EXPECT_TRUE(offer.mAvaliable());
        }
    }
    EXPECT_EQ(offers, 16);
}

TEST_F(Merchant, OnlyTheLastPurchaseActionRunsAndTheOfferStaysSoldAfterARebuild) {
    driver.Core("SetAmount", {"10", "100000"});
    const CommerceMgr::CommerceItemData offer = Mgr().mDataDic().at(Section::RESOURCE).at(0);
    driver.Core("SetAmount", {std::to_string(offer.mStoreType), std::to_string(offer.mStoreValue + 1000)});
    std::vector<int> first, second;
    Mgr().BuyItem(offer.mStoreId, Action<int>::Ownerless([&](int result) { first.push_back(result); }));
    Mgr().BuyItem(offer.mStoreId, Action<int>::Ownerless([&](int result) { second.push_back(result); }));
    driver.Wait(1);
    EXPECT_THAT(first, IsEmpty());
    EXPECT_THAT(second, ElementsAre(kResultSuccess));
    EXPECT_FALSE(Mgr().mDataDic().at(Section::RESOURCE).at(0).mAvaliable());

    Mgr().RefreshItemDataDic();
    EXPECT_FALSE(Mgr().mDataDic().at(Section::RESOURCE).at(0).mAvaliable());
}

TEST_F(Merchant, HisDepartureClosesTheOpenWindowWithANotice) {
    FlowMgr::instance->ShowCommerceScene();
    driver.Play("until Panel_Main");
    ASSERT_TRUE(Mgr().mUIMain);
    const int leaves = SysPluginStore::GamePlayerGetMerchantRecord(Counter::MerchantExpireTime);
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
    EXPECT_EQ(window->FreshCost(), 20);
}

}  // namespace
