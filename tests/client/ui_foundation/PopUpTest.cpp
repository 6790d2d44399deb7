#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/WindowFit.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/dialogs/PopDetailInfoWindow.h"
#include "client/ui/foundation/dialogs/PopInfoWindw.h"
#include "client/ui/foundation/dialogs/TimeoutWindow.h"
#include "client/ui/foundation/dialogs/TimerWindow.h"
#include "client/ui/foundation/dialogs/UI_Message.h"
#include "client/ui/foundation/hints/HintController.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/hints/UI_Hint.h"
#include "client/ui/foundation/pages/UI_InputController.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Target.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Listener.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class PopUps : public WindowTest {
protected:
    /// Shows a template over the game and gives its first T.
    template <class T>
    Ref<T> Show(std::string_view path) {
        driver.Show(path);
        const Ref<T> found = engine::FindComponentInWorld<T>();
        FlowMgr::RefreshDepth(found->GetNode()->Root());
        return found;
    }
    Ref<UI_TitleController> ShowPage() { return Show<UI_TitleController>("tests/client/ui_foundation/Page.xml"); }
};

TEST_F(PopUps, TheBackKeyClosesThePopUpThenLeavesThePageThenAsksToQuit) {
    const Ref<UI_TitleController> bar = ShowPage();
    bar->RegisterOnBack({bar, [bar, up = Note("up")] {
                             up();
                             bar->SetBackButtonEnable(false);
                         }});
    bar->RegisterOnClose({bar, [bar] { bar->GetNode()->Root()->SetActive(false); }});
    bar->SetUp(true);
    bar->SetTitleText("Shipyard");
    Host().infoWindow->PopInfoWindow("Hull Plating", "Thicker plates let every ship take more hits.");
    driver.Play("wait 1\n shot page-with-pop-up\n back\n absent \"Hull Plating\"\n back\n expect Shipyard");
    EXPECT_THAT(ran, ElementsAre("up"));
    driver.Play("back\n absent Shipyard\n back\n expect \"Please Confirm\"");
}

// On a screen wider than the design the title bar spans it, and its title stays beside the back button at the left
// edge, also where the page lays its title bar out in a frame of the design's width.
TEST_F(PopUps, APageTitleKeepsBesideTheBackButtonOnAWideScreen) {
    for (const std::string_view page :
         {"tests/client/ui_foundation/Page.xml", "tests/client/ui_foundation/FramedPage.xml"}) {
        const Ref<UI_TitleController> bar = Show<UI_TitleController>(page);
        bar->SetUp(false);
        bar->SetTitleText("Items");
        const Ref<ui::Element> back = bar->Child<ui::Element>("Back");
        const auto fromBack = [&](std::string_view part) {
            return bar->Child<ui::Element>(part)->ScreenRect().x - back->ScreenRect().x;
        };
        driver.Frames(3);
        const float title = fromBack("Title/Label_Title"), strip = fromBack("Title/Deco_L");
        driver.Size(2400, 1080);
        driver.Frames(3);
        // In pixels, which the interface's units take 1080 / 640 of.
        constexpr float kScale = 1080.0f / 640;
        EXPECT_NEAR(back->ScreenRect().x, 12 * kScale, 1) << page;
        EXPECT_NEAR(fromBack("Title/Label_Title"), title * kScale, 1) << page;
        EXPECT_NEAR(fromBack("Title/Deco_L"), strip * kScale, 1) << page;
        driver.Size(1136, 640);
    }
}

TEST(WindowFit, AWindowGrowsOrShrinksByWhatItsPartLacksOrHasToSpareWithinItsBounds) {
    const struct {
        float window, shown, wanted, height;
    } cases[] = {
        {380, 276, 26, 220}, {380, 276, 200, 304}, {380, 276, 2000, 560}, {380, 276, 276, 380}, {100, 50, 50, 220}};
    for (const auto& c : cases) EXPECT_EQ(WindowFit::Height(c.window, c.shown, c.wanted, 220, 560), c.height);
}

// A line of text sits in a small window; a long text gets a tall one; the frame, its title and its close button
// follow the window's edges.
TEST_F(PopUps, TheInfoWindowTakesTheHeightOfItsText) {
    const auto heightFor = [&](std::string_view text) {
        Host().infoWindow->PopInfoWindow("Daily Speed-ups", text);
        driver.Wait(1);
        const Ref<Node> content = Host().infoWindow->Child("Panel/Content");
        const Ref<ui::Widget> close = content->Child<ui::Widget>("WindowFrame/CloseButton");
        const Ref<ui::Label> label = content->Child<ui::Label>("Label");
        const float height = content->GetComponent<ui::Widget>()->Height();
        EXPECT_NEAR(close->GetNode()->LocalPosition().y + content->Child("WindowFrame")->LocalPosition().y, height / 2,
                    60)
            << "the close button stays at the top";
        EXPECT_GE(label->Height() + 1, label->Measure(label->Width()).y) << "the text fits: " << text;
        return height;
    };
    const float oneLine = heightFor("Speed-ups for any job once a day.");
    std::string longText;
    for (int line = 0; line < 14; ++line) longText += "Every speed-up of this pack shortens one job by five minutes.\n";
    const float tall = heightFor(longText);
    EXPECT_LT(oneLine, 300);
    EXPECT_GT(tall, oneLine + 250);
    EXPECT_LE(tall, 560);
    driver.Play("shot info-window-tall");
}

TEST_F(PopUps, ACloseCallbackFindsTheStackInStep) {
    UIManager& stack = UIManager::Instance();
    const Ref<Node> a = Node::Create("A"), b = Node::Create("B"), c = Node::Create("C");
    stack.AddUI(a, Note("old a"));
    stack.AddUI(b, {b, [c, close = Note("c")] { UIManager::Instance().AddUI(c, close); }});
    EXPECT_EQ(stack.AddUI(a, Note("a")), 2);
    EXPECT_EQ(stack.AddUI(Node::Create("Timeout"), nullptr), UIManager::kNeverStacked);
    stack.RemoveUI(b, true);
    stack.Release();
    EXPECT_THAT(ran, ElementsAre("c", "a"));
}

/// A page whose back goes up a level and stacks it again; once its scene is going it does so for ever.
struct EndlessPage {
    static inline Ref<Node> node;
    static inline int closes = 0;
    static void Close() {
        ++closes;
        UIManager::Instance().AddUI(node, Action<>::Ownerless(&Close));
    }
};

// A dropped connection releases the stack: the guild hall under a mail page that left was never closed, and stayed
// open with nothing stacked.
TEST_F(PopUps, ReleasingTheStackClosesWhatLiesUnderAPageThatStacksItselfAgainForEver) {
    UIManager& stack = UIManager::Instance();
    const Ref<Node> hall = Node::Create("Hall");
    EndlessPage::node = Node::Create("Mail");
    stack.AddUI(hall, Note("hall"));
    stack.AddUI(EndlessPage::node, Action<>::Ownerless(&EndlessPage::Close));
    stack.Release();
    EXPECT_THAT(ran, ElementsAre("hall"));
    EXPECT_GT(EndlessPage::closes, 1);
    EXPECT_EQ(stack.CallbackCount(), 0);
}

// A dropped connection released the stack, and that ran a battle replay's way out, which began a load of the map
// that never came and left the map's HUD over the replay, with the back key asking to quit.
TEST_F(PopUps, AReleaseOfTheStackKeepsTheScenesThatStandAndTheBackKeyLeavesThemOnceSignedInAgain) {
    UIManager& stack = UIManager::Instance();
    const Ref<Node> replay = Node::Create("Replay"), window = Node::Create("Window");
    stack.AddScene(replay, Note("left replay"));
    stack.AddUI(window, Note("window"));
    // One that goes during the sign-in is not stacked again.
    const Ref<Node> gone = Node::Create("Gone");
    stack.AddScene(gone, Note("left gone"));
    stack.Release();
    EXPECT_THAT(ran, ElementsAre("window"));
    EXPECT_EQ(stack.CallbackCount(), 0);
    gone->Destroy();
    driver.Wait(0.1);
    stack.Initialize();
    EXPECT_THAT(stack.Entries(), ElementsAre(replay));
    driver.Play("back\n absent \"Please Confirm\"");
    EXPECT_THAT(ran, ElementsAre("window", "left replay"));
}

// A pop-up hidden by its own button stayed on top of the stack, and the next back key went to it and did nothing.
TEST_F(PopUps, TheBackKeyPassesOverAnEntryHiddenSinceItWasStacked) {
    UIManager& stack = UIManager::Instance();
    const Ref<Node> page = Node::Create("Page"), menu = Node::Create("Menu");
    stack.AddUI(page, Note("page"));
    stack.AddUI(menu, Note("menu"));
    menu->SetActive(false);
    driver.Play("back");
    EXPECT_THAT(ran, ElementsAre("page"));
    EXPECT_EQ(stack.CallbackCount(), 0);
}

// One light pop-up over another took the back key from it for good, and a release of the stack (a dropped
// connection) forgot one that still showed.
TEST_F(PopUps, TheBackKeyClosesTheLightPopUpsThatShowTopFirstAndTheyOutlastAReleaseOfTheStack) {
    UIManager& stack = UIManager::Instance();
    const Ref<Node> search = Node::Create("Search"), menu = Node::Create("Menu"), hidden = Node::Create("Hidden");
    stack.AddLightPopUp(search, Note("old search"));
    stack.AddLightPopUp(menu, Note("menu"));
    stack.AddLightPopUp(search, Note("search"));
    stack.AddLightPopUp(hidden, Note("hidden"));
    hidden->SetActive(false);
    stack.Release();
    stack.Initialize();
    driver.Play("back\n back\n absent \"Please Confirm\"\n back\n expect \"Please Confirm\"");
    EXPECT_THAT(ran, ElementsAre("search", "menu"));
}

// A finger held on the HUD as the back key closes a pop-up elsewhere still lies on what it pressed, and its tap opens
// the quests; it took no tap. With nothing to close, the question to quit comes over it and takes its release.
TEST_F(PopUps, TheBackKeyLeavesTheTapOfAFingerBesideWhatItClosesOrOfOneUnderTheQuestionToQuit) {
    enum class Shown { LightPopUp, Window, Nothing };
    for (const Shown shown : {Shown::LightPopUp, Shown::Window, Shown::Nothing}) {
        UIManager& stack = UIManager::Instance();
        const Ref<Node> popUp = Node::Create("Menu");
        if (shown == Shown::LightPopUp) stack.AddLightPopUp(popUp, Note("light"));
        if (shown == Shown::Window) stack.AddUI(popUp, Note("window"));
        const Vec2 point = AimAt(driver.Expect("Quest_Done > Sprite_Base")).point;
        engine::InputFeed::FingerDown(0, point);
        driver.Frames(2);
        driver.Back();
        driver.Frames(2);
        engine::InputFeed::FingerUp(0, point);
        driver.Wait(1);
        EXPECT_EQ(FlowMgr::instance->IsLoadingOrLoaded(Scene::Quest), shown != Shown::Nothing)
            << static_cast<int>(shown);
        driver.Play(shown == Shown::Nothing ? "expect \"Please Confirm\"\n leave" : "leave");
    }
    EXPECT_THAT(ran, ElementsAre("light", "window"));
}

TEST_F(PopUps, TheVeilRisesForASlowRequestAndNeverLingersUnseen) {
    TimeoutManager::Waits request;
    request.Start(true);
    request.End();
    EXPECT_FALSE(Host().timeoutWindow->IsActive());

    request.Start(true);
    driver.Wait(0.3);
    EXPECT_FALSE(driver.Sees("LoadingAnimation_s"));
    driver.Play("expect LoadingAnimation_s\n back\n absent \"Please Confirm\"");
    EXPECT_TRUE(Host().timeoutWindow->IsActive());
    request.End();
    driver.Wait(0.3);
    EXPECT_FALSE(Host().timeoutWindow->IsActive());
}

// A part's waits end only what it began: once another's wait and its own; after the veil ran out, nothing of a wait
// begun since; and never a wait when none of its own stands.
TEST_F(PopUps, APartsWaitsEndNoWaitOfAnothers) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits own;
    TimeoutManager::Waits another;
    own.End();
    another.Start(true);
    own.End();
    EXPECT_TRUE(veil.isCountdown);
    own.Start(true);
    own.Start(true);
    own.End();
    EXPECT_TRUE(veil.isCountdown);
    another.End();
    EXPECT_FALSE(veil.isCountdown);

    own.Start(1, true);
    another.Start(1, true);
    driver.Wait(1.5);
    EXPECT_FALSE(veil.isCountdown);
    another.Start(true);
    own.End();
    EXPECT_TRUE(veil.isCountdown);
    another.End();
}

// A part that goes while its waits stand, as a page closed while its list is laid out, takes them with it: nothing
// could end them any more, and the veil goes unless another part's wait stands.
TEST_F(PopUps, APartThatGoesTakesItsWaitsWithIt) {
    TimeoutManager& veil = TimeoutManager::Instance();
    auto page = std::make_unique<TimeoutManager::Waits>();
    page->Start(30, true);
    page->Start(30, true);
    page.reset();
    EXPECT_FALSE(veil.isCountdown) << "the waits of a part that went still stood";

    TimeoutManager::Waits another;
    another.Start(30, true);
    page = std::make_unique<TimeoutManager::Waits>();
    page->Start(30, true);
    page.reset();
    EXPECT_TRUE(veil.isCountdown) << "the part that went ended another's wait";
    another.End();
    EXPECT_FALSE(veil.isCountdown);

    // A wait begun under a veil that ran out since ends nothing as its part goes.
    page = std::make_unique<TimeoutManager::Waits>();
    page->Start(1, true);
    driver.Wait(1.5);
    another.Start(30, true);
    page.reset();
    EXPECT_TRUE(veil.isCountdown) << "a wait of a veil that ran out ended one begun since";
    another.End();
}

// Waits taken over from a part set afresh are the new part's alone: the old one ends none of them, going or not, and
// the one that took them ends each once; the part set afresh ends its own old waits.
TEST_F(PopUps, AWaitTakenOverEndsOnce) {
    static_assert(!std::is_copy_constructible_v<TimeoutManager::Waits> &&
                  !std::is_copy_assignable_v<TimeoutManager::Waits>);
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    TimeoutManager::Waits first;
    first.Start(30, true);
    auto taken = std::make_unique<TimeoutManager::Waits>(std::move(first));
    first.End();
    first = {};
    EXPECT_TRUE(veil.isCountdown) << "the part whose waits were taken over ended one of them";
    another.Start(30, true);
    TimeoutManager::Waits afresh;
    afresh.Start(30, true);
    afresh = std::move(*taken);
    taken.reset();
    EXPECT_TRUE(veil.isCountdown) << "the part whose waits were taken over ended one as it went";
    afresh.End();
    afresh.End();
    EXPECT_TRUE(veil.isCountdown) << "the waits taken over ended another part's";
    another.End();
    EXPECT_FALSE(veil.isCountdown) << "the part set afresh kept its old wait";
}

// Of a part's waits for several requests, each answer ends the oldest: one begun before the veil ran out ends nothing
// of a wait begun since, and a request that could not be sent ends its own wait, not one still away.
TEST_F(PopUps, APartsLateAnswerEndsNoWaitBegunSince) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits own;
    own.Start(1, true);
    driver.Wait(1.5);
    EXPECT_FALSE(veil.isCountdown);
    own.Start(true);
    own.EndOne();
    EXPECT_TRUE(veil.isCountdown) << "the late answer ended the second request's wait";
    own.Start(true);
    own.EndLast();
    EXPECT_TRUE(veil.isCountdown) << "the unsent request ended the wait of one still away";
    own.EndOne();
    EXPECT_FALSE(veil.isCountdown);
}

// The countdown running out tells every part whose wait still stood, each once however many it began, and no part
// whose waits had ended, nor one whose waits went with an earlier veil.
TEST_F(PopUps, TheVeilRunningOutTellsEveryPartWhoseWaitStood) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits yard{Note("yard")}, blueprints{Note("blueprints")}, answered{Note("answered")};
    TimeoutManager::Waits earlier{Note("earlier")};
    earlier.Start(true);
    earlier.End();
    earlier.Start(true);
    veil.EndEveryWait();
    yard.Start(1, true);
    blueprints.Start(1, true);
    blueprints.Start(1, true);
    answered.Start(1, true);
    answered.End();
    driver.Wait(1.5);
    EXPECT_FALSE(veil.isCountdown);
    EXPECT_THAT(ran, UnorderedElementsAre("yard", "blueprints"));
    yard.End();
    blueprints.Start(1, true);
    driver.Wait(1.5);
    EXPECT_THAT(ran, UnorderedElementsAre("yard", "blueprints", "blueprints"));
}

// A shorter wait begun while a longer one runs leaves the veil to the longer one's end, and a longer one lengthens it.
TEST_F(PopUps, TheVeilStandsToTheLaterEndOfItsWaits) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits waits;
    for (const auto& [first, second] : {std::pair{3.0F, 1.0F}, std::pair{1.0F, 2.0F}}) {
        waits.Start(first, true);
        driver.Wait(0.5);
        waits.Start(second, true);
        const float end = std::max(first, 0.5F + second);
        driver.Wait(end - 1);
        EXPECT_TRUE(veil.isCountdown) << first << " then " << second;
        driver.Wait(1);
        EXPECT_FALSE(veil.isCountdown) << first << " then " << second;
    }
}

// A refusal ends no part's own wait: those end with their own answers, and the veil with the last.
TEST_F(PopUps, ARefusalEndsNoPartsOwnWait) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits own;
    own.Start(true);
    veil.CancelUnownedWaits();
    EXPECT_TRUE(veil.isCountdown);
    own.End();
    EXPECT_FALSE(veil.isCountdown);
}

/// A part's waits begun before every wait ended take away none begun since.
void ExpectToEndNoWaitBegunSince(TimeoutManager::Waits& before) {
    TimeoutManager::Waits since;
    since.Start(30, true);
    before.End();
    EXPECT_TRUE(TimeoutManager::Instance().isCountdown);
    since.End();
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown);
}

// A lost connection takes every answer away, and ends every wait with it, a part's own too.
TEST_F(PopUps, ALostConnectionEndsEveryWait) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits own;
    own.Start(30, true);
    driver.Wait(1);
    EXPECT_TRUE(veil.IsTimeoutActing());

    driver.Core("DropConnection");
    driver.WaitFor("the sign-in", [] { return SysPlugin::instance->IsDataComplete(); });
    driver.Wait(1);
    EXPECT_FALSE(veil.IsTimeoutActing());
    ExpectToEndNoWaitBegunSince(own);
}

// The answers of the requests sent before the connection was lost never come: the answer to one sent once signed in
// again ends its own wait, not one taken with the connection.
TEST_F(PopUps, ALostConnectionLeavesNoWaitForTheFirstAnswerAfterToEnd) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits own;
    own.Start(30, true);
    own.Start(30, true);
    driver.Core("DropConnection");
    driver.WaitFor("the sign-in", [] { return SysPlugin::instance->IsDataComplete(); });
    driver.WaitFor("the sign-in's veil to go", [&] { return !veil.isCountdown; });
    EXPECT_EQ(own.Awaited(), 0U);
    own.Start(30, true);
    EXPECT_EQ(own.Awaited(), 1U);
    own.EndOne();
    EXPECT_FALSE(veil.isCountdown) << "the answer ended the wait of a request that the connection took";
}

// The game taken apart to start again, as after another account is chosen, takes its waits with it: the veil does not
// stay over the new start, and a wait of a part that lasts through it ends none begun since.
TEST_F(PopUps, TheGameStartedAgainEndsEveryWait) {
    TimeoutManager::Waits own;
    own.Start(30, true);
    driver.Wait(1);
    ASSERT_TRUE(TimeoutManager::Instance().IsTimeoutActing());
    const Ref<SysPlugin> before = SysPlugin::instance;
    LinkSystem::instance->ReStartApp();
    driver.WaitFor("the old hub to go", [&] { return !before; });
    driver.WaitFor("the sign-in", [] { return SysPlugin::instance && SysPlugin::instance->IsDataComplete(); });
    driver.Wait(1);
    EXPECT_FALSE(TimeoutManager::Instance().IsTimeoutActing());
    ExpectToEndNoWaitBegunSince(own);
}

TEST_F(PopUps, ACreditPaymentAsksFirstUnlessToldNotTo) {
    const auto pay = [this](int cost) {
        CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, cost, Action<int>::Ownerless(Note("paid")));
    };
    driver.Core("SetAmount", {"10", "120"});
    driver.Wait(0.5);
    pay(190);
    // Short of credits, nothing is spent, so the switch for the confirmations is not offered.
    driver.Play("expect \"You need 70 more Credits.\"\n absent Obj_TNS_CheckBox\n tap Cancel\n absent \"Get More\"");
    pay(100);
    driver.Play("expect \"Spend 100 Credits?\"\n tap Obj_TNS_CheckBox\n shot credit-payment");
    EXPECT_THAT(ran, ElementsAre());
    driver.Play("tap OK\n absent \"Confirm Payment\"");
    for (int i = 0; i < 2; ++i) {
        pay(1);
        driver.Wait(0.5);
    }
    EXPECT_THAT(ran, ElementsAre("paid", "paid", "paid"));
}

// An amount of one takes the currency's name for one, where the languages tell one from many: "Spend 1 Credits?" read
// as many.
TEST_F(PopUps, ACreditPaymentOfOneNamesOneCredit) {
    driver.Core("SetAmount", {"10", "120"});
    driver.Wait(0.5);
    const struct {
        const char* language;
        int cost;
        const char* question;
    } cases[] = {{"EN", 1, "Spend 1 Credit?"},
                 {"EN", 121, "You need 1 more Credit."},
                 {"EN", 2, "Spend 2 Credits?"},
                 {"PRT", 1, "Gastar 1 Crédito?"},
                 {"PRT", 122, "Você precisa de mais 2 Créditos."},
                 {"DE", 1, "1 Credit ausgeben?"},
                 {"FR", 1, "Dépenser 1 Crédit ?"}};
    for (const auto& c : cases) {
        SysPlugin::Sys_SetLanguage(c.language);
        CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, c.cost, Action<int>::Ownerless([](int) {}));
        driver.Play(
            fmt::format("expect \"{}\"\n tap \"NoButton > UniversalButton\"\n absent \"NoButton\"", c.question));
    }
    SysPlugin::Sys_SetLanguage("EN");
}

TEST_F(PopUps, RewardsFlyInOneByOneAndAnUnknownOneStaysHidden) {
    const auto shownCounts = [] {
        std::vector<int> counts;
        for (const auto& icon : Host().ui_GetReward->GetNode()->FindAllInChildren<UIItemIcon>()) {
            counts.push_back(icon->GetItemCount());
        }
        return counts;
    };
    Host().ui_GetReward->GetReWard({1101, 1202, 1101, 1303, 2, 3101, 10}, {1, 2, 3, 5, 12000, 1, 50}, true,
                                   Note("done"));
    driver.Frames(2);
    EXPECT_THAT(shownCounts(), ElementsAre(4));
    driver.Play("wait 0.9\n shot rewards");
    EXPECT_THAT(shownCounts(), ElementsAre(4, 2, 5, 12000, 1, 50));

    Host().ui_GetReward->GetReWard({1101, 987654, 1202}, {7, 8, 9});
    driver.Wait(1.5);
    EXPECT_THAT(shownCounts(), ElementsAre(7, 9));
    driver.Wait(1);
    EXPECT_FALSE(Host().ui_GetReward->IsActive());
    EXPECT_THAT(ran, ElementsAre("done"));
}

// The icons stand on a backdrop as high as their rows, and a last row that is not full stands in the middle.
TEST_F(PopUps, FlownInRewardsStandOnABackdropWithTheLastRowInTheMiddle) {
    for (const int count : {4, 6, 12}) {
        SCOPED_TRACE(count);
        const std::vector<int> items(static_cast<size_t>(count), 1101);
        Host().ui_GetReward->GetReWard(items, std::vector<int>(items.size(), 1));
        driver.Wait(1.7);
        const Ref<Node> effect = Host().ui_GetReward->GetNode()->Child("Reward_Object");
        const Ref<Node> backdrop = effect->Child("SceneNode/Position/Item_List/Backdrop");
        ASSERT_TRUE(IsShown(backdrop));
        const Rect behind = *ScreenRectOf(backdrop);
        std::vector<Rect> icons;
        for (const auto& icon : effect->FindAllInChildren<UIItemIcon>())
            icons.push_back(*ScreenRectOf(icon->GetNode()));
        ASSERT_EQ(icons.size(), static_cast<size_t>(count));
        for (const Rect& icon : icons) {
            EXPECT_GE(icon.Min().y, behind.Min().y);
            EXPECT_LE(icon.Max().y, behind.Max().y);
            EXPECT_GE(icon.Min().x, behind.Min().x);
            EXPECT_LE(icon.Max().x, behind.Max().x);
        }
        // The row of the last icon is centred under the backdrop as the first row is.
        float left = icons.back().Min().x, right = icons.back().Max().x;
        for (const Rect& icon : icons) {
            if (std::abs(icon.Center().y - icons.back().Center().y) > 1) continue;
            left = std::min(left, icon.Min().x);
            right = std::max(right, icon.Max().x);
        }
        EXPECT_NEAR((left + right) / 2, behind.Center().x, 2);
        driver.Play("shot rewards-" + std::to_string(count));
        driver.Wait(3);
        EXPECT_FALSE(Host().ui_GetReward->IsActive());
    }
}

TEST_F(PopUps, AHintAtTheEdgeFlipsItsSide) {
    MainUIMgr::instance->ShowMainUI(false, false);
    driver.Show("UI/Common/Hint/TestHintPage");
    const Ref<HintController> hint = Host().hintWindow->GetNode()->FindInChildren<HintController>(true);
    using enum HintController::HintPivot;
    for (const auto& [button, side] : {std::pair{6, BOTTOM}, {2, TOP}, {4, TOP_RIGHT}, {9, BOTTOM_LEFT}}) {
        driver.Play(fmt::format("tap TestBtn{0}\n wait 0.4\n shot hint-{0}", button));
        EXPECT_EQ(hint->Side(), side) << button;
        driver.Play("tap 1_Bubble\n absent \"Sample hint\"");
    }
}

// A hint left up when a tap beside it opened a window stood over that window, its buttons and titles out of reach.
TEST_F(PopUps, AHintGoesWhenAWindowOpensOverWhatItToldOf) {
    UIManager& stack = UIManager::Instance();
    const Ref<HintWindow> hint = Host().hintWindow;
    const auto pop = [&hint] {
        hint->PopUp({}, {HintLabelItem::Create("560 / 150", 300)->GetNode()}, ui::Pivot::Left, false);
        return hint->GetNode()->IsActive();
    };
    const Ref<Node> pass = Node::Create("Pass"), bank = Node::Create("Bank");
    // Over the bare base it is a light pop-up; over a window, the stack's top.
    ASSERT_TRUE(pop());
    stack.AddUI(pass, Note("pass"));
    EXPECT_FALSE(hint->GetNode()->IsActive());
    ASSERT_TRUE(pop());
    ASSERT_TRUE(pop());
    stack.AddUI(bank, Note("bank"));
    EXPECT_FALSE(hint->GetNode()->IsActive());
    EXPECT_THAT(stack.Entries(), ElementsAre(pass, bank));
    driver.Play("back\n back");
    EXPECT_THAT(ran, ElementsAre("bank", "pass"));
}

// A window under a hint that stacked itself again, as a refresh does, went over the hint on the stack while the hint
// stayed drawn over it: the back key left the window and the hint stood on over what lay under.
TEST_F(PopUps, AWindowThatComesToTheTopAgainStaysUnderTheHintOverIt) {
    UIManager& stack = UIManager::Instance();
    const Ref<HintWindow> hint = Host().hintWindow;
    const Ref<Node> list = Node::Create("List"), pass = Node::Create("Pass");
    stack.AddUI(list, Note("list"));
    stack.AddUI(pass, Note("pass"));
    hint->PopUp({}, {HintLabelItem::Create("560 / 150", 300)->GetNode()}, ui::Pivot::Left, false);
    for (const Ref<Node>& again : {pass, list}) {
        stack.AddUI(again, Note(again->Name()));
        EXPECT_TRUE(hint->GetNode()->IsActive()) << again->Name();
        EXPECT_EQ(stack.Entries().back(), hint->GetNode()) << again->Name();
    }
    EXPECT_THAT(stack.Entries(), ElementsAre(pass, list, hint->GetNode()));
    driver.Play("back");
    EXPECT_FALSE(hint->GetNode()->IsActive());
    EXPECT_THAT(ran, ElementsAre());
    driver.Play("back");
    EXPECT_THAT(ran, ElementsAre("List"));
}

// The rewards that an answer flies in are drawn over everything without being stacked; a hint left up under them
// stood on after they went, and took the next back key unseen meanwhile.
TEST_F(PopUps, AHintGoesWhenAWindowIsDrawnOverIt) {
    const Ref<HintWindow> hint = Host().hintWindow;
    const Ref<Node> pass = Node::Create("Pass");
    UIManager::Instance().AddUI(pass, Note("pass"));
    hint->PopUp({}, {HintLabelItem::Create("560 / 150", 300)->GetNode()}, ui::Pivot::Left, false);
    // The veil over an awaited answer leaves it, as does the hint's own raise.
    FlowMgr::RefreshDepth(Host().timeoutWindow->GetNode());
    FlowMgr::RefreshDepth(hint->GetNode());
    ASSERT_TRUE(hint->GetNode()->IsActive());
    Host().ui_GetReward->GetReWard({1101}, {1});
    EXPECT_FALSE(hint->GetNode()->IsActive());
    EXPECT_THAT(ran, ElementsAre());
}

TEST_F(PopUps, AHintOverAPageThatLaysItselfOutAgainStaysOverItSinceNothingWasDrawnOverWhatItToldOf) {
    const Ref<Node> page = ShowPage()->GetNode()->Root();
    UIManager::Instance().AddUI(page, Note("page"));
    const Ref<HintWindow> hint = Host().hintWindow;
    hint->PopUp({}, {HintLabelItem::Create("560 / 150", 300)->GetNode()}, ui::Pivot::Left, false);
    ASSERT_TRUE(LiesOver(hint->GetNode(), page));
    FlowMgr::RefreshDepthInPlace(page);
    EXPECT_TRUE(hint->GetNode()->IsActive());
    EXPECT_TRUE(LiesOver(hint->GetNode(), page));
    driver.Play("back");
    EXPECT_FALSE(hint->GetNode()->IsActive());
    EXPECT_THAT(ran, ElementsAre());
    driver.Play("back");
    EXPECT_THAT(ran, ElementsAre("page"));
}

TEST_F(PopUps, APressedHintGoesWithTheNextTouch) {
    const Ref<Node> icon = ShowPage()->Child("../Icon");
    ui::Listen(icon).press = {icon, [icon] {
                                  UI_Hint::Instance()->ShowDesc("Frigates are fast, and strong against cruisers.",
                                                                HintWindowDirection::HORIZONTAL_1, icon);
                              }};
    driver.Play(
        "press Page/Icon 0.3\n wait 0.3\n shot pressed-hint\n expect \"Frigates*\"\n tap @600,600\n"
        "absent \"Frigates*\"");
}

TEST_F(PopUps, TheTimerRunsItsActionOnceAndTheInfoListReusesItsBlocks) {
    Host().timerWindow->RegisterOnTimesUp(Note("up"));
    Host().timerWindow->SetTitle("Disband Guild");
    Host().timerWindow->PopUp("The guild {is} disbanded in", 3);
    driver.Play("wait 0.5\n expect \"*00:02\"\n shot timer\n wait 4");
    EXPECT_THAT(ran, ElementsAre("up"));

    Host().detailInfoWindow->PopUp("Rankings", {"Power", "Kills", "Season"},
                                   {"All that you have built.", "Ships destroyed."});
    driver.Play("wait 0.5\n expect InfoCloner_3/Title Season\n shot detail-info");
    const auto height = [&] { return Host().detailInfoWindow->Child<ui::Widget>("Content")->Height(); };
    const float three = height();
    Host().detailInfoWindow->PopUp("Rankings", {"Power"}, {});
    driver.Play("absent Kills\n absent \"All that you have built.\"\n shot detail-info-one");
    EXPECT_LT(height(), three) << "one block takes a smaller window than three";
    EXPECT_GE(height(), 240);
    Host().CloseAllPop();
    EXPECT_EQ(UIManager::Instance().Count(), 0);
}

TEST_F(PopUps, ThereIsOneMessageAtATime) {
    UI_Message::SetMessage(Host().GetNode(), "First", UI_Message::MSG_TYPE_1);
    UI_Message::SetMessage(Host().GetNode(), "Second", UI_Message::MSG_TYPE_4, 25, 20);
    driver.Play("absent First\n wait 2\n shot message\n tap Yes\n absent Second");
}

TEST_F(PopUps, TabsReportBeforeTheyChangeAndNamesAreChecked) {
    const Ref<Node> page = ShowPage()->GetNode()->Parent();
    const auto tabs = page->FindInChildren<UI_RightPageController>();
    tabs->SetUp({"Mail", "Chat", "Guild"}, {"icon_mail", "icon_chat"}, 0);
    tabs->RegisterOnClickPage(
        {tabs, [this, tabs](int index) { ran.push_back(fmt::format("{}>{}", tabs->GetCurrentIndex(), index)); }});
    tabs->SetHint(2, true);

    const auto name = page->FindInChildren<UI_InputController>();
    name->SetUp(true);
    name->SetInputCharacterLimit(15, 0);
    name->SetTitleText("Your name");
    name->Init();
    driver.Play(
        "tap Normal/icon#2\n tap Input\n type \"ab cd\"\n expect 5/15\n expect CheckIcon\n shot tabs-and-input");
    EXPECT_THAT(ran, ElementsAre("0>1"));
    EXPECT_TRUE(name->CheckInputChangeWithoutIllegalChar());
    for (const auto& [text, rejected] : {std::pair{"一二三四五", false}, {"一二三四五六", true}, {"", true}}) {
        name->Child<ui::TextInput>("Input")->SetValue(text);
        EXPECT_EQ(name->IsReject(), rejected) << text;
    }
}

}  // namespace
