#include <functional>
#include <string>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/guild/GuildManager.h"
#include "client/lord/LevelUpAnimManager.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/MyLordDetailInfo.h"
#include "client/lord/UI_LordInfo_MainPanel.h"
#include "client/lord/pages/UI_LordInfo_FullPage.h"
#include "client/lord/pages/UI_LordInfo_InformationWindow.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/ui/Widget.h"

namespace {

constexpr int64_t kFirstNeighbour = 900'000'001;

class LordPages : public WindowTest {
protected:
    void OpenFull() {
        LordInfoMgr::OpenFullPage();
        driver.Play("expect FullPage");
    }
    /// A member of the player's guild who does not lead it, or 0.
    static int64_t GuildMate() {
        int64_t mate = 0;
        for (int index = 0; index < SysPluginGuild::GetGuildMemberCount(); ++index) {
            const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberDataByIndex(index);
            if (member && member->player_id != GuildManager::GetSelfPlayerID() && member->job != eGuildJob::R5)
                mate = member->player_id;
        }
        return mate;
    }
};

TEST_F(LordPages, TheStatisticsOfTheFullPageOpenOnceAnswered) {
    OpenFull();
    ASSERT_TRUE(LordInfoMgr::FullPage());
    ASSERT_TRUE(LordInfoMgr::InformationWindow());
    EXPECT_FALSE(LordInfoMgr::Instance().Statistics().empty());
    driver.Play("tap \"Lord Statistics\"\n expect InformationWindow");
}

TEST_F(LordPages, AChosenLordShowsOnTheHudAtOnce) {
    OpenFull();
    driver.Play(
        "tap CastButton\n tap NextCastBtn\n wait 1.5\n tap DoneBtn\n expect \"Your lord has changed.\"\n"
        "tap \"FullPage > Top03/Close/Btn\"\n wait 0.5");
    const Ref<Lord_Head> hud = driver.Expect("Avatar/Btn/LordHead")->FindInChildren<Lord_Head>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->GetGameHeadID(), SysPluginLord::GetLordID());
}

TEST_F(LordPages, ALordLevelUpAnnouncesWhatTheLevelGainedOverTheOneBefore) {
    MyLordDetailInfo info;
    info.Lv = 3;
    LevelUpAnimManager::Instance().ShowLordLevelUpAnim(info, LevelUpAnimManager::kDepth);
    // Combat power 100 x 9 over 100 x 4, two adventure points and five more action points.
    driver.ExpectText("LordLevelUpInfo > CombatPowerLevelUpInfoItem > Label", "500", 3);
    driver.ExpectText("LordLevelUpInfo > ActivePowerLevelUpInfoItem > Label", "2");
    driver.ExpectText("LordLevelUpInfo > KillPointLevelUpInfoItem > Label", "5");
    // The frame, made for a longer list, ends a little below the three rows and holds the hint to close.
    const Ref<Node> panel = driver.Expect("LordLevelUpInfo");
    const Rect frame = panel->Child<ui::Widget>("Frame")->RectIn(panel);
    const Rect rows = ui::BoundsOf(panel->Child("UpgradedInfo"), panel);
    const Rect hint = panel->Child<ui::Widget>("TapHint")->RectIn(panel);
    EXPECT_LT(frame.height, 300);
    EXPECT_GT(rows.y, frame.y);
    EXPECT_LT(rows.y - frame.y, 60);
    EXPECT_GE(hint.y, frame.y);
    EXPECT_LE(hint.YMax(), rows.y);
}

// The statistics come while the player has moved on from their page's opening: they fill the page and leave the panels,
// and what was opened over them, as they stand.
TEST_F(LordPages, StatisticsThatComeLateLeaveThePanelsAsThePlayerLeftThem) {
    for (const bool backToMain : {true, false}) {
        SCOPED_TRACE(backToMain ? "back on the main panel" : "renaming over the statistics");
        driver.Play("tap Avatar\n expect MainPanel");
        const Ref<LordInfoNewMgr> profile = LordInfoNewMgr::Instance;
        ASSERT_TRUE(profile && profile->MainPanel);
        driver.Core("DelayNext", {"2"});
        profile->MainPanel->OnClickDetailInfo();
        const Ref<Node> detail = driver.Expect("DetailInfoPanel > Static/Top04");
        backToMain ? profile->SwitchPanel(LordInfoNewMgr::PANEL_MAIN) : profile->MainPanel->OnClickEditName();
        driver.Wait(3);
        ASSERT_TRUE(profile->DetailValue());
        const int open = UIManager::Instance().Count();
        ASSERT_GT(open, 0);
        const Ref<Node> top = UIManager::Instance().GetUI(open - 1);
        if (backToMain) {
            EXPECT_FALSE(detail->IsActiveInHierarchy());
            EXPECT_TRUE(driver.Sees("MainPanel > Name/BtnEdit"));
            profile->MainPanel->OnClickDetailInfo();
            driver.ExpectText("DetailInfoPanel > Header/Power/LabelValue", "Power: *");
        } else {
            EXPECT_TRUE(top->IsWithin(driver.Expect("SettingNameWindow")));
            driver.ExpectText("DetailInfoPanel > Header/Power/LabelValue", "Power: *");
        }
        profile->CloseUI(true);
        driver.Wait(1);
    }
}

// The portrait page's title bar shows the player's credits and stars, and follows them while it shows.
TEST_F(LordPages, ThePortraitPageShowsTheCreditsAndStarsHeld) {
    driver.Core("SetAmount", {"10", "1234", "108", "56"});
    driver.Play("tap Avatar\n expect MainPanel");
    LordInfoNewMgr::Instance->SwitchPanel(LordInfoNewMgr::PANEL_HEAD);
    driver.ExpectText("ResourceInfo > Credit > Value", "1,234");
    driver.ExpectText("ResourceInfo > Star > Value", "56");
    driver.Core("Give", {"10", "100"});
    driver.ExpectText("ResourceInfo > Credit > Value", "1,334");
}

// A level-up announced over a battle's replay, as an answer that comes late may bring one, gives the replay back when
// it is closed: the HUD, which the replay sent away, stays away, where closing the announcement brought it back over
// the battle with every button live.
TEST_F(LordPages, ALevelUpClosedOverABattlesReplayLeavesTheHudAway) {
    driver.Play(R"(tap Bottom/Galaxy/Btn
                   until Galaxy_Camera
                   wait 3
                   tap Grid/Battle/Btn
                   wait 1
                   expect Skip
                   absent Player/All/Avatar/Btn)");
    MyLordDetailInfo info;
    info.Lv = 3;
    LevelUpAnimManager::Instance().ShowLordLevelUpAnim(info, LevelUpAnimManager::kDepth);
    driver.Play(R"(until LordLevelUpInfo
                   wait 1
                   back
                   absent LordLevelUpInfo
                   wait 1
                   expect Skip
                   absent Player/All/Avatar/Btn
                   absent Bottom/Home/Btn)");
}

// Another player's profile takes touches as soon as it shows, whether they are in the player's guild, in another or in
// none: the profile asked after a guild of number 0 for a player without one, which no answer ends, and raised the veil
// for it a frame later, so that the page took no touch for three seconds.
TEST_F(LordPages, AnotherPlayersProfileTakesTouchesOnceShownWhateverTheirGuild) {
    const int64_t mate = GuildMate();
    ASSERT_NE(mate, 0) << "a guild mate who does not lead it";
    GuildManager::NewSearchGuilds("crimson", 0);
    driver.Wait(1);
    const Maybe<GuildInfo> other = SysPluginGuild::GetSearchGuildDataByIndex(0);
    ASSERT_TRUE(other);
    const Maybe<GuildMemberInfo> stranger = SysPluginGuild::GetQueryMemberInfoByIndex(other->guild_id, 0);
    ASSERT_TRUE(stranger) << "a member of another guild";
    const struct {
        const char* who;
        int64_t id;
        bool leavesFirst;
    } players[] = {{"a guild mate", mate, false},
                   {"a member of another guild", stranger->player_id, false},
                   {"a player without a guild", mate, true}};
    for (const auto& [who, id, leavesFirst] : players) {
        SCOPED_TRACE(who);
        if (leavesFirst) {
            driver.Core("LeaveGuild", {std::to_string(mate - kFirstNeighbour)});
            driver.Wait(1);
        }
        LordInfoNewMgr::PlayerID = id;
        FlowMgr::instance->LoadScene(Scene::LordInfo);
        driver.WaitFor("their profile", [&] {
            const Ref<LordInfoNewMgr> profile = LordInfoNewMgr::Instance;
            return profile && profile->MainPanel && profile->MainPanel->PlayerID == id;
        });
        driver.WaitFor("the veil to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); }, 1);
        LordInfoNewMgr::Instance->CloseUI(true);
        driver.Wait(1);
    }
}

// A guild mate's profile opened over the mail, and its Mail tapped, brings the mail's composer up over the profile: the
// back key closes the composer that the player sees, and then the profile. The raised page stayed under the profile
// on the window stack, and the first back key closed the profile unseen beneath it.
TEST_F(LordPages, MailFromAProfileOverTheMailComesOnTop) {
    const int64_t mate = GuildMate();
    ASSERT_NE(mate, 0);
    FlowMgr::instance->LoadScene(Scene::Mail_Main);
    driver.WaitFor("the mail", [] { return FlowMgr::instance->IsLoadingOrLoaded(Scene::Mail_Main); }, 3);
    driver.Wait(1);
    LordInfoNewMgr::PlayerID = mate;
    FlowMgr::instance->LoadScene(Scene::LordInfo);
    driver.Play("expect MainPanel");
    driver.Wait(1);
    LordInfoNewMgr::Instance->MainPanel->OnClicMail();
    driver.Play("expect \"Write a mail\"\n back\n absent \"Write a mail\"\n expect MainPanel");
}

// A refused ask for another player's profile or for a player's statistics is an answer all the same: the page takes
// touches at once, where the veil that waited for it stayed for three seconds and then ran whatever time-out action was
// set. The full page's statistics, which open only with their figures, say why they did not.
TEST_F(LordPages, ARefusedProfileOrStatisticsAnswerEndsTheVeil) {
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        // The first, so that no word from another case is still showing.
        {"the full page's statistics",
         [&] {
             OpenFull();
             driver.Core("RefuseNext");
             driver.Tap("Lord Statistics");
             driver.Play("expect \"That is not possible right now.\"");
         }},
        {"the statistics of the player's profile",
         [&] {
             driver.Play("tap Avatar\n expect MainPanel");
             driver.Core("RefuseNext");
             LordInfoNewMgr::Instance->MainPanel->OnClickDetailInfo();
         }},
        // Their profile, with nothing to show, goes with a word why.
        {"another player's profile",
         [&] {
             LordInfoNewMgr::PlayerID = GuildMate();
             driver.Core("RefuseNext");
             FlowMgr::instance->LoadScene(Scene::LordInfo);
             driver.Play("expect \"That is not possible right now.\"\n absent \"MainPanel > Top04\"");
         }},
    };
    for (const auto& [what, open] : cases) {
        SCOPED_TRACE(what);
        open();
        driver.WaitFor("the veil to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); }, 1);
        driver.LeaveByBack();
    }
}

// The answers of the profile's, the simple page's and the statistics' asks end only their own waits: a wait that
// another part began meanwhile, as an upgrade's, keeps the veil until its own answer comes. They ended every wait, so
// that the game took taps while that change was still away.
TEST_F(LordPages, AnAnswerOfTheLordPagesEndsNoWaitOfAnotherPart) {
    TimeoutManager& veil = TimeoutManager::Instance();
    const int64_t mate = GuildMate();
    ASSERT_NE(mate, 0);
    struct Case {
        const char* what;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"the statistics", [] { LordInfoMgr::Instance().LoadLordStatistics(SysPluginPlayer::GetUserID()); }},
        {"a player's details under the simple page", [&] { LordInfoMgr::OpenSimplePage(mate); }},
        {"another player's profile",
         [&] {
             LordInfoNewMgr::PlayerID = mate;
             FlowMgr::instance->LoadScene(Scene::LordInfo);
         }},
    };
    for (const auto& [what, ask] : cases) {
        SCOPED_TRACE(what);
        TimeoutManager::Waits other;
        other.Start(30, false);
        ask();
        driver.Wait(1.5);
        EXPECT_TRUE(veil.isCountdown) << "the answer ended another part's wait";
        other.End();
        EXPECT_FALSE(veil.isCountdown) << "the answer left its own wait standing";
        FlowMgr::instance->CloseAllUI(true);
        driver.Wait(0.5);
    }
}

// The statistics' or the simple page's answer that comes after its veil ran out leaves standing the veil of the same
// ask sent again since: it ended that one's wait too, and the page took taps before its figures came.
TEST_F(LordPages, ALateAnswerLeavesTheVeilOfTheSameAskSentSince) {
    TimeoutManager& veil = TimeoutManager::Instance();
    const int64_t mate = GuildMate();
    ASSERT_NE(mate, 0);
    struct Case {
        const char* what;
        int veilSeconds;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"the statistics", 3, [] { LordInfoMgr::Instance().LoadLordStatistics(SysPluginPlayer::GetUserID()); }},
        {"a player's details under the simple page", 5, [&] { LordInfoMgr::OpenSimplePage(mate); }},
    };
    for (const auto& [what, veilSeconds, ask] : cases) {
        SCOPED_TRACE(what);
        driver.Core("DelayNext", {std::to_string(veilSeconds + 2)});
        ask();
        driver.Wait(veilSeconds + 1);
        ASSERT_FALSE(veil.isCountdown) << "the veil ran out";
        FlowMgr::instance->CloseAllUI(true);
        driver.Wait(0.5);
        driver.Core("DelayNext", {std::to_string(veilSeconds + 2)});
        ask();
        driver.Wait(1);
        EXPECT_TRUE(veil.isCountdown) << "the late answer ended the wait of the one sent since";
        driver.WaitFor("the second answer to end the veil", [&] { return !veil.isCountdown; }, veilSeconds + 2);
        FlowMgr::instance->CloseAllUI(true);
        driver.Wait(0.5);
    }
}

// A portrait's unlock or the profile's statistics answered while the portrait chosen just before is still away keep
// the veil for that: each answer ends its own wait of the profile's, where it ended all of them.
TEST_F(LordPages, AProfilesAnswerEndsOnlyItsOwnWaitOfThoseAway) {
    TimeoutManager& veil = TimeoutManager::Instance();
    struct Case {
        const char* what;
        std::function<void(LordInfoNewMgr&)> ask;
    };
    const Case cases[] = {
        {"an unlock", [](LordInfoNewMgr& profile) { profile.LordUnlock(SysPluginLord::GetLordID() + 1); }},
        {"the statistics", [](LordInfoNewMgr& profile) { profile.GetDetail(SysPluginPlayer::GetUserID()); }},
    };
    for (const auto& [what, ask] : cases) {
        SCOPED_TRACE(what);
        driver.Play("tap Avatar\n expect MainPanel");
        driver.Wait(1);
        ASSERT_FALSE(veil.isCountdown);
        driver.Core("DelayNext", {"2"});
        LordInfoNewMgr::Instance->SendGameImgToServer(SysPluginLord::GetLordID());
        ask(*LordInfoNewMgr::Instance);
        driver.Wait(1);
        EXPECT_TRUE(veil.isCountdown) << "the answer ended the wait of the portrait still away";
        driver.WaitFor("the portrait's answer to end the veil", [&] { return !veil.isCountdown; }, 3);
        driver.LeaveByBack();
    }
}

}  // namespace
