#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/ItemCountCtrl.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/PopSpeedupContent.h"
#include "client/shop/StoreAndInventory.h"
#include "client/shop/cash_shop/UIShopInfoMain.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "client/ui_foundation/RestingFinger.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/enums/StoreType.h"
#include "driver/Target.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"

namespace {

TEST(SpeedUpRules, StoreTypesAreSortedByWhatAUseSends) {
    const struct {
        int storeType;
        bool speedUp, completeNow, army, vipFree, resource, stack;
    } cases[] = {
        {StoreType::HE3_ADD, false, false, false, false, true, true},
        {StoreType::DARK_MATTER_ADD, false, false, false, false, true, true},
        {StoreType::VIP_POINT_ADD, false, false, false, false, false, true},
        {StoreType::COMMON_SPEED, true, true, false, false, false, true},
        {StoreType::BUILD_SPEED, true, true, false, true, false, true},
        {StoreType::TECH_SPEED, true, true, false, true, false, true},
        {StoreType::FIX_SHIP_SPEED, true, true, false, false, false, true},
        {StoreType::STORE_TYPE_31, false, false, false, false, false, true},
        {StoreType::STORE_TYPE_32, false, false, false, false, false, false},
        {StoreType::TROOP_MOVE_SPEED, true, false, true, false, false, false},
        {StoreType::RALLY_TROOP_MOVE_SPEED, true, false, true, false, false, false},
        {StoreType::STATION_ITEM_SPEED, true, true, false, false, false, false},
        {StoreType::HOME_DURATION_RECOVER, false, false, false, false, false, false},
        {StoreType::DRAWING_TECH, true, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PopSpeedup::IsStoreSpeedUp(c.storeType), c.speedUp) << c.storeType;
        EXPECT_EQ(PopSpeedup::IsStoreCanCompleteGen(c.storeType), c.completeNow) << c.storeType;
        EXPECT_EQ(PopSpeedup::IsStoreArmySpeedUp(c.storeType), c.army) << c.storeType;
        EXPECT_EQ(PopSpeedup::IsStoreCanVIPFree(c.storeType), c.vipFree) << c.storeType;
        EXPECT_EQ(PopSpeedup::IsStoreUseResource(c.storeType), c.resource) << c.storeType;
        EXPECT_EQ(PopSpeedup::IsStoreUseStack(c.storeType), c.stack) << c.storeType;
    }
    EXPECT_TRUE(PopSpeedup::IsStoreUseHomeDuration(StoreType::HOME_DURATION_RECOVER));
}

TEST(SpeedUpRules, CouponsFillTheirOwnResourceAndTimeItemsAreTheWaitingKinds) {
    EXPECT_EQ(ItemCountCtrl::GetCouponMatchResType(ResourceType::HE3_COUPON), ResourceType::HE3);
    EXPECT_EQ(ItemCountCtrl::GetCouponMatchResType(ResourceType::DARK_MATTER_COUPON), ResourceType::DARMATTER);
    EXPECT_EQ(ItemCountCtrl::GetCouponMatchResType(ResourceType::VIP_POINTS_COUPON), 0);
    for (const int type : {29, 31, 32, 33, 34, 37, 49}) EXPECT_TRUE(ItemCountCtrl::IsTimeItem(type)) << type;
    for (const int type : {30, 38, 17, 72}) EXPECT_FALSE(ItemCountCtrl::IsTimeItem(type)) << type;
}

/// The game signed in, with the speed-up pop-up open on a page.
/// The store's row that sells the smallest helium pack.
constexpr int kHeliumPackOfTheStore = 111101;

class SpeedUp : public WindowTest {
protected:
    Ref<PopSpeedup> Open(Action<Ref<PopSpeedup>> page) {
        FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP, page);
        driver.WaitFor("the pop-up", [] { return PopSpeedup::Instance() && PopSpeedup::Instance()->IsActive(); });
        driver.Wait(0.5);
        return PopSpeedup::Instance();
    }

    Ref<PopSpeedup> OpenResource(int type, int need) {
        return Open(Action<Ref<PopSpeedup>>::Ownerless(
            [type, need](Ref<PopSpeedup> popUp) { popUp->ShowResourceUsePage(type, need, true); }));
    }

    static int Held(int id) { return SysPluginResource::Instance()->GetResourceValue(id); }

    /// How many of nine helium items the touches on a row's Use use, on the helium page.
    int UsedBy(const std::function<void(Vec2)>& touch) {
        driver.Core("SetAmount", {"1101", "9"});
        OpenResource(ResourceType::HE3, 100000);
        const Ref<Node> use = driver.Expect("1,000 Helium-3")
                                  ->FindInParents<PopSpeedupContent>()
                                  ->Find("Content/Btn_Use/UniversalButton");
        touch(AimAt(use).point);
        driver.Wait(1.5);
        const int used = 9 - Held(1101);
        driver.Back();
        driver.Wait(1);
        return used;
    }

    void Hold(Vec2 point, double seconds) {
        engine::InputFeed::FingerDown(0, point);
        driver.Wait(seconds);
        engine::InputFeed::FingerUp(0, point);
    }
};

TEST_F(SpeedUp, SeveralResourcesShortShowTheChosenOnesNeedUnderTheTabsAndOneAloneAtTheTop) {
    const auto rect = [](std::string_view path) {
        return PopSpeedup::Instance()->Child<ui::Element>(std::string("Panel_Main/") + std::string(path))->ScreenRect();
    };
    OpenResource(ResourceType::HE3, 5000);
    driver.Play("expect \"Top_Use_Single_Resource > Value\" \"*/5,000\"\n absent Top_Use_All_Resource");
    const Rect alone = rect("Top_Use_Single_Resource");
    driver.Play("back\n absent \"Top_Use_Single_Resource > Value\"");

    Open(Action<Ref<PopSpeedup>>::Ownerless([](Ref<PopSpeedup> popUp) {
        popUp->ShowResourceUsePage({ResourceType::HE3, ResourceType::IRON}, {19800, 24700}, 0, true);
    }));
    driver.Play("expect \"Top_Use_Single_Resource > Value\" \"*/19,800\"\n expect Top_Use_All_Resource");
    const Rect pane = rect("Top_Use_Single_Resource"), tabs = rect("Top_Use_All_Resource");
    EXPECT_FALSE(pane.Overlaps(tabs));
    EXPECT_FALSE(pane.Overlaps(rect("ListWell")));
    // The tabs take the place that the pane has alone.
    EXPECT_FLOAT_EQ(tabs.y, alone.y);
}

// A notice left up under the speed-up window lies under the credit store that the window's "+" opens in its place, as
// the store stands over it on the window stack: the back key closes the store, and the notice is on top again.
TEST_F(SpeedUp, TheCreditStoreItsPlusOpensComesOverANoticeLeftUnderTheWindow) {
    // Pages opened and closed before have raised the flow's mark, and so the depth at which the notice comes.
    FlowMgr::instance->SetCurrMaxDepth(FlowMgr::instance->GetCurrMaxDepth() + 200);
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, "Notice", {"Purchases are not possible."});
    driver.Wait(0.5);
    OpenResource(ResourceType::HE3, 5000);
    driver.Play("tap \"Panel_Main/Resource/Btn_Plus\"");
    driver.WaitFor("the credit store", [] { return UIShopInfoMain::Instance != nullptr; });
    driver.Wait(1);
    const int open = UIManager::Instance().Count();
    ASSERT_GE(open, 2);
    EXPECT_TRUE(UIManager::Instance().GetUI(open - 1)->IsWithin(UIShopInfoMain::Instance->GetNode()));
    driver.Play("tap \"MainPage > Static/Top04/Close/Btn\"");
    driver.Wait(1);
    EXPECT_EQ(UIShopInfoMain::Instance, nullptr);
    driver.Play("expect \"DoubleCheckWindow > Panel\"\n tap \"DoubleCheckWindow > YESButton\"");
}

// The count chooser and its number pad stand at depths of their own; a notice that comes while the pad is up, as a
// refused buy's does, opens over both, so that its OK can be read and reached.
TEST_F(SpeedUp, ANoticeThatComesWhileTheNumberPadIsUpOpensOverIt) {
    driver.Core("SetAmount", {"1101", "5"});
    OpenResource(ResourceType::HE3, 100000);
    driver.Play(R"(tap "1,000 Helium-3 ~ Btn_UseStack"
                   expect "ItemSelectCountRoot > LabelTitle" "Use Several"
                   tap "ItemSelectCountRoot > Num > Widget/Input"
                   expect "Calculator > Confirm")");
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, "Notice", {"Purchases are not possible."});
    driver.Wait(0.5);
    driver.Play(R"(tap "DoubleCheckWindow > YESButton"
                   absent "DoubleCheckWindow > Panel"
                   tap "Calculator > Cancel"
                   tap "Calculator > Number03"
                   tap "Calculator > Confirm"
                   absent "Calculator > Confirm"
                   expect "ItemSelectCountRoot > Input > Label" "3")");
}

TEST_F(SpeedUp, ARefusedUseIsNotToastedAsUsed) {
    driver.Core("SetAmount", {"1", "0"});
    driver.Core("SetAmount", {"1101", "5"});
    const Ref<PopSpeedup> popUp = OpenResource(ResourceType::HE3, 5000);
    driver.Core("RefuseNext", {"306"});
    popUp->UseItem(1101, 1);
    EXPECT_TRUE(popUp->IsLockedForResp());
    driver.Play("expect \"A peace shield cannot be raised*\"\n wait 1\n absent \"Used *\"");
    EXPECT_FALSE(popUp->IsLockedForResp());
    EXPECT_EQ(Held(1101), 5);
    driver.Play("tap OK");

    popUp->UseItem(1101, 1);
    driver.Play("expect \"Used *\"");
    EXPECT_EQ(Held(1101), 4);
    EXPECT_EQ(Held(ResourceType::HE3), 1000);
}

TEST_F(SpeedUp, ARefusedPurchaseNamesItsCodeInThePlayersLanguage) {
    const Ref<PopSpeedup> popUp = OpenResource(ResourceType::HE3, 5000);
    driver.Core("RefuseNext", {"7"});
    SysPlugin::Sys_SetLanguage("DE");
    popUp->BuyAndUse(kHeliumPackOfTheStore, 1);
    driver.Play("expect \"Fehlercode: 7\"");
    SysPlugin::Sys_SetLanguage("EN");
}

TEST_F(SpeedUp, AVipItemThatAddsNoPointsIsNotToasted) {
    driver.Core("Give", {"1701", "2"});
    const Ref<PopSpeedup> popUp =
        Open(Action<Ref<PopSpeedup>>::Ownerless([](Ref<PopSpeedup> page) { page->ShowVIPPointUsePage(true); }));
    driver.Core("RefuseNext", {});
    popUp->UseItem(1701, 1);
    driver.Play("wait 1\n absent \"Used *\"");
    EXPECT_FALSE(popUp->IsLockedForResp());
    popUp->UseItem(1701, 1);
    driver.Play("expect \"Used *\"");
    EXPECT_EQ(Held(1701), 1);
}

TEST_F(SpeedUp, ACountOfNoneOrOfMoreThanIsHeldIsRefusedBeforeItIsSent) {
    driver.Core("SetAmount", {"1101", "5"});
    const Ref<PopSpeedup> popUp = OpenResource(ResourceType::HE3, 5000);
    for (const int count : {0, -1, 6}) {
        popUp->UseItem(1101, count);
        EXPECT_FALSE(popUp->IsLockedForResp()) << count;
    }
    driver.Wait(1);
    EXPECT_EQ(Held(1101), 5);
}

TEST_F(SpeedUp, ADoubleTapOfUseSendsOneRequest) {
    driver.Core("SetAmount", {"1101", "5"});
    OpenResource(ResourceType::HE3, 100000);
    const Ref<PopSpeedupContent> row = driver.Expect("1,000 Helium-3")->FindInParents<PopSpeedupContent>();
    row->OnClickUseItem();
    row->OnClickUseItem();
    driver.Wait(1);
    EXPECT_EQ(Held(1101), 4);
    row->OnClickUseItem();
    driver.Wait(1);
    EXPECT_EQ(Held(1101), 3);
}

TEST_F(SpeedUp, ARowThatStillShowsGreyOnceTheAnswerIsInTakesNoTap) {
    driver.Core("SetAmount", {"1101", "5"});
    const Ref<PopSpeedup> popUp = OpenResource(ResourceType::HE3, 100000);
    const Ref<PopSpeedupContent> row = driver.Expect("1,000 Helium-3")->FindInParents<PopSpeedupContent>();
    ASSERT_FALSE(popUp->IsWaiting());
    // The look of the frame in which the answer came, before the row's next frame lights it again.
    row->ShowWaiting(true);
    row->OnClickUseItem();
    driver.Wait(1);
    EXPECT_EQ(Held(1101), 5);
}

// A touch on Use that lands while the row shows grey, a use still on its way, uses nothing when the answer lights the
// row under the finger before it lifts; a tap on it lit uses.
TEST_F(SpeedUp, AUsePressedWhileGreyUsesNothingAsTheAnswerLightsIt) {
    driver.Core("SetAmount", {"1101", "5"});
    const Ref<PopSpeedup> popUp = OpenResource(ResourceType::HE3, 100000);
    const Ref<PopSpeedupContent> row = driver.Expect("1,000 Helium-3")->FindInParents<PopSpeedupContent>();
    driver.Core("DelayNext", {"4"});
    row->OnClickUseItem();
    driver.WaitFor("the veil to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); });
    const Ref<Node> use = row->Find("Content/Btn_Use/UniversalButton");
    ASSERT_EQ(use->GetComponent<UniversalButton>()->GetStatus(), ButtonEnum::GRAY);
    const Vec2 point = ScreenRectOf(use)->Center();
    engine::InputFeed::FingerDown(0, point);
    driver.WaitFor("the answer", [&] { return !popUp->IsWaiting(); });
    driver.WaitFor("the row to light",
                   [&] { return use->GetComponent<UniversalButton>()->GetStatus() == ButtonEnum::GREEN; });
    engine::InputFeed::FingerUp(0, point);
    driver.Wait(1);
    EXPECT_EQ(Held(1101), 4);
    engine::InputFeed::FingerDown(0, point);
    driver.Frames(2);
    engine::InputFeed::FingerUp(0, point);
    driver.WaitFor("the use", [] { return Held(1101) == 3; });
}

// A touch on a store row's Buy and Use that lands while a use waits asks for no purchase when the answer lights it
// under the finger before it lifts.
TEST_F(SpeedUp, ABuyPressedWhileGreyBuysNothingAsTheAnswerLightsIt) {
    driver.Core("SetAmount", {"1101", "5"});
    const Ref<PopSpeedup> popUp = OpenResource(ResourceType::HE3, 100000);
    const Ref<PopSpeedupContent> use = driver.Expect("1,000 Helium-3")->FindInParents<PopSpeedupContent>();
    const Ref<UniversalButton> buy = driver.Expect("50.0K Helium-3")
                                         ->FindInParents<PopSpeedupContent>()
                                         ->Child<UniversalButton>("Content/Btn_UseGem/UniversalButton");
    driver.Core("DelayNext", {"4"});
    use->OnClickUseItem();
    driver.WaitFor("the veil to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); });
    ASSERT_EQ(buy->GetStatus(), ButtonEnum::GRAY);
    PressUntil(driver, buy->GetNode(), "the answer to light Buy and Use",
               [&] { return !popUp->IsWaiting() && buy->GetStatus() == ButtonEnum::GREEN; });
    driver.Play("absent CreditConfirmWindow");
}

// A hold gathers its own time, so short taps on Use use one item each and never add up to a repeat.
TEST_F(SpeedUp, ShortTapsOnUseUseOneItemEach) {
    EXPECT_EQ(UsedBy([this](Vec2 point) {
                  for (int tap = 0; tap < 6; ++tap) {
                      Hold(point, 0.15);
                      driver.Wait(0.6);
                  }
              }),
              6);
}

TEST_F(SpeedUp, ATypedCountIsCutToWhatIsHeld) {
    driver.Core("SetAmount", {"1101", "5"});
    OpenResource(ResourceType::HE3, 100000);
    driver.Play("tap \"1,000 Helium-3 ~ IconBG\"\n expect \"1,000 Helium-3 ~ Input\" \"5\"");
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"3", "3"}, {"99999999999999", "5"}, {"2a", "2"}, {"0", "1"}};
    for (const auto& c : cases) {
        driver.Play(fmt::format("tap \"1,000 Helium-3 ~ Input\"\n key ctrl+a\n type {}\n key enter", c.typed));
        driver.ExpectText("1,000 Helium-3 ~ Input", c.shown);
    }
}

// The pane above the resource page has a tab for each of the four resources: the one listed is shown as chosen, and
// a tap on another lists that one, as its tab on the left does.
TEST_F(SpeedUp, TheResourcePanesTabsFollowTheListedResource) {
    Open(Action<Ref<PopSpeedup>>::Ownerless([](Ref<PopSpeedup> popUp) { popUp->ShowAllResourceUsePage(0, false); }));
    const Ref<HorizontalTab> row = driver.Expect("Top_Use_All_Resource > HorizontalTab")->GetComponent<HorizontalTab>();
    ASSERT_EQ(row->GetTabCount(), 4);
    const std::vector<Ref<Node>> tabs = row->GetNode()->Child("TabButtonTable")->Children();
    const Ref<Node> line = row->GetNode()->Child("TabSelected");
    const auto under = [&](int index) { return std::abs(line->Position().x - tabs.at(index)->Position().x) < 1; };
    driver.Play("expect \"1,000 Helium-3\"");
    EXPECT_TRUE(under(0)) << "helium is listed, and its tab is chosen";
    driver.Tap(fmt::format("Top_Use_All_Resource > {}#3", tabs.at(2)->Name()));
    driver.Play("expect \"Top3 > Label_Title\" Gold\n absent \"1,000 Helium-3\"");
    EXPECT_TRUE(under(2));
}

TEST_F(SpeedUp, TheResourcePageOffersCouponsUpToTheShortfall) {
    driver.Core("SetAmount", {"1", "0"});
    OpenResource(ResourceType::HE3, 2500);
    driver.Play(R"(expect "Top_Use_Single_Resource > Value" "0/2,500"
                   tap "1,000 Helium-3 ~ IconBG"
                   expect "1,000 Helium-3 ~ Input" "3"
                   expect "Top_Use_Single_Resource > Add" "+3,000")");
}

TEST_F(SpeedUp, AQueueKindWithoutAPageLeavesTheListAlone) {
    const Ref<PopSpeedup> popUp = Open(Action<Ref<PopSpeedup>>::Ownerless(
        [](Ref<PopSpeedup> page) { page->ShowNormalSpeedUpPage(SequenceType::ARMY, 1, true); }));
    EXPECT_EQ(popUp->_CurState, PopSpeedup::DEVELOGING);
    EXPECT_EQ(popUp->GetCurrStoreType(), 0);
    driver.Play("absent \"itemCollection000 > Text_Results\"");
}

TEST_F(SpeedUp, AMessageFollowsOnlyTheRefusalsThatNeedOne) {
    const struct {
        int result;
        const char* message;
    } cases[] = {
        {306, "A peace shield cannot be raised*"}, {309, "Your fleets are busy*"}, {216, "Your fleets are busy*"}};
    for (const auto& c : cases) {
        StoreAndInventory::UseShieldCheck(c.result);
        driver.Play(fmt::format("expect \"{}\"\n tap OK\n absent \"{}\"", c.message, c.message));
    }
    for (const int quiet : {53, 4, 307, 308}) {
        StoreAndInventory::UseShieldCheck(quiet);
        EXPECT_FALSE(Host().IsCheckWindowShown()) << quiet;
    }
}

// The bag lists what is held by the tab of its kind, and files the two store pages' offers the same way, though only
// the bag's page is shown.
TEST_F(SpeedUp, TheBagFilesItemsAndStoreOffersByTheTabOfTheirKind) {
    constexpr int kNameCard = 61, kOtherTab = 3;
    driver.Core("Give", {std::to_string(kNameCard), "1"});
    FlowMgr::instance->ShowScene<StoreAndInventory>(
        Scene::Inventory, Action<Ref<StoreAndInventory>>::Ownerless(
                              [](Ref<StoreAndInventory> bag) { bag->ShowPage(2, kOtherTab, 0, false); }));
    driver.WaitFor("the bag", [] { return StoreAndInventory::instance && StoreAndInventory::instance->IsActive(); });
    driver.Play("expect \"Top03 > Label_Title\" \"Supplies\"\n expect \"Name Card\"");
    const StoreAndInventory& bag = *StoreAndInventory::instance;
    const auto ids = [&](int tab, int storeType) {
        std::vector<int> found;
        for (const auto& entry : bag.TabEntries(tab, storeType)) found.push_back(entry.StoreDataID);
        return found;
    };
    EXPECT_THAT(ids(kOtherTab, 0), testing::Contains(kNameCard));
    EXPECT_THAT(ids(kOtherTab, 1), testing::IsSupersetOf({2, 3}));
    EXPECT_THAT(ids(kOtherTab, 8), testing::ElementsAre(502, 503));
    for (const auto& entry : bag.TabEntries(0, 1)) EXPECT_EQ(entry.StoreType, 1);
    EXPECT_THAT(ids(0, 8), testing::IsEmpty());
}

TEST_F(SpeedUp, ACaptainsLevelUpWordsRiseBesideTheLevelOverNoOtherText) {
    driver.Play(
        "tap Grid/Captain\n until MainDetails/Intro/Name/NameLabel\n tap SummonBtn/UniversalButton\n"
        " until IntroDetails/Intro/NameLabel\n back\n tap UseExpBtn\n until \"100 Captain XP ~ UniversalButton\"\n"
        " tap \"100 Captain XP ~ UniversalButton\"\n until \"Lv.2\"");
    // Each line of the effect: the level, the power and the fleet size gained. The words rise out of the captain's
    // card as they fade, so a shot that lists them out of their frame is no fault; over another text it is.
    for (int line = 0; line < 3; ++line) {
        driver.Wait(0.4);
        for (const std::string& problem : driver.Shot("captain-level-up"))
            if (!problem.starts_with("runs out of its frame"))
                EXPECT_THAT(problem, testing::Not(testing::HasSubstr("Lbl_LvUpEffect"))) << line;
        driver.Wait(0.6);
    }
}

}  // namespace

// The longest list of the pop-up, a building's speed-ups with every kind of them held, is filled from edge to edge of
// its view while a finger drags it slowly up: a row that leaves at the top comes in again at the foot before the foot
// shows a gap. The pool held four rows for a view that shows parts of five, and the foot stood blank until the row at
// the top had gone.
TEST_F(SpeedUp, ALongListShowsNoGapWhileItIsDragged) {
    for (int size = 1; size <= 5; ++size) driver.Core("Give", {std::to_string(3200 + size), "3"});
    const Ref<PopSpeedup> popUp = Open(Action<Ref<PopSpeedup>>::Ownerless(
        [](Ref<PopSpeedup> page) { page->ShowNormalSpeedUpPage(SequenceType::BUILD, 1, true); }));
    const Ref<Node> list = popUp->Find("Panel_Main/Panel_List");
    ASSERT_EQ(list->Child<InfiniteScrollView>(".")->GetDataListDataCount(), 11);
    const Rect view = list->Child<ui::Element>("ScrollView")->ScreenRect();
    // Window rectangles run upward: the foot of the view is its lowest edge. The top keeps the table's margin.
    const auto gapAtFootOrBetween = [&] {
        std::vector<std::pair<float, float>> spans;
        for (const Ref<Node>& row : list->Find("ScrollView/Table")->Children()) {
            if (!row->IsActiveInHierarchy()) continue;
            const Rect shown = row->Child<ui::Element>(".")->ScreenRect().Intersection(view);
            if (shown.height > 0) spans.emplace_back(shown.y, shown.YMax());
        }
        if (spans.empty()) return view.height;
        std::ranges::sort(spans);
        float reached = view.y, gap = 0;
        for (const auto& [from, to] : spans) {
            gap = std::max(gap, from - reached);
            reached = std::max(reached, to);
        }
        return gap;
    };
    // The finger goes up three pixels a frame, to the middle of the list and short of its end.
    Vec2 finger = AimAt(list).point;
    engine::InputFeed::FingerDown(0, finger);
    for (int step = 0; step < 150; ++step) {
        finger.y += 3;
        engine::InputFeed::FingerMove(0, finger);
        driver.Frames();
        ASSERT_LE(gapAtFootOrBetween(), 1.f) << "after " << step + 1 << " steps";
    }
    // It went on past the height of a view, so that every row came round.
    EXPECT_LT(list->Child<InfiniteScrollView>(".")->ui_ScrollView->GetPanel()->ClipOffset().y, -view.height);
    engine::InputFeed::FingerUp(0, finger);
}
