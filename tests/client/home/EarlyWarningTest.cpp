/*
 * Tests the early warnings at three depths: a bare manager fed by hand, the manager following the
 * running core, and the window drawn from the manager's list. Warning() builds the records for the
 * first and last kind, while the middle one lets the core report a march. The manager tests own a
 * private instance, but the driver-based fixture and test work on EarlyWarningMgr::Instance(),
 * which outlives each test, so they reset it before playing anything. In the window tests a change
 * reaches the screen in two steps: SetEarlyWarnings replaces the list, then UpdateEarlyWarning
 * makes the window follow it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/content/tables/DataTableManager.h"
#include "client/home/warnings/EarlyWarningMessage.h"
#include "client/home/warnings/EarlyWarningMgr.h"
#include "client/home/warnings/UI_EarlyWarning.h"
#include "client/home/warnings/WarningSubMessage.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace {

using enum EarlyWarnigCamp;

/// A warning of a designer row, as the core would report it.
Shared<EarlyWarning> Warning(int designerId, int64_t march, uint32_t start = 100) {
    const auto warning = MakeShared<EarlyWarning>();
    warning->info.EarlyWarningId = static_cast<uint8_t>(designerId);
    warning->info.moveObjId = march;
    warning->info.StartTime = start;
    // The designer id also serves as the warning type, so the rotation test can ask for a type by
    // row number. Rows 1 and 2 get camp 1, which the tests read as Friendly; higher rows get camp
    // 2, read as Enmity.
    warning->data.ID = designerId;
    warning->data.WarningType = designerId;
    warning->data.CampType = designerId <= 2 ? 1 : 2;
    return warning;
}

struct Counter {
    int changes = 0;
    int statuses = 0;
};

// GoogleTest builds a new fixture for each test, so the manager starts without warnings, and
// neither a driver nor the shared instance is involved.
class EarlyWarnings : public ::testing::Test {
protected:
    EarlyWarningMgr manager;
};

// Sort is a three-way comparison: negative puts the first argument first. Row 3 comes before row 5
// whatever the start times; within row 5 a start of 200 comes before 100. The march id takes no
// part, so marches 1 and 2 with equal row and start compare as 0.
TEST_F(EarlyWarnings, SortByDesignerIdThenTheLaterMarchFirst) {
    EXPECT_LT(EarlyWarningMgr::Sort(*Warning(3, 1), *Warning(5, 2)), 0);
    EXPECT_LT(EarlyWarningMgr::Sort(*Warning(5, 1, 200), *Warning(5, 2, 100)), 0) << "the later start first";
    EXPECT_GT(EarlyWarningMgr::Sort(*Warning(5, 1, 100), *Warning(5, 2, 200)), 0);
    EXPECT_EQ(EarlyWarningMgr::Sort(*Warning(5, 1), *Warning(5, 2)), 0);
}

TEST_F(EarlyWarnings, MutingEachWarningTurnsTheSwitchOffWithTheLastAndToggleAllSetsEveryOne) {
    manager.SetEarlyWarnings({Warning(5, 1), Warning(4, 2)});
    manager.CheckActive();
    ASSERT_TRUE(manager.IsActive());
    int raised = 0;
    // Index 0 has to be march 1, the one muted first below. This relies on SetEarlyWarnings
    // keeping the given order, since Sort would put row 4 ahead of row 5.
    manager.EarlyWarnings()[0]->onStatusChanged = Action<>::Ownerless([&raised] { ++raised; });

    manager.ToggleActive(1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(manager.IsActive()) << "one is still unmuted";
    manager.ToggleActive(2);
    EXPECT_FALSE(manager.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);

    manager.ToggleActive(99);  // no such march: only the switch is derived again
    EXPECT_FALSE(manager.IsActive());

    // The switch is off at this point, so toggling without a march turns it on and unmutes both
    // records, which raises march 1's callback a second time.
    manager.ToggleActive();
    EXPECT_TRUE(manager.IsActive());
    EXPECT_EQ(manager.GetActiveCount(Enmity), 2);
    EXPECT_EQ(raised, 2) << "the muted one was unmuted";
}

// With an empty list CheckActive derives "on", as no warning is muted. The "off" set by
// ToggleActive therefore lasts only until CheckActive runs again.
TEST_F(EarlyWarnings, ToggleAllWithNothingListedStillFlipsTheSwitch) {
    manager.CheckActive();
    ASSERT_TRUE(manager.IsActive());
    manager.ToggleActive();
    EXPECT_FALSE(manager.IsActive());
    manager.CheckActive();
    EXPECT_TRUE(manager.IsActive());
}

TEST_F(EarlyWarnings, TheHudRotatesThroughTheKindsOfACampAndFallsBackOnItsFirstActiveWarning) {
    const Shared<EarlyWarning> attack = Warning(5, 1);
    manager.SetEarlyWarnings({attack});
    // The calls ask for types 3, 4, 5 and 2: only the third matches, the others fall back on the one attack.
    for (int call = 0; call < 4; ++call) EXPECT_EQ(manager.GetSequenceTypeActiveEarlyWarning(Enmity), attack);
    EXPECT_FALSE(manager.GetSequenceTypeActiveEarlyWarning(None));
    // A call that finds nothing still moves the rotation on. Without this line the next friendly
    // call would ask for type 1 and return help before transport.
    EXPECT_FALSE(manager.GetSequenceTypeActiveEarlyWarning(Friendly)) << "no friendly warning";

    const Shared<EarlyWarning> help = Warning(1, 2);
    const Shared<EarlyWarning> transport = Warning(2, 3);
    manager.SetEarlyWarnings({help, transport});
    // The call above asked for type 1; the rotation goes on with 2, then 1.
    EXPECT_EQ(manager.GetSequenceTypeActiveEarlyWarning(Friendly), transport);
    EXPECT_EQ(manager.GetSequenceTypeActiveEarlyWarning(Friendly), help);
    help->IsActive = false;
    EXPECT_EQ(manager.GetSequenceTypeActiveEarlyWarning(Friendly), transport);
    // This call asks for type 1 again, but help is muted, so it falls back on the first active
    // friendly warning, which is transport.
    EXPECT_EQ(manager.GetSequenceTypeActiveEarlyWarning(Friendly), transport) << "muted ones are passed over";
}

TEST(EarlyWarningUpdates, TheListFollowsTheCoreAndKeepsMutesAndRecordsAcrossRefreshes) {
    // The manager outlives a game in this process: this one knows no warning or listener of an earlier one.
    *EarlyWarningMgr::Instance() = {};
    Driver driver;
    driver.Play("until \"MainUI Root\"\n core NeighbourLife 0\n wait 1");
    EarlyWarningMgr& manager = *EarlyWarningMgr::Instance();
    // The listeners stay attached to the shared manager after the test returns, so what they count
    // into must outlive the test's stack. The reset on the next line gives a repeated run a fresh
    // count.
    static Counter counter;
    counter = {};
    manager.onEarlyWarningChanged += Action<>::Ownerless([] { ++counter.changes; });
    manager.onEarlyWarningStatusChanged += Action<>::Ownerless([] { ++counter.statuses; });
    manager.UpdateEarlyWarning();
    EXPECT_TRUE(manager.EarlyWarnings().empty());
    EXPECT_EQ(counter.changes, 0) << "nothing came or went";
    EXPECT_TRUE(manager.IsActive());

    driver.Core("NeighbourMarch", {"1", "16", "0", "0"});
    // The test calls no update here: the list has to pick up the new march by itself while the
    // game runs. The number of refreshes in that time is not fixed, hence "at least one" change
    // below.
    driver.Wait(1);
    ASSERT_EQ(manager.EarlyWarnings().size(), 1u);
    EXPECT_GE(counter.changes, 1);
    const Shared<EarlyWarning> first = manager.EarlyWarnings()[0];
    EXPECT_EQ(first->CampType(), Enmity);
    EXPECT_FALSE(first->IsInvestigate()) << "no scanner researched";
    manager.ToggleActive(first->info.moveObjId);
    EXPECT_FALSE(manager.IsActive());

    const int changes = counter.changes;
    manager.UpdateEarlyWarning();
    EXPECT_EQ(counter.changes, changes) << "the same march again";
    // The mute is stored in the record, so a refresh must reuse the record of a march it already
    // knows. A newly built one would start unmuted.
    EXPECT_EQ(manager.EarlyWarnings()[0], first) << "the same record";
    EXPECT_FALSE(first->IsActive) << "and still muted";
}

/// The early-warning window, open over the home base.
class EarlyWarningWindow : public ::testing::Test {
protected:
    void SetUp() override {
        *EarlyWarningMgr::Instance() = {};
        driver.Play("until \"MainUI Root\"\n core NeighbourLife 0\n wait 1");
        MainUIMgr::instance->OnEarlyWarningClick(nullptr);
        // The search below needs the window to be in the scene, so the script first runs until its
        // node appears.
        driver.Play("until CombatWarning01");
        window = engine::FindComponentInWorld<UI_EarlyWarning>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use window
        // without checking it.
        ASSERT_TRUE(window);
    }

    // Declared before window, so the reference to the window is released before the driver is
    // destroyed.
    Driver driver;
    Ref<UI_EarlyWarning> window;
};

// GetNumber keeps the leading digit and turns the rest into zeros: 57 gives 50 and 1234 gives
// 1000. Anything below ten gives 1, even 0 and 9. TimeText treats a negative remainder as zero.
TEST(EarlyWarningCounts, AnUnscoutedArmyShowsItsLeadingDigitAndPassedArrivalsReadZero) {
    const struct {
        int count, shown;
    } cases[] = {{7, 1}, {9, 1}, {10, 10}, {57, 50}, {99, 90}, {1234, 1000}, {0, 1}};
    for (const auto& [count, shown] : cases) EXPECT_EQ(UI_EarlyWarning::GetNumber(count), shown) << count;
    EXPECT_EQ(EarlyWarningMessage::TimeText(-5), "00:00:00");
    EXPECT_EQ(EarlyWarningMessage::TimeText(0), "00:00:00");
    EXPECT_EQ(EarlyWarningMessage::TimeText(1), "00:00:01");
}

TEST_F(EarlyWarningWindow, ASubMessageIsTakenFromTheCacheOnlyForItsOwnKindLastCachedFirst) {
    const Ref<WarningSubMessage> transport1 = window->CreateSubMessage<WarningSubMessageTransport>();
    const Ref<WarningSubMessage> transport2 = window->CreateSubMessage<WarningSubMessageTransport>();
    EXPECT_NE(transport1, transport2) << "an empty cache builds new ones";

    // Hiding two messages puts their sub-messages into the cache, in that order.
    const Shared<EarlyWarning> help = Warning(1, 11);
    const Shared<EarlyWarning> transport = Warning(2, 12);
    EarlyWarningMgr::Instance()->SetEarlyWarnings({help, Warning(1, 13), transport});
    window->UpdateEarlyWarning();
    EarlyWarningMgr::Instance()->SetEarlyWarnings({});
    // An empty list removes all three messages, and each leaves its sub-message in the cache.
    window->UpdateEarlyWarning();
    ASSERT_EQ(window->SubMessageCache().size(), 3u);
    // The loop runs through the whole cache, so this ends as the last entry of the kind. Were none
    // there, it would stay null and the comparison below would fail, because CreateSubMessage
    // would build a new one.
    Ref<WarningSubMessage> lastTransport;
    for (const Ref<WarningSubMessage>& cached : window->SubMessageCache()) {
        if (dynamic_cast<WarningSubMessageTransport*>(cached.Get())) lastTransport = cached;
    }
    EXPECT_EQ(window->CreateSubMessage<WarningSubMessageTransport>(), lastTransport);
    // Taking a sub-message removes it from the cache, so it cannot be handed to two messages.
    EXPECT_EQ(window->SubMessageCache().size(), 2u);
    const size_t before = window->SubMessageCache().size();
    EXPECT_FALSE(window->CreateSubMessage<WarningSubMessageDispatching>()->GetNode()->Parent());
    EXPECT_EQ(window->SubMessageCache().size(), before) << "no dispatching note was cached";
}

TEST_F(EarlyWarningWindow, AnUnscoutedAttackHidesItsSenderAndOtherPlayersNamesAreNoMarkup) {
    const Shared<EarlyWarning> attack = Warning(5, 21);
    attack->info.srcName = "[ff0000]Red";
    attack->info.guildName = "[b]";
    // Name, guild and count are all filled in, so the question marks below come from concealment
    // and not from absent data.
    attack->info.totalCount = 1234;
    attack->info.CaptainDataID = {0, 7};
    attack->info.bScout = false;
    const Shared<EarlyWarning> scouted = Warning(5, 22);
    scouted->info.srcName = "[ff0000]Red";
    scouted->info.guildName = "[b]";
    scouted->info.bScout = true;
    EarlyWarningMgr::Instance()->SetEarlyWarnings({attack, scouted});
    window->UpdateEarlyWarning();

    // Messages are keyed by the record itself, which keeps two warnings of the same row apart.
    // at() throws if the window built no message for the record.
    const Ref<EarlyWarningMessage> hidden = window->Messages().at(attack);
    EXPECT_EQ(hidden->Child<ui::Label>("LabelName")->Text(), "Attack: ?????");
    EXPECT_EQ(hidden->Child<ui::Label>("LabelArmy")->Text(), "Ships: ?????");
    EXPECT_TRUE(hidden->Child("IconHero/IconHeroNone0")->IsActive());
    EXPECT_TRUE(hidden->Child("IconHero/IconHeroNone1")->IsActive()) << "a second captain id";
    EXPECT_TRUE(dynamic_cast<WarningSubMessageDispatching*>(hidden->SubMessage().Get()));

    const Ref<ui::Label> name = window->Messages().at(scouted)->Child<ui::Label>("LabelName");
    // The message puts the guild name in brackets of its own, so a guild called "[b]" reads
    // "[[b]]".
    EXPECT_EQ(name->PlainText(), "Attack: [[b]][ff0000]Red") << "the guild tag and the name as they were typed";

    // Muting one message from its own button shows only its mark, and the window's once none is left unmuted.
    window->Messages().at(attack)->OnButtonToggleStatusClick();
    EXPECT_TRUE(hidden->Child("IconEarlyWarning/IconShutDown")->IsActive());
    EXPECT_FALSE(window->Messages().at(scouted)->Child("IconEarlyWarning/IconShutDown")->IsActive());
    EXPECT_FALSE(window->Child("CombatWarning01/SpecialEffectsOff/IconShutDown")->IsActive());
    window->Messages().at(scouted)->OnButtonToggleStatusClick();
    EXPECT_TRUE(window->Child("CombatWarning01/SpecialEffectsOff/IconShutDown")->IsActive());
}

TEST_F(EarlyWarningWindow, TheShipListIsSortedByQualityAndSkipsEmptyEntriesAndResourcesShowByType) {
    const Shared<EarlyWarning> help = Warning(1, 31);
    help->info.bScout = true;
    // Designs 1041 and 1043 are of quality 3, 2021 of quality 2 and 1001 of quality 1; 1043 has no ships.
    help->info.ShipDataID = {1001, 1043, 1041, 2021};
    // Counts pair with the design ids by index: 1001 has 5 ships, 1043 none, 1041 has 7 and 2021
    // has 3. Dropping the empty entry and sorting from quality 3 down to 1 gives 7, 3, 5.
    help->info.ShipNum = {5, 0, 7, 3};
    const Shared<EarlyWarning> transport = Warning(2, 32);
    transport->info.Num = 2;
    transport->info.ResType = {2, 9};
    transport->info.ResValue = {500, 9};
    EarlyWarningMgr::Instance()->SetEarlyWarnings({help, transport});
    window->UpdateEarlyWarning();

    const Ref<EarlyWarningMessage> message = window->Messages().at(help);
    ASSERT_TRUE(dynamic_cast<WarningSubMessageTransport*>(message->SubMessage().Get()));
    EXPECT_FALSE(message->SubMessage()->IsActive()) << "a new sub-message starts folded";
    const Ref<Node> rows = message->SubMessage()->Child("Table");
    std::vector<std::string> counts;
    for (const Ref<Node>& row : rows->Children()) {
        // Only active rows count, since the table may also hold rows that are not shown.
        if (row->IsActive()) counts.push_back(row->Child<ui::Label>("LabelQuantity")->Text());
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"7", "3", "5"}));
    message->OnButtonSwitchClick();
    EXPECT_TRUE(message->SubMessage()->IsActive());
    EXPECT_FLOAT_EQ(message->Child("BtnSwitch")->LocalEuler().z, 180);

    const Ref<WarningSubMessage> load = window->Messages().at(transport)->SubMessage();
    ASSERT_TRUE(dynamic_cast<WarningSubMessageResource*>(load.Get()));
    // The resource type picks the icon: type 2 with value 500 lands on Icon02. Type 1 has no
    // entry, and its label reads "0" instead of staying blank.
    EXPECT_EQ(load->Child<ui::Label>("Table/Icon02/Labe")->Text(), "500");
    EXPECT_EQ(load->Child<ui::Label>("Table/Icon01/Labe")->Text(), "0");
}

}  // namespace
