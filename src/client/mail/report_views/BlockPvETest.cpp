/*
 * Two test panels that choose the sides of a battle and start it. BlockPvETest steps through the
 * player's troops and the fleets of the tables, with indexes that wrap round, and rewrites its
 * text after each step. BlockBaseWarTest keeps no choice of its own: it changes TestBattleState
 * and TestCount in PlayerBattleMain, clamped to a range, so its settings are shared with other
 * code. In both, OnStarted fills the texts before it binds the buttons.
 */
#include "client/mail/report_views/BlockPvETest.h"

#include <algorithm>

#include "client/battle/BattleMain.h"
#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/PlayerBattleMain.h"
#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(BlockPvETest);
REGISTER_COMPONENT(BlockBaseWarTest);

namespace {

constexpr int kFirstStage = 100;
constexpr int kLastStage = 101;
constexpr int kFewestTroops = 3;
constexpr int kMostTroops = 20;

void Bind(const Ref<ui::Button>& button, Action<> action) {
    if (button) button->onClick += std::move(action);
}

/// A step that would leave the choice as it is shows itself off.
void ShowStep(const Ref<ui::Button>& button, bool moves) {
    if (button) button->SetInteractable(moves);
}

Maybe<TroopInfoPlugin> Troop(int index) {
    // Checks against the current troop count, so an index out of range gives an empty result and
    // never reaches GetTroopByIndex.
    if (index < 0 || index >= SysPluginShip::GetTroopTypeCount(0)) return {};
    TroopInfoPlugin troop;
    SysPluginShip::GetTroopByIndex(0, index, troop);
    return troop;
}

}  // namespace

int BlockPvETest::Stepped(int selection, int step, int count) {
    // With nothing to choose from, the plain sum is returned, because a remainder by zero is
    // undefined.
    if (count <= 0) return selection + step;
    // In C++ the remainder of a negative number is negative, hence the added count and the second
    // remainder. From 0 a step of -1 among 5 gives -1, then 4, then 4; from 3 a step of 10 among 7
    // gives 6.
    return ((selection + step) % count + count) % count;
}

void BlockPvETest::OnStarted() {
    // Both counts are read once, here, and must be set before ReloadInfo, which uses them for the
    // totals and the step buttons. Later steps wrap against these stored values.
    m_CurrMaxTeam = SysPluginShip::GetTroopTypeCount(0);
    m_CurrMaxEnemy = SysPluginData::GetFleetDataCount();
    ReloadInfo();
    Bind(m_BtnTeamPre, {this, &BlockPvETest::MoveTeamIdxPre});
    Bind(m_BtnTeamNext, {this, &BlockPvETest::MoveTeamIdxNext});
    Bind(m_BtnEnemyPre, {this, &BlockPvETest::MoveEnemyIdxPre});
    Bind(m_BtnEnemyNext, {this, &BlockPvETest::MoveEnemyIdxNext});
    Bind(m_BtnEnemyPre10, {this, &BlockPvETest::MoveEnemyIdxPre10});
    Bind(m_BtnEnemyNext10, {this, &BlockPvETest::MoveEnemyIdxNext10});
    Bind(m_BtnTest, {this, &BlockPvETest::PvETest});
}

void BlockPvETest::ReloadInfo() {
    ReloadTeam();
    ReloadEnemy();
}

void BlockPvETest::MoveTeamIdx(int step) {
    m_CurrSelectTeam = Stepped(m_CurrSelectTeam, step, m_CurrMaxTeam);
    ReloadTeam();
}

void BlockPvETest::MoveEnemyIdx(int step) {
    m_CurrSelectEnemy = Stepped(m_CurrSelectEnemy, step, m_CurrMaxEnemy);
    ReloadEnemy();
}

void BlockPvETest::ReloadTeam() {
    std::string text =
        "Total: " + std::to_string(m_CurrMaxTeam) + " / Current: " + std::to_string(m_CurrSelectTeam + 1) + "\n";
    if (const Maybe<TroopInfoPlugin> troop = Troop(m_CurrSelectTeam)) {
        // Bounded by the stated size and by the array's real length, whichever is smaller.
        for (int i = 0; i < troop->m_ShipArraySize && i < static_cast<int>(troop->m_ShipArray.size()); ++i) {
            const int id = troop->m_ShipArray.at(i);
            text += "Ship: " + std::to_string(id) + " ";
            ShipInstancePlugin ship;
            SysPluginShip::GetShipInstance(id, ship);
            text += "DataID: " + std::to_string(ship.m_DataID) + " ";
            // The array holds pairs, the module id and then its count. Testing m + 1 keeps a half
            // pair from being read: of 5 values, indexes 0 to 3 are used and the last is left out.
            // The stated size only decides whether modules are listed at all.
            for (std::size_t m = 0; ship.m_ModuleArraySize > 0 && m + 1 < ship.m_ModuleArray.size(); m += 2) {
                text += "mid: " + std::to_string(ship.m_ModuleArray.at(m)) +
                        " Cnt: " + std::to_string(ship.m_ModuleArray.at(m + 1)) + " ";
            }
            text += "\n";
        }
    }
    SetTextIfPresent(m_TextTeam, text);
    for (const Ref<ui::Button>& step : {m_BtnTeamPre, m_BtnTeamNext}) ShowStep(step, m_CurrMaxTeam > 1);
}

void BlockPvETest::ReloadEnemy() {
    const Maybe<FleetData> fleet = SysPluginData::GetFleetDataByIndex(m_CurrSelectEnemy);
    // The selection counts from 0 and is shown from 1. Without a fleet the ID reads 0 and no ships
    // follow.
    std::string text = "Total: " + std::to_string(m_CurrMaxEnemy) +
                       " / Current: " + std::to_string(m_CurrSelectEnemy + 1) +
                       " / ID: " + std::to_string(fleet ? fleet->m_ID : 0) + "\n";
    if (fleet) {
        for (const int ship : fleet->m_NpcDataID) {
            // A zero ends the fleet's list, so entries after it are not shown.
            if (ship == 0) break;
            text += "Ship: " + std::to_string(ship) + "\n";
        }
    }
    SetTextIfPresent(m_TextEnemy, text);
    for (const Ref<ui::Button>& step : {m_BtnEnemyPre, m_BtnEnemyNext, m_BtnEnemyPre10, m_BtnEnemyNext10})
        ShowStep(step, m_CurrMaxEnemy > 1);
}

void BlockPvETest::PvETest() {
    // The chosen sides and the scene index are stored before the battle button is triggered.
    // Either side may be empty if its index finds nothing. Without a main UI the choice is stored
    // but no click follows.
    BattleMain::SetSourceStatePvEData(Troop(m_CurrSelectTeam), SysPluginData::GetFleetDataByIndex(m_CurrSelectEnemy),
                                      0);
    BattleSceneCtrl::Idx = BattleSceneCtrl::PVP;
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Battle();
}

// The base-war test

void BlockBaseWarTest::OnStarted() {
    // The values live outside this panel and may have been changed already, so the texts start
    // from them and not from defaults.
    ReloadInfo();
    Bind(m_BtnStatePre, {this, &BlockBaseWarTest::MoveStatePre});
    Bind(m_BtnStateNext, {this, &BlockBaseWarTest::MoveStateNext});
    Bind(m_BtnTeamCntPre, {this, &BlockBaseWarTest::MoveTeamCntPre});
    Bind(m_BtnTeamCntNext, {this, &BlockBaseWarTest::MoveTeamCntNext});
    Bind(m_BtnTest, {this, &BlockBaseWarTest::BaseWarTest});
}

void BlockBaseWarTest::ReloadInfo() {
    ReloadState();
    ReloadTeamCnt();
}

void BlockBaseWarTest::ReloadState() {
    // Only kFirstStage gives the first text; any other value reads as the second stage.
    SetTextIfPresent(m_TextState, PlayerBattleMain::TestBattleState == kFirstStage ? "第一階段" : "第二階段");
    ShowStep(m_BtnStatePre, PlayerBattleMain::TestBattleState > kFirstStage);
    ShowStep(m_BtnStateNext, PlayerBattleMain::TestBattleState < kLastStage);
}

void BlockBaseWarTest::ReloadTeamCnt() {
    SetTextIfPresent(m_TextTeamCnt, "每邊隊伍數目:" + std::to_string(PlayerBattleMain::TestCount));
    ShowStep(m_BtnTeamCntPre, PlayerBattleMain::TestCount > kFewestTroops);
    ShowStep(m_BtnTeamCntNext, PlayerBattleMain::TestCount < kMostTroops);
}

void BlockBaseWarTest::MoveStateIdx(int step) {
    // Steps stop at the ends instead of wrapping: one more from 101 stays 101. The button states
    // are refreshed afterwards to match.
    PlayerBattleMain::TestBattleState = std::clamp(PlayerBattleMain::TestBattleState + step, kFirstStage, kLastStage);
    ReloadState();
}

void BlockBaseWarTest::MoveTeamCnt(int step) {
    // Keeps the number of troops on each side from 3 to 20, so a step up from 20 changes nothing.
    PlayerBattleMain::TestCount = std::clamp(PlayerBattleMain::TestCount + step, kFewestTroops, kMostTroops);
    ReloadTeamCnt();
}

void BlockBaseWarTest::BaseWarTest() {
    // No report is passed, and neither are the chosen stage and count: they already sit in
    // PlayerBattleMain.
    PlayerBattleMain::PlayReport(nullptr);
}
