/*
 * Plays real fights in the core and checks which objects the battle manager counts as fighting,
 * what it stores about them and when it lets them go. The fixture registers two plain functions
 * with the manager: one counts each report and hands it straight back for processing, the other
 * collects the ids of expired entries. Being static, they keep their results in static members,
 * which SetUp resets. TickUntil moves time on and calls the manager's OnUpdate before each look at
 * the condition.
 */
#include <gmock/gmock.h>

#include <set>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "client/galaxy/battle/GalaxyBattleSoundManager.h"
#include "client/mail/reports/BaseWarBattleReportNew.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "harness/ExpectedError.h"
#include "support/OfflineCore.h"

namespace {

/// The live reports of one attack on the nearest pirates, read by the battle manager with no views to show them on.
class LiveBattle : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Core("NeighbourLife", {"0"});
        reports = 0;
        expired.clear();
        GalaxyBattleManager& manager = GalaxyBattleManager::Instance();
        manager.SetUp();
        GalaxyBattleManager::RegisterOnRecvBattleReport(&OnReport);
        GalaxyBattleManager::RegisterOnRefreshMarchObjects(&OnExpired);
    }

    void TearDown() override { GalaxyBattleManager::Instance().Release(); }

    static void OnReport(Shared<BaseWarBattleReportNew> report) {
        // The count goes up before the manager sees the report, so a null report is counted as
        // well.
        ++reports;
        GalaxyBattleManager::Instance().ProcessAllMarchObjBattle(nullptr, nullptr, report);
    }

    static void OnExpired(std::span<const int64_t> ids) { expired.insert(expired.end(), ids.begin(), ids.end()); }

    // Gives the player's first troop in the core's list, or an empty Maybe once there is none,
    // which is one of the ways a fight can end below.
    static Maybe<MarchObjectData> OwnTroop() {
        for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
            if (march && march->obj_type == ObjectType::TROOP && march->owner_id == SysPluginPlayer::GetUserID())
                return march;
        }
        return {};
    }

    /// Lets the map's time pass, ticking the manager each frame, until the condition holds.
    void TickUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 60) {
        driver.WaitFor(
            what,
            [&] {
                GalaxyBattleManager::Instance().OnUpdate(0);
                return condition();
            },
            seconds);
    }

    static inline int reports = 0;
    static inline std::vector<int64_t> expired;
};

TEST_F(LiveBattle, FightersCountAsFightingWithTheirTargetsUntilTwoSecondsAfterTheLastReport) {
    GalaxyBattleManager& manager = GalaxyBattleManager::Instance();
    driver.Core("March", {std::to_string(FreeGoState::GO_BARBARIAN), "2", "-3"});
    TickUntil("the fight", [] { return reports > 0; }, 120);
    // A copy, because the troop may have left the core's list by the time its ID is checked again.
    const MarchObjectData troop = *OwnTroop();
    const int64_t pirates = troop.target_obj_id;
    EXPECT_TRUE(manager.IsAtk(troop.ID));
    EXPECT_TRUE(manager.IsAtk(pirates));
    EXPECT_EQ(manager.GetGalaxyBattleTarget(troop.ID), pirates);
    const GalaxyBattleReportData& entry = manager.GetGalaxyBattleReportDataMap().at(pirates);
    EXPECT_GT(entry.m_DamageValue + entry.m_ShieldDamageValue, 0u);
    EXPECT_EQ(entry.m_RecvTime, SysPlugin::GetServerTime());

    // The troop either leaves the list or changes state. The empty case comes first, so the
    // dereference after it has a value.
    TickUntil("the end of the fight",
              [&] { return !OwnTroop() || OwnTroop()->free_go_state != FreeGoState::IN_BARBARIAN; });
    const uint32_t ended = SysPlugin::GetServerTime();
    TickUntil("the entries to go", [&] { return !manager.IsAtk(troop.ID); }, 10);
    // The clock counts whole seconds and the end is noticed on a tick, so a life of two seconds
    // may read as 1, 2 or 3.
    EXPECT_GE(SysPlugin::GetServerTime() - ended, 1u);
    EXPECT_LE(SysPlugin::GetServerTime() - ended, 3u);
    EXPECT_FALSE(manager.IsAtk(pirates));
    EXPECT_EQ(manager.GetGalaxyBattleTarget(troop.ID), 0);
    EXPECT_EQ(std::ranges::count(expired, troop.ID), 1);
}

TEST_F(LiveBattle, FightsStagedAtOnceAllReportEachRound) {
    GalaxyBattleManager& manager = GalaxyBattleManager::Instance();
    // The core reports only the fights of the map that is being looked at.
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    SysPluginGalaxy::ReqQueryObjInfo(home.map_id, home.map_x, home.map_y, 1);
    driver.Core("Fights", {"3", "0", "-3"});
    std::set<std::pair<int64_t, int64_t>> fights;
    TickUntil("three fights", [&] {
        for (const auto& [fighter, foe] : manager.GetGalaxyBattleTargetMap()) {
            // Ordering each pair makes both directions one fight: 7 against 3 and 3 against 7 are
            // both stored as (3, 7). The set grows over the ticks, so the fights need not all
            // start in the same one.
            if (manager.IsAtk(fighter)) fights.insert(std::minmax(fighter, foe));
        }
        return fights.size() == 3;
    });
    const int before = reports;
    driver.Wait(1.5);
    EXPECT_GE(reports - before, 3);
    for (const auto& [fighter, foe] : fights) EXPECT_TRUE(manager.IsAtk(fighter) && manager.IsAtk(foe));
}

TEST_F(LiveBattle, AReportTheCoreDoesNotHaveChangesNothing) {
    ExpectedError missing("[ProcessAllMarchObjBattle] battleReport is null.");
    // An id without a report still reaches OnReport, once and with null, hence the count of 1 and
    // the empty map.
    GalaxyBattleManager::BattleReportResp(987654321);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(GalaxyBattleManager::Instance().GetGalaxyBattleReportDataMap().empty());
}

TEST_F(LiveBattle, ASkillSoundThatIsNoNumberIsRefused) {
    GalaxyBattleSoundManager::PlayBattleSkillSound("");
    GalaxyBattleSoundManager::PlayBattleSkillSound("0");
    // The two calls above run before an error is expected. This text starts with digits, so a
    // parser that stopped at the first letter would take it for 50.
    ExpectedError refused("無法被轉成 INT 的字串, SoundData ID : 50x2");
    GalaxyBattleSoundManager::PlayBattleSkillSound("50x2");
}

}  // namespace
