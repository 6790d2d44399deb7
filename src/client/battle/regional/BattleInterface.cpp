/*
 * Picks one battle from static inputs when the scene starts, advances the matching run mode once a
 * frame, and turns the simulator's callbacks into action records filed in MainBattle under a
 * replay frame. A simulator round becomes a replay frame by adding the frames that earlier battles
 * used up. Events that fall before the viewer's join point are dropped or folded into catch-up
 * records. Handlers accept an event only for a unit whose creation went through the Add helpers,
 * so callbacks must be registered first and units created next, before the simulator reports on
 * them. The chosen mode and its inputs are static, so they are shared by the whole program and
 * cleared or consumed as the component starts and ends.
 */
#include "client/battle/regional/BattleInterface.h"

#include <algorithm>
#include <set>

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/regional/BattleLog.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "client/battle/regional/modes/ReportRunModes.h"
#include "client/battle/regional/modes/RunModes.h"
#include "client/battle/regional/objects/BattleShip.h"
#include "client/battle/regional/objects/Fleet.h"
#include "client/battle/regional/objects/SpaceStation.h"
#include "client/battle/regional/records/ActionDataFactory.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/startup/system/LinkSystem.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/DebugPanel.h"

REGISTER_COMPONENT(BattleInterface);

namespace {

/// The units that creation records were filed for: an event naming any other is skipped.
std::set<std::pair<int, int>> g_known;

// Without a MainBattle the record is silently dropped, so callers can file without checking. The
// frame given here is the key it is stored under; the frame inside the record was set by the
// factory and can differ, as with a death that is filed under one frame but carries the next.
void File(int fps, ActionRecord record) {
    if (MainBattle::instance) MainBattle::instance->AddActionDataToMgr(fps, std::move(record));
}

// Gives a label for log lines only. A missing battle or fleet yields an empty string, and a camp
// other than Attack reads as the defender.
std::string Side(int fleetId) {
    if (!MainBattle::instance) return "";
    const Ref<Fleet> fleet = MainBattle::instance->FindFleet(fleetId);
    if (!fleet) return "";
    return fleet->campType == CampType::Attack ? "攻擊方" : "防守方";
}

// Resolves the name in steps: live ship, design row by its TableId, then text by the row's name
// id. If any step comes up empty, the unit id is returned as digits, so a log line still
// identifies the ship.
std::string ShipName(int fleetId, int unitId) {
    if (MainBattle::instance) {
        if (const Ref<BattleShip> ship = MainBattle::instance->FindBattleShip(fleetId, unitId)) {
            if (const auto row = SysPluginData::GetNewShipData(ship->TableId)) {
                const std::string& name = SysPlugin::Sys_GetTextData(row->m_NameID);
                if (!name.empty()) return name;
            }
        }
    }
    return std::to_string(unitId);
}

}  // namespace

// Offset that turns a round of the current battle into a frame of the whole replay: with 300
// accumulated, round 12 plays at frame 312. With no run mode it is 0, so rounds and frames
// coincide.
int BattleInterface::Accumulated() {
    return m_RunningDelegate ? m_RunningDelegate->GetAccumulationRound() : 0;
}

// Join point that the CheckOn methods compare frames with. With no run mode it is 0, so an event
// at frame 0 or later is never late.
int BattleInterface::Passed() {
    return m_RunningDelegate ? m_RunningDelegate->GetPassedRound() : 0;
}

// Adding the same pair twice has no effect. Pairs are not removed when a unit dies or is recalled,
// only when RegisterHandlers clears the set.
void BattleInterface::Know(int fleetId, int unitId) {
    g_known.emplace(fleetId, unitId);
}

// The key is the ordered pair of fleet and unit, because a unit id alone does not say which fleet
// it belongs to. The event text is the subject of the logged sentence, which is why callers pass
// phrases such as "A move".
bool BattleInterface::Knows(int fleetId, int unitId, const char* event) {
    if (g_known.contains({fleetId, unitId})) return true;
    Debuger::LogWarning(engine::Concat("[BattleInterface] ", event, " of an unknown unit ", unitId, " of fleet ",
                                       fleetId, " is skipped"));
    return false;
}

// Copies both lists, so the caller's vectors need not outlive the call. A null list leaves an
// earlier hand-over in place, while a valid call replaces it. OnStarted consumes the data.
void BattleInterface::SetPvEData(const std::vector<TroopInfoPlugin>* troopInfo, const std::vector<FleetData>* enemyData,
                                 bool isWin, int startSec) {
    if (!troopInfo || !enemyData) return;
    m_PlayerPveData = std::make_unique<PlayerPvEData>(PlayerPvEData{*troopInfo, *enemyData, isWin, startSec});
}

// The fleet id alone decides the type; no object is looked up, so this works before the unit
// exists on the scene. It follows that a station has to be filed under the reserved fleet id, or
// its events are recorded as those of a ship.
BattleObjectType BattleInterface::GetBattleObjectType(int fleetId) {
    return fleetId == m_spaceStationFleetId ? BattleObjectType::eSpaceStation : BattleObjectType::eShip;
}

void BattleInterface::RegisterHandlers() {
    // Forgets the units of the previous battle so that their ids cannot match. A mode must
    // therefore register the handlers before it adds its units; doing it afterwards would wipe
    // them and every one of their events would be skipped.
    g_known.clear();
    SysPluginBattleNew::SetOnMoveCallback(CoreCallback<&BattleInterface::OnMove>);
    SysPluginBattleNew::SetOnAtkCallback(CoreCallback<&BattleInterface::OnAtk>);
    SysPluginBattleNew::SetOnSkillCallback(CoreCallback<&BattleInterface::OnSkill>);
    SysPluginBattleNew::SetOnBuffCallback(CoreCallback<&BattleInterface::OnBuff>);
    SysPluginBattleNew::SetOnHpUpdateCallback(CoreCallback<&BattleInterface::OnHpUpdate>);
}

// The order of the branches is the priority when several inputs are set: war report, player mail,
// plunder mail, PvE data, tutorial, debug. The state is not touched here, and OnFrame calls the
// mode's Start only once the state is Setting.
void BattleInterface::OnStarted() {
    BattleLog::NewLog();
    // Opened on its own, the scene starts the core and feeds it the tables first.
    if (!SysPlugin::instance) {
        // The tables are loaded only if the core itself initialises. Loading may still be in
        // progress when this method ends, which is why OnFrame waits for bLoadXMLFinish.
        const Ref<SysPlugin> hub = Node::Create("SysPlugin")->AddComponent<SysPlugin>();
        if (hub->Init() && hub->LoadXML) hub->LoadXML->Init();
    }
    // Read after the core may have been created above; without a core the start time falls back to
    // 0.
    const uint32_t now = SysPlugin::instance ? SysPlugin::GetServerTime() : 0;
    if (m_isWarBattleReport) {
        m_RunningDelegate = std::make_shared<BaseWarBattleReportRunning>(this);
        m_BattleTime.Time = now;
    } else if (m_PlayerMail) {
        // The exchange hands the mail to the mode and empties the static in one step, so a later
        // start cannot pick up the same mail again. The plunder branch does the same.
        m_RunningDelegate = std::make_shared<PlayerReportRunnging>(this, std::exchange(m_PlayerMail, nullptr));
        m_BattleTime.Time = now;
    } else if (m_PlayerPlunderMail) {
        m_RunningDelegate = std::make_shared<PlayerPlunderRunning>(this, std::exchange(m_PlayerPlunderMail, nullptr));
        m_BattleTime.Time = now;
        m_isUpdateMaxHPByFleet = true;
    } else if (m_PlayerPveData) {
        // The contents are moved into the mode before the holder is reset, since the reset
        // destroys the structure they are moved from.
        m_RunningDelegate = std::make_shared<PlayerPVERunning>(this, std::move(*m_PlayerPveData));
        m_PlayerPveData.reset();
        m_BattleTime.Time = now;
        m_isPlayerPveReport = true;
        m_isUpdateMaxHPByFleet = true;
    } else if (m_bTutorialMonsterBattle) {
        m_RunningDelegate = std::make_shared<TutorialMonsterRunning>(this);
        m_BattleTime.Time = now;
        m_isUpdateMaxHPByFleet = true;
    } else if (m_bDebugBattle) {
        m_RunningDelegate = std::make_shared<DebugRunnging>(this);
        m_BattleTime.Time = now;
        m_isUpdateMaxHPByFleet = true;
    } else {
        // No input was set, so the battle is left at once. The run mode stays null, and OnFrame
        // asks for the exit again if MainBattle is initialised by then.
        Debuger::LogWarning("没有要播放的战斗");
        if (MainBattle::instance) MainBattle::instance->ExitMainBattle();
    }
}

void BattleInterface::OnFrame() {
    // Holds the run mode back until the tables are loaded, because modes and handlers look up rows
    // in them. When there is no core or no loader there is nothing to wait for and the frame goes
    // on.
    if (SysPlugin::instance && SysPlugin::instance->LoadXML && !SysPlugin::instance->LoadXML->bLoadXMLFinish) return;
    if (!m_RunningDelegate) {
        // Leaves only once MainBattle has finished initialising; until then the check is repeated
        // each frame.
        if (MainBattle::instance && MainBattle::instance->bInited) MainBattle::instance->ExitMainBattle();
        return;
    }
    // One step is taken per frame. If Start changes the state to Update, the first Update call
    // comes on the next frame, because the state is read once here.
    switch (m_CurState) {
        case State::Setting: m_RunningDelegate->Start(); break;
        case State::Update: m_RunningDelegate->Update(); break;
        case State::End:
            Debuger::Log("State.End");
            // Set before Next so that Next runs once per End, and so that a mode which sets the
            // state again from inside Next, to play another battle, does not have its choice
            // overwritten.
            m_CurState = State::Idle;
            m_RunningDelegate->Next();
            break;
        case State::Idle: break;
    }
    if (engine::Input::Released(engine::Key::Space)) showGui_ = !showGui_;
    // The panel needs the toggle, the system debug switch and a live battle together. Comparing
    // with drawing_ means the callback is added or removed only when that result changes, rather
    // than once a frame.
    const bool draw = showGui_ && LinkSystem::GetSystemDebug() && MainBattle::instance;
    if (draw != drawing_) {
        drawing_ = draw;
        if (draw)
            ui::DebugPanel::Add({this, &BattleInterface::DrawDebug});
        else
            ui::DebugPanel::Remove({this, &BattleInterface::DrawDebug});
    }
}

void BattleInterface::DrawDebug() {
    // Keeps its own reference for the whole draw, so the battle stays valid while its lists are
    // walked.
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle) return;
    ui::DebugPanel::Label(engine::Concat(battle->CurFps(), " / ", Accumulated()));
    ui::DebugPanel::NewRow();
    std::string attackers = "Attackers:", defenders = "Defenders:";
    for (const Ref<Fleet>& fleet : battle->GetFleetList()) {
        if (!fleet) continue;
        // Sums the hull of the fleet's ships next to the list of them. Fleet 7 with ship 1 at 500
        // and ship 2 at 300 prints as 7:800[1|500,2|300,].
        int total = 0;
        std::string ships;
        for (const Ref<BattleShip>& ship : fleet->GetBattleShipList()) {
            if (!ship) continue;
            total += ship->Hp;
            ships += engine::Concat(ship->Id, "|", ship->Hp, ",");
        }
        (fleet->campType == CampType::Attack ? attackers : defenders) +=
            engine::Concat("\t", fleet->Id, ":", total, "[", ships, "]");
    }
    ui::DebugPanel::Label(attackers);
    ui::DebugPanel::NewRow();
    ui::DebugPanel::Label(defenders);
    ui::DebugPanel::NewRow();
    std::string reportAttackers = "Report attackers:", reportDefenders = "Report defenders:";
    for (const auto* list : {&battle->PlayerReportAtkFleetList, &battle->BaseReportAtkFleetList})
        for (const int id : *list) reportAttackers += engine::Concat("\t", id);
    for (const auto* list : {&battle->PlayerReportDefFleetList, &battle->BaseReportDefFleetList})
        for (const int id : *list) reportDefenders += engine::Concat("\t", id);
    ui::DebugPanel::Label(reportAttackers);
    ui::DebugPanel::NewRow();
    ui::DebugPanel::Label(reportDefenders);
    ui::DebugPanel::NewRow();
    ui::DebugPanel::Label(engine::Concat("Active Effect : ", EffectManager::Instance()->GetCurrentActiveEffectCount()));
}

void BattleInterface::OnDestroyed() {
    // The panel holds a callback to this object, so it has to be taken off before the object goes
    // away. drawing_ tells whether it is registered.
    if (drawing_) ui::DebugPanel::Remove({this, &BattleInterface::DrawDebug});
    m_warBattleReport.clear();
    m_PlayerMail = nullptr;
    m_PlayerPlunderMail = nullptr;
    m_PlayerPveData.reset();
    // The mode was built with a pointer to this component but is kept in a static, so it would
    // otherwise outlive the component it points to.
    m_RunningDelegate.reset();
    m_isWarBattleReport = m_bDebugBattle = false;
    m_endWartchWarMailId = 0;
    BattleLog::Stop();
}

// Files the fleet with its first ship and returns the same shared record, so that callers can
// append further ships after it has been filed. The fleet starts on the cell of that first ship.
Shared<CreateFleetData> BattleInterface::AddFleet(int fps, CampType campType, FriendType friendType, int fleetId,
                                                  GridCell grid, int shipId, int tableId) {
    const Shared<CreateFleetData> fleet =
        ActionDataFactory::MakeCreateFleetData(fps, campType, friendType, fleetId, grid);
    fleet->ships.push_back(ActionDataFactory::MakeCreateShipData(fps, fleetId, shipId, tableId, grid));
    Know(fleetId, shipId);
    File(fps, fleet);
    return fleet;
}

void BattleInterface::AddShipDataToFleetData(int fps, int fleetId, int id, int tableId, GridCell grid,
                                             const Shared<CreateFleetData>& fleet) {
    // With no fleet record the ship is neither added nor made known, so its later events are
    // skipped with a warning.
    if (!fleet) return;
    // Nothing is filed here: the ship travels inside the fleet's record and appears with it. The
    // append must happen before that record is released.
    fleet->ships.push_back(ActionDataFactory::MakeCreateShipData(fps, fleetId, id, tableId, std::move(grid)));
    Know(fleetId, id);
}

// Files the ship as a record of its own, for a ship that does not travel in a fleet's creation
// record.
void BattleInterface::AddSingleShip(int fps, int fleetId, int id, int tableId, GridCell grid) {
    Know(fleetId, id);
    File(fps, ActionDataFactory::MakeCreateShipData(fps, fleetId, id, tableId, std::move(grid)));
}

Shared<CreateSpaceStationData> BattleInterface::AddSpaceStation(int fps, CampType campType, FriendType friendType,
                                                                std::string spaceName, int64_t playerID, int fleetId,
                                                                int id, int tableId, GridCell grid, uint8_t baseFlag,
                                                                uint8_t baseLv) {
    const auto station =
        ActionDataFactory::MakeCreateSpaceStationData(fps, campType, friendType, std::move(spaceName), playerID,
                                                      fleetId, id, tableId, std::move(grid), baseFlag, baseLv);
    Know(fleetId, id);
    File(fps, station);
    return station;
}

void BattleInterface::SetShipRevoke(int fps, int fleetID, int shipId, BattleObjectType type) {
    File(fps, ActionDataFactory::MakeRevokeData(fps, fleetID, shipId, type, 1, 0));
}

// Walks up to ten recall slots and stops at the first id that is not positive. Slots 12, 15, 0, 20
// recall fleets 12 and 15, and 20 is not reached. If the first slot is already empty, the method
// returns without touching the maximum hit points.
void BattleInterface::RecallFleetInfo(int fps, const BaseWarBattleReport& report) {
    // The list is copied once before the loop, so the lookups below work on a fixed set of fleets.
    const std::vector<Ref<Fleet>> fleets =
        MainBattle::instance ? MainBattle::instance->GetFleetList() : std::vector<Ref<Fleet>>{};
    constexpr int kMostRecalls = 10;
    for (int i = 0; i < kMostRecalls; ++i) {
        const int fleetId = report.GetRecallFleetId(i);
        if (fleetId <= 0) {
            if (i == 0) return;
            break;
        }
        // The simulator is told for each recalled id, whether or not the fleet has an object on
        // the scene.
        SysPluginBattleNew::ProcessBattleRecallFleet(fleetId);
        const auto fleet = std::ranges::find_if(fleets, [&](const Ref<Fleet>& f) { return f && f->Id == fleetId; });
        if (fleet == fleets.end()) {
            // No fleet object exists to list ships from, so one record covers the whole fleet,
            // with -1 in place of a ship id. It is filed under this frame but carries the next
            // one.
            File(fps, ActionDataFactory::MakeRevokeData(fps + 1, fleetId, -1, BattleObjectType::eFleet, 1, 0));
            continue;
        }
        // A fleet on the scene leaves ship by ship, with one revoke record for each.
        for (const Ref<BattleShip>& ship : (*fleet)->GetBattleShipList()) {
            if (ship) SetShipRevoke(fps, fleetId, ship->Id, GetBattleObjectType(fleetId));
        }
    }
    if (MainBattle::instance) MainBattle::instance->SetMaxHP(report);
}

void BattleInterface::SaveGetTroopInfo(int round) {
    BattleLog::Save(engine::Concat("\n====== 获取新数据 ======= Round-", round, "\n"));
}

// Round is the simulator's own count and fps the replay frame: round 20 after 300 accumulated
// frames logs fps-320. Without a battle, hull and shield are logged as -1, which keeps the line's
// layout intact.
void BattleInterface::SaveSpaceStationLog(int round) {
    const Ref<MainBattle> battle = MainBattle::instance;
    BattleLog::Save(engine::Concat("[新阶段主城数据--]:Round-", round, "|fps-", round + Accumulated(), "|fleetID-",
                                   m_spaceStationFleetId, "|Hp-",
                                   battle ? battle->GetSpaceStationHp(m_spaceStationFleetId) : -1, "|Shield-",
                                   battle ? battle->GetSpaceStationShield(m_spaceStationFleetId) : -1));
}

void BattleInterface::SaveBornInfo(int nRound, int nFleetId, int nId, int posX, int posY) {
    BattleLog::Save(engine::Concat("[创建飞船 --]:Round-", nRound, "|fps-", nRound + Accumulated(), "|fleetID-",
                                   nFleetId, "|id-", nId, "|X:-", posX, "|Y:-", posY));
}

void BattleInterface::AddTestSpaceStation(int fleetId, int tableId, CampType camp, FriendType friendType, GridCell cell,
                                          uint8_t baseFlag, uint8_t baseLv) {
    // The simulator hands out the unit id, so it has to be asked first. The record must carry that
    // same id, or later events would not match a known unit. The cell is also read here before it
    // is moved into the record below.
    const int unit =
        SysPluginBattleNew::AddUnitByID(camp == CampType::Attack, tableId, 1, true, cell->x, cell->y, fleetId, 0,
                                        kFullCondition, kFullCondition, 0, 0, 0, 0, 0, 0, 0, 0);
    AddSpaceStation(0, camp, friendType, "", 0, fleetId, unit, tableId, std::move(cell), baseFlag, baseLv);
}

void BattleInterface::AddTestData_Bundle(int bundle, int fleetId, CampType camp, FriendType friendType, GridCell cell) {
    struct Ship {
        // Offset from the start cell, and the design id that serves as the ship's table id.
        int dx, dy, design;
    };
    static const std::vector<Ship> kBundles[] = {
        {{0, 0, 1001},
         {1, 0, 1001},
         {2, 0, 1041},
         {0, 1, 2001},
         {1, 1, 2001},
         {2, 1, 2021},
         {0, 2, 3001},
         {1, 2, 3001},
         {2, 2, 3041}},
        {{0, 0, 1021},
         {1, 0, 1021},
         {2, 0, 1041},
         {0, 1, 2021},
         {1, 1, 2021},
         {2, 1, 2061},
         {0, 2, 3021},
         {1, 2, 3021},
         {2, 2, 3041}},
        {{0, 0, 1041},
         {1, 0, 1041},
         {2, 0, 1001},
         {0, 1, 2041},
         {1, 1, 2041},
         {2, 1, 2001},
         {0, 2, 3041},
         {1, 2, 3041},
         {2, 2, 3001}},
        {{0, 0, 3001}, {1, 1, 3021}, {1, 2, 3041}, {2, 2, 3061}, {0, 2, 3081}, {2, 0, 3101}},
        {{0, 0, 3001},
         {1, 0, 3001},
         {2, 0, 3001},
         {0, 1, 3001},
         {1, 1, 3001},
         {2, 1, 3001},
         {0, 2, 3001},
         {1, 2, 3001},
         {2, 2, 3001}},
    };
    // Bundles count from 1 while the array counts from 0. The upper bound is written by hand and
    // has to change together with the number of entries above.
    if (bundle < 1 || bundle > 5) return;
    Shared<CreateFleetData> fleet;
    for (const Ship& ship : kBundles[bundle - 1]) {
        // Each offset is added to the start cell. Bundle 4 started at (10, 5) places its ships at
        // (10, 5), (11, 6), (11, 7), (12, 7), (10, 7) and (12, 5).
        const GridCell at = MakeCell(cell->x + ship.dx, cell->y + ship.dy);
        const int unit =
            SysPluginBattleNew::AddUnitByID(camp == CampType::Attack, ship.design, 1, true, at->x, at->y, fleetId, 0,
                                            kFullCondition, kFullCondition, 0, 0, 0, 0, 0, 0, 0, 0);
        // The first ship creates and files the fleet record; the others are appended to that
        // shared record, so the bundle arrives as one fleet at frame 0.
        if (!fleet)
            fleet = AddFleet(0, camp, friendType, fleetId, at, unit, ship.design);
        else
            AddShipDataToFleetData(0, fleetId, unit, ship.design, at, fleet);
    }
}

// With 0 accumulated and 100 passed, round 100 is played normally and round 99 is late. A late
// move is not replayed: the unit's position is rewritten in the records already filed, one lock
// record is filed just after the join point, and false tells OnMove to file nothing more.
bool BattleInterface::CheckOnMove(int round, const BattleRecordMove& rec) {
    const int passed = Passed();
    if (round + Accumulated() >= passed) return true;
    if (!MainBattle::instance) return false;
    // Goes through the records of every filed frame and writes through their shared cells, so the
    // fleet record that brings the ship in already places it where the move ended. Fleet and unit
    // are both compared.
    for (const auto& [frame, records] : MainBattle::instance->ShipActions()) {
        for (const ActionRecord& record : records) {
            if (record->fleetId != rec.UnitFleetID) continue;
            if (const auto fleet = record.As<CreateFleetData>()) {
                if (fleet->id == rec.UnitID) *fleet->grid = {rec.Px, rec.Py};
                for (const auto& ship : fleet->ships) {
                    if (ship->id != rec.UnitID) continue;
                    *ship->grid = {rec.Px, rec.Py};
                    Debuger::Log(
                        engine::Concat("reset pos:", rec.UnitID, ",", rec.UnitFleetID, "[", rec.Px, ",", rec.Py, "]"));
                }
            } else if (const auto lock = record.As<LockData>(); lock && lock->id == rec.UnitID) {
                *lock->targetPos = {rec.Px, rec.Py};
            }
        }
    }
    // Gives the unit its latest lock on the first frame after the join point.
    File(passed + 1, ActionDataFactory::MakeLockData(passed + 1, rec, GetBattleObjectType(rec.UnitFleetID)));
    return false;
}

// A late attack is dropped with no catch-up record. With 300 accumulated and 320 passed, round 20
// gives frame 320 and is kept, while round 19 is dropped.
bool BattleInterface::CheckOnAtk(int round, const BattleRecordAtk&) {
    return round + Accumulated() >= Passed();
}

bool BattleInterface::CheckOnSkill(int round, const BattleRecordSkill&) {
    return round + Accumulated() >= Passed();
}

// Skills and buffs follow the same rule as attacks: at or after the join point they are played,
// before it they leave no trace.
bool BattleInterface::CheckOnBuff(int round, const BattleRecordBuff&) {
    return round + Accumulated() >= Passed();
}

// Of the late changes only a fatal one matters. One that leaves at least 1 hit point is dropped,
// while a death is filed just after the join point so that the viewer does not see a destroyed
// unit alive.
bool BattleInterface::CheckOnHpUpdate(int round, const BattleRecordHpUpdate& rec) {
    const int passed = Passed();
    if (round + Accumulated() >= passed) return true;
    if (rec.HP >= 1) return false;
    const BattleObjectType type = GetBattleObjectType(rec.UnitFleetID);
    const Ref<BattleObject> unit =
        MainBattle::instance ? MainBattle::instance->FindBattleObject(rec.UnitFleetID, rec.UnitID, type) : nullptr;
    // A unit that is not on the scene yet also gets the death record; only one already marked dead
    // is left out.
    if (!unit || !unit->bDead)
        File(passed + 1, ActionDataFactory::MakeDeadActionData(passed + Accumulated() + 1, rec.UnitFleetID, rec.UnitID,
                                                               type, 1, 0));
    return false;
}

void BattleInterface::OnMove(int round, BattleRecordMove rec) {
    // The order of the tests matters: CheckOnMove rewrites filed records, so it must not run for
    // an unknown unit. This also means that a late event of an unknown unit is still logged.
    if (!Knows(rec.UnitFleetID, rec.UnitID, "A move") || !CheckOnMove(round, rec)) return;
    const int frame = round + Accumulated();
    File(frame, ActionDataFactory::MakeLockData(frame, rec, GetBattleObjectType(rec.UnitFleetID)));
}

void BattleInterface::OnAtk(int round, BattleRecordAtk rec) {
    if (!Knows(rec.AttackerFleetID, rec.AttackerID, "An attack") || !CheckOnAtk(round, rec)) return;
    const int frame = round + Accumulated();
    const BattleObjectType type = GetBattleObjectType(rec.AttackerFleetID);
    if (MainBattle::instance) {
        const Ref<BattleObject> attacker =
            MainBattle::instance->FindBattleObject(rec.AttackerFleetID, rec.AttackerID, type);
        // A missing or dead attacker gets no target and no log line, yet the attack record below
        // is filed all the same.
        if (attacker && !attacker->bDead) {
            if (BattleLog::SAVELOG) {
                BattleLog::Save(
                    type == BattleObjectType::eSpaceStation
                        ? engine::Concat("[鎖定]空間站 鎖定目標:", Side(rec.TargetFleetID), "艦隊編號[",
                                         rec.TargetFleetID, "]船艦[", ShipName(rec.TargetFleetID, rec.TargetID), "]")
                        : engine::Concat("[鎖定]", Side(rec.AttackerFleetID), "艦隊編號[", rec.AttackerFleetID,
                                         "]船艦[", ShipName(rec.AttackerFleetID, rec.AttackerID),
                                         "] 鎖定目標:", Side(rec.TargetFleetID), "艦隊編號[", rec.TargetFleetID,
                                         "]船艦[", ShipName(rec.TargetFleetID, rec.TargetID), "]"));
            }
            // Applied to the live object at once, when the event arrives, while the filed record
            // waits for its frame.
            attacker->SetAtkTarget(rec.TargetFleetID, rec.TargetID);
        }
    }
    File(frame, ActionDataFactory::MakeAttackData(frame, rec, type, 0.3f, 0));
}

// Turns a station's skill into an optional rotation record followed by the skill record. The log
// line is written before the lookups, so an unknown skill still shows up there, with an empty
// name.
void BattleInterface::OnSkill(int round, BattleRecordSkill rec) {
    if (!Knows(rec.CastFleetID, rec.CastUnitID, "A skill") || !CheckOnSkill(round, rec)) return;
    const int frame = round + Accumulated();
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(rec.SkillID);
    if (BattleLog::SAVELOG)
        BattleLog::Save(engine::Concat(
            "[技能]", Side(rec.CastFleetID), "艦隊編號", rec.CastFleetID, "對", Side(rec.TargetFleetID),
            rec.TargetFleetID, "施放技能:", skill ? SysPlugin::Sys_GetTextData(skill->m_NameID) : std::string()));
    if (!skill) {
        Debuger::LogWarning(engine::Concat("[BattleInterface] A skill of unknown id ", rec.SkillID, " is skipped"));
        return;
    }
    const Maybe<NewEffect> effect = SysPluginData::GetNewEffect(skill->m_NewEffectID);
    const Ref<MainBattle> battle = MainBattle::instance;
    // The effect row serves only as a condition here: a skill without one files nothing, and the
    // skill record is built from the event itself.
    if (!effect || !battle) return;
    const Ref<SpaceStation> station = battle->FindSpaceStation(rec.CastFleetID, rec.CastUnitID);
    // Only a space station gets this far, so a skill cast by a ship ends here after its log line.
    if (!station) return;
    const BattleObjectType type = GetBattleObjectType(rec.CastFleetID);
    if (!station->IsRotating()) {
        const Ref<BattleObject> target =
            battle->FindBattleObject(rec.TargetFleetID, rec.TargetID, GetBattleObjectType(rec.TargetFleetID));
        if (target) {
            // Raised when the turn is filed rather than when it plays, so that further skills or
            // attacks arriving meanwhile do not file a second turn. OnAttack uses the same flag.
            // If the target cannot be found the turn is left out, but the skill is still filed.
            station->SetRotating(true);
            File(frame, ActionDataFactory::MakeRotationData(
                            frame, rec.CastFleetID, rec.CastUnitID, rec.TargetFleetID, rec.TargetID,
                            MakeCell(target->m_gridCoordinate->x, target->m_gridCoordinate->y), 0.9f, type));
        }
    }
    File(frame, ActionDataFactory::MakeSkillData(frame, rec, type, 1, 0));
}

void BattleInterface::OnBuff(int round, BattleRecordBuff rec) {
    if (!Knows(rec.CastFleetID, rec.CastID, "A buff") || !CheckOnBuff(round, rec)) return;
    const int frame = round + Accumulated();
    if (BattleLog::SAVELOG) {
        // Looked up for the log text only. Unlike a skill, a buff with an unknown id is still
        // filed.
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(rec.BuffID);
        BattleLog::Save(engine::Concat("[增益]", Side(rec.CastFleetID), "艦隊編號", rec.CastFleetID, "對",
                                       Side(rec.TargetFleetID), rec.TargetFleetID, "施放BUFF",
                                       buff ? SysPlugin::Sys_GetTextData(buff->m_NameID) : std::string(),
                                       "(BUFFID=", rec.BuffID, ")"));
    }
    File(frame, ActionDataFactory::MakeBuffData(frame, rec, GetBattleObjectType(rec.CastFleetID), 1, 0));
}

void BattleInterface::OnHpUpdate(int round, BattleRecordHpUpdate rec) {
    if (!Knows(rec.UnitFleetID, rec.UnitID, "A hit-point change")) return;
    // A replay that keeps to its report's losses spares a ship the report has living; it keeps its last hull.
    if (rec.HP < 1 && MainBattle::instance && !MainBattle::instance->AdmitsDeath(rec.UnitFleetID, rec.UnitID)) return;
    // Comes after the test for an admitted death because this check can itself file a death for a
    // late event, which would destroy a ship that the replay is meant to spare.
    if (!CheckOnHpUpdate(round, rec)) return;
    const int frame = round + Accumulated();
    const BattleObjectType type = GetBattleObjectType(rec.UnitFleetID);
    // Filed for a fatal change too, so the hull reaches its last value before the death record
    // that follows.
    File(frame, ActionDataFactory::MakeHpUpdateData(frame, rec, type));
    if (rec.HP > 0) return;
    if (MainBattle::instance) {
        const Ref<BattleObject> unit = MainBattle::instance->FindBattleObject(rec.UnitFleetID, rec.UnitID, type);
        // Avoids a second death for a unit that is already dead.
        if (unit && unit->bDead) return;
    }
    // Carries the frame after the hit-point change: an event at frame 320 files both records under
    // 320, with 321 inside the death.
    File(frame, ActionDataFactory::MakeDeadActionData(frame + 1, rec.UnitFleetID, rec.UnitID, type, 1, 0));
}

// Rebuilds the simulator's form of the attack from the released record and passes it to the
// overload below. The follow-up records go under data.fps, the record's own frame, not under the
// frame given as argument.
void BattleInterface::OnAttack(int fps, const AttackData& data) {
    BattleRecordAtk rec;
    rec.AttackerID = data.id;
    rec.AttackerFleetID = data.fleetId;
    rec.TargetID = data.targetData.id;
    rec.TargetFleetID = data.targetData.fleetId;
    rec.ModuleID = data.moduleId;
    rec.ModuleQuality = data.quality;
    rec.AtkTime = data.atkTime;
    OnAttack(data.fps, rec);
    (void)fps;
}

// Finds the effect through a chain of tables: module id to module, the module's group and the
// attack's quality to a quality row, and that row to the effect. A missing link, or a unit without
// a grid cell, ends the method with nothing filed. The attacker's cell is needed only for that
// test.
void BattleInterface::OnAttack(int fps, const BattleRecordAtk& rec) {
    GridCell attackerCell, targetCell;
    if (!MainBattle::GetBattleObjectGrid(rec.AttackerFleetID, rec.AttackerID, attackerCell) ||
        !MainBattle::GetBattleObjectGrid(rec.TargetFleetID, rec.TargetID, targetCell))
        return;
    const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(rec.ModuleID);
    if (!module) return;
    // Looked up by the module's group and not its own id, so modules of one group share the row
    // for a given quality.
    const Maybe<NewModuleQuality> quality = SysPluginData::GetNewModuleQuality(module->m_Group, rec.ModuleQuality);
    if (!quality) return;
    const Maybe<NewEffect> effect = SysPluginData::GetNewEffect(quality->m_NewEffectID);
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!effect || !battle) return;
    const Ref<SpaceStation> station = battle->FindSpaceStation(rec.AttackerFleetID, rec.AttackerID);
    if (!station) return;
    if (!station->IsRotating()) {
        // Shares the flag with OnSkill, so a turn already under way is not filed again; the effect
        // below is filed either way.
        station->SetRotating(true);
        File(fps, ActionDataFactory::MakeRotationData(fps, rec.AttackerFleetID, rec.AttackerID, rec.TargetFleetID,
                                                      rec.TargetID, MakeCell(targetCell->x, targetCell->y), 0.9f,
                                                      GetBattleObjectType(rec.AttackerFleetID)));
    }
    if (BattleLog::SAVELOG)
        BattleLog::Save(
            engine::Concat("[攻擊]空間站 攻擊目標:艦隊編號[", rec.TargetFleetID, "]船艦編號[", rec.TargetID, "]"));
    File(fps, ActionDataFactory::MakeCreateEffectData(fps, rec, module, effect, 1, engine::Random::Global().Value()));
}
