/*
 * Tests where elements end up in the window through their attributes, their pins and what code
 * does to them later. Screen rectangles are x, y, width and height from the bottom-left corner,
 * with the layout's 1136 x 640 scaled by the smaller of the window's two ratios. Plain placement
 * is checked right after the window changes, while pins and followed points are checked after
 * RunFrames. Attributes that make no sense have to fail while the screen loads.
 */
#include <gmock/gmock.h>

#include "Screens.h"
#include "harness/Frames.h"
#include "platform/render/Screen.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Label.h"

namespace {

// A fill lists left, top, right and bottom: "1 2 3 4" leaves 1136 - 1 - 3 = 1132 by 640 - 2 - 4 =
// 634, starting at 1, 4. A hidden child still takes its room in a column: 20 + 4 + 20 and twice
// the padding of 8 make 60.
TEST(Placing, PutsElementsWhereTheirAttributesSay) {
    const struct {
        const char* elements;
        Rect expected;
    } cases[] = {
        {R"(<Widget name="A" size="100 40"/>)", {518, 300, 100, 40}},
        {R"(<Widget name="A" size="100 40" anchor="top-left" offset="10 -20"/>)", {10, 580, 100, 40}},
        {R"(<Widget name="A" size="100 40" anchor="right" pivot="bottom-left" margin="8"/>)", {1028, 300, 100, 40}},
        {R"(<Widget name="A" fill="1 2 3 4"/>)", {1, 4, 1132, 634}},
        {R"(<Widget name="A" size="50% *" anchor="left" margin="0 20"/>)", {0, 20, 568, 600}},
        {R"(<Node><Widget name="A" size="10" anchor="bottom-left"/></Node>)", {0, 0, 10, 10}},
        {R"(<Node anchor="top"><Widget name="A" size="10" anchor="top"/></Node>)", {563, 630, 10, 10}},
        {R"(<Widget name="A" size="10" position="100 50"/>)", {663, 365, 10, 10}},
        {R"(<Node layout="row" fill="0" gap="10" padding="20" items="start">
              <Widget size="76 30"/><Widget fill="0"/><Widget name="A" size="3* 30"/><Widget size="* 30"/></Node>)",
         {106, 590, 750, 30}},
        {R"(<Node layout="column" size="100 *" justify="end"><Widget name="A" size="* 30"/><Widget size="20"/></Node>)",
         {518, 20, 100, 30}},
        {R"(<Node layout="row" fill="0" justify="spread"><Widget size="10"/><Widget name="A" size="10"/></Node>)",
         {1126, 315, 10, 10}},
        {R"(<Widget name="A" layout="column" gap="4" padding="8" anchor="bottom-left">
              <Widget size="50 20"/><Widget size="70 20" active="false"/></Widget>)",
         {0, 0, 86, 60}},
        {R"(<Node columns="2" gap="10 5" anchor="top-left"><Widget size="20"/><Widget size="20"/><Widget size="20"/>
              <Widget name="A" size="20"/></Node>)",
         {30, 595, 20, 20}},
    };
    // In the row with stars, the child with a fill stays out of the flow. The rest leaves 1136 -
    // 40 - 76 - 2 * 10 = 1000 to share, so "3*" gets 750 and "*" gets 250, and A begins at 20 + 76
    // + 10 = 106.
    for (const auto& [elements, expected] : cases) {
        const Ref<Node> widget = ShowScreen(elements)->FindDescendant("A");
        EXPECT_TRUE(IsNear(ScreenRectOf(widget, "."), expected)) << elements;
    }
}

TEST(Placing, FollowsTheWindowsShapeAndKeepsWhatCodeDid) {
    const Ref<Node> root = ShowScreen(R"(
        <Widget name="Bar" size="* 40" anchor="top"><Widget name="Close" size="40" anchor="right" active="false"/></Widget>)");
    const Ref<Node> bar = root->Child("Bar");
    // A move made by code is kept as a distance in layout units, on top of the place that the
    // anchor gives.
    bar->SetLocalPosition(bar->LocalPosition() + Vec3(0, -10, 0));

    // The scale is min(2800 / 1136, 1280 / 640) = 2, so the bar is 80 high and the move counts 20:
    // 1280 - 80 - 20 = 1180. The button is hidden during the change and must still be in place
    // once shown.
    engine::Screen::SetSize(2800, 1280);
    root->Child("Bar/Close")->SetActive(true);
    EXPECT_TRUE(IsNear(ScreenRectOf(root, "Bar"), {0, 1180, 2800, 80}));
    EXPECT_TRUE(IsNear(ScreenRectOf(root, "Bar/Close"), {2720, 1180, 80, 80}));

    engine::Screen::SetSize(1136, 852);
    EXPECT_TRUE(IsNear(ScreenRectOf(root, "Bar/Close"), {1096, 802, 40, 40}));
    EXPECT_TRUE(IsNear(ScreenRectOf(ShowScreen(R"(<Widget name="A" fill="0"/>)"), "A"), {0, 0, 1136, 852}));
}

// Built in one window and shown in others, a corner's element stays in its corner at its size.
TEST(Placing, APinToTheScreenKeepsTheLayoutsPlaceWhateverTheFirstShape) {
    const Vec2 sizes[] = {{1136, 640}, {2400, 1080}, {1024, 768}, {1136, 640}};
    const auto resize = [](Vec2 size) { engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y)); };
    for (const Vec2 first : sizes) {
        resize(first);
        const Ref<Node> root = ShowScreen(R"(
            <Widget name="Corner" size="300 120" anchor="top-left" pin="screen"/>
            <Widget name="Bar" size="690 40" anchor="top-right" offset="-10 -6" pin="screen"/>
            <Widget name="Side" size="84 *" anchor="right" pin="screen"/>)");
        for (const Vec2 screen : sizes) {
            resize(screen);
            // Pins are read after a frame has run, so that they have followed the new size.
            RunFrames();
            // The size of one layout unit in pixels. At 2400 x 1080 it is 1.6875, which makes the
            // corner 506.25 x 202.5.
            const float unit = std::min(screen.x / 1136, screen.y / 640);
            const std::string shapes =
                fmt::format("built at {}x{}, shown at {}x{}", first.x, first.y, screen.x, screen.y);
            EXPECT_TRUE(IsNear(ScreenRectOf(root, "Corner"), {0, screen.y - 120 * unit, 300 * unit, 120 * unit}))
                << shapes;
            EXPECT_TRUE(
                IsNear(ScreenRectOf(root, "Bar"), {screen.x - 700 * unit, screen.y - 46 * unit, 690 * unit, 40 * unit}))
                << shapes;
            EXPECT_TRUE(IsNear(ScreenRectOf(root, "Side"), {screen.x - 84 * unit, 0, 84 * unit, screen.y})) << shapes;
        }
        // Removed at once, so that the screen built for the next shape stands alone.
        root->DestroyNow();
    }
}

TEST(Placing, PinsFollowAWidgetThatGrowsWhateverTheirOrder) {
    // A pin names a side, the element it follows, a fraction of that element's width and a
    // distance. The icon follows the plate and the plate follows the text, but they are declared
    // the other way round, so taking them in that order would leave the icon a step behind.
    const Ref<Node> root = ShowScreen(R"(
        <Widget name="Icon" size="20" pin="left: ../Plate 1 4"/>
        <Widget name="Plate" size="10" pin="left: ../Text 0 -8; right: ../Text 1 8"/>
        <Label name="Text" anchor="left" offset="100 0"/>)");
    const auto text = root->Child<ui::Label>("Text");
    text->SetText("Grown");
    RunFrames();
    // The text begins at 100, so the plate runs from 92 to 108 plus the text's width, and the icon
    // starts 4 further on.
    EXPECT_TRUE(IsNear(ScreenRectOf(root, "Plate"), {92, 315, text->Width() + 16, 10}));
    EXPECT_TRUE(IsNear(ScreenRectOf(root, "Icon"), {112 + text->Width(), 310, 20, 20}));
}

TEST(Placing, PinsInPlaceSurviveCloningAndAScaleOfZero) {
    const Ref<Node> root =
        ShowScreen(R"(<Widget name="Frame" size="200"><Widget name="In" fill="10" pin="parent"/></Widget>)");
    const Ref<Node> copy = root->Child("Frame")->Clone(root);
    // A scale of 0 cannot be undone by dividing, so the inner size must not be worked out from
    // places on the screen.
    copy->SetLocalScale(0);
    copy->GetComponent<ui::Widget>()->SetSize(400, 100);
    RunFrames();
    EXPECT_EQ(copy->Child<ui::Widget>("In")->Size(), Vec2(380, 80));
    // The original stays at 200 - 2 * 10 = 180, which shows that the copy's pin follows the copy's
    // own frame.
    EXPECT_EQ(root->Child<ui::Widget>("Frame/In")->Size(), Vec2(180, 180));
}

TEST(Placing, FollowsAPointOfTheSceneUntilItIsBehindTheCamera) {
    const Ref<Node> eye = Node::Create("Eye");
    eye->SetTag("MainCamera");
    const auto camera = eye->AddComponent<engine::Camera>();
    const Ref<Node> ship = Node::Create("Ship");
    const auto bar = ShowScreen(R"(<Widget name="Bar" size="60 8"/>)")->Child<ui::Widget>("Bar");
    bar->Anchors()->Follow(ship);

    ship->SetPosition({2, 1, 10});
    RunFrames();
    // The bar is centred on the point, hence half of its 60 x 8 is taken off.
    EXPECT_TRUE(IsNear(bar->ScreenRect(), {camera->WorldToScreen(ship->Position()).XY() - Vec2(30, 4), {60, 8}}));
    ship->SetPosition({0, 0, -10});
    RunFrames();
    // Dividing by a negative depth alone would put a point straight behind the camera in the
    // middle of the window, so it needs a case of its own.
    EXPECT_FALSE(bar->ScreenRect().Overlaps({0, 0, 1136, 640}));
}

TEST(Placing, MeasuresBranchesAndWhatAPanelMustScroll) {
    const Ref<Node> root = ShowScreen(R"(
        <Panel name="View" size="100" clip="true">
          <Widget size="20" position="0 -100" scale="2"/><Widget size="20" position="0 20"/>
          <Widget size="900" active="false"/>
        </Panel>)");
    const auto view = root->Child<ui::Panel>("View");
    const Rect content = ui::BoundsOf(view->GetNode());
    // The scaled child spans -120 to -80 and the other 10 to 30, which gives 150 in height.
    // Neither the hidden child nor the panel's own box counts.
    EXPECT_TRUE(IsNear(content, {-20, -120, 40, 150}));
    // The content is higher than the view, so its top is brought to the view's top, from 30 to 50,
    // and the rest hangs out below.
    EXPECT_EQ(view->OffsetToContain(content), Vec2(0, 20));
    // Seen from outside, a panel that clips counts as its own box, whatever its children reach.
    EXPECT_TRUE(IsNear(ui::BoundsOf(root), {-50, -50, 100, 100}));
}

TEST(Placing, NamesTheLineAndAttributeOfAMistake) {
    for (const std::string attribute : {R"(size="1 2 3")", R"(size="-4")", R"(anchor="middle")", R"(margin="1 2 3")",
                                        R"(columns="0")", R"(pin="left: Nobody 0 0")", R"(pin="left: ..")"}) {
        const auto load = [&] { ShowScreen("\n<Widget " + attribute + "/>"); };
        EXPECT_THAT(load, testing::ThrowsMessage<engine::ParseError>(
                              testing::HasSubstr("screen.xml:2: " + attribute.substr(0, attribute.find('=')))));
    }
}

}  // namespace
