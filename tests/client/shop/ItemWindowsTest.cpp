/*
 * Opens the use-or-buy dialog, the gift box preview, the bag and the count window in a running
 * client, and checks what they show and what a tap on them does. Where an outcome depends on
 * holdings, the test sets the amount through driver.Core before it opens the window. Scripts given
 * to driver.Play tap and check by label path, while direct calls read components and amounts that
 * a script does not cover. The dialog tests' actions append to the fixture's ran list, so its
 * final content shows which action ran, how often, and that no other did.
 */
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/GiftBoxWindow.h"
#include "client/shop/StoreAndInventory.h"
#include "client/shop/UI_ItemSelectCount.h"
#include "client/shop/Use_Or_Buy_Item_Window.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui_foundation/RestingFinger.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

using testing::ElementsAre;

namespace {

constexpr int kNameCard = 61;
// Text ids for the dialog's title, description and button captions. The title and captions go to
// ShowWindow as ids, but the description goes in as finished text, so a test looks kDescription up
// itself.
constexpr int kChangeName = 35, kDescription = 39, kRename = 257, kBuy = 900936;

using ItemWindows = WindowTest;

constexpr int kHelium = 1101;

/// The bag, opened with five of the smallest helium item in it.
Ref<StoreAndInventory> BagWithHelium(Driver& driver) {
    // The amount is set before the bag opens, so that the row is there for the script to wait on.
    driver.Core("SetAmount", {std::to_string(kHelium), "5"});
    FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoUIPage, 5);
    driver.Play("until \"Panel_Main > Top03\"\n until \"1,000 Helium-3\"\n wait 1");
    return StoreAndInventory::instance;
}

// Reads the amount the client now holds, so a use shows here only after its answer has come in.
int Held(int id) {
    return SysPluginResource::Instance()->GetResourceValue(id);
}

TEST_F(ItemWindows, OneActionIsAUseDialogOfCancelAndTheAction) {
    driver.Core("SetAmount", {std::to_string(kNameCard), "1"});
    // One action is passed but two buttons come up: the dialog puts its own Cancel at event_0 and
    // the action moves to event_1. With two actions, as in the next test, they take event_0 and
    // event_1 themselves.
    Use_Or_Buy_Item_Window::ShowWindow(
        kChangeName, kNameCard, 1, "A new name for the commander.",
        {{.call = Action<int>::Ownerless([this](int) { ran.push_back("rename"); }), .btn_StrID = kRename}}, 0);
    driver.Play(R"(expect "Table_Button > event_0 > Label" "Cancel"
                   expect "Table_Button > event_1 > Label" "Rename"
                   absent "event_2"
                   expect LabelNum "Owned: 1 / 1"
                   wait 0.5
                   shot use-or-buy-use
                   tap "event_1"
                   absent "Table_Button")");
    EXPECT_THAT(ran, ElementsAre("rename"));
}

TEST_F(ItemWindows, AStarPriceThePlayerCannotPayIsGreyAndSaysSo) {
    // A new player holds a name card; this one has none, so only the prices are offered.
    driver.Core("SetAmount", {"108", "50", std::to_string(kNameCard), "0"});
    // The name is captured by value, because the action runs long after this call's argument is
    // gone.
    const auto note = [this](std::string name) {
        return Action<int>::Ownerless([this, name](int) { ran.push_back(name); });
    };
    // The prices of the name card's rows in the star and credit stores, as the profile's rename offers them.
    const int stars = SysPluginShop::GetStoreData(502)->m_TradeItemValue;
    const int credits = SysPluginShop::GetStoreData(2)->m_TradeItemValue;
    // These two checks guard the test against a change of the price tables: the star price must
    // exceed the 50 set above, or the first button would not be grey, and the credit price must
    // stay within 500 for the second to be payable.
    ASSERT_GT(stars, 50);
    ASSERT_LE(credits, 500);
    Use_Or_Buy_Item_Window::ShowWindow(
        kChangeName, kNameCard, 1, Format::GetTextData(kDescription),
        {{note("stars"), kBuy, ResourceType::STAR, stars}, {note("credits"), kBuy, ResourceType::CREDIT, credits}}, 0);
    driver.Play("expect event_0\n wait 0.5\n shot use-or-buy-buy");
    EXPECT_EQ(driver.Expect("event_0")->GetComponent<ui::Sprite>()->SpriteName(), "btn_gray");
    EXPECT_EQ(driver.Expect("event_1")->GetComponent<ui::Sprite>()->SpriteName(), "btn_green");
    // The zero stands in a colour tag of its own, so the match covers both the count and its
    // colour.
    EXPECT_THAT(driver.Expect("LabelNum")->GetComponent<ui::Label>()->Text(), testing::HasSubstr("[FF4545FF]0[-]"));
    // A tap on the grey price explains itself and leaves the dialog open, which the last expect
    // proves. The payable one then closes it, and ran holds "credits" alone, so the grey tap never
    // reached its action.
    driver.Play("tap event_0\n expect \"You do not have enough stars.\"\n expect event_0");
    driver.Play("tap event_1\n absent Table_Button");
    EXPECT_THAT(ran, ElementsAre("credits"));
}

TEST_F(ItemWindows, TheGiftBoxPreviewListsEveryItemOfTheBox) {
    const Maybe<ItemData> crate = SysPluginData::GetItemData(2021);
    ASSERT_TRUE(crate);
    std::vector<int> ids, counts, equipment, equipmentCounts;
    // The drop group's id is the item's m_Value1. The call fills two pairs of parallel lists,
    // items with their counts and equipment with its counts, and the window shows one cell for
    // each entry of both kinds.
    SysPluginData::GetDropListArrayByDropGroupID(crate->m_Value1, ids, counts, equipment, equipmentCounts);
    // With nothing in the lists, the comparison of the cell count further down could pass as 0
    // equal to 0.
    ASSERT_FALSE(ids.empty());
    Host().giftBoxWindow->Show(*crate);
    driver.Play(R"(expect "Gift_Box_Window > itemName" "Supply Crate"
                   expect "Gift_Box_Window > Drops" "Opening it gives some of these at random:"
                   wait 0.5
                   shot gift-box)");
    // The table is kept by reference so that its children can still be counted after the window
    // has closed.
    const Ref<Node> table = driver.Expect("Gift_Box_Window > Items")->Child("Table");
    EXPECT_EQ(table->ChildCount(), static_cast<int>(ids.size() + equipment.size()));
    // A few rows stand in the middle of the list's view.
    const Rect icons = ui::BoundsOf(table, table->Parent());
    // The bounds are measured in the space of the table's parent, whose origin is the middle of
    // the view. A table 300 wide must therefore start at x = -150, as -150 + 300 / 2 = 0, give or
    // take one unit.
    EXPECT_NEAR(icons.x + icons.width / 2, 0, 1);
    EXPECT_NEAR(icons.y + icons.height / 2, 0, 1);
    driver.Play("tap \"Gift_Box_Window > CloseButton\"\n absent \"Gift_Box_Window > itemName\"");
    // Closing empties the table, so the next box shown does not start with this one's icons.
    EXPECT_EQ(table->ChildCount(), 0);
}

TEST(GiftBoxRows, RowsOfUpToSixAreFilledEvenly) {
    // The pairs fit this rule: take the fewest rows of six that hold the icons, then divide the
    // icons over those rows, rounding up. 7 icons need 2 rows, and 7 / 2 gives 4 columns; 13 need
    // 3 rows, and 13 / 3 gives 5. No icons still give one column.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {5, 5}, {6, 6}, {7, 4}, {8, 4}, {12, 6}, {13, 5}, {19, 5}};
    for (const auto& [icons, columns] : cases) EXPECT_EQ(GiftBoxWindow::ColumnsFor(icons), columns) << icons;
}

// A go-to of a quest or a hint that names the bag's page.
TEST_F(ItemWindows, TheBagOpenedByAGoToListsTheItemsAndTheBackKeyClosesIt) {
    FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoUIPage, 5);
    driver.Play("until \"Panel_Main > Top03\"\n wait 1");
    const Ref<StoreAndInventory> bag = StoreAndInventory::instance;
    ASSERT_TRUE(bag);
    EXPECT_FALSE(bag->TabEntries(0).empty()) << "the player's items";
    UIManager& stack = UIManager::Instance();
    // The top window is at index Count() - 1, so an empty stack has to stop the test before that
    // index becomes -1.
    ASSERT_GT(stack.Count(), 0);
    EXPECT_EQ(stack.GetUI(stack.Count() - 1), bag->GetNode()) << "on top of the window stack";
    driver.Back();
    driver.Wait(1);
    // Either way of closing passes: the bag may be gone altogether, or still exist but be hidden.
    EXPECT_FALSE(StoreAndInventory::instance && StoreAndInventory::instance->IsActiveInHierarchy());
}

// A row's look is set once a frame from the bag's wait, so in the frame in which the answer came it still shows grey.
TEST_F(ItemWindows, ABagRowThatStillShowsGreyOnceTheAnswerIsInTakesNoTap) {
    const Ref<StoreAndInventory> bag = BagWithHelium(driver);
    ASSERT_TRUE(bag);
    // No answer is awaited, so the bag's own wait cannot be what stops the taps below. Only the
    // row's grey look is left to do it.
    ASSERT_FALSE(bag->IsWaitingForAnswer());
    const Ref<StoreAndInventoryContent> row =
        driver.Expect("1,000 Helium-3")->FindInParents<StoreAndInventoryContent>();
    ASSERT_TRUE(row);
    // The look is set and clicked with no frame in between, since the next frame would light the
    // row again. It is set anew before the second click, so that the second does not depend on
    // what the first left behind.
    row->ShowWaiting(true);
    row->OnClickUse();
    row->ShowWaiting(true);
    row->OnClickUseStack();
    // Gives a use that was wrongly sent the time to be answered and to lower the amount.
    driver.Wait(1);
    EXPECT_EQ(Held(kHelium), 5);
    EXPECT_FALSE(FlowMgr::instance->IsLoadingOrLoaded(Scene::ItemSelectCount)) << "no count to use asked for";
}

// A touch on a row's Use or Use Several that lands while a use waits takes nothing when the answer lights them under
// the finger before it lifts.
TEST_F(ItemWindows, ABagRowPressedGreyTakesNothingThoughTheAnswerLightsItUnderTheFinger) {
    const Ref<StoreAndInventory> bag = BagWithHelium(driver);
    ASSERT_TRUE(bag);
    // Each round really uses one item, the first going from 5 to 4 and the second from 4 to 3, so
    // the held amount and the row are fetched afresh every time.
    for (const char* path : {"UseButton/SingleLineButton", "UseStackButton/SingleLineButton"}) {
        const Ref<StoreAndInventoryContent> row =
            driver.Expect("1,000 Helium-3")->FindInParents<StoreAndInventoryContent>();
        ASSERT_TRUE(row);
        const int held = Held(kHelium);
        // The delay has to be asked for before the click, as it applies to the next request.
        // Without it the answer could come before the finger is down on the grey button.
        driver.Core("DelayNext", {"1"});
        row->OnClickUse();
        ASSERT_TRUE(bag->IsWaitingForAnswer());
        // The row takes its look from the bag once a frame, so the button turns grey only after
        // frames have passed.
        driver.Frames(2);
        const Ref<SingleLineButton> button = row->Child<SingleLineButton>(path);
        ASSERT_EQ(button->GetStatus(), ButtonEnum::GRAY) << path;
        PressUntil(driver, button->GetNode(), "the answer to light it",
                   [&] { return button->GetStatus() == ButtonEnum::GREEN; });
        // The one item missing is that of OnClickUse above; the press that began on grey adds
        // none.
        EXPECT_EQ(Held(kHelium), held - 1) << path;
        EXPECT_FALSE(FlowMgr::instance->IsLoadingOrLoaded(Scene::ItemSelectCount)) << path;
    }
}

// The count window's Confirm hands its count on only when the count gives something; where it gives nothing, Confirm
// shows itself grey, as at a count of none. It looked live there and did nothing.
TEST_F(ItemWindows, TheCountWindowsConfirmIsGreyWhereTheCountGivesNothing) {
    for (const float odds : {0.f, 1.5f}) {
        SCOPED_TRACE(odds);
        // Both callbacks below hold a reference to this list, so the count window must be closed
        // before the round ends. The absent check at the foot of the loop makes sure of it.
        std::vector<int> chosen;
        FlowMgr::instance->LoadScene(
            Scene::ItemSelectCount, nullptr, SceneCallback::Ownerless([&chosen, odds](Ref<engine::Scene> scene) {
                // The component exists only once the scene has loaded, so the page is filled from
                // the load callback. It sits on one of the scene's roots, and the others are
                // passed over.
                for (const Ref<Node>& root : scene->Roots()) {
                    if (const Ref<UI_ItemSelectCount> count = root->GetComponent<UI_ItemSelectCount>()) {
                        count->ShowPage({}, ItemSelectBehavior::USE, "",
                                        ResourceType::GetSpriteName(ResourceType::GIFT_BOX), "Use Several", "Crate",
                                        "Confirm", "Cancel", 3, odds,
                                        Action<std::vector<int>, int>::Ownerless(
                                            [&chosen](std::vector<int>, int used) { chosen.push_back(used); }),
                                        3, 0, false, "", 100);
                    }
                }
            }));
        driver.Play("until \"ItemSelectCountRoot > LabelTitle\"\n wait 0.5");
        const Ref<SingleLineButton> confirm =
            engine::FindComponentInWorld<UI_ItemSelectCount>()->Child<SingleLineButton>(
                "Panel_Count/Pop/Bottom/Use/Btn/SingleLineButton");
        const bool gives = odds > 0;
        EXPECT_EQ(confirm->GetButtonStatus(), gives ? ButtonEnum::GREEN : ButtonEnum::GRAY);
        driver.Play("tap-answered \"ItemSelectCountRoot > Use > Btn\"\n wait 0.5");
        // The window starts at a count of one, which is what a live Confirm hands on.
        EXPECT_EQ(chosen, gives ? std::vector<int>{1} : std::vector<int>{});
        // A live Confirm closes the window itself, while a grey one leaves it up, so that round
        // has to leave through Cancel.
        if (!gives) driver.Play("tap \"ItemSelectCountRoot > Cancel > Btn\"");
        driver.Play("absent \"ItemSelectCountRoot > LabelTitle\"");
    }
}

}  // namespace
