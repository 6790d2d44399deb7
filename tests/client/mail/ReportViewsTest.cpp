/*
 * Tests the mail window end to end against an offline core: a test seeds mails, opens a tab, opens
 * a row and then reads back the blocks that the body laid out. ReportViews holds the shared steps,
 * and BattleRow builds on it by opening a two-account battle and handing out its statistics block.
 * Mail is seeded before Open, and the mail seeded last is row 0. A battle's accounts arrive after
 * its body opens, so tests either wait for the fetch to end or hold it back on purpose to see what
 * happens in between. The window, the timeout veil and the current battle report are singletons or
 * statics, so a test sees the state that the production code has left in them.
 */
#include <cmath>
#include <string>
#include <vector>

#include "MailWindowTest.h"
#include "client/mail/MailManager.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/report_views/BlockBattleStatistics.h"
#include "client/mail/report_views/BlockCtrl.h"
#include "client/mail/report_views/BlockDetectTroop.h"
#include "client/mail/report_views/BlockMailItem.h"
#include "client/mail/report_views/UIMailBuffWindow.h"
#include "client/mail/report_views/UI_MailTroopDetailsWindow.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "support/OfflineCore.h"

using testing::ElementsAre;

namespace {

using Kind = BlockID;

/// The mail window with reports in it, and the body of the one that is open.
class ReportViews : public MailWindowTest {
protected:
    // Looks the body up anew on each call. The window must be open, since its instance is
    // dereferenced without a null check here.
    Ref<BlockCtrl> Body() const { return UIMailMainMgr2::instance->Child<BlockCtrl>("Detail"); }

    /// Opens the row `index` of the list and waits for its body to settle.
    void Read(int index) {
        UIMailMainMgr2::instance->ShowMailDetail(index);
        // A battle's blocks arrive with its accounts, so the fetch has to end before they are
        // counted; the further wait of 0.3 leaves the layout time to settle.
        driver.WaitFor("the body", [this] { return !Body()->IsGettingBattleReport(); });
        driver.Wait(0.3);
    }

    // Gives the kinds in the order in which the body holds its blocks, so ElementsAre checks the
    // order as well as the presence of each.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const BlockCtrl::BlockData& block : Body()->Blocks()) kinds.push_back(block.blockID);
        return kinds;
    }

    int Count(Kind kind) const { return Body()->GetBlockCount(kind); }

    /// Opens the second of two battles with its accounts held back for `seconds`, and gives the veil that they keep.
    const TimeoutManager& OpenBattleWithAccountsHeldBack(const std::string& seconds) {
        // The battle with four accounts is seeded first and so becomes row 1, the one opened
        // below; the battle with two stays in row 0.
        Offline("WarReport", 4);
        Offline("WarReport", 2);
        Open(1);
        // The delay has to be set before the detail is shown, because showing it sends the request
        // that is to be held back.
        driver.Core("DelayNext", {seconds, "1"});
        UIMailMainMgr2::instance->ShowMailDetail(1);
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns a reference.
        EXPECT_TRUE(Body()->IsGettingBattleReport());
        EXPECT_TRUE(TimeoutManager::Instance().isCountdown) << "the accounts were asked for";
        // This refers to the singleton itself, so a caller that reads isCountdown later sees its
        // state at that moment.
        return TimeoutManager::Instance();
    }
};

TEST_F(ReportViews, ANoticeShowsItsTextAndAtMostTenOfItsItems) {
    std::vector<std::string> arguments{"3", ""};
    // Items follow the first two arguments as pairs of id and count. Twelve pairs are added here,
    // two more than the block may show.
    for (int i = 0; i < 12; ++i) arguments.insert(arguments.end(), {"3101", std::to_string(i + 1)});
    CallOffline("SystemMail", arguments);
    Open(3);
    Read(0);
    EXPECT_THAT(Kinds(), ElementsAre(Kind::Banner, Kind::MailTextContent, Kind::MailItem));
    const Ref<Node> items = Body()->GetBlock(Kind::MailItem, 0);
    // The cap counts the entries given, not distinct items: all twelve carry the same id and
    // differ only in their count.
    EXPECT_EQ(items->GetComponent<BlockMailItem>()->m_UIGrid->GetNode()->ChildCount(), BlockMailItem::kMostItems);
    // The text takes its own height, so the item block stands clear below it.
    const auto& blocks = Body()->Blocks();
    EXPECT_GE(blocks.at(1).Height, 40);
    // Positions run downwards, so a block starts at the position of the one above less its height:
    // a text at -100 that is 60 high puts the items at -160.
    EXPECT_EQ(blocks.at(2).PosY, blocks.at(1).PosY - blocks.at(1).Height);
}

TEST_F(ReportViews, APurchaseAlwaysHasAnItemBlockAndANoticeWithoutItemsHasNone) {
    // No item pairs are given, yet this mail is expected to show an item block. It is seeded
    // first, so it is row 1, and the plain notice is row 0.
    CallOffline("SystemMail", {"38", "999999"});
    CallOffline("SystemMail", {"1"});
    Open(3);
    Read(0);
    EXPECT_THAT(Kinds(), ElementsAre(Kind::Banner, Kind::MailTextContent));
    Read(1);
    EXPECT_THAT(Kinds(), ElementsAre(Kind::Banner, Kind::MailTextContent, Kind::MailItem));
}

TEST_F(ReportViews, BlocksComeBackFromTheirPoolAndInUseOnesAreNeverHandedOutTwice) {
    CallOffline("SystemMail", {"3", "", "3101", "1"});
    CallOffline("SystemMail", {"1"});
    Open(3);
    Read(0);
    // The node itself is kept, so that the check after the next mail can tell a reused banner from
    // a new one of the same name.
    const Ref<Node> banner = Body()->GetBlock(Kind::Banner, 0);
    EXPECT_EQ(banner->Name(), "Banner_0");
    Read(1);
    EXPECT_EQ(Body()->GetBlock(Kind::Banner, 0), banner);

    // A block scrolled out of view is inactive but still in the body: the next of its kind is another one.
    const Ref<Node> text = Body()->GetBlock(Kind::MailTextContent, 0);
    text->SetActive(false);
    // Whether a block is free cannot be judged by its active flag: handing the hidden text out
    // again would place one node twice in the same body. The new node takes the next number, which
    // makes it MailTextContent_1.
    const Ref<Node> second = Body()->AddBlockToTable(Kind::MailTextContent);
    EXPECT_NE(second, text);
    EXPECT_EQ(second->Name(), "MailTextContent_1");
    EXPECT_EQ(Body()->GetBlockCount(Kind::MailTextContent), 2);

    // Setting no mail empties the body and also clears the battle key label.
    Body()->SetBlock(nullptr, core_api::MailType::SYSTEM_MAIL);
    EXPECT_TRUE(Body()->Blocks().empty());
    EXPECT_FALSE(text->IsActive());
    // A kind outside the pool's range gives an empty reference instead of reading past its end;
    // both Max and a number cast to the enum are tried.
    EXPECT_FALSE(Body()->GetBlockFromPool(Kind::Max, false));
    EXPECT_FALSE(Body()->GetBlockFromPool(static_cast<Kind>(40), false));
    EXPECT_EQ(UIMailMainMgr2::instance->Find<ui::Label>("Main/BattleKey")->Text(), "");
}

TEST_F(ReportViews, AScoutingReportShowsWhatTheScoutsSkillsReach) {
    // The ship lists are the base's own and the rally's, counted together. In the second case the
    // single list is the rally's, as common 2 does not reach the base's ships; in the fourth it is
    // the base's own, so common 3 reaches the ships but not yet the defence centre, which appears
    // with common 4.
    const struct {
        std::string type, common, advanced, rally;
        int shipLists;
        bool rallySection, defenceCentre;
    } cases[] = {
        {"1", "4", "3", "2", 2, true, true},    // a base, seen by the best scouts: its own ships and the rally's
        {"1", "2", "3", "2", 1, true, false},   // too poor to count the base's ships or see its defence centre
        {"1", "4", "2", "2", 1, false, true},   // a rally needs a better scout
        {"1", "3", "3", "0", 1, false, false},  // no rally there
    };
    for (const auto& c : cases) {
        // The reports of the previous case are cleared, so row 0 is the one seeded next.
        Offline("ClearMail");
        CallOffline("DetectReport", {c.type, "900000002", "0", c.common, c.advanced, c.rally, "1", "40", "2", "12"});
        Open(1);
        Read(0);
        const std::string label = "common " + c.common + " advanced " + c.advanced + " rally " + c.rally;
        const std::vector<Kind> kinds = Kinds();
        // The range below takes begin() + 3, which is undefined for a shorter list, so the test
        // stops here if there are fewer blocks.
        ASSERT_GE(kinds.size(), 3u) << label;
        EXPECT_THAT(std::vector<Kind>(kinds.begin(), kinds.begin() + 3),
                    ElementsAre(Kind::Banner, Kind::MailTextContent, Kind::MailDetectBasicInfo))
            << label;
        EXPECT_EQ(Count(Kind::MailDetectTroopDetail), c.shipLists) << label;
        // One basic info block is among the three leading blocks; the defence centre brings the
        // second.
        EXPECT_EQ(Count(Kind::MailDetectBasicInfo) == 2, c.defenceCentre) << label;
        // For the four cases in turn this comes to 5, 4, 4 and 3 titles.
        const int titles = Count(Kind::MailDetectTitle);
        // Resources, the own troop and the reinforcements, then a rally and a defence centre where they are seen.
        EXPECT_EQ(titles, 3 + (c.rallySection ? 1 : 0) + (c.defenceCentre ? 1 : 0)) << label;
        UIMailMainMgr2::instance->BackPrevPage();
        driver.Wait(0.5);
    }
}

TEST_F(ReportViews, AShipListGrowsARowForEveryFourShipsPastTheFirstRow) {
    const struct {
        int designs;
        // The cases fit 75 * (designs / 4 - 1) in whole numbers: 7 / 4 is 1 and adds nothing, 8 /
        // 4 is 2 and adds 75, 12 / 4 is 3 and adds 150. The base height is 90.
        float extra;
    } cases[] = {{4, 0}, {7, 0}, {8, 75}, {12, 150}};
    for (const auto& c : cases) {
        Offline("ClearMail");
        // A rally value of 0 leaves out the rally's list, so the troop block at index 0 is the
        // base's own; common 4 is enough to see its ships.
        std::vector<std::string> arguments{"1", "900000002", "0", "4", "3", "0"};
        for (int i = 1; i <= c.designs; ++i) arguments.insert(arguments.end(), {std::to_string(i), "10"});
        CallOffline("DetectReport", arguments);
        Open(1);
        Read(0);
        const Ref<Node> list = Body()->GetBlock(Kind::MailDetectTroopDetail, 0);
        ASSERT_TRUE(list) << c.designs;
        const auto detail = list->GetComponent<BlockDetectTroopDetail>();
        EXPECT_EQ(detail->ShownShips(), c.designs);
        EXPECT_FLOAT_EQ(detail->BaseWidget->Height(), 90 + c.extra) << c.designs;
        UIMailMainMgr2::instance->BackPrevPage();
        driver.Wait(0.5);
    }
}

TEST_F(ReportViews, ABattleAtABaseIsFetchedTwoAccountsAtATimeAndShownBatchByBatch) {
    Offline("WarReport", 5);
    // Declared before the listener, which holds a reference to it, so that it is destroyed after
    // the listener.
    std::vector<std::string> asked;
    const engine::LogListener listener([&](engine::LogLevel, std::string_view line) {
        // The prefix is 23 characters long, so what is kept is the rest, such as "2 accounts". It
        // is copied into a string because the view need not outlive the call.
        if (const auto at = line.find("[BlockCtrl] asking for "); at != line.npos)
            asked.emplace_back(line.substr(at + 23));
        return false;
    });
    Open(1);
    UIMailMainMgr2::instance->ShowMailDetail(0);
    driver.WaitFor("every account", [this] { return Count(Kind::MailBattleInfo) == 3; }, 10);
    // The wait ends as soon as the third block is there. This extra time lets a surplus request or
    // block turn up before the exact counts are checked.
    driver.Wait(1);
    EXPECT_THAT(asked, ElementsAre("2 accounts", "2 accounts", "1 accounts"));
    // Accounts 1 and 2, 3 and 4, then 5 alone, which has no enemy beside it.
    EXPECT_EQ(Count(Kind::MailBattleInfo), 3);
    EXPECT_EQ(Count(Kind::BattleStatistics), 3);
    // The veil has to be gone once the last batch is in, and the battle key, which is empty when
    // no mail is set, has to be filled.
    EXPECT_FALSE(TimeoutManager::Instance().IsTimeoutActing());
    EXPECT_NE(UIMailMainMgr2::instance->Find<ui::Label>("Main/BattleKey")->Text(), "");
}

TEST_F(ReportViews, ASecondBattleOpenedWhileTheFirstIsFetchedShowsOnlyItsBanner) {
    Offline("WarReport", 4);
    Offline("WarReport", 2);
    Open(1);
    // Row 1 is the battle with four accounts, whose fetch is still running when the battle with
    // two is opened from row 0.
    UIMailMainMgr2::instance->ShowMailDetail(1);
    driver.WaitFor("a fetch under way", [this] { return Body()->IsGettingBattleReport(); });
    UIMailMainMgr2::instance->ShowMailDetail(0);
    EXPECT_THAT(Kinds(), ElementsAre(Kind::Banner));
    // The logged text says that the battle report is being generated.
    driver.Logged("戰報正在生成中");
}

// Mail left by the back key while a battle's accounts are on their way takes the veil away with it: the late accounts
// found no window to read them into, and the veil kept the player out of the base until it ran out.
TEST_F(ReportViews, MailLeftWhileABattlesAccountsComeTakesTheVeilAway) {
    const TimeoutManager& veil = OpenBattleWithAccountsHeldBack("3");
    driver.Back();
    // The instance may be gone once the mail has closed, so it is tested before it is asked
    // whether it is active.
    driver.WaitFor(
        "the mail to close",
        [] { return !UIMailMainMgr2::instance || !UIMailMainMgr2::instance->IsActiveInHierarchy(); }, 2);
    // This outlasts the delay of 3, so the late accounts have had time to arrive with the mail
    // closed. Checking sooner would miss a veil raised or left by their arrival.
    driver.Wait(5);
    EXPECT_FALSE(veil.isCountdown) << "the wait for the accounts still stands";
    EXPECT_TRUE(TimeoutManager::StandingParts().empty());
}

// A battle report deleted while its accounts are on their way takes them with it: the fetch ends as they come, and so
// does its veil, which else stood until it ran out while the fetch waited for accounts that were gone.
TEST_F(ReportViews, ABattleDeletedWhileItsAccountsComeTakesTheVeilAway) {
    const TimeoutManager& veil = OpenBattleWithAccountsHeldBack("2");
    UIMailMainMgr2::instance->DeleteCurrentMail();
    // Two battles were seeded, so one row is left once the deletion has gone through.
    driver.WaitFor("the report to go", [] { return UIMailMainMgr2::instance->Warppers().size() == 1; }, 2);
    // Shows that the veil outlives the deletion itself; without this, the next wait could pass at
    // once and prove nothing about the arrival of the accounts.
    ASSERT_TRUE(veil.isCountdown) << "the accounts are still on their way";
    driver.WaitFor("the veil to go", [&] { return !veil.isCountdown; }, 4);
    EXPECT_FALSE(Body()->IsGettingBattleReport());
    EXPECT_TRUE(TimeoutManager::StandingParts().empty());
}

// A battle's accounts that come while another report's body shows belong to their battle: the other body, here a
// Stellar War report's, stays its own, and the fetch ends so that the battle opens whole again.
TEST_F(ReportViews, AccountsThatComeUnderAnotherReportsBodyStayOutOfIt) {
    Offline("WarReport", 2);
    Offline("StellarWarReport", 1);
    Open(1);
    // The delay is set before the battle is opened, so its accounts are still out when the other
    // report takes over the body.
    driver.Core("DelayNext", {"1", "1"});
    UIMailMainMgr2::instance->ShowMailDetail(1);
    ASSERT_TRUE(Body()->IsGettingBattleReport());
    UIMailMainMgr2::instance->ShowMailDetail(0);
    // Unlike a second battle, which would show only its banner during a fetch, this report needs
    // no accounts of its own and shows its block at once.
    ASSERT_THAT(Kinds(), ElementsAre(Kind::Banner, Kind::StellarWar));
    driver.WaitFor("the accounts", [this] { return !Body()->IsGettingBattleReport(); }, 4);
    driver.Wait(0.5);
    EXPECT_THAT(Kinds(), ElementsAre(Kind::Banner, Kind::StellarWar));
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown);
    // A fetch left marked as running would keep the battle at its banner. Two accounts make one
    // pair, hence one statistics block.
    Read(1);
    EXPECT_EQ(Count(Kind::BattleStatistics), 1);
}

/// A fight of a battle report, opened.
class BattleRow : public ReportViews {
protected:
    // Gives an empty reference when no fight was laid out, so callers assert on it before use. Two
    // accounts fit one batch, and index 0 is its only fight.
    Ref<BlockBattleStatistics> OpenFight() {
        Offline("WarReport", 2);
        Open(1);
        Read(0);
        const Ref<Node> block = Body()->GetBlock(Kind::BattleStatistics, 0);
        return block ? block->GetComponent<BlockBattleStatistics>() : nullptr;
    }

    // The block is not used: the report comes from a static of BlockCtrl, so a battle must be open
    // when this is called. Account 0 is the player's side.
    static Shared<BaseWarBattleReportPlayerMail> Side(const Ref<BlockBattleStatistics>&, int account) {
        const Shared<BaseWarBattleReportReport> report = BlockCtrl::CurrentBattleReportReprt;
        return SysPluginMail::GetBaseWarBattleReportPlayerMail(report->GetReportId(account));
    }

    /// The fleet window of the player's side of the fight.
    static Ref<UI_MailTroopDetailsWindow> ShowTroops(const Ref<BlockBattleStatistics>& block) {
        block->ShowTroopInfo(Side(block, 0), 0, 100);
        return UIMailMainMgr2::instance->GetNode()->FindInChildren<UI_MailTroopDetailsWindow>(true);
    }
};

TEST_F(BattleRow, TotalsAreScaledDownOnlyByAFactorBelowOne) {
    const Ref<BlockBattleStatistics> block = OpenFight();
    ASSERT_TRUE(block);
    const Shared<BaseWarBattleReportPlayerMail> own = Side(block, 0);
    const BlockBattleStatistics::Totals whole = block->GetTotalShipInfo(*own, 1, false);
    // With more than three ships, whole, half and none are different numbers, and the share
    // computed at the end never divides by zero.
    ASSERT_GT(whole.shipCount, 3u);
    EXPECT_EQ(whole.shipRemaining,
              whole.shipCount - whole.shipDamageCount - whole.shipBrokenCount - whole.shipCrashCount);
    // The factor is a plain multiplier below 1: 0 gives nothing and 0.5 gives half, rounded down,
    // so 7 ships become 3. From 1 upwards the counts stay whole, as the call with 60 shows.
    const BlockBattleStatistics::Totals none = block->GetTotalShipInfo(*own, 0, false);
    EXPECT_EQ(none.shipCount, 0u);
    EXPECT_EQ(none.shipRemaining, 0u);
    EXPECT_EQ(block->GetTotalShipInfo(*own, 60, false).shipCount, whole.shipCount);
    const BlockBattleStatistics::Totals half = block->GetTotalShipInfo(*own, 0.5F, false);
    EXPECT_EQ(half.shipCount, whole.shipCount / 2);
    EXPECT_EQ(half.shipCrashCount, whole.shipCrashCount / 2);
    const float share = block->GetRemaingShipProgress(*own);
    // The share is rounded to three decimals: 2 ships left of 3 give 666.67, then 667, then 0.667.
    EXPECT_FLOAT_EQ(share, std::nearbyint(static_cast<float>(whole.shipRemaining) / whole.shipCount * 1000) / 1000);
}

TEST_F(BattleRow, TheFiguresShowTheLossesScaledByTheDamageRate) {
    const Ref<BlockBattleStatistics> block = OpenFight();
    ASSERT_TRUE(block);
    const Shared<BaseWarBattleReportPlayerMail> own = Side(block, 0);
    const uint32_t rate = own->GetDamageRate();
    // The rate is in hundredths of a percent, so 2500 becomes 25. Both 0 and 10000 stand for the
    // full 100.
    const float percent = rate != 0 && rate != 10000 ? static_cast<float>(rate) / 100 : 100;
    // A percent of 1 or more leaves these totals whole, so the scaling of the dead is done in the
    // check below: 40 lost ships at 25 percent show as 10, with fractions dropped.
    const BlockBattleStatistics::Totals totals = block->GetTotalShipInfo(*own, percent, false);
    const auto value = [&](std::string_view row) {
        return std::string(block->m_Player->Find<ui::Label>("Detail/Type1/" + std::string(row) + "/Value")->Text());
    };
    EXPECT_EQ(value("Troops"), engine::ToText(int64_t{totals.shipCount}, "#,0"));
    EXPECT_EQ(value("Dead"),
              engine::ToText(int64_t{static_cast<int64_t>(totals.shipCrashCount * percent / 100)}, "#,0"));
    EXPECT_TRUE(block->IsWin());
    EXPECT_TRUE(block->m_BuffButton->IsActive());
    EXPECT_FALSE(block->m_Player->Find("Detail/Type1/BaseDamage/Value")->IsActive());
}

TEST_F(BattleRow, TheRowsShowTheLossesWholeAndAgreeWithTheFleetWindow) {
    const Ref<BlockBattleStatistics> block = OpenFight();
    ASSERT_TRUE(block);
    const Shared<BaseWarBattleReportPlayerMail> own = Side(block, 0);
    // Nothing in the offline world spares a lost ship, so the whole of a side's losses stand.
    EXPECT_EQ(own->GetDamageRate(), 10000u);
    const BlockBattleStatistics::Totals whole = block->GetTotalShipInfo(*own, 100, false);
    ASSERT_GT(whole.shipCrashCount, 3u);
    const auto value = [&](std::string_view row) {
        return std::string(block->m_Player->Find<ui::Label>("Detail/Type1/" + std::string(row) + "/Value")->Text());
    };
    const auto grouped = [](uint32_t count) { return engine::ToText(int64_t{count}, "#,0"); };
    EXPECT_EQ(value("Troops"), grouped(whole.shipCount));
    EXPECT_EQ(value("Dead"), grouped(whole.shipCrashCount));
    EXPECT_EQ(value("SeverelyWounded"), grouped(whole.shipBrokenCount));
    EXPECT_EQ(value("SlightlyWounded"), grouped(whole.shipDamageCount));
    EXPECT_EQ(value("Remaining"), grouped(whole.shipRemaining));
    // The four fates exclude each other and together cover every ship, so none is counted twice or
    // lost.
    EXPECT_EQ(whole.shipCrashCount + whole.shipBrokenCount + whole.shipDamageCount + whole.shipRemaining,
              whole.shipCount);

    // The fleet window that the row's button opens counts the same ships lost.
    ui::Listen(block->m_Player->Find("Detail/Type1/Troops/BtnDetail")).click(nullptr);
    const Ref<UI_MailTroopDetailsWindow> window =
        UIMailMainMgr2::instance->GetNode()->FindInChildren<UI_MailTroopDetailsWindow>(true);
    ASSERT_TRUE(window && window->IsActive());
    const auto rows = window->ShownRows();
    ASSERT_EQ(rows.size(), 1u);
    // In a row's data, power holds the number of ships brought to the fight, not a strength.
    EXPECT_EQ(rows.front()->GetData().power, whole.shipCount);
    EXPECT_EQ(rows.front()->GetData().dead, whole.shipCrashCount);
    EXPECT_EQ(rows.front()->GetData().remaining, whole.shipRemaining);
}

TEST_F(BattleRow, ASecondTapOnAQuestionClosesTheHint) {
    const Ref<BlockBattleStatistics> block = OpenFight();
    ASSERT_TRUE(block);
    const Ref<Node> question = block->m_Player->Find("Detail/Type1/SeverelyWounded/BtnQuestion/Bg");
    block->ShowDetailHint(question, 0);
    EXPECT_TRUE(block->IsHintShown());
    // The hint works as a toggle: the same node and index given again close it.
    block->ShowDetailHint(question, 0);
    EXPECT_FALSE(block->IsHintShown());
}

TEST_F(BattleRow, TheTroopWindowListsEachPlayerAndFoldsAwayItsShips) {
    const Ref<BlockBattleStatistics> block = OpenFight();
    ASSERT_TRUE(block);
    const Ref<UI_MailTroopDetailsWindow> window = ShowTroops(block);
    ASSERT_TRUE(window->IsActive());
    const auto rows = window->ShownRows();
    ASSERT_EQ(rows.size(), 1u);
    const Ref<Node> table = window->m_Table->GetNode();
    // Counts anew on each call, and by activity in the hierarchy, so a ship hidden through an
    // inactive parent does not count as shown.
    const auto shownShips = [&] {
        int shown = 0;
        for (const Ref<UIMailTroopDetailSubItem>& ship : table->FindAllInChildren<UIMailTroopDetailSubItem>(false)) {
            shown += ship->IsActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    };
    const int ships = shownShips();
    EXPECT_GT(ships, 0);
    rows.front()->OnClickExpandBtn();
    EXPECT_EQ(shownShips(), 0);
    rows.front()->OnClickExpandBtn();
    // Unfolding has to bring back the same number of ships, neither fewer nor doubled.
    EXPECT_EQ(shownShips(), ships);
    const int stacked = UIManager::Instance().CallbackCount();
    driver.Back();
    driver.Wait(0.5);
    EXPECT_FALSE(window->IsActive());
    // Back takes exactly one entry off the callback stack, so the key closes the troop window
    // alone.
    EXPECT_EQ(UIManager::Instance().CallbackCount(), stacked - 1);
}

// A side that brought no ships to the battle, as a base with none to defend it, has no ship rows under its troop: the
// row shows no arrow to fold them and takes no tap, which would only have turned the arrow; a row of the pool used
// again for a troop with ships folds as before.
TEST_F(BattleRow, ATroopWithoutShipsHasNothingToFold) {
    const Ref<BlockBattleStatistics> block = OpenFight();
    ASSERT_TRUE(block);
    const Ref<UI_MailTroopDetailsWindow> window = ShowTroops(block);
    ASSERT_TRUE(window->IsActive());
    window->Clear();
    // The player's side of this fight has ships, so a troop without them is made by hand, with a
    // name and an empty ship list.
    window->GenerateItem({.playerName = "Borin Thorne"}, {});
    driver.Wait(0.5);
    const auto rows = window->ShownRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows.front()->Child("ExpandBtn")->IsActiveInHierarchy());
    driver.TapAnswered("TroopDetailsWindow > ExpandItem(Clone) > Name");

    window->Clear();
    // Fills the cleared window from the real fight again. An arrow that was switched off for the
    // empty troop has to be switched back on.
    ShowTroops(block);
    driver.Wait(0.5);
    EXPECT_TRUE(window->ShownRows().front()->Child("ExpandBtn")->IsActiveInHierarchy());
    driver.TapAnswered("TroopDetailsWindow > ExpandItem(Clone) > Name");
}

TEST_F(BattleRow, TheBuffWindowBorrowsTheIconsAndGivesThemBack) {
    const Ref<BlockBattleStatistics> block = OpenFight();
    ASSERT_TRUE(block);
    // The icon is looked up while it still hangs under the block, because this path no longer
    // leads to it once the window has taken it.
    const Ref<Node> lord = block->m_Player->Find("Lord/LordIcon/IconLord(Clone)");
    ASSERT_TRUE(lord);
    block->ShowBuffDetail();
    const Ref<UIMailBuffWindow> window = UIMailMainMgr2::instance->GetNode()->FindInChildren<UIMailBuffWindow>(true);
    ASSERT_TRUE(window->IsActive());
    EXPECT_NE(lord->Parent(), block->m_Player->Find("Lord/LordIcon"));
    EXPECT_EQ(window->m_PlayerBuffInfo->Rows().size(), 12u);
    // Close has to put the icons back under the block; otherwise the row would be left without its
    // lord and hero.
    window->Close();
    EXPECT_EQ(lord->Parent(), block->m_Player->Find("Lord/LordIcon"));
    EXPECT_TRUE(block->m_Player->Find("Hero/MainHero/IconHeroLoc/IconHero"));
}

TEST(BuffRow, AValueIsAWholePercentWithItsArrow) {
    // Type 1 gives the green arrow, type 2 the red one and type 0 none. The value is rounded, not
    // cut, so 7.6 shows as +8%, and zero keeps its plus sign.
    const struct {
        float value;
        int type;
        std::string shown, arrow;
        bool enabled;
    } cases[] = {{15, 1, "+15%", "Icon_ArrowMarkGreen", true},
                 {0, 0, "+0%", "", false},
                 {7.6F, 2, "+8%", "Icon_ArrowMarkRed", true}};
    for (const auto& c : cases) {
        const Ref<Node> row = engine::Node::Create("Row");
        const Ref<UIMailBuffDetailItem> item = row->AddComponent<UIMailBuffDetailItem>();
        // A bare node has no label or sprite, so both are attached by hand before SetUp writes to
        // them.
        item->m_value = engine::Node::Create("Value", row)->AddComponent<ui::Label>();
        item->m_icon = engine::Node::Create("Arrow", row)->AddComponent<ui::Sprite>();
        item->SetUp("Attack", c.value, c.type);
        EXPECT_EQ(item->m_value->Text(), c.shown);
        EXPECT_EQ(item->m_icon->IsEnabled(), c.enabled);
        // With type 0 the arrow is only switched off, so its sprite name is not checked.
        if (c.enabled) EXPECT_EQ(item->m_icon->SpriteName(), c.arrow);
        row->DestroyNow();
    }
}

/// Reports of every kind with random contents, opened one after the other: each shows what it can, and nothing is
/// placed at a position that is not a number.
TEST_F(ReportViews, RandomReportsOfEveryKindOpenWithoutFault) {
    // The fixed seed gives each run the same sequence of draws, so a failure can be repeated.
    engine::Random random(38);
    const std::string systemRows[] = {"1", "3", "5", "27", "38", "101", "201", "231", "403", "999"};
    for (int round = 0; round < 3; ++round) {
        Offline("ClearMail");
        for (int i = 0; i < 4; ++i) {
            std::vector<std::string> notice{
                systemRows[random.Range(0, static_cast<int>(std::size(systemRows)))],
                std::to_string(random.Range(0, 3)) + "|x|" + std::to_string(random.Range(0, 99))};
            // Draws 0 to 13 items, so both a notice without items and one above the cap of the
            // item block can come up.
            for (int k = random.Range(0, 14); k > 0; --k) {
                notice.insert(notice.end(),
                              {std::to_string(1000 + random.Range(0, 5000)), std::to_string(random.Range(0, 9))});
            }
            CallOffline("SystemMail", notice);
        }
        for (int i = 0; i < 4; ++i) {
            const std::string types[] = {"1", "100", "113", "133", "7"};
            // The draws stand in a braced list, whose elements are evaluated from left to right,
            // so each value goes to the same argument every time.
            std::vector<std::string> scouting{
                types[random.Range(0, 5)],          std::to_string(900000001 + random.Range(0, 3)),
                std::to_string(random.Range(0, 3)), std::to_string(random.Range(0, 6)),
                std::to_string(random.Range(0, 6)), std::to_string(random.Range(0, 4))};
            // Up to nine pairs of design and count follow. Most of the ids drawn lie far outside
            // the small ones used elsewhere, and a count may be 0.
            for (int k = random.Range(0, 10); k > 0; --k) {
                scouting.insert(scouting.end(),
                                {std::to_string(random.Range(0, 6000)), std::to_string(random.Range(0, 300))});
            }
            CallOffline("DetectReport", scouting);
        }
        // One to five accounts, so an odd number can leave the last account without an enemy
        // beside it.
        Offline("WarReport", 1 + random.Range(0, 5));
        CallOffline("GuildMail",
                    {std::to_string(random.Range(0, 12)), std::to_string(400 + random.Range(0, 30)), "a|b"});
        CallOffline("BackStageMail", {"1", "Notice", "Text", "3101", "2"});
        for (const int tab : {1, 2, 3}) {
            const Ref<UIMailMainMgr2> window = Open(tab);
            for (int row = 0; row < static_cast<int>(window->GetVisibleWarpper().size()); ++row) {
                // Read waits for any fetch to end, so positions are not taken from a body that is
                // still being filled.
                Read(row);
                for (const BlockCtrl::BlockData& block : Body()->Blocks()) {
                    const Vec3 at = block.Object->LocalPosition();
                    // isfinite rejects infinities as well as NaN, either of which would spread to
                    // the blocks placed below.
                    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << block.Object->Name();
                    EXPECT_GE(block.Height, 0) << block.Object->Name();
                }
            }
            // The window is closed and given time to go, so the next tab starts from a fresh Open.
            MailManager::Instance().CloseMailScene();
            driver.Wait(0.5);
        }
    }
}

}  // namespace
