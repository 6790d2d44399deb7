#include "client/content/PlayerPrefsManager.h"
#include "client/core_bridge/Msg.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "driver/Target.h"
#include "platform/render/Screen.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

using testing::ElementsAre;
using enum PopWindowType;

namespace {

using ConfirmDialog = WindowTest;

TEST_F(ConfirmDialog, EachLayoutShowsItsOwnButtons) {
    const std::string message = "Recall the Second Fleet? It will drop the cargo that it has gathered so far.";
    const struct {
        PopWindowType type;
        const char* shot;
        bool yes, no;
    } layouts[] = {
        {MsgInfo, "info", false, false}, {DoubleCheck, "question", true, true}, {OKCheck, "ok", true, false}};
    for (const auto& layout : layouts) {
        Host().ShowCheckWindow(layout.type, "Recall", {message}, ui::Align::Center);
        driver.Play(fmt::format("wait 0.5\n shot confirm-{}", layout.shot));
        EXPECT_TRUE(driver.Sees(message));
        EXPECT_EQ(driver.Sees("OK"), layout.yes) << layout.shot;
        EXPECT_EQ(driver.Sees("Cancel"), layout.no) << layout.shot;
    }
    Host().ShowResTypeCheckWindow("Finish Now", {"Spend 40 gems?", "1,250 )"}, ResourceType::CREDIT, ui::Align::Center);
    driver.Play("wait 0.5\n shot confirm-cost\n expect \"( You have\"\n absent Content/MsgLabel");

    Host().ShowCheckWindowHideClose(OKCheck_NO_CloseBtn, "Notice", {message});
    driver.Play("expect OK\n absent DoubleCheckWindow/Panel/Content/WindowFrame/CloseButton");
}

TEST_F(ConfirmDialog, AButtonTextLeftOutIsTheUsualOneButAnEmptyOneStaysEmpty) {
    Host().ShowCheckWindow(DoubleCheck, "Title", {"Go?"}, nullptr, nullptr, "Launch", "");
    driver.Play("expect Launch");
    EXPECT_EQ(
        Host().doubleCheckWindow->Child("Panel/Content/NOButton/UniversalButton")->FindInChildren<ui::Label>()->Text(),
        "");
    Host().ShowCheckWindow(DoubleCheck, "Title", {"Go?"}, nullptr, nullptr, {}, std::nullopt);
    driver.Play("expect OK\n expect Cancel");
}

TEST_F(ConfirmDialog, EveryAnswerMayOpenTheNextQuestion) {
    for (const char* answer : {"OK", "Cancel", "WindowFrame/CloseButton"}) {
        const auto askAgain = Action<>::Ownerless(
            [next = Note(answer)] { Host().ShowCheckWindow(DoubleCheck, "Second", {"Sure?"}, next); });
        Host().ShowCheckWindow(DoubleCheck, "First", {"Go?"}, askAgain, askAgain);
        Host().RegisterOnClickClose(askAgain);
        driver.Tap(answer);
        driver.Play("expect Second\n wait 0.5\n tap OK\n absent Second\n wait 0.5");
    }
    EXPECT_THAT(ran, ElementsAre("OK", "Cancel", "WindowFrame/CloseButton"));
}

TEST_F(ConfirmDialog, ATapOutsideCountsAfterAMomentAndLeavesItAnswerable) {
    Host().ShowCheckWindow(DoubleCheck, "Title", {"Go?"}, Note("yes"), Note("no"), {}, {}, Note("outside"));
    driver.Play("wait 0.1\n tap @30,30\n wait 0.6\n tap @30,30\n tap OK");
    EXPECT_THAT(ran, ElementsAre("outside", "yes"));
}

TEST_F(ConfirmDialog, NotTodayHoldsUntilTheServersDateChanges) {
    PlayerPrefsManager& prefs = *LinkSystem::instance->m_PlayerPrefsMgr;
    ASSERT_FALSE(prefs.IsTodayNoShow(2));
    Host().ShowCheckWindow(DoubleCheck, "Title", {"Go?"}, ui::Align::Center);
    driver.Play("tap Wid_TNS_CheckBox\n tap OK\n wait 1h");
    EXPECT_TRUE(prefs.IsTodayNoShow(2));
    EXPECT_FALSE(prefs.IsTodayNoShow(1));

    driver.Play("wait 1d");
    SysPlugin::GetServerUTCTime();
    driver.Wait(1);
    EXPECT_FALSE(prefs.IsTodayNoShow(2));
}

TEST_F(ConfirmDialog, ACountdownClosesItWithNoAnswer) {
    Host().ShowCheckWindow(OKCheck, "Maintenance", {""}, Note("yes"));
    Host().ShowCountDownString("Closes in ", static_cast<int>(SysPlugin::GetServerTime()) + 5);
    driver.Play("expect \"Closes in 00:04\"\n wait 5\n absent Maintenance");
    EXPECT_THAT(ran, ElementsAre());
    EXPECT_EQ(UIManager::Instance().Count(), 0);
}

TEST_F(ConfirmDialog, AnotherLanguageShowsItsOwnCellsAndEnglishInTheGaps) {
    SysPlugin::Sys_SetLanguage("DE");
    driver.Play("back\n expect \"Bitte bestätigen\"\n expect Abbrechen\n expect OK");
}

// A question in the middle of the window, in either window shape, with what a test looks at while it is open.
template <class Look>
void OverADialogInEachShape(Driver& driver, Look look) {
    for (const char* size : {"size 1136 640", "size 2400 1080"}) {
        SCOPED_TRACE(size);
        driver.Play(size);
        PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, "Disband Guild", {"Go?"});
        driver.Play("wait 0.5");
        look();
        driver.Play("tap Cancel\n absent \"Disband Guild\"");
    }
}

// Toasts over a dialog in the middle keep off it, one alone or three at once, in either window shape, and stay on the
// screen; where the three have no room, the newest shows alone.
TEST_F(ConfirmDialog, ToastsKeepOffADialog) {
    const char* texts[] = {"You have new mail.", "The guild has a new member.", "Research complete."};
    OverADialogInEachShape(driver, [&] {
        for (const int count : {1, 3}) {
            for (int i = 0; i < count; ++i) Msg::Show(texts[i]);
            driver.Wait(0.5);
            const Ref<Node> dialog = driver.Expect("DoubleCheckWindow/Panel/Content");
            for (int i = 0; i < count; ++i) {
                if (i + 1 < count && !driver.Sees(texts[i])) continue;
                const Ref<Node> toast = driver.Expect(texts[i])->Parent();
                const Ref<Node> board = toast->Parent();
                const Rect shown = ui::BoundsOf(toast, board);
                EXPECT_FALSE(shown.Overlaps(ui::BoundsOf(dialog, board))) << texts[i] << " of " << count;
                const Vec2 half = ui::Root::ScreenSize() / 2;
                EXPECT_GE(shown.y, -half.y) << texts[i];
                EXPECT_LE(shown.YMax(), half.y) << texts[i];
            }
            driver.Wait(3);
        }
    });
}

// A window that leaves the HUD's resources and its row of buttons to be seen and touched keeps three toasts between
// them, as the base alone does, where they lay over the row of buttons below a dialog with no shade under it, as they
// might over the resources above it; with its shade over the base the bars are not what the player reads.
TEST_F(ConfirmDialog, ToastsBesideAWindowThatLeavesTheHudsBarsBareStayBetweenThem) {
    const char* texts[] = {"Bought Speed-up (15 min) x2.", "Bought Speed-up (5 min) x2.", "Bought Supply Crate x3."};
    OverADialogInEachShape(driver, [&] {
        driver.Expect("DoubleCheckWindow/Panel/Block")->SetActive(false);
        for (const char* text : texts) Msg::Show(text);
        driver.Wait(0.5);
        const Maybe<Rect> resources = ScreenRectOf(driver.Expect("Resources/Grid"));
        const Maybe<Rect> buttons = ScreenRectOf(driver.Expect("Main/Bottom/Menu"));
        ASSERT_TRUE(resources && buttons);
        for (const char* text : texts) {
            const Rect toast = driver.Expect(text)->Parent()->GetComponent<ui::Element>()->ScreenRect();
            EXPECT_FALSE(toast.Overlaps(*resources)) << text;
            EXPECT_FALSE(toast.Overlaps(*buttons)) << text;
        }
        driver.Wait(3);
    });
}

// A dialog that fills the window leaves the toast only the band along the top edge, where its title stands: the toast
// goes beside the title, where it covered it.
TEST_F(ConfirmDialog, AToastOverAWholeWindowDialogStandsBesideItsTitle) {
    driver.Play(R"(tap @1094,518
        reveal "Btn_Help > Icon_Help"
        tap "Btn_Help > Icon_Help"
        tap "GameGuideButton > SingleLineButton"
        tap "Building Ships"
        expect TutorWindow
        wait 0.5)");
    Msg::Show("Place at least one ship.");
    driver.Wait(0.5);
    const Ref<Node> toast = driver.Expect("Place at least one ship.")->Parent();
    const Ref<Node> title = driver.Expect("TutorWindow > TitleLabel");
    const Maybe<Rect> covered = ScreenRectOf(title);
    ASSERT_TRUE(covered);
    EXPECT_FALSE(toast->GetComponent<ui::Element>()->ScreenRect().Overlaps(*covered));
    EXPECT_TRUE(Rect({}, engine::Screen::Size()).Contains(toast->GetComponent<ui::Element>()->ScreenRect().Center()));
}

// The rows that a dialog's list scrolls up out of sight are not drawn in the band above it: the toast there still finds
// room beside the title, where it took those rows for texts on either side and lay over the lord's statistics' title.
TEST_F(ConfirmDialog, AToastBesideADialogsTitleLooksPastTheRowsThatItsListScrolledAway) {
    driver.Play(R"(tap Avatar/Btn
        tap "Lord Level"
        tap "FullPage > Lord Statistics"
        wait 0.5
        drag Kills 0 -300
        wait 1)");
    Msg::Show("Name copied.");
    driver.Wait(0.6);
    const Ref<Node> toast = driver.Expect("Name copied.")->Parent();
    const Maybe<Rect> title = ScreenRectOf(driver.Expect("InformationWindow > TitleLabel"));
    ASSERT_TRUE(title);
    EXPECT_FALSE(toast->GetComponent<ui::Element>()->ScreenRect().Overlaps(*title));
}

// Toasts in that band take turns, the oldest first, and each stands beside the title where it has room, though one
// waiting after it would have none: the research window's title, with a long toast waiting behind a short one.
TEST_F(ConfirmDialog, ToastsTakingTurnsBesideAWholeWindowDialogsTitleEachStandBesideItWhereThereIsRoom) {
    driver.Play("include research_window.steps");
    const Maybe<Rect> title = ScreenRectOf(driver.Expect("ResearchWindow > TitleLabel"));
    ASSERT_TRUE(title);
    constexpr std::string_view kShort = "Research complete.";
    constexpr std::string_view kLong =
        "The connection was lost before that was done. Please try again once the connection is back.";
    Msg::Show(std::string(kShort));
    Msg::Show(std::string(kLong));
    driver.Wait(0.6);
    const Ref<Node> shown = driver.Expect(kShort)->Parent();
    EXPECT_FALSE(shown->GetComponent<ui::Element>()->ScreenRect().Overlaps(*title));
    const std::vector<Ref<Node>> toasts = shown->Parent()->Children();
    const auto waiting = std::ranges::find_if(toasts, [&](const Ref<Node>& toast) {
        const Ref<Node> label = toast->Find("Label");
        return label && TextOf(label) == kLong;
    });
    ASSERT_NE(waiting, toasts.end());
    EXPECT_GT((*waiting)->GetComponent<ui::Element>()->ScreenRect().width, engine::Screen::Width() - title->XMax())
        << "the long toast has no room beside the title";
}

// A page whose title bar also holds other texts, such as the portrait chooser's credits and stars, leaves no place in
// the band clear of them all for a long toast: it stands beside the title over those, where it lay over the title.
TEST_F(ConfirmDialog, AToastWithNoPlaceClearOfAPagesTitleBarStandsBesideTheTitle) {
    driver.Play(R"(until HeliumPlant
        tap Avatar
        expect MainPanel
        tap "Change Portrait"
        expect HeadPanel
        wait 1)");
    constexpr std::string_view kGift = "Kade Thorne bought a pack, and every member gets a gift.";
    Msg::Show(std::string(kGift));
    driver.Wait(0.6);
    const Maybe<Rect> title = ScreenRectOf(driver.Expect("HeadPanel > Label_Title"));
    ASSERT_TRUE(title);
    const Rect toast = driver.Expect(kGift)->Parent()->GetComponent<ui::Element>()->ScreenRect();
    ASSERT_LE(toast.width, engine::Screen::Width() - title->XMax()) << "room beside the title";
    EXPECT_FALSE(toast.Overlaps(*title));
    EXPECT_TRUE(Rect({}, engine::Screen::Size()).Contains(toast.Center()));
    // The random play's look at what the player can read, after each frame while the toast is up.
    EXPECT_NO_THROW(for (int frame = 0; frame < 90; ++frame) {
        driver.Frames(1);
        driver.ExpectReadable();
    });
}

TEST_F(ConfirmDialog, DuringATutorialItOpensOverThePageItCameFromHoweverHighThatPageIsStacked) {
    // A hint is raised over every panel, the tutorial's overlay among them, and the pages opened after it are stacked
    // above that; the store's question, which a tutorial raises over its overlay, must still come over them.
    TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
    flow.currTutorialSection = TutorialFlowEnums::Section::SEVENTH;
    driver.Play("until HeliumPlant\n tap ShopInfo/Btn\n tap \"TabRightScrollView > Top Up\"");
    constexpr int kOverEveryPanel = 10020;
    FlowMgr::instance->SetCurrMaxDepth(kOverEveryPanel);
    for (const char* size : {"1136 640", "2400 1080"}) {
        driver.Play(
            fmt::format("size {}\n tap \"TabRightScrollView > Bundles\"\n tap \"TabRightScrollView > Top Up\"\n"
                        "tap \"ItemBuyBtn > UniversalButton\"\n expect \"DoubleCheckWindow > MsgLabel\" \"Buy *?*\"\n"
                        "wait 0.5\n shot confirm-over-store-{}\n tap \"DoubleCheckWindow > Cancel\"\n"
                        "absent \"DoubleCheckWindow > MsgLabel\"",
                        size, size[0] == '1' ? "small" : "wide"));
    }
    flow.currTutorialSection = TutorialFlowEnums::Section::DONE;
}

}  // namespace
