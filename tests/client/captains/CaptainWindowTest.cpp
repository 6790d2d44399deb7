/*
 * Drives the captain window inside the running client and checks what the player sees and what
 * each order costs. The driver brings the game to its main screen and grants a captain; a test
 * then opens the window, picks a captain through the shared HeroInfoMgr, and changes page or model
 * through the window's Instance singletons. Answers, sweeps and models arrive on later frames, so
 * a test waits for a label, a condition or a set time before it reads the outcome. The voice line
 * tests need no open window, and the skill slot test at the end needs no running game either.
 */
#include <gmock/gmock.h>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/HeroInfoHeroModelCtrl.h"
#include "client/captains/info_window/UIHeroInfoHeroStage.h"
#include "client/captains/info_window/UIHeroInfoMain.h"
#include "client/captains/info_window/UIHeroInfoMainDetails.h"
#include "client/captains/info_window/UIHeroInfoSkillUpgradeDetails.h"
#include "client/captains/info_window/UIHeroInfoStarUpgradeDetails.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui_foundation/RestingFinger.h"
#include "driver/Driver.h"
#include "platform/base/ObjectCensus.h"
#include "platform/render/Texture.h"
#include "platform/ui/Element.h"
#include "platform/ui/Picture.h"

namespace {

using Page = HeroInfoEnums::HeroInfoPage;

constexpr int kAdmiral = 9;
constexpr int kLegendaryInsignia = 7703;
constexpr int kAdmiralMedal = 7309;
constexpr int kRareCaptain = 2;
constexpr int kEpicCaptain = 6;

class CaptainWindow : public testing::Test {
protected:
    // The captain is granted before a test opens the window, so the tests that select him find him
    // owned and can go straight to his upgrade pages.
    void SetUp() override {
        driver.Play("until \"MainUI Root\"");
        driver.Core("GiveCaptain", {std::to_string(kAdmiral), "20"});
    }

    // Returns once the name label is there and a further 1.2 seconds have passed, so that callers
    // can use the window's singletons at once. It selects nobody: a test that needs a certain
    // captain sets the selection afterwards.
    void Open() {
        FlowMgr::instance->ShowHeroInfoScene();
        driver.Play("until MainDetails/Intro/Name/NameLabel\nwait 1.2");
    }

    // Reads through the window's singleton, so it may be called only after Open().
    static Ref<UIHeroInfoHeroStage> Stage() { return UIHeroInfoMain::Instance->HeroStage(); }
    static int Held(int item) { return SysPlugin::instance->Resource->GetResourceValue(item); }

    Driver driver;
};

// The size is set before the window opens, so each round opens it anew. The two screens differ in
// shape as well as in size, about 1.78 to 1 and 2.22 to 1, so a stage texture with a fixed size or
// a fixed aspect fails at least one round.
TEST_F(CaptainWindow, TheStageIsDrawnAtTheSizeTheWindowShowsIt) {
    for (const auto [width, height] : {std::pair{1136, 640}, std::pair{2400, 1080}}) {
        driver.Size(width, height);
        Open();
        const Ref<engine::Texture> picture =
            UIHeroInfoMain::Instance->Find<ui::Picture>("Static/StageTexture")->GetTexture();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), width);
        EXPECT_EQ(picture->Height(), height);
        // The old window has to be gone before the next round. Otherwise the wait in Open() could
        // be met by the old name label, and the check would read the texture made for the previous
        // size.
        driver.Back();
        driver.Play("absent MainDetails/Intro/Name/NameLabel");
    }
}

TEST_F(CaptainWindow, TheWallOfASwitchSweepsBehindTheCaptainAndGoes) {
    Open();
    HeroInfoMgr::Instance().SetSelectHeroID(kAdmiral);
    Stage()->ShowHeroModelObjByID(kAdmiral, Page::MAIN, true);
    // Tries nine node names and returns the first wall that is active in the hierarchy, or an
    // empty Ref. A wall that exists but is switched off counts as unlit, so the same lookup serves
    // during the sweep and after it.
    const auto litWall = [] {
        for (const char* name : {"3to3", "3to4", "3to5", "4to3", "4to4", "4to5", "5to3", "5to4", "5to5"}) {
            const Ref<Node> wall = Stage()->GetNode()->FindDescendant(name);
            if (wall && wall->IsActiveInHierarchy()) return wall;
        }
        return Ref<Node>{};
    };
    // Both halves are needed, because the depth check below dereferences the wall and the model,
    // and the two need not appear on the same frame.
    driver.WaitFor("the wall to sweep", [&] { return bool(litWall()) && Stage()->HeroModelObj(); });
    const Ref<Node> camera = Stage()->GetNode()->FindDescendant("Main3DCamera");
    // Measures depth along the camera's view, not straight-line distance, so a shift to the side
    // does not count. With a forward vector of length one, a node 3 ahead and 4 to the side has
    // depth 3, not 5.
    const auto depth = [&](const Ref<Node>& node) {
        return Vec3::Dot(node->Position() - camera->Position(), camera->Forward());
    };
    // The margin of 0.5 makes a wall at nearly the captain's own depth fail as well, not just one
    // in front of him.
    EXPECT_GT(depth(litWall()), depth(Stage()->HeroModelObj()) + 0.5f) << "the wall is drawn across the captain";
    driver.WaitFor("the switch to end", [] { return !Stage()->IsSwitching(); });
    // Narrowed to a sliver at the end of its sweep, a wall left lit stands as a seam down the stage.
    EXPECT_FALSE(litWall()) << litWall()->Name() << " stays lit after the switch";
}

// The second pick follows the first with no frame played between them, so the first model can
// still be on its way when the second is asked for. The switch must still end, and the label, the
// controller and the model must agree on the later pick.
TEST_F(CaptainWindow, AModelThatArrivesForAnEarlierPickDoesNotStopTheSwitch) {
    Open();
    HeroInfoMgr::Instance().SetSelectHeroID(kRareCaptain);
    Stage()->ShowHeroModelObjByID(kRareCaptain, Page::MAIN, true);
    HeroInfoMgr::Instance().SetSelectHeroID(kEpicCaptain);
    Stage()->ShowHeroModelObjByID(kEpicCaptain, Page::MAIN, true);
    driver.WaitFor("the switch to end", [] { return !Stage()->IsSwitching(); });
    driver.Play("absent Btns/BlackArea\nexpect MainDetails/Intro/Name/NameLabel \"Unit Seven\"");
    // The controller's ID and the model's node name are checked apart: a late model could take the
    // stage while the controller already holds the newer ID.
    EXPECT_EQ(Stage()->ModelCtrl()->m_HeroID, kEpicCaptain);
    EXPECT_EQ(Stage()->HeroModelObj()->Name(), "captain_6");
}

TEST_F(CaptainWindow, TheStarsOfACaptainWithoutPromotionStandUnderTheNameInTheMiddle) {
    Open();
    // The window opens on a captain not yet recruited, who has no promotion button.
    driver.Play("expect \"MainDetails > Summon\"\n absent StarUpgradeBtn");
    const Rect stars =
        driver.Expect("MainDetails/Star/StarList/HeroInfoStarList")->GetComponent<ui::Element>()->ScreenRect();
    const Rect name = driver.Expect("MainDetails/Intro/Static/Bg")->GetComponent<ui::Element>()->ScreenRect();
    // Compares horizontal centres, each being the left edge plus half the width. Stars at x 100
    // with width 60 and a name plate at x 80 with width 100 both centre on 130; a difference of up
    // to 1 passes.
    EXPECT_NEAR(stars.x + stars.width / 2, name.x + name.width / 2, 1);
}

// Both presses come before the driver plays on, so the second one finds the first still
// unanswered. Twelve items are given and six slots are filled with one each, so 12 - 6 = 6 must
// remain; spending twice would leave none.
TEST_F(CaptainWindow, ATapOnPromoteBeforeTheAnswerSpendsTheSlottedItemsOnce) {
    driver.Core("Give", {std::to_string(kLegendaryInsignia), "12"});
    Open();
    HeroInfoMgr::Instance().SetSelectHeroID(kAdmiral);
    UIHeroInfoMain::Instance->SwitchHeroInfoPage(Page::STAR_UPGRADE, false);
    driver.Play("until StarUpgradeDetails/Banner/StarList");
    // Taken after the page has shown its star list, so that the page's singleton refers to the
    // page now open.
    const Ref<UIHeroInfoStarUpgradeDetails> details = UIHeroInfoStarUpgradeDetails::Instance;
    details->OnClickAutoAddBtn();
    // The item count below rests on this. With fewer slots filled, it would be wrong for a reason
    // that has nothing to do with the second press.
    ASSERT_EQ(details->FilledSlots(), 6);
    const int before = SysPluginCaptain::GetCaptainInstance(kAdmiral)->m_StarExp;
    details->OnClickDevelopBtn();
    details->OnClickDevelopBtn();
    driver.Play("wait 1");
    EXPECT_EQ(Held(kLegendaryInsignia), 6);
    EXPECT_GT(SysPluginCaptain::GetCaptainInstance(kAdmiral)->m_StarExp, before);
    EXPECT_EQ(details->FilledSlots(), 0) << "the slots empty after the answer";
}

TEST_F(CaptainWindow, ATapOnTrainBeforeTheAnswerPaysForOneLevel) {
    driver.Core("Give", {std::to_string(kAdmiralMedal), "100"});
    Open();
    HeroInfoMgr::Instance().SetSelectHeroID(kAdmiral);
    UIHeroInfoMain::Instance->SwitchHeroInfoPage(Page::SKILL_UPGRADE, false);
    driver.Play("until SkillUpgradeDetails/Medal/MedalLabel");
    // Read before the presses, because the quote belongs to the captain's present level and the
    // training changes that level.
    const int price = HeroInfoMgr::Instance().GetGoalHeroMedalItemCountBySelectHero();
    // A price of 0 would let the medal check pass however many trainings went through.
    ASSERT_GT(price, 0);
    UIHeroInfoSkillUpgradeDetails::Instance->OnClickSkillUpgradeBtn();
    UIHeroInfoSkillUpgradeDetails::Instance->OnClickSkillUpgradeBtn();
    driver.Play("wait 1");
    EXPECT_EQ(Held(kAdmiralMedal), 100 - price);
    // One level bought brings the total to 3, so he starts from 2; a second purchase would show as
    // 4.
    EXPECT_EQ(HeroInfoMgr::Instance().GetCurrHeroSkillTotalLevelByHeroID(kAdmiral), 3);
}

// A touch on Promote that lands while a promotion waits, grey, spends nothing when a refusal lights Promote under the
// finger before it lifts, the items still slotted.
TEST_F(CaptainWindow, PromotePressedGreySpendsNothingThoughARefusalLightsItUnderTheFinger) {
    driver.Core("Give", {std::to_string(kLegendaryInsignia), "12"});
    Open();
    HeroInfoMgr::Instance().SetSelectHeroID(kAdmiral);
    UIHeroInfoMain::Instance->SwitchHeroInfoPage(Page::STAR_UPGRADE, false);
    // The page gets one more second here than in the double press test, since this test touches
    // the button's own node instead of calling only the handler.
    driver.Play("until StarUpgradeDetails/Banner/StarList\n wait 1");
    const Ref<UIHeroInfoStarUpgradeDetails> details = UIHeroInfoStarUpgradeDetails::Instance;
    details->OnClickAutoAddBtn();
    ASSERT_EQ(details->FilledSlots(), 6);
    const Ref<UniversalButton> promote =
        driver.Expect("StarUpgradeDetails/Btns/DevelopBtn/UniversalButton")->GetComponent<UniversalButton>();
    // The helper gets the node to touch, the action that sends the first promotion, and the
    // condition that tells when the button is grey. The count it returns must be 0: the touch
    // began on a grey button, so lifting the finger on a lit one must not send an order.
    EXPECT_EQ(OrdersAsARefusalLightsIt(
                  driver, promote->GetNode(), [&] { details->OnClickDevelopBtn(); },
                  [&] { return promote->GetStatus() == ButtonEnum::GRAY; }),
              0);
    // The full grant is still there, so neither the refused promotion nor the touch has spent
    // anything. One promotion going through would leave 6.
    EXPECT_EQ(Held(kLegendaryInsignia), 12);
}

// A touch on Train that lands while a training waits, grey, trains nothing when a refusal lights Train under the
// finger before it lifts.
TEST_F(CaptainWindow, TrainPressedGreyTrainsNothingThoughARefusalLightsItUnderTheFinger) {
    driver.Core("Give", {std::to_string(kAdmiralMedal), "100"});
    Open();
    HeroInfoMgr::Instance().SetSelectHeroID(kAdmiral);
    UIHeroInfoMain::Instance->SwitchHeroInfoPage(Page::SKILL_UPGRADE, false);
    driver.Play("until SkillUpgradeDetails/Medal/MedalLabel\n wait 1");
    const int price = HeroInfoMgr::Instance().GetGoalHeroMedalItemCountBySelectHero();
    ASSERT_GT(price, 0);
    const Ref<UniversalButton> train =
        driver.Expect("SkillUpgradeDetails/Btns/SkillUpgradeBtn/UniversalButton")->GetComponent<UniversalButton>();
    EXPECT_EQ(OrdersAsARefusalLightsIt(
                  driver, train->GetNode(), [] { UIHeroInfoSkillUpgradeDetails::Instance->OnClickSkillUpgradeBtn(); },
                  [&] { return train->GetStatus() == ButtonEnum::GRAY; }),
              0);
    // Since the price was asserted to be above 0, a training that went through would show here as
    // fewer than 100.
    EXPECT_EQ(Held(kAdmiralMedal), 100);
}

// The medal exchange opens as every dialog does: at its full size, over a dimmed page.
TEST_F(CaptainWindow, TheMedalExchangeOpensWholeOverADimmedPage) {
    Open();
    HeroInfoMgr::Instance().SetSelectHeroID(kAdmiral);
    UIHeroInfoMain::Instance->SwitchHeroInfoPage(Page::SKILL_UPGRADE, false);
    driver.Play("until SkillUpgradeDetails/Medal/MedalLabel");
    UIHeroInfoSkillUpgradeDetails::Instance->OnClickExchangeBtn();
    driver.Play("until HeroMedalExchangeWindow/Content/ExchangeInfo/ExchangeCountLabel\n wait 1");
    // The window is reached as the parent of Content, so that its two children can be checked
    // apart: Content for its scale, Bg for the dimming. The second waited above gives the opening
    // time to reach its final values.
    const Ref<Node> window = driver.Expect("HeroMedalExchangeWindow/Content")->Parent();
    EXPECT_NEAR(window->Child("Content")->LocalScale().x, 1, 0.01);
    EXPECT_GT(window->Child<ui::Element>("Bg")->Alpha(), 0.9f);
}

TEST_F(CaptainWindow, ARefusedSummonStaysOnTheMainPageAndARealOneShowsTheIntroduction) {
    // The medal's item ID is 7300 plus the captain's ID, here 7306, and ten medals are what makes
    // this captain ready to be recruited.
    driver.Core("SetAmount", {std::to_string(7300 + kEpicCaptain), "10"});
    Open();
    HeroInfoMgr::Instance().SetSelectHeroID(kEpicCaptain);
    UIHeroInfoMainDetails::Instance->DetectSelectHeroByID(kEpicCaptain);
    // The refusal covers a single order. The first summon uses it up, so the same press further
    // down goes through.
    driver.Core("RefuseNext", {});
    UIHeroInfoMainDetails::Instance->OnClickSummonBtn();
    driver.Play("allow refused\nwait 1");
    EXPECT_EQ(UIHeroInfoMain::Instance->CurrentPage(), Page::MAIN);
    // Page and lock are both unchanged, which means the second summon starts from the same state
    // as the first.
    EXPECT_TRUE(SysPluginCaptain::IsCaptainLock(kEpicCaptain));

    UIHeroInfoMainDetails::Instance->OnClickSummonBtn();
    driver.Play("until IntroDetails/Intro/NameLabel \"Unit Seven\"");
    EXPECT_EQ(UIHeroInfoMain::Instance->CurrentPage(), Page::INTRO);
    EXPECT_EQ(HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(kEpicCaptain)->m_HeroListType,
              HeroInfoEnums::HeroListType::OPEN);
}

// With no line to play, the callback must still run, and within the call itself: nothing is played
// between the two calls and the count. A caller that waits for the end of a line would otherwise
// wait for good.
TEST_F(CaptainWindow, AVoiceLineThatIsNoneEndsAtOnce) {
    int ended = 0;
    HeroInfoMgr::Instance().PlayHeroSound(0, kAdmiral, Action<>::Ownerless([&ended] { ++ended; }));
    HeroInfoMgr::Instance().PlayHeroSound(4, kAdmiral, Action<>::Ownerless([&ended] { ++ended; }));
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(HeroInfoMgr::GetHeroSoundDataID(2, kAdmiral), "7092");
    EXPECT_EQ(HeroInfoMgr::GetHeroSoundDataID(4, kAdmiral), "");
}

// A voice line, picked at random as a window opens, goes from memory once it has been heard, and plays afresh the next
// time, so that a long game does not gather every captain's lines.
TEST_F(CaptainWindow, AVoiceLineGoesFromMemoryOnceHeardAndPlaysAfreshTheNextTime) {
    const auto sounds = [] { return engine::ObjectCensus()["engine::Sound"]; };
    // Sounds other than the voice line may be alive already, so the checks compare with this count
    // and not with zero.
    const int before = sounds();
    int ended = 0;
    // The second round shows that the line can be loaded again after it was let go: the count has
    // to rise by one and fall back once more. The callback count equals the round number, so each
    // playing ends exactly once.
    for (int round = 1; round <= 2; ++round) {
        HeroInfoMgr::Instance().PlayHeroSound(2, kAdmiral, Action<>::Ownerless([&ended] { ++ended; }));
        EXPECT_EQ(sounds(), before + 1) << "round " << round;
        driver.Play("wait 10");
        EXPECT_EQ(ended, round);
        EXPECT_EQ(sounds(), before) << "round " << round;
    }
}

// RaisedSlot compares skill IDs and levels from before and after, and gives the index of the first
// slot that keeps its skill and gains exactly one level, or -1. In the first case slot 1 goes from
// 1 to 2 and is the answer; in the third it goes from 1 to 3, a rise of two, so there is none.
TEST(CaptainSkillUpgrade, TheRaisedSlotIsTheFirstOfTheSameSkillOneLevelHigher) {
    const std::vector<int> ids{1011, 2011, 2021, 0, 0, 3011};
    struct Case {
        std::vector<int> before, after;
        int raised;
    };
    const Case cases[] = {
        {{1, 1, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, 1},
        {{1, 1, 1, 0, 0, 0}, {2, 2, 1, 0, 0, 0}, 0},  // two at once: only the first counts
        {{1, 1, 0, 0, 0, 0}, {1, 3, 0, 0, 0, 0}, -1},
        {{1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIHeroInfoSkillUpgradeDetails::RaisedSlot(ids, c.before, ids, c.after), c.raised);
    }
    // The levels are those of the first case, where the answer was 1. The changed ID in slot 1,
    // from 2011 to 2051, is what turns it into -1.
    std::vector<int> changed = ids;
    changed[1] = 2051;
    EXPECT_EQ(UIHeroInfoSkillUpgradeDetails::RaisedSlot(ids, {1, 1, 0, 0, 0, 0}, changed, {1, 2, 0, 0, 0, 0}), -1)
        << "a slot whose skill changed is not an upgrade";
}

}  // namespace
