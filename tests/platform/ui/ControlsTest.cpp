/*
 * Builds small screens from markup, drives them with simulated fingers, mouse, wheel and keys, and
 * checks where things end up and which events they raise. The Controls fixture holds the current
 * screen and one counter: Show replaces the screen, the input helpers feed events and run the
 * frames in which they take effect, and Count makes a callback that raises the counter. Positions
 * are read from the screen after the frames have run, so the order of input, waiting and checking
 * matters throughout.
 */
#include "Screens.h"
#include "harness/Frames.h"
#include "platform/device/Device.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/DropDown.h"
#include "platform/ui/controls/ScrollBar.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/controls/TextList.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/CenterOnChild.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/scrolling/WrapList.h"
#include "platform/ui/tweeners/PlayTween.h"
#include "platform/ui/tweeners/Skeleton.h"
#include "platform/ui/tweeners/Tweeners.h"

using engine::InputFeed;
using engine::Key;

class Controls : public testing::Test {
protected:
    // The screen is 1136 x 640 and y grows upwards: an element 50 high at the top edge has its
    // lower side at y = 590.
    static constexpr Vec2 kMiddle{568, 320};

    void Show(const std::string& elements) {
        root = ShowScreen(elements);
        RunFrames(2);
    }
    /// A view 200 x 200 in the middle of the screen, over rows 50 high.
    Ref<ui::ScrollView> ShowList(int rows) {
        // The view covers x from 468 to 668 and y from 220 to 420, so four rows show at a time.
        // Row1 starts with its top at 420, and the later checks measure against these edges.
        Show(R"(<Panel name="List" size="200" clip="true" with="ScrollView" verticalBar="../Bar">
                  <Grid anchor="top" cell="200 50" arrangement="vertical">
                    <Repeat count=")" +
             std::to_string(rows) + R"("><Widget name="Row$i" size="200 50" with="Button"/></Repeat>
                  </Grid></Panel>
                <Widget name="Bar" size="10 200" offset="200 0" with="ScrollBar" bar="Handle"><Widget name="Handle" fill="0"/></Widget>)");
        return root->Child<ui::ScrollView>("List");
    }
    // Gives the rectangle at this moment; a value kept from before a scroll or tween is out of
    // date.
    Rect At(std::string_view path) const { return ScreenRectOf(root, path); }
    // Moves in equal parts, one per frame, beginning with a move to the starting point: by 100
    // over 10 frames is 11 frames, 10 units apart. The rest frames hold the finger still before it
    // lifts, which takes the speed out of a drag; without them the list is flung. The count of
    // frames must not be 0, since the way is divided by it.
    void Stroke(Vec2 from, Vec2 by, int frames, int restFrames = 0) {
        InputFeed::FingerDown(0, from);
        for (int step = 0; step <= frames; ++step) {
            InputFeed::FingerMove(0, from + by * step / frames);
            RunFrames();
        }
        RunFrames(restFrames);
        InputFeed::FingerUp(0, from + by);
        RunFrames();
    }
    void Tap(std::string_view path) {
        // A stroke that goes nowhere. The half second after it lets the tweens started by the tap
        // run out, such as the 0.3 s one of the PlayTween test.
        Stroke(At(path).Center(), {}, 1);
        RunSeconds(0.5);
    }
    void Type(std::string text) {
        InputFeed::Text(std::move(text));
        RunFrames();
    }
    void Press(std::initializer_list<Key> keys) {
        // Keys all go down in the order given before any goes up, so {LeftControl, A} is a chord
        // with Control held when A arrives.
        std::ranges::for_each(keys, &InputFeed::KeyDown);
        std::ranges::for_each(keys, &InputFeed::KeyUp);
        RunFrames();
    }
    Action<> Count() {
        return {root, [this] { ++calls; }};
    }

    Ref<Node> root;
    // Not reset between the steps of a test, so a later check counts the earlier calls too.
    int calls = 0;
};

TEST_F(Controls, AGridWrapsSortsSkipsHiddenAndWaitsForTheDestroyed) {
    Show(R"(<Grid anchor="top-left" cell="100 50" perLine="2" sort="name">
              <Repeat each="d c b a"><Widget name="$i" size="100 50"/></Repeat><Widget name="aa" active="false"/></Grid>)");
    // Sorted by name and without the hidden "aa", the order is a, b, c, d at two per line: a is
    // first in the top line and d second in the next.
    EXPECT_TRUE(IsNear(At("Grid/a"), {0, 590, 100, 50}));
    EXPECT_TRUE(IsNear(At("Grid/d"), {100, 540, 100, 50}));
    root->Child("Grid/a")->Destroy();
    root->Child<ui::Grid>("Grid")->RepositionLater();
    RunFrames();
    // With a gone, b and c fill the top line and d starts the second.
    EXPECT_TRUE(IsNear(At("Grid/d"), {0, 540, 100, 50}));
}

TEST_F(Controls, AGridArrangedWhileHiddenStartsAtItsAnchorWhenShown) {
    // A page that lays out its list before it first shows: the first cell still lies at the list's top.
    Show(R"(<Node name="Page" active="false">
              <Panel name="List" size="200" clip="true" with="ScrollView">
                <Grid anchor="top" cell="200 50" arrangement="vertical">
                  <Repeat count="6"><Widget name="Row$i" size="200 50"/></Repeat></Grid></Panel></Node>)");
    // Arranged by hand while the page is still inactive, which is the case under test.
    root->Child<ui::Grid>("Page/List/Grid")->Reposition();
    root->Child<ui::ScrollView>("Page/List")->ResetPosition();
    root->Child("Page")->SetActive(true);
    RunFrames(2);
    // The row's top is at 370 + 50 = 420, the top of the list.
    EXPECT_TRUE(IsNear(At("Page/List/Grid/Row1"), {468, 370, 200, 50}));
}

TEST_F(Controls, ATablePacksUnequalChildrenAndFollowsATweener) {
    Show(R"(<Table anchor="top-left" columns="1" gap="10">
              <Widget name="A" size="80 30"><With type="TweenHeight" from="30" to="100" updateTable="true" enabled="false"/></Widget>
              <Widget name="B" size="40 20" pivot="bottom-right"/></Table>)");
    // A takes 30 from the top, the gap 10 and B 20: 640 - 60 = 580. B's pivot at its bottom right
    // does not shift it; its left side still lies at 0.
    EXPECT_TRUE(IsNear(At("Table/B"), {0, 580, 40, 20}));
    ui::Tweener::PlayGroup(root->Child("Table/A"));
    RunSeconds(1.1);
    // A has grown from 30 to 100, which pushes B down by the same 70.
    EXPECT_TRUE(IsNear(At("Table/B"), {0, 510, 40, 20}));
}

// With a cell size, a child's glow that reaches out of its cell leaves its neighbours where they would be without it.
TEST_F(Controls, ATableOfFixedCellsIgnoresWhatReachesOutOfThem) {
    Show(R"(<Table anchor="top-left" columns="1" cell="60 40">
              <Widget name="A" size="40 30"><Widget name="Glow" size="90 90"/></Widget>
              <Widget name="B" size="40 30"/></Table>)");
    // A cell is 60 x 40 and A is centred in it: 10 from the left, and 640 - 40 + 5 = 605. The glow
    // of 90 x 90 does not enter into it, and B lies exactly one cell lower.
    EXPECT_TRUE(IsNear(At("Table/A"), {10, 605, 40, 30}));
    EXPECT_TRUE(IsNear(At("Table/B"), {10, 565, 40, 30}));
}

TEST_F(Controls, AListFollowsADragAndGlidesAfterAFling) {
    const auto view = ShowList(12);
    root->Child<ui::Button>("List/Grid/Row3")->onClick += Count();
    // The press lands at y = 300, on Row3, which spans 270 to 320. A drag that starts on a button
    // must not click it. The 20 rest frames make this a drag without a fling.
    Stroke(kMiddle - Vec2{0, 20}, {0, 100}, 10, 20);
    RunSeconds(1);
    EXPECT_NEAR(view->GetNode()->LocalPosition().y, 100, 2);
    EXPECT_EQ(calls, 0);
    // The view's node has moved by 100, but the window that clips the rows stays where it was.
    EXPECT_TRUE(IsNear(At("List"), {468, 220, 200, 200}));

    view->onStopped += Count();
    // No rest frames, so the list keeps its speed when the finger lifts.
    Stroke(kMiddle, {0, 120}, 4);
    EXPECT_GT(view->Momentum().y, 0);
    RunSeconds(3);
    // Twelve rows are 600 high in a view of 200, so the glide ends at a scroll of 400 with the
    // last row on the lower edge.
    EXPECT_NEAR(At("List/Grid/Row12").y, 220, 0.5);
    EXPECT_NEAR(At("Bar/Handle").y, 220, 0.5);
    // The handle takes the share of the rows that shows: 200 / 600 of a bar 200 long.
    EXPECT_NEAR(At("Bar/Handle").height, 200 / 3.0, 0.5);
    // The glide reports its stop once, and the buttons have still not clicked.
    EXPECT_EQ(calls, 1);
}

TEST_F(Controls, AListPulledPastItsTopSaysSoAndComesBack) {
    const auto view = ShowList(2);
    float pulled = 0;
    view->onDragFinished += {root, [&] { pulled = view->OffsetToFit().y; }};
    // Two rows are only 100 high, so the list has nowhere to scroll and the whole pull goes past
    // its end.
    Stroke(kMiddle, {0, -150}, 10, 10);
    EXPECT_GT(pulled, 30);
    // The pull is damped: a finger that moved 150 shifts the rows by less than 100.
    EXPECT_LT(pulled, 100);
    RunSeconds(1);
    EXPECT_NEAR(At("List/Grid/Row1").YMax(), 420, 0.5);
    // The bar hides when all the rows fit.
    EXPECT_EQ(root->Child<ui::Widget>("Bar")->Alpha(), 0);
}

TEST_F(Controls, AListObeysTheWheelItsBarAndItsSpring) {
    const auto view = ShowList(12);
    InputFeed::MouseMove(kMiddle);
    InputFeed::Wheel(-1);
    RunSeconds(1);
    EXPECT_NEAR(view->GetNode()->LocalPosition().y, 90, 2);
    // The handle is pulled 300 along a bar only 200 long; the fraction must stop at 1.
    Stroke(At("Bar/Handle").Center(), {0, -300}, 5);
    EXPECT_EQ(view->Fraction().y, 1);
    view->SpringTo({0, 150}, 10, Count());
    RunSeconds(1.5);
    // A scroll of 150 is three rows of 50, which brings Row4 to the top.
    EXPECT_NEAR(At("List/Grid/Row4").YMax(), 420, 0.01);
    EXPECT_EQ(calls, 1);
    view->ResetPosition();
    EXPECT_NEAR(At("List/Grid/Row1").YMax(), 420, 0.01);
}

TEST_F(Controls, AFlickTurnsOnePage) {
    Show(R"(<Panel name="Book" size="400 200" clip="true" with="ScrollView" movement="horizontal">
              <Grid anchor="left" cell="400 200" with="CenterOnChild">
                <Repeat count="3"><Widget name="Page$i" size="400 200"/></Repeat></Grid></Panel>)");
    // The finger covers 60 of a page 400 wide. Page1 is still by far the nearest, so it is the
    // speed of the flick that turns the page.
    Stroke(kMiddle, {-60, 0}, 4);
    RunSeconds(2);
    EXPECT_EQ(root->Child<ui::CenterOnChild>("Book/Grid")->Centered()->Name(), "Page2");
    EXPECT_TRUE(IsNear(At("Book/Grid/Page2"), At("Book")));
}

// Pages that turn to the one chosen stop under a finger that lands on them, as a flung list does, and click nothing of
// what lies there; let go, they glide on to the page chosen.
TEST_F(Controls, PagesTurningStopUnderAFingerAndGoOnWhenItLifts) {
    Show(R"(<Panel name="Book" size="400 200" clip="true" with="ScrollView" movement="horizontal">
              <Grid anchor="left" cell="400 200" with="CenterOnChild">
                <Repeat count="3"><Widget name="Page$i" size="400 200" with="Button"/></Repeat></Grid></Panel>)");
    for (const char* page : {"Page1", "Page2", "Page3"})
        root->Child<ui::Button>(std::string("Book/Grid/") + page)->onClick += Count();
    const auto pages = root->Child<ui::CenterOnChild>("Book/Grid");
    pages->CenterOn(root->Child("Book/Grid/Page3"));
    // Three frames leave the pages on their way from Page1 to Page3, so the finger lands while
    // they move.
    RunFrames(3);
    EXPECT_TRUE(root->Child<ui::ScrollView>("Book")->CatchesAPress());
    InputFeed::FingerDown(0, kMiddle);
    RunFrames();
    // Taken one frame after the touch, and compared five frames later to show that the pages stand
    // still under the finger.
    const Rect caught = At("Book/Grid/Page2");
    RunFrames(5);
    EXPECT_TRUE(IsNear(At("Book/Grid/Page2"), caught));
    InputFeed::FingerUp(0, kMiddle);
    RunFrames();
    EXPECT_EQ(calls, 0);
    RunSeconds(2);
    // The touch only holds the turn up: the page chosen before is reached, not the one nearest to
    // where it stopped.
    EXPECT_EQ(pages->Centered()->Name(), "Page3");
    EXPECT_TRUE(IsNear(At("Book/Grid/Page3"), At("Book")));
    EXPECT_FALSE(root->Child<ui::ScrollView>("Book")->CatchesAPress());
}

TEST_F(Controls, AWrapListReachesItsLastEntryWithAFewRows) {
    Show(R"(<Panel name="List" size="200" clip="true" with="ScrollView">
              <WrapList anchor="top" offset="0 -25" itemSize="50" minIndex="-29">
                <Repeat count="7"><Widget size="200 50"/></Repeat></WrapList></Panel>)");
    Ref<Node> last;
    // Seven nodes serve all the entries, so a node stands for an entry only from the moment it is
    // filled with it. This keeps the node that was given entry -29.
    root->Child<ui::WrapList>("List/WrapList")->onFill = {root, [&](Ref<Node> row, int, int entry) {
                                                              if (entry == -29) last = row;
                                                          }};
    // Entries 0 to -29 are 30 * 50 = 1500 high, and 1500 - 200 = 1300 of that must be scrolled.
    // Twelve strokes of 150 make 1800, enough even if some of it is lost.
    for (int i = 0; i < 12; ++i) Stroke(kMiddle, {0, 150}, 10, 10);
    RunSeconds(2);
    // The last entry rests on the lower edge of the list, at 220.
    EXPECT_NEAR(last->GetComponent<ui::Widget>()->ScreenRect().y, 220, 0.5);
}

TEST_F(Controls, AButtonShowsItsPressAndADisabledOneHearsNoClick) {
    Show(R"(<Widget name="Ok" size="100 50" anchor="top-left" color="8080FF" with="Button"/>)");
    const auto button = root->Child<ui::Button>("Ok");
    const auto face = root->Child<ui::Widget>("Ok");
    const Rect rest = At("Ok");
    const Color color = face->GetColor();
    button->onClick += Count();
    ui::Listen(button->GetNode()).click = {root, [this] { ++calls; }};
    InputFeed::FingerDown(0, rest.Center());
    RunFrames();
    EXPECT_LT(face->GetColor().b, color.b);
    // The pressed button shrinks to 96 % about its centre: from 100 x 50 at (0, 590) to 96 x 48 at
    // (2, 591).
    EXPECT_TRUE(IsNear(At("Ok"), {2, 591, 96, 48}));
    InputFeed::FingerUp(0, rest.Center());
    RunSeconds(1);
    EXPECT_EQ(At("Ok"), rest);
    // The button's own event and the listener on the same node each heard the click once.
    EXPECT_EQ(calls, 2);

    button->SetInteractable(false);
    Tap("Ok");
    // Neither of the two hears a tap on the disabled button.
    EXPECT_EQ(calls, 2);
    button->SetInteractable(true);
    // The exact colour from before must return, with no trace of the pressed or disabled look.
    EXPECT_EQ(face->GetColor(), color);
    EXPECT_FALSE(face->IsGrey());
}

TEST_F(Controls, ACameraThatTakesNoMouseLetsItPassButStillHearsFingers) {
    Show(R"(<Widget name="Ok" size="96 48" with="Listener"/>)");
    ui::Listen(root->Child("Ok")).click = {root, [this] { ++calls; }};
    const auto mouseClick = [this] {
        InputFeed::MouseDown(engine::MouseButton::Left, At("Ok").Center());
        RunFrames(2);
        InputFeed::MouseUp(engine::MouseButton::Left, At("Ok").Center());
        RunSeconds(0.5);
    };
    mouseClick();
    EXPECT_EQ(calls, 1);

    const std::vector<Ref<ui::UiCamera>> cameras = ui::UiCamera::AllUi();
    // Without a camera the loop below would change nothing, so the test stops here.
    ASSERT_FALSE(cameras.empty());
    for (const Ref<ui::UiCamera>& camera : cameras) camera->useMouse = false;
    mouseClick();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ui::Events::HitAt(At("Ok").Center(), true));
    // The same element on the same cameras still answers a finger.
    Tap("Ok");
    EXPECT_EQ(calls, 2);

    for (const Ref<ui::UiCamera>& camera : cameras) camera->useMouse = true;
    mouseClick();
    EXPECT_EQ(calls, 3);
}

TEST_F(Controls, OneToggleOfAGroupIsOn) {
    Show(R"(<Node name="Tabs" layout="row"><Repeat each="A B">
              <Widget name="$i" size="50" with="Toggle" group="1" whenOn="Mark"><Node name="Mark"/></Widget></Repeat></Node>
            <Widget name="Elsewhere" size="9" anchor="top" with="Toggle" group="1" on="true"/>)");
    root->Child<ui::Toggle>("Tabs/A")->onChange += {root, [this] { ++calls; }};
    for (const char* tab : {"Tabs/A", "Tabs/A", "Tabs/B"}) Tap(tab);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(root->Child("Tabs/A/Mark")->IsActive());
    EXPECT_TRUE(root->Child("Tabs/B/Mark")->IsActive());
    // Elsewhere has the same group number but another parent, and the taps on the tabs leave it
    // on.
    EXPECT_TRUE(root->Child<ui::Toggle>("Elsewhere")->IsOn());
}

TEST_F(Controls, ADropDownSaysEachTimeItOpens) {
    Show(R"(<Widget name="Sort" size="100 30" anchor="top" with="DropDown" menu="Menu" row="Menu/Grid/Row">
              <Panel name="Menu" size="6000" hit="true" active="false">
                <Grid name="Grid" cell="100 30" arrangement="vertical">
                  <Widget name="Row" size="100 30" hit="true" active="false"><Label name="Label"/></Widget>
                </Grid></Panel></Widget>)");
    const auto drop = root->Child<ui::DropDown>("Sort");
    drop->items = {"Level", "Power"};
    bool shownWhenTold = false;
    // Records whether the menu counts as open at the moment of the call, since a hearer may want
    // to use the rows at once.
    drop->onOpened += {root, [&] {
                           ++calls;
                           shownWhenTold = drop->IsOpen();
                       }};
    Tap("Sort");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(shownWhenTold);
    // A tap beside the rows closes it, and that is no opening.
    Tap("Sort/Menu");
    EXPECT_FALSE(drop->IsOpen());
    EXPECT_EQ(calls, 1);
    // Opening from code is reported like opening by a tap.
    drop->Open();
    EXPECT_EQ(calls, 2);
}

TEST_F(Controls, ASliderStepsAndReportsOnlyChanges) {
    Show(R"(<Widget name="S" size="200 40" with="Slider" bar="Fill" thumb="Thumb" steps="5">
              <Widget name="Fill" fill="0"/><Widget name="Thumb" size="20"/></Widget>)");
    const auto slider = root->Child<ui::Slider>("S");
    slider->onChange += {root, [this] { ++calls; }};
    // Five steps are the values 0, 0.25, 0.5, 0.75 and 1. The press at the middle gives 0.5, and
    // the end at x = 623 is (623 - 468) / 200 = 0.775, which snaps to 0.75. The many moves between
    // make just these two reports.
    Stroke(kMiddle, {55, 0}, 11);
    EXPECT_EQ(slider->Value(), 0.75f);
    EXPECT_EQ(calls, 2);
    // 0.75 of a width of 200 is 150, and the thumb is centred on that end, at 468 + 150 = 618.
    EXPECT_TRUE(IsNear(At("S/Fill"), {468, 300, 150, 40}));
    EXPECT_NEAR(At("S/Thumb").Center().x, 618, 0.01);
    // Comparisons with NaN are false, so it can slip through a plain clamp. Here it has to end as
    // 0, which the bar's width shows below.
    slider->SetValue(NAN);
    const auto copy = slider->GetNode()->Clone(root)->GetComponent<ui::Slider>();
    // The clone must move its own bar: its full width of 200 may not show on the original, which
    // stays at 0.
    copy->SetValue(1);
    EXPECT_EQ(copy->bar->Width(), 200);
    EXPECT_EQ(slider->bar->Width(), 0);
}

TEST_F(Controls, AnInputEditsPastesComposesAndSubmits) {
    Show(
        R"(<Widget name="In" size="300 40" with="TextInput" limit="8"><Label name="L" text="Name" fill="4" align="left"/></Widget>)");
    const auto input = root->Child<ui::TextInput>("In");
    const auto label = root->Child<ui::Label>("In/L");
    input->onSubmit += Count();
    Tap("In");
    // Square brackets are plain text in an input.
    Type("[b]x");
    Press({Key::Left});
    // The caret stands before the x, so this removes the "]" and leaves "[bx".
    Press({Key::Backspace});
    // Text still being composed shows at the caret, between "[b" and "x". Typing the finished
    // character then takes its place.
    InputFeed::Composition("xing");
    RunFrames();
    EXPECT_EQ(label->Text(), "[bxingx");
    Type("星");
    EXPECT_EQ(input->Value(), "[b星x");

    engine::Device::SetClipboard("one\ntwo three");
    Press({Key::LeftControl, Key::A});
    Press({Key::LeftControl, Key::V});
    // The paste replaces the selected text, turns the line break into a space and is cut at the
    // limit of 8 characters, the last of which is the space.
    EXPECT_EQ(input->Value(), "one two ");
    // Enter submits, gives up the focus and ends the text entry.
    Press({Key::Enter});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(input->IsFocused());
    EXPECT_FALSE(InputFeed::TextEntryArea());
    input->SetValue("");
    // An empty input shows the text that its label had at first.
    EXPECT_EQ(label->Text(), "Name");
}

TEST_F(Controls, AnInputValidatesAndKeepsItsCaretInView) {
    Show(
        R"(<Widget name="In" size="100 30" with="TextInput" validation="decimal"><Label name="L" fill="0" align="left"/></Widget>)");
    const auto input = root->Child<ui::TextInput>("In");
    Tap("In");
    // A minus counts only at the start and a point only once, so "-1a-.5.0" comes out as "-1.50".
    // With the sevens and the 9 the value is 46 characters long, far too wide for the field.
    Type("-1a-.5.0" + std::string(40, '7') + "9");
    EXPECT_TRUE(input->Value().starts_with("-1.507"));
    // The label holds just the part in view, here the end, where the caret is. Home brings the
    // beginning back.
    EXPECT_TRUE(root->Child<ui::Label>("In/L")->Text().ends_with("79"));
    EXPECT_LE(At("In/L/Caret").x, At("In").XMax());
    Press({Key::Home});
    EXPECT_TRUE(root->Child<ui::Label>("In/L")->Text().starts_with("-1."));
}

// A Japanese keyboard types full-width digits, which a number input dropped: a count of "１２" came out empty. Other
// full-width signs stay out, and a text input keeps the digits as typed.
TEST_F(Controls, ANumberInputTakesFullWidthDigits) {
    Show(R"(<Widget name="Count" size="100 30" with="TextInput" validation="integer" limit="4">
              <Label name="L" fill="0" align="left"/></Widget>
            <Widget name="Rate" size="100 30" offset="0 100" with="TextInput" validation="decimal">
              <Label name="L" fill="0" align="left"/></Widget>
            <Widget name="Name" size="100 30" offset="0 -100" with="TextInput"><Label name="L" fill="0" align="left"/></Widget>)");
    const auto count = root->Child<ui::TextInput>("Count");
    Tap("Count");
    // The letter and the plus sign are dropped and do not use up the limit of 4, so the digits 1
    // to 4 fit and the 5 does not.
    Type("１２ａ３＋４５");
    EXPECT_EQ(count->Value(), "1234");
    // A value set from code is converted too, and its leading zero stays.
    count->SetValue("０９");
    EXPECT_EQ(count->Value(), "09");
    Tap("Rate");
    Type("２.５０");
    EXPECT_EQ(root->Child<ui::TextInput>("Rate")->Value(), "2.50");
    Tap("Name");
    Type("ベガ１");
    EXPECT_EQ(root->Child<ui::TextInput>("Name")->Value(), "ベガ１");
}

TEST_F(Controls, ACountsInputSelectsAllAtTheTouchThatFocusesItAndPlacesTheCaretAtTheNext) {
    Show(R"(<Widget name="In" size="100 30" with="TextInput" validation="integer" selectsAllOnFocus="true">
              <Label name="L" fill="0" align="left"/></Widget>
            <Widget name="Away" size="50" offset="0 200" with="Button"/>)");
    const auto input = root->Child<ui::TextInput>("In");
    input->SetValue("300");
    // Touched at its left, where the caret would stand before the first digit.
    const Vec2 left{At("In").x + 2, At("In").Center().y};
    // The touch that gives the focus selects "300", so the 5 replaces it all.
    Stroke(left, {}, 1);
    Type("5");
    EXPECT_EQ(input->Value(), "5");
    RunSeconds(1);  // not a double tap, which selects all
    // The input already has the focus, so this touch only sets the caret, and the 2 goes in front
    // of the 5.
    Stroke(left, {}, 1);
    Type("2");
    EXPECT_EQ(input->Value(), "25");

    input->selectsAllOnFocus = false;
    // The focus must go elsewhere first, or the next touch would not be a focusing one.
    Tap("Away");
    RunSeconds(1);
    Stroke(left, {}, 1);
    // With the option off, the focusing touch sets the caret at once: 1 before "25".
    Type("1");
    EXPECT_EQ(input->Value(), "125");
}

TEST_F(Controls, ATextListDropsItsOldestParagraph) {
    Show(R"(<Label name="Log" with="TextList" maxParagraphs="2"/>)");
    for (const char* line : {"a", "b", "c"}) root->Child<ui::TextList>("Log")->Add(line);
    // The third paragraph pushes out the first.
    EXPECT_EQ(root->Child<ui::Label>("Log")->Text(), "b\nc");
}

TEST_F(Controls, ATweenerWaitsTurnsRoundMidwayAndFinishesOnce) {
    Show(R"(<Widget name="W"><With type="TweenAlpha" from="0" to="1" delay="0.5" enabled="false"/></Widget>)");
    const auto fade = root->Child<ui::TweenAlpha>("W");
    fade->onFinished += Count();
    fade->Replay();
    RunSeconds(1);
    // Half a second of delay and half a second of a fade that lasts one: the value is 0.5.
    EXPECT_NEAR(fade->Value(), 0.5f, 0.02f);
    fade->PlayReverse();
    RunSeconds(1);
    EXPECT_EQ(fade->Value(), 0);
    // The way forward was broken off and reports nothing; only the way back finishes.
    EXPECT_EQ(calls, 1);

    // This takes over the tweener already on the node, so fade shows its value. After 1.75 s it is
    // 0.75 into the way back, at 0.25; the old delay of 0.5 s no longer counts, or the value would
    // be 0.75.
    ui::TweenTo<ui::TweenAlpha>(root->Child("W"), 1, 1)->repeat = ui::Tweener::Repeat::PingPong;
    RunSeconds(1.75);
    EXPECT_NEAR(fade->Value(), 0.25f, 0.02f);
}

TEST_F(Controls, AUvTweenerSweepsOrStepsThroughFramesAndReportsItsFinish) {
    Show(R"(<Picture name="P" size="64"><With type="TweenUv" from="0 0 0.5 1" to="0.5 0 0.5 1" duration="1"
                                                enabled="false"/></Picture>)");
    const auto sweep = root->Child<ui::TweenUv>("P");
    const auto picture = root->Child<ui::Picture>("P");
    sweep->onFinished += Count();
    sweep->Replay();
    RunSeconds(0.5);
    // Halfway from 0 to 0.5. The width is the same at both ends and so does not change.
    EXPECT_NEAR(picture->Uv().x, 0.25f, 0.02f);
    EXPECT_EQ(picture->Uv().width, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(picture->Uv().x, 0.5f);
    EXPECT_EQ(calls, 1);

    // A sheet of four frames shows whole frames only, and the last one at the end.
    sweep->frames = 4;
    // At 0.3 of the time 0.3 * 4 = 1.2, so the second frame shows, from 0.25 and a quarter wide.
    sweep->Replay();
    RunSeconds(0.3);
    EXPECT_EQ(picture->Uv().x, 0.25f);
    EXPECT_EQ(picture->Uv().width, 0.25f);
    RunSeconds(1);
    // The end must show the fourth frame, at 0.75, and not step on to 1.
    EXPECT_EQ(picture->Uv().x, 0.75f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Controls, PlayTweenShowsItsTargetAndHidesItAfterTheWayBack) {
    Show(
        R"(<Widget name="Tab" size="50" hit="true" with="PlayTween" target="../Menu" direction="toggle" hide="after-reverse"/>
            <Widget name="Menu" size="10" offset="100 0" active="false">
              <With type="TweenPosition" to="0 50" relative="true" duration="0.2" enabled="false"/>
              <With type="TweenScale" to="2" duration="0.3" enabled="false"/></Widget>)");
    root->Child<ui::PlayTween>("Tab")->onFinished += Count();
    Tap("Tab");
    // The target is relative: (0, 50) is added to the offset of (100, 0).
    EXPECT_TRUE(Vec3::Near(root->Child("Menu")->LocalPosition(), {100, 50, 0}, 0.01f));
    // Two tweens of 0.2 s and 0.3 s played, but the end is reported once for both.
    EXPECT_EQ(calls, 1);
    Tap("Tab");
    // The second tap plays them backwards, and the menu is hidden when they are done.
    EXPECT_FALSE(root->Child("Menu")->IsActive());
}

TEST_F(Controls, ASkeletonBendsItsBonesAndTintsItsSlots) {
    Show(
        R"(<Skeleton start="wave"><Clip name="wave"><Track path="Arm" turn="0: 0; 1: 90"/><Track path="Arm/Hand" alpha="0: 0; 1: 1"/></Clip>
              <Node name="Arm" position="0 0"><Widget name="Hand" size="10" position="100 0" color="FF8000"/></Node></Skeleton>)");
    RunSeconds(1);
    // The hand lies 100 to the right of the arm's pivot; the arm's turn of 90 degrees carries it
    // to 100 above.
    EXPECT_TRUE(Vec2::Near(At("Skeleton/Arm/Hand").Center(), kMiddle + Vec2{0, 100}, 0.1f));
    // The same tint is set twice on purpose. It must apply to the slot's own colour, red 1 * 0.5 =
    // 0.5; applied to the tinted one it would give 0.25.
    for (int i = 0; i < 2; ++i) root->Child<ui::Skeleton>("Skeleton")->SetTint(Color::Gray());
    EXPECT_EQ(root->Child<ui::Widget>("Skeleton/Arm/Hand")->GetColor().r, 0.5f);
}
