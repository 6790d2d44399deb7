/*
 * Drives the troop panel of the real HUD through its pages: the queue at rest, the troop list for
 * an order, and the description pane of the chosen entry. Open hands the panel one shared order
 * and shows the list, and the tests then follow that order into the entries, the HUD layout and
 * the way back. Marches are started in the core by script, and the panel takes them up on its own
 * some frames later, hence the waits. The order can be changed before Open, which is how the test
 * of an ended target march works.
 */
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/fleet/troops/description/UITroopInfoDescription.h"
#include "client/fleet/troops/description/UITroopInfoDescriptionRallyTimerItem.h"
#include "client/fleet/troops/list/UITroopInfoTroopItem.h"
#include "client/fleet/troops/list/UITroopInfoTroopList.h"
#include "client/fleet/troops/queue/UITroopInfoQueueList.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/ui/Label.h"

namespace {

using IconTroopType = TroopInfoEnums::IconTroopType;
using ListEvent = TroopInfoEnums::TroopListEvent;
using Desc = TroopInfoEnums::DescriptionType;

/// The panel that the HUD loads, with an order to attack the cell of the first pirate.
class TroopPanel : public WindowTest {
protected:
    // The HUD loads the panel by itself and sets the static instance when it does, so the wait
    // must come before the pointer is copied. The order made here suits most tests as it stands.
    void SetUp() override {
        WindowTest::SetUp();
        driver.WaitFor("the troop panel", [] { return static_cast<bool>(UITroopInfoMain::instance); });
        panel = UITroopInfoMain::instance;
        order->m_FreeGoState = FreeGoState::GO_BARBARIAN;
        order->m_TargetObjectType = ObjectType::BARBARIAN;
        order->m_TargetMapInfo = {1, 2625, 2975};
    }

    /// As the map's menu does.
    void Open(ListEvent event) {
        // The order goes in before the list is shown, because the entries carry it on: the empty
        // slot holds this same object, a troop entry a copy.
        panel->SetFreeGoInfo(order);
        panel->ShowTroopInfoMain(true);
        panel->SetTroopListEvent(event);
        panel->ShowTroopInfoList(IconTroopType::TROOP);
        // Two frames let the panel react, which the test of the ended target march relies on.
        driver.Frames(2);
    }

    // An index past the end throws through at(), so the tests assert the number of entries before
    // they ask for one.
    Ref<UITroopInfoTroopItem> Entry(int index) { return panel->GetTroopListUI()->GetTroopItemList().at(index); }

    Ref<UITroopInfoMain> panel;
    // Shared with the panel, so comparing pointers tells whether an entry holds this very order or
    // a copy of it.
    Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
};

TEST_F(TroopPanel, RestsOnTheQueueAndOpensTheTroopListWithTheEmptySlotChosen) {
    EXPECT_EQ(panel->GetCurrIconTroopType(), IconTroopType::QUEUE);
    driver.Absent("TroopInfoQueueList");

    Open(ListEvent::MARCH_AP);
    EXPECT_TRUE(panel->GetIsShowTroopInfo());
    EXPECT_EQ(MainUIMgr::instance->currentFlow, Scene::TroopInfo) << "the HUD makes room";
    // With no march out, the list is a single empty slot, which is chosen without a tap.
    ASSERT_EQ(panel->GetTroopListUI()->ToopItemListCount(), 1);
    const Ref<UITroopInfoTroopItem> slot = Entry(0);
    EXPECT_EQ(slot->GetItemType(), TroopInfoEnums::TroopListItemType::EMPTY);
    EXPECT_EQ(slot->GetDescriptionType(), Desc::MAKE_TROOP);
    EXPECT_TRUE(slot->GetIsSelectTroopItem());
    EXPECT_EQ(slot->GetDescription()->GetFreeGoInfo(), order) << "the empty slot sends the caller's own order";
    driver.Expect("TroopInfoDescription/Size2 > Fleet Formation");
    EXPECT_THAT(driver.Shot("troops-empty-slot"), testing::IsEmpty());

    // Asking for the queue does not close an open troop list; it stays up, and the tap outside it
    // below is what leads back.
    panel->ShowTroopInfoList(IconTroopType::QUEUE);
    EXPECT_TRUE(panel->GetIsShowTroopInfo()) << "the queue waits while the list is open";
    EXPECT_EQ(panel->GetTroopListUI()->ToopItemListCount(), 1) << "refreshed in place";

    driver.Tap("TroopPage/BgCollider");
    EXPECT_EQ(panel->GetCurrIconTroopType(), IconTroopType::QUEUE);
    EXPECT_EQ(MainUIMgr::instance->currentFlow, MainUIMgr::kHomeFlow) << "over the base, the base's HUD again";
    driver.Absent("TroopInfoTroopList");
    EXPECT_EQ(panel->GetFreeGoInfo(), order) << "the order stays";
}

TEST_F(TroopPanel, QueuesTheTroopsOutAndListsThemForAnOrder) {
    driver.Play("core March 14 2 -3");
    // The march starts in the core, and its arrival in the queue list is what shows that the
    // client has learnt of it.
    driver.WaitFor("the queue", [this] { return panel->GetQueueListUI()->GetCurrMarchCount() == 1; });
    // One march out of two allowed leaves one slot free, which is why the list below holds two
    // entries: the empty slot, then the troop.
    driver.ExpectText("TroopInfoQueueList/TroopCountLabel", "1 / 2");
    driver.Expect("TroopInfoQueueList > IconTroop(Clone)");
    EXPECT_THAT(driver.Shot("troops-queue"), testing::IsEmpty());

    Open(ListEvent::MARCH_AP);
    ASSERT_EQ(panel->GetTroopListUI()->ToopItemListCount(), 2);
    EXPECT_EQ(Entry(0)->GetItemType(), TroopInfoEnums::TroopListItemType::EMPTY);
    const Ref<UITroopInfoTroopItem> troop = Entry(1);
    EXPECT_EQ(troop->GetDescriptionType(), Desc::TROOP_MARCH_AP);
    EXPECT_NE(troop->GetFreeGoInfo(), order) << "a troop sends its own copy of the order";
    driver.ExpectText("TroopInfoTroopList/TroopCountLabel", "Troops out: 1 / 2");
    driver.Absent("SelectTroops/Icon");

    driver.Tap("TroopInfoTroopList > IconTroop(Clone)");
    EXPECT_TRUE(troop->GetIsSelectTroopItem());
    EXPECT_FALSE(Entry(0)->GetIsSelectTroopItem());
    EXPECT_EQ(panel->GetTroopListUI()->GetSelectTroopItemTroopID(), troop->GetTroopInfo()->troop_id);
    // The troop is out, so its entry has a march ID as well as a troop ID, and 0 would mean that
    // no march is tied to it.
    EXPECT_NE(panel->GetTroopListUI()->GetSelectTroopItemMarchID(), 0);
    EXPECT_EQ(troop->GetDescription()->GetSize3BtnStatus(), TroopInfoEnums::DescriptionSize3BtnStatus::MARCH_AP);
    driver.Expect("TroopInfoDescription/Size3 > ShipCountLabel");
    EXPECT_THAT(driver.Shot("troops-troop-chosen"), testing::IsEmpty());
}

TEST_F(TroopPanel, HasNoEmptySlotOnceEverySlotIsTaken) {
    // The second march uses up the limit of two, so the place at the top of the list goes to a
    // troop.
    driver.Play("core March 14 2 -3\n core March 14 -5 5");
    driver.WaitFor("both marches", [this] { return panel->GetQueueListUI()->GetCurrMarchCount() == 2; });
    Open(ListEvent::MARCH_AP);
    ASSERT_EQ(panel->GetTroopListUI()->ToopItemListCount(), 2);
    EXPECT_EQ(Entry(0)->GetItemType(), TroopInfoEnums::TroopListItemType::TROOP);
    EXPECT_EQ(Entry(1)->GetItemType(), TroopInfoEnums::TroopListItemType::TROOP);
    EXPECT_TRUE(Entry(0)->GetIsSelectTroopItem()) << "the first troop is chosen";
    driver.Expect("SelectTroops/Icon");
}

TEST_F(TroopPanel, SwitchesPagesOnlyWhileItShows) {
    Open(ListEvent::MARCH_AP);
    // The hero page gives way to the queue at once, unlike the troop list.
    panel->ShowTroopInfoList(IconTroopType::HERO);
    panel->ShowTroopInfoList(IconTroopType::QUEUE);
    EXPECT_EQ(panel->GetCurrIconTroopType(), IconTroopType::QUEUE) << "only the troop list holds off the queue";

    // With the panel hidden, a request for the troop list is dropped and the page stays on the
    // queue.
    panel->ShowTroopInfoMain(false);
    panel->ShowTroopInfoList(IconTroopType::TROOP);
    EXPECT_EQ(panel->GetCurrIconTroopType(), IconTroopType::QUEUE);
}

TEST_F(TroopPanel, FallsBackToTheQueueOnceWhenTheTargetMarchEnds) {
    // A march as the target, in place of a cell, makes the panel watch whether that march still
    // exists. This one does not, so the page falls back to the queue within the frames that Open
    // waits.
    order->m_TargetObjectType = ObjectType::TROOP;
    order->m_TargetMarchObjData.ID = 0x1'2345'6789;  // beyond 32 bits, and never a march of the core
    Open(ListEvent::MARCH_AP);
    EXPECT_EQ(panel->GetCurrIconTroopType(), IconTroopType::QUEUE);
    driver.Absent("TroopInfoTroopList");

    // Once followed, the ended target no longer forces the page back on every frame.
    panel->SetCurrIconTroopType(IconTroopType::HERO);
    // The hero page would be lost in these frames if the panel still acted on the ended target.
    driver.Frames(3);
    EXPECT_EQ(panel->GetCurrIconTroopType(), IconTroopType::HERO);

    Open(ListEvent::MARCH_AP);
    EXPECT_EQ(panel->GetCurrIconTroopType(), IconTroopType::QUEUE) << "a new order is watched again";
}

// The HUD's layout follows the scene under the list: closed on the map, the map's; and a map left while the list is
// open takes the list with it, so that it does not stand over the base, its way back laying out the map's HUD there.
TEST_F(TroopPanel, ItsWayBackGivesTheHudOfTheSceneBeneathAndTheMapTakesItAlongAsItGoes) {
    // Goes from the base to the map by the real button, then gives the map's HUD time to settle.
    driver.Play("tap Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 3");
    Open(ListEvent::MARCH_AP);
    panel->OnClickCloseTroopInfoMain();
    EXPECT_EQ(MainUIMgr::instance->currentFlow, MainUIMgr::kGalaxyFlow);
    driver.Expect("Bottom/Home/Btn");

    Open(ListEvent::MARCH_AP);
    ASSERT_TRUE(panel->GetIsShowTroopInfo());
    // Leaves the map with the list still open, which is the case where the panel has to close
    // without being told to.
    MainUIMgr::instance->BtnClick_Home(nullptr);
    driver.Play("until HeliumPlant\n wait 2");
    EXPECT_EQ(panel->GetCurrIconTroopType(), IconTroopType::QUEUE);
    driver.Absent("TroopInfoTroopList");
    EXPECT_EQ(MainUIMgr::instance->currentFlow, MainUIMgr::kHomeFlow);
    driver.Expect("Bottom/Galaxy/Btn");
    driver.Absent("Main/Left/Search");
}

TEST_F(TroopPanel, ARallyOffersFourWaitsAndKeepsTheChosenOneAcrossRefreshes) {
    Open(ListEvent::RALLY);
    const Ref<UITroopInfoDescription> pane = Entry(0)->GetDescription();
    ASSERT_EQ(pane->GetDescriptionType(), Desc::RALLY);
    ASSERT_EQ(pane->GetRallyTimerItems().size(), 4u);
    // Row and type numbers are one apart: the first row is type 2, so a tap on row #3, the wait of
    // 30 minutes, gives type 4 below.
    EXPECT_EQ(pane->GetCurrRallyTimeType(), RallyTimeType::RallyTimeType2) << "the first row, ticked by default";
    std::vector<std::string> labels;
    for (const auto& row : pane->GetRallyTimerItems())
        labels.push_back(row->GetNode()->Child<ui::Label>("TimeLabel")->Text());
    EXPECT_THAT(labels, testing::ElementsAre("5 min", "10 min", "30 min", "8 h"));
    EXPECT_THAT(driver.Shot("troops-rally-waits"), testing::IsEmpty());

    driver.Tap("TimerTable/TroopInfoDescriptionRallyTimerItem(Clone)#3");
    int ticked = 0;
    // Counts the ticks over all the rows, so a default that stayed ticked beside the new choice
    // would show as 2.
    for (const auto& row : pane->GetRallyTimerItems()) ticked += row->GetIsCheckItem() ? 1 : 0;
    EXPECT_EQ(ticked, 1);
    // Showing the list again refreshes the same pane, which must neither lose the choice nor add
    // four more rows.
    panel->ShowTroopInfoList(IconTroopType::TROOP);
    EXPECT_EQ(pane->GetCurrRallyTimeType(), RallyTimeType::RallyTimeType4);
    EXPECT_EQ(pane->GetRallyTimerItems().size(), 4u) << "rows are reused";

    // Initialize forgets the choice, so the set-up after it ticks the default row again.
    pane->Initialize();
    pane->SetUp(Desc::RALLY);
    EXPECT_EQ(pane->GetCurrRallyTimeType(), RallyTimeType::RallyTimeType2);
}

}  // namespace
