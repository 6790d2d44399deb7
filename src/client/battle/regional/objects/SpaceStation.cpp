/*
 * Runs the central object of a battle, which is either a player's station or a monster, as chosen
 * in SetUp. A station gets a SpaceStationCtrl for its smoke and fire, a monster gets a MonsterCtrl
 * for its animations, and the calls for the kind that is not present do nothing. The model must
 * already hang below this node, because both controllers are looked for there. Hit point changes
 * go to the head-up bar, if there is one, and to the battle's main display.
 */
#include "client/battle/regional/objects/SpaceStation.h"

#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "client/battle/regional/hud/MainBattleUI.h"
#include "client/battle/regional/hud/UiShip.h"
#include "client/battle/regional/objects/ModelFactories.h"
#include "client/battle/regional/objects/MonsterCtrl.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SpaceStation);

Ref<Node> SpaceStation::UiRoot() {
    if (!_uiRoot) _uiRoot = Find("UI");
    return _uiRoot;
}

void SpaceStation::SetUp(const NewShipData& shipData, bool isMonster) {
    shipData_ = shipData;
    isMonster_ = isMonster;
    newEffect_ = SysPluginData::GetNewEffect(shipData.m_DeadEff);
    // The modules and the quality are looked up by Id, which therefore has to be set before SetUp.
    SysPluginBattleNew::GetUnitModuleVec(Id, moduleIdList, moduleQualityIdList);
    SysPluginBattleNew::GetUnitQuality(Id, shipQuality);
    if (!isMonster) {
        SetUpSpaceStation(shipData.m_LV);
        return;
    }
    SetUpMonster();
    PlayMonsterEnter();
}

void SpaceStation::SetUpSpaceStation(int level) {
    if (!_spaceStationCtrl) _spaceStationCtrl = GetNode()->FindInChildren<SpaceStationCtrl>(true);
    if (!_spaceStationCtrl) return;
    // The station's materials are recorded before the effects are cloned below it, and the
    // clearing comes last so that it starts out undamaged.
    _spaceStationCtrl->SetUp();
    _spaceStationCtrl->SetLevel(level);
    _spaceStationCtrl->ClearAllEffect();
}

void SpaceStation::SetUpMonster() {
    _monsterCtrl = GetNode()->FindInChildren<MonsterCtrl>(true);
    // A controller added here has its default fields: a radius of 1, one hit point, no centre and
    // no effects.
    if (!_monsterCtrl) _monsterCtrl = AddComponent<MonsterCtrl>();
    _monsterCtrl->OnSkillComplete = {this, &SpaceStation::OnSkillComplete};
    _monsterCtrl->SetUp(MainBattle::instance ? MainBattle::instance->m_camera : nullptr);
}

// Ends the turn that a caller marked with SetRotating, once the skill clip reports its end.
void SpaceStation::OnSkillComplete() {
    isRotating_ = false;
}

void SpaceStation::PlayMonsterEnter() {
    if (_monsterCtrl) _monsterCtrl->PlayIdleAnim();
}

void SpaceStation::PlayMonsterAtk() {
    if (_monsterCtrl) _monsterCtrl->PlayAtkAnim();
}

void SpaceStation::PlayMonsterSkill() {
    if (_monsterCtrl) _monsterCtrl->PlaySkillAnim();
}

void SpaceStation::PlayMonsterDead() {
    if (_monsterCtrl) _monsterCtrl->PlayDeadAnim();
}

bool SpaceStation::IsPlayMonsterEnter() const {
    return _monsterCtrl && _monsterCtrl->IsPlayEnter();
}

bool SpaceStation::IsPlayMonsterSkill() const {
    return _monsterCtrl && _monsterCtrl->IsPlaySkill();
}

bool SpaceStation::IsPlayMonsterDead() const {
    return _monsterCtrl && _monsterCtrl->IsPlayDead();
}

Ref<Node> SpaceStation::GetEmissionAtkPoint() const {
    return _monsterCtrl ? _monsterCtrl->emissionAtkPoint : nullptr;
}

Ref<Node> SpaceStation::GetEmissionSkillPoint() const {
    return _monsterCtrl ? _monsterCtrl->emissionSkillPoint : nullptr;
}

// Without a monster staticPoint makes no difference. With one, each call may pick another hit
// point, so a caller that needs a steady aim has to keep the node it got.
Ref<Node> SpaceStation::GetModelTransform(bool staticPoint) {
    if (!_monsterCtrl) return GetNode();
    if (staticPoint) return _monsterCtrl->GetHitPoint();
    return _monsterCtrl->monsterCenter ? _monsterCtrl->monsterCenter : GetNode();
}

void SpaceStation::ShowSmokeEffect() {
    if (_spaceStationCtrl) _spaceStationCtrl->ShowSmokeEffect();
}

void SpaceStation::ShowFireEffect(bool isDelay) {
    if (_spaceStationCtrl) _spaceStationCtrl->ShowFireEffect(isDelay);
}

void SpaceStation::PlaySpaceStationDead() {
    // The fire waits for kDelayEffectTime while the death effect below starts at once. It is
    // requested first, so it comes even when there is no effect row or battle.
    ShowFireEffect(true);
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!newEffect_ || !battle) return;
    const Ref<Node> at = GetModelTransform(false);
    const Ref<Node> effect = EffectManager::Instance()->Spawn(newEffect_->m_MainEffectName, at->Position(),
                                                              GetNode()->Rotation(), battle->m_effectUnitsNode);
    if (!effect) return;
    const Ref<EffectBase> controller = EffectManager::Instance()->GetEffectBase(effect);
    if (!controller) return;
    controller->Init(nullptr, nullptr, 0);
    if (battle->CanSpawnSound(effect->Position()))
        EffectManager::Instance()->SpawnSound(newEffect_->m_MainEffectSound, false, 0, effect->Position(),
                                              effect->Rotation(), battle->m_effectUnitsNode);
}

void SpaceStation::CreateUi() {
    const Ref<MainBattle> battle = MainBattle::instance;
    // An existing bar makes a second call do nothing, so the call can be repeated.
    if (isMonster_ || _ui || !battle || !battle->m_shipUiPrefab || !battle->m_uiRoot) return;
    _ui = battle->m_shipUiPrefab->Clone(battle->m_uiRoot);
    _ui->SetActive(true);
    _uiScript = _ui->GetOrAddComponent<UiShip>();
    _uiScript->SetUp(this);
    _uiScript->SetAnchor(UiRoot() ? UiRoot() : GetNode());
    // The totals are in place before the first ReflashHp, which passes the current values.
    _uiScript->TotalHp = TotalHp;
    _uiScript->TotalShield = TotalShield;
    _uiScript->ReflashHp(Hp, Shield);
    _uiScript->FleetId = FleetId;
    _uiScript->Id = Id;
}

void SpaceStation::UpdateHp(int hp) {
    BattleObject::UpdateHp(hp);
    if (_uiScript) _uiScript->ReflashHp(hp, Shield);
    // Also reached for a monster, which has no bar of its own.
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) hud->UpdateSpace(*this);
}

void SpaceStation::Destory() {
    // GoModel is the key for the collider, so it is used before the base class tears the object
    // down.
    if (MainBattle::instance) MainBattle::instance->RemoveSpaceStationCollider(GoModel);
    // The bar hangs below the battle's UI root and not below this node, so it has to be destroyed
    // separately.
    if (_ui) _ui->Destroy();
    BattleObject::Destory();
}
