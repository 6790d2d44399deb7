#include <functional>

#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/ActivityMgr.h"
#include "client/events/SvActivityWindow.h"
#include "client/events/UI_ActivityIntegralScoreWindow.h"
#include "client/events/ranking/UI_Rank_RankItem1.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/events/special/UI_SV_ActivityType03.h"
#include "client/events/special/UI_SV_ActivityType04.h"
#include "client/events/special/UI_SV_ActivityType11.h"
#include "client/events/special/UI_SV_ActivityType15.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/UI_LordInfo_MainPanel.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/tabs/UITabRightItem.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"
#include "support/OfflineCore.h"

namespace {

constexpr int kCheckIn = 1, kRisingPower = 2, kMaidenVoyage = 4, kGalaxy = 10, kGroupMember = 11;

TEST(SpecialWindowRules, ThePageOfAnActivityFollowsItsKindAndAScoreEventsLevelTag) {
    const struct {
        int type, levelTag, kind;
    } cases[] = {{3, 1, UI_SV_Activity::Kind_03},  {3, 3, UI_SV_Activity::Kind_15},  {4, 1, UI_SV_Activity::Kind_04},
                 {5, 1, UI_SV_Activity::Kind_05},  {11, 1, UI_SV_Activity::Kind_11}, {12, 1, UI_SV_Activity::Kind_12},
                 {13, 1, UI_SV_Activity::Kind_13}, {14, 1, UI_SV_Activity::Kind_14}, {15, 1, UI_SV_Activity::None},
                 {16, 1, UI_SV_Activity::None},    {8, 1, UI_SV_Activity::None}};
    for (const auto& test : cases) {
        ActivityData data;
        data.m_ActivityType = test.type;
        data.m_LevelTag = test.levelTag;
        EXPECT_EQ(UI_SV_Activity::KindOf(data), test.kind) << test.type << " " << test.levelTag;
    }
}

TEST(SpecialWindowRules, TheDayTitleLosesItsColourCodesButAnUnmatchedBracketStays) {
    EXPECT_EQ(SvActivityDayItem::StripCodes("[FFBA00]Day {0}[-]"), "Day {0}");
    EXPECT_EQ(SvActivityDayItem::StripCodes("Day [b]{0}"), "Day {0}");
    EXPECT_EQ(SvActivityDayItem::StripCodes("Day {0} [open"), "Day {0} [open");
}

TEST(SpecialWindowRules, RankRowsShowMedalsForTheFirstThreeAndTheGuildTagInColour) {
    EXPECT_EQ(UI_Rank_RankItem1::MedalOf(3), "icon_ranking03");
    EXPECT_EQ(UI_Rank_RankItem1::MedalOf(0), "");
    EXPECT_EQ(UI_Rank_RankItem1::MedalOf(10), "");
    RankingData row{.name = "Vesna"};
    EXPECT_EQ(UI_Rank_RankItem1::TitleText(row), "Vesna");
    row.GShortName = "IRM";
    EXPECT_EQ(UI_Rank_RankItem1::TitleText(row), "[0B9AFFFF][IRM][-]Vesna");
}

/// The game signed in, with the special events window open on the first listed event.
class SpecialWindow : public WindowTest {
protected:
    Ref<UI_SV_Activity> Open() {
        ActivityMgr::Instance().LoadSV_ActivityScene();
        driver.WaitFor("the special events window",
                       [] { return UI_SV_Activity::instance && UI_SV_Activity::instance->CurrentIndex() >= 0; });
        driver.Wait(0.5);
        return UI_SV_Activity::instance;
    }

    /// The count on the red point of the event's tab, empty while it shows none.
    static std::string TabCount(const Ref<UI_SV_Activity>& window, int activity) {
        for (const Ref<UITabRightItem>& item : window->GetNode()->FindAllInChildren<UITabRightItem>())
            if (const Ref<Node> dot = item->Child("RedPoint");
                item->GetTabClass() == activity && dot->IsActiveInHierarchy())
                return std::string(dot->FindInChildren<ui::Label>()->Text());
        return {};
    }

    static std::vector<int> ListedIds(const Ref<UI_SV_Activity>& window) {
        std::vector<int> ids;
        for (const ActivityData& data : window->Listed()) ids.push_back(data.m_ID);
        return ids;
    }
};

TEST_F(SpecialWindow, ItOpensOnTheFirstListedEventAndAgainOnTheOneShownLast) {
    Ref<UI_SV_Activity> window = Open();
    const std::vector<int> ids = ListedIds(window);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), kCheckIn);
    EXPECT_EQ(std::ranges::count(ids, kGroupMember), 0) << "a member of a group has no tab of its own";
    EXPECT_EQ(std::ranges::count(ids, kGalaxy), 1);
    EXPECT_EQ(window->CurActTypeKind, UI_SV_Activity::Kind_05);
    window->SetSubPage(kGalaxy);
    EXPECT_EQ(window->CurActTypeKind, UI_SV_Activity::Kind_15);
    window->SetSubPage(kGroupMember);
    driver.Logged("UI_SV_Activity SetSubPage failed = 11");
    EXPECT_EQ(window->CurActTypeKind, UI_SV_Activity::Kind_15) << "an event without a tab leaves the page shown";
    window->CloseUI();
    driver.WaitFor("the window to close", [] { return !UI_SV_Activity::instance; });
    window = Open();
    EXPECT_EQ(window->CurActTypeKind, UI_SV_Activity::Kind_15);
}

// A page opened over the window, whether its list of events came at once or after the page opened, stays on top and
// takes the touches over the window's background, and so does a panel that the page opens next, as the lord's
// statistics and a ship's info page in the frigate yard do: the checks of random play look as long as they take to
// tell a part of the page on top that lies under the window below. A list that comes after the player went on to
// another page lets the window go unshown: shown, it would lie over the page while the panel, opened after it, took
// the top of the window stack under it.
TEST_F(SpecialWindow, APageOpenedOverItKeepsItsButtonsWithinReach) {
    const struct {
        std::string page;
        std::function<void()> open, next;
        std::string shown;
    } pages[] = {
        {"a captain's page", [] { FlowMgr::instance->ShowHeroInfoScene(); }, [] {}, "Power"},
        {"the lord's page",
         [&] {
             FlowMgr::instance->LoadScene(Scene::LordInfo);
             driver.WaitFor("the lord's page",
                            [] { return LordInfoNewMgr::Instance && LordInfoNewMgr::Instance->MainPanel; });
         },
         [] { LordInfoNewMgr::Instance->MainPanel->OnClickDetailInfo(); }, "DetailInfoPanel > Static/Top04"},
        {"the frigate yard",
         [&] {
             MainUIMgr::instance->BtnClick_Factory_Ship_New(nullptr, 1);
             driver.WaitFor("the frigate yard", [] {
                 return Factory_Ship_New_Panel_Static::_instance &&
                        Factory_Ship_New_Panel_Static::CurrentMode() ==
                            Factory_Ship_New_Panel_Static::Mode::MODE_NORMAL;
             });
         },
         [] { Factory_Ship_New_Panel_Static::_instance->_InfoWindow->_SetInfoShip(0, 1010, false, true, false, {}); },
         "InfoWindow_Ship > Label_Name"},
    };
    for (const auto& page : pages) {
        for (const bool late : {false, true}) {
            SCOPED_TRACE(page.page + (late ? ", the list coming after it" : ", the list having come first"));
            if (late) {
                driver.Core("DelayNext", {"3"});
                ActivityMgr::Instance().LoadSV_ActivityScene();
                driver.WaitFor("the events scene", [] { return !!ActivityMgr::m_SV_ActivityPage; });
                ASSERT_FALSE(UI_SV_Activity::instance) << "the window waits for its list";
            } else {
                Open();
            }
            page.open();
            if (late) {
                driver.WaitFor("the list of events",
                               [] { return !ActivityMgr::m_SV_ActivityPage || UI_SV_Activity::instance; });
                EXPECT_FALSE(UI_SV_Activity::instance) << "the window went unshown";
            }
            page.next();
            driver.Expect(page.shown);
            for (int look = 0; look < 10; ++look) {
                driver.ExpectTrueTexts();
                driver.Wait(0.5);
            }
            FlowMgr::instance->CloseAllUI(true);
            driver.WaitFor("the windows to close",
                           [] { return !UI_SV_Activity::instance && FlowMgr::GetCurrUIIdx() == -1; });
            driver.Wait(1);
        }
    }
}

TEST_F(SpecialWindow, EveryTabsNameTakesOneLineWithNoIconBesideIt) {
    const Ref<UI_SV_Activity> window = Open();
    int tabs = 0;
    for (const Ref<ui::Label>& title : window->GetNode()->FindAllInChildren<ui::Label>()) {
        if (title->GetNode()->Name() != "Lbl_Title" || !title->GetNode()->Parent() ||
            !title->GetNode()->Parent()->Find("Icon02"))
            continue;
        ++tabs;
        EXPECT_EQ(title->LineCount(), 1) << title->Text();
    }
    EXPECT_GE(tabs, 8);
}

TEST_F(SpecialWindow, ThePeriodIsInUtcAndACountdownEndsAtItsMoment) {
    Open();
    const Maybe<ScheduleUnit> round =
        SysPluginActivity::GetAllSchedule(SysPluginActivity::GetActivityData(kRisingPower)->m_ScheduleDataID);
    ASSERT_TRUE(round);
    EXPECT_EQ(UI_SV_Activity::GetActivityTimeStr(kRisingPower, SV_EventTimeType::Period), "UTC 2026/01/05 - 2026/01/10")
        << "the round ends as 01/11 begins, so 01/10 is its last day";
    EXPECT_FALSE(UI_SV_Activity::GetActivityTimeStr(kRisingPower, SV_EventTimeType::RemainTime).empty());
    EXPECT_EQ(UI_SV_Activity::GetActivityTimeStr(kRisingPower, SV_EventTimeType::BeginTime), "")
        << "the begin has passed";
    EXPECT_EQ(UI_SV_Activity::GetActivityTimeStr(kRisingPower, SV_EventTimeType::None), "");
}

TEST_F(SpecialWindow, RowsShowTheThresholdsAndQuestsStoredAtTheirPositions) {
    const Ref<UI_SV_Activity> window = Open();
    const auto score = window->PageOf(UI_SV_Activity::Kind_03).As<UI_SV_ActivityType03>();
    ASSERT_TRUE(score);
    ActivityData data = *SysPluginActivity::GetActivityData(kRisingPower);
    data.m_Integral = {3, 0, 5};
    score->EnterPage(data);
    std::vector<int> positions;
    for (const Ref<Node>& row : score->m_Table->GetNode()->Children())
        positions.push_back(row->GetComponent<UI_SV_ActivityType03_Content>()->IntegralIdx());
    EXPECT_EQ(positions, (std::vector<int>{0, 2})) << "the 5 has its row";

    const auto quests = window->PageOf(UI_SV_Activity::Kind_04).As<UI_SV_ActivityType04>();
    ActivityData designate = *SysPluginActivity::GetActivityData(kMaidenVoyage);
    designate.m_ConditionType = {0, 207, 0, 208};
    quests->EnterPage(designate);
    std::vector<int> indexes;
    for (const Ref<Node>& row : quests->m_Table->GetNode()->Children())
        indexes.push_back(row->GetComponent<UI_SV_ActivityType04_Content>()->Index());
    EXPECT_EQ(indexes, (std::vector<int>{1, 3}));
}

// Changing the page, and the rows that the check-in page lays out over several frames, end no wait of another
// part's, as a speed-up's sent just before.
TEST_F(SpecialWindow, ChangingThePageLeavesAnotherPartsWaitStanding) {
    const Ref<UI_SV_Activity> window = Open();
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(30, true);
    window->SetSubPage(kRisingPower);
    EXPECT_TRUE(veil.isCountdown) << "the score event's page ended another part's wait";
    window->SetSubPage(kCheckIn);
    driver.Wait(1);
    EXPECT_TRUE(veil.isCountdown) << "the check-in page's rows ended another part's wait";
    another.End();
    EXPECT_FALSE(veil.isCountdown) << "the pages left a wait of their own standing";
}

// The check-in page left by the back key as the veil fades in, while it lays its rows out one a frame, takes the veil
// away with it: the rows that the close cuts off never reach the last, which ends their wait.
TEST_F(SpecialWindow, TheCheckInLeftWhileItsRowsComeTakesTheVeilAway) {
    ActivityMgr::Instance().LoadSV_ActivityScene();
    driver.WaitFor("the rows to begin", [] { return !TimeoutManager::StandingParts().empty(); }, 3);
    ASSERT_TRUE(UI_SV_Activity::instance);
    EXPECT_EQ(UI_SV_Activity::instance->CurActTypeKind, UI_SV_Activity::Kind_05);
    driver.Back();
    driver.WaitFor(
        "the window to close",
        [] { return !UI_SV_Activity::instance || !UI_SV_Activity::instance->IsActiveInHierarchy(); }, 2);
    // Well inside the veil's countdown, which would end any wait at its end.
    driver.Wait(1);
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown) << "the wait of the rows cut off still stands";
    EXPECT_TRUE(TimeoutManager::StandingParts().empty());
}

TEST_F(SpecialWindow, AClaimWaitsForItsAnswerAnUnreachedOneIsNotSentAndLeavingForgetsIt) {
    driver.Core("Deed", {"4", "1", "150"});
    const Ref<UI_SV_Activity> window = Open();
    window->SetSubPage(kRisingPower);
    const auto page = window->PageOf(UI_SV_Activity::Kind_03).As<UI_SV_ActivityType03>();
    EXPECT_EQ(UI_SV_ActivityType03::GetRewardRedPoint(kRisingPower), 1) << "the first threshold is reached";
    page->OnGetReward(1);
    EXPECT_FALSE(page->m_ClaimWaiting) << "300 points are not reached";
    driver.Core("DelayNext", {"5"});
    page->OnGetReward(0);
    EXPECT_TRUE(page->m_ClaimWaiting);
    page->ExitPage();
    EXPECT_FALSE(page->m_ClaimWaiting);
    window->SetSubPage(kCheckIn);
    window->SetSubPage(kRisingPower);
    driver.WaitFor("the claim's answer", [] {
        int score = 0, taken = 0;
        SysPluginActivity::GetActivityScoreStatus(kRisingPower, score, taken);
        return taken == 1;
    });
    EXPECT_EQ(UI_SV_ActivityType03::GetRewardRedPoint(kRisingPower), 0) << "its reward is taken";
}

TEST_F(SpecialWindow, AGroupOpensOnItsDayAndItsTreasureWaitsForTheEndAndADonePart) {
    constexpr int kFrontierWeek = 6;
    driver.Core("Deed", {"1", "0", "1"});
    const Ref<UI_SV_Activity> window = Open();
    window->SetSubPage(kFrontierWeek);
    const auto page = window->PageOf(UI_SV_Activity::Kind_11).As<UI_SV_ActivityType11>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CurActiveDayTabIdx, 0);
    // The first day has two parts; the third tab, which would open nothing, is left out.
    driver.Play(R"(expect "Obj_MissionToggle > Label" "Builders"
                   expect "Obj_MissionToggle > Researchers"
                   absent "Obj_MissionToggle/Obj_Tab03"
                   expect "Obj_ActivityType11 > Lbl_Title" "Finish 1 building upgrade"
                   expect "Obj_ActivityType11 > Lbl_Progress" "0 / 12"
                   tap "Btn_Treasure"
                   expect "The treasure opens once the event has ended."
                   tap "Obj_ActivityType11 > Collect"
                   until GetReward
                   wait 1
                   tap-if "GetReward > Bg"
                   expect "Obj_ActivityType11 > Lbl_Progress" "1 / 12"
                   expect "Obj_ActivityType11 > Lbl_Claim" "Taken")");
    const Maybe<ScheduleUnit> round =
        SysPluginActivity::GetAllSchedule(SysPluginActivity::GetActivityData(kFrontierWeek)->m_ScheduleDataID);
    driver.Wait(static_cast<double>(round->endTime - SysPlugin::GetServerTime()) + 60);
    // A new day brings the welcome gifts up by themselves.
    driver.Play("until \"NoviceRewards > Day 1\"\nback");
    EXPECT_TRUE(page->IsInGetTreasuerRewardPeriod());
    page->EnterPage(*SysPluginActivity::GetActivityData(kFrontierWeek));
    driver.Play(R"(expect "Wid_Treasure > Lbl_Received" "Collect"
                   expect "Upper > Treasure_Light"
                   tap "Btn_Treasure"
                   until GetReward
                   wait 1
                   tap-if "GetReward > Bg"
                   expect "Wid_Treasure > Lbl_Received" "Taken"
                   absent "Upper > Treasure_Light")");
}

// A quest of a group's day done while the window stands open on another event brings the group's tab up to what its
// page offers, as it does the HUD's count.
TEST_F(SpecialWindow, AGroupsTabCountsAQuestDoneWhileTheWindowStandsOpen) {
    constexpr int kFrontierWeek = 6;
    const Ref<UI_SV_Activity> window = Open();
    ASSERT_NE(window->CurActTypeKind, UI_SV_Activity::Kind_11);
    const auto offered = [] {
        const Maybe<GroupActivityRewardRedPoint> group = SysPluginActivity::GetGroupActivityRedPoint(kFrontierWeek);
        return group ? std::abs(group->TotalRewardCount - group->TresureCount) : 0;
    };
    const auto shown = [](int count) { return count > 0 ? std::to_string(count) : std::string(); };
    const int before = offered();
    EXPECT_EQ(TabCount(window, kFrontierWeek), shown(before));
    driver.Core("Deed", {"1", "0", "1"});  // a building upgraded: the builders' first quest is done
    driver.Wait(1);
    ASSERT_EQ(offered(), before + 1);
    EXPECT_EQ(TabCount(window, kFrontierWeek), shown(before + 1));
}

// A technology researched while the window stands open on another event, whose points take a score event past a
// threshold, brings the event's tab up to what its page offers, though it finishes no quest and changes no page.
TEST_F(SpecialWindow, AScoreEventsTabCountsAThresholdReachedWhileTheWindowStandsOpen) {
    const auto researched = [this](int level) { driver.Core("Deed", {"2", "999", std::to_string(level)}); };
    for (int level = 1; level <= 3; ++level) researched(level);  // 30 points for each, the first threshold at 100
    const Ref<UI_SV_Activity> window = Open();
    ASSERT_NE(window->CurActTypeKind, UI_SV_Activity::Kind_03);
    ASSERT_EQ(UI_SV_ActivityType03::GetRewardRedPoint(kRisingPower), 0);
    EXPECT_EQ(TabCount(window, kRisingPower), "");
    researched(4);
    driver.Wait(1);
    ASSERT_EQ(UI_SV_ActivityType03::GetRewardRedPoint(kRisingPower), 1);
    EXPECT_EQ(TabCount(window, kRisingPower), "1");
}

// Ships built while the window stands open on an event's page finish one of its quests or take it past a threshold:
// the page offers the reward, as its tab counts it, without a change of page, and its Collect takes it. The galaxy's
// page counts the player's points again.
TEST_F(SpecialWindow, APageThatStandsOpenOffersWhatShipsBuiltMeanwhileMadeReady) {
    const struct {
        int activity, built;
        std::string before, after, collected;
    } pages[] = {
        {kMaidenVoyage, 10, "\"190/200 ~ Go\"", "\"200/200 ~ Collect\"", "\"200/200 ~ Claimed\""},
        {kRisingPower, 100, "\"200/300 ~ Go\"", "\"300/300 ~ Collect\"", "\"300/300 ~ Claimed\""},
        {kGalaxy, 5, "Obj_ActivityType15/ActivityAward/Lbl_Points \"My points: 300\"",
         "Obj_ActivityType15/ActivityAward/Lbl_Points \"My points: 305\"", ""},
    };
    driver.Core("Deed", {"4", "1", "190"});
    const Ref<UI_SV_Activity> window = Open();
    for (const auto& page : pages) {
        SCOPED_TRACE(page.activity);
        window->SetSubPage(page.activity);
        driver.Play("expect " + page.before);
        driver.Core("Deed", {"4", "1", std::to_string(page.built)});
        driver.Play("expect " + page.after);
        if (page.collected.empty()) continue;
        driver.Play("tap " + page.after + "\nuntil GetReward\nwait 1\ntap-if \"GetReward > Bg\"\nexpect " +
                    page.collected);
    }
}

/// The novice gifts of the player's second day.
class NoviceGifts : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Play("wait 1d");
        static bool answered = false;
        answered = false;
        EXPECT_TRUE(SysPluginActivity::GetActivity(CoreCallback<+[](int) {
            ActivityMgr::OnRespGetActivity(0);
            answered = true;
        }>));
        driver.WaitFor("the activity list", [] { return answered; });
        ASSERT_TRUE(Host().ShowSvActivityWindow(0, false));
        driver.Wait(0.5);
    }
};

TEST_F(NoviceGifts, TodayIsTheClaimableDayAndASecondClaimWaitsForTheFirstAnswer) {
    const std::vector<Ref<SvActivityDayItem>> cards = Host().svActivityWindow->Cards();
    ASSERT_EQ(cards.size(), 7u);
    EXPECT_TRUE(cards[0]->IsClaimable());
    EXPECT_TRUE(cards[0]->IsToday());
    EXPECT_FALSE(cards[1]->IsClaimable());
    driver.Core("DelayNext", {"3"});
    cards[0]->CheckDay();
    EXPECT_EQ(SvActivityDayItem::Waiting(), cards[0]);
    cards[0]->CheckDay();
    EXPECT_EQ(SvActivityDayItem::Waiting(), cards[0]) << "no second claim was sent";
    driver.WaitFor("the claim's answer", [&] { return !SvActivityDayItem::Waiting(); });
    EXPECT_TRUE(cards[0]->IsClaimed());
    int maxDays = 0, last = 0;
    SysPluginActivity::GetActivityCheckinStatus(SvActivityWindow::ActivityID(), maxDays, last);
    EXPECT_EQ(last, 1);
}

TEST_F(NoviceGifts, ACardBoundToAnotherActivitysDayTakesItsRowAgain) {
    const Ref<SvActivityDayItem> card = Host().svActivityWindow->Cards().front();
    ASSERT_TRUE(card->Row());
    const int novice = card->Row()->m_ID;
    card->SetUp(1);
    EXPECT_EQ(card->Row()->m_ID, 1) << "the first event's day, not the novice gift's";
    card->SetUp(novice);
    EXPECT_EQ(card->Row()->m_ID, novice);
}

TEST_F(NoviceGifts, ClosingWithDaysLeftKeepsTheActivityAndANewDayIsToldOnce) {
    Host().svActivityWindow->CloseUI();
    EXPECT_EQ(SvActivityWindow::ActivityID(), 0);
    EXPECT_EQ(ActivityMgr::Instance().svActivityCount, 1) << "days remain to be taken";
    SvActivityWindow::IsNewDay();
    EXPECT_FALSE(SvActivityWindow::IsNewDay()) << "the day was stored";
}

/// The rules window of an event.
TEST_F(SpecialWindow, TheRulesWindowDescribesEventsAndListsTheWaysToScore) {
    Host().SetActivityIntegralScoreWindow(kRisingPower);
    driver.Wait(0.5);
    const Ref<UI_ActivityIntegralScoreWindow> rules = Host().activityIntegralScoreWindow;
    EXPECT_TRUE(rules->Child("Content02")->IsActive());
    EXPECT_FALSE(rules->Child("Content")->IsActive());
    driver.Play("expect \"Content02 > Label\" \"20 points for each building upgrade\"");
    ActivityIntegralScoreCtrl& scores = ActivityIntegralScoreCtrl::Instance();
    scores.InitIntegralScoreItems(kRisingPower);
    ASSERT_EQ(scores.scoreGroupMap.size(), 1u);
    EXPECT_EQ(scores.scoreGroupMap.at(0).titleText, "Grow your base and fleet") << "a heading for all its ways";
    EXPECT_EQ(scores.scoreSubItemList.at(0).groupIndex, 1);
    scores.InitIntegralScoreItems(kMaidenVoyage);
    EXPECT_TRUE(scores.scoreGroupMap.empty()) << "another kind has no groups, and keeps none of the last";
    // A quest event has no ways to score: its description says what it asks.
    Host().SetActivityIntegralScoreWindow(kMaidenVoyage);
    driver.Wait(0.5);
    EXPECT_FALSE(rules->Child("Content")->IsActive());
    driver.Play("expect \"Content02 > Label\" \"Finish these tasks for extra rewards.\"");
    rules->OnClose();
    EXPECT_FALSE(rules->IsActive());
}

// The galaxy's score event counts the chests that its page offers to open, those that the guild's score has reached,
// on its tab and on the HUD's events button; as the player leaves the guild, with no deed of their own, both let them
// go.
TEST_F(SpecialWindow, TheGalaxyEventCountsTheChestsThatTheGuildsScoreOpens) {
    const auto hudCount = [] {
        const Ref<Node> dot = MainUIMgr::instance->Child("Main/Right/Table/Activity/Redpoint");
        const Ref<ui::Label> count = dot->FindInChildren<ui::Label>();
        return dot->IsActiveInHierarchy() && count ? std::stoi(std::string(count->Text())) : 0;
    };
    const auto openOnTheGalaxy = [&] {
        const Ref<UI_SV_Activity> window = Open();
        window->SetSubPage(kGalaxy);
        driver.Wait(1);  // the guild's points come with its rank
        int chests = 0;
        for (const Ref<UI_SV_ActivityType15_Content>& box : UI_SV_ActivityType15::_instance->Boxes())
            chests += box->State() == UI_SV_ActivityType15::CanOpen;
        const std::string tab = TabCount(window, kGalaxy);
        window->CloseUI();
        driver.Wait(1);
        return std::pair{chests, tab};
    };
    driver.Wait(1);
    const int before = hudCount();
    const auto [chests, tab] = openOnTheGalaxy();
    ASSERT_GE(chests, 1) << "the guild's neighbours have scored";
    EXPECT_EQ(tab, std::to_string(chests));
    EXPECT_GE(before, chests);

    Offline("Guildless");
    driver.Wait(2);
    EXPECT_EQ(hudCount(), before - chests) << "a chest that no score reaches leaves the count";
    EXPECT_EQ(openOnTheGalaxy(), std::pair(0, std::string()));
}

}  // namespace
