/*
 * Drives the mail manager against the offline core: notices of new mail, the preloading of battle
 * reports, the ids filed for each box, and letters sent and answered. The manager is one object
 * for the whole process, so what a test registers or files in it has to be taken out again.
 * Requests are answered later, not within the call, so the tests move the game on with Step,
 * StepUntil or Skip before they look at toasts, counts and callbacks.
 */
#include <string>
#include <vector>

#include "client/battle/regional/MainBattle.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/mail/MailManager.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/PersionalMailInfo.h"
#include "core_api/enums/RedpointType.h"
#include "harness/ExpectedError.h"
#include "platform/scene/Node.h"
#include "support/CoreTest.h"

using testing::ElementsAre;

namespace {

using MailType = SysPluginMail::MailType;

constexpr std::string_view kNewMail = "You have new mail.";
// The core answers letters sent to this id, which the tests of sending rely on.
constexpr int64_t kAllyLeader = 900'000'001;

/// Counts its calls; one that throws stands for a faulty handler.
struct Counter {
    int calls = 0;
    bool throws = false;
    void Run() {
        // Counted before the throw, so that the call of a faulty handler shows too.
        ++calls;
        if (throws) throw std::runtime_error("a faulty handler");
    }
};

class MailManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // A new player starts with a welcome in the system box; clearing it lets the counts below
        // start from nothing.
        Offline("ClearMail");
        // The callback keeps the address of this fixture's list, so it must be taken out before
        // the fixture goes, as TearDown does.
        manager.SetAddReportCallback(Action<int, uint32_t>::Ownerless(
            [log = &added](int box, uint32_t id) { log->push_back({box, static_cast<int>(id)}); }));
    }
    void TearDown() override {
        manager.SetAddReportCallback({});
        // One test turns this static switch off; it is put back here so that a failed check in
        // that test cannot leave it off for the next one.
        MailManager::RRE_LOAD_MAIL = true;
    }

    // Matches the whole text of a toast, not a part of it.
    int Count(std::string_view text) const { return static_cast<int>(std::ranges::count(toasts, text)); }

    MailManager& manager = MailManager::Instance();
    // Box and id of each notice, in the order in which they came.
    std::vector<std::pair<int, int>> added;
};

TEST_F(MailManagerTest, HandlersAreKeptOncePerMethodAndObjectAndOneThatThrowsStopsNoOther) {
    const Shared<Counter> first = MakeShared<Counter>();
    const Shared<Counter> faulty = MakeShared<Counter>(Counter{.throws = true});
    const Shared<Counter> battle = MakeShared<Counter>();
    // Added twice on purpose: the handler is kept once, so it runs once and a single removal
    // further down is enough.
    manager.AddGetMailInfoEndCB({first, &Counter::Run});
    manager.AddGetMailInfoEndCB({first, &Counter::Run});
    manager.AddGetMailInfoEndCB({faulty, &Counter::Run});
    // This callback has a single slot: it is set rather than added, and an empty one clears it.
    manager.SetGetBattleReportMailCallback({battle, &Counter::Run});
    {
        // The block limits the expected fault to this one round of handlers; the second round
        // further down has to pass without any.
        const ExpectedError fault("a handler");
        MailManager::GetMailInfoEnd();
    }
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(faulty->calls, 1);
    EXPECT_EQ(battle->calls, 1);

    // A delegate made anew for the same method of the same object names the same handler.
    manager.RemoveGetMailInfoEndCB({first, &Counter::Run});
    manager.RemoveGetMailInfoEndCB({faulty, &Counter::Run});
    manager.SetGetBattleReportMailCallback({});
    MailManager::GetMailInfoEnd();
    // Still 1 from the first round: the handlers taken out were not run again.
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(battle->calls, 1);
}

TEST_F(MailManagerTest, NewMailIsAnnouncedByBoxAndHeldBackDuringAReplay) {
    const struct {
        int box;
        int shown;
    } cases[] = {{0, 1}, {2, 1}, {3, 1}, {1, 1}, {4, 0}, {5, 0}};
    for (const auto& [box, shown] : cases) {
        // Cleared for each box, so that the count is that of one notice alone.
        toasts.clear();
        MailManager::ReportAddNotify(box, 7);
        Step();
        EXPECT_EQ(Count(kNewMail), shown) << box;
    }
    // The add callback hears of all six notices, also of the two boxes that show no toast.
    EXPECT_EQ(added.size(), std::size(cases));

    // A replay is not interrupted by a report; its end tells of it.
    const Ref<Node> battle = Node::Create("Battle");
    // Setting the instance by hand is enough for the manager to take a battle as being shown.
    MainBattle::instance = battle->AddComponent<MainBattle>();
    toasts.clear();
    MailManager::ReportAddNotify(static_cast<int>(MailType::BATTLE_REPORT), 8);
    MailManager::ReportAddNotify(static_cast<int>(MailType::SYSTEM_MAIL), 9);
    Step();
    // Two notices came in, but only the system mail is announced; the battle report is held back.
    EXPECT_EQ(Count(kNewMail), 1);
    manager.ShowHeldBackMessages();
    // The second call has nothing left to tell, so the message is expected once and not twice.
    manager.ShowHeldBackMessages();
    Step();
    EXPECT_EQ(Count("New battle reports came in during the battle."), 1);
    battle->DestroyNow();
    // The static would otherwise still name the destroyed battle, and later tests would have their
    // reports held back.
    MainBattle::instance = nullptr;
}

TEST_F(MailManagerTest, BattleReportsArePreloadedOneAfterTheOtherAndFiledInOrder) {
    MailManager::ReportAddNotify(static_cast<int>(MailType::BATTLE_REPORT), 21);
    MailManager::ReportAddNotify(static_cast<int>(MailType::BATTLE_REPORT), 22);
    EXPECT_THAT(manager.PreLoadQueue(), ElementsAre(21, 22));
    manager.DoUpdate();
    // A second update while the first load is under way neither starts the next one nor drops an
    // id: 21 stays at the head of the queue until its report is in.
    manager.DoUpdate();
    EXPECT_THAT(manager.PreLoadQueue(), ElementsAre(21, 22));
    StepUntil([&] { return manager.PreLoadQueue().size() == 1; });
    EXPECT_TRUE(manager.IsContainID(MailType::BATTLE_REPORT, 21));
    // The load of 22 needs an update of its own; the end of the first load does not replace it.
    manager.DoUpdate();
    StepUntil([&] { return manager.PreLoadQueue().empty(); });
    // Other ids may be filed as well, so only the presence of these two is asked for.
    EXPECT_THAT(manager.GetIDAry(MailType::BATTLE_REPORT), testing::IsSupersetOf({21u, 22u}));

    // With the switch off, a notice puts nothing in the queue.
    MailManager::RRE_LOAD_MAIL = false;
    MailManager::ReportAddNotify(static_cast<int>(MailType::BATTLE_REPORT), 23);
    EXPECT_TRUE(manager.PreLoadQueue().empty());
}

TEST_F(MailManagerTest, IdsAreFiledOnceInTheOrderTheyCame) {
    // The second 5 is dropped and the first keeps its place, which gives 5, 3, 9. Removing 3
    // leaves 5, 9, and removing 4, which was never filed, changes nothing.
    for (const uint32_t id : {5u, 3u, 5u, 9u}) manager.AddID(MailType::GUILD_MAIL, id);
    EXPECT_THAT(manager.GetIDAry(MailType::GUILD_MAIL), ElementsAre(5, 3, 9));
    manager.RemoveID(MailType::GUILD_MAIL, 3);
    manager.RemoveID(MailType::GUILD_MAIL, 4);
    EXPECT_THAT(manager.GetIDAry(MailType::GUILD_MAIL), ElementsAre(5, 9));
    // Each box has its own list: 5 is filed under the guild's mail only.
    EXPECT_FALSE(manager.IsContainID(MailType::PERSONAL_MAIL, 5));
    // The lists outlive the test, so its ids are taken out by hand.
    for (const uint32_t id : {5u, 9u}) manager.RemoveID(MailType::GUILD_MAIL, id);
}

// A new world counts its mail from 1 again: an id filed in the last one may now be a part of a report, which would
// show in the list with no title of its own.
TEST_F(MailManagerTest, ASignInForgetsTheIdsAndPreloadsOfTheOneBefore) {
    manager.AddID(MailType::BATTLE_REPORT, 22);
    manager.AddID(MailType::PERSONAL_MAIL, 5);
    MailManager::ReportAddNotify(static_cast<int>(MailType::BATTLE_REPORT), 23);
    // Makes sure that a preload is waiting, as an empty queue after the restart would otherwise
    // prove nothing.
    ASSERT_THAT(manager.PreLoadQueue(), ElementsAre(23));
    Restart();
    EXPECT_THAT(manager.GetIDAry(MailType::BATTLE_REPORT), testing::IsEmpty());
    EXPECT_THAT(manager.GetIDAry(MailType::PERSONAL_MAIL), testing::IsEmpty());
    EXPECT_THAT(manager.PreLoadQueue(), testing::IsEmpty());
}

TEST_F(MailManagerTest, ASentLetterReachesTheComposerAndIsAnsweredButNotFiledWithTheSender) {
    int sent = 0;
    MailManager::RegisterOnSendPersonalMailCallback(Action<>::Ownerless([count = &sent] { ++*count; }));
    ASSERT_TRUE(manager.SendPersonalMail(kAllyLeader, "Pirates", "They are back."));
    Step(2);
    EXPECT_EQ(sent, 1);
    // The callback points at a local of this test and must be gone before the test returns.
    MailManager::RegisterOnSendPersonalMailCallback({});
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::PERSONAL_MAIL), 0);

    // Long enough for the neighbour's answer to arrive.
    Skip(35);
    ASSERT_EQ(SysPluginMail::GetMailCount(MailType::PERSONAL_MAIL), 1);
    const std::vector<int> list = QueryList(&SysPluginMail::GetMailList, MailType::PERSONAL_MAIL, 0, 1);
    const Shared<PersionalMailInfo> answer = SysPluginMail::GetPersionalMailInfo(list.at(0));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Title(), "Re: Pirates");
    EXPECT_EQ(answer->SenderID(), kAllyLeader);
    EXPECT_EQ(SysPluginRedPoint::GetRedpointCount(RedpointType::MAIL_PERSONAL), 1);
    // Only the answer raised a notice; the player's own letter raised none.
    EXPECT_EQ(added.size(), 1u);
}

TEST_F(MailManagerTest, ALetterOnItsWaySendsNoOtherUntilItsAnswerOrRefusalOrALostConnection) {
    int sent = 0;
    MailManager::RegisterOnSendPersonalMailCallback(Action<>::Ownerless([count = &sent] { ++*count; }));
    const auto send = [this](const char* title) { return manager.SendPersonalMail(kAllyLeader, title, "Help."); };

    // The delayed answer keeps the first letter on its way while the next two are tried. Guild
    // mail is held back by the same wait as personal mail.
    Offline("DelayNext", 3);
    ASSERT_TRUE(send("First"));
    EXPECT_TRUE(MailManager::SendUnderWay());
    EXPECT_FALSE(send("Second"));
    EXPECT_FALSE(manager.SendGuildMail("Second", "Help."));
    Skip(4);
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(MailManager::SendUnderWay());

    Offline("RefuseNext");
    ASSERT_TRUE(send("Refused"));
    Step(2);
    // A refusal does not call the composer back, so the count stays at 1, yet it frees the way for
    // the next letter.
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(MailManager::SendUnderWay());

    Offline("DelayNext", 3);
    ASSERT_TRUE(send("Lost"));
    // The connection goes before the delayed answer can come; the wait has to end without it.
    Offline("DropConnection");
    Step(2);
    EXPECT_FALSE(MailManager::SendUnderWay());
    MailManager::RegisterOnSendPersonalMailCallback({});
}

TEST_F(MailManagerTest, ANeighboursAnswerIsWrittenInThePlayersLanguageAndAnswersATitleOnce) {
    constexpr std::string_view kAnswer =
        "Thank you for your letter, commander. Our fleets stand ready; call on us whenever you need them.";
    // The test's own German stands for whatever the content's reads.
    Translate("DE", {{"Re: {0}", "AW: {0}"}, {std::string(kAnswer), "Danke für deinen Brief."}});
    SysPlugin::Sys_SetLanguage("DE");
    std::vector<std::string> answers;
    std::vector<int> seen;
    // "Piraten" gains the German prefix and comes back as "AW: Piraten". The other two already
    // carry a prefix, one German and one English, and keep their title as it is.
    for (const char* title : {"Piraten", "AW: Piraten", "Re: Piraten"}) {
        ASSERT_TRUE(manager.SendPersonalMail(kAllyLeader, title, "Sie sind zurück."));
        Step(2);
        Skip(35);
        // The neighbour's own letter may come meanwhile.
        for (const int id : QueryList(&SysPluginMail::GetMailList, MailType::PERSONAL_MAIL, 0, 10)) {
            const Shared<PersionalMailInfo> mail = SysPluginMail::GetPersionalMailInfo(id);
            // The list holds a read flag after each id, so some of the values looked up are flags.
            // Answers of earlier rounds, values without a letter and letters with another title
            // are all passed over.
            if (std::ranges::find(seen, id) != seen.end() || !mail || !mail->Title().ends_with("Piraten")) continue;
            seen.push_back(id);
            answers.push_back(mail->Title() + " / " + mail->Message());
        }
    }
    EXPECT_THAT(answers, ElementsAre("AW: Piraten / Danke für deinen Brief.", "AW: Piraten / Danke für deinen Brief.",
                                     "Re: Piraten / Danke für deinen Brief."));
    SysPlugin::Sys_SetLanguage("EN");
}

/// A player who has just begun, with the mail that the game gave them.
class NewPlayersMail : public CoreTest {};

TEST_F(NewPlayersMail, AWelcomeWithSuppliesAndThenALetterFromTheAllyArrive) {
    // This fixture does not clear the mail, so the welcome is still there and unread.
    ASSERT_EQ(SysPluginMail::GetMailCount(MailType::SYSTEM_MAIL), 1);
    EXPECT_EQ(SysPluginRedPoint::GetRedpointCount(RedpointType::MAIL_SYSTEM), 1);
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::PERSONAL_MAIL), 0);
    Skip(130);
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::PERSONAL_MAIL), 1);
    Restart();
    Skip(300);
    // Still one after a new sign-in and a longer wait: the ally's letter is not sent a second
    // time.
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::PERSONAL_MAIL), 1);
}

}  // namespace
