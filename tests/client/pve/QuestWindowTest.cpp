/*
 * Checks how quests are ordered, shown and claimed, in the quest window's two tabs and from the
 * HUD. Progress is made with driver.Core("Deed", ...), followed by a short wait for the window to
 * catch up; a claim then moves a quest or chest from STATE_REWARD to STATE_COMPLETE. Open sets the
 * static tab index before it presses the HUD's button, and that index outlives the window. Two
 * tests drop the connection and count how often the player is told, so there the order of the
 * counter, the drop and the claim matters.
 */
#include <string>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/pve/UI_MissionDoneTip.h"
#include "client/pve/UI_QuestChallenge.h"
#include "client/pve/UI_QuestDaily.h"
#include "client/pve/UI_QuestMgr.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/QuestType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "support/OfflineCore.h"

namespace {

// Fills just the fields that the tests of order and progress depend on. The info is optional and
// has to be emplaced before its members are written. The type is the same in each row, so it
// cannot decide a comparison.
UI_QuestMgr::QuestContentData Row(int id, int groupType, int state) {
    UI_QuestMgr::QuestContentData row;
    row.data.m_ID = id;
    row.data.m_Type = 1;
    row.data.m_GroupType = groupType;
    row.info.Emplace();
    row.info->m_ID = id;
    row.info->m_State = state;
    return row;
}

// In each case one key decides against the keys below it: id 9 of group 2 still comes before id 1
// of group 1 when its reward is ready. The last case adds 10 to the state and expects the same
// order, so the state must be reduced to its last digit before it is compared.
TEST(QuestRows, AReadyRewardComesFirstThenTheSmallerGroupTypeThenTheSmallerId) {
    struct Case {
        UI_QuestMgr::QuestContentData first, second;
    };
    const std::vector<Case> cases = {
        {Row(9, 2, QuestInfo::STATE_REWARD), Row(1, 1, QuestInfo::STATE_COUNTING)},
        {Row(9, 1, QuestInfo::STATE_COUNTING), Row(1, 2, QuestInfo::STATE_COUNTING)},
        {Row(3, 1, QuestInfo::STATE_COUNTING), Row(4, 1, QuestInfo::STATE_COUNTING)},
        // The state is the byte's last digit.
        {Row(9, 2, 10 + QuestInfo::STATE_REWARD), Row(1, 1, QuestInfo::STATE_COUNTING)},
    };
    for (const Case& c : cases) {
        EXPECT_LT(c.first.CompareTo(c.second), 0) << c.first.data.m_ID;
        // The reverse comparison is checked too, and equal rows below must give 0: a sort needs
        // both to hold.
        EXPECT_GT(c.second.CompareTo(c.first), 0) << c.first.data.m_ID;
    }
    EXPECT_EQ(Row(3, 1, 1).CompareTo(Row(3, 1, 1)), 0);
}

/// The quest window opened from the HUD.
class QuestWindow : public WindowTest {
protected:
    Ref<UI_QuestMgr> Open(int tab) {
        driver.WaitFor("the HUD", [] { return static_cast<bool>(MainUIMgr::instance); });
        // The index is static and is read as the window opens, so it has to be set before the
        // button is pressed.
        UI_QuestMgr::m_CurrChallengeIndex = tab;
        MainUIMgr::instance->BtnClick_Quest();
        driver.WaitFor("the quests", [] { return static_cast<bool>(UI_QuestMgr::Instance()); });
        driver.Play("wait 0.5");
        return UI_QuestMgr::Instance();
    }
    // Searches the scroll view alone, so the main quest, which has its own slot beside it, is not
    // found here. Gives null when no row shows the quest. A test looks its rows up after the deeds
    // that reorder the list.
    static Ref<UI_QuestChallengeContent> ListedRow(const Ref<UI_QuestMgr>& window, int quest) {
        for (const Ref<UI_QuestChallengeContent>& row : window->Child("Panel_Main/Page_Challenge/Scrollview")
                                                            ->FindAllInChildren<UI_QuestChallengeContent>(false)) {
            if (row->Data().data.m_ID == quest) return row;
        }
        return nullptr;
    }
};

TEST_F(QuestWindow, TheChallengeTabHoldsTheMainQuestAboveTheOthersWithTheReadyOnesFirst) {
    const Ref<UI_QuestMgr> window = Open(UI_QuestMgr::kChallengeTab);
    const Ref<UI_QuestChallenge> page = window->Challenge();
    ASSERT_TRUE(page->IsPageShow());
    EXPECT_FALSE(window->Daily()->IsPageShow());
    ASSERT_TRUE(page->HasMainQuest());
    // Group type 0 marks the main quest. It has its own slot, so no row of the list below may
    // carry that group.
    EXPECT_EQ(page->MainQuest()->Data().data.m_GroupType, 0);
    EXPECT_EQ(window->Child<ui::Label>("Panel_Main/Page_Challenge/Horizontal/MainQuest/Label_Name")->Text(),
              "Upgrade the Command Centre to level 2");
    for (const auto& row : page->Listed()) {
        EXPECT_EQ(row.data.m_Type, QuestType::QUEST_MAIN_AND_SUB);
        EXPECT_NE(row.data.m_GroupType, 0);
    }

    // Ships built: that quest's reward is ready, and its row goes to the top with its claim button.
    driver.Core("Deed", {"4", "0", "100"});
    driver.Play("wait 0.5");
    // An assertion rather than an expectation, since front() on an empty list is undefined.
    ASSERT_FALSE(page->Listed().empty());
    EXPECT_EQ(page->Listed().front().State(), QuestInfo::STATE_REWARD);
    EXPECT_EQ(page->Listed().front().data.m_ID, 121);
    const Ref<UI_QuestChallengeContent> ships = ListedRow(window, 121);
    ASSERT_TRUE(ships);
    EXPECT_TRUE(ships->Child("UnComplete/Btn_Get")->IsActive());
    EXPECT_FALSE(ships->Child("UnComplete/Btn_Go")->IsActive());
    EXPECT_EQ(ships->Child<ui::Label>("Label_Progress")->Text(), "100 / 100");
}

TEST_F(QuestWindow, AClaimAtOnceAfterTheSameIsABounceAnotherQuestsGoesAndAnUnfinishedQuestIsNotAskedFor) {
    const Ref<UI_QuestMgr> window = Open(UI_QuestMgr::kChallengeTab);
    driver.Core("Deed", {"4", "0", "100"});
    // Each research counts once.
    for (int i = 0; i < 3; ++i) driver.Core("Deed", {"2", "0", "1"});
    driver.Play("wait 0.5");
    const Ref<UI_QuestChallengeContent> ships = ListedRow(window, 121), research = ListedRow(window, 111);
    ASSERT_TRUE(ships && research);
    // Opening the window may have sent requests of its own, so the claims are counted from here.
    const int sent = driver.RequestsSent();
    // Both calls come within one frame, before an answer can change the row, so the second has to
    // be held back on the client's side: the count rises by 1, not 2. The bounce is tied to the
    // quest, so the claim of the other one right after brings it to 2.
    ships->OnClickGetReward();
    ships->OnClickGetReward();
    EXPECT_EQ(driver.RequestsSent(), sent + 1);
    // Another quest's Collect tapped as quickly is no bounce: its claim goes too.
    research->OnClickGetReward();
    EXPECT_EQ(driver.RequestsSent(), sent + 2);
    driver.Play("wait 0.5");
    EXPECT_EQ(SyspluginQuest::GetQuestInfo(121)->GetState(), QuestInfo::STATE_COMPLETE);
    EXPECT_EQ(SyspluginQuest::GetQuestInfo(111)->GetState(), QuestInfo::STATE_COMPLETE);

    driver.Play("wait 0.5");
    // Looked up only now, since the claims above have changed the list.
    const Ref<UI_QuestChallengeContent> counting = ListedRow(window, 101);
    ASSERT_TRUE(counting);
    ASSERT_EQ(counting->Data().State(), QuestInfo::STATE_COUNTING);
    // Calls the handler directly, although the quest is still counting; its state must come
    // through unchanged.
    counting->OnClickGetReward();
    driver.Play("wait 0.5");
    EXPECT_EQ(SyspluginQuest::GetQuestInfo(101)->GetState(), QuestInfo::STATE_COUNTING);
}

// The slot is set up directly with a made-up row, so no quest of the player is needed. A count of
// 7 against a goal of 5 is held at the goal: the label reads 5 / 5 and the bar 1. A goal of 0
// would make the share a division by zero, and has to read as a full bar instead.
TEST_F(QuestWindow, AProgressPastItsGoalOrWithoutOneFillsTheBar) {
    const Ref<UI_QuestMgr> window = Open(UI_QuestMgr::kChallengeTab);
    const Ref<UI_QuestChallengeContent> slot = window->Challenge()->MainQuest();
    UI_QuestMgr::QuestContentData row = Row(1, 0, QuestInfo::STATE_COUNTING);
    row.info->m_Count = 7;
    row.data.m_ConditionValue1 = 5;
    slot->Setup_MainQuest(row);
    EXPECT_FLOAT_EQ(slot->Child<ui::ProgressBar>("Progress")->Value(), 1);
    EXPECT_EQ(slot->Child<ui::Label>("Label_Progress")->Text(), "5 / 5");
    row.data.m_ConditionValue1 = 0;
    slot->Setup_MainQuest(row);
    EXPECT_FLOAT_EQ(slot->Child<ui::ProgressBar>("Progress")->Value(), 1);
}

// The countdown to the reset says so, and runs on the server's clock with its fraction of a second, rounded to the
// nearest second.
TEST_F(QuestWindow, TheDailyResetCountdownRoundsTheServersTime) {
    const Ref<UI_QuestMgr> window = Open(UI_QuestMgr::kDailyTab);
    const Ref<ui::Label> label = window->Child<ui::Label>("Panel_Main/Page_DailyQuest/Wid_Upper/Lbl_DQ_RefreshTime");
    // 100.6 rounds to 101 seconds, which is 1 minute 41; 3600.4 rounds down to the full hour. A
    // reset already 5 seconds past shows zero, not a negative time.
    const struct {
        double left;
        const char* shown;
    } cases[] = {{3600.4, "Resets in 01:00:00"}, {100.6, "Resets in 00:01:41"}, {-5, "Resets in 00:00:00"}};
    for (const auto& c : cases) {
        // Puts the server's clock the given number of seconds before the reset. The real time is
        // stored with it, so that the time run since then starts from nothing; one set without the
        // other would shift the countdown.
        SysPlugin::serverDateTime = engine::DateTime::FromUnixSeconds(SysPlugin::GetResetTime() - c.left);
        SysPlugin::disTime = Time::Real();
        // The label needs frames to redraw, but few of them: after a tenth of a second 100.6 would
        // no longer round up to 101.
        driver.Frames(3);
        EXPECT_EQ(label->Text(), c.shown) << c.left;
    }
}

TEST_F(QuestWindow, TheDailyTabCountsTheScoreAndTheDailyResetClosesTheWindow) {
    const Ref<UI_QuestMgr> window = Open(UI_QuestMgr::kDailyTab);
    const Ref<UI_QuestDaily> daily = window->Daily();
    ASSERT_TRUE(daily->IsPageShow());
    EXPECT_FALSE(window->Challenge()->IsPageShow());
    ASSERT_EQ(daily->Chests().size(), 5u);
    ASSERT_EQ(daily->Marks().size(), 5u);
    // The first chest asks for a score of 20, which the claim further down has to reach.
    EXPECT_EQ(daily->Marks().front()->Threshold(), 20);
    for (const auto& chest : daily->Chests()) EXPECT_EQ(chest->CurBtnState(), QuestInfo::STATE_COUNTING);
    EXPECT_FLOAT_EQ(
        window->Child<ui::ProgressBar>("Panel_Main/Page_DailyQuest/Wid_Upper/PB_DQ_ActivityProgress")->Value(), 0);

    // A pirate beaten twice finishes a daily quest; its claim scores, and the first chest glows.
    driver.Core("Deed", {"18", "0", "2"});
    driver.Play("wait 0.5");
    // The deed only finishes the quest. The score rises with the claim, which is why the first
    // chest turns from counting to ready after this call and not before.
    daily->OnGainAllReward();
    driver.Play("wait 1");
    ASSERT_GE(UI_QuestDaily::DailyTargetScore(), 20);
    EXPECT_EQ(daily->Chests().front()->CurBtnState(), QuestInfo::STATE_REWARD);
    // A click on a ready chest claims it, so its state goes on to complete.
    daily->Chests().front()->OnClick();
    driver.Play("wait 1");
    EXPECT_EQ(daily->Chests().front()->CurBtnState(), QuestInfo::STATE_COMPLETE);
    // The chest taken is grey and dimmed, the others not.
    const auto picture = [&](int chest) { return daily->Chests().at(chest)->Child<ui::Widget>("Texture_DQR"); };
    EXPECT_TRUE(picture(0)->IsGrey());
    EXPECT_LT(picture(0)->Alpha(), 1);
    EXPECT_FALSE(picture(1)->IsGrey());
    EXPECT_EQ(picture(1)->Alpha(), 1);

    // A static call, as the notice concerns the window from outside: it closes the window and puts
    // the tab index back, so the next opening does not start on the daily tab.
    UI_QuestMgr::OnCrossDayNotify();
    driver.Play("until \"A new day has begun: the daily quests start over.\"\n wait 0.5");
    EXPECT_FALSE(UI_QuestMgr::Instance());
    EXPECT_EQ(UI_QuestMgr::m_CurrChallengeIndex, UI_QuestMgr::kChallengeTab);
}

TEST_F(QuestWindow, TheHudTipShowsTheMainQuestAndOpensTheDailyTabWhileADailyRewardWaits) {
    driver.WaitFor("the HUD", [] { return static_cast<bool>(MainUIMgr::instance); });
    const Ref<UI_MissionDoneTip> tip = MainUIMgr::instance->Child<UI_MissionDoneTip>("Main/Left/Quest_Done");
    // Asks the tip to fill itself at once, so the main quest can be read without waiting for a
    // change.
    MainUIMgr::instance->MissionDone_RefreshCurrent();
    ASSERT_TRUE(tip->HasMainQuest());
    EXPECT_EQ(tip->CurrentMainQuest().data.m_GroupType, 0);
    EXPECT_EQ(tip->CompleteDQ_Nums(), 0);
    driver.Core("Deed", {"18", "0", "2"});
    driver.Play("wait 0.5");
    // No refresh is called here: the tip has to pick up the finished daily quest by itself.
    EXPECT_GE(tip->CompleteDQ_Nums(), 1);
    // The tab is left to the tip: with a daily reward waiting it must choose the daily one.
    tip->OnClickTip();
    driver.WaitFor("the quests", [] { return static_cast<bool>(UI_QuestMgr::Instance()); });
    driver.Play("wait 0.5");
    EXPECT_TRUE(UI_QuestMgr::Instance()->Daily()->IsPageShow());
}

TEST_F(QuestWindow, TheHudsClaimsOfTheSeasonPassThatCannotBeSentSayOnceThatTheConnectionWasLost) {
    driver.WaitFor("the HUD", [] { return static_cast<bool>(MainUIMgr::instance); });
    int listed = 0;
    // At least two quests are needed, since one failed claim could not show that the message comes
    // once for several. The check stands before the hook is replaced, so leaving the test here
    // cannot leave the replacement in place.
    ASSERT_GE(SyspluginQuest::GetRazeruReraQuest(listed, 100).size(), 2u);
    // Every quest of the pass reads as done and unclaimed, as after a day of play.
    Upcall<QuestContentData(int)>& content = FeatureCalls::Hooks().questContent;
    // A copy, not a reference: content refers to the shared hook itself and is overwritten next.
    const Upcall<QuestContentData(int)> kept = content;
    content = [](int id) {
        QuestContentData row;
        row.data.m_ID = id;
        row.data.m_Type = QuestType::QUEST_GP_DAILY;
        row.info.Emplace();
        row.info->m_ID = id;
        row.info->m_State = QuestInfo::STATE_REWARD;
        return row;
    };
    // Made before the connection is dropped, so that the message falls within its count.
    const ToldLost told;
    driver.Wait(1);
    Offline("DropConnection");
    // This refresh is what sends the claims, now that there is no connection to carry them.
    MainUIMgr::instance->MissionDone_RefreshCurrent();
    // Put back before the result is checked, since the replacement would answer for any quest id
    // asked of it later.
    content = kept;
    EXPECT_EQ(told.Count(), 1);
}

TEST_F(QuestWindow, ADailyChestWhoseClaimCannotBeSentSaysSoAndStaysToBeTaken) {
    const Ref<UI_QuestMgr> window = Open(UI_QuestMgr::kDailyTab);
    const Ref<UI_QuestDaily> daily = window->Daily();
    driver.Core("Deed", {"18", "0", "2"});
    driver.Play("wait 0.5");
    daily->OnGainAllReward();
    driver.Play("wait 1");
    // The chest has to be ready first, or the click below would not be a claim at all.
    ASSERT_EQ(daily->Chests().front()->CurBtnState(), QuestInfo::STATE_REWARD);
    const ToldLost told;
    Offline("DropConnection");
    daily->Chests().front()->OnClick();
    // Checked with no frame in between: the failure is told within the click itself.
    EXPECT_EQ(told.Count(), 1);
    // The client signs in again by itself. The claim's state is read only once its data is
    // complete, and must then show the first chest as not taken.
    driver.WaitFor("the sign-in again", [] { return SysPlugin::instance->IsDataComplete(); });
    EXPECT_FALSE(SyspluginQuest::IsDailyTargetReward(1));
}

}  // namespace
