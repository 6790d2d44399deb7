/*
 * Places the fleets of a regional battle and drives the simulator through it, in three modes: a
 * fixed test line-up, the tutorial and a PvE stage. Each Start initialises SysPluginBattleNew
 * first, then adds the units, then runs ProcessBattleBefore and moves the interface to its Update
 * state. From there Update advances the simulation by the frame time until it reports its end,
 * which switches the state to End, and Next marks the battle finished. The modes share the
 * simulator and MainBattle::instance, and skip the steps on either MainBattle or the interface
 * when it is null.
 */
#include "client/battle/regional/modes/RunModes.h"

#include <algorithm>

#include "client/battle/regional/BattleLog.h"
#include "client/battle/regional/MainBattle.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"

namespace {

// The debug and tutorial modes hand this to Init as their seconds: 9999 is about 2 hours 46
// minutes.
constexpr int kEndlessSeconds = 9999;
// Together the two tables spread nine slots over a 3 by 3 block, row by row: slot 5 gets the
// offset (2, 1). The slot number indexes them unchecked, so they need an entry for each of the
// SHIP_COUNT_PER_FLEET slots.
constexpr int kDx[] = {0, 1, 2, 0, 1, 2, 0, 1, 2};
constexpr int kDy[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};

void BeginSimulator(int seconds) {
    SysPluginBattleNew::Init(false, 0, seconds);
    BattleInterface::RegisterHandlers();
}

// Call this once the units are in place, since ProcessBattleBefore runs on what has been added so
// far. The state changes last, when the battle flags are already set.
void Begin(const Ref<BattleInterface>& bi) {
    SysPluginBattleNew::ProcessBattleBefore();
    if (const Ref<MainBattle> battle = MainBattle::instance) {
        battle->bInited = true;
        battle->bBattleFinished = false;
    }
    Debuger::Log("State.Setting");
    if (bi) bi->SetCurState(BattleInterface::State::Update);
}

// With atkWinsAtEnd the attacker is declared the winner however the fight went; without it bAtkWin
// keeps the value it had, it is not cleared.
void Step(const Ref<BattleInterface>& bi, bool atkWinsAtEnd) {
    SysPluginBattleNew::UpdateBattle(engine::Time::Delta());
    // The end is tested after the update, so the frame that finishes the fight also leaves the
    // Update state.
    if (!SysPluginBattleNew::IsEnd()) return;
    if (atkWinsAtEnd && MainBattle::instance) MainBattle::instance->bAtkWin = true;
    if (bi) bi->SetCurState(BattleInterface::State::End);
}

void Finish() {
    if (MainBattle::instance) MainBattle::instance->bBattleFinished = true;
}

GridCell Centre() {
    // Both start at 0, so the cell is defined even if the call leaves them alone.
    int x = 0, y = 0;
    SysPluginBattleNew::GetBattleFieldCenterPos(x, y);
    return MakeCell(x, y);
}

}  // namespace

// Init has to come before Centre, which asks the simulator for the field's middle. The station is
// placed there first, then the line-up around it.
void DebugRunnging::Start() {
    BeginSimulator(kEndlessSeconds);
    const GridCell centre = Centre();
    SysPluginBattleNew::ResetPlayerBuff();
    BattleInterface::AddTestSpaceStation(BattleInterface::m_spaceStationFleetId, 5001, CampType::Defend,
                                         FriendType::Enemy, centre, 0, 1);
    // The fleet comes first in a row but second in the AddTestData_Bundle call: {12, 1, ...} is
    // bundle 1 placed as fleet 12.
    struct Line {
        int fleet, bundle;
        CampType camp;
        FriendType side;
        int x, y;
    };
    static constexpr Line kLineUp[] = {
        {1, 1, CampType::Defend, FriendType::Enemy, 26, 26}, {2, 2, CampType::Defend, FriendType::Enemy, 20, 24},
        {3, 3, CampType::Defend, FriendType::Enemy, 34, 30}, {12, 1, CampType::Attack, FriendType::Self, 38, 25},
        {11, 2, CampType::Attack, FriendType::Self, 27, 22}, {10, 3, CampType::Attack, FriendType::Self, 21, 18},
        {30, 3, CampType::Attack, FriendType::Self, 10, 10}, {31, 5, CampType::Attack, FriendType::Self, 10, 30},
    };
    for (const Line& line : kLineUp)
        BattleInterface::AddTestData_Bundle(line.bundle, line.fleet, line.camp, line.side, MakeCell(line.x, line.y));
    Begin(m_BI);
}

void DebugRunnging::Update() {
    Step(m_BI, false);
}

void DebugRunnging::Next() {
    Finish();
}

void TutorialMonsterRunning::Start() {
    BeginSimulator(kEndlessSeconds);
    const GridCell centre = Centre();
    // Without this row the battle still starts, only with no station on the defending side.
    if (const Maybe<TutorialShip> monster = SysPluginTutorialFlow::GetTutorialShip(MONSTER_TUTORIAL_SHIP_DATAID))
        BattleInterface::AddTestSpaceStation(BattleInterface::m_spaceStationFleetId, monster->m_ShipID,
                                             CampType::Defend, FriendType::Enemy, centre, 0, 0);
    SysPluginBattleNew::ResetPlayerBuff();
    for (int i = 0; i < FLEETS_COUNT; ++i) {
        const int fleetId = i + 1;
        Shared<CreateFleetData> fleet;
        for (int j = 0; j < SHIP_COUNT_PER_FLEET; ++j) {
            // Rows are numbered from 1 in blocks of nine per fleet: the second fleet (i = 1) at
            // slot j = 4 reads row 4 + 9 + 1 = 14. Five fleets use rows 1 to 45, clear of the
            // monster's 100.
            const Maybe<TutorialShip> row = SysPluginTutorialFlow::GetTutorialShip(j + SHIP_COUNT_PER_FLEET * i + 1);
            // A missing row leaves a gap in the block; the later ships keep their cells, because
            // the offset depends on j alone.
            if (!row) continue;
            // A row at (10, 20) in slot 5 lands on (12, 21).
            const GridCell cell = MakeCell(row->m_PosX + kDx[j], row->m_PosY + kDy[j]);
            const int unit =
                SysPluginBattleNew::AddUnitByID(true, row->m_ShipID, row->m_ShipQuality, true, cell->x, cell->y,
                                                fleetId, 0, kFullCondition, kFullCondition, 0, 0, 0, 0, 0, 0, 0, 0);
            if (unit == 0) continue;
            // A fleet whose first slot is missing is led by its first ship that is there.
            if (!fleet)
                fleet = BattleInterface::AddFleet(0, CampType::Attack, FriendType::Self, fleetId, cell, unit,
                                                  row->m_ShipID);
            else
                BattleInterface::AddShipDataToFleetData(0, fleetId, unit, row->m_ShipID, cell, fleet);
        }
    }
    Begin(m_BI);
}

void TutorialMonsterRunning::Update() {
    // Passing true makes the tutorial end as a win for the attacking side, which is the player's.
    Step(m_BI, true);
}

void TutorialMonsterRunning::Next() {
    Finish();
}

void PlayerPVERunning::Start() {
    if (BattleLog::SAVELOG) BattleLog::NewLog();
    BeginSimulator(9999999);
    // The interface waits in Idle while the troops are loaded; LoadData switches it to Update as
    // its last step.
    if (m_BI) m_BI->SetCurState(BattleInterface::State::Idle);
    LoadData(m_PveData);
}

// Expects a simulator that has been initialised, as Start does just before. Troops go in between
// the buff reset and ProcessBattleBefore.
void PlayerPVERunning::LoadData(const PlayerPvEData& data) {
    SysPluginBattleNew::ResetPlayerBuff();
    AddTroopByData(data);
    SysPluginBattleNew::ProcessBattleBefore();
    if (const Ref<MainBattle> battle = MainBattle::instance) {
        battle->bInited = true;
        battle->bBattleFinished = false;
        // The winner comes from the stage data and is set before the first frame. Update passes
        // false to Step so that the end of the simulation does not overwrite it.
        battle->bAtkWin = data.IsAtkWin;
        battle->SetCurFps(0);
    }
    if (m_BI) m_BI->SetCurState(BattleInterface::State::Update);
}

// Ids 7, 8, 0, 9 give 2: whatever follows the 0 is ignored. An empty list gives 0, and one without
// a 0 counts in full up to the cap.
int PlayerPVERunning::WaveShipCount(const FleetData& wave) {
    // The list ends at its first 0.
    const auto end = std::ranges::find(wave.m_NpcDataID, 0);
    return std::min(static_cast<int>(end - wave.m_NpcDataID.begin()), kMostWaveShips);
}

// Enemy waves are placed first, then the player's troops. In both loops the fleet pointer stays
// null until a unit is really created, so that unit founds the fleet and its id enters
// ExistFleetID once; a fleet with no unit is not recorded.
void PlayerPVERunning::AddTroopByData(const PlayerPvEData& data) {
    constexpr int64_t kEnemyPlayer = 1, kOwnPlayer = 2;
    const int fps = AccumulationRound;
    if (const Ref<MainBattle> battle = MainBattle::instance) {
        battle->selfForce = 1;
        battle->PlayerReportAtkFleetList.clear();
        battle->PlayerReportDefFleetList.clear();
    }
    std::vector<int> xs, ys;
    const int waves = std::min(static_cast<int>(data.m_EnemyData.size()), kMostWaves);
    for (int w = 0; w < waves; ++w) {
        const FleetData& wave = data.m_EnemyData[static_cast<std::size_t>(w)];
        const int count = WaveShipCount(wave);
        // A wave without born positions is skipped, but the ids of the others do not shift, as
        // they come from w: the fourth wave is fleet 103 either way.
        if (!SysPluginBattleNew::GetPveBattleShipBornPos(true, wave.m_IniPos - 1, 1, count, xs, ys)) continue;
        const int fleetId = 100 + w;
        Shared<CreateFleetData> fleet;
        // The second bound matters when fewer positions come back than were asked for; the ships
        // left over are not placed.
        for (int i = 0; i < count && i < static_cast<int>(xs.size()); ++i) {
            const int design = wave.m_NpcDataID[static_cast<std::size_t>(i)];
            if (design == 0) break;
            const int x = xs[static_cast<std::size_t>(i)], y = ys[static_cast<std::size_t>(i)];
            // The number after the fleet id differs for each enemy ship: wave w = 2, ship i = 3
            // gives 10203. With at most nine ships a wave, the ranges cannot overlap.
            const int unit = SysPluginBattleNew::AddUnitByID(false, design, 1, true, x, y, fleetId, 10000 + 100 * w + i,
                                                             10000, 10000, 0, 0, 0, 0, 0, 0, 0, 0);
            if (unit == 0) continue;
            SysPluginBattleNew::SetUnitPlayerID(unit, kEnemyPlayer);
            if (!fleet) {
                fleet = BattleInterface::AddFleet(fps, CampType::Defend, FriendType::Enemy, fleetId, MakeCell(x, y),
                                                  unit, design);
                ExistFleetID.push_back(fleetId);
            } else {
                BattleInterface::AddShipDataToFleetData(fps, fleetId, unit, design, MakeCell(x, y), fleet);
            }
        }
    }
    for (std::size_t t = 0; t < data.m_TroopInfo.size(); ++t) {
        const TroopInfoPlugin& troop = data.m_TroopInfo[t];
        const int fleetId = static_cast<int>(t) + 1;
        // The declared size is capped by the real length of the array, which keeps the at() calls
        // below within bounds.
        const int ships = std::min(troop.m_ShipArraySize, static_cast<int>(troop.m_ShipArray.size()));
        if (!SysPluginBattleNew::GetPveBattleShipBornPos(true, 2, 1, ships, xs, ys)) continue;
        const int n = std::min(ships, static_cast<int>(xs.size()));
        Shared<CreateFleetData> fleet;
        for (int i = 0; i < n; ++i) {
            const int instanceId = troop.m_ShipArray.at(static_cast<std::size_t>(i));
            const Maybe<UnitData> unitRow = SysPluginData::GetUnitData(instanceId, true);
            // A ship without a unit row is added with quality 1.
            const int quality = unitRow ? unitRow->m_Quality : 1;
            ShipInstancePlugin ship;
            SysPluginShip::GetShipInstance(instanceId, ship);
            const int x = xs[static_cast<std::size_t>(i)], y = ys[static_cast<std::size_t>(i)];
            const int unit = SysPluginBattleNew::AddUnitByID(true, ship.m_DataID, quality, true, x, y, fleetId,
                                                             fleetId * 100 + i, 10000, 10000, 0, 0, 0, 0, 0, 0, 0, 0);
            if (unit == 0) continue;
            SysPluginBattleNew::SetUnitPlayerID(unit, kOwnPlayer);
            SysPluginBattleNew::SetUnitPolicy(unit, troop.policy);
            if (!fleet) {
                fleet = BattleInterface::AddFleet(fps, CampType::Attack, FriendType::Self, fleetId, MakeCell(x, y),
                                                  unit, ship.m_DataID);
                ExistFleetID.push_back(fleetId);
                // Captains join when the fleet is founded, so once per fleet and not once per
                // ship. An instance that cannot be found is passed over.
                const int captains = std::min(troop.m_CaptainArraySize, static_cast<int>(troop.m_CaptainArray.size()));
                for (int c = 0; c < captains; ++c) {
                    const Maybe<CaptainInstance> captain =
                        SysPluginCaptain::GetCaptainInstance(troop.m_CaptainArray.at(static_cast<std::size_t>(c)));
                    if (!captain) continue;
                    SysPluginBattleNew::AddCaptain(true, captain->m_DataID, kOwnPlayer, fleetId);
                    fleet->listCaptainID.push_back(static_cast<uint64_t>(captain->m_DataID));
                }
            } else {
                BattleInterface::AddShipDataToFleetData(fps, fleetId, unit, ship.m_DataID, MakeCell(x, y), fleet);
            }
            // Modules sit at the even indices of the array: slot s reads entry 2 * s, so slot 2
            // reads entry 4. A size of 7 gives 7 / 2 = 3 slots, and a 0 entry is an empty slot
            // whose number is not reused.
            for (int s = 0; s < ship.m_ModuleArraySize / 2 && 2 * s < static_cast<int>(ship.m_ModuleArray.size());
                 ++s) {
                const int module = ship.m_ModuleArray.at(static_cast<std::size_t>(2 * s));
                if (module != 0)
                    SysPluginBattleNew::AddWeaponByID(unit, module, SysPluginShip::GetModuleQuality(module), s);
            }
        }
    }
}

void PlayerPVERunning::Update() {
    Step(m_BI, false);
}

void PlayerPVERunning::Next() {
    Finish();
}
