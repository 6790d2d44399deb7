/*
 * Plays a battle from action records filed by frame number. OnFixedStep releases one frame at a
 * time, and ReflashShipData turns its records into actions queued on the battle, a fleet, a ship
 * or another object. OnFrame ticks those objects, removes the dead ones and refreshes the hull
 * shown on the HUD. Both loops rest while bInited is false. Once bBattleFinished is set, the end
 * waits for the queues to run out, for the stations to fall or for a time limit, and then
 * EndBattle shows the result and clears the field.
 */
#include "client/battle/regional/MainBattle.h"

#include <algorithm>
#include <cmath>

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/regional/BattleLog.h"
#include "client/battle/regional/GridCtrl.h"
#include "client/battle/regional/camera/PlayerBattleLockTouch.h"
#include "client/battle/regional/effects/EffectControllers.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "client/battle/regional/hud/MainBattleUI.h"
#include "client/battle/regional/records/ActionDataFactory.h"
#include "client/ui/foundation/UIManager.h"

#include "client/battle/regional/objects/BattleShip.h"
#include "client/battle/regional/objects/Fleet.h"
#include "client/battle/regional/objects/SpaceStation.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/SysPluginMail.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/WorldText.h"

REGISTER_COMPONENT(MainBattle, {"ShowGridClew", &MainBattle::ShowGridClew});

namespace {

// The m_ShipType of a monster's station. AddSpaceStation also assumes it when the station has no
// data row.
constexpr int kMonster = 4;

}  // namespace

void MainBattle::OnCreated() {
    instance = this;
    Init();
}

void MainBattle::OnStarted() {
    _roundCount = _curFPS = 0;
    _runTime = 0;
    // Init has already looked for the control; this second search only matters when it found none.
    if (!_uiCtrl) _uiCtrl = GetNode()->FindInChildren<MainBattleUiCtrl>(true);
    if (_uiCtrl) _uiCtrl->SetUp();
}

void MainBattle::OnDisabled() {
    Clear();
    // Only the battle that still holds the pointer clears it, so a newer one that has already
    // taken its place stays reachable.
    if (instance.Get() == this) instance = nullptr;
}

void MainBattle::Init() {
    EffectManager::Instance()->SetUp();
    InitMaterial();
    // The starting pose is taken here, before the battle moves the camera. ResetCamera returns to
    // it and CameraAtStart compares with it.
    if (m_camera) {
        m_cameraPos = m_camera->GetNode()->Position();
        m_cameraRotation = m_camera->GetNode()->Rotation();
    }
    if (!_uiCtrl) _uiCtrl = GetNode()->FindInChildren<MainBattleUiCtrl>(true);
    if (!_battleInterface) _battleInterface = GetNode()->FindInChildren<BattleInterface>(true);
    InitGrid();
    // Last, because it empties the lists and sends the battle interface to its Setting state, for
    // which the interface must have been found above.
    ResetBattle();
}

void MainBattle::InitMaterial() {
    const auto load = [](std::string_view path) { return LoadPart<engine::Material>(path); };
    m_spaceStationSmokeMat = load("RegionalWar/Materials/mat_home_smoke");
    m_spaceStationFireMat = load("RegionalWar/Materials/mat_home_fire");
    // The positions carry the meaning: 0 is the buff material, 1 the debuff and 2 the skill in
    // use.
    m_shipBuffMats = {load("Effect/StarWarEffect/Materials/mat_buff_01"),
                      load("Effect/StarWarEffect/Materials/mat_debuff_01"),
                      load("Effect/StarWarEffect/Materials/mat_skill_use_01")};
}

void MainBattle::InitGrid() {
    m_grid.Init(m_row, m_col, m_gridWidth, m_gridHeight, m_shipHeight);
    if (m_gridCtrl) {
        m_gridCtrl->SetUp(m_camera);
        m_gridCtrl->SetGrid(m_row, m_col, m_gridWidth, m_gridHeight);
    }
    SysPluginBattleNew::GetBattleFieldCenterPos(_battleFieldCenter.x, _battleFieldCenter.y);
}

// Brings the counters, flags and lists back to the state before a battle. bInited stays false, so
// neither loop does anything until it is set again.
void MainBattle::ResetBattle() {
    _roundCount = _curFPS = 0;
    _runTime = 0;
    // Has to be above zero, since OnFixedStep returns at once for a frame length of zero or less.
    _runTotalTime = 1;
    bInited = bBattleFinished = false;
    m_FinishedFor = 0;
    m_HadStations = false;
    m_Followed.clear();
    isStartCamOver_ = false;
    ClearMgr();
    if (_battleInterface) _battleInterface->SetCurState(BattleInterface::State::Setting);
}

// Tears down every effect, fleet, bullet and station and drops the records not yet played.
// ResetBattle, EndBattle and ExitMainBattle share it, and on empty lists it does no harm.
void MainBattle::ClearMgr() {
    EffectManager::Instance()->Clear();
    while (!_fleetMgr.empty()) {
        const Ref<Fleet> fleet = _fleetMgr.front();
        // The fleet leaves the list before its teardown, so a search made meanwhile no longer
        // finds it. The local reference keeps it alive until the end of the pass.
        _fleetMgr.erase(_fleetMgr.begin());
        if (!fleet) continue;
        fleet->RemoveAllShip();
        fleet->Destory();
    }
    for (auto* list : {&_bulletMgr}) {
        // The member list is emptied first and the loop runs over the old content, so a Destory
        // that takes an object out of the member list cannot disturb the loop.
        for (const Ref<Bullet>& bullet : std::exchange(*list, {})) {
            if (bullet) bullet->Destory();
        }
    }
    for (const Ref<SpaceStation>& station : std::exchange(_spaceStationMgr, {})) {
        if (station) station->Destory();
    }
    _shipActions.clear();
    _battleShipColliderMap.clear();
    _spaceStationColliderMap.clear();
}

// Only lets go of the references, without calling Destory as ClearMgr does; it serves the moment
// when the battle itself is disabled.
void MainBattle::Clear() {
    BehaviorObject::Clear();
    _fleetMgr.clear();
    _bulletMgr.clear();
    _spaceStationMgr.clear();
    _shipActions.clear();
}

void MainBattle::ResetCamera() {
    if (!m_camera) return;
    m_camera->GetNode()->SetPosition(m_cameraPos);
    m_camera->GetNode()->SetRotation(m_cameraRotation);
}

// Whether the camera still has the pose that Init recorded, within a small tolerance. Without a
// camera there is nothing to return, so the answer is yes.
bool MainBattle::CameraAtStart() const {
    if (!m_camera) return true;
    constexpr float kSame = 1e-3f;
    const Ref<Node> node = m_camera->GetNode();
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.999 lets through a turn of
    // about five degrees.
    return Vec3::Distance(node->Position(), m_cameraPos) < kSame &&
           std::abs(Quat::Dot(node->Rotation(), m_cameraRotation)) > 1 - kSame;
}

// Records of one frame are released in the order in which they were filed. A frame that has
// already been released is not visited again, so fps must not lie behind _curFPS.
void MainBattle::AddActionDataToMgr(int fps, ActionRecord data) {
    _shipActions[fps].push_back(std::move(data));
}

// Looks only in the given frame and takes the first record of a fleet object with that id. A frame
// without records, or without a match, gives null. Once the frame is released its records are
// gone, so the search has to come before that.
Shared<CreateFleetData> MainBattle::FindCreateFleetData(int fleetId, int fps) const {
    const auto frame = _shipActions.find(fps);
    if (frame == _shipActions.end()) return nullptr;
    for (const ActionRecord& record : frame->second) {
        if (record->fleetId == fleetId && record->eObjectType == BattleObjectType::eFleet)
            return record.As<CreateFleetData>();
    }
    return nullptr;
}

void MainBattle::OnFixedStep() {
    // Also keeps the subtraction below meaningful, which needs a positive frame length.
    if (!bInited || _runTotalTime <= 0) return;
    _runTime += engine::Time::kFixedStep;
    if (_runTime < _runTotalTime) return;
    // The first frame is released with the count at 0, so its creations are queued before this
    // point. The loading cover goes, and the opening camera takes over, when the second frame is
    // due.
    if (_roundCount == 1 && FlowMgr::instance) {
        if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) hud->SetIconIsSelfAtk(selfForce);
        FlowMgr::instance->BigLoadingEnd();
        if (m_camera && m_startCam) {
            m_camera->GetNode()->SetActive(false);
            m_startCam->SetActive(true);
        }
    }
    // Subtracting keeps the part that ran over: with a frame length of 1, a time of 1.01 leaves
    // 0.01 for the next frame, so small overruns do not add up to a delay.
    _runTime -= _runTotalTime;
    ReflashShipData();
    // Moves on after the release, so the end check below counts only frames that are still ahead
    // as waiting.
    ++_curFPS;
    ++_roundCount;
    m_FinishedFor = bBattleFinished ? m_FinishedFor + engine::Time::kFixedStep : 0;
    // An action that never finishes must not hold the end page back for ever.
    constexpr float kLongestEnding = 10;
    if (bBattleFinished && (IsAllBevFinsied() || IsAllStationDead() || m_FinishedFor > kLongestEnding)) EndBattle();
}

// Releases the records of the current frame. The performer is the object whose queue takes the
// action, and the object is what the action works on; for the creation of a ship, fleet, station
// or effect the object stays null, as nothing exists yet.
void MainBattle::ReflashShipData() {
    const auto frame = _shipActions.find(_curFPS);
    if (frame == _shipActions.end()) return;
    // Records filed for this frame while it is released are released in the same pass.
    for (std::size_t i = 0; i < frame->second.size(); ++i) {
        // Held by value, because filing another record for this frame can move the vector's
        // storage and leave a reference dangling.
        const ActionRecord record = frame->second[i];
        Ref<BehaviorObject> performer;
        Ref<BattleObject> object;
        if (record->eAction == ActionType::eCreate) {
            switch (record->eObjectType) {
                // A new ship cannot perform its own creation, so its fleet does, which must
                // therefore have been created in an earlier step.
                case BattleObjectType::eShip: performer = FindFleet(record->fleetId); break;
                case BattleObjectType::eBullet:
                    // For a new bullet the record's id names the ship that fires it, not the
                    // bullet.
                    object = FindBattleObject(record->fleetId, record->id, BattleObjectType::eShip);
                    performer = object;
                    break;
                case BattleObjectType::eFleet:
                case BattleObjectType::eSpaceStation:
                case BattleObjectType::eEffect: performer = this; break;
            }
        } else if (record->eAction == ActionType::eAttack) {
            // Attacks go straight to the battle interface with their frame and take no place in a
            // queue here.
            if (const Shared<AttackData> attack = record.As<AttackData>())
                BattleInterface::OnAttack(record->fps, *attack);
            continue;
        } else if (record->eAction == ActionType::eRevoke && record->eObjectType == BattleObjectType::eFleet) {
            // A fleet is not among the types that FindBattleObject knows, so its withdrawal is
            // passed on as actions for its ships.
            if (const Ref<Fleet> fleet = FindFleet(record->fleetId)) fleet->AddShipsRevokeAction(record->fps);
            continue;
        } else {
            object = FindBattleObject(record->fleetId, record->id, record->eObjectType);
            performer = object;
        }
        // The performer may have died or left before its frame came; the record is then dropped
        // and the others go on.
        if (!performer) continue;
        performer->AddAction(ActionFactory::GetActionBehavior(record->eAction),
                             ActionFactory::MakeAction(object, record));
    }
    // The whole frame goes, whether its records were used or dropped, so that it no longer counts
    // as something to play.
    _shipActions.erase(_curFPS);
}

// Whether nothing is left to see: no running effect, no frame ahead, no reported loss still
// standing and no busy queue. OnFixedStep asks this only after the battle is finished.
bool MainBattle::IsAllBevFinsied() const {
    // A record filed for a frame already past is never played, and does not hold the end.
    const bool toPlay = std::ranges::any_of(_shipActions, [this](const auto& frame) { return frame.first >= _curFPS; });
    if (EffectManager::Instance()->GetCurrentActiveEffectCount() > 0 || toPlay) return false;
    // A ship counted among a report's losses falls before the end, whatever its queues say.
    for (const auto& [fleetId, followed] : m_Followed) {
        // The quota lists the ships that are to fall, and Fallen counts those that have. With 3
        // listed and 2 down the battle goes on.
        if (Fallen(fleetId, followed) < static_cast<int>(followed.quota.Fallen().size())) return false;
    }
    for (const Ref<Fleet>& fleet : _fleetMgr) {
        // The fleet's own queue and those of its ships are separate, and both have to be empty.
        if (fleet && (!fleet->bBevFinished() || !fleet->IsAllShipBevFinished())) return false;
    }
    for (const Ref<Bullet>& bullet : _bulletMgr) {
        if (bullet && !bullet->bBevFinished()) return false;
    }
    for (const Ref<SpaceStation>& station : _spaceStationMgr) {
        if (station && !station->bBevFinished()) return false;
    }
    return true;
}

// Only a battle that had stations ends with them: one without any plays its fleets' last shots and deaths first.
bool MainBattle::IsAllStationDead() const {
    if (EffectManager::Instance()->GetCurrentActiveEffectCount() > 0) return false;
    // The list is also empty in a battle that never had a station, so the flag set by
    // AddSpaceStation has to tell the two cases apart.
    return m_HadStations && _spaceStationMgr.empty();
}

void MainBattle::EndBattle() {
    BattleLog::Save(engine::Concat("End Battle ===== ", _curFPS, " round : ", _roundCount));
    // Cleared before anything else is shown, so that neither loop runs on and ends the battle a
    // second time.
    bInited = false;
    if (!_uiCtrl) return;
    SysPluginBattleNew::UpdateBattleEnd();
    // A battle that finishes within its first frame never reaches the place in OnFixedStep that
    // lifts the loading cover, so it is lifted here as well.
    if (FlowMgr::instance) FlowMgr::instance->BigLoadingEnd();
    _uiCtrl->ShowEnd(true, bAtkWin);
    // The end page is opened first, while the fleets are still there, and the field is emptied
    // afterwards.
    ClearMgr();
}

void MainBattle::OnFrame() {
    if (!bInited) return;
    Tick(engine::Time::Delta());
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance(); hud && m_camera && m_stationNode) {
        const Vec3 camera = m_camera->GetNode()->Position();
        const Vec3 station = m_stationNode->Position();
        const Vec3 forward = m_camera->GetNode()->Forward();
        // The arrow works on the ground plane, so height is left out: the first pair is the
        // camera's offset from the station, the second the direction in which it looks.
        hud->UpdateArrowPos({camera.x - station.x, camera.z - station.z}, {forward.x, forward.z});
    }
    // Comes after Tick, so the values shown already reflect this frame's hits and removals.
    UpdateMaxHP();
}

void MainBattle::Tick(float time) {
    BehaviorObject::Tick(time);
    // While the opening camera is active its time is counted here. When the duration is reached
    // the battle camera returns, and only then do the ships and stations present get their hull
    // displays.
    if (m_startCam && m_startCam->IsActiveInHierarchy()) {
        if (m_currentTime >= m_startDuration) {
            m_currentTime = 0;
            m_startCam->SetActive(false);
            if (m_camera) m_camera->GetNode()->SetActive(true);
            isStartCamOver_ = true;
            CreateAllHpUI();
        }
        m_currentTime += time;
    }
    // All three loops go by index and read the size anew, since a tick may add objects to the
    // list. After a removal the index stays: if the second of three fleets is dead, the third
    // moves to index 1 and is ticked next.
    for (std::size_t i = 0; i < _fleetMgr.size();) {
        // The copy keeps the fleet alive after it leaves the list, for the HUD and for Destory.
        const Ref<Fleet> fleet = _fleetMgr[i];
        if (!fleet || fleet->bAllDead()) {
            _fleetMgr.erase(_fleetMgr.begin() + static_cast<std::ptrdiff_t>(i));
            if (fleet) {
                if (_uiCtrl) _uiCtrl->RemoveTroop(fleet);
                fleet->Destory();
            }
            // Called after the removal, so the HUD lists only the fleets that remain.
            UpdateTroopList();
            continue;
        }
        fleet->Tick(time);
        ++i;
    }
    for (std::size_t i = 0; i < _bulletMgr.size();) {
        const Ref<Bullet> bullet = _bulletMgr[i];
        if (!bullet || bullet->bDead) {
            _bulletMgr.erase(_bulletMgr.begin() + static_cast<std::ptrdiff_t>(i));
            if (bullet) bullet->Destory();
            continue;
        }
        bullet->Tick(time);
        ++i;
    }
    for (std::size_t i = 0; i < _spaceStationMgr.size();) {
        const Ref<SpaceStation> station = _spaceStationMgr[i];
        if (!station || station->bDead) {
            _spaceStationMgr.erase(_spaceStationMgr.begin() + static_cast<std::ptrdiff_t>(i));
            if (station) station->Destory();
            continue;
        }
        station->Tick(time);
        ++i;
    }
}

// The fleet joins the list before the troop list and the whole hull are worked out, as both are
// read from that list. A null fleet adds nothing, but the display is still refreshed.
void MainBattle::AddFleet(Ref<Fleet> fleet) {
    if (fleet) {
        _fleetMgr.push_back(fleet);
        if (BattleLog::SAVELOG) LogFleet(*fleet);
        if (_uiCtrl) _uiCtrl->AddTroop(fleet);
    }
    UpdateTroopList();
    // The whole is then set anew from the current hull of all fleets and stations, not from their
    // full hull.
    if (BattleInterface::m_isUpdateMaxHPByFleet) SetMaxHPByFleet();
}

// Describes a fleet with its captains, ships and modules as one text, so it takes a single place
// in the log's buffer however many lines it has. A data row that cannot be found leaves an error
// line with the id and does not stop the rest.
void MainBattle::LogFleet(const Fleet& fleet) const {
    const char* side = fleet.campType == CampType::Attack ? "攻擊方" : "防守方";
    std::string text = engine::Concat("[新增]", side, "艦隊編號:", fleet.Id, "|艦隊名稱:", fleet.fleetName,
                                      "|艦隊陣營:", side, "\n  艦隊列表:\n");
    for (const uint64_t captain : fleet.listCaptainID) {
        // The table id is in the lower 32 bits. A captain of 0x500000007 is looked up as 7, while
        // the log prints the whole number.
        const auto row = SysPluginData::GetCaptainData(static_cast<int>(captain & 0xFFFFFFFF));
        const auto type = row ? SysPluginData::GetCaptainTypeData(row->m_CaptainType) : Maybe<CaptainTypeData>{};
        text += type ? engine::Concat("指揮官:", SysPlugin::Sys_GetTextData(type->m_NameID), "|ID:", captain, "\n")
                     : engine::Concat("--指揮官名稱取得錯誤!!ID:", captain, "\n");
    }
    for (const Ref<BattleShip>& ship : const_cast<Fleet&>(fleet).GetBattleShipList()) {
        if (!ship) continue;
        const auto row = SysPluginData::GetNewShipData(ship->TableId);
        if (!row) {
            text += engine::Concat("--船艦資料取得錯誤 !! ShipDataID:", ship->TableId, "\n");
            continue;
        }
        text += engine::Concat("--船艦名稱:", SysPlugin::Sys_GetTextData(row->m_NameID), "|ID:", row->m_ID,
                               "|船艦等級:", row->m_LV, "|船艦品階:", ship->shipQuality, "\n");
        for (std::size_t i = 0; i < ship->moduleIdList.size(); ++i) {
            const int module = ship->moduleIdList[i];
            // Modules that the ship's own data row names as its base equipment are left out, so
            // only the added ones are listed.
            if (module == row->m_BaseModuleSlot1 || module == row->m_BaseModuleSlot2 ||
                module == row->m_BaseModuleSlot3)
                continue;
            const auto moduleRow = SysPluginData::GetNewModuleData(module);
            // The quality list may be shorter than the module list; a module beyond its end is
            // logged with quality 0.
            const int quality = i < ship->moduleQualityIdList.size() ? ship->moduleQualityIdList[i] : 0;
            text += moduleRow ? engine::Concat("----組件名稱:", SysPlugin::Sys_GetTextData(moduleRow->m_NameID),
                                               "|ID:", module, "|組件品階:", quality, "\n")
                              : engine::Concat("----組件資料取得錯誤 !! ModuleDataID:", module, "\n");
        }
    }
    BattleLog::Save(text);
}

// Returns the first fleet with that id, or null. Callers must expect null, since Tick takes a
// fleet out as soon as all its ships are dead.
Ref<Fleet> MainBattle::FindFleet(int fleetId) const {
    for (const Ref<Fleet>& fleet : _fleetMgr) {
        if (fleet && fleet->Id == fleetId) return fleet;
    }
    return nullptr;
}

Ref<BattleShip> MainBattle::FindBattleShip(int fleetId, int shipId) const {
    const Ref<Fleet> fleet = FindFleet(fleetId);
    return fleet ? fleet->FindShip(shipId) : nullptr;
}

Ref<Bullet> MainBattle::FindBullet(int fleetId, int bulletId) const {
    for (const Ref<Bullet>& bullet : _bulletMgr) {
        // Both ids have to match, so bullets of different fleets may share a number.
        if (bullet && bullet->FleetId == fleetId && bullet->Id == bulletId) return bullet;
    }
    return nullptr;
}

Ref<SpaceStation> MainBattle::FindSpaceStation(int fleetId, int id) const {
    for (const Ref<SpaceStation>& station : _spaceStationMgr) {
        if (station && station->FleetId == fleetId && station->Id == id) return station;
    }
    return nullptr;
}

// Finds ships, bullets and stations only. Any other type, a fleet or an effect included, logs a
// warning and gives null.
Ref<BattleObject> MainBattle::FindBattleObject(int fleetId, int id, BattleObjectType type) const {
    switch (type) {
        case BattleObjectType::eShip: return FindBattleShip(fleetId, id);
        case BattleObjectType::eBullet: return FindBullet(fleetId, id);
        case BattleObjectType::eSpaceStation: return FindSpaceStation(fleetId, id);
        default: Debuger::LogWarning(engine::Concat("不存在的类型 ======== ", NameOf(type))); return nullptr;
    }
}

// Takes an object out of its list; an unknown id changes nothing. For bullets and stations Destory
// is not called here, and Tick will no longer come across them to do it.
void MainBattle::RemoveBattleObject(int fleetId, int id, BattleObjectType type) {
    switch (type) {
        case BattleObjectType::eShip:
            for (const Ref<Fleet>& fleet : _fleetMgr) {
                if (fleet && fleet->Id == fleetId && fleet->RemoveShip(id)) return;
            }
            return;
        case BattleObjectType::eBullet:
            if (const Ref<Bullet> bullet = FindBullet(fleetId, id)) std::erase(_bulletMgr, bullet);
            return;
        case BattleObjectType::eSpaceStation:
            if (const Ref<SpaceStation> station = FindSpaceStation(fleetId, id)) std::erase(_spaceStationMgr, station);
            return;
        default: Debuger::LogWarning(engine::Concat("不存在的类型 ======== ", NameOf(type)));
    }
}

void MainBattle::AddBullet(Ref<Bullet> bullet) {
    if (bullet) _bulletMgr.push_back(std::move(bullet));
}

void MainBattle::AddSpaceStation(Ref<SpaceStation> station) {
    if (!station) return;
    _spaceStationMgr.push_back(station);
    // Stays set after the station has died, until ResetBattle; IsAllStationDead depends on that.
    m_HadStations = true;
    TargetPlayerID = station->spacePlayerID;
    TargetPlayerType = kMonster;
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(station->TableId);
    if (row) TargetPlayerType = row->m_ShipType;
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) {
        hud->HideWarInfoBtn(TargetPlayerID, TargetPlayerType);
        // Only a monster with a data row puts its name on the right side. A player's station
        // passes an empty name.
        hud->SetRightTroopName(row && TargetPlayerType == kMonster ? SysPlugin::Sys_GetTextData(row->m_NameID) : "");
    }
}

Ref<SpaceStation> MainBattle::GetSpaceStation(int fleetId) const {
    for (const Ref<SpaceStation>& station : _spaceStationMgr) {
        if (station && station->FleetId == fleetId) return station;
    }
    return nullptr;
}

int MainBattle::GetSpaceStationHp(int fleetId) const {
    const Ref<SpaceStation> station = GetSpaceStation(fleetId);
    // A missing station gives -1, which a caller can tell from a station whose hull is 0.
    return station ? station->Hp : -1;
}

int MainBattle::GetSpaceStationShield(int fleetId) const {
    const Ref<SpaceStation> station = GetSpaceStation(fleetId);
    return station ? station->Shield : -1;
}

// The fleet id decides where to look: the id reserved for stations searches the stations, any
// other the ships. The output is written in every case.
bool MainBattle::GetBattleObjectGrid(int fleetId, int id, GridCell& targetGrid) {
    Ref<BattleObject> found;
    if (instance) {
        found = fleetId == BattleInterface::m_spaceStationFleetId
                    ? Ref<BattleObject>(instance->FindSpaceStation(fleetId, id))
                    : Ref<BattleObject>(instance->FindBattleShip(fleetId, id));
    }
    // Cell 0, 0 is also what a failed search gives, so the returned flag has to be checked before
    // the cell is used.
    targetGrid = found ? found->m_gridCoordinate : MakeCell(0, 0);
    return static_cast<bool>(found);
}

// The key is the node's bare address, so the entry should be removed together with the node. A
// second ship on the same node replaces the first.
void MainBattle::AddBattleShipCollider(const Ref<Node>& colliderObj, Ref<BattleShip> battleShip) {
    if (colliderObj) _battleShipColliderMap[colliderObj.Get()] = std::move(battleShip);
}

void MainBattle::RemoveBattleShipCollider(const Ref<Node>& colliderObj) {
    if (colliderObj) _battleShipColliderMap.erase(colliderObj.Get());
}

void MainBattle::AddSpaceStationCollider(const Ref<Node>& colliderObj, Ref<SpaceStation> station) {
    if (colliderObj) _spaceStationColliderMap[colliderObj.Get()] = std::move(station);
}

void MainBattle::RemoveSpaceStationCollider(const Ref<Node>& colliderObj) {
    if (colliderObj) _spaceStationColliderMap.erase(colliderObj.Get());
}

void MainBattle::OnFingerTap(const engine::Ray& ray) {
    const Maybe<engine::RayHit> hit = engine::CastRay(ray);
    // A tap that hits nothing leaves the present lock as it is.
    if (!hit) return;
    // The collider sits somewhere inside a model; the maps know the models.
    for (Ref<Node> node = hit->node; node; node = node->Parent()) {
        // Ships are tried before stations at each level. A monster's station refuses the lock, and
        // the search then goes on with the parent node.
        if (SetLockUnit(node) || SetLockSpaceStation(node)) return;
    }
}

// Locks the ship registered for this node and returns whether there was one. Nothing changes on a
// miss, which lets OnFingerTap try one node after another.
bool MainBattle::SetLockUnit(const Ref<Node>& unit) {
    const auto found = unit ? _battleShipColliderMap.find(unit.Get()) : _battleShipColliderMap.end();
    if (found == _battleShipColliderMap.end() || !found->second) return false;
    SetAllBattleShipLocationIconActive(true);
    // The old selection goes before the new one is shown; the other way round the chosen ship
    // would lose its effect too.
    ClearAllBattleShipSelect();
    found->second->ShowSelectEffect();
    _currentSelectBattleShip = found->second;
    if (PlayerBattleLockTouch::Instance) PlayerBattleLockTouch::Instance->Lock(unit);
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) hud->SetLock(true, found->second);
    return true;
}

// Finds the ship by its ids and then locks it through its model node, so it takes effect only if
// the ship was registered under that model.
void MainBattle::SetLockUnit(int fleetId, int shipId) {
    for (const auto& [node, ship] : _battleShipColliderMap) {
        if (ship && ship->FleetId == fleetId && ship->Id == shipId) {
            SetLockUnit(ship->GoModel);
            return;
        }
    }
}

bool MainBattle::SetLockSpaceStation(const Ref<Node>& unit) {
    const auto found = unit ? _spaceStationColliderMap.find(unit.Get()) : _spaceStationColliderMap.end();
    if (found == _spaceStationColliderMap.end() || !found->second) return false;
    // Checked before anything is changed, so a refused monster leaves the current selection and
    // lock alone.
    if (IsTouchMonster(unit)) return false;
    SetAllBattleShipLocationIconActive(true);
    ClearAllBattleShipSelect();
    if (PlayerBattleLockTouch::Instance) PlayerBattleLockTouch::Instance->Lock(unit);
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) hud->SetLock(true, found->second);
    return true;
}

void MainBattle::SetAllBattleShipLocationIconActive(bool active) {
    // Works on a copy, so a ship that adds or removes its collider during the call does not upset
    // the loop. ClearAllBattleShipSelect does the same.
    const auto ships = _battleShipColliderMap;
    for (const auto& [node, ship] : ships) {
        if (ship) ship->SetLocationIconActive(active);
    }
}

void MainBattle::ClearAllBattleShipSelect() {
    const auto ships = _battleShipColliderMap;
    for (const auto& [node, ship] : ships) {
        if (ship) ship->HideSelectEffect();
    }
}

bool MainBattle::IsTouchMonster(const Ref<Node>& unit) const {
    const auto found = unit ? _spaceStationColliderMap.find(unit.Get()) : _spaceStationColliderMap.end();
    if (found == _spaceStationColliderMap.end() || !found->second) return false;
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(found->second->TableId);
    // A station without a data row is not taken for a monster, so it can be locked.
    return row && row->m_ShipType == kMonster;
}

// Adds up what the callable reports for each fleet, own side first and enemy second. The two
// numbers start at 0 for every fleet, so the callable may leave one of them untouched.
template <class Sum>
std::pair<int, int> MainBattle::SumSides(Sum sum) const {
    int self = 0, enemy = 0;
    for (const Ref<Fleet>& fleet : _fleetMgr) {
        if (!fleet) continue;
        int s = 0, e = 0;
        sum(*fleet, s, e);
        self += s;
        enemy += e;
    }
    return {self, enemy};
}

std::pair<int, int> MainBattle::CurrentSides() const {
    auto sides = SumSides([](const Fleet& fleet, int& s, int& e) { fleet.GetCurrentShipHp(s, e); });
    for (const Ref<SpaceStation>& station : _spaceStationMgr) {
        // Only an enemy station counts for the enemy; every other friend type goes to the own
        // side. Shields are not part of the sum.
        if (station) (station->eFrinedType == FriendType::Enemy ? sides.second : sides.first) += station->Hp;
    }
    return sides;
}

// Takes the whole hull of both sides from the report, seen from the player. With attackers at 900
// and defenders at 400, a selfForce of 0 makes the own side 400 and the enemy 900; any other value
// swaps them.
void MainBattle::SetMaxHP(const BaseWarBattleReport& report) {
    const bool attacks = selfForce != 0;
    const auto atk = static_cast<int>(report.AtkTotalHP());
    const auto def = static_cast<int>(report.DefTotalHP());
    selfHP_ = attacks ? atk : def;
    enemyHP_ = attacks ? def : atk;
}

// What the sides have at this moment becomes the whole against which later losses are shown.
void MainBattle::SetMaxHPByFleet() {
    std::tie(selfHP_, enemyHP_) = CurrentSides();
}

void MainBattle::UpdateMaxHP() {
    if (_uiCtrl) _uiCtrl->SetHPMax(selfHP_, enemyHP_);
    UpdateCurrentPower();
}

void MainBattle::UpdateCurrentPower() {
    const auto [self, enemy] = ShownSides();
    if (_uiCtrl) _uiCtrl->SetCurrentPower(self, enemy);
}

// From here on the fleet's hull display follows the reported losses and not its simulated hull. A
// second call for the same fleet replaces the earlier entry, quota included.
void MainBattle::FollowLosses(int fleetId, bool enemy, int shown, int dead, float share) {
    m_Followed[fleetId] = {.enemy = enemy, .shown = shown, .share = share, .quota = ReportedLosses::Quota(dead)};
}

// Lets any unit die in a fleet that is not followed; in a followed one the quota decides for each
// unit.
bool MainBattle::AdmitsDeath(int fleetId, int unitId) {
    const auto followed = m_Followed.find(fleetId);
    return followed == m_Followed.end() || followed->second.quota.Admit(unitId);
}

// Files deaths for the ships that a followed fleet still owes its report, chosen by the quota from
// those alive. The frame must not be behind the current one, or the deaths would never be played.
void MainBattle::FallShort(int frame) {
    for (auto& [fleetId, followed] : m_Followed) {
        const Ref<Fleet> fleet = FindFleet(fleetId);
        if (!fleet) continue;
        std::vector<int> living;
        for (const Ref<BattleShip>& ship : fleet->GetBattleShipList()) {
            if (ship && !ship->bDead) living.push_back(ship->Id);
        }
        // One after another, as a fight's last blows would.
        for (const int unit : followed.quota.Short(living)) {
            // Each death is filed two frames after the one before, across fleets as well. From
            // frame 100, three ships are filed for 100, 102 and 104, with the frames 101, 103 and
            // 105 in their data.
            AddActionDataToMgr(
                frame, ActionDataFactory::MakeDeadActionData(frame + 1, fleetId, unit, BattleObjectType::eShip, 1, 0));
            frame += 2;
        }
    }
}

// Counts the listed ships that are really down. One that can no longer be found, because it or its
// whole fleet was removed, counts as fallen, so clearing away wrecks does not lower the number.
int MainBattle::Fallen(int fleetId, const Followed& followed) const {
    const Ref<Fleet> fleet = FindFleet(fleetId);
    int fallen = 0;
    for (const int unit : followed.quota.Fallen()) {
        const Ref<BattleShip> ship = fleet ? fleet->FindShip(unit) : nullptr;
        if (!ship || ship->bDead) ++fallen;
    }
    return fallen;
}

// Gives the hull to display. Without followed fleets it is the real hull of both sides; otherwise
// a side with followed fleets gets a value worked out from their losses, and a side without keeps
// its real one.
std::pair<int, int> MainBattle::ShownSides() const {
    std::pair<int, int> sides = CurrentSides();
    if (m_Followed.empty()) return sides;
    // Each side weighs its fleets' readings by the ships they show.
    std::array<float, 2> read{}, shown{};
    for (const auto& [fleetId, followed] : m_Followed) {
        const int fallen = Fallen(fleetId, followed);
        const std::size_t side = followed.enemy ? 1 : 0;
        // Two enemy fleets that show 10 and 30 ships and read 50 and 90 add up to 3200 over 40
        // ships, which makes 80 percent for the side.
        read[side] +=
            static_cast<float>(followed.shown) * ReportedLosses::Reading(fallen, followed.quota.Dead(), followed.share);
        shown[side] += static_cast<float>(followed.shown);
    }
    // The value is the least hull that reads that percent.
    const auto follow = [](int& value, int whole, float read, float shown) {
        if (shown <= 0) return;
        const int64_t percent = std::lround(read / shown);
        // Adding 99 before the division rounds up: 80 percent of 1001 is 800.8 and becomes 801.
        // The product is made in 64 bits, as a whole above some 21 million times 100 no longer
        // fits an int.
        value = static_cast<int>((static_cast<int64_t>(whole) * percent + 99) / 100);
    };
    follow(sides.first, selfHP_, read[0], shown[0]);
    follow(sides.second, enemyHP_, read[1], shown[1]);
    return sides;
}

// Sends the full hull of the ships and stations now present straight to the HUD. The stored
// selfHP_ and enemyHP_ are not touched.
void MainBattle::UpdateMaxPower() {
    auto sides = SumSides([](const Fleet& fleet, int& s, int& e) { fleet.GetMaxShipHp(s, e); });
    for (const Ref<SpaceStation>& station : _spaceStationMgr) {
        if (station) (station->eFrinedType == FriendType::Enemy ? sides.second : sides.first) += station->TotalHp;
    }
    if (_uiCtrl) _uiCtrl->SetHPMax(sides.first, sides.second);
    UpdateCurrentPower();
}

// Rebuilds both lists from the fleets at each call, so it can be called after any change. Names,
// types and captains are filled together, and one index means the same fleet in all three.
void MainBattle::UpdateTroopList() {
    const Ref<MainBattleUI> hud = MainBattleUI::Instance();
    if (!hud) return;
    MainBattleUI::TroopEntries left, right;
    for (const Ref<Fleet>& fleet : _fleetMgr) {
        if (!fleet) continue;
        const FriendType side = fleet->GetFleetFriendType();
        // Everyone who is not an enemy is listed on the left, allies included.
        MainBattleUI::TroopEntries& entries = side == FriendType::Enemy ? right : left;
        entries.names.push_back(fleet->fleetName);
        entries.types.push_back(side);
        entries.captains.push_back(fleet->listCaptainID);
    }
    hud->UpdateTroopListLeftAlly(left);
    hud->UpdateTroopListRightEnemy(right);
    if (IsPlunderBattle) hud->ReflashEncounterList(left.captains, right.captains);
}

// Runs once the opening camera is done and covers the ships and stations that exist at that
// moment.
void MainBattle::CreateAllHpUI() {
    for (const Ref<Fleet>& fleet : _fleetMgr) {
        if (!fleet) continue;
        for (const Ref<BattleShip>& ship : fleet->GetBattleShipList()) {
            if (ship) ship->CreateUi();
        }
    }
    for (const Ref<SpaceStation>& station : _spaceStationMgr) {
        if (station) station->CreateUi();
    }
}

bool MainBattle::CanSpawnSound(Vec3 soundPos) const {
    if (!m_camera || m_soundRadius <= 0) return false;
    // The edge itself is outside: with a radius of 50 a sound at 49 is heard and one at 50 is not.
    return Vec3::Distance(soundPos, m_camera->GetNode()->Position()) / static_cast<float>(m_soundRadius) < 1;
}

// Volume falls evenly from m_volumeScale at the camera to 0 at the radius: with a scale of 1 and a
// radius of 100, a sound at 25 gets 0.75. Beyond the radius the result is negative, so
// CanSpawnSound has to be asked first.
float MainBattle::CalculateVolumeByCameraDistance(Vec3 soundPos) const {
    if (!m_camera || m_soundRadius <= 0) return 0;
    return m_volumeScale *
           (1 - Vec3::Distance(soundPos, m_camera->GetNode()->Position()) / static_cast<float>(m_soundRadius));
}

void MainBattle::ShowGridClew() {
    _bShowGridClew = !_bShowGridClew;
    // The labels are made at the first use only, one node per cell, and afterwards just switched
    // on and off.
    if (_tGridText.empty() && m_gridCtrl) CreateGridClew();
    for (const Ref<Node>& label : _tGridText) {
        if (label) label->SetActive(_bShowGridClew);
    }
}

void MainBattle::CreateGridClew() {
    constexpr float kClewScale = 20;
    for (int r = 0; r < m_row; ++r) {
        for (int c = 0; c < m_col; ++c) {
            const std::string place = engine::Concat("(", r, ", ", c, ")");
            const Ref<Node> label = Node::Create(place, m_gridCtrl->GetNode());
            const Ref<ui::WorldText> text = label->AddComponent<ui::WorldText>();
            text->facesCamera = false;
            text->SetText("[FF0000]" + place + "[-]");
            // The grid takes the column first, while the label names the row first.
            label->SetPosition(m_grid.GetCellPosition_3(c, r));
            label->SetLocalScale(kClewScale);
            // A quarter turn lays the text flat on the grid; it stays so because facing the camera
            // is switched off above.
            label->SetLocalEuler({90, 0, 0});
            _tGridText.push_back(label);
        }
    }
}

// Leaves the battle for the screen the player came from. The loops are stopped before the field is
// cleared, and the battle's UI scene is unloaded last, after the way back has been started.
void MainBattle::ExitMainBattle() {
    // Off the back key's stack first, so that the screen left behind is the one frozen for the loading.
    if (const Ref<MainBattleUI> battleHud = MainBattleUI::Instance())
        UIManager::Instance().RemoveUI(battleHud->GetNode(), false);
    bInited = false;
    ClearMgr();
    BattleInterface::m_BattleTime.Clear();
    SysPluginMail::PlayerBaseWarCancelWatch();
    if (const Ref<MainUIMgr> hud = MainUIMgr::instance) {
        // The tutorial's own battle leads on to its next step; once the tutorial is over, or its overlay gone, there
        // is no step to go back to and the battle goes home.
        const bool tutorialShown = TutorialFlowMgr::tutorialFlowMain && TutorialFlowMgr::rootObj &&
                                   TutorialFlowMgr::Instance().IsInAnyTutorial();
        if (m_lastMainScenesIndex == Scene::Galaxy) {
            hud->BtnClick_Galaxy(nullptr);
        } else if (m_lastMainScenesIndex == Scene::TutorialGalaxy && tutorialShown) {
            TutorialFlowMgr::rootObj->SetActive(true);
            TutorialFlowMgr::Instance().LoadTutorialScene_ShowHome();
        } else {
            // Home is the answer for every other starting scene, and for the tutorial's galaxy
            // when no tutorial is on screen.
            hud->BtnClick_Home(nullptr);
        }
    }
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::MainBattleUI);
}
