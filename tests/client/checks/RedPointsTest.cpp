#include <gmock/gmock.h>

#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/events/ActivityMgr.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/events/special/UI_SV_ActivityType15.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/pve/UI_MissionDoneTip.h"
#include "client/pve/UI_QuestMgr.h"
#include "client/ui/widgets/tabs/UITabRightItem.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/RedpointType.h"
#include "driver/Journey.h"
#include "platform/ui/Label.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class RedPoints : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.WaitFor("the HUD", [] { return static_cast<bool>(MainUIMgr::instance); });
        tip = MainUIMgr::instance->Child<UI_MissionDoneTip>("Main/Left/Quest_Done");
    }
    /// Looks, taps the quest tip as a player would, and looks again once the quest window is up.
    void OpenFromTip() {
        driver.ExpectTrueTexts();
        tip->OnClickTip();
        driver.WaitFor("the quests", [] { return UI_QuestMgr::Instance() && UI_QuestMgr::Instance()->IsActive(); });
        driver.ExpectTrueTexts();
    }
    void Close() {
        FlowMgr::instance->CloseAllUI();
        driver.Wait(1);
        driver.ExpectTrueTexts();
    }
    Ref<ui::Label> Count() const { return tip->Child("Sprite_Base/Redpoint")->FindInChildren<ui::Label>(true); }

    Ref<UI_MissionDoneTip> tip;
};

TEST_F(RedPoints, TheQuestTipCountsWhatTheQuestWindowOffersToCollect) {
    // Ships built: a side quest's reward waits, and the tip counts it with the others.
    driver.Core("Deed", {"4", "0", "100"});
    driver.Wait(1);
    MainUIMgr::instance->MissionDone_RefreshCurrent();
    driver.Wait(0.5);
    ASSERT_TRUE(Count()->GetNode()->IsActiveInHierarchy());
    ASSERT_NE(Count()->Text(), "3");
    EXPECT_NO_THROW(OpenFromTip());
    Close();

    // A count that stayed from before, as one that a daily reset should have taken down.
    Count()->SetText("3");
    EXPECT_THAT([&] { OpenFromTip(); }, ThrowsMessage<JourneyFailure>(HasSubstr("red point read 3")));
}

// The daily quests that the reset wipes leave the count.
TEST_F(RedPoints, TheQuestTipCountsNoDailyQuestThatTheResetWiped) {
    driver.Core("Deed", {"18", "0", "2"});
    driver.Wait(1);
    MainUIMgr::instance->MissionDone_RefreshCurrent();
    driver.Wait(0.5);
    ASSERT_GE(tip->CompleteDQ_Nums(), 1);
    driver.ExpectTrueTexts();
    driver.Play("wait 12h\n wait 5");
    EXPECT_EQ(tip->CompleteDQ_Nums(), 0) << "the reset has wiped the daily quests";
    EXPECT_NO_THROW(OpenFromTip());
}

// The mail's, the items', the season pass's and the events' red points stand for what their windows offer, and one that
// stayed from before fails as the window opens: a count that is too high, or a dot with nothing behind it.
TEST_F(RedPoints, EachBadgeCountsWhatItsWindowOffers) {
    using enum RedpointType;
    struct Case {
        std::string_view badge, setUp, open;
        /// For a dot without a count: the core's red points that it stands for.
        std::vector<RedpointType> dotFor;
        /// How long the red point may take to count again once its window is open.
        double answerTakes = 0;
    };
    const Case cases[] = {
        {"Main/Bottom/Menu/TableHome/Grid/Mail/Redpoint",
         "wait 1",
         "tap Grid/Mail/Btn\n until Main/TabTop",
         {MAIL_PERSONAL, MAIL_SYSTEM, MAIL_BATTLE, MAIL_GUILD, MAIL_BACKSTAGE}},
        {"Main/Bottom/Menu/TableHome/Grid/Inventory/Redpoint",
         "core SetAmount 2021 5 2101 1",
         "tap Grid/Inventory/Btn\n until \"Top04 > Label_Title\" Items",
         {NEWITEM}},
        {"Main/Right/Table/RazeruRera/Redpoint",
         "core Give 240 800",
         "tap RazeruRera/Btn\n until \"Panel_Main > Top04 > Label_Title\"",
         {}},
        // Rewards of the week's events wait, the day's check-in among them.
        {"Main/Right/Table/Activity/Redpoint", "wait 1", "tap Activity/Btn\n until Lbl_ActivityName", {}, 10},
    };
    for (const Case& c : cases) {
        driver.Play(c.setUp);
        driver.Wait(1);
        const Ref<Node> dot = MainUIMgr::instance->Child(c.badge);
        ASSERT_TRUE(dot->IsActiveInHierarchy()) << c.badge;
        const auto open = [&] {
            driver.ExpectTrueTexts();
            driver.Play(c.open);
            for (int look = 0; look < 3; ++look) {
                driver.Frames(3);
                driver.ExpectTrueTexts();
            }
        };
        EXPECT_NO_THROW(open()) << c.badge;
        Close();
        // A point that counts with an answer of its own is set wrong and then hears no count again.
        if (c.answerTakes > 0) ActivityMgr::Instance().RegisterOnRefreshActivityRedPointRewardCount(nullptr);
        if (c.dotFor.empty()) {
            const Ref<ui::Label> count = dot->FindInChildren<ui::Label>();
            count->SetText(std::to_string(std::stoi(std::string(count->Text())) + 3));
        } else {
            for (const RedpointType type : c.dotFor) SysPluginRedPoint::ClearRedpointByIndex(type, -1, -1);
            driver.Frames(2);
            dot->SetActive(true);
        }
        const auto openAndWait = [&] {
            open();
            if (c.answerTakes == 0) return;
            driver.Wait(c.answerTakes + 1);
            driver.ExpectTrueTexts();
        };
        EXPECT_THAT(openAndWait, ThrowsMessage<JourneyFailure>(HasSubstr("red point "))) << c.badge;
        Close();
    }
}

// The events' red point counts again only with the answer to the request that a change in the core's events brings
// about, and a window opened meanwhile is answered first when that answer is slow: the point must agree once the
// answer has come. Leaving the guild takes the galaxy event's chests with it.
TEST_F(RedPoints, TheEventsBadgeAgreesOnceTheAnswerThatCountsItAgainHasCome) {
    const auto open = [&] {
        driver.ExpectTrueTexts();
        driver.Play("tap Activity/Btn\n until Lbl_ActivityName");
        driver.ExpectTrueTexts();
    };
    driver.Wait(1);
    driver.ExpectTrueTexts();
    driver.Core("DelayNext", {"5"});
    driver.Core("Guildless");
    EXPECT_NO_THROW({
        open();
        for (int look = 0; look < 8; ++look) {
            driver.Wait(1);
            driver.ExpectTrueTexts();
        }
    });
    Close();
}

// Each tab of the events window marks, as the window opens, what its event's page offers to collect: the galaxy
// event's chest that the guild's score has opened among them. A tab that hides its rewards fails.
TEST_F(RedPoints, EachTabOfTheEventsWindowMarksWhatItsPageOffers) {
    constexpr int kGalacticConquest = 10;
    const auto open = [&] {
        driver.ExpectTrueTexts();
        driver.Play("tap Activity/Btn\n until Lbl_ActivityName");
        driver.Frames(3);
    };
    const auto galaxyTab = [] {
        for (const Ref<UITabRightItem>& tab : UI_SV_Activity::instance->GetNode()->FindAllInChildren<UITabRightItem>())
            if (tab->GetTabClass() == kGalacticConquest) return tab;
        throw std::runtime_error("no tab for the galaxy's event");
    };
    driver.Wait(1);
    open();
    ASSERT_GE(UI_SV_ActivityType15::GetRewardRedPoint(kGalacticConquest), 1) << "the guild's score opens a chest";
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
    Close();
    open();
    galaxyTab()->Child("RedPoint")->SetActive(false);
    EXPECT_THAT([&] { driver.ExpectTrueTexts(); },
                ThrowsMessage<JourneyFailure>(HasSubstr("Galactic Conquest showed none and offers 3")));
    Close();
}

// A quest of an event done after the last look at the HUD and before the events window has its list is a reward more
// behind the window, that the HUD's count takes in as it comes, and no count that was wrong at that look.
TEST_F(RedPoints, ARewardThatComesAsTheEventsWindowOpensIsNoWrongCount) {
    const Ref<ui::Label> count =
        MainUIMgr::instance->Child("Main/Right/Table/Activity/Redpoint")->FindInChildren<ui::Label>();
    driver.Wait(1);
    const std::string before(count->Text());
    driver.ExpectTrueTexts();
    driver.Core("Deed", {"1", "0", "1"});  // a building upgraded: the builders' first quest is done
    driver.Play("tap Activity/Btn\n until Lbl_ActivityName");
    ASSERT_EQ(count->Text(), std::to_string(std::stoi(before) + 1));
    EXPECT_NO_THROW(driver.ExpectTrueTexts());
}

// The last of a new kind of item used up, the items' red point goes out with the answer, and a bag opened at once
// offers what it counted: used at any moment of the core's second, not only at its turn.
TEST_F(RedPoints, TheItemsBadgeGoesOutWithTheLastNewItemUsed) {
    constexpr int kGoldCoupon = 1301;
    const Ref<Node> dot = MainUIMgr::instance->Child("Main/Bottom/Menu/TableHome/Grid/Inventory/Redpoint");
    static int answered = 0;
    for (const double moment : {0.25, 0.5, 0.75}) {
        driver.Core("SetAmount", {std::to_string(kGoldCoupon), "2"});
        driver.Wait(1 + moment);
        ASSERT_TRUE(dot->IsActiveInHierarchy()) << "a kind that came back is new again";
        driver.ExpectTrueTexts();
        answered = 0;
        EXPECT_TRUE(SysPluginResource::Instance()->UseItem(
            kGoldCoupon, 2, +[](int result, int, int, std::span<const int>) { answered = result; }));
        driver.WaitFor("the use", [] { return answered != 0; });
        SysPluginResource::Instance()->ClearUseItemCallback();
        EXPECT_FALSE(dot->IsActiveInHierarchy()) << moment;
        EXPECT_NO_THROW({
            driver.ExpectTrueTexts();
            driver.Play("tap Grid/Inventory/Btn\n until \"Top04 > Label_Title\" Items");
            driver.ExpectTrueTexts();
        }) << moment;
        Close();
    }
}

// The season pass's red point counts again as soon as season points reach a level, as a research that gives them does,
// not at the HUD's next look of the second: a window opened in between would offer more than it read.
TEST_F(RedPoints, TheSeasonPassBadgeCountsAgainAsThePointsChange) {
    driver.Wait(1);
    const auto read = [] {
        const Ref<Node> dot = MainUIMgr::instance->Child("Main/Right/Table/RazeruRera/Redpoint");
        return dot->IsActiveInHierarchy() ? std::stoi(std::string(dot->FindInChildren<ui::Label>()->Text())) : 0;
    };
    // Each 500 points reach at least one more level of the first season, whose levels ask 25 * n * (n + 1).
    for (int step = 1; step <= 6; ++step) {
        driver.Core("Give", {"240", "500"});
        driver.Frames(2);
        EXPECT_EQ(read(), SyspluginRazeruRera::GetRazeruReraRewardCount()) << "after " << step * 500 << " points";
    }
}

// The events' red point counts what the events window offers through a week of play: a quest of an event done, a
// score gained, and after the score event's days, when its rank prizes, that the events window does not give, are
// left out.
TEST_F(RedPoints, TheEventsBadgeKeepsUpWithPlay) {
    const auto openEvents = [&] {
        driver.Play("leave");  // the welcome gifts of a new day may have come up
        driver.ExpectTrueTexts();
        driver.Play("tap Activity/Btn\n until Lbl_ActivityName");
        for (int look = 0; look < 3; ++look) {
            driver.Frames(3);
            driver.ExpectTrueTexts();
        }
        Close();
    };
    driver.Wait(1);
    EXPECT_NO_THROW(openEvents());
    // Each deed by its kind counted from 1, as a quest's condition names it.
    const std::vector<std::string> deeds[] = {
        {"15", "0", "3"},  // items used: the quartermasters' first quest is done
        {"2", "0", "1"},   // a technology researched: the week's score event counts it
    };
    for (const std::vector<std::string>& deed : deeds) {
        driver.Core("Deed", deed);
        driver.Wait(1);
        EXPECT_NO_THROW(openEvents()) << "after the deed " << deed.front();
    }
    driver.Play("wait 6d\n wait 5");
    EXPECT_NO_THROW(openEvents()) << "after the score event's days";
}

}  // namespace
