/*
 * Brings a battle replay on screen, from the empty scene to the first second played. OnCreated
 * starts WaitingTable, which hands over to BattleSet; that fills both camps from the chosen
 * source, has BattleCalculate fight the battle and raises DataLoadEnd. InitBattle is a separate
 * later step that shows the HUD and starts playback. A unit is added to the core first, and the id
 * the core returns is its key in m_UnitList, so that records and scene objects meet. The camps and
 * the culling group have to exist before units are added, and the units before the battle is
 * fought.
 */
#include "client/battle/BattleMain.h"

#include <array>

#include "client/battle/BattleAlone.h"
#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleUIMain.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/hud/CaptainSkillGrid.h"
#include "client/battle/regional/BattleReportBase.h"
#include "client/battle/replay/BattleCalculate.h"
#include "client/battle/replay/SourceState.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/GroupSetting.h"
#include "client/battle/units/HPSetting.h"
#include "client/battle/units/ShipRandomMove.h"
#include "client/battle/units/ShipSpecPoint.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/battle/weapons/MonsterControl.h"
#include "client/battle/weapons/Weapon.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/DataTableLoader.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/mail/SysPluginMail.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/SpawnPool.h"

REGISTER_COMPONENT(BattleMain);

namespace {

constexpr int kDefaultBase = 5001;
/// The boss that a monster background shows when nothing was chosen, by background; the last has no boss of its own.
constexpr std::array<int, BattleSceneCtrl::MAX> kBossOfBackground{0, 9071, 9072, 9073, 9074, 9074};
// The default line-up is led by one of the game's own captains, so that its skill shows in the line-up window.
constexpr int kDefaultCaptain = 9;
/// A second captain of ours, of another kind, whose skill takes an enemy ship over.
constexpr int kDefaultSecondCaptain = 10;
constexpr int kCaptainEffect = 20002;
constexpr int kDefaultShipsASide = 10;
/// The default line-up has rows of its own, away from the players' designs: ours from the first, the enemy's from the
/// fifty-first. The search for ours stops after a while, however few rows it found.
constexpr int kFirstDefaultShip = 9001;
constexpr int kDefaultSearch = 200;
constexpr int kFirstDefaultEnemy = 9051;
constexpr int kLastDefaultEnemy = 9060;
// Rising distance steps for the culling group. Limits given to QueryVisible are band numbers, not
// distances.
constexpr float kBands[] = {5000, 10000, 15000, 20000, 25000, 100000};

// An effect prefab and the number of copies the pool makes ahead of play.
struct Preload {
    const char* path;
    int count;
};
constexpr Preload kPreloads[] = {
    {"Effect/Prefabs/fx_death_explosion_L_1", 3}, {"Effect/Prefabs/fx_death_explosion_m_1", 3},
    {"Effect/Prefabs/fx_death_explosion_s_1", 3}, {"Effect/Prefabs/fx_death_explosion_XL_2", 1},
    {"Effect/Prefabs/fx_mind_ctrl_start", 3},     {"Effect/Prefabs/fx_mind_ctrl_end", 3},
    {"Effect/Prefabs/fx_cmd_skill_ring_01", 3},   {"Effect/Prefabs/fx_cmd_skill_ring_02", 3},
    {"Effect/Prefabs/fx_energy_01_L", 3},
};
constexpr int kShieldHits = 20;

// Without a scene controller the text is dropped, so loading does not depend on one.
void SetProgress(std::string_view text) {
    if (const Ref<BattleSceneCtrl> scene = BattleSceneCtrl::Instance) scene->SetText(text);
}

}  // namespace

std::shared_ptr<SourceState> BattleMain::MakeDefaultSource() {
    return std::make_shared<SourceStateDefault>();
}

// A null report leaves the source chosen before in place. The viewer counts as attacker only when
// the report's attacking player carries the viewer's own user id.
void BattleMain::SetSourceStateReport(Shared<BattleReportBase> report, int index) {
    if (!report) return;
    auto source = std::make_shared<SourceStateReport>();
    source->m_CurrBattleReport = report;
    source->m_CurrBattleReportIndex = index;
    source->m_IsAtker = report->AtkPlayerID() == SysPluginPlayer::GetUserID();
    SrcState = std::move(source);
}

// Both the troop and the enemy are required; with either one absent the earlier source stays.
void BattleMain::SetSourceStatePvEData(const Maybe<TroopInfoPlugin>& troopInfo, const Maybe<FleetData>& enemyData,
                                       int startSec) {
    if (!troopInfo || !enemyData) return;
    auto source = std::make_shared<SourceStatePvEData>();
    source->m_TroopInfo = *troopInfo;
    source->m_EnemyData = *enemyData;
    source->SetStartSec(startSec);
    SrcState = std::move(source);
}

void BattleMain::SetSourceStateDefault() {
    SrcState = MakeDefaultSource();
}

void BattleMain::OnCreated() {
    Instance = this;
    // The function is held in a static of MonsterControl and can be called when this object is
    // gone, hence the test of self; OnDestroyed takes it out again.
    MonsterControl::m_GetMidPosFunc = [self = Ref<BattleMain>(this)](bool isOur) {
        return self ? self->GetCampMidPos(isOur) : Vec3();
    };
    // A source set before the scene came up is kept; the default steps in only when there is none.
    if (!SrcState) SrcState = MakeDefaultSource();
    // The replay is one scene for every enemy; a monster's background says that the enemy is one.
    m_IsMonster = BattleSceneCtrl::IsMonsterScene(BattleSceneCtrl::Idx);
    // Each monster background has its own boss when nothing was chosen.
    if (m_IsMonster) m_TestMonsterID = kBossOfBackground.at(static_cast<size_t>(BattleSceneCtrl::Idx));
    // A boss fights in the open: the defender's base of the scene stays out of its battle.
    if (m_IsMonster) ShowIfPresent(m_BaseRoot, false);
    m_ShipTransform.clear();
    m_EnemyShipTransform.clear();
    if (SysPlugin::instance && SysPlugin::IsGraphLow()) ShowIfPresent(m_LenFlare, false);
    // The pool has to exist before BattleSet reaches ObjPreload, since GetPrefabPool adds nothing
    // without it.
    BattlePool = engine::SpawnPool::Create(std::string(Weapon::PoolName), GetNode());
    // WaitingTable waits for a core instance with no time limit, so a scene without a game round
    // it has to start one here.
    if (!SysPlugin::instance) StartOnItsOwn();
    SetProgress("Init..");
    Start(WaitingTable());
}

void BattleMain::StartOnItsOwn() {
    // The scene was opened by itself, with no game round it: it brings up the core and its tables itself, and plays
    // the default line-up. The frame rate keeps its usual cap.
    engine::Log::Info("Battle replay: started on its own");
    battle_alone::StartCore(kOwnResolutionHeight);
}

// Takes back what the set-up hooked into statics of other classes. Those hooks reach into this
// scene's units and culling group and must not be called once it is gone.
void BattleMain::OnDestroyed() {
    CullingGroup.reset();
    UnitBehavior::RegisterOnExplosion(nullptr);
    Weapon::PoolDelete();
    Weapon::m_FuncQueryVisible = nullptr;
    MonsterControl::m_GetMidPosFunc = nullptr;
    // Another BattleMain may have registered itself by now; its entry must not be wiped.
    if (Instance.Get() == this) Instance = nullptr;
}

// Waits first for the core to finish its tables and then for the camera control, because
// SetUpCamps and RegisterUnit use the camera instance without testing it. The core's battle is
// initialised before BattleSet starts, so units and captains go into a fresh one.
Task BattleMain::WaitingTable() {
    while (!SysPlugin::instance || !SysPlugin::instance->LoadXML || !SysPlugin::instance->LoadXML->bLoadXMLFinish)
        co_await Wait::Frame();
    while (!CameraControl::Instance) co_await Wait::Frame();
    SysPluginBattleSingle::Init(false, SrcState->GetBattleType(), SysPluginBattleSingle::BATTLE_SINGLE_SEC);
    SetProgress("Setting..");
    Start(BattleSet());
}

// The order matters. SetUpCamps finds the formations that the source fills, and RunWholeBattle
// needs the units and captains the source has added. The sphere count is passed on after the
// source as well, because BoundingSphereIndex reaches its final value only then. DataLoadEnd goes
// up last, when the effects have been preloaded too.
Task BattleMain::BattleSet() {
    co_await Wait::EndOfFrame();
    SetUpCamps();
    SrcState->SourceSet(*this);
    if (const Ref<BattleCalculate> player = GetComponent<BattleCalculate>()) player->RunWholeBattle();
    CullingGroup->SetBoundingSphereCount(BoundingSphereIndex);
    SetProgress("prepare..");
    co_await Wait::EndOfFrame();
    ObjPreload();
    DataLoadEnd = true;
}

// Finds the two camps by node name and starts the culling data afresh. A camp that is missing, or
// has no GroupSettingBase, leaves its formation null, and adding units to that side then fails
// without touching the core.
void BattleMain::SetUpCamps() {
    m_CampOurRoot = Node::FindInWorld("ship_group1");
    m_CampEnemyRoot = Node::FindInWorld("ship_group2");
    // A monster that does not surround our fleet has the rotation of its camp's direct children
    // cleared, so they face the way the camp does.
    if (m_IsMonster && !m_IsSurrounded && m_CampEnemyRoot) {
        for (const Ref<Node>& child : m_CampEnemyRoot->Children()) child->SetLocalRotation(Quat::Identity());
    }
    m_GroupSettingOur = m_CampOurRoot ? m_CampOurRoot->GetComponent<GroupSettingBase>() : nullptr;
    m_GroupSettingEnemy = m_CampEnemyRoot ? m_CampEnemyRoot->GetComponent<GroupSettingBase>() : nullptr;
    // The list, the ids beside it and the index are cleared together, since an index has to name
    // the same unit in both arrays.
    BoundingSphereList = {};
    m_SphereUnit = {};
    BoundingSphereIndex = 0;
    CullingGroup = std::make_unique<engine::CullingGroup>();
    const Ref<CameraControl> camera = CameraControl::Instance;
    // The free camera is the first reference for visibility and distance; OnCameraSwitch replaces
    // it whenever another camera takes over.
    if (const Ref<engine::Camera> free =
            camera->m_FreeCameraRoot ? camera->m_FreeCameraRoot->FindInChildren<engine::Camera>(true) : nullptr) {
        CullingGroup->SetTargetCamera(free);
        CullingGroup->SetDistanceReferencePoint(free->GetNode());
    }
    CullingGroup->SetBoundingDistances({std::begin(kBands), std::end(kBands)});
    // The spheres are still blank here. RegisterUnit fills them in one by one, and BattleSet then
    // says how many are in use.
    CullingGroup->SetBoundingSpheres(BoundingSphereList);
    CullingGroup->onStateChanged = {this, &BattleMain::StateChangedMethod};
    camera->SetCameraChangeCallback({this, &BattleMain::OnCameraSwitch});
    // With no BattleMain left, the answer is visible, so effects are shown rather than lost.
    Weapon::m_FuncQueryVisible = [self = Ref<BattleMain>(this)](int index, int band) {
        return !self || self->QueryVisible(index, band);
    };
    HPSetting::ClearPools();
}

// Call this after the last unit has been placed. Unused places are hidden in both formations
// before either is saved, so the saved state, to which ResetAllUnit returns on a seek, already has
// them hidden.
void BattleMain::CloseFormations() {
    for (const Ref<GroupSettingBase>& formation : {m_GroupSettingOur, m_GroupSettingEnemy}) {
        if (formation) formation->HideNoUseTransform();
    }
    for (const Ref<GroupSettingBase>& formation : {m_GroupSettingOur, m_GroupSettingEnemy}) {
        if (formation) formation->SaveState();
    }
}

// The base uses the scene's own base object instead of a newly created ship. It does not pass
// through RegisterUnit, so it takes no formation place, has no culling sphere entry and does not
// count in GetCampMidPos. An unknown id, a scene without a base object or a refusal by the core
// adds nothing.
void BattleMain::AddBase(bool isOur, int dataID) {
    const Maybe<UnitData> row = SysPluginData::GetUnitData(dataID, true);
    if (!row || !m_BaseRoot) return;
    const int id = AddUnit(isOur, dataID, true, 0, kFullCondition);
    if (id == 0) return;
    const Ref<UnitBehavior> unit = BattleUtil::AddUnitBehavior(m_BaseRoot, isOur, id, *row, true);
    BattleUtil::SetWeaponComponentByComponent(unit);
    m_UnitList[id] = unit;
}

// Rebuilds a reported battle from the mail data: buffs, captains, ships and the defender's base.
// The attackers fill our camp and the defenders the enemy's, whoever is watching; m_IsAtker plays
// no part here.
void BattleMain::SetBattleSource(const SourceStateReport& state) {
    if (!SysPlugin::instance || !state.m_CurrBattleReport) return;
    const uint32_t id = state.m_CurrBattleReport->ID();
    for (const bool attacker : {true, false}) {
        for (int i = 0; i < SysPluginMail::GetBattleReportBuffInfoCount(attacker, id); ++i) {
            int type = 0, value = 0;
            if (SysPluginMail::GetBattleReportGetBuffInfo(attacker, id, i, type, value))
                SysPluginBattleSingle::SetBuffByUsingType(0, attacker, type, value);
        }
    }
    for (const bool attacker : {true, false}) {
        for (int i = 0; i < SysPluginMail::GetBattleReportCaptainCount(attacker, id); ++i) {
            const int captain = SysPluginMail::GetBattleReportCaptain(attacker, id, i);
            SysPluginBattleSingle::AddCaptain(attacker, captain, 0);
            if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->AddLineUpCaptain(attacker, captain);
        }
    }
    // Adds one list of the report. The index is first plus the row number, so a row that cannot be
    // read leaves a gap instead of shifting the ships after it.
    const auto addShips = [&](int count, auto row, int first, bool isOur) {
        for (int i = 0; i < count; ++i) {
            const Maybe<BattleReport_ShipTypeInfo> ship = row(id, i);
            if (!ship) continue;
            _AddUnitWithWeaponData(ship->DataID, true, first + i, 0, isOur, 0,
                                   isOur ? m_GroupSettingOur : m_GroupSettingEnemy, ShipSlots(isOur));
        }
    };
    // Rally members are numbered on from the attacker's own ships: with 6 of those, the first
    // member gets index 6. Supporting defenders follow the defender's ships in the same way.
    const int attackers = SysPluginMail::GetBattleReportAtkShipCount(id);
    addShips(attackers, &SysPluginMail::GetBattleReportAtkShipInfo, 0, true);
    addShips(SysPluginMail::GetBattleReportRallyMemberCount(id), &SysPluginMail::GetBattleReportRallyMemberShipInfo,
             attackers, true);
    const int defenders = SysPluginMail::GetBattleReportDefShipCount(id);
    addShips(defenders, &SysPluginMail::GetBattleReportDefShipInfo, 0, false);
    const int baseId = state.m_CurrBattleReport->DefCenterShipDataID();
    if (SysPluginData::GetShipData(baseId)) {
        // AddBase returns nothing, so a grown unit list is the sign that the base went in.
        const size_t before = m_UnitList.size();
        AddBase(false, baseId);
        if (m_UnitList.size() == before) return;
    }
    addShips(SysPluginMail::GetBattleReportSupportDefShipCount(id), &SysPluginMail::GetBattleReportSupportDefShipInfo,
             defenders, false);
    CloseFormations();
}

// Sets the player's chosen troop against an NPC fleet. A ship of ours that cannot be added is
// passed over and its index goes to the next one, so our indices have no gaps.
void BattleMain::SetBattleSource(const SourceStatePvEData& state) {
    int index = 0;
    for (const int instance : state.m_TroopInfo.ShipArray()) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstance(instance, ship);
        if (_AddUnitWithWeaponData(ship.m_DataID, true, index, 0, true, 0, m_GroupSettingOur, m_ShipTransform)) ++index;
    }
    // The enemy list ends at its first zero: 7, 8, 0, 9 adds two units. It also ends at the first
    // NPC that cannot be added. The index passed is i + 1 because _AddUnitDefault counts from one.
    for (size_t i = 0; i < state.m_EnemyData.m_NpcDataID.size() && state.m_EnemyData.m_NpcDataID[i] != 0; ++i) {
        if (!_AddUnitDefault(state.m_EnemyData.m_NpcDataID[i], false, static_cast<int>(i) + 1, false,
                             m_GroupSettingEnemy, m_EnemyShipTransform, kFullCondition))
            break;
    }
    CloseFormations();
}

void BattleMain::SetBattleSource(const SourceStateDefault&) {
    int index = 1;
    // Ids are tried from 9001 up to 9200 until ten ships are placed. The index grows only on
    // success, so if 9002 cannot be added, 9003 takes index 2.
    for (int id = kFirstDefaultShip; index <= kDefaultShipsASide && id < kFirstDefaultShip + kDefaultSearch; ++id) {
        if (_AddUnitDefault(id, true, index, true, m_GroupSettingOur, m_ShipTransform, kFullCondition)) ++index;
    }
    _AddCaptain(true, kDefaultCaptain);
    _AddCaptain(true, kDefaultSecondCaptain);
    // A monster background gets the single boss picked in OnCreated and no base, as the base
    // object is hidden there.
    if (m_IsMonster) {
        _AddUnitDefault(m_TestMonsterID, false, 1, false, m_GroupSettingEnemy, m_EnemyShipTransform, kFullCondition);
    } else {
        // Here the index follows from the id, 9053 giving 3, and the first id that cannot be added
        // ends the row.
        for (int id = kFirstDefaultEnemy; id <= kLastDefaultEnemy; ++id) {
            if (!_AddUnitDefault(id, true, id - kFirstDefaultEnemy + 1, false, m_GroupSettingEnemy,
                                 m_EnemyShipTransform, kFullCondition))
                break;
        }
        const size_t before = m_UnitList.size();
        AddBase(false, kDefaultBase);
        if (m_UnitList.size() == before) return;
    }
    CloseFormations();
}

// Gives the unit to the core alone, with no scene object. The result is the core's unit id;
// callers take 0 as a refusal.
int BattleMain::AddUnit(bool isOur, int dataID, bool isShip, int zone, int hpPercent) {
    return SysPluginBattleSingle::AddUnitByID(isOur, dataID, isShip, zone, 0, hpPercent, kFullCondition);
}

// The common last step of both ways to add a formation unit. It equips the ship and enters it in
// the unit list, the camp's slot list, the culling arrays and the camera control. The holder is
// the formation place, not the ship itself, and it is the holder whose position GetCampMidPos
// averages.
bool BattleMain::RegisterUnit(const Ref<UnitBehavior>& unit, const Ref<Node>& holder, int index,
                              const Ref<GroupSettingBase>& groupSetting, std::vector<Ref<Node>>& shipTransforms) {
    BattleUtil::SetWeaponComponentByComponent(unit);
    m_UnitList[unit->m_ID] = unit;
    shipTransforms.push_back(holder);
    unit->m_Index = index;
    unit->m_GroupSetting = groupSetting;
    // The sphere and the unit id go in at the same index, which is how StateChangedMethod finds
    // the unit again. Units beyond kMostSpheres are still registered but get no entry.
    if (BoundingSphereIndex < kMostSpheres) {
        BoundingSphereList.at(BoundingSphereIndex) = unit->m_CullingBoundingSphere;
        m_SphereUnit.at(BoundingSphereIndex) = unit->m_ID;
        ++BoundingSphereIndex;
    }
    if (const Ref<ShipRandomMove> drift = holder->GetComponent<ShipRandomMove>()) drift->GetSelfRender();
    // Only a ship with a ShipSpecPoint below its holder is made known to the camera control.
    if (const Ref<ShipSpecPoint> anchors = holder->FindInChildren<ShipSpecPoint>())
        CameraControl::Instance->AddShipTransform(unit->m_IsOur, anchors->GetNode());
    return true;
}

// Adds a unit at full condition with the index taken as given, counted from zero. The core comes
// first because its id is what the formation place, the ship object and the unit list are tied to.
bool BattleMain::_AddUnitWithWeaponData(int id, bool isShip, int index, int zone, bool isOur, int srvID,
                                        const Ref<GroupSettingBase>& groupSetting,
                                        std::vector<Ref<Node>>& shipTransforms) {
    const Maybe<UnitData> row = SysPluginData::GetUnitData(id, isShip);
    // Tested before the core is called, so an unknown id or a camp without a formation leaves the
    // battle unchanged.
    if (!row || !groupSetting) return false;
    const int unitID =
        SysPluginBattleSingle::AddUnitByID(isOur, id, isShip, zone, srvID, kFullCondition, kFullCondition);
    if (unitID == 0) return false;
    const Ref<Node> holder = groupSetting->AssignPosition(unitID, row->m_ShipType);
    if (!holder) return false;
    // Frigates start without the random drift. ResetMoveState later switches them between drift
    // and dogfight, while the other types drift as long as they live.
    if (const Ref<ShipRandomMove> drift = holder->GetComponent<ShipRandomMove>())
        drift->SetEnabled(row->m_ShipType != BattleUtil::kFrigate);
    const Ref<UnitBehavior> unit = BattleUtil::AddUnitBehaviorWithCreateShipObj(holder, isOur, unitID, *row, isShip);
    return RegisterUnit(unit, holder, index, groupSetting, shipTransforms);
}

// Differs from _AddUnitWithWeaponData in that the caller chooses the hit point percentage, no
// server id is passed, and the index counts from one: index 1 is stored as 0.
bool BattleMain::_AddUnitDefault(int id, bool isShip, int index, bool isOur, const Ref<GroupSettingBase>& groupSetting,
                                 std::vector<Ref<Node>>& shipTransforms, int hpPercent) {
    const Maybe<UnitData> row = SysPluginData::GetUnitData(id, isShip);
    if (!row || !groupSetting) return false;
    const int unitID = AddUnit(isOur, row->m_ID, isShip, 0, hpPercent);
    if (unitID == 0) return false;
    const Ref<Node> holder = groupSetting->AssignPosition(unitID, row->m_ShipType);
    if (!holder) return false;
    if (const Ref<ShipRandomMove> drift = holder->GetComponent<ShipRandomMove>())
        drift->SetEnabled(row->m_ShipType != BattleUtil::kFrigate);
    const Ref<UnitBehavior> unit = BattleUtil::AddUnitBehaviorWithCreateShipObj(holder, isOur, unitID, *row, isShip);
    return RegisterUnit(unit, holder, index - 1, groupSetting, shipTransforms);
}

// The core and the HUD get the captain first. What follows is only the scene's skill weapon, and
// it is left out when the captain's row or the row of its first skill is missing.
void BattleMain::_AddCaptain(bool isOur, int id) {
    SysPluginBattleSingle::AddCaptain(isOur, id, 0);
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->AddLineUpCaptain(isOur, id);
    const Maybe<CaptainData> captain = SysPluginData::GetCaptainData(id);
    if (!captain || !SysPluginData::GetSkillData(captain->m_SkillID.at(0))) return;
    const Ref<Weapon> weapon = BattleUtil::GetWeaponByModuleEffectIDWithObject("Captain_20002", kCaptainEffect);
    if (!weapon) return;
    weapon->GetNode()->SetParent(GetNode(), engine::Keep::Local);
    // The shot starts at the scene's captain skill point, and this node stands as the only hit
    // point, with no hit groups.
    weapon->m_ShotPointList = {m_CaptainSkillFire};
    weapon->m_BeHitPointList = {GetNode()};
    weapon->m_BeHitPointGroups.clear();
    // The key is the effect, not the captain, and try_emplace keeps the weapon already stored
    // under it.
    m_CaptainWpn.try_emplace(kCaptainEffect, weapon);
}

// A prefab the pool already knows is left alone, so the count of the first call stands.
void BattleMain::GetPrefabPool(const Ref<Node>& prefab, int count) {
    if (!prefab) return engine::Log::Warning("Prefab is Null");
    if (BattlePool && !BattlePool->HasTemplate(prefab)) BattlePool->AddTemplate(prefab, {.preload = count});
}

// Prepares the shared explosion, mind control, skill and shield hit effects, so that copies are
// ready before the first shot. The pool from OnCreated must be there.
void BattleMain::ObjPreload() {
    ResourcesLoader& loader = *ResourcesLoader::Instance();
    for (const Preload& preload : kPreloads) GetPrefabPool(loader.GetAssetObject<Node>(preload.path), preload.count);
    GetPrefabPool(loader.GetAssetObject<Node>(BattleUtil::FORCE_FIELD_HIT_PATH), kShieldHits);
}

// Turns the loaded scene into a running replay, so the units and the records must be in place. The
// HUD and the player are both optional; without the player the scene is shown but nothing is
// played.
void BattleMain::InitBattle() {
    // Raised before the camera is changed, because OnCameraSwitch shows or hides the grid plane
    // only once it is set.
    IsInit = true;
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) {
        hud->ChangeFreeCamera(true);
        hud->EnableBattleScene();
        hud->SetEnemyPlayerIcon(!m_IsMonster);
    }
    const Ref<BattleCalculate> player = GetComponent<BattleCalculate>();
    if (player) {
        player->SetUITimeline(true);
        player->IsRun = true;
        player->SetHPToStart();
        SetupCaptainGrid();
    }
    SetTimeLine();
    ResetAllTrail();
    ShowIfPresent(m_ObjGridPlane, true);
    if (m_IsMonster && m_CampEnemyRoot) {
        if (const Ref<MonsterControl> monster = m_CampEnemyRoot->FindInChildren<MonsterControl>()) monster->ForceIdle();
    }
    // The jump to the source's start second comes last, when SetTimeLine has given the units their
    // HP bars.
    if (player) player->SetTime(true, 0, SrcState->StartSec());
}

// Feeds the grid under the fleets with the units' positions. The component is looked up or added
// once and then reused.
void BattleMain::SetupCaptainGrid() {
    if (!m_GridPlane && m_ObjGridPlane) m_GridPlane = m_ObjGridPlane->GetOrAddComponent<CaptainSkillGrid>();
    if (!m_GridPlane) return;
    m_GridPlane->SetUp();
    m_GridPlane->SetSizeValue(CaptainSkillGrid::SMALL, 1.03f);
    m_GridPlane->SetSizeValue(CaptainSkillGrid::MEDIUM, 1.06f);
    m_GridPlane->SetSizeValue(CaptainSkillGrid::LARGE, 1.09f);
    for (const auto& [id, unit] : m_UnitList) {
        if (!unit) continue;
        const int size = unit->GetShipSize();
        // Ship sizes count from one and the grid's from zero, so size 3 becomes 2. A unit of
        // another size gets no sampling point.
        if (size >= 1 && size <= 3)
            m_GridPlane->AddSamplingPoint(unit->GetNode(), static_cast<CaptainSkillGrid::eSize>(size - 1));
    }
    // Comes after the loop, so the shader is set up with the full set of points.
    m_GridPlane->InitShaderPoints();
}

void BattleMain::SetTimeLine() {
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    const Ref<BattleUIMain> panel = hud ? hud->m_BattleUIMain : nullptr;
    // Walks a copy, so the loop holds even if creating a bar changes the unit list. Units that
    // already have a bar keep it.
    for (const auto& [id, unit] : std::map(m_UnitList)) {
        if (!unit) continue;
        if (!unit->m_HPObj && panel) panel->CreateUnitHP(unit);
        if (!SysPlugin::IsGraphLow()) unit->PlayIdleAnime();
    }
}

void BattleMain::ResetAllTrail() {
    for (const auto& [id, unit] : m_UnitList) {
        if (unit) unit->ResetTrail();
    }
}

// The culling group exists only from SetUpCamps on; frames before that have nothing to update.
void BattleMain::OnLateFrame() {
    if (CullingGroup) CullingGroup->Update();
}
