/*
 * Plays the combat side of the records: creating stations, fleets, ships and bullets, and showing
 * hits, skills and station attacks. Each action looks up its table rows through SysPluginData and
 * its participants through MainBattle::instance, and gives up quietly when one it needs is
 * missing. What it creates is parented under the battle's nodes, and stations, fleets and bullets
 * are also registered with the battle. The attack and buff actions instead save a part of the
 * object's transform at their first tick and restore it in Destory.
 */
#include "client/battle/regional/actions/CombatActions.h"

#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/effects/EffectControllers.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "client/battle/regional/objects/BattleShip.h"
#include "client/battle/regional/objects/Fleet.h"
#include "client/battle/regional/objects/ModelFactories.h"
#include "client/battle/regional/objects/SpaceStation.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/Lookups.h"

namespace {

constexpr int kMonster = 4;
// Base rows of the ship table are found by level from this offset: level 3 reads row 5003.
constexpr int kBaseLevelRows = 5000;

Vec3 CellPosition(const Grid_Coordinate& cell) {
    return MainBattle::instance ? MainBattle::instance->Grid().GetCellPosition_3(cell) : Vec3{};
}

// The fleet id alone decides which type of object is searched for.
Ref<BattleObject> ObjectOf(int fleetId, int id) {
    return MainBattle::instance
               ? MainBattle::instance->FindBattleObject(fleetId, id, BattleInterface::GetBattleObjectType(fleetId))
               : nullptr;
}

}  // namespace

void AttackAction::Inited() {
    if (m_object) _originPos = m_object->GetNode()->Position();
}

void AttackAction::Destory() {
    BaseAction::Destory();
    // The base call has dropped the record but not m_object, so the object can still be moved
    // back.
    if (m_object) m_object->GetNode()->SetPosition(_originPos);
}

void BeAttackAction::Excute(float) {
    // Excute repeats at each tick, so the flag keeps the hit to one copy. It is set only at the
    // end: a failed lookup is tried again at the next tick.
    if (!m_object || isSpawned_ || !MainBattle::instance) return;
    const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(DataAs<BeAttackedData>().moduleId);
    // Keeps the index within kHitTemplates, whose entry 0 is an empty placeholder; type 2, for
    // instance, picks the laser hit.
    if (!module || module->m_Type < 1 || module->m_Type > 3) return;
    const Ref<Node> prefab = LoadPart(kHitTemplates[module->m_Type]);
    if (!prefab) return;
    hitObj_ = prefab->Clone(MainBattle::instance->m_effectUnitsNode);
    hitObj_->SetPosition(CellPosition(*m_object->m_gridCoordinate));
    isSpawned_ = true;
}

void BeAttackAction::Destory() {
    // The hit hangs under the battle's effect node, not under the struck object, so it has to be
    // destroyed here.
    if (hitObj_) hitObj_->Destroy();
    BaseAction::Destory();
}

void SkillAction::Excute(float) {
    if (!m_object) return;
    // Finishing first makes the skill play once and ends the action on every return below,
    // whatever time the record has left.
    Finish();
    const BaseSkillData& data = DataAs<BaseSkillData>();
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(data.skillId);
    if (!skill) return;
    const Maybe<NewEffect> effect = SysPluginData::GetNewEffect(skill->m_NewEffectID);
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!effect || !battle) return;
    const Ref<SpaceStation> station = battle->FindSpaceStation(data.fleetId, data.id);
    if (!station || station->IsPlayMonsterDead()) return;
    // The animation starts before the target is looked up, so a skill without a target still shows
    // it. One already playing is not restarted.
    if (!station->IsPlayMonsterSkill()) station->PlayMonsterSkill();
    const Ref<BattleObject> target = ObjectOf(data.targetFleetId, data.targetId);
    if (!target) return;
    const Ref<Node> from = station->GetModelTransform(false);
    const Ref<Node> spawned = EffectManager::Instance()->Spawn(effect->m_MainEffectName, from->Position(),
                                                               from->Rotation(), battle->m_effectUnitsNode);
    const Ref<EffectBase> controller = EffectManager::Instance()->GetEffectBase(spawned);
    if (!controller) return;
    controller->Init(from, target->GetModelTransform(false), data.speed);
}

void BaseBuffAction::Inited() {
    if (m_object) _originScale = m_object->GetNode()->LocalScale();
}

void BaseBuffAction::Tick(float time) {
    BaseAction::Tick(time);
    // Restores the scale as soon as the time is up; Destory does it again, which also covers an
    // action cleared before it finished.
    if (m_actionState == ActionState::Finished && m_object) m_object->GetNode()->SetLocalScale(_originScale);
}

void BaseBuffAction::Destory() {
    BaseAction::Destory();
    if (m_object) m_object->GetNode()->SetLocalScale(_originScale);
}

// Apart from CreateEffect, the branches do not finish the action, so an object is created once
// only if the record's time is up in the tick that first reaches delayTime, as when both are 0.
// The record's eObjectType must match its real type, since it selects the cast.
void CreateAction::Excute(float) {
    // Holds the record through the creation, as the helpers receive references into it.
    const ActionRecord record = _data;
    if (!record) return;
    switch (record->eObjectType) {
        case BattleObjectType::eShip: return CreateShip(*record.As<CreateShipData>());
        case BattleObjectType::eBullet: return CreateBullet(*record.As<CreateActionData>());
        case BattleObjectType::eFleet: return CreateFleet(*record.As<CreateFleetData>());
        case BattleObjectType::eSpaceStation: return CreateSpaceStation(*record.As<CreateSpaceStationData>());
        case BattleObjectType::eEffect: return CreateEffect(*record.As<CreateActionData>());
    }
}

void CreateAction::CreateSpaceStation(const CreateSpaceStationData& data) {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle) return;
    const Maybe<NewShipData> own = SysPluginData::GetNewShipData(data.tableId);
    const Maybe<NewShipData> base = SysPluginData::GetNewShipData(kBaseLevelRows + data.baseLv);
    // A monster uses the row of its own tableId; any other station, including one whose own row is
    // missing, uses the row of its base level.
    const bool isMonster = own && own->m_ShipType == kMonster;
    const Maybe<NewShipData>& chosen = isMonster ? own : base;
    if (!chosen) return;
    const Ref<Node> model = SpaceStationFactory::Instance().MakeCenterObj(*chosen, isMonster);
    if (!model) return;
    // A monster's model brings no part for the station's bars, which it then gets.
    if (!engine::FindOptional(model, "UI")) Node::Create("UI", model);
    model->SetParent(battle->m_stationNode, engine::Keep::World);
    model->SetPosition(CellPosition(*data.grid));
    model->SetLocalRotation(Quat::Identity());
    // A model may bring its own station component; one that does not gets a new one.
    Ref<SpaceStation> station = model->FindInChildren<SpaceStation>(true);
    if (!station) station = model->AddComponent<SpaceStation>();
    station->Init();
    station->FleetId = data.fleetId;
    station->Id = data.id;
    station->TableId = data.tableId;
    station->m_gridCoordinate = data.grid;
    station->spacePlayerID = data.spacePlayerID;
    // isMonster is true only when the own row exists, so reading its name id needs no further
    // test.
    station->spaceName = isMonster ? SysPlugin::Sys_GetTextData(TextId{own->m_NameID}) : data.spaceName;
    int hp = 0, shield = 0;
    // The starting values are asked for by unit id, not by tableId, and serve as both current and
    // total.
    SysPluginBattleNew::GetUnitInitHpShield(data.id, hp, shield);
    station->Hp = station->TotalHp = hp;
    station->Shield = station->TotalShield = shield;
    station->eCampType = data.eCampType;
    station->eFrinedType = data.eFriendType;
    station->GoModel = model;
    station->SetUp(*chosen, isMonster);
    // The base's damage is its owner's, which is the station's player and not the simulator's unit.
    if (data.spacePlayerID != 0) {
        if (SysPluginGalaxy::IsPlayer_Smoke(data.spacePlayerID)) station->ShowSmokeEffect();
        if (SysPluginGalaxy::IsPlayer_Fire(data.spacePlayerID)) station->ShowFireEffect(false);
    }
    if (battle->IsStartCamOver()) station->CreateUi();
    // The battle receives the station only after its ids, cell, values and model are filled in.
    battle->AddSpaceStation(station);
    battle->AddSpaceStationCollider(model, station);
}

void CreateAction::CreateFleet(const CreateFleetData& data) {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle || !battle->m_fleetPrefab) return;
    // Any camp other than Attack goes under the defenders' node.
    const Ref<Node> parent = data.eCampType == CampType::Attack ? battle->m_AttackUnitsNode : battle->m_defendUnitsNode;
    const Ref<Node> copy = battle->m_fleetPrefab->Clone(parent);
    const Ref<Fleet> fleet = copy->FindInChildren<Fleet>(true);
    if (!fleet) return;
    copy->SetActive(true);
    // The qualified call runs the base version directly, without virtual dispatch; its body is
    // empty.
    fleet->BehaviorObject::Init();
    fleet->Id = data.fleetId;
    fleet->campType = data.eCampType;
    fleet->friendType = data.eFriendType;
    fleet->fleetName = data.fleetName;
    // A record without ships sets up the fleet by its cell alone; ships can join later through
    // CreateShip.
    if (!data.ships.empty())
        fleet->InitFleet(data.grid, data.ships);
    else
        fleet->Init(data.grid);
    fleet->listCaptainID = data.listCaptainID;
    battle->AddFleet(fleet);
}

void CreateAction::CreateShip(const CreateShipData& data) {
    if (!MainBattle::instance) return;
    // The fleet must already be registered with the battle; a ship whose fleet is not found is
    // dropped.
    if (const Ref<Fleet> fleet = MainBattle::instance->FindFleet(data.fleetId)) fleet->CreateShip(data);
}

void CreateAction::CreateBullet(const CreateActionData& data) {
    static constexpr const char* kBullets[] = {"", "Effect/StarWarEffect/Prefabs/fx_cannon_bullet_01_1",
                                               "Effect/StarWarEffect/Prefabs/fx_laser_bullet_01_1",
                                               "Effect/StarWarEffect/Prefabs/fx_missile_bullet_01_1"};
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle || !m_object) return;
    const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(data.tableId);
    // The same bound as for hits: the type indexes kBullets, where 0 is a placeholder.
    if (!module || module->m_Type < 1 || module->m_Type > 3) return;
    const Ref<Node> prefab = LoadPart(kBullets[module->m_Type]);
    if (!prefab) return;
    const Vec3 from = CellPosition(*m_object->m_gridCoordinate);
    const Vec3 to = CellPosition(*data.exGrid);
    const Ref<Node> copy = prefab->Clone(from, Quat::Identity(), battle->m_bulletUnitsNode);
    const Ref<Bullet> bullet = copy->GetOrAddComponent<Bullet>();
    bullet->Init();
    bullet->FleetId = data.fleetId;
    // The bullet's id is the record's exId; the record's id is not used here.
    bullet->Id = data.exId;
    bullet->TableId = data.tableId;
    // With both ends in one place there is no direction to look along, so the copy keeps the
    // identity rotation.
    if (!Vec3::Near(from, to)) copy->SetRotation(Quat::LookRotation((to - from).Normalized()));
    // Type 2, the laser, is given both ends of its path and played at once. The other two types
    // get no path here.
    if (module->m_Type == 2) {
        bullet->SetType(2);
        bullet->SetStartPos(from);
        bullet->SetTargetPos(to);
        bullet->Play();
    }
    battle->AddBullet(bullet);
    // The carried records become actions of the bullet itself and run side by side in its parallel
    // list.
    AddActions(bullet);
}

void CreateAction::CreateEffect(const CreateActionData& data) {
    // Finished up front, so the attack is played once even when a lookup below fails.
    Finish();
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle || !data.effectData) return;
    const BattleRecordAtk& shot = data.battleRecordAtk;
    const Ref<BattleObject> attacker = ObjectOf(shot.AttackerFleetID, shot.AttackerID);
    const Ref<BattleObject> target = ObjectOf(shot.TargetFleetID, shot.TargetID);
    // Both ends of the shot must still be found, although the effect starts from the station and
    // not from the attacker looked up here.
    if (!attacker || !target) return;
    const Ref<SpaceStation> station = battle->FindSpaceStation(data.fleetId, data.id);
    if (!station || station->IsPlayMonsterDead()) return;
    station->PlayMonsterAtk();
    // The station's own node stands in when the model has no emission point.
    const Ref<Node> from = station->GetEmissionAtkPoint() ? station->GetEmissionAtkPoint() : station->GetNode();
    const Ref<Node> spawned = EffectManager::Instance()->Spawn(data.effectData->m_MainEffectName, from->Position(),
                                                               from->Rotation(), battle->m_effectUnitsNode);
    const Ref<EffectBase> controller = EffectManager::Instance()->GetEffectBase(spawned);
    if (!controller) return;
    controller->newEffect = data.effectData;
    // The last argument is AtkTime less 1, but at least 1: an AtkTime of 4 gives 3, and 1.5 gives
    // 1.
    controller->Init(from, target->GetModelTransform(false), std::max(shot.AtkTime - 1, 1.f));
}
