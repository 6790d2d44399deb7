#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "client/checks/LooksOverTheShop.h"
#include "client/core_bridge/Msg.h"
#include "client/home/MyHome.h"
#include "client/home/overlays/BuildingOverlay.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "driver/Target.h"
#include "platform/scene/Node.h"
#include "platform/ui/Element.h"
#include "platform/ui/Events.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelOrder.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

template <class Change>
void LookWhile(Driver& driver, Change change, double seconds) {
    shop_looks::LookWhile(driver, &Driver::ExpectReadable, change, seconds);
}

// A new plant's countdown, over the plant.
Ref<Node> BuildAPlant(Driver& driver) {
    driver.Play(R"(until HeliumPlant
                   tap Workstation_Touch2
                   tap "Side > Helium-3 Plant"
                   tap BuildBtn
                   wait 3)");
    return driver.Expect("BuildingProgressManager > TimeLabel");
}

// Shows a toast, and gives what keeps it up, with the same words again, over the part.
std::function<void()> ToastKeptOver(Driver& driver, std::string_view text, const Ref<Node>& part) {
    Msg::Show(std::string(text));
    driver.Frames(20);
    const Ref<Node> toast = driver.Expect(text)->Parent();
    return [text = std::string(text), toast, part] {
        Msg::Show(text);
        toast->SetPosition(part->Position());
    };
}

// A building's countdown that the HUD covers, or that is faded out, while the building is on the screen cannot be
// read; a moment so is a camera's glide.
TEST(Readable, ACountdownOfABuildingOnTheScreenMustNotStayFadedOrCovered) {
    Driver driver;
    const Ref<Node> label = BuildAPlant(driver);
    driver.ExpectReadable();
    const Ref<ui::Element> list = label->FindInParents<ui::Element>()->GetNode()->Parent()->GetComponent<ui::Element>();
    ASSERT_TRUE(list);
    LookWhile(driver, [&] { list->SetAlpha(0); }, 1.5);
    EXPECT_THAT([&] { LookWhile(driver, [&] { list->SetAlpha(0); }, 1); },
                ThrowsMessage<JourneyFailure>(HasSubstr("has stood faded out")));
    list->SetAlpha(1);
    driver.Frames(2);
    driver.ExpectReadable();

    // A button of the HUD laid over it, as one of a part that the countdown does not know to keep clear of.
    const Ref<Node> cover =
        MainUIMgr::instance->Find("Main/Right/System")->Clone(MainUIMgr::instance->Find("Main/Label_UTCTime"));
    const auto lay = [&] { cover->SetPosition(label->Position()); };
    LookWhile(driver, lay, 1.5);
    EXPECT_THAT([&] { LookWhile(driver, lay, 1); }, ThrowsMessage<JourneyFailure>(HasSubstr("has stood under")));
}

// The queues' list, opened from the HUD, lies over the base as a window does and takes every touch beside it, to
// close: the countdowns of the base below it are not what the player reads meanwhile.
TEST(Readable, APanelOpenedFromTheHudMayLieOverTheCountdowns) {
    Driver driver;
    const Ref<Node> label = BuildAPlant(driver);
    driver.Play("tap BtnQueue\n wait 0.5");
    const Ref<Node> hit = ui::Events::HitAt(ScreenRectOf(label)->Center());
    ASSERT_TRUE(hit && hit->Path().find("QueueManagement/Hint/") != std::string::npos)
        << (hit ? hit->Path() : "nothing");
    LookWhile(driver, [] {}, 3);
    // The panel covers the plant too: its countdown stays with it, where moved out it stood over another building.
    const Ref<BuildingOverlay> overlay = label->FindInParents<BuildingOverlay>();
    ASSERT_TRUE(overlay && overlay->Building());
    const Vec2 plant = MyHome::instance->GetMainCamera()
                           ->WorldToScreen(overlay->Building()->GetBuildingProgressPointObj()->Position())
                           .XY();
    ASSERT_TRUE(BuildingOverlay::UnderTheHudEdges(plant));
    const Rect countdown = *ScreenRectOf(label);
    EXPECT_LT((countdown.Center() - plant).Length(), countdown.width);
}

// Under a window the base is not what the player reads: a countdown there may fade. A page stacks its title bar, and
// the rest of the page lies beside it: the Boosts page opened from the HUD covers the base as a window does, where only
// a countdown under its title bar was taken for one under a window.
TEST(Readable, ACountdownUnderAWindowOrAPageMayFade) {
    struct Case {
        const char* opens;
        // Empty where the stacked window itself covers the plant.
        std::string_view page;
    };
    for (const auto& [opens, page] :
         {Case{"tap Gifts", ""}, Case{"tap Player/All/BufManager", "UI Root/Panel/BuffPage/"}}) {
        Driver driver;
        const Ref<Node> label = BuildAPlant(driver);
        const Ref<ui::Element> list =
            label->FindInParents<ui::Element>()->GetNode()->Parent()->GetComponent<ui::Element>();
        driver.Play(fmt::format("{}\n wait 1", opens));
        ASSERT_GT(UIManager::Instance().Count(), 0) << opens;
        const Ref<Node> window = UIManager::Instance().GetUI(UIManager::Instance().Count() - 1);
        const Ref<Node> hit = ui::Events::HitAt(ScreenRectOf(label)->Center());
        ASSERT_TRUE(hit) << opens;
        if (page.empty()) {
            ASSERT_TRUE(hit->IsWithin(window)) << "the window covers the plant";
        } else {
            ASSERT_TRUE(hit->Path().starts_with(page) && !hit->IsWithin(window))
                << hit->Path() << ": the page beside its stacked title bar covers the plant";
        }
        LookWhile(driver, [&] { list->SetAlpha(0); }, 3);
    }
}

// A repair bay's bar turns between the time left and the ships under repair, fading one line out and the other in:
// the fade is passing, where a fade that has stopped leaves the countdown out of reach.
TEST(Readable, ACountdownMayFadeBetweenItsTwoLines) {
    Driver driver;
    driver.Play(R"(until HeliumPlant
                   wait 3
                   core GiveShips 1001 4 60
                   core SetAmount 2 50000
                   tap Military_Touch3
                   tap "BuildingMenu > 3/Btn03"
                   until List_To_Repair/Ton/Label_Ton
                   wait 1
                   tap Max/UniversalButton
                   tap Btn_Res/UniversalButton
                   until HeliumPlant
                   wait 1)");
    const Ref<Node> label = driver.Expect("BuildingProgressManager > TimeLabel");
    // Past the first fade and a turn of both lines.
    std::set<std::string> lines;
    float faintest = 1;
    LookWhile(
        driver,
        [&] {
            lines.insert(TextOf(label).substr(0, 3));
            faintest = std::min(faintest, label->GetComponent<ui::Label>()->FinalAlpha());
        },
        14);
    EXPECT_EQ(lines.size(), 2u) << "the time left and the ships under repair";
    EXPECT_LT(faintest, 0.1f);
    const Ref<ui::TweenAlpha> fade = label->GetComponent<ui::TweenAlpha>();
    ASSERT_TRUE(fade);
    const auto stopped = [&] {
        fade->SetEnabled(false);
        label->GetComponent<ui::Label>()->SetAlpha(0);
    };
    EXPECT_THAT([&] { LookWhile(driver, stopped, 3); },
                ThrowsMessage<JourneyFailure>(HasSubstr("has stood faded out")));
}

// The testers' menu, opened from its tab, lies over the base too, and the tester reads the menu meanwhile.
TEST(Readable, TheTestersMenuMayLieOverTheCountdowns) {
    Driver driver;
    const Ref<Node> label = BuildAPlant(driver);
    // As a debug build shows it.
    MainUIMgr::instance->Child("Main/Special")->SetActive(true);
    driver.Play("tap Special/SceneObject/Tab/Btn\n wait 1");
    const Ref<Node> menu = MainUIMgr::instance->Find("Main/Special/SceneObject/Anim/Content/Menu/Scrollview");
    ASSERT_TRUE(menu && menu->IsActiveInHierarchy());
    LookWhile(driver, [&] { menu->SetPosition(label->Position()); }, 3);
}

// A toast that lies over the HUD's resources hides the amounts it may speak of; one that slides over them is passing.
TEST(Readable, AToastMustNotStayOverTheHudsResources) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    const auto lay = ToastKeptOver(driver, "Used Speed-up (5 min).", MainUIMgr::instance->Find("Main/Resources/Grid"));
    driver.ExpectReadable();
    LookWhile(driver, lay, 0.8);
    EXPECT_THAT([&] { LookWhile(driver, lay, 0.5); },
                ThrowsMessage<JourneyFailure>(HasSubstr("has lain over the HUD's resources")));
}

// The toasts that "Lord Level Up" held back come back as the rewards of the quest claimed after it fly in, and keep
// off their counts, where the newest stood over the speed-up's "1 m".
TEST(Readable, TheToastsHeldBackByALevelUpKeepOffTheRewardsThatFlyInNext) {
    Driver driver;
    driver.Play(R"(until HeliumPlant
                   tap Admin_Touch1
                   tap "BuildingMenu > MenuBtn(Clone)#2"
                   tap UpgradeBtn
                   tap Admin_Touch1
                   tap "BuildingMenu > MenuBtn(Clone)#2"
                   tap "Speed-up (1 min) ~ Confirm"
                   until "Lord Level Up"
                   tap "Lord Level Up"
                   wait 0.3
                   tap "Upgrade the Command Centre to level 2"
                   expect "GetReward > InfoLabel" "1 m")");
    EXPECT_NO_THROW(LookWhile(driver, [] {}, 1.5));
}

// A toast over the title of a window that another lies over hides nothing that the player reads; over the title of
// the window on top it does.
TEST(Readable, AToastMayLieOverATitleThatAnotherWindowCovers) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3\n tap ShopInfo/Btn\n wait 1");
    const auto lay = ToastKeptOver(driver, "You have helped everyone who asked.", driver.Expect("Top04 > Label_Title"));
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, "Please Confirm", {""});
    driver.Frames(30);
    EXPECT_NO_THROW(LookWhile(driver, lay, 2)) << "under the question";
    driver.Play("tap Cancel\n wait 1");
    EXPECT_THAT([&] { LookWhile(driver, lay, 2); },
                ThrowsMessage<JourneyFailure>(HasSubstr("has lain over the title \"Shop\"")));
}

// A title's line stands taller than its letters: a toast over the room above them leaves the title read, as a
// toast along the top of the screen over a window's frame does; one that reaches down into the letters does not.
TEST(Readable, AToastOverTheRoomAboveATitlesLettersLeavesItRead) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3\n tap ShopInfo/Btn\n wait 1");
    const Ref<Node> title = driver.Expect("Top04 > Label_Title");
    const Ref<ui::Label> label = title->GetComponent<ui::Label>();
    const Rect line = *ScreenRectOf(title);
    // Its letters, as big as its font at most, are centred in a line some 30% taller. The screen's y runs upwards.
    const float room = (label->LineHeight() - label->ShownFontSize()) / 2 * line.height / label->TextRect().height;
    const Rect letters{line.x, line.y, line.width, line.height - room};
    ASSERT_GT(room, 2) << "a line with room above its letters";

    constexpr std::string_view kRenamed = "The guild is now called Nova Prime.";
    const auto footAt = [&](float foot) {
        Msg::Show(std::string(kRenamed));
        driver.Frames(20);
        const Ref<Node> toast = driver.Expect(kRenamed)->Parent();
        // Its foot's middle at that height over the title's middle.
        return [toast, over = Vec2{line.Center().x, foot}, text = std::string(kRenamed)] {
            Msg::Show(text);
            const Rect plate = toast->GetComponent<ui::Element>()->ScreenRect();
            const Maybe<Vec2> from = ui::FromScreen(*toast->Parent(), {plate.Center().x, plate.y});
            const Maybe<Vec2> to = ui::FromScreen(*toast->Parent(), over);
            if (from && to) toast->SetLocalPosition(toast->LocalPosition() + Vec3(*to - *from));
        };
    };
    EXPECT_NO_THROW(LookWhile(driver, footAt(line.YMax() - room / 2), 2));
    driver.Wait(3);
    EXPECT_THAT([&] { LookWhile(driver, footAt(letters.Center().y), 2); },
                ThrowsMessage<JourneyFailure>(HasSubstr("has lain over the title \"Shop\"")));
}

// Over a window that fills the screen the band of its title is the toasts' last room: one too wide to stand beside the
// title takes the band, and one that has room beside it may not lie over it.
TEST(Readable, AToastTooWideToStandBesideATitleMayLieOverIt) {
    Driver driver;
    driver.Play("include research_window.steps");
    const Ref<Node> title = driver.Expect("ResearchWindow > TitleLabel");
    constexpr std::string_view kLost = "The connection was lost before that was done. Please try again.";
    Msg::Show(std::string(kLost));
    driver.Frames(20);
    const Ref<Node> toast = driver.Expect(kLost)->Parent();
    ASSERT_TRUE(toast->GetComponent<ui::Element>()->ScreenRect().Overlaps(*ScreenRectOf(title)));
    EXPECT_NO_THROW(LookWhile(driver, [] {}, 2));
    driver.Wait(3);
    const auto lay = ToastKeptOver(driver, "Research complete.", title);
    EXPECT_THAT([&] { LookWhile(driver, lay, 2); },
                ThrowsMessage<JourneyFailure>(HasSubstr("has lain over the title \"Research\"")));
}

// A window opened from the HUD lies over the HUD's buttons; one of them that a later raise left over the window, where
// the player sees it and touches it in place of the window's part, fails.
TEST(Readable, NoButtonOfTheHudMayLieOverAWindowOpenedFromIt) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3\n tap OpenChatBtn\n until Panel_Main/Top04\n wait 1");
    LookWhile(driver, [] {}, 2);
    FlowMgr::RefreshDepth(MainUIMgr::instance->Find("Main/Left/QueueManagement"));
    driver.Frames(2);
    EXPECT_THAT([&] { LookWhile(driver, [] {}, 1.5); },
                ThrowsMessage<JourneyFailure>(HasSubstr("QueueManagement/BtnQueue has lain over the window")));
}

// The lord's page hides the HUD as it opens; the HUD shown again over it, where its buttons lie over the page's and
// take their touches, fails.
TEST(Readable, TheHudMayNotComeBackOverAPageThatHidIt) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    FlowMgr::instance->LoadScene(Scene::LordInfo);
    driver.WaitFor("the lord's page", [] { return LordInfoNewMgr::Instance && LordInfoNewMgr::Instance->MainPanel; });
    driver.Wait(1);
    LookWhile(driver, [] {}, 2);
    MainUIMgr::instance->ShowMainUI(true, false);
    EXPECT_THAT([&] { LookWhile(driver, [] {}, 1.5); },
                ThrowsMessage<JourneyFailure>(HasSubstr("the HUD has shown over the page")));
}

// The store's question to buy credits, put under the cards of the page that asked it.
Ref<Node> AQuestionUnderThePage(Driver& driver) {
    const Ref<Node> question = shop_looks::AskToBuyCredits(driver);
    LookWhile(driver, [] {}, 1.5);
    ui::RestackPanels(question, 1);
    driver.Frames(2);
    return question;
}

// A question opens over the page that asks it; one that the page's cards lie over, where the player sees and taps the
// cards in place of its text and buttons, fails.
TEST(Readable, NoPageMayLieOverTheQuestionThatItAsks) {
    Driver driver;
    AQuestionUnderThePage(driver);
    EXPECT_THAT([&] { LookWhile(driver, [] {}, 1.5); },
                ThrowsMessage<JourneyFailure>(HasSubstr("of the window PopWindow/DoubleCheckWindow has lain under")));
    driver.Play("back\n absent \"DoubleCheckWindow > MsgLabel\"");
}

// A button whose touch box is switched off takes no touch, so a page over it puts nothing out of reach; the question's
// other buttons and its texts still count.
TEST(Readable, AButtonThatTakesNoTouchIsNeverOutOfReach) {
    Driver driver;
    const Ref<Node> question = AQuestionUnderThePage(driver);
    const Ref<Node> cancel = question->Child("Panel/Content/NOButton/UniversalButton");
    cancel->GetComponent<ui::HitBox>()->SetEnabled(false);
    std::string failure;
    try {
        LookWhile(driver, [] {}, 1.5);
    } catch (const JourneyFailure& thrown) {
        failure = thrown.what();
    }
    EXPECT_THAT(failure, HasSubstr("the button PopWindow/DoubleCheckWindow/Panel/Content/YESButton/UniversalButton"));
    EXPECT_THAT(failure, HasSubstr("the text \"Cancel\""));
    EXPECT_THAT(failure, Not(HasSubstr("the button " + cancel->Path() + " ")));
    driver.Play("back\n absent \"DoubleCheckWindow > MsgLabel\"");
}

}  // namespace
