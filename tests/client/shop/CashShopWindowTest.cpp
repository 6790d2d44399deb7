/*
 * Drives a running game through its shops and checks what the player would see and own afterwards.
 * Fixture tests go through Open, which shows the cash shop and hands back its main page once the
 * tabs exist; from there they mix scripted taps with direct calls to the pages' handlers.
 * Purchases run from a buy button through ShopInfoMgr to the store's payment, and then to a change
 * in the credits. ShopInfoMgr holds the state of the current purchase, so a test waits for one
 * order to finish before it checks that the next can start. The last test uses no fixture and
 * starts a game of its own for each language.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/publisher_sdk/VYXSDKResponse.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/UIShopInfoBannerItem.h"
#include "client/shop/cash_shop/UIShopInfoBundleItem.h"
#include "client/shop/cash_shop/UIShopInfoFundItem.h"
#include "client/shop/cash_shop/UIShopInfoItemDetailsWindow.h"
#include "client/shop/cash_shop/UIShopInfoMain.h"
#include "client/shop/cash_shop/UIShopInfoMainPage.h"
#include "client/shop/cash_shop/UIShopInfoProductItem.h"
#include "client/shop/cash_shop/UIShopInfoSubPageFirstTopUp.h"
#include "client/shop/cash_shop/UIShopInfoSubPageGrowthFund.h"
#include "client/shop/cash_shop/UIShopInfoSubPageKeypoint.h"
#include "client/shop/cash_shop/UIShopInfoSubPageNormal.h"
#include "client/shop/cash_shop/UIShopInfoSubPageSuperValueBundle.h"
#include "client/shop/older_mall/MonthCardWindow.h"
#include "client/shop/older_mall/UI_ShopItem.h"
#include "client/shop/older_mall/UI_ShopMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "harness/TemporaryDataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

using testing::ElementsAre;

constexpr int kGemStore = ShopInfoEnums::GEM_STORE;

/// The game signed in, with the cash shop open.
class CashShopWindow : public WindowTest {
protected:
    // Without a sell type the shop picks its own first page, which the key point test relies on;
    // with one it opens on the page of that type.
    Ref<UIShopInfoMainPage> Open(Maybe<int> sellType = {}) {
        if (sellType) {
            FlowMgr::instance->ShowShopInfoScene(*sellType, nullptr);
        } else {
            FlowMgr::instance->ShowShopInfoScene();
        }
        // The scene does not stand ready when the call returns. The conditions are tested left to
        // right, so the main page is not touched before the instance exists, nor its tabs before
        // the page.
        driver.WaitFor("the cash shop", [] {
            return UIShopInfoMain::Instance && UIShopInfoMain::Instance->MainPage() &&
                   UIShopInfoMain::Instance->MainPage()->TabCount() > 0;
        });
        // Having tabs does not mean that the page's cells are filled, and callers read those cells
        // as soon as Open returns.
        driver.Wait(0.5);
        return UIShopInfoMain::Instance->MainPage();
    }

    // Read from the game's data and not from a label, so a balance check does not depend on what
    // is drawn. Tests compare it with an amount taken earlier, which makes the starting balance
    // irrelevant.
    static int Credits() { return SysPlugin::instance->Resource->GetResourceValue(ResourceType::CREDIT); }
};

TEST_F(CashShopWindow, TheFirstTopUpFollowsTheKeyPointOffersUntilItsRewardIsTakenAndTheGemPlusOpensTheGemStore) {
    const Ref<UIShopInfoMainPage> page = Open();
    // The daily offers are priced in credits, so the cash shop leaves them to the older mall.
    EXPECT_THAT(page->TabClasses(), ElementsAre(11, 7, 2, 3, 4, 8, 9));
    driver.Play("tap \"TabRightScrollView > First Top-up\"\n wait 1");
    const Ref<UIShopInfoSubPageFirstTopUp> firstTopUp = page->SubPageFirstTopUp();
    ASSERT_TRUE(firstTopUp);
    EXPECT_TRUE(firstTopUp->GetNode()->IsActive());
    EXPECT_EQ(firstTopUp->IconCount(), 3);
    // The two buttons exclude each other: before any top-up there is nothing to receive. The
    // hierarchy check also counts a button as hidden when one of its parents is.
    EXPECT_TRUE(firstTopUp->PurchaseButton()->GetNode()->IsActiveInHierarchy());
    EXPECT_FALSE(firstTopUp->ReceiveButton()->GetNode()->IsActiveInHierarchy());

    driver.Play("tap \"ResourceList > Btn_Plus\"\n wait 1");
    const Ref<UIShopInfoSubPageNormal> normal = page->SubPageNormal();
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->m_CurrSellType, kGemStore);
    EXPECT_FALSE(firstTopUp->GetNode()->IsActive());
    // An assertion and not an expectation, because the next line reads the first cell and must not
    // run on an empty list.
    ASSERT_EQ(normal->ProductItems().size(), 6u);
    EXPECT_EQ(normal->ProductItems().front()->BuyButton()->GetStatus(), ButtonEnum::GREEN);

    // The first top-up's "Top Up" leads to the credit packs.
    driver.Play("tap \"First Top-up\"\n wait 1");
    // The tab was tapped again first so that the first top-up page is the one showing.
    firstTopUp->OnClickPurchaseBtn();
    driver.Wait(1);
    // The sell type was already the gem store before this click, so this line alone would pass if
    // nothing happened. The two checks on which page is active prove the move.
    EXPECT_EQ(normal->m_CurrSellType, kGemStore);
    EXPECT_TRUE(normal->GetNode()->IsActive());
    EXPECT_FALSE(firstTopUp->GetNode()->IsActive());
}

TEST_F(CashShopWindow, TheOlderMallKeepsEachKindOfPackInDisplayOrderAndListsItsCardsUnderThatKindsPage) {
    Open();
    driver.Play("tap MallBtn\n wait 1");
    // The older mall fills its lists after it opens; a first card in list 0 shows that the data
    // has arrived.
    driver.WaitFor("the older mall",
                   [] { return UI_ShopMgr::Instance() && !UI_ShopMgr::Instance()->Cards(0).empty(); });
    const Ref<UI_ShopMgr> mall = UI_ShopMgr::Instance();
    // Goods types count from 1 while the list views and cards count from 0, hence the "goodsType -
    // 1" below: type 4 is kept under GetDataMgr(4) and shown in GetListView(3).
    for (int goodsType = 1; goodsType <= 4; ++goodsType) {
        SCOPED_TRACE(goodsType);
        const std::vector<UI_ShopMgr::MallItemData>* kept = mall->GetDataMgr(goodsType);
        ASSERT_NE(kept, nullptr);
        std::vector<int> keptIds, coreIds;
        for (const UI_ShopMgr::MallItemData& item : *kept) keptIds.push_back(item.nId);
        for (const UI_ShopMgr::MallItemData& item : UI_ShopMgr::GoodsOf(goodsType)) coreIds.push_back(item.nId);
        // Comparing whole vectors checks the order as well as the content, and an item kept twice
        // fails too.
        EXPECT_EQ(keptIds, coreIds);
        const Ref<ui::Table> list = mall->GetListView(goodsType - 1);
        ASSERT_TRUE(list);
        for (const Ref<UI_ShopItem>& card : mall->Cards(goodsType - 1))
            EXPECT_EQ(card->GetNode()->Parent(), list->GetNode());
    }
    // Two empty lists would have compared equal in the loop, so at least this kind must hold
    // something.
    EXPECT_FALSE(mall->GetDataMgr(4)->empty());
    // A refetch rebuilds the kept lists rather than adding to them.
    const size_t gems = mall->GetDataMgr(4)->size();
    mall->ReflashShop();
    driver.Wait(0.5);
    EXPECT_EQ(mall->GetDataMgr(4)->size(), gems);
    // Index 7 is a second way to the list of index 3, not a list of its own.
    EXPECT_EQ(mall->GetListView(7), mall->GetListView(3));
    // Kinds just outside 1 to 4 give null, so a caller has to check the pointer before using it.
    // Kind 100 below is the exception, with two entries of its own.
    EXPECT_EQ(mall->GetDataMgr(0), nullptr);
    EXPECT_EQ(mall->GetDataMgr(5), nullptr);
    ASSERT_NE(mall->GetDataMgr(100), nullptr);
    EXPECT_EQ(mall->GetDataMgr(100)->size(), 2u);
}

TEST_F(CashShopWindow, TheOlderMonthCardWindowShowsABoughtCardWithTodayCountedAndTurnsGreyOnceClaimed) {
    Open();
    // The card is bought in the cash shop, which is then closed; the last line makes sure it has
    // gone before the older window opens.
    driver.Play(R"(
        tap "Month Cards"
        tap "ItemBuyBtn > UniversalButton"
        expect "DoubleCheckWindow > MsgLabel" "Buy Monthly Supply for $9.99?*"
        tap "DoubleCheckWindow > Buy"
        expect "Bought Monthly Supply."
        tap "Top04 > Close/Btn"
        absent "Top04 > Label_Title"
    )");
    const Ref<MonthCardWindow> window = PopWindowManager::instance->monthCardWindow;
    ASSERT_TRUE(window);
    window->PopWindow();
    driver.Wait(0.5);
    // One bought card gives one entry, one table and the shown index 0; the three have to agree.
    ASSERT_EQ(window->Cards().size(), 1u);
    EXPECT_EQ(window->ShownIndex(), 0);
    ASSERT_EQ(window->Tables().size(), 1u);
    EXPECT_EQ(window->Tables()[0]->GetNode()->Children().size(), 2u);
    driver.Play(R"(
        expect "MonthCard_Window > Gems > Label" "150"
        expect "MonthCard_Window > Tip" "30 days left"
        expect "MonthCard_Window > Get"
        absent "MonthCard_Window > Gray"
    )");
    // Today counts among the 30 days until its gems are claimed. The claim takes it off, leaving
    // 29, and the grey picture replaces the button.
    window->OnGetBtnClick();
    driver.Play(R"(
        wait 0.5
        expect "MonthCard_Window > Tip" "29 days left"
        expect "MonthCard_Window > Gray"
        absent "MonthCard_Window > Get"
    )");
    // Tapping the shown tab again changes nothing.
    window->OnTabBtnClick(0);
    driver.Play("expect \"MonthCard_Window > Tip\" \"29 days left\"");

    // The window is taken down in stages. Clearing the items empties a table but keeps it,
    // clearing the data drops the cards but keeps the tables, and closing drops the tables and
    // sets the shown index to -1, meaning no tab.
    window->ClearTableItems(0);
    driver.Wait(0.1);
    EXPECT_TRUE(window->Tables()[0]->GetNode()->Children().empty());
    window->ClearDataMgr();
    EXPECT_TRUE(window->Cards().empty());
    EXPECT_EQ(window->Tables().size(), 1u);
    window->OnClose();
    EXPECT_TRUE(window->Tables().empty());
    EXPECT_EQ(window->ShownIndex(), -1);
}

// A page that closes while another page's order waits for its answer leaves that answer to the page that ordered, and
// the purchase goes on to the payment; each page's closing emptied the shop's one slot for the answer, whoever had
// ordered, so that the accepted order asked for no payment and bought nothing.
TEST_F(CashShopWindow, APageThatClosesWhileAnotherPagesOrderWaitsLeavesThatOrderItsPayment) {
    const Ref<UIShopInfoMainPage> page = Open(kGemStore);
    const std::vector<Ref<UIShopInfoProductItem>>& cells = page->SubPageNormal()->ProductItems();
    // One cell orders and the others close, so a single cell would leave nothing to test.
    ASSERT_GE(cells.size(), 2U);
    const Ref<UIShopInfoProductItem> ordering = cells.front();
    const int before = Credits();
    // Must come before the order, since it holds back the next answer. Of the 3 seconds, 1 is
    // spent in the wait below, which leaves about 2 in which the other cells can close.
    driver.Core("DelayNext", {"3"});
    ordering->OnClickItemBuyBtn();
    driver.Wait(1);
    // Without this the answer might already have come, and closing the other cells would prove
    // nothing.
    ASSERT_TRUE(ShopInfoMgr::Instance().IsPurchaseInFlight());
    // The rows of the other packs, which ordered nothing, close while the answer waits.
    for (const Ref<UIShopInfoProductItem>& other : cells | std::views::drop(1)) other->Close();
    PayInTheStore("200 Credits for $0.99");
    driver.Play("expect \"Bought 200 Credits.\"");
    driver.Wait(1);
    // The accepted order has to end in a delivery: exactly one pack of 200 credits on top of the
    // earlier balance.
    EXPECT_EQ(Credits(), before + 200);
    EXPECT_FALSE(ShopInfoMgr::Instance().IsPurchaseInFlight());
}

// The credit packs' page stacks itself over everything when its list comes again; a pack's details stay over it.
TEST_F(CashShopWindow, APacksDetailsStayOverTheCreditPacksWhenTheirListComesAgain) {
    const Ref<UIShopInfoMainPage> page = Open(kGemStore);
    const Ref<UIShopInfoSubPageNormal> normal = page->SubPageNormal();
    ASSERT_TRUE(normal);
    normal->ProductItems().front()->OnClickItemDetailsBtn();
    driver.Wait(0.5);
    const std::vector<Ref<UIShopInfoItemDetailsWindow>> details =
        PopWindowManager::instance->GetNode()->FindAllInChildren<UIShopInfoItemDetailsWindow>(true);
    ASSERT_EQ(details.size(), 1u);
    // The search may find a window that is not showing, so its visibility is checked separately
    // before the stacking is.
    ASSERT_TRUE(details.front()->GetNode()->IsActiveInHierarchy());
    normal->RefreshShop();
    driver.Wait(0.5);
    // Compared with the root above the page and not with the page itself, since the whole shop
    // could otherwise still cover the details.
    EXPECT_TRUE(LiesOver(details.front()->GetNode(), normal->GetNode()->Root()));
}

// A window of another scene opened over the shop, as the map's search, stays over the credit packs' list too.
TEST_F(CashShopWindow, AWindowOfAnotherSceneStaysOverTheCreditPacksWhenTheirListComesAgain) {
    const Ref<UIShopInfoMainPage> page = Open(kGemStore);
    const Ref<UIShopInfoSubPageNormal> normal = page->SubPageNormal();
    ASSERT_TRUE(normal);
    // A bare node with a panel plays the other scene's window. It gets its depth before the
    // refresh, so the list restacks with the window already there.
    const Ref<Node> over = engine::Node::Create("Over");
    over->AddComponent<ui::Panel>();
    FlowMgr::RefreshDepth(over);
    normal->RefreshShop();
    driver.Wait(0.5);
    EXPECT_TRUE(LiesOver(over, normal->GetNode()->Root()));
    // No scene owns this node, so the test that made it also removes it.
    over->DestroyNow();
}

TEST_F(CashShopWindow, ABoughtCreditPackIsDeliveredThroughTheStoreAndTheButtonComesBack) {
    const Ref<UIShopInfoMainPage> page = Open(kGemStore);
    const Ref<UIShopInfoProductItem> cell = page->SubPageNormal()->ProductItems().front();
    const int before = Credits();
    cell->OnClickItemBuyBtn();
    // Read with no wait in between: the button has to turn grey within the click itself, before
    // the store answers.
    EXPECT_EQ(cell->BuyButton()->GetStatus(), ButtonEnum::GRAY);
    // A second order is refused from the first click on, both before the payment and after it
    // while the delivery is under way.
    EXPECT_FALSE(ShopInfoMgr::BuySDK(cell->ProductItemID()));
    PayInTheStore("200 Credits for $0.99");
    EXPECT_FALSE(ShopInfoMgr::BuySDK(cell->ProductItemID()));
    driver.Play("expect \"Bought 200 Credits.\"");
    // A second tap a moment after the delivery buys nothing more.
    EXPECT_FALSE(ShopInfoMgr::BuySDK(cell->ProductItemID()));
    driver.Wait(1);
    EXPECT_EQ(Credits(), before + 200);
    EXPECT_EQ(cell->BuyButton()->GetStatus(), ButtonEnum::GREEN);
    // Zero means that no pack is being bought. It has to be cleared along with the flag below, or
    // later purchases would find an order still standing.
    EXPECT_EQ(ShopInfoMgr::Instance().g_CurrBuyingMallCashPackDataID(), 0);
    EXPECT_FALSE(ShopInfoMgr::Instance().IsPurchaseInFlight());

    // A payment that the player cancels gives the button back and delivers nothing; the pack can be bought again.
    engine::WriteFile(engine::DataFolder() / "publisher.json", R"({"store": {"cancelPurchases": true}})");
    cell->OnClickItemBuyBtn();
    driver.Wait(1);
    EXPECT_EQ(cell->BuyButton()->GetStatus(), ButtonEnum::GREEN);
    EXPECT_FALSE(ShopInfoMgr::Instance().IsPurchaseInFlight());
    EXPECT_EQ(Credits(), before + 200);
    // Accepting an order again shows that the cancelled one left nothing behind. The wait after it
    // lets this order run its course before the game is shut down.
    EXPECT_TRUE(ShopInfoMgr::BuySDK(cell->ProductItemID()));
    driver.Wait(1);
}

TEST_F(CashShopWindow, AKeyPointOfferMovesAlongItsChainWhenBoughtAndRetiresWhenItsTimeIsUp) {
    const Ref<UIShopInfoMainPage> page = Open();
    const Ref<UIShopInfoSubPageKeypoint> offer = page->SubPageKeypoint();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->GetNode()->IsActive());
    EXPECT_EQ(offer->PackId(), 8600);
    EXPECT_GT(offer->TimeLeft(), 0);
    // The gift first, then the three items of the drop group.
    EXPECT_EQ(offer->IconCount(), 4);
    driver.Play(R"(
        expect "ShopInfoSubPageKeypoint > TitleLabel" "Commander's Start"
        expect "ShopInfoSubPageKeypoint > GemCountLabel" "300"
        absent "ShopInfoSubPageKeypoint > DiscountLabel"
        expect "ShopInfoSubPageKeypoint > PurchaseBtn > UniversalButton" "$0.99"
    )");

    const int before = Credits();
    // Buying pack 8600 brings 300 credits and moves the page on to 8601, with a new title,
    // discount and price.
    offer->OnClickPurchaseBtn();
    EXPECT_EQ(offer->PurchaseButton()->GetStatus(), ButtonEnum::GRAY);
    PayInTheStore("Commander's Start for $0.99");
    driver.Play(R"(
        expect "Bought Commander's Start."
        wait 1.5
        expect "ShopInfoSubPageKeypoint > TitleLabel" "Commander's Rise"
        expect "ShopInfoSubPageKeypoint > DiscountLabel" "15%"
        expect "ShopInfoSubPageKeypoint > PurchaseBtn > UniversalButton" "$9.99"
    )");
    EXPECT_EQ(Credits(), before + 300);
    EXPECT_EQ(offer->PackId(), 8601);
    EXPECT_EQ(offer->PurchaseButton()->GetStatus(), ButtonEnum::GREEN);
    EXPECT_EQ(ShopInfoMgr::Instance().g_CurrBuyingMallCashPackDataID(), 0);

    // The chain moves to the first listed offer one to nine above in the same tens, in the list's order.
    const auto next = [&](int from, std::vector<int> ids) {
        offer->SetCurrMallCashPackDataID(from);
        ShopInfoMgr::ItemList list;
        for (const int id : ids) list.push_back({.m_MallCashPackDataID = id, .m_ExpiredTime = 1});
        offer->SetKeyPoint(false, list);
        return offer->PackId();
    };
    // From 8601, 8610 lies in the next tens and 8600 lies below, which leaves 8602.
    EXPECT_EQ(next(8601, {8610, 8600, 8602}), 8602);
    // Both 8602 and 8601 would do here; 8602 wins because it is listed first, not because of its
    // number.
    EXPECT_EQ(next(8600, {8610, 8602, 8601}), 8602);
    // 8610 is just one above 8609 but in the next tens, so the page stays where it is. In the line
    // after, an offer does not count as its own successor.
    EXPECT_EQ(next(8609, {8610}), 8609);
    EXPECT_EQ(next(8600, {8600}), 8600);
    // Returns the page to 8601, where the purchase had left it, with nothing listed to move on to;
    // the result is not needed.
    next(8601, {});

    // An offer whose time is up hides its page and its tab, and the shop goes to the bundles.
    offer->m_ExpiredTime = 0;
    driver.Wait(1);
    EXPECT_FALSE(offer->GetNode()->IsActive());
    ASSERT_TRUE(page->SubPageSuperValueBundle());
    EXPECT_TRUE(page->SubPageSuperValueBundle()->GetNode()->IsActive());
}

TEST_F(CashShopWindow, TheGrowthFundIsBoughtFromTheVipLevelOnAndItsStepsAreClaimedAsTheCommandCentreGrows) {
    const Ref<UIShopInfoMainPage> page = Open(ShopInfoEnums::GROWTH_FUND);
    const Ref<UIShopInfoSubPageGrowthFund> fund = page->SubPageGrowthFund();
    ASSERT_TRUE(fund);
    ASSERT_EQ(fund->FundItems().size(), 5u);
    // Reads the buttons anew on each call, in the order of the steps, so the same check can be
    // repeated after each change.
    const auto looks = [&] {
        std::vector<ButtonEnum::eStatus> buttons;
        for (const Ref<UIShopInfoFundItem>& cell : fund->FundItems())
            buttons.push_back(cell->ReceiveButton()->GetStatus());
        return buttons;
    };
    constexpr ButtonEnum::eStatus grey = ButtonEnum::GRAY, ready = ButtonEnum::GREEN;
    // Each also passes on an empty list; the count of five asserted above gives it its meaning.
    EXPECT_THAT(looks(), testing::Each(grey));
    // Below the fund's VIP level the button is grey and says why.
    ASSERT_TRUE(fund->Banner());
    EXPECT_EQ(fund->Banner()->PurchaseButton()->GetStatus(), ButtonEnum::GRAY);
    // The points and buildings may bring up windows of their own, which the optional taps close if
    // they appear. Leaving the tab and coming back shows the fund with the new VIP level.
    driver.Play(R"(
        expect "9PurchaseBtn > UniversalButton" "$19.99"
        expect "ShopInfoFundItem#1 > DescriptionLabel" "Command Centre level 5"
        expect "ShopInfoFundItem#1 > GemCountLabel" "500"
        tap "9PurchaseBtn > UniversalButton"
        expect "Needs VIP 1"
        core AddVipPoints 1000
        core BuildAll 8
        wait 1
        tap-if "Tap anywhere to close"
        wait 1
        tap-if "Tap anywhere to close"
        wait 1
        tap "Special Offers"
        tap "TabRightScrollView > Growth Fund"
        wait 1
    )");
    // Fetched again after the page was left and reopened, and not kept from before.
    const Ref<UIShopInfoBannerItem> banner = fund->Banner();
    EXPECT_EQ(banner->PurchaseButton()->GetStatus(), ButtonEnum::GREEN);
    banner->PurchaseButton()->OnClickBtn();
    EXPECT_EQ(banner->PurchaseButton()->GetStatus(), ButtonEnum::GRAY);
    PayInTheStore("Growth Fund for $19.99");
    driver.Play(R"(
        expect "Bought Growth Fund."
        wait 1
    )");
    // Unlike a credit pack's button, this one stays grey after the delivery, as the fund is bought
    // once.
    EXPECT_EQ(banner->PurchaseButton()->GetStatus(), ButtonEnum::GRAY);
    EXPECT_TRUE(ShopInfoMgr::IsBuyGrowthFund());
    // With the buildings at level 8, the first step, at level 5, and the second can be claimed;
    // the other three are still out of reach.
    EXPECT_THAT(looks(), ElementsAre(ready, ready, grey, grey, grey));

    // A claim refills every cell from the steps' quests.
    const int before = Credits();
    // Index 1 is the second cell, which the script calls "ShopInfoFundItem#2" because it counts
    // from 1.
    fund->FundItems().at(1)->OnClickReceiveBtn();
    driver.Play(R"(
        expect GetReward
        tap-if "GetReward > Bg"
        expect "ShopInfoFundItem#2 > ReceiveBtn > UniversalButton" "Taken"
        expect "ShopInfoFundItem#1 > ReceiveBtn > UniversalButton" "Collect"
    )");
    EXPECT_EQ(Credits(), before + 800);
    // A claimed step is as grey as one not yet reached, so the label "Taken" is what tells them
    // apart.
    EXPECT_THAT(looks(), ElementsAre(ready, grey, grey, grey, grey));
    // One step is still ready and three are not reached, so the fund is not used up.
    EXPECT_FALSE(ShopInfoMgr::IsFinishReciveAllGrowthFundReward());
}

TEST_F(CashShopWindow, TheGrowthFundsPageArrowsShowWhileStepsLieTheirWayAndTurnTheList) {
    const Ref<UIShopInfoMainPage> page = Open(ShopInfoEnums::GROWTH_FUND);
    const Ref<UIShopInfoSubPageGrowthFund> fund = page->SubPageGrowthFund();
    ASSERT_TRUE(fund);
    const Ref<Node> left = fund->GetNode()->Find("FundList/LeftPage");
    const Ref<Node> right = fund->GetNode()->Find("FundList/RightPage");
    const Ref<ui::ScrollView> list = fund->GetNode()->Find<ui::ScrollView>("FundList/ScrollView");
    ASSERT_TRUE(left && right && list);
    const auto shown = [&] { return std::pair{left->IsActive(), right->IsActive()}; };
    // Four of the five steps fit: the list starts at the first, with only the right arrow.
    EXPECT_EQ(shown(), std::pair(false, true));
    driver.Play(R"(
        tap "FundList > RightPage"
        wait 0.2
    )");
    // The fraction runs from 0 at the start to 1 at the end. With four of five steps in view, a
    // single press is enough to reach the end.
    EXPECT_FLOAT_EQ(list->Fraction().x, 1);
    EXPECT_EQ(shown(), std::pair(true, false));
    // A drag back to the start, let go at rest, brings the right arrow back.
    driver.Play(R"(
        drag "ShopInfoFundItem#2 > FundImg" 400 0
        wait 1
    )");
    EXPECT_FLOAT_EQ(list->Fraction().x, 0);
    EXPECT_EQ(shown(), std::pair(false, true));
    // The drag tested the arrows after a free scroll; this goes back by the left arrow itself.
    driver.Play(R"(
        tap "FundList > RightPage"
        wait 0.2
        tap "FundList > LeftPage"
        wait 0.2
    )");
    EXPECT_FLOAT_EQ(list->Fraction().x, 0);
    EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(CashShopWindow, TheBundlesRowFillsThePageOneCardBesideTheHeaderTwoInTheMiddleAndAFullRowFromTheStart) {
    const Ref<UIShopInfoMainPage> page = Open(ShopInfoEnums::SUPER_VALUE_BUNDLE);
    const Ref<UIShopInfoSubPageSuperValueBundle> bundles = page->SubPageSuperValueBundle();
    ASSERT_TRUE(bundles);
    const Ref<Node> intro = bundles->GetNode()->Find("Intro");
    const Ref<Node> room = bundles->GetNode()->Find("Static/BgBtn");
    ASSERT_TRUE(intro && room);
    struct Lay {
        bool intro;
        float before, after;  ///< The room left of the first shown card and right of the last, on the page.
    };
    // Fills the row with the given packs, lets it lay itself out and measures it. All bounds are
    // taken relative to the page, so its place on the screen does not matter.
    const auto lay = [&](std::vector<int> packs) {
        ShopInfoMgr::ItemList list;
        for (const int pack : packs) list.push_back({.m_MallCashPackDataID = pack});
        bundles->SetBundleList(true, list);
        driver.Wait(0.2);
        const Rect view = ui::BoundsOf(room, bundles->GetNode());
        std::vector<Rect> cards;
        // The list can hold cells that are not showing, for instance after a longer row, and those
        // must not be measured.
        for (const Ref<UIShopInfoBundleItem>& card : bundles->BundleItems()) {
            if (card->IsActive()) cards.push_back(ui::BoundsOf(card->GetNode(), bundles->GetNode()));
        }
        EXPECT_EQ(cards.size(), packs.size());
        // Keeps an empty row from reaching front() and back() below; the count check above has
        // then already failed if packs were given.
        if (cards.empty()) return Lay{intro->IsActive(), 0, 0};
        // While the header shows, it has to end before the first card begins.
        if (intro->IsActive()) EXPECT_LE(ui::BoundsOf(intro, bundles->GetNode()).XMax(), cards.front().x);
        return Lay{intro->IsActive(), cards.front().x - view.x, view.XMax() - cards.back().XMax()};
    };
    // The content's one bundle stands at the row's end, and the page's header and art take the rest.
    const Lay one = lay({8004});
    EXPECT_TRUE(one.intro);
    EXPECT_LT(one.after, 16);
    EXPECT_GT(one.before, 500);
    const Lay two = lay({8004, 8011});
    EXPECT_FALSE(two.intro);
    // Equal room on both sides, within 2 units, is what puts the pair in the middle; the next line
    // makes sure the cards do not simply fill the row.
    EXPECT_NEAR(two.before, two.after, 2);
    EXPECT_GT(two.before, 100);
    // Three cards and four must both start at the left edge. The size added to each message tells
    // which of the two rows failed.
    for (const std::vector<int>& packs : {std::vector{8004, 8011, 8003}, std::vector{8004, 8011, 8003, 8002}}) {
        const Lay full = lay(packs);
        EXPECT_FALSE(full.intro) << packs.size();
        EXPECT_LT(full.before, 16) << packs.size();
    }
    // A row that shrinks to one again gives the header back its room.
    EXPECT_TRUE(lay({8011}).intro);
}

/// The store knows every product but the smallest pack of credits.
class UnpricedStore : public CashShopWindow {
protected:
    void SetUp() override {
        // Written before the base SetUp, so that the store's product list is in place when the
        // game starts.
        engine::WriteFile(engine::DataFolder() / "publisher.json",
                          R"({"store": {"items": [{"id": 9002, "title": "Sack of credits", "price": 4.99}]}})");
        CashShopWindow::SetUp();
    }
};

TEST_F(UnpricedStore, APackWithoutAStorePriceSaysSoOnceAndOffersTheDialogOnTap) {
    Open(kGemStore);
    // The notice comes up by itself on the first opening, stays away when the tab is left and
    // opened again, and returns when the player taps the button without a price.
    driver.Play(R"(
        expect "Purchases are not possible at the moment."
        expect "ItemBuyBtn > UniversalButton" "No price"
        tap OK
        absent "Purchases are not possible at the moment."
        tap "Special Offers"
        tap "TabRightScrollView > Top Up"
        wait 1
        absent "Purchases are not possible at the moment."
        tap "ItemBuyBtn > UniversalButton"
        expect "Purchases are not possible at the moment."
    )");
}

// The older month card window's tab holds the card's name at its size in the long languages, on one line or two, in a
// small window and a wide one.
TEST(OlderMonthCardWindow, ItsTabHoldsTheCardsNameAtItsSizeInTheLongLanguages) {
    // Collected instead of failing at once, so that one run reports every language that does not
    // fit.
    std::vector<std::string> faults;
    for (const std::string_view language : {"DE", "RUS", "FR", "PRT", "ESP", "ITA", "IDN", "VN", "TUR"}) {
        // A fresh folder gives each language a new game in which no card has been bought. It is
        // declared before the driver and so destroyed after it, which keeps the folder there for
        // as long as the game runs.
        const TemporaryDataFolder data;
        // The choice has to be in the folder before the driver starts the game on it.
        Driver::ChooseLanguage(data.Path(), language);
        GameOptions options;
        options.dataDir = data.Path();
        Driver driver(options);
        try {
            driver.Play("until HeliumPlant\n wait 1");
            FlowMgr::instance->ShowShopInfoScene(ShopInfoEnums::MONTH_CARD);
            // The button is addressed as "YESButton" and not by its text, which changes with the
            // language.
            driver.Play(R"(
                tap "ItemBuyBtn > UniversalButton"
                tap "DoubleCheckWindow > YESButton"
                wait 2
                tap "Top04 > Close/Btn"
                absent "Top04 > Label_Title"
            )");
            PopWindowManager::instance->monthCardWindow->PopWindow();
            // The same open window is measured twice, the second time after the resize, so its tab
            // also has to fit when the layout changes under it.
            driver.Play(R"(
                wait 0.5
                unshrunk "MonthCard_Window > TabArea"
                fits "MonthCard_Window > TabArea"
                size 2400 1080
                wait 0.5
                unshrunk "MonthCard_Window > TabArea"
                fits "MonthCard_Window > TabArea"
            )");
        } catch (const std::exception& failure) {
            // A failed step skips the rest of this language and the loop goes on with the next.
            // The message is cut to 400 characters to keep the joined report readable.
            faults.push_back(fmt::format("{}: {}", language, std::string(failure.what()).substr(0, 400)));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << engine::Join(faults, "\n");
}

}  // namespace
