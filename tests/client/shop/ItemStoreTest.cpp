#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/cash_shop/UIShopInfoMain.h"
#include "client/shop/cash_shop/UIShopInfoMainPage.h"
#include "client/shop/cash_shop/UIShopInfoProductItem.h"
#include "client/shop/cash_shop/UIShopInfoSubPageNormal.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/shop/stores/SV_Crest_Store_ItemList.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "driver/Target.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace {

TEST(ItemStoreCells, ACellNameGivesBackItsIndexAndIdWhole) {
    const struct {
        const char* name;
        bool read;
        int index, id;
    } cases[] = {{"0_00061_Name Card", true, 0, 61},
                 {"12_123456_Big", true, 12, 123456},
                 {"3_00002_A_B", true, 3, 2},
                 {"ItemIconSmall(Clone)", false, 0, 0},
                 {"_00002_x", false, 0, 0}};
    for (const auto& c : cases) {
        int index = -1, id = -1;
        EXPECT_EQ(SV_Crest_Store_ItemList::ReadCellName(c.name, index, id), c.read) << c.name;
        if (c.read) EXPECT_EQ(std::pair(index, id), std::pair(c.index, c.id)) << c.name;
    }
}

/// The game signed in, with the item store open as the bag or as the store.
class ItemStore : public WindowTest {
protected:
    Ref<SV_Crest_Store> Open(int kind) {
        FlowMgr::instance->ShowScene<SV_Crest_Store>(
            Scene::ItemStore,
            Action<Ref<SV_Crest_Store>>::Ownerless([kind](Ref<SV_Crest_Store> store) { store->CurStoreKind(kind); }));
        driver.WaitFor("the store",
                       [] { return SV_Crest_Store::Instance() && SV_Crest_Store::Instance()->IsActive(); });
        driver.Wait(0.5);
        return SV_Crest_Store::Instance();
    }
    static int Held(int id) { return SysPluginResource::Instance()->GetResourceValue(id); }
    // The shop open on Name Cards, one bought and its answer held back 2 s.
    Ref<SV_Crest_Store> BuyANameCardAnsweredLate() {
        driver.Core("SetAmount", {"10", "100000", std::to_string(kNameCard), "0"});
        const Ref<SV_Crest_Store> store = Open(SV_Crest_Store::KIND_SHOP);
        store->ClickType(SV_Crest_Store::TYPE_RESOURCE, kNameCard);
        driver.Wait(0.2);
        store->ClickBuy();
        driver.Core("DelayNext", {"2"});
        driver.Play("tap \"CreditConfirmWindow > YesButton\"");
        return store;
    }
    // The back key closes the credit store over the store, which shows again on top of the window stack.
    void BackToTheStore(const Ref<SV_Crest_Store>& store) {
        driver.Back();
        driver.Wait(1);
        EXPECT_EQ(UIShopInfoMain::Instance, nullptr);
        EXPECT_TRUE(store->IsActive());
        const int open = UIManager::Instance().Count();
        EXPECT_TRUE(open > 0 && UIManager::Instance().GetUI(open - 1)->IsWithin(store->GetNode()));
    }
    static constexpr int kNameCard = 61;
};

TEST_F(ItemStore, TheBagUsesAtMostFifteenBoxesAtOnceAndListsItemsByTheTabOfTheirKind) {
    constexpr int kCrate = 2021;
    driver.Core("SetAmount", {std::to_string(kCrate), "40", std::to_string(kNameCard), "1"});
    const Ref<SV_Crest_Store> bag = Open(SV_Crest_Store::KIND_ITEMPACKAGE);
    std::vector<int> other;
    ASSERT_TRUE(bag->GetItemIdByTab(SV_Crest_Store::TYPE_OTHER + 1, other));
    EXPECT_THAT(other, testing::IsSupersetOf({kCrate, kNameCard}));
    bag->ClickType(SV_Crest_Store::TYPE_OTHER, kCrate);
    driver.Wait(0.2);
    EXPECT_EQ(bag->GetSelectedID(), kCrate);
    EXPECT_EQ(bag->GetMaxUseAmount(), 15);
    bag->OnClickBuy_Max(nullptr);
    EXPECT_EQ(bag->GetSelectedCount(), 15);
    bag->ClickCountAdd();
    EXPECT_EQ(bag->GetSelectedCount(), 15);
    bag->OnClickUseItem();
    driver.Play("expect \"Used Supply Crate (×15).\"");
    EXPECT_EQ(Held(kCrate), 25);
}

TEST_F(ItemStore, TheResourceStripListsHeliumBeforeIronAsTheHudDoes) {
    driver.Core("SetAmount", {"1", "130400", "2", "116400"});
    const Ref<SV_Crest_Store> bag = Open(SV_Crest_Store::KIND_ITEMPACKAGE);
    driver.Wait(0.2);
    const Ref<ui::Widget> helium = bag->Child<ui::Widget>("Panel_Main/Resource/Resource_2");
    const Ref<ui::Widget> iron = bag->Child<ui::Widget>("Panel_Main/Resource/Resource_1");
    EXPECT_EQ(helium->Child<ui::Label>("Label")->Text(), "130.4K");
    EXPECT_LT(helium->ScreenRect().XMax(), iron->ScreenRect().Min().x);
    const Ref<ui::Widget> darkMatter = bag->Child<ui::Widget>("Panel_Main/Resource/Resource_3");
    const Ref<ui::Widget> gold = bag->Child<ui::Widget>("Panel_Main/Resource/Resource_4");
    EXPECT_LT(iron->ScreenRect().XMax(), gold->ScreenRect().Min().x);
    EXPECT_LT(gold->ScreenRect().XMax(), darkMatter->ScreenRect().Min().x) << "gold before dark matter, as the HUD";
}

TEST_F(ItemStore, ABuyIsRefusedPastTheHoldingLimitAndToldShortOfCurrency) {
    const Ref<SV_Crest_Store> store = Open(SV_Crest_Store::KIND_SHOP);
    store->ClickType(SV_Crest_Store::TYPE_RESOURCE, 61);
    driver.Wait(0.2);
    const TableStoreData row = *SysPluginShop::GetStoreData(store->GetSelectedID());
    ASSERT_EQ(row.m_SellItemID, 61);
    const int limit = store->GetItemData().m_ResourceLimit;

    driver.Core("SetAmount", {"10", std::to_string(row.m_TradeItemValue - 1)});
    store->UpdateBuyCondiction();
    EXPECT_EQ(store->GetBuyCondiction(), SV_Crest_Store::MODE_NOT_ENOUGH);

    driver.Core("SetAmount", {"10", "100000", "61", std::to_string(limit)});
    store->UpdataResource();
    EXPECT_EQ(store->GetBuyCondiction(), SV_Crest_Store::MODE_NOT_ALLOWED);
    store->ClickCountAdd();
    EXPECT_EQ(store->GetSelectedCount(), 1);

    driver.Core("SetAmount", {"61", "0"});
    store->ClickCountAdd();
    store->ClickCountAdd();
    EXPECT_EQ(store->GetSelectedCount(), 3);
    EXPECT_EQ(store->GetBuyCondiction(), SV_Crest_Store::MODE_NONE);
    store->ClickBuy();
    driver.Play("tap \"CreditConfirmWindow > YesButton\"\n expect \"Bought Name Card x3.\"");
    EXPECT_EQ(Held(61), 3);
    EXPECT_EQ(Held(ResourceType::CREDIT), 100000 - 3 * row.m_TradeItemValue);
}

// A buy answered late tells what it bought, also once the player has picked another item meanwhile.
TEST_F(ItemStore, ALateAnswerToABuyNamesWhatWasBoughtNotWhatIsPickedSince) {
    constexpr int kHelium = 1101;
    const Ref<SV_Crest_Store> store = BuyANameCardAnsweredLate();
    store->ClickType(SV_Crest_Store::TYPE_RESOURCE, kHelium);
    driver.Wait(0.2);
    ASSERT_EQ(store->GetItemData().m_ID, kHelium);
    EXPECT_EQ(TextOf(driver.Expect("Bought *", 5)), "Bought Name Card x1.");
    EXPECT_EQ(Held(kNameCard), 1);
    // The count beside the pick is still the picked item's.
    EXPECT_EQ(store->Child<ui::Label>("Panel_Main/Panel_Right/Target/Owned")->Text(),
              "Owned: " + std::to_string(Held(kHelium)));
}

// The store's list, laid out as it opens and again as the bag's tabs are read, ends no wait of another part's, as an
// upgrade's sent just before.
TEST_F(ItemStore, TheListIsLaidOutWithoutEndingAnotherPartsWait) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    for (const int kind : {SV_Crest_Store::KIND_SHOP, SV_Crest_Store::KIND_ITEMPACKAGE}) {
        SCOPED_TRACE(kind);
        another.Start(30, true);
        Open(kind);
        EXPECT_TRUE(veil.isCountdown) << "the laid out list ended another part's wait";
        another.End();
        EXPECT_FALSE(veil.isCountdown) << "the list's own wait still stands";
        FlowMgr::instance->CloseAllUI(true);
        driver.Wait(0.5);
    }
}

// The credits' "+" opens the credit store over the store, which hides meanwhile and shows again when that closes,
// however soon the back key closes it; the next press leaves the store.
TEST_F(ItemStore, TheStoreComesBackWhenTheCreditStoreItOpenedHasClosed) {
    for (const int frames : {0, 1, 4}) {
        SCOPED_TRACE(fmt::format("the back key {} frames after the \"+\"", frames));
        const Ref<SV_Crest_Store> store = Open(SV_Crest_Store::KIND_ITEMPACKAGE);
        store->ClickAddCredit();
        driver.Frames(frames);
        BackToTheStore(store);
        driver.Back();
        driver.Wait(1);
        EXPECT_EQ(FlowMgr::GetCurrUIIdx(), -1);
        FlowMgr::instance->CloseAllUI(true);
        driver.Wait(0.5);
    }
}

// A buy answered while the credit store is over the store leaves the store hidden under it: the back key closes the
// credit store first, and the store comes back on top.
TEST_F(ItemStore, ABuyAnsweredUnderTheCreditStoreLeavesItOnTop) {
    const Ref<SV_Crest_Store> store = BuyANameCardAnsweredLate();
    store->ClickAddCredit();
    driver.WaitFor("the credit store", [] { return UIShopInfoMain::Instance != nullptr; });
    EXPECT_TRUE(TextOf(driver.Expect("Bought *", 5)).starts_with("Bought Name Card"));
    driver.Wait(0.5);
    EXPECT_FALSE(store->IsActive());
    BackToTheStore(store);
}

// The credit store's close, pressed just as the question to buy a pack comes up over it, does not close it when the
// finger lifts from the question: the store waits hidden under the credit store, and the question stays on top of the
// window stack, over both.
TEST_F(ItemStore, TheCreditStoresClosePressedAsItsQuestionComesLeavesTheQuestionOnTop) {
    const Ref<SV_Crest_Store> store = Open(SV_Crest_Store::KIND_ITEMPACKAGE);
    store->ClickAddCredit();
    driver.WaitFor("the credit packs", [] {
        return UIShopInfoMain::Instance && UIShopInfoMain::Instance->MainPage() &&
               !UIShopInfoMain::Instance->MainPage()->SubPageNormal()->ProductItems().empty();
    });
    driver.Wait(0.5);
    // The question comes with the order's answer, after the veil over the wait has gone.
    driver.Core("DelayNext", {"4"});
    UIShopInfoMain::Instance->MainPage()->SubPageNormal()->ProductItems().front()->OnClickItemBuyBtn();
    driver.WaitFor("the veil to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); });
    const Vec2 close = ScreenRectOf(driver.Expect("MainPage/Static/Top04/Close/Btn"))->Center();
    engine::InputFeed::FingerDown(0, close);
    driver.WaitFor("the question", [] { return Host().doubleCheckWindow->IsActive(); });
    driver.Frames(2);
    engine::InputFeed::FingerUp(0, close);
    driver.Wait(1);
    ASSERT_TRUE(Host().doubleCheckWindow->IsActive());
    EXPECT_TRUE(UIShopInfoMain::Instance) << "the credit store closed";
    EXPECT_FALSE(store->IsActive());
    const int open = UIManager::Instance().Count();
    EXPECT_TRUE(open > 0 && UIManager::Instance().GetUI(open - 1) == Host().doubleCheckWindow->GetNode());
    PayInTheStore("*");
}

}  // namespace
