#include <gmock/gmock.h>

#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/shop/cash_shop/UIShopInfoBundleItem.h"
#include "client/shop/cash_shop/UIShopInfoItemDetailsWindow.h"
#include "client/startup/flow/TimeoutManager.h"
#include "core_api/Mall.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Log.h"
#include "support/CoreTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGemStore = ShopInfoEnums::GEM_STORE;
constexpr int kSmallGems = 8401, kBigGems = 8402, kMonthlySupply = 8005;

/// A new player, and a manager that remembers nothing of other tests.
class CashShopMgr : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ShopInfoMgr::Reset();
    }
    void TearDown() override { ShopInfoMgr::Reset(); }

    static ShopInfoMgr& Mgr() { return ShopInfoMgr::Instance(); }

    /// Asks for the mall and waits for the answer.
    void GetMall(int sellType, bool assign, int assigned) {
        Mgr().GetMall(sellType, true, assign, assigned);
        Step(3);
    }

    std::vector<std::string> calls;
};

TEST_F(CashShopMgr, TheMallAnswerCallsThePagesThatAreRegisteredAsTheirCaseSays) {
    const auto detect = Action<bool, int>::Ownerless(
        [this](bool assigned, int sellType) { calls.push_back(fmt::format("D {} {}", assigned, sellType)); });
    const auto generate = Action<bool, const ShopInfoMgr::ItemList&>::Ownerless(
        [this](bool, const ShopInfoMgr::ItemList& list) { calls.push_back(fmt::format("G {}", list.size())); });
    const auto refresh =
        Action<int>::Ownerless([this](int sellType) { calls.push_back(fmt::format("R {}", sellType)); });
    const auto select = Action<int, int, bool>::Ownerless([this](int sellType, int index, bool run) {
        calls.push_back(fmt::format("S {} {} {}", sellType, index, run));
    });
    const struct {
        bool d, g, r, assign;
        std::vector<std::string> expected;
    } cases[] = {
        {true, false, false, false, {"D false 0"}},
        {true, false, false, true, {"D true 4", "S 4 0 true"}},
        {true, true, false, false, {"D true 4", "G 6"}},
        {false, true, false, false, {"G 6"}},
        {false, true, true, false, {"G 6", "R 4"}},
        {true, true, true, false, {}},
        {false, false, true, false, {}},
    };
    for (const auto& test : cases) {
        calls.clear();
        ShopInfoMgr::RegisterOnDetectSellTypeCallback(test.d ? detect : nullptr);
        ShopInfoMgr::RegisterOnGenerateProductItemCallback(test.g ? generate : nullptr);
        ShopInfoMgr::RegisterOnRefreshSellTypeUICallback(test.r ? refresh : nullptr);
        ShopInfoMgr::RegisterOnSetSelectedTabRightItemCallback(select);
        GetMall(test.assign ? ShopInfoEnums::KEYPOINT : kGemStore, test.assign, kGemStore);
        EXPECT_EQ(calls, test.expected) << test.d << test.g << test.r << test.assign;
    }
}

TEST_F(CashShopMgr, ProductsComeInTheirPacksOrderAndTheGroupLookUpReachesNineAbove) {
    GetMall(kGemStore, false, 1);
    const ShopInfoMgr::ItemList* gems = Mgr().GetItemInfoListBySellType(kGemStore);
    ASSERT_NE(gems, nullptr);
    std::vector<int> ids;
    for (const ShopInfoItemInfo& info : *gems) ids.push_back(info.m_MallCashPackDataID);
    EXPECT_THAT(ids, ElementsAre(8401, 8402, 8403, 8404, 8405, 8406));
    EXPECT_EQ(Mgr().GetCurrItemInfoBySellTypeAndIndex(kGemStore, 6), nullptr);
    EXPECT_EQ(Mgr().GetCurrItemInfoBySellTypeAndIndex(kGemStore, -1), nullptr);
    EXPECT_EQ(Mgr().GetCurrItemInfoBySellTypeAndGroupID(kGemStore, 8392)->m_MallCashPackDataID, 8401);
    EXPECT_EQ(Mgr().GetCurrItemInfoBySellTypeAndGroupID(kGemStore, 8391), nullptr);
    EXPECT_EQ(Mgr().GetItemInfoListBySellType(ShopInfoEnums::DAILY_OFFER), nullptr);
    // Packs priced in credits, or free, are not the cash shop's.
    GetMall(ShopInfoEnums::DAILY_OFFER, false, 1);
    EXPECT_THAT(*Mgr().GetItemInfoListBySellType(ShopInfoEnums::DAILY_OFFER), testing::IsEmpty());
    Mgr().ClearItemInfoMap();
    EXPECT_EQ(Mgr().GetItemInfoListBySellType(kGemStore), nullptr);
}

TEST_F(CashShopMgr, ARefusedMallLiftsTheVeilAtOnceAndCallsNoPageNorTimeout) {
    static int timeouts = 0;
    timeouts = 0;
    // The veil closing with no part named ends it by the countdown running out.
    TimeoutManager::WaitsHook() = Action<bool, std::string_view>([](bool begun, std::string_view by) {
        if (!begun && by.empty()) ++timeouts;
    });
    ShopInfoMgr::RegisterOnGenerateProductItemCallback(Action<bool, const ShopInfoMgr::ItemList&>::Ownerless(
        [this](bool, const ShopInfoMgr::ItemList&) { calls.push_back("G"); }));
    Offline("RefuseNext");
    Mgr().GetMall(kGemStore, true, false, 0);
    EXPECT_TRUE(TimeoutManager::Instance().isCountdown);
    Step(3);
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown) << "the refusal is the answer";
    constexpr int kFramesPerSecond = 60;
    Step(int(TimeoutManager::Instance().timeoutTime + 1) * kFramesPerSecond);  // frame by frame, as the veil counts
    EXPECT_EQ(timeouts, 0);
    EXPECT_THAT(calls, IsEmpty());
    TimeoutManager::WaitsHook() = nullptr;
}

// The mall's answer ends its own wait and leaves another's standing, as a purchase's asked in the same frame.
TEST_F(CashShopMgr, TheMallsAnswerLeavesAnotherWaitStanding) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(true);
    GetMall(kGemStore, false, 1);
    EXPECT_TRUE(veil.isCountdown);
    another.End();
    EXPECT_FALSE(veil.isCountdown);
}

TEST_F(CashShopMgr, OnlyTheLastRequestsPagesHearOfTheMallAndALateAnswerReachesNone) {
    const auto page = [this](std::string name) {
        return Action<bool, const ShopInfoMgr::ItemList&>::Ownerless(
            [this, name](bool, const ShopInfoMgr::ItemList& list) {
                calls.push_back(fmt::format("{} {}", name, list.size()));
            });
    };
    const auto ask = [&](std::string name, int sellType) {
        ShopInfoMgr::RegisterOnGenerateProductItemCallback(page(std::move(name)));
        Mgr().GetMall(sellType, true, false, 1);
    };
    // Two tabs chosen in one frame: the second's page hears once, of its own list.
    ask("offers", ShopInfoEnums::SPECIAL_OFFER);
    ask("credits", kGemStore);
    Step(3);
    EXPECT_THAT(calls, ElementsAre("credits 6"));
    // A list asked for with a slow answer, then another tab and the growth fund's page, which fills itself: the slow
    // answer comes for a page no longer shown.
    calls.clear();
    Offline("DelayNext", 2);
    ask("offers", ShopInfoEnums::SPECIAL_OFFER);
    ask("credits", kGemStore);
    Step(3);
    ShopInfoMgr::RegisterOnGenerateProductItemCallback(page("fund"));
    Mgr().GetGrowthFund(true);
    Step(3 * 60);
    EXPECT_THAT(calls, ElementsAre("credits 6", fmt::format("fund {}", ShopInfoMgr::GetGrowthFundItemInfo().size())));
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown);
}

TEST_F(CashShopMgr, OnePurchaseAtATimeAndAnOrderThatFailsOrAPaymentCancelledFreesIt) {
    EXPECT_TRUE(ShopInfoMgr::BuySDK(kSmallGems));
    EXPECT_FALSE(ShopInfoMgr::BuySDK(kBigGems));
    EXPECT_EQ(Mgr().g_CurrBuyingMallCashPackDataID(), kSmallGems);

    ShopInfoMgr::OnPaymentFinished("false");
    EXPECT_EQ(Mgr().g_CurrBuyingMallCashPackDataID(), 0);
    EXPECT_TRUE(ShopInfoMgr::BuySDK(kBigGems));

    std::vector<int> orders;
    ShopInfoMgr::RegisterOnItemOrderCallback(
        Action<int, int>::Ownerless([&](int result, int) { orders.push_back(result); }));
    ShopInfoMgr::OnItemOrder(GameResult::BASIC_FAIL, kBigGems);
    EXPECT_THAT(orders, ElementsAre(GameResult::BASIC_FAIL));
    EXPECT_EQ(Mgr().g_CurrBuyingMallCashPackDataID(), 0);
    EXPECT_FALSE(Mgr().IsPurchaseInFlight());
}

// A page that closes while its order's answer is on its way hears nothing of it, so no payment follows: the order that
// the mall accepted then frees the shop for the next, where every other price did nothing for half a minute.
TEST_F(CashShopMgr, AnOrderAcceptedAfterItsPageClosedEndsThePurchase) {
    ASSERT_TRUE(ShopInfoMgr::BuySDK(kBigGems));
    ShopInfoMgr::RegisterOnItemOrderCallback(nullptr);
    ShopInfoMgr::OnItemOrder(kResultSuccess, kBigGems);
    EXPECT_FALSE(Mgr().IsPurchaseInFlight());
    EXPECT_EQ(Mgr().g_CurrBuyingMallCashPackDataID(), 0);
    EXPECT_TRUE(ShopInfoMgr::BuySDK(kSmallGems));

    // While its page waits, the accepted order goes on to the payment.
    std::vector<int> orders;
    ShopInfoMgr::RegisterOnItemOrderCallback(
        Action<int, int>::Ownerless([&](int result, int) { orders.push_back(result); }));
    ShopInfoMgr::OnItemOrder(kResultSuccess, kSmallGems);
    EXPECT_THAT(orders, ElementsAre(kResultSuccess));
    EXPECT_TRUE(Mgr().IsPurchaseInFlight());
    EXPECT_EQ(Mgr().g_CurrBuyingMallCashPackDataID(), kSmallGems);
}

// A second order refused while the first waits for its answer takes none of the first's answers: the answer goes to
// the page that ordered, which pays for its own pack, where the page refused heard it and paid for its pack instead.
// The shop's prices, offers, month cards and growth fund order through `OrderPack`, the VIP window directly.
TEST_F(CashShopMgr, ARefusedOrderLeavesTheAnswersOfTheOrderWaiting) {
    std::vector<std::string> heard;
    const auto page = [&](std::string name) {
        return std::pair{Action<int, int>::Ownerless([&heard, name](int result, int pack) {
                             heard.push_back(fmt::format("{} order {} {}", name, pack, result));
                         }),
                         Action<int, int, int>::Ownerless([&heard, name](int result, int pack, int) {
                             heard.push_back(fmt::format("{} delivery {} {}", name, pack, result));
                         })};
    };
    const auto viaOrderPack = [](int pack, auto answers) {
        return shop_parts::OrderPack(pack, answers.first, answers.second);
    };
    const auto viaVip = [](int pack, auto answers) { return ShopInfoMgr::BuySDK(pack, answers.first, answers.second); };
    using Order = std::function<bool(int, std::pair<Action<int, int>, Action<int, int, int>>)>;
    const struct {
        const char* what;
        Order first, second;
        int firstPack, secondPack;
    } cases[] = {
        {"a price, then the VIP pack", viaOrderPack, viaVip, kSmallGems, kBigGems},
        {"the VIP pack, then a price", viaVip, viaOrderPack, kBigGems, kSmallGems},
        {"a month card, then the growth fund", viaOrderPack, viaOrderPack, kMonthlySupply, kBigGems},
        {"an offer, then the same pack elsewhere", viaOrderPack, viaOrderPack, kSmallGems, kSmallGems},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShopInfoMgr::Reset();
        heard.clear();
        ASSERT_TRUE(c.first(c.firstPack, page("first")));
        EXPECT_FALSE(c.second(c.secondPack, page("second")));
        ShopInfoMgr::OnItemOrder(kResultSuccess, c.firstPack);
        ShopInfoMgr::OnItemOrder(kResultSuccess, c.firstPack);
        ShopInfoMgr::OnItemBuy(kResultSuccess, c.firstPack, 0);
        EXPECT_THAT(heard, ElementsAre(fmt::format("first order {} {}", c.firstPack, kResultSuccess),
                                       fmt::format("first delivery {} {}", c.firstPack, kResultSuccess)));
    }
}

// An order that the lost connection keeps from being sent is answered as one that it took with it: the page that
// ordered hears so, and the shop takes the next order, where it stayed for half a minute with a purchase in flight.
TEST_F(CashShopMgr, AnOrderThatCannotBeSentIsToldAsLostAndLeavesNoPurchaseInFlight) {
    std::vector<int> orders;
    Offline("DropConnection");
    EXPECT_FALSE(ShopInfoMgr::BuySDK(kSmallGems,
                                     Action<int, int>::Ownerless([&](int result, int) { orders.push_back(result); })));
    EXPECT_THAT(orders, ElementsAre(GameResult::CONNECTION_LOST));
    EXPECT_FALSE(Mgr().IsPurchaseInFlight());
    EXPECT_EQ(Mgr().g_CurrBuyingMallCashPackDataID(), 0);
    EXPECT_TRUE(Mgr().TakesOrders());
}

TEST_F(CashShopMgr, OnlyADeliveryThatReachesItsBuyerEndsThePurchase) {
    std::vector<int> delivered;
    const auto buyer = Action<int, int, int>::Ownerless([&](int, int pack, int) { delivered.push_back(pack); });
    ASSERT_TRUE(ShopInfoMgr::BuySDK(kSmallGems));

    // A failure keeps the pack marked as being bought, since the store may have charged.
    ShopInfoMgr::RegisterOnItemBuyCallback(kSmallGems, buyer);
    ShopInfoMgr::OnItemBuy(GameResult::BASIC_FAIL, kSmallGems, 0);
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_EQ(Mgr().g_CurrBuyingMallCashPackDataID(), kSmallGems);
    EXPECT_FALSE(Mgr().IsPurchaseInFlight());

    // A delivery that no buyer waits for leaves it too; one whose buyer waits ends it.
    ShopInfoMgr::OnItemBuy(kResultSuccess, kBigGems, 0);
    EXPECT_EQ(Mgr().g_CurrBuyingMallCashPackDataID(), kSmallGems);
    ShopInfoMgr::OnItemBuy(kResultSuccess, kSmallGems, 0);
    EXPECT_THAT(delivered, ElementsAre(kSmallGems));
    EXPECT_EQ(Mgr().g_CurrBuyingMallCashPackDataID(), 0);
    ShopInfoMgr::OnItemBuy(kResultSuccess, kSmallGems, 0);
    EXPECT_THAT(delivered, ElementsAre(kSmallGems));

    // A pack that the mall does not know is told of and goes no further.
    int warnings = 0;
    const engine::LogListener listener([&](engine::LogLevel level, std::string_view line) {
        warnings += level == engine::LogLevel::Warning && line.find("does not know") != line.npos;
        return false;
    });
    ShopInfoMgr::RegisterOnItemBuyCallback(77, buyer);
    ShopInfoMgr::OnItemBuy(kResultSuccess, 77, 0);
    EXPECT_EQ(warnings, 1);
    EXPECT_THAT(delivered, ElementsAre(kSmallGems));
}

TEST_F(CashShopMgr, APaidMonthCardIsListedWithItsDaysAndItsRewardWaiting) {
    Mgr().DetectShopMonthCardData();
    ASSERT_NE(Mgr().GetShopMonthCardInfoList(), nullptr);
    EXPECT_THAT(*Mgr().GetShopMonthCardInfoList(), IsEmpty());
    EXPECT_FALSE(ShopInfoMgr::CanShowFirstTopUp());
    EXPECT_FALSE(ShopInfoMgr::CanReceiveFirstTopUpReward());

    ASSERT_EQ(Answer([](auto answer) { core_api::GamePlayer_BuySDK(kMonthlySupply, answer); }), kResultSuccess);
    Offline("PayOrder");
    Step(2);
    Mgr().DetectShopMonthCardData();
    ASSERT_EQ(Mgr().GetShopMonthCardInfoList()->size(), 1u);
    const ShopMonthCardInfo& card = Mgr().GetShopMonthCardInfoList()->front();
    EXPECT_EQ(card.m_ID, kMonthlySupply);
    EXPECT_EQ(card.m_Name, "Monthly Supply");
    EXPECT_EQ(card.m_State, 1);
    EXPECT_EQ(card.m_ExpiredTime, 29);
    EXPECT_EQ(card.m_GemCount, 150);
    EXPECT_THAT(*card.m_ItemIDArr, ElementsAre(3103, 1702));
    EXPECT_TRUE(ShopInfoMgr::CanShowFirstTopUp());
    EXPECT_FALSE(ShopInfoMgr::CanReceiveFirstTopUpReward());

    Mgr().SetShopMonthCardInfoByID(kMonthlySupply, 0);
    EXPECT_EQ(Mgr().GetShopMonthCardInfoByID(kMonthlySupply)->m_State, 0);
    EXPECT_EQ(Mgr().GetShopMonthCardInfoByID(1), nullptr);
}

TEST_F(CashShopMgr, TheGrowthFundListsItsStepsAndItsPurchaseOpensThemUntilTheLastIsTaken) {
    std::vector<int> steps;
    for (const ShopInfoItemInfo& info : ShopInfoMgr::GetGrowthFundItemInfo()) steps.push_back(info.m_QuestID);
    EXPECT_THAT(steps, ElementsAre(4906, 4907, 4908, 4909, 4910));
    // Not bought, its steps have not opened: the last step counts as taken, but the tab stays for the purchase.
    EXPECT_FALSE(ShopInfoMgr::IsBuyGrowthFund());
    EXPECT_TRUE(ShopInfoMgr::IsFinishReciveAllGrowthFundReward());
    EXPECT_FALSE(SyspluginQuest::GetQuestInfo(4906));

    ASSERT_EQ(Answer([](auto answer) { core_api::GamePlayer_BuySDK(8009, answer); }), kResultSuccess);
    Offline("PayOrder");
    Step(2);
    EXPECT_TRUE(ShopInfoMgr::IsBuyGrowthFund());
    EXPECT_FALSE(ShopInfoMgr::IsFinishReciveAllGrowthFundReward());
    ASSERT_TRUE(SyspluginQuest::GetQuestInfo(4906));
    EXPECT_EQ(SyspluginQuest::GetQuestInfo(4906)->m_State, QuestInfo::STATE_COUNTING);
    EXPECT_TRUE(SysPluginMall::GetIsSoldOut(8009));
}

TEST(CashShopDetails, ACountBelowOneShowsNothingAndLargeOnesAreGrouped) {
    EXPECT_EQ(UIShopInfoItemDetailsItem::CountText(0), "");
    EXPECT_EQ(UIShopInfoItemDetailsItem::CountText(2500), "x 2,500");
}

TEST_F(CashShopMgr, ThePacksDetailsListItsGemsThenItsGiftThenItsDrops) {
    using Entry = UIShopInfoItemDetailsWindow::ItemDetailsInfo;
    const auto listed = [](const MallCashPackData& pack) {
        std::vector<std::tuple<int, int, int>> lines;
        for (const Entry& entry : UIShopInfoItemDetailsWindow::EntriesOf(pack))
            lines.emplace_back(entry.m_ResType, entry.m_ID, entry.m_Count);
        return lines;
    };
    const MallCashPackData cache = *SysPluginMall::GetMallCashPackData(8011);
    EXPECT_THAT(listed(cache), ElementsAre(std::tuple{10, 0, 500}, std::tuple{231, 212, 1}, std::tuple{231, 3102, 2},
                                           std::tuple{231, 1103, 3}, std::tuple{231, 1203, 3}));
    // The guild's gift preview: no gems and no gift.
    EXPECT_THAT(listed(MallCashPackData{.m_GroupDataID = 72011}),
                ElementsAre(std::tuple{231, 3102, 2}, std::tuple{231, 1103, 3}, std::tuple{231, 1203, 3}));
}

TEST(CashShopBundles, ATagPicksTheCardsColoursAndAnyOtherLeavesThem) {
    using Colours = std::pair<std::string_view, std::string_view>;
    EXPECT_EQ(UIShopInfoBundleItem::ColoursOf(2), Colours("BG_Mall_White", "Bg_eventblack"));
    EXPECT_EQ(UIShopInfoBundleItem::ColoursOf(4), Colours("BG_Mall_Blue", "Bg_eventblue"));
    EXPECT_EQ(UIShopInfoBundleItem::ColoursOf(5), Colours("BG_Mall_Red", "Bg_eventred"));
    EXPECT_EQ(UIShopInfoBundleItem::ColoursOf(0), Colours());
    EXPECT_EQ(UIShopInfoBundleItem::ColoursOf(7), Colours());
}

TEST_F(CashShopMgr, ABundleListsItsGiftBeforeTheItemsOfItsDropGroup) {
    using Line = std::pair<int, int>;
    EXPECT_THAT(UIShopInfoBundleItem::ContentsOf(*SysPluginMall::GetMallCashPackData(8011)),
                ElementsAre(Line{212, 1}, Line{3102, 2}, Line{1103, 3}, Line{1203, 3}));
    EXPECT_THAT(UIShopInfoBundleItem::ContentsOf(MallCashPackData{.m_GroupDataID = 72011}),
                ElementsAre(Line{3102, 2}, Line{1103, 3}, Line{1203, 3}));
}

}  // namespace
