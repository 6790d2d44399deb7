/*
 * Drives tab, count, button, switch and text widgets with the taps, drags, holds and keys of a
 * scripted driver, then checks what the widgets show and report. Each test starts from a freshly
 * opened page with the chooser wired to its parts. Callbacks handed to the widgets write into the
 * shared list `ran`, so comparing that list at the end checks the order of the reports as well as
 * the absence of extra ones. Scripts run in step with the test body: state set before a `Play` is
 * what its taps meet.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonController.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/MenuBtn.h"
#include "client/ui/widgets/buttons/MenuBtnInfo.h"
#include "client/ui/widgets/buttons/MultiLineButton.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/buttons/UI_Toggle.h"
#include "client/ui/widgets/counts/Digit_UIInput.h"
#include "client/ui/widgets/counts/UI_Calculator.h"
#include "client/ui/widgets/counts/UI_Slider_Count.h"
#include "client/ui/widgets/layout/SafeAreaAdaptor.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "client/ui/widgets/tabs/TopTabCtrl.h"
#include "client/ui/widgets/tabs/UITabRightScrollView.h"
#include "client/ui/widgets/text/DynamicNumbers.h"
#include "client/ui/widgets/text/RandomWords.h"
#include "client/ui/widgets/text/UIInputExtension.h"
#include "client/widgets/WidgetTest.h"
#include "core_api/enums/ResourceType.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"

using testing::ElementsAre;

namespace {

class Controls : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Open("Controls");
        chooser = Part<UI_Slider_Count>("Box/Chooser");
        chooser->SetUnit(chooser->Child<ui::Slider>("Slider"), chooser->Child<ui::Button>("Sub"),
                         chooser->Child<ui::Button>("Add"), chooser->Child<ui::Label>("Count"));
        // Lowest, highest and starting count. Tests that need other limits call this again on the
        // same chooser.
        chooser->SetRange(1, 10, 5);
    }

    /// Notes the last number that it is given.
    template <class... Numbers>
    Action<Numbers...> NoteNumber() {
        // The numbers go through an array so that one template serves callbacks of one, two or
        // three numbers; they must share a type. For (1, 77) it notes "77". The closure holds a
        // bare `this`, so the action must not run once the fixture is gone.
        return Action<Numbers...>::Ownerless(
            [this](Numbers... numbers) { ran.push_back(std::to_string(std::array{numbers...}.back())); });
    }

    Ref<UI_Slider_Count> chooser;
};

TEST_F(Controls, TabsSwitchAndReportOnlyWhatThePlayerChose) {
    const Ref<HorizontalTab> row = Part<HorizontalTab>("Box/Tabs");
    row->RegisterOnClickTab(NoteNumber<int>());
    row->SetUp({"A", "B", "C", "D"}, 0);
    // Setting up again with three names after four keeps the fourth tab but hides it, which is why
    // the count below stays 4 while the script finds Tab3 absent.
    row->SetUp({"Resources", "Speed-ups", "Boosts"}, 0);
    row->SetHint(2, true);
    EXPECT_EQ(row->GetTabCount(), 4);

    const Ref<LeftTabController> column = Part<LeftTabController>("Column");
    column->RegisterOnClickPage(NoteNumber<int, int>());
    column->SetUp({"World", "Guild", "Private"}, {"icon_place", "icon_people", "icon_chat"});
    column->SetValue(1, 77);
    column->SetHint(2, true, "3");

    const Ref<UITabRightScrollView> right = Part<UITabRightScrollView>("Right");
    right->SetUp();
    // The arrays run in parallel: the second entry of each describes Weekly, under the pair (1, 1)
    // with 600 as its last number, which is what a tap on it notes.
    right->GenerateTabRightItems(std::array{1, 1}, std::array{0, 1}, std::array{500, 600},
                                 std::array<std::string, 2>{"Daily", "Weekly"},
                                 std::vector(2, NoteNumber<int, int, int>()));
    // Chooses Daily, the pair (1, 0), from code. Its 500 must not turn up in `ran`, as only a
    // player's tap may report.
    right->SetSelectedTabRightItem(1, 0, false);

    const Ref<TopTabCtrl> top = Part<TopTabCtrl>("Box/TopTabs");
    top->SetUp(std::array{100004001, 900624}, NoteNumber<int>());
    top->SetHint(0, true, 150);

    // Speed-ups notes its index 1, the second column tab the 77 given by SetValue, Weekly its 600
    // and "No limit" its index 1. The second tap on "No limit" lands on the tab already chosen and
    // must add nothing.
    driver.Play(
        "tap Speed-ups\n tap Column/Grid/Fleet#2\n tap Weekly\n tap \"No limit\"\n wait 0.3\n tap \"No limit\"\n "
        "absent Tab3");
    EXPECT_THAT(ran, ElementsAre("1", "77", "600", "1"));
    Shot("widgets-tabs");
}

TEST_F(Controls, HoldingPlusSpeedsUpAndStopsAtTheMaximum) {
    // The tween may fire several times within one frame, so the frame number kept in `last` lets
    // `_Update` through once per frame. Without that guard the hold would run too fast and the
    // counts below would not match.
    engine::Tween::Every(0.001f, {chooser, [this, last = -1]() mutable {
                                      if (std::exchange(last, Time::FrameCount()) != Time::FrameCount())
                                          chooser->_Update();
                                  }});
    // Every hold starts again from 0, so the results do not add up across calls.
    const auto hold = [&](double seconds) {
        chooser->SetRange(0, 60, 0);
        driver.Press("Add", seconds);
        return chooser->GetCount();
    };
    // The release counts as one more tap.
    EXPECT_EQ(hold(1.8), 4);
    // Two seconds more than the hold before bring about nine more steps, where the first 1.8
    // seconds brought four: the repeat gets faster. The tolerance allows 12 to 14.
    EXPECT_NEAR(hold(3.8), 13, 1);
    EXPECT_EQ(hold(8), 60);

    chooser->SetRange(3, 10, 5);
    // The drag goes far past the left end, so the count stops at the minimum, 3. The slider shows
    // the count as a share of the maximum, 3 / 10 = 0.3, and not its place between 3 and 10, which
    // would be 0.
    driver.Play("drag Chooser/Slider -400 0\n expect Count 3/10");
    EXPECT_FLOAT_EQ(chooser->Child<ui::Slider>("Slider")->Value(), 0.3f);
}

TEST_F(Controls, ATypedNumberIsClampedAndGroupedWhenConfirmed) {
    Part<Digit_UIInput>("Box/Line/Digits")->Setup(5000, nullptr, nullptr);
    // The letter is dropped, leaving 12345, which is over the limit and becomes 5000, shown with
    // its separator.
    driver.Play("tap Digits\n type 12x345\n key enter\n expect Digits 5,000");
}

TEST_F(Controls, TheKeypadClampsAndReportsOnce) {
    FlowMgr::instance->ShowScene<UI_Calculator>(Scene::Calculator, {chooser, [this](Ref<UI_Calculator> keypad) {
                                                                        keypad->ShowPage(0, 500, NoteNumber<int>(), 1);
                                                                    }});
    Part("..")->SetActive(false);
    // Digits are appended to the starting 1: 2 and 3 make 123, and a 9 would make 1239, which is
    // cut to the maximum of 500.
    driver.Play("tap Number02\n tap Number03\n expect Volume 123\n tap Number09\n expect Volume 500");
    Shot("widgets-keypad");
    // Cancel removes the last digit, turning 500 into 50, and leaves the keypad open. Confirm then
    // closes it and reports 50 a single time.
    driver.Play("tap Grid/Cancel\n tap Grid/Confirm\n absent Calculator");
    EXPECT_THAT(ran, ElementsAre("50"));
}

TEST_F(Controls, TheBackKeyClosesTheKeypadFirstWithoutReporting) {
    FlowMgr::instance->ShowScene<UI_Calculator>(Scene::Calculator, {chooser, [this](Ref<UI_Calculator> keypad) {
                                                                        keypad->ShowPage(0, 500, NoteNumber<int>(), 1);
                                                                    }});
    Part("..")->SetActive(false);
    driver.Play("expect Calculator");
    ASSERT_EQ(UIManager::Instance().Count(), 1);
    // A digit is typed first so that there is a changed number to lose; the back key must drop it
    // without calling the callback.
    driver.Play("tap Number02\n back\n absent Calculator");
    EXPECT_EQ(UIManager::Instance().Count(), 0);
    EXPECT_TRUE(ran.empty());
}

TEST_F(Controls, AnUnaffordablePriceIsRed) {
    for (const char* name : {"Cheap", "Dear"}) {
        const Ref<MultiLineButton> button = Part("Box/Prices")->Child(name)->Child<MultiLineButton>("MultiLineButton");
        button->SetUp();
        button->SetStatus(ButtonEnum::BLUE);
        button->SetIconText("Buy");
        button->SetIconByResType(ResourceType::CREDIT);
        button->SetIconNumber("1,200");
    }
    // Both buttons got the same calls so far, and only Cheap is told that its price can be paid.
    // Dear shows that a price set by SetIconNumber stays red until then.
    Part<MultiLineButton>("Box/Prices/Cheap/MultiLineButton")->IsIconNumberEnough(true);
    EXPECT_NE(Part<ui::Label>("Box/Prices/Cheap/MultiLineButton/Table/Number")->GetColor(), Format::GetResRedColor());
    EXPECT_EQ(Part<ui::Label>("Box/Prices/Dear/MultiLineButton/Table/Number")->GetColor(), Format::GetResRedColor());

    const Ref<SingleLineButton> single = Part<SingleLineButton>("Box/Prices/Single/SingleLineButton");
    single->SetUp();
    single->SetMode(ButtonEnum::ICON);
    // Grey is only a look here: the tap on Finish below must still reach OnClickBtn and note
    // "grey".
    single->SetStatus(ButtonEnum::GRAY);
    single->SetIconByResType(ResourceType::CREDIT);
    single->SetIconNumber("90");
    single->SetIconText("Finish");
    single->OnClickBtn = Note("grey");
    const Ref<ButtonController> status = Part<ButtonController>("Box/Line/Status");
    status->SetUp();
    status->SetStatus(ButtonController::YELLOW);
    status->SetText("Claim");
    status->RegisterOnClickBtn(Note("claim"));
    const Ref<MenuBtnInfo> menu = Part<MenuBtnInfo>("Box/Texts/Menu");
    menu->SetUp();
    // The three entries share one note, so a tap on a single button must add a single "menu".
    menu->SetMenuBtnDatas(std::vector(3, MenuBtnData{"icon_info", "btn_round", Color::Cyan(), Note("menu"), ""}));
    driver.Play("tap Finish\n tap Claim\n tap 3/Btn02/MenuBtn");
    EXPECT_THAT(ran, ElementsAre("grey", "claim", "menu"));
    Shot("widgets-buttons");
}

TEST_F(Controls, ASwitchTurnedBackOnWhileItClosesStaysOn) {
    const Ref<UI_Toggle> toggle = Part<UI_Toggle>("Box/Line/Switch");
    toggle->InitObj(nullptr);
    toggle->InitByTweenCtrl(true);
    toggle->ToggleTween(false);
    driver.Frames(3);
    // Three frames in, the closing is still under way. The second's wait gives it time to end,
    // which must not hide Bg_On after the switch was turned on again.
    toggle->ToggleTween(true);
    driver.Play("wait 1\n expect Bg_On");
    // Switching off without interruption does hide Bg_On, so the check above is able to fail.
    toggle->ToggleTween(false);
    driver.Absent("Bg_On");
}

TEST_F(Controls, TextsArriveAtTheirTargets) {
    const Ref<DynamicNumbers> counter = Part<DynamicNumbers>("Box/Texts/Counter");
    counter->OffsetType = false;
    counter->SetTarget(0, 5000);
    driver.Frames(3);
    // An exact number midway ties the test to the driver's frame step and to the counter's pace; a
    // change to either shifts it.
    EXPECT_EQ(counter->Child<ui::Label>(".")->Text(), "2,378");
    counter->OffsetType = true;
    // The new target comes while the first count is still running and must replace it. The start
    // is given as text with separators, and the count goes down to 7.
    counter->SetTarget("1,234,567", 7);
    const Ref<RandomWords> title = Part<RandomWords>("Box/Texts/Title");
    title->SetString(title->GetNode(), "Верфь");
    driver.Play("expect Counter 7\n expect Texts/Title Верфь");
}

TEST_F(Controls, ATitleSetUpAgainWhileItComesInStillArrives) {
    const Ref<RandomWords> title = Part<RandomWords>("Box/Texts/Title");
    title->SetString(title->GetNode(), "Write a mail");
    // Setting up in the middle of the animation must not leave the title stuck on a half-finished
    // text.
    title->SetUp();
    driver.Play("expect Texts/Title \"Write a mail\"");
}

TEST_F(Controls, ALengthLimitDropsAWholeCharacter) {
    const Ref<ui::TextInput> input = Part<ui::TextInput>("Box/Line/Digits");
    // The callback overwrites `ran` instead of adding to it, so only the last report is compared.
    UIInputExtension::Instance().SetMaxInputLength(
        3, input, {input, [this](int length, std::string text) { ran = {text, std::to_string(length)}; }});
    // After "ab" one place is left, too little for the rocket, which takes more than one unit. It
    // is dropped whole instead of being split, and the "c" behind it goes too, although it would
    // fit.
    input->SetValue("ab🚀c");
    EXPECT_EQ(input->Value(), "ab");
    EXPECT_THAT(ran, ElementsAre("ab", "2"));
}

TEST_F(Controls, ANotchMovesEdgeWidgetsInwardOnce) {
    driver.Size(2340, 1080);
    engine::Screen::SetSafeArea({80, 0, 2180, 1080});
    const Ref<SafeAreaAdaptor> adaptor = Part("Corner")->AddComponent<SafeAreaAdaptor>();
    adaptor->UpdateAdapts();
    driver.Frames();
    EXPECT_EQ(adaptor->UI_OFFSET_X, 48);
    // The widget sits 8 units from the edge and moves in by 48, to 56. Applying the offset twice
    // would put it at 104.
    EXPECT_NEAR(Part<ui::Widget>("Corner")->ScreenRect().x, (8 + 48) * ui::Root::PixelsPerUnit(), 1);
}

}  // namespace
