#include <functional>

#include "Screens.h"
#include "harness/Frames.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Component.h"
#include "platform/ui/Events.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"

namespace {

using engine::InputFeed;

constexpr Vec2 kMiddle{568, 320};

std::string heard;

class Recorder : public ui::Control {
public:
    DragRole role = DragRole::Watches;
    bool secondTap = false;

    DragRole RoleInDrags() const override { return role; }
    bool TakesSecondTap() const override { return secondTap; }
    void OnPress(bool pressed) override { Note(pressed ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnDoubleClick() override { Note("double"); }
    void OnDragStart() override { Note("start"); }
    void OnDrag(Vec2 delta) override { Note("drag" + std::to_string(static_cast<int>(delta.x))); }
    void OnDragEnd() override { Note("end"); }
    void OnDrop(Ref<Node> dragged) override { Note("drop" + dragged->Name()); }
    void OnSelect(bool selected) override { Note(selected ? "select" : "deselect"); }
    void OnScroll(float) override { Note("wheel"); }

private:
    void Note(const std::string& what) { heard += GetNode()->Name() + "." + what + " "; }
};

/// Plays one finger through the points and returns what the recorders heard.
std::string Stroke(std::initializer_list<Vec2> points) {
    heard.clear();
    InputFeed::FingerDown(0, *points.begin());
    for (const Vec2 point : points) {
        InputFeed::FingerMove(0, point);
        RunFrames();
    }
    InputFeed::FingerUp(0, *std::rbegin(points));
    RunFrames();
    return heard;
}

std::string HitName() {
    const Ref<Node> hit = ui::Events::HitAt(kMiddle);
    return hit ? hit->Name() : "";
}

TEST(TouchRouting, TheTopmostShownBoxIsHit) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Widget name="A" hit="true"/><Widget name="B" hit="true"/><Widget name="C"/>)", "B"},
        {R"(<Widget depth="1"><Widget name="A" hit="true"/></Widget><Widget name="B" hit="true"/>)", "A"},
        {R"(<Panel><Widget name="A" hit="true"/></Panel><Widget name="B" depth="9" hit="true"/>)", "A"},
        {R"(<Panel depth="-1"><Widget name="A" hit="true"/></Panel><Node name="B" size="9" hit="true"/>)", "B"},
        {R"(<Panel alpha="0"><Widget name="A" hit="true"/></Panel>)", ""},
        {R"(<Panel clip="true" size="10" offset="50 0"><Panel><Widget name="A" size="500" hit="true"/></Panel></Panel>)",
         ""},
        {R"(<Widget name="A" size="10" offset="20 0" hit="44"/>)", "A"},
        {R"(<Widget name="A" size="10" offset="0 30" hit="10 70 0 -30"/>)", "A"},
        {R"(<Widget name="A" size="10" offset="0 30" hit="10 70 0 30"/>)", ""},
        {R"(<Widget name="A" size="200 10" offset="0 60" rotation="0 0 90" scale="1 1 0" hit="true"/>)", "A"},
        {R"(<Widget name="A" scale="0" hit="true"/>)", ""},
        {R"(<Widget name="A" hit="true"/><Panel name="B" with="ScrollView" hit="false"/>)", "A"},
    };
    for (const auto& [elements, expected] : cases) {
        const Ref<Node> root = ShowScreen(elements);
        EXPECT_EQ(HitName(), expected) << elements;
        root->DestroyNow();
    }
}

TEST(TouchRouting, PanelsOfAllRootsAreSortedTogether) {
    const Ref<Node> first = ShowScreen(R"(<Panel name="A" hit="true"/>)");
    ShowScreen(R"(<Panel name="B" hit="true"/>)");
    EXPECT_EQ(HitName(), "B");
    first->Child<ui::Panel>("A")->SetDepth(5);
    EXPECT_EQ(HitName(), "A");
    first->GetComponent<ui::Root>()->GetCamera()->SetEnabled(false);
    EXPECT_EQ(HitName(), "B");
}

// A root that takes no touches, as one that fades out, lets them reach the roots below it, and takes them again after.
TEST(TouchRouting, ARootThatTakesNoTouchesLetsThemThrough) {
    ShowScreen(R"(<Panel name="A" hit="true"/>)");
    const Ref<Node> top = ShowScreen(R"(<Panel name="B" hit="true"/>)");
    const Ref<ui::Root> root = top->GetComponent<ui::Root>();
    root->takesTouches = false;
    EXPECT_EQ(HitName(), "A");
    root->takesTouches = true;
    EXPECT_EQ(HitName(), "B");
}

TEST(TouchRouting, TapsAndDragsArriveInOrder) {
    const Ref<Node> root =
        ShowScreen(R"(<Widget name="A" size="50" hit="true"/><Widget name="B" size="50" offset="100 0" hit="true"/>)");
    for (const Ref<Node>& child : root->Children()) child->AddComponent<Recorder>();
    root->Child("A")->GetComponent<Recorder>()->secondTap = true;

    EXPECT_EQ(Stroke({kMiddle, kMiddle + Vec2(4, 0)}), "A.select A.press A.release A.click ");
    EXPECT_EQ(Stroke({kMiddle}), "A.press A.release A.click A.double ");
    EXPECT_EQ(Stroke({kMiddle, kMiddle + Vec2(4, 0), kMiddle + Vec2(20, 0), kMiddle + Vec2(100, 0)}),
              "A.press A.start A.drag20 A.drag80 A.end A.release B.dropA ");
    EXPECT_EQ(Stroke({{5, 5}}), "A.deselect ");
    EXPECT_FALSE(ui::Events::IsPointerOverUi());
}

// A release clicks what the finger pressed only while that is still the top part under it: a window that an answer
// opens over the button before the finger lifts takes the release, as it would take a new press there.
TEST(TouchRouting, AReleaseClicksOnlyWhatStillLiesOnTopUnderTheFinger) {
    const Ref<Node> root = ShowScreen(R"(<Widget name="A" size="100 50" with="Button"/>)");
    const Ref<Node> button = root->Child("A");
    button->AddComponent<Recorder>();
    struct Case {
        const char* what;
        std::function<Ref<Node>()> comeOver;
        Vec2 at = kMiddle;
        bool clicks = true;
    };
    const auto window = [](bool takesTouches) {
        return [takesTouches] {
            const Ref<Node> over = ShowScreen(R"(<Panel name="W" hit="true"/>)");
            over->GetComponent<ui::Root>()->takesTouches = takesTouches;
            return over;
        };
    };
    const Case cases[] = {
        {"nothing", [] { return Ref<Node>(); }},
        {"a window", window(true), kMiddle, false},
        {"a window that takes no touches", window(false)},
        {"a part of the button's own",
         [&] {
             const Ref<Node> screen = ShowScreen(R"(<Widget name="Part" size="20" depth="1" hit="true"/>)");
             const Ref<Node> part = screen->Child("Part");
             part->SetParent(button, engine::Keep::Local);
             screen->DestroyNow();
             return part;
         }},
        // The button shrinks under the finger while pressed; a press at its edge still clicks.
        {"nothing, at the edge", [] { return Ref<Node>(); }, kMiddle + Vec2(49, 0)},
    };
    for (const Case& test : cases) {
        heard.clear();
        InputFeed::FingerDown(0, test.at);
        RunFrames();
        const Ref<Node> over = test.comeOver();
        RunFrames();
        InputFeed::FingerUp(0, test.at);
        RunFrames(30);
        EXPECT_EQ(heard.find("A.click") != std::string::npos, test.clicks) << test.what << ": " << heard;
        if (over) over->DestroyNow();
    }
}

TEST(TouchRouting, AGathererGetsTheDragsBelowItUnlessTheyAreKept) {
    const Ref<Node> root = ShowScreen(R"(<Node name="List"><Widget name="Row" hit="true"/></Node>)");
    root->Child("List")->AddComponent<Recorder>()->role = ui::Control::DragRole::Gathers;
    EXPECT_EQ(Stroke({kMiddle, kMiddle + Vec2(30, 0)}), "List.press List.start List.drag30 List.end List.release ");

    heard.clear();
    InputFeed::MouseMove(kMiddle);
    InputFeed::Wheel(1);
    RunFrames(5);
    EXPECT_EQ(heard, "List.wheel ");

    root->Child("List/Row")->AddComponent<Recorder>()->role = ui::Control::DragRole::Keeps;
    EXPECT_EQ(Stroke({kMiddle, kMiddle + Vec2(30, 0)}).find("List"), std::string::npos);
}

TEST(TouchRouting, ListenersIgnoreABounceAndMayCloseTheirWindow) {
    const Ref<Node> root = ShowScreen(R"(<Widget name="A"/>)");
    int clicks = 0;
    ui::Listener& listener = ui::Listen(root->Child("A"));
    listener.click = {root, [&] { clicks += 100; }};
    listener.click = {root, [&] { clicks += ui::Events::CurrentTouch()->position == kMiddle; }};
    Stroke({kMiddle});
    EXPECT_TRUE(listener.IsDeaf()) << "a click at once is a bounce";
    Stroke({kMiddle});
    EXPECT_EQ(clicks, 1);
    RunFrames(static_cast<int>(ui::Listener::kRepeatGuard * 60) + 2);
    EXPECT_FALSE(listener.IsDeaf());
    listener.bBlockMultiClick = false;
    Stroke({kMiddle});
    EXPECT_EQ(clicks, 2);

    listener.press = {root, [&] { root->DestroyNow(); }};
    Stroke({kMiddle});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(ui::Events::IsPointerOverUi()) << "the tap must not fall through to the scene";
}

/// What the recorders heard of a tap at a point.
std::string Tap(Vec2 point) {
    return Stroke({point});
}

// The second of a double tap acts only on what was under the finger as the first began: where the first has closed
// its window or opened another thing there, or made the control under it about something else, the second is let go.
// A control that takes a second tap keeps it, a tap elsewhere on what lay there before is a tap of its own, and once
// a phone's double tap is over every tap counts.
TEST(TouchRouting, TheSecondOfADoubleTapReachesOnlyWhatLayUnderTheFinger) {
    constexpr Vec2 kElsewhere = kMiddle + Vec2(200, 0);
    struct Case {
        const char* what;
        /// What the first tap on A does.
        std::function<void(const Ref<Node>& root)> tap;
        bool secondTap = false;
        Vec2 second = kMiddle;
        double pause = 0;
        const char* heard;
    };
    const Case cases[] = {
        {"A closes, and B comes up under the finger", [](const Ref<Node>& root) { root->Child("A")->SetActive(false); },
         false, kMiddle, 0, ""},
        {"A changes what it is about", [](const Ref<Node>&) {}, false, kMiddle, 0, ""},
        {"A takes a second tap", [](const Ref<Node>&) {}, true, kMiddle, 0, "A.press A.release A.click A.double "},
        {"A opens C elsewhere", [](const Ref<Node>& root) { root->Child("C")->SetActive(true); }, false, kElsewhere, 0,
         ""},
        {"D lay elsewhere all along", [](const Ref<Node>&) {}, false, kMiddle - Vec2(200, 0), 0,
         "A.deselect D.select D.press D.release D.click "},
        {"a while after A closed", [](const Ref<Node>& root) { root->Child("A")->SetActive(false); }, false, kMiddle,
         ui::Events::kSecondTapSeconds + 0.05, "B.select B.press B.release B.click "},
    };
    for (const Case& test : cases) {
        const Ref<Node> root = ShowScreen(
            R"(<Widget name="B" size="80" hit="true"/><Widget name="A" size="60" hit="true"/>
               <Widget name="C" size="60" offset="200 0" hit="true" active="false"/>
               <Widget name="D" size="60" offset="-200 0" hit="true"/>)");
        for (const char* name : {"A", "B", "C", "D"}) root->Child(name)->AddComponent<Recorder>();
        root->Child("A")->GetComponent<Recorder>()->secondTap = test.secondTap;
        ui::Listen(root->Child("A")).click = {root, [&test, root] { test.tap(root); }};
        Tap(kMiddle);
        RunSeconds(test.pause);
        heard.clear();
        InputFeed::FingerDown(0, test.second);
        RunFrames();
        const int listed = engine::Input::TouchCount();
        InputFeed::FingerUp(0, test.second);
        RunFrames();
        EXPECT_EQ(heard, test.heard) << test.what;
        EXPECT_EQ(listed, std::string_view(test.heard).empty() ? 0 : 1)
            << test.what << ": a finger let go reaches neither the interface nor the world behind it";
        root->DestroyNow();
        RunSeconds(ui::Events::kSecondTapSeconds);
    }
}

// A double click of the mouse is the player's on purpose, wherever it lands.
TEST(TouchRouting, TheMouseDoubleClicksAsBefore) {
    const Ref<Node> root = ShowScreen(R"(<Widget name="A" size="60" hit="true"/>)");
    root->Child("A")->AddComponent<Recorder>();
    heard.clear();
    for (int click = 0; click < 2; ++click) {
        InputFeed::MouseDown(engine::MouseButton::Left, kMiddle);
        RunFrames();
        InputFeed::MouseUp(engine::MouseButton::Left, kMiddle);
        RunFrames();
    }
    EXPECT_EQ(heard, "A.select A.press A.release A.click A.press A.release A.click A.double ");
    root->DestroyNow();
}

// A finger that Input takes away while it drags a control ends there as a cancelled touch: the control hears its drag
// and its press end, and the finger lies over nothing from then on, so that a finger landing beside the interface
// is the only one there and its lift clicks nothing.
TEST(TouchRouting, AFingerTakenAwayEndsAsCancelled) {
    const Ref<Node> root = ShowScreen(R"(<Widget name="A" size="60" hit="true"/>)");
    root->Child("A")->AddComponent<Recorder>();
    heard.clear();
    InputFeed::FingerDown(1, kMiddle);
    RunFrames();
    InputFeed::FingerMove(1, kMiddle + Vec2(200, 0));
    RunFrames();
    ASSERT_TRUE(ui::Events::IsDragging());
    engine::Input::ClaimTouch(1);
    RunFrames();
    EXPECT_EQ(heard, "A.select A.press A.start A.drag200 A.end A.release ");
    EXPECT_FALSE(ui::Events::IsDragging());

    heard.clear();
    InputFeed::FingerDown(2, {5, 5});
    RunFrames();
    EXPECT_FALSE(ui::Events::IsPointerOverUi()) << "the finger taken away lies over nothing";
    InputFeed::FingerUp(1, kMiddle);
    InputFeed::FingerUp(2, {5, 5});
    RunFrames(2);
    EXPECT_EQ(heard, "A.deselect ");
    root->DestroyNow();
}

}  // namespace

namespace {

/// What a scene's own touch code, which runs after the routing, reads as a finger lifts.
class SceneProbe : public engine::Component {
public:
    std::string heardAtRelease;

    void OnLateFrame() override {
        if (engine::Input::TouchCount() == 0 || !engine::Input::TouchAt(0).IsOver()) return;
        heardAtRelease = ui::Events::IsPointerOverUi() ? "interface" : "scene";
    }
};

// A scene's code that asks at the release whether the finger is over the interface hears what lies under it then: a
// tap on the bare scene released under a window that came up while the finger was down belongs to the window.
TEST(TouchRouting, ASceneTapReleasedUnderAWindowThatCameMeanwhileIsOverTheInterface) {
    const Ref<Node> scene = Node::Create("SceneTouch");
    SceneProbe* probe = scene->AddComponent<SceneProbe>().Get();
    for (const bool windowComes : {false, true}) {
        InputFeed::FingerDown(0, kMiddle);
        RunFrames();
        const Ref<Node> window = windowComes ? ShowScreen(R"(<Panel name="W" hit="true"/>)") : nullptr;
        RunFrames();
        InputFeed::FingerUp(0, kMiddle);
        RunFrames();
        EXPECT_EQ(probe->heardAtRelease, windowComes ? "interface" : "scene") << "window: " << windowComes;
        if (window) window->DestroyNow();
    }
    scene->DestroyNow();
}

}  // namespace
