#include <gmock/gmock.h>

#include <functional>

#include "client/captains/recruit/DrawnCaptains.h"
#include "client/captains/recruit/EndLotteryAnim_Crest.h"
#include "client/captains/recruit/LotteryAnimManager.h"
#include "client/captains/recruit/LotteryAnimMgr_Crest.h"
#include "client/captains/recruit/SpecialRewardAnim_Crest.h"
#include "client/captains/recruit/StartLotteryAnim_Crest.h"
#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/captains/recruit/UI_SV_CrestLottery_ItemPage.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/dialogs/PopInfoWindw.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui_foundation/RestingFinger.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "platform/ui/Label.h"

namespace {

using testing::ElementsAre;

/// The recruitment window as the Officers' Club opens it, with the reveal off.
class Recruitment : public WindowTest {
protected:
    void Open() {
        FlowMgr::instance->LoadScene(Scene::Lottery);
        driver.WaitFor("the window", [] { return static_cast<bool>(UI_SV_CrestLottery::Instance()); });
        driver.Wait(0.5);
    }
    static UI_SV_CrestLottery& Window() { return *UI_SV_CrestLottery::Instance(); }
    static int Held(int type) { return SysPluginResource::Instance()->GetResourceValue(type); }
    static std::string NameOf(int captain) {
        return SysPlugin::Sys_GetTextData(TextId{SysPluginData::GetCaptainTypeData(captain)->m_NameID});
    }
};

TEST(RecruitmentAnswer, SplitsIntoPairsAndDropsAnOddLastValue) {
    const int answer[] = {101, 5, 102, 7, 103, 9, 104};
    std::vector<int> ids, values;
    UI_SV_CrestLottery::SplitRewards(7, answer, ids, values);
    EXPECT_THAT(ids, ElementsAre(101, 102, 103));
    EXPECT_THAT(values, ElementsAre(5, 7, 9));
    UI_SV_CrestLottery::SplitRewards(4, nullptr, ids, values);
    EXPECT_TRUE(ids.empty() && values.empty());
}

TEST(RecruitmentRates, AreSharesOfTheWeightsToThreePlacesAndNothingWithoutWeights) {
    using Page = UI_SV_CrestLottery_ItemPage;
    EXPECT_THAT(Page::Rates({1, 1, 2}), ElementsAre(25'000'000, 25'000'000, 50'000'000));
    EXPECT_THAT(Page::Rates({0, 0}), ElementsAre(0, 0)) << "no division by a sum of nothing";
    EXPECT_EQ(Page::RateText(Page::Rates({1, 2}).at(0)), "33.333%");
    EXPECT_EQ(Page::RateText(0), "0.000%");
}

TEST_F(Recruitment, TheDropRatePageListsCaptainsFirstTwoToARowAndCloses) {
    Open();
    driver.Tap("ObjectB > RewardInfo/BtnWidget/Btn");
    driver.Expect("ItemPageNew > Grid/0/LeftObj/HeroPoint/hero_6");
    driver.ExpectText("ItemPageNew > Grid/0/LeftObj/Label/NumLabel", "4.000%");
    // The seventh captain has the first item beside it.
    driver.Expect("ItemPageNew > Grid/3/RightObj/ItemPoint/item_7404");
    const Ref<Node> footer = Window().GetNode()->Find("ItemPageNew/ScrollView/Grid/6");
    ASSERT_TRUE(footer) << "six rows of twelve entries, then the footer";
    EXPECT_TRUE(footer->Child("Label")->IsActive());
    EXPECT_FALSE(footer->Child("LeftObj")->IsActive());
    driver.Absent("ObjectB > Label_Title/Label_Type_A");
    driver.Tap("ItemPageNew > TitleBg01/Btns/CloseBtn/Btn");
    driver.Expect("ObjectB > Label_Title/Label_Type_A");
}

// A captain's hint opened on the drop rates page goes with the page. The back key takes the hint first, the page
// after; the close button takes both at once, or the hint stays over the window.
TEST_F(Recruitment, ClosingTheDropRatePageTakesACaptainsHintWithIt) {
    Open();
    const Ref<Node> hint = PopWindowManager::instance->hintWindow->GetNode();
    driver.Tap("ObjectB > RewardInfo/BtnWidget/Btn");
    driver.Tap("ItemPageNew > Grid/0/LeftObj/HeroPoint/hero_6");
    ASSERT_TRUE(hint->IsActive()) << "the captain's hint is up";
    driver.Back();
    EXPECT_FALSE(hint->IsActive());
    driver.Absent("ObjectB > Label_Title/Label_Type_A");
    driver.Back();
    driver.Expect("ObjectB > Label_Title/Label_Type_A");

    driver.Tap("ObjectB > RewardInfo/BtnWidget/Btn");
    driver.Tap("ItemPageNew > Grid/0/LeftObj/HeroPoint/hero_6");
    ASSERT_TRUE(hint->IsActive());
    driver.Tap("ItemPageNew > TitleBg01/Btns/CloseBtn/Btn");
    driver.Expect("ObjectB > Label_Title/Label_Type_A");
    EXPECT_FALSE(hint->IsActive());
}

TEST_F(Recruitment, ARefusedDrawGivesTheWindowBackWithoutAReveal) {
    Open();
    driver.Core("RefuseNext");
    Window().MeritLottery(1, 1, 1);
    EXPECT_EQ(Window().Mode(), UI_Mode::MODE_WAIT_RESP);
    driver.Wait(0.5);
    EXPECT_EQ(Window().Mode(), UI_Mode::MODE_NORMAL) << "taps are taken again";
    EXPECT_FALSE(TimeoutManager::Instance().IsTimeoutActing()) << "the veil is down";
    EXPECT_FALSE(engine::Scene::Find("LotteryAnim")) << "nothing to reveal";
    EXPECT_FALSE(LotteryAnimMgr_Crest::isPlayingList() || LotteryAnimMgr_Crest::isPlayingSpecial());
    EXPECT_EQ(Held(ResourceType::MERITLOTTERY_FREE), 3) << "the free draw is still there";
}

// A draw that the lost connection keeps from going says so and gives the window back at once, where it waited under
// the veil until the veil ran out.
TEST_F(Recruitment, ADrawThatCannotGoGivesTheWindowBackAtOnce) {
    Open();
    driver.Core("DropConnection");
    const ToldLost told;
    Window().MeritLottery(1, 1, 1);
    EXPECT_EQ(Window().Mode(), UI_Mode::MODE_NORMAL) << "taps are taken again";
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown) << "no wait is left";
    EXPECT_EQ(told.Count(), 1);
}

// A draw's or a key's answer that comes after its veil ran out, to a window closed and opened again since, leaves
// standing the veil of the same order sent from the new window: it ended that one's wait too.
TEST_F(Recruitment, ALateAnswerLeavesTheVeilOfTheSameOrderSentSince) {
    TimeoutManager& veil = TimeoutManager::Instance();
    const struct {
        const char* what;
        std::function<void()> order;
    } cases[] = {
        {"a draw", [] { Window().MeritLottery(1, 1, 1); }},
        {"a key", [] { Window().Store_Trade(4, 0, 1); }},
    };
    for (const auto& [what, order] : cases) {
        SCOPED_TRACE(what);
        Open();
        driver.Core("DelayNext", {"5"});
        order();
        driver.Wait(4);
        ASSERT_FALSE(veil.isCountdown) << "the veil ran out";
        FlowMgr::instance->CloseAllUI(true);
        Open();
        driver.Core("DelayNext", {"8"});
        order();
        driver.Wait(1.5);
        EXPECT_TRUE(veil.isCountdown) << "the late answer ended the wait of the one sent since";
        driver.WaitFor("the second answer to end the veil", [&] { return !veil.isCountdown; }, 10);
        FlowMgr::instance->CloseAllUI(true);
        driver.Wait(0.5);
    }
}

// A touch on a draw that lands while a draw waits, grey, draws nothing when a refusal lights the draws under the
// finger before it lifts: a key's draw, the draw of many keys and the free draw.
TEST_F(Recruitment, ADrawPressedGreyDrawsNothingThoughARefusalLightsItUnderTheFinger) {
    driver.Core("Give", {std::to_string(ResourceType::GOLD_HERO_KEY), "12"});
    // With the golden pool's free draw taken until long after, its key's draw shows in its place.
    driver.Core("SetAmount", {std::to_string(ResourceType::MERITLOTTERY_GOLD_FREE), "0"});
    driver.Core("SetAmount", {std::to_string(ResourceType::MERITLOTTERY_GOLD_FREE_RESET), "2000000000"});
    Open();
    for (const char* draw : {"ObjectB > LotteryButton/UniversalButton", "ObjectB > MultiLotteryButton/UniversalButton",
                             "ObjectA > Free/Btn/UniversalButton"}) {
        const Ref<UniversalButton> button = driver.Expect(draw)->GetComponent<UniversalButton>();
        EXPECT_EQ(OrdersAsARefusalLightsIt(
                      driver, button->GetNode(), [&] { driver.Tap(draw); },
                      [&] { return button->GetStatus() == ButtonEnum::GRAY; }),
                  0)
            << draw;
        EXPECT_FALSE(engine::Scene::Find("LotteryAnim")) << draw;
        EXPECT_EQ(Held(ResourceType::MERITLOTTERY_FREE), 3) << draw;
        EXPECT_EQ(Held(ResourceType::GOLD_HERO_KEY), 12) << draw;
    }
}

TEST_F(Recruitment, TheFreeDrawIsTakenThenAKeyAndTwelveKeysOfferTen) {
    Open();
    driver.Tap("ObjectA > Free/Btn/UniversalButton");
    driver.WaitFor("the reveal's list", [] { return static_cast<bool>(engine::Scene::Find("LotteryAnim")); });
    EXPECT_EQ(Window().callTime, 1);
    EXPECT_EQ(Held(ResourceType::MERITLOTTERY_FREE), 2);
    driver.Tap("Btn_Skip");
    driver.Tap("EndLotteryAnim_Crest > Btn");
    driver.WaitFor("the window again", [] { return Window().GetNode()->IsActive(); });
    driver.ExpectText("ObjectA > Count/Label_Type_A", "Free draws: 2 / 3\nNext free draw in *");

    driver.Core("Give", {std::to_string(ResourceType::GOLD_HERO_KEY), "12"});
    driver.Wait(0.5);
    driver.Tap("ObjectB > MultiLotteryButton/UniversalButton");
    driver.WaitFor("the reveal's list", [] { return static_cast<bool>(engine::Scene::Find("LotteryAnim")); });
    EXPECT_EQ(Window().callTime, 10) << "ten of the twelve keys";
    EXPECT_EQ(Held(ResourceType::GOLD_HERO_KEY), 2);
}

// The window hides under its reveal, so the reveal must answer the back key: first it shows the rest at once, then it
// gives the window back, which the back key closes in its turn.
TEST_F(Recruitment, TheBackKeySkipsTheRevealThenGivesTheWindowBack) {
    Open();
    driver.Tap("ObjectA > Free/Btn/UniversalButton");
    driver.WaitFor("the reveal's list", [] { return LotteryAnimMgr_Crest::isPlayingList(); });
    ASSERT_FALSE(Window().GetNode()->IsActive());
    driver.Back();
    driver.Expect("EndLotteryAnim_Crest > LabelContinue", 3);
    EXPECT_FALSE(LotteryAnimMgr_Crest::isPlayingList());
    driver.Back();
    driver.WaitFor("the window again", [] { return Window().GetNode()->IsActive(); });
    driver.WaitFor("the reveal to go", [] { return !engine::Scene::Find("LotteryAnim"); });
    ASSERT_GT(UIManager::Instance().Count(), 0) << "the window is on the stack again";
    driver.Back();
    driver.WaitFor("the window to close", [] { return !UI_SV_CrestLottery::Instance(); });
}

// The last row pops in for a moment once the veil is down, and the prompt comes after it: a back key then skips to the
// prompt, where it closed the reveal before the results had shown.
TEST_F(Recruitment, TheBackKeyWhileTheLastRowPopsInSkipsToTheResults) {
    Open();
    driver.Tap("ObjectA > Free/Btn/UniversalButton");
    driver.WaitFor("the last row to pop in", [] {
        const Ref<engine::Scene> scene = engine::Scene::Find("LotteryAnim");
        const Ref<StartLotteryAnim_Crest> list = scene ? scene->FindComponent<StartLotteryAnim_Crest>() : nullptr;
        return list && list->RowsShown() > 0 && !LotteryAnimMgr_Crest::isPlayingList();
    });
    ASSERT_FALSE(engine::Scene::Find("LotteryAnim")->FindComponent<EndLotteryAnim_Crest>()->IsActive())
        << "no prompt yet";
    driver.Back();
    driver.Expect("EndLotteryAnim_Crest > LabelContinue", 3);
    driver.Back();
    driver.WaitFor("the window again", [] { return Window().GetNode()->IsActive(); });
}

// A lost connection closes every window before the game signs in again, the reveal too, as its prompt does, and the
// recruitment that it gives back with it, whether a captain has the stage or the rows still pop in. The skip that the
// back key plays first brought the prompt only at the pop-in's next step, so the closes played it over and over until
// the reveal was let go off the stack, and it stood after the sign-in with no back key to leave it.
TEST_F(Recruitment, ALostConnectionClosesTheRevealAndTheWindow) {
    constexpr int kCaptainDrop = ResourceType::HERO_DROP_TYPE;
    constexpr int kLockedCaptain = 6;
    constexpr int kMedals = 7403;
    const auto stage = [] {
        const Ref<engine::Scene> scene = engine::Scene::Find("LotteryAnim");
        const Ref<SpecialRewardAnim_Crest> part = scene ? scene->FindComponent<SpecialRewardAnim_Crest>() : nullptr;
        return part && part->GetNode()->IsActive();
    };
    const struct {
        const char* when;
        int draws;
        std::vector<int> answer;
        bool (*shows)();
    } cases[] = {
        {"a captain's stage", 1, {kCaptainDrop, kLockedCaptain}, +stage},
        {"the rows popping in",
         3,
         {kMedals, 1, kMedals, 2, kMedals, 3},
         +[] { return LotteryAnimMgr_Crest::isPlayingList(); }},
    };
    for (const auto& with : cases) {
        SCOPED_TRACE(with.when);
        Open();
        Window().callTime = with.draws;
        DrawnCaptains::NoteInService();
        UI_SV_CrestLottery::OnMeritLotteryCB_(static_cast<int>(with.answer.size()), with.answer.data());
        driver.WaitFor(with.when, with.shows);
        driver.Core("DropConnection");
        driver.WaitFor("the sign-in again", [] { return SysPlugin::instance->IsDataComplete(); });
        driver.Wait(1);
        EXPECT_FALSE(engine::Scene::Find("LotteryAnim")) << "the reveal";
        EXPECT_FALSE(UI_SV_CrestLottery::Instance()) << "the recruitment";
        EXPECT_EQ(UIManager::Instance().Count(), 0);
        if (UI_SV_CrestLottery::Instance()) FlowMgr::instance->UnLoadScene(Scene::Lottery);
        if (engine::Scene::Find("LotteryAnim")) FlowMgr::instance->UnLoadScene(Scene::LotteryAnim);
        driver.Wait(1);
    }
}

// A pop-up that came by itself over the recruitment, as the welcome gifts on a new day, lies under the results of a
// draw answered after it, which stand over it on the window stack: the results were set just above the recruitment,
// and their title and rows showed through the pop-up's frame.
TEST_F(Recruitment, TheResultsOfADrawLieOverAPopUpThatCameMeanwhile) {
    Open();
    Host().infoWindow->PopInfoWindow("Welcome Gifts", "Tap the day in the gold frame to collect its gifts.");
    LotteryAnimManager::Instance().ShowLotteryAnim({7403}, {1}, Format::GetMaxPanelDepth(Window().GetNode()) + 1, {});
    driver.WaitFor("the results", [] { return engine::Scene::Find("LotteryAnim") != nullptr; });
    driver.Wait(0.5);
    for (const Ref<Node>& root : engine::Scene::Find("LotteryAnim")->Roots())
        EXPECT_TRUE(LiesOver(root, Host().infoWindow->GetNode()));
}

TEST_F(Recruitment, ACaptainOfASingleDrawHasTheStageUntilATapAndTheListGoesOn) {
    constexpr int kCaptainDrop = ResourceType::HERO_DROP_TYPE;
    constexpr int kLockedCaptain = 6;
    constexpr int kMedals = 7403;
    Open();
    ASSERT_TRUE(Window().GetGainHero(kLockedCaptain)) << "a captain the new player has not got";
    LotteryAnimManager::Instance().ShowLotteryAnim({kMedals, kCaptainDrop, kMedals}, {1, kLockedCaptain, 2}, 10,
                                                   {true, {kLockedCaptain}});
    driver.WaitFor("the captain's stage", [] {
        const Ref<engine::Scene> scene = engine::Scene::Find("LotteryAnim");
        const Ref<SpecialRewardAnim_Crest> stage = scene ? scene->FindComponent<SpecialRewardAnim_Crest>() : nullptr;
        return stage && stage->GetNode()->IsActive();
    });
    driver.ExpectText("SpecialRewardAnim_Crest > ItemName/LabelName", NameOf(kLockedCaptain));
    driver.Absent("SpecialRewardAnim_Crest > ItemName/LabelAlreadyOwn");
    driver.Absent("Btn_Skip");
    EXPECT_TRUE(LotteryAnimMgr_Crest::isPlayingList()) << "a row is still to come";
    EXPECT_TRUE(LotteryAnimMgr_Crest::isPlayingSpecial());
    const StartLotteryAnim_Crest& list = *engine::Scene::Find("LotteryAnim")->FindComponent<StartLotteryAnim_Crest>();
    EXPECT_EQ(list.RowsShown(), 2) << "the captain's row and the one before it";
    const Ref<Node> waiting = list.GetNode()->Find("RewardItem/ScrollView/Table/002/Item");
    ASSERT_TRUE(waiting);
    EXPECT_FLOAT_EQ(waiting->LocalScale().x, 0.2f) << "the row after waits small, at the start of its pop-in";

    driver.Tap("SpecialRewardAnim_Crest > LabelContinue");
    driver.Expect("Btn_Skip");
    driver.Expect("EndLotteryAnim_Crest > LabelContinue", 3);
    EXPECT_EQ(list.RowsShown(), 3);
    EXPECT_FALSE(LotteryAnimMgr_Crest::isPlayingList());
}

// The draw adds its captain before it answers, so the window tells a new one by the flags it read before the draw:
// the ones it read after the draw before, not the ones that it marked new for that draw's reveal. Drawn again, the
// captain comes as its medals, which the reveal shows in its place.
TEST_F(Recruitment, ACaptainDrawnAgainWhileTheWindowStaysOpenComesAsItsMedals) {
    constexpr int kLockedCaptain = 6;
    const int answer[] = {ResourceType::HERO_DROP_TYPE, kLockedCaptain};
    Open();
    ASSERT_TRUE(Window().GetGainHero(kLockedCaptain)) << "a captain the new player has not got";
    Window().callTime = 1;
    DrawnCaptains::NoteInService();
    driver.Core("GiveCaptain", {std::to_string(kLockedCaptain)});
    UI_SV_CrestLottery::OnMeritLotteryCB_(2, answer);
    driver.WaitFor("the captain's stage", [] {
        const Ref<engine::Scene> scene = engine::Scene::Find("LotteryAnim");
        const Ref<SpecialRewardAnim_Crest> part = scene ? scene->FindComponent<SpecialRewardAnim_Crest>() : nullptr;
        return part && part->GetNode()->IsActive();
    });
    driver.Absent("SpecialRewardAnim_Crest > ItemName/LabelAlreadyOwn");
    driver.Tap("SpecialRewardAnim_Crest > LabelContinue");
    driver.Expect("EndLotteryAnim_Crest > LabelContinue", 3);
    driver.Back();
    driver.WaitFor("the window again", [] { return Window().GetNode()->IsActive(); });
    driver.WaitFor("the reveal to go", [] { return !engine::Scene::Find("LotteryAnim"); });

    DrawnCaptains::NoteInService();
    UI_SV_CrestLottery::OnMeritLotteryCB_(2, answer);
    driver.Expect("EndLotteryAnim_Crest > LabelContinue", 3);
    driver.Absent("SpecialRewardAnim_Crest > ItemName/LabelName");
    driver.ExpectText("RewardItem > item_07306 > CountLabel", "10");
    driver.ExpectText("RewardItem > Item/LabelName", "* Medal");
}

// Of a draw's captains, one in service as the draw was sent, and one that the same draw brought before, come as
// medals; a new one stays a captain, and the other rewards stay as they are.
TEST_F(Recruitment, OnlyTheFirstOfANewCaptainStaysACaptain) {
    constexpr int kCaptain = ResourceType::HERO_DROP_TYPE;
    constexpr int kLockedCaptain = 6, kCaptainXp = 7202;
    driver.Core("GiveCaptain", {"8"});
    DrawnCaptains::NoteInService();
    EXPECT_FALSE(DrawnCaptains::WasNew(8));
    EXPECT_TRUE(DrawnCaptains::WasNew(kLockedCaptain));
    std::vector<int> ids{kCaptain, kCaptain, kCaptainXp, kCaptain}, values{8, kLockedCaptain, 2, kLockedCaptain};
    DrawnCaptains::ShowRepeatsAsMedals(ids, values);
    EXPECT_THAT(ids, ElementsAre(7308, kCaptain, kCaptainXp, 7306));
    EXPECT_THAT(values, ElementsAre(10, kLockedCaptain, 2, 10));
}

}  // namespace
