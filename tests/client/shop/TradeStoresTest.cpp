#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/stores/SV_Crest_Guild_Store.h"
#include "client/shop/stores/SV_Crest_VIP_Store.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kFirstGoods = 101001, kSpeedUp = 3101;

TEST(TradeStoreCells, ACellIsNamedAfterItsTradeIdWithAtLeastFourDigits) {
    EXPECT_EQ(TradeStoreList::CellName(12), "0012");
    EXPECT_EQ(TradeStoreList::CellName(12345), "12345");
}

/// The game signed in, with a store window open and its list built.
class TradeStores : public WindowTest {
protected:
    template <class Store>
    Ref<Store> Open(int scene) {
        FlowMgr::instance->ShowScene<Store>(scene, Action<Ref<Store>>::Ownerless([](Ref<Store>) {}));
        driver.WaitFor("the store's list", [] { return Store::instance && Store::instance->IsNormal(); });
        driver.Wait(0.2);
        return Store::instance;
    }
    std::string LeftOf(int tradeID) {
        return driver.Expect(TradeStoreList::CellName(tradeID) + "/Labels/Label_Count")
            ->GetComponent<ui::Label>()
            ->Text();
    }
    static int Held(int id) { return SysPluginResource::Instance()->GetResourceValue(id); }
};

TEST_F(TradeStores, AGuildPurchaseIsToldByTheCountsThatChangedAndTheChoiceStays) {
    driver.Core("SetAmount", {std::to_string(ResourceType::GUILD_CREDITS), "1000"});
    const Ref<SV_Crest_Guild_Store> store = Open<SV_Crest_Guild_Store>(Scene::GuildStore);
    EXPECT_EQ(store->List()->GetPreSelected(), kFirstGoods);
    EXPECT_EQ(LeftOf(kFirstGoods), "20 left");
    driver.Play("wait 0.5\n shot stores-guild-store");
    const int before = Held(kSpeedUp);
    store->RightPart()->ClickCountAdd();
    store->RightPart()->ClickCountAdd();
    EXPECT_EQ(store->RightPart()->GetSelectedCount(), 3);
    store->RightPart()->ClickBuy();
    driver.Play("tap \"CreditConfirmWindow > YesButton\"\n expect \"Bought Speed-up (1 min) x3.\"");
    EXPECT_EQ(Held(kSpeedUp), before + 3);
    EXPECT_EQ(Held(ResourceType::GUILD_CREDITS), 700);
    EXPECT_EQ(LeftOf(kFirstGoods), "17 left");
    EXPECT_EQ(store->RightPart()->GetSelectedCount(), 1);

    // Short of credits: the buy is refused before it is sent, with the reason.
    driver.Core("SetAmount", {std::to_string(ResourceType::GUILD_CREDITS), "50"});
    store->RightPart()->UpdateBuyCondiction();
    EXPECT_EQ(store->RightPart()->GetNotAllowedParam(), 102001001);
    store->RightPart()->NotAllowed();
    driver.Play("expect \"Not enough guild credit: this costs 100, and you have 50.\"");
    EXPECT_EQ(Held(kSpeedUp), before + 3);
}

// While its goods are still laid out the store reads the back key itself, and leaves; but not while a tutorial rests
// the key, as the monster event's does when its step shows over the guild's window.
TEST_F(TradeStores, TheBackKeyLeavesTheGuildStoreAsItsGoodsAreLaidOutUnlessATutorialRestsTheKey) {
    FlowMgr::instance->ShowScene<SV_Crest_Guild_Store>(
        Scene::GuildStore, Action<Ref<SV_Crest_Guild_Store>>::Ownerless([](Ref<SV_Crest_Guild_Store>) {}));
    driver.WaitFor("the store", [] { return !!SV_Crest_Guild_Store::instance; });
    driver.Wait(0.5);
    ASSERT_FALSE(SV_Crest_Guild_Store::instance->IsNormal()) << "the goods are still laid out";
    TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    tutorial.currTutorialSection = TutorialFlowEnums::Section::SEVENTH;
    EXPECT_TRUE(tutorial.RestsBackKey());
    driver.Back();
    driver.Frames(2);
    tutorial.currTutorialSection = TutorialFlowEnums::Section::DONE;
    ASSERT_TRUE(SV_Crest_Guild_Store::instance) << "the key rested, and the store went";
    EXPECT_FALSE(SV_Crest_Guild_Store::instance->IsNormal());
    driver.Back();
    driver.Frames(2);
    EXPECT_FALSE(SV_Crest_Guild_Store::instance) << "the store stays for a key that no tutorial rests";
}

// The guild store's veil while its goods are laid out, and its leaving with the back key meanwhile, end its own waits
// and leave another part's standing, as an upgrade's sent just before.
TEST_F(TradeStores, TheGuildStoreLaysOutItsGoodsAndLeavesWithoutEndingAnotherPartsWait) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(30, true);
    Open<SV_Crest_Guild_Store>(Scene::GuildStore);
    EXPECT_TRUE(veil.isCountdown) << "the laid out goods ended another part's wait";
    FlowMgr::instance->UnLoadScene(Scene::GuildStore);
    driver.Frames(2);
    FlowMgr::instance->ShowScene<SV_Crest_Guild_Store>(
        Scene::GuildStore, Action<Ref<SV_Crest_Guild_Store>>::Ownerless([](Ref<SV_Crest_Guild_Store>) {}));
    driver.WaitFor("the store", [] { return !!SV_Crest_Guild_Store::instance; });
    driver.Wait(0.5);
    ASSERT_FALSE(SV_Crest_Guild_Store::instance->IsNormal()) << "the goods are still laid out";
    driver.Back();
    driver.Frames(2);
    ASSERT_FALSE(SV_Crest_Guild_Store::instance) << "the back key left the store";
    EXPECT_TRUE(veil.isCountdown) << "leaving the store ended another part's wait";
    another.End();
    EXPECT_FALSE(veil.isCountdown) << "the store's own waits still stand";
}

// A list answer that comes as the store leaves with its back, its goods still laid out, lays out nothing more: the
// store waits on nothing while it goes, and the veil is down.
TEST_F(TradeStores, AListAnswerToALeavingGuildStoreStartsNoWait) {
    TimeoutManager& veil = TimeoutManager::Instance();
    FlowMgr::instance->ShowScene<SV_Crest_Guild_Store>(
        Scene::GuildStore, Action<Ref<SV_Crest_Guild_Store>>::Ownerless([](Ref<SV_Crest_Guild_Store>) {}));
    driver.WaitFor("the store", [] { return !!SV_Crest_Guild_Store::instance; });
    driver.Wait(0.5);
    const Ref<SV_Crest_Guild_Store> store = SV_Crest_Guild_Store::instance;
    ASSERT_FALSE(store->IsNormal()) << "the goods are still laid out";
    store->BackPrevPage_();
    const int goods[] = {kFirstGoods, 0};
    SV_Crest_Guild_Store::OnRespGuildStore_(SV_Crest_Guild_Store::GUILD_STORE_GET, 0,
                                            static_cast<int>(SysPlugin::GetServerTime()) + 600, goods);
    EXPECT_FALSE(veil.isCountdown) << "the leaving store began to lay out its goods again under the veil";
    driver.Frames(2);
    EXPECT_FALSE(SV_Crest_Guild_Store::instance) << "the store stayed";
}

// The VIP store's goods, asked for and laid out as it opens, and a purchase's answer, refused or not, end the store's
// own waits and leave another part's standing, as an upgrade's sent just before.
TEST_F(TradeStores, TheVipStoreLaysOutItsGoodsAndTellsAPurchaseWithoutEndingAnotherPartsWait) {
    constexpr int kSilverKeys = 102104;
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(30, true);
    Open<SV_Crest_VIP_Store>(Scene::SV_Crest_VIP_Store);
    EXPECT_TRUE(veil.isCountdown) << "the laid out goods ended another part's wait";
    SV_Crest_VIP_Store::RecvStoreTrade(GameResult::BASIC_SUCCESS + 1, kSilverKeys, 0);
    EXPECT_TRUE(veil.isCountdown) << "a refused purchase's answer ended another part's wait";
    SV_Crest_VIP_Store::RecvStoreTrade(GameResult::BASIC_SUCCESS, kSilverKeys, 5);
    EXPECT_TRUE(veil.isCountdown) << "a purchase's answer ended another part's wait";
    another.End();
    EXPECT_FALSE(veil.isCountdown) << "the store's own waits still stand";
}

// A purchase's answer that comes after its veil ran out, to a store closed and opened again since, leaves standing the
// veil of the purchase sent from the new store: the new store took the old answer as its own and ended its wait.
TEST_F(TradeStores, ALateAnswerToAClosedVipStoreLeavesTheVeilOfThePurchaseSentSince) {
    constexpr int kSilverKeys = 102104;
    TimeoutManager& veil = TimeoutManager::Instance();
    const Ref<SV_Crest_VIP_Store> first = Open<SV_Crest_VIP_Store>(Scene::SV_Crest_VIP_Store);
    driver.Core("DelayNext", {"7"});
    const double sent = engine::Time::Real();
    first->BuyItem(kSilverKeys, 1);
    driver.Wait(4);
    ASSERT_FALSE(veil.isCountdown) << "the veil ran out";
    FlowMgr::instance->CloseAllUI(true);
    driver.WaitFor("the store to close", [] { return !SV_Crest_VIP_Store::instance; });
    const Ref<SV_Crest_VIP_Store> store = Open<SV_Crest_VIP_Store>(Scene::SV_Crest_VIP_Store);
    ASSERT_LT(engine::Time::Real() - sent, 6.5) << "the first purchase's answer is still away";
    driver.Core("DelayNext", {"8"});
    store->BuyItem(kSilverKeys, 1);
    driver.Wait(sent + 7.5 - engine::Time::Real());
    EXPECT_TRUE(veil.isCountdown) << "the late answer ended the wait of the purchase sent since";
    driver.WaitFor("the second answer to end the veil", [&] { return !veil.isCountdown; }, 10);
}

TEST_F(TradeStores, AVipGoodsAboveThePlayersLevelIsRefusedWithItsLevel) {
    constexpr int kSilverKeys = 102104;
    const Ref<SV_Crest_VIP_Store> store = Open<SV_Crest_VIP_Store>(Scene::SV_Crest_VIP_Store);
    driver.Expect(TradeStoreList::CellName(kSilverKeys) + "/Lock");
    store->List()->ClickUnit(driver.Expect(TradeStoreList::CellName(kSilverKeys)), kSilverKeys);
    EXPECT_EQ(store->RightPart()->GetNotAllowedParam(), 200020006);
    store->RightPart()->NotAllowed();
    driver.Play("expect \"Needs VIP 3\"\n absent CreditConfirmWindow");

    // A purchase's toast gives the amount that the core answered.
    SV_Crest_VIP_Store::RecvStoreTrade(53, kSilverKeys, 5);
    driver.Play("expect \"Bought Silver Key x5.\"");
}

}  // namespace
