#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MailWindowTest.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/mail/MailManager.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/window/SendMailCtrl.h"
#include "client/mail/window/UIMailListItem.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui_foundation/RestingFinger.h"
#include "core_api/enums/RedpointType.h"
#include "driver/Driver.h"
#include "platform/base/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/TextInput.h"
#include "support/OfflineCore.h"

using testing::ElementsAre;

namespace {

using MailType = SysPluginMail::MailType;

TEST(MailRow, ADescriptionOfFourteenCharactersOrMoreIsCutToTwelve) {
    const struct {
        std::string text, shown;
    } cases[] = {{"", "NULL"},
                 {"Thirteen char", "Thirteen char"},
                 {"Fourteen chars", "Fourteen cha..."},
                 {"Überraschung!!", "Überraschung..."}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(UIMailListItem::Shortened(text), shown) << text;
}

TEST(MailComposer, ACounterShowsAnEmptyFieldInOrange) {
    EXPECT_EQ(SendMailCtrl::CounterText(0, 20), "[ff5f2e]0[-][898989]/20[-]");
    EXPECT_EQ(SendMailCtrl::CounterText(7, 200), "[898989]7/200[-]");
}

/// The mail window, opened on the player's own game.
class MailWindow : public MailWindowTest {
protected:
    static std::vector<std::string> Titles(const Ref<UIMailMainMgr2>& window) {
        std::vector<std::string> titles;
        for (const auto& warpper : window->Warppers()) titles.push_back(warpper->Report->GetListTitle());
        return titles;
    }

    /// Whether "Mail deleted." shows within the next seconds: each frame is looked at, as a toast that showed and went
    /// would be missed at their end.
    bool ToldDeleted() {
        bool seen = false;
        for (int i = 0; i < 40 && !seen; ++i) {
            driver.Wait(0.1);
            seen = driver.Sees("Mail deleted.");
        }
        return seen;
    }

    /// The count on a tab's red point.
    static Ref<ui::Label> TabHint(const Ref<UIMailMainMgr2>& window, std::size_t tab) {
        std::vector<Ref<ui::Label>> hints;
        for (const Ref<ui::Label>& label : window->Child("Main/TabTop")->FindAllInChildren<ui::Label>(true))
            if (label->GetNode()->Name() == "hint") hints.push_back(label);
        return tab < hints.size() ? hints[tab] : nullptr;
    }

    /// The page of a reply to a neighbour's letter, its message written.
    Ref<SendMailCtrl> WrittenReply() {
        CallOffline("NeighbourLetter", {"0", "The pirates of the outer rim", "Hello"});
        const Ref<UIMailMainMgr2> window = Open(0);
        window->OnBtnReplyClick();
        const Ref<SendMailCtrl> page = window->Child<SendMailCtrl>("send");
        page->Child<ui::TextInput>("Message")->SetValue("Seen them too.");
        page->ChangeMessage();
        return page;
    }

    void Letters(int count) {
        for (int i = 1; i <= count; ++i) CallOffline("NeighbourLetter", {"0", "Letter " + std::to_string(i), "Hello"});
    }
};

TEST_F(MailWindow, LettersArePagedFromTheNewestEndUntilTheOldest) {
    Letters(20);
    std::vector<std::string> pages;
    const engine::LogListener listener([&](engine::LogLevel, std::string_view line) {
        if (line.find("GetMailList form") != line.npos) pages.emplace_back(line.substr(line.find("GetMailList")));
        return false;
    });
    const Ref<UIMailMainMgr2> window = Open(0);
    driver.WaitFor("every page", [&] { return window->Warppers().size() == 20; });
    EXPECT_THAT(pages, ElementsAre("GetMailList form 14 to 20.  Page = 0", "GetMailList form 8 to 14.  Page = 1",
                                   "GetMailList form 2 to 8.  Page = 2", "GetMailList form 0 to 2.  Page = 3"));
    EXPECT_EQ(Titles(window).front(), "Letter 20");
    EXPECT_EQ(Titles(window).back(), "Letter 1");
}

// A tab's load ends the waits that it began and no other part's, as those of an upgrade sent as the tab opened: the
// network-wait veil stands until that part ends its own. The system tab's, which loads the operators' mail after its
// own, and a tab that pages on after its first page, each closed the veil outright.
TEST_F(MailWindow, ATabsLoadLeavesAnotherPartsWaitStanding) {
    Letters(8);
    CallOffline("BackStageMail", {"0", "Maintenance", "The servers rest tonight."});
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(true);
    const Ref<UIMailMainMgr2> window = Open(0);
    ASSERT_EQ(window->Warppers().size(), 8u);
    EXPECT_TRUE(veil.isCountdown);
    another.End();
    EXPECT_FALSE(veil.isCountdown);
    for (const int tab : {3, 2}) {
        another.Start(true);
        window->SelectTab(tab);
        driver.WaitFor("the tab", [&] { return window->IsLoadPageFinish(); });
        driver.Wait(0.5);
        EXPECT_TRUE(veil.isCountdown) << tab;
        another.End();
        EXPECT_FALSE(veil.isCountdown) << tab;
    }
}

TEST_F(MailWindow, AKeptMailOutlivesThirtyDaysWhereOthersExpire) {
    Letters(2);
    EXPECT_TRUE(SysPluginMail::AddFavoriteMail(static_cast<int>(MailType::PERSONAL_MAIL), 1, nullptr));
    driver.Wait(1);
    Offline("Skip", 31 * 24 * 3600);
    driver.Wait(1);

    Ref<UIMailMainMgr2> window = Open(4);
    ASSERT_EQ(window->GetVisibleWarpper().size(), 1u);
    window->SwitchPage(UIMailMainMgr2::LIST);
    window->CheckMailExpire();
    EXPECT_EQ(window->Warppers().size(), 1u);

    window->SelectTab(0);
    driver.WaitFor("the letters", [&] { return window->IsLoadPageFinish(); });
    EXPECT_EQ(window->Warppers().size(), 1u);
    EXPECT_TRUE(window->GetVisibleWarpper().empty());
    // A box whose every letter has gone says so.
    driver.Play("expect Empty/Label \"There is no mail here.\"");
}

TEST_F(MailWindow, TheBadgesCountOnlyTheUnreadLettersThatTheBoxStillShows) {
    Letters(2);
    driver.Wait(1);
    Offline("Skip", 31 * 24 * 3600);
    Letters(1);
    driver.Wait(1);
    EXPECT_EQ(SysPluginRedPoint::GetRedpointCount(RedpointType::MAIL_PERSONAL), 1);
    EXPECT_EQ(SysPluginRedPoint::GetMailRedpointCount(), 1);

    // A new battle report opens the window on the reports, so that no letter is read by being shown.
    Offline("WarReport", 2);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(1);
    const Ref<ui::Label> personal = TabHint(window, 0);
    ASSERT_TRUE(personal);
    EXPECT_TRUE(personal->GetNode()->IsActiveInHierarchy());
    EXPECT_EQ(personal->Text(), "1");
}

TEST_F(MailWindow, AReplyIsPrefixedOnceAndItsTitleStopsAtThirtyCharacters) {
    CallOffline("NeighbourLetter", {"0", "Re: Re: The pirates of the outer rim", "Hello"});
    const Ref<UIMailMainMgr2> window = Open(0);
    window->OnBtnReplyClick();
    const Ref<SendMailCtrl> page = window->Child<SendMailCtrl>("send");
    const Ref<ui::TextInput> title = page->Child<ui::TextInput>("Title");
    EXPECT_EQ(title->Value(), "Re: The pirates of the outer r");
    EXPECT_EQ(title->limit, 30);

    window->TestSendMail();
    page->IsReply = false;
    page->SetTitle("");
    EXPECT_EQ(title->limit, 20);
}

}  // namespace

// Send's look is set once a frame from the mail on its way, so in the frame in which the answer came it still shows
// grey.
TEST_F(MailWindow, ASendThatStillShowsGreyOnceTheAnswerIsInSendsNothing) {
    const Ref<SendMailCtrl> page = WrittenReply();
    ASSERT_FALSE(MailManager::SendUnderWay());
    const std::int64_t asked = Driver::ChangesAsked();
    page->ShowSending(true);
    page->OnClickSendBtn_();
    driver.Wait(1);
    EXPECT_EQ(Driver::ChangesAsked(), asked) << "no mail sent";
}

// A touch on Send that lands while a mail is on its way sends nothing when the answer lights Send under the finger
// before it lifts.
TEST_F(MailWindow, ASendPressedGreySendsNothingThoughTheAnswerLightsItUnderTheFinger) {
    const Ref<SendMailCtrl> page = WrittenReply();
    driver.Wait(0.5);
    ASSERT_TRUE(SysPlugin::instance->Net->Sys_StartWaitCmd());
    const engine::Tween answered = engine::Tween::After(.3f, Action<>::Ownerless([] {
                                                            if (SysPlugin::instance)
                                                                SysPlugin::instance->Net->StopWaitCmd();
                                                        }));
    driver.Frames(2);
    const Ref<UniversalButton> send = page->Child("btn_send")->FindAllInChildren<UniversalButton>(true).at(0);
    ASSERT_EQ(send->GetStatus(), ButtonEnum::GRAY);
    const std::int64_t asked = Driver::ChangesAsked();
    PressUntil(driver, send->GetNode(), "the answer to light Send",
               [&] { return send->GetStatus() == ButtonEnum::GREEN; });
    EXPECT_EQ(Driver::ChangesAsked(), asked) << "no mail sent";
}

TEST_F(MailWindow, ALetterChosenAfterTheOpenOneWentFromTheEndOfTheListShowsWithoutAFault) {
    Letters(4);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    ASSERT_EQ(window->Warppers().size(), 4u);
    // The oldest letter is open when it goes: the row that showed it at the end of the list is left over the shorter
    // list.
    window->ShowMailDetail(3);
    ASSERT_TRUE(ReportWarpper::Currnet);
    UIMailMainMgr2::DeleteMail(ReportWarpper::Currnet->Report->ID(), static_cast<int>(MailType::PERSONAL_MAIL));
    driver.Wait(0.5);
    ASSERT_EQ(window->GetVisibleWarpper().size(), 3u);
    const std::string first = window->GetVisibleWarpper().front()->Report->GetListTitle();
    EXPECT_NO_THROW(window->ShowMailDetail(0));
    ASSERT_TRUE(ReportWarpper::Currnet);
    EXPECT_EQ(ReportWarpper::Currnet->Report->GetListTitle(), first);
}

// Share on a battle report while the connection is lost says so, and not that the report is in the world chat, where
// no line of it came.
TEST_F(MailWindow, AShareThatWasNotSentSaysSoAndNotThatItWasShared) {
    Offline("WarReport", 2);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(1);
    window->ShowMailDetail(0);
    ASSERT_TRUE(ReportWarpper::Currnet);
    auto shared = std::make_shared<int>(0);
    const auto hear = Action<const std::string&, int>::Ownerless(
        [shared](const std::string& text, int) { *shared += text.find("shared in world chat") != std::string::npos; });
    SysPlugin::instance->MessageEvent += hear;
    Offline("DropConnection");
    const ToldLost told;
    window->OnBtnShareClick();
    SysPlugin::instance->MessageEvent -= hear;
    EXPECT_EQ(told.Count(), 1);
    EXPECT_EQ(*shared, 0);
}

// A delete's answer that comes after its veil ran out leaves standing the veil of the delete sent since: it ended that
// one's wait too, and the list took taps while the second letter was still on its way out.
// A tab's list that comes after its veil ran out, once the tab was loaded again, is not taken for the new load's and
// leaves its veil standing: it ended the new load's wait, and the tab took taps before its own list came.
TEST_F(MailWindow, ALateListLeavesTheVeilOfTheTabLoadedSince) {
    Letters(3);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    ASSERT_EQ(window->Warppers().size(), 3u);
    TimeoutManager& veil = TimeoutManager::Instance();
    driver.Core("DelayNext", {"12"});
    window->LoadTab(0);
    ASSERT_TRUE(veil.isCountdown) << "the first load went";
    driver.Wait(11);
    ASSERT_FALSE(veil.isCountdown) << "the veil ran out";
    driver.Core("DelayNext", {"5"});
    window->LoadTab(0);
    ASSERT_TRUE(veil.isCountdown) << "the second load went";
    driver.Wait(1.5);
    EXPECT_TRUE(veil.isCountdown) << "the late list ended the wait of the load sent since";
    driver.WaitFor("the second list to end the veil", [&] { return !veil.isCountdown; }, 6);
    EXPECT_EQ(window->Warppers().size(), 3u);
}

TEST_F(MailWindow, ALateDeleteAnswerLeavesTheVeilOfTheDeleteSentSince) {
    Letters(3);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    ASSERT_EQ(window->Warppers().size(), 3u);
    TimeoutManager& veil = TimeoutManager::Instance();
    window->ShowMailDetail(0);
    driver.Core("DelayNext", {"5"});
    window->DeleteCurrentMail();
    ASSERT_TRUE(veil.isCountdown) << "the first delete went";
    driver.Wait(4);
    ASSERT_FALSE(veil.isCountdown) << "the veil ran out";
    window->ShowMailDetail(0);
    driver.Core("DelayNext", {"8"});
    window->DeleteCurrentMail();
    ASSERT_TRUE(veil.isCountdown) << "the second delete went";
    driver.Wait(1.5);
    EXPECT_TRUE(veil.isCountdown) << "the late answer ended the wait of the delete sent since";
    driver.WaitFor("the second answer to end the veil", [&] { return !veil.isCountdown; }, 10);
}

TEST_F(MailWindow, ADeleteThatWasNotSentLeavesEveryLetterListedAndSaysSo) {
    Letters(3);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    ASSERT_EQ(window->Warppers().size(), 3u);
    window->ShowMailDetail(0);
    ASSERT_TRUE(ReportWarpper::Currnet);
    const uint32_t open = ReportWarpper::Currnet->Report->ID();
    window->Warppers().back()->IsCheck = true;
    const struct {
        const char* name;
        std::function<void()> remove;
    } deletes[] = {
        {"the open letter", [&] { window->DeleteCurrentMail(); }},
        {"the ticked letters", [&] { window->DeleteTickedMail(); }},
        {"one letter", [&] { UIMailMainMgr2::DeleteMail(open, static_cast<int>(MailType::PERSONAL_MAIL)); }},
        {"the whole box", [&] { window->DeleteAllMailByType(static_cast<int>(MailType::PERSONAL_MAIL)); }},
    };
    // The window closes with the lost connection a frame later: each delete is tried before that.
    Offline("DropConnection");
    const ToldLost told;
    for (const auto& test : deletes) {
        const int before = told.Count();
        test.remove();
        EXPECT_EQ(window->Warppers().size(), 3u) << test.name;
        EXPECT_TRUE(ReportWarpper::Currnet && ReportWarpper::Currnet->Report->ID() == open) << test.name;
        EXPECT_EQ(told.Count(), before + 1) << test.name;
    }
    driver.WaitFor("the sign-in again", [] { return SysPlugin::instance->IsDataComplete(); });
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::PERSONAL_MAIL), 3);
}

// A delete of the whole box that the core refuses leaves every letter listed and says only why; one that it takes
// empties the list and says so. The list was emptied and the delete told before the answer.
TEST_F(MailWindow, ARefusedDeleteOfTheWholeBoxLeavesEveryLetterListed) {
    Letters(3);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    ASSERT_EQ(window->Warppers().size(), 3u);
    Offline("RefuseNext");
    window->DeleteAllMailByType(static_cast<int>(MailType::PERSONAL_MAIL));
    EXPECT_FALSE(ToldDeleted());
    EXPECT_EQ(window->Warppers().size(), 3u);
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::PERSONAL_MAIL), 3);
    window->DeleteAllMailByType(static_cast<int>(MailType::PERSONAL_MAIL));
    EXPECT_TRUE(ToldDeleted());
    EXPECT_TRUE(window->Warppers().empty());
    EXPECT_TRUE(MailManager::Instance().GetIDAry(MailType::PERSONAL_MAIL).empty());
}

// A new letter whose load the core refused shows all the same, since the box holds it, and so do the letters after it:
// the window does not wait for an answer that the refusal never brings.
TEST_F(MailWindow, ANewLettersRefusedLoadHoldsBackNoLetter) {
    Letters(2);
    const Ref<UIMailMainMgr2> window = Open(0);
    ASSERT_EQ(window->Warppers().size(), 2u);
    auto told = std::make_shared<int>(0);
    const auto hear = Action<const std::string&, int>::Ownerless([told](const std::string&, int) { ++*told; });
    SysPlugin::instance->MessageEvent += hear;
    Offline("RefuseNext");
    CallOffline("NeighbourLetter", {"0", "Letter 3", "Hello"});
    driver.Wait(2);
    SysPlugin::instance->MessageEvent -= hear;
    EXPECT_EQ(*told, 2) << "the new mail and the refusal are told";
    EXPECT_THAT(Titles(window), ElementsAre("Letter 3", "Letter 2", "Letter 1"));
    CallOffline("NeighbourLetter", {"0", "Letter 4", "Hello"});
    driver.Wait(2);
    EXPECT_THAT(Titles(window), ElementsAre("Letter 4", "Letter 3", "Letter 2", "Letter 1"));
}

// The player's own guild mail is filed as read, so that a clear of the read letters whose answer comes late takes with
// it one sent meanwhile, before the window could show it. The letters after it show: the window waited for the gone
// letter for ever and took no new one.
TEST_F(MailWindow, ALetterGoneBeforeItShowsHoldsBackNoLetterAfterIt) {
    const auto send = [](const char* title) {
        EXPECT_TRUE(MailManager::Instance().SendGuildMail(title, "Hold the line."));
    };
    send("First");
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(static_cast<int>(MailType::GUILD_MAIL));
    ASSERT_EQ(window->Warppers().size(), 1u);
    Offline("DelayNext", 1);
    window->DeleteAllRead();
    driver.Wait(0.8);
    send("Second");
    driver.Wait(2);
    ASSERT_EQ(SysPluginMail::GetMailCount(MailType::GUILD_MAIL), 0) << "the clear took the second letter too";
    EXPECT_TRUE(window->Warppers().empty());
    send("Third");
    driver.Wait(2);
    ASSERT_EQ(SysPluginMail::GetMailCount(MailType::GUILD_MAIL), 1);
    ASSERT_EQ(window->Warppers().size(), 1u);
    EXPECT_TRUE(SysPluginMail::IsHasMailID(static_cast<int>(window->Warppers().front()->Report->ID())));
}

// The player's own guild mail is filed as read: it comes into the open window, beside the letter shown, without the red
// point of an unread letter, as the guild tab's count and the window opened anew show it; a neighbour's has one.
TEST_F(MailWindow, ANewLetterComesInReadOnlyWhenItIsThePlayersOwn) {
    const auto newest = [](const Ref<UIMailMainMgr2>& window) {
        EXPECT_EQ(window->Warppers().size(), 2u);
        return window->Warppers().empty() ? nullptr : window->Warppers().front();
    };
    EXPECT_TRUE(MailManager::Instance().SendGuildMail("Before", "Hold the line."));
    Letters(1);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    window->SelectTab(2);
    driver.Wait(2);
    EXPECT_TRUE(MailManager::Instance().SendGuildMail("Mine", "Hold the line."));
    driver.Wait(2);
    ASSERT_TRUE(newest(window));
    EXPECT_EQ(newest(window)->Report->GetListTitle(), "Commander2001");
    EXPECT_TRUE(newest(window)->IsRead);
    EXPECT_EQ(SysPluginRedPoint::GetRedpointCount(RedpointType::MAIL_GUILD), 0);

    window->SelectTab(0);
    driver.Wait(2);
    CallOffline("NeighbourLetter", {"0", "Later", "Hello"});
    driver.Wait(2);
    ASSERT_TRUE(newest(window));
    EXPECT_EQ(newest(window)->Report->GetListTitle(), "Later");
    EXPECT_FALSE(newest(window)->IsRead);
}

// Under the system tab, a new letter that takes the list past its hundred rows deletes the oldest row, an operators'
// letter too, from the box that holds it: each of two new letters takes one old one away.
TEST_F(MailWindow, ANewLetterPastAHundredRowsDeletesTheOldestFromItsOwnBox) {
    for (int i = 0; i < 60; ++i) CallOffline("BackStageMail", {"0", "Old " + std::to_string(i), "Hello"});
    driver.Wait(1);
    for (int i = 0; i < 60; ++i) CallOffline("SystemMail", {"1"});
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    window->SelectTab(3);
    driver.Wait(3);
    ASSERT_EQ(window->Warppers().size(), 120u);
    CallOffline("SystemMail", {"1"});
    CallOffline("SystemMail", {"1"});
    driver.Wait(4);
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::SYSTEM_MAIL), 62);
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::BACKSTAGE_MAIL), 58);
    EXPECT_EQ(window->Warppers().size(), 120u);
}

// Mail left by the back key as its veil fades in, while a tab's letters are on their way, takes the veil away with it:
// the late answer found no window to end the wait, and the veil kept the player out of the base until it ran out.
TEST_F(MailWindow, MailLeftWhileItsLettersComeTakesTheVeilAway) {
    Letters(1);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    TimeoutManager& veil = TimeoutManager::Instance();
    driver.Core("DelayNext", {"3"});
    window->LoadTab(0);
    ASSERT_TRUE(veil.isCountdown) << "the load went";
    driver.Back();
    driver.WaitFor(
        "the mail to close",
        [] { return !UIMailMainMgr2::instance || !UIMailMainMgr2::instance->IsActiveInHierarchy(); }, 2);
    driver.Wait(5);
    EXPECT_FALSE(veil.isCountdown) << "the wait of the window left still stands";
    EXPECT_TRUE(TimeoutManager::StandingParts().empty());
}

// The window's own delete of the oldest row past a hundred tells the player, as any delete does: the limit took a
// letter they had kept.
TEST_F(MailWindow, TheOldestRowGoneForANewLetterIsToldAsDeleted) {
    for (int i = 0; i < 60; ++i) CallOffline("BackStageMail", {"0", "Old " + std::to_string(i), "Hello"});
    driver.Wait(1);
    for (int i = 0; i < 60; ++i) CallOffline("SystemMail", {"1"});
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    window->SelectTab(3);
    driver.Wait(3);
    ASSERT_EQ(window->Warppers().size(), 120u);
    // Each frame of the next seconds is looked at, as a toast that showed and went would be missed at their end.
    bool told = false;
    CallOffline("SystemMail", {"1"});
    for (int i = 0; i < 40 && !told; ++i) {
        driver.Wait(0.1);
        told = driver.Sees("Mail deleted.");
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::BACKSTAGE_MAIL), 59);
}

// A keep's answer that comes once the player has opened another letter of the tab takes only the kept letter's row
// away and leaves the letter chosen open: the window moved on to the row at the place of the one chosen, the letter
// after it.
TEST_F(MailWindow, AKeepAnsweredAfterAnotherLetterWasChosenLeavesThatLetterOpen) {
    Letters(3);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    ASSERT_THAT(Titles(window), ElementsAre("Letter 3", "Letter 2", "Letter 1"));
    window->ShowMailDetail(0);
    driver.Core("DelayNext", {"3"});
    window->OnBtnFavoriteClick();
    window->ShowMailDetail(1);
    ASSERT_TRUE(ReportWarpper::Currnet);
    ASSERT_EQ(ReportWarpper::Currnet->Report->GetListTitle(), "Letter 2");
    driver.WaitFor("the keep's answer", [] { return !SysPluginNet::CommandUnderWay(); }, 6);
    driver.Wait(0.5);
    EXPECT_THAT(Titles(window), ElementsAre("Letter 2", "Letter 1"));
    ASSERT_TRUE(ReportWarpper::Currnet);
    EXPECT_EQ(ReportWarpper::Currnet->Report->GetListTitle(), "Letter 2");
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::FAVORITE_MAIL), 1);
}

// Keep tapped while the first keep waits sends nothing and says nothing, and one that cannot go for the lost connection
// says that the mail could not be kept; neither is a fault of the game, which logged an error for both.
TEST_F(MailWindow, AKeepThatDoesNotGoLogsNoError) {
    Letters(2);
    driver.Wait(1);
    const Ref<UIMailMainMgr2> window = Open(0);
    window->ShowMailDetail(0);
    auto notCalled = std::make_shared<int>(0);
    const auto hear = Action<const std::string&, int>::Ownerless([notCalled](const std::string& text, int) {
        *notCalled += text.find("could not be kept") != std::string::npos;
    });
    SysPlugin::instance->MessageEvent += hear;
    driver.Core("DelayNext", {"2"});
    window->OnBtnFavoriteClick();
    const std::int64_t asked = Driver::ChangesAsked();
    window->OnBtnFavoriteClick();
    EXPECT_EQ(Driver::ChangesAsked(), asked) << "a second keep went";
    EXPECT_EQ(*notCalled, 0);
    driver.WaitFor("the keep's answer", [] { return !SysPluginNet::CommandUnderWay(); }, 5);
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::FAVORITE_MAIL), 1);
    window->ShowMailDetail(0);
    Offline("DropConnection");
    window->OnBtnFavoriteClick();
    SysPlugin::instance->MessageEvent -= hear;
    EXPECT_EQ(*notCalled, 1);
}

// Read all and Clear read whose answers come once the player has chosen another tab change only the rows of the tab
// they were asked for: the answer marked every row of the tab shown read, or took its read rows off the list, though
// the core had read or deleted none of them.
TEST_F(MailWindow, ReadAllAndClearReadAnsweredAfterTheTabChangedLeaveThatTabsRows) {
    const auto unread = [](const Ref<UIMailMainMgr2>& window) {
        return std::ranges::count_if(window->Warppers(), [](const auto& warpper) { return !warpper->IsRead; });
    };
    const struct {
        const char* name;
        std::function<void(const Ref<UIMailMainMgr2>&)> ask;
    } asks[] = {
        {"read all", [](const Ref<UIMailMainMgr2>& window) { window->OnBtnReadAllClick(); }},
        {"clear read", [](const Ref<UIMailMainMgr2>& window) { window->DeleteAllRead(); }},
    };
    for (const auto& [name, ask] : asks) {
        Offline("ClearMail");
        Letters(2);
        Offline("WarReport", 2);
        Offline("WarReport", 2);
        driver.Wait(1);
        // The window opens on the reports, one of them unread.
        const Ref<UIMailMainMgr2> window = Open(1);
        ASSERT_EQ(window->CurrType(), static_cast<int>(MailType::BATTLE_REPORT)) << name;
        window->ShowMailDetail(0);
        driver.Wait(0.5);
        driver.Core("DelayNext", {"3"});
        ask(window);
        window->SelectTab(0);
        driver.WaitFor("the letters", [&] { return window->IsLoadPageFinish() && window->Warppers().size() == 2; });
        const auto before = unread(window);
        ASSERT_GT(before, 0) << name;
        driver.Wait(4);
        EXPECT_EQ(window->Warppers().size(), 2u) << name;
        EXPECT_EQ(unread(window), before) << name;
        EXPECT_EQ(SysPluginMail::GetMailCount(MailType::PERSONAL_MAIL), 2) << name;
        MailManager::Instance().CloseMailScene();
        driver.Wait(1);
    }
}
