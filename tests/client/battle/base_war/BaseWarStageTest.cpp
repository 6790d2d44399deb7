/*
 * Checks how a battle that the offline core files as mail reads back as one stage: its troops and
 * ships, its sides and winner, and the base's hull. SetUp empties the mail box before each test,
 * then File files a battle and follows the newest mail to its report and on to the first stage in
 * it. The stage answers out of the mail, so a test that holds one still sees it go empty when the
 * box is cleared.
 */
#include <set>
#include <string>

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "support/CoreTest.h"

namespace {

// Must equal the id that the offline core gives the defender, since the checks on sides, winner
// and owner compare against it.
constexpr int64_t kRivalId = 900'000'002;

class BaseWarStage : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Offline("ClearMail");
    }

    /// Files a battle at the rival's base and gives the stage of its first pair of accounts.
    static Shared<BaseWarBattleReport> File(int troops, int baseHp = 10'000) {
        Offline("WarReport", 2, 1, baseHp, troops);
        const int count = SysPluginMail::GetMailCount(SysPluginMail::MailType::BATTLE_REPORT);
        // The range starts at the last mail: with one in the box it is 0 to 1, and at(0) takes the
        // battle just filed. An empty list would throw there.
        const std::vector<int> list =
            QueryList(&SysPluginMail::GetMailList, SysPluginMail::MailType::BATTLE_REPORT, count - 1, count);
        const Shared<BaseWarBattleReportReport> report =
            SysPluginMail::GetBaseWarBattleRReport(static_cast<uint32_t>(list.at(0)));
        // A null stage ends the calling test at its ASSERT_TRUE.
        if (!report) return nullptr;
        return SysPluginMail::GetBaseWarBattleReport(report->GetReportId(0));
    }
};

TEST_F(BaseWarStage, BothSidesTroopsComeAttackersFirstEachInTheZoneOfItsPlace) {
    const Shared<BaseWarBattleReport> stage = File(4);
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->TroopCnt(), 8u);
    std::set<uint16_t> fleets;
    for (int t = 0; t < 8; ++t) {
        SCOPED_TRACE(t);
        const BaseWarBattleReport::Troop troop = stage->GetTroopData(t);
        EXPECT_EQ(troop.AtkSide, t < 4 ? 1 : 0);
        // Places 0 to 3 of a side fall in zones 0, 1, 2 and 0, so a side's fourth troop shares the
        // zone of its first.
        EXPECT_EQ(troop.SectionNo, (t % 4) % 3);
        fleets.insert(troop.FleetId);
        int64_t player = -1;
        std::string name = "none";
        stage->GetPlayerData(troop.PlayerIndex, player, name);
        EXPECT_EQ(player, t < 4 ? kUserId : kRivalId);
        EXPECT_FALSE(name.empty());
        // A troop brings at most the eight ships that its group shows, each whole, of a design that flies.
        const uint64_t ships = stage->GetTroopShipCnt(t);
        EXPECT_GE(ships, 1u);
        EXPECT_LE(ships, 8u);
        for (int s = 0; s < static_cast<int>(ships); ++s) {
            EXPECT_EQ(stage->GetTroopShipHp(t, s), 10'000);
            EXPECT_NE(stage->GetShipType(static_cast<int>(stage->GetTroopShip(t, s))).DataId, 0);
        }
        // Ships count from 0, so this index is one past the last and reads as no hull.
        EXPECT_EQ(stage->GetTroopShipHp(t, static_cast<int>(ships)), 0);
    }
    // The set drops duplicates, so eight entries mean that no two troops share a fleet id, across
    // both sides too.
    EXPECT_EQ(fleets.size(), 8u);
    EXPECT_EQ(stage->GetTroopData(8).FleetId, 0);
    EXPECT_EQ(stage->GetShipType(999).DataId, 0);

    // The answer has three values: 1 for an attacker, 0 for a defender, 2 for a player who is in
    // neither side.
    EXPECT_EQ(stage->IsAtker(kUserId), 1);
    EXPECT_EQ(stage->IsAtker(kRivalId), 0);
    EXPECT_EQ(stage->IsAtker(42), 2);
    // The players' sides and the winner, as the stage's accounts tell them.
    ASSERT_EQ(stage->BaseWarPlayerCnt(), 2);
    for (int p = 0; p < 2; ++p) {
        int64_t player = 0;
        // If the call wrote nothing, player would stay 0 and the check would want false, so the
        // true start at p = 1 would fail.
        bool attacking = p == 1;
        stage->BaseWarPlayerAtk(p, player, attacking);
        EXPECT_EQ(attacking, player == kUserId) << player;
    }
    // Empty when no winner is told, hence the assertion before it is read. The checks below hold
    // whichever side won.
    const Maybe<bool> attackersWon = stage->AttackersWon();
    ASSERT_TRUE(attackersWon);
    EXPECT_EQ(stage->IsAtkWin(), *attackersWon);
    EXPECT_EQ(stage->IsWinner(kUserId), *attackersWon);
    EXPECT_EQ(stage->IsWinner(kRivalId), !*attackersWon);
    EXPECT_FALSE(stage->IsWinner(42));
    EXPECT_EQ(stage->AtkPlayerID(), kUserId);
    EXPECT_EQ(stage->DefPlayerID(), kRivalId);
    EXPECT_EQ(stage->DefCenterShipDataID(), 5001);
    // Hull counts in ten-thousandths, so File's default of 10'000 is a whole base.
    EXPECT_EQ(stage->DefHpPercent(), 10'000);
    EXPECT_EQ(stage->DefShieldPercent(), 10'000);
    EXPECT_EQ(stage->BattleState(), 1);
    EXPECT_EQ(stage->GetTrapCnt(), 0u);
}

TEST_F(BaseWarStage, TheBaseGoesInWithTheHullTheBattleFoundAndPastTheEndNothingIsTold) {
    const Shared<BaseWarBattleReport> fallen = File(1, 0);
    ASSERT_TRUE(fallen);
    EXPECT_EQ(fallen->DefHpPercent(), 0);
    EXPECT_EQ(fallen->TroopCnt(), 2u);

    // The values set beforehand show that an index past the end leaves the caller's variables as
    // they were, rather than clearing them.
    int64_t player = 7;
    std::string name = "kept";
    fallen->GetPlayerData(5, player, name);
    int group = 3, value = 4;
    fallen->GetBuff(9, 0, group, value);
    EXPECT_EQ(player, 7);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(group, 3);
    EXPECT_EQ(value, 4);

    // A stage over a mail that is gone reads as empty.
    Offline("ClearMail");
    EXPECT_EQ(fallen->TroopCnt(), 0u);
    EXPECT_EQ(fallen->IsAtker(kUserId), 2);
    EXPECT_EQ(fallen->DefCenterShipDataID(), 0);
}

}  // namespace
