/*
 * Builds a ship of the regional battle from its table row and then moves it, marks it and shows
 * its bars frame by frame. SetUp needs the ids and the side to be filled in, and CreateUi should
 * follow it because it uses the collider size measured there. A ship starts in TRANSITION and
 * stands still until TransitionComplete puts it in SEEK, the one state in which it steers.
 * Selection and target together decide which markers are visible. Destory takes back what the ship
 * placed outside its own node.
 */
#include "client/battle/regional/objects/BattleShip.h"

#include <algorithm>

#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/actions/MotionActions.h"
#include "client/battle/regional/effects/EffectControllers.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "client/battle/regional/hud/MainBattleUI.h"
#include "client/battle/regional/hud/ShipMarkers.h"
#include "client/battle/regional/hud/UiShip.h"
#include "client/battle/regional/objects/Fleet.h"
#include "client/battle/regional/objects/ModelFactories.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawable.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BattleShip);

namespace {

// Markers lie 100 units below the point they belong to.
constexpr Vec3 kMarkerDepth{0, -100, 0};
constexpr int kHeightSpread = 200;

// An unknown module adds no time to the sum that sets the ship's speed.
int DeployTime(int moduleId) {
    const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(moduleId);
    return module ? module->m_DeployTime : 0;
}

}  // namespace

// The node is looked up on first use and kept; while it is not found, each call searches again.
Ref<Node> BattleShip::UiRoot() {
    if (!_uiRoot) _uiRoot = Find("UI");
    return _uiRoot;
}

// The order matters: the location icon measures the height of the model, and the attack range
// scales markers made by the lock-on step. Without a table row nothing is built.
void BattleShip::SetUp() {
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(TableId);
    if (!row) {
        Debuger::LogWarning(engine::Concat("NewShipData is null : ship_data_id = ", TableId));
        return;
    }
    SetUpShipModel_(*row);
    SetUpShipSpeed_(*row);
    SetUpLockOnEffect_();
    SetUpLocationIcon_(*row);
    SetUpAtkRange_();
    currentAiState_ = eAiState::TRANSITION;
    // The ship's own position serves as its destination until another one is set.
    moveTargetPos_ = GetNode()->Position();
}

void BattleShip::SetUpShipModel_(const NewShipData& row) {
    // Each ship gets a random height offset. The model and the UI root receive the same one, so
    // the bars stay with the model.
    const float height = static_cast<float>(engine::Random::Global().Range(0, kHeightSpread));
    scaleSize_ = row.m_PrefabHighSize / 100;
    GoModel = ShipFactory::Instance().MakeShipByName(row.m_PrefabResPathHigh);
    if (GoModel) {
        GoModel->SetParent(GetNode(), engine::Keep::Local);
        GoModel->SetLocalPosition({0, height, 0});
        GoModel->SetLocalRotation(Quat::Identity());
        GoModel->SetLocalScale(scaleSize_);
        collider_ = GoModel->FindInChildren<engine::BoxCollider>(true);
        // The collider's size is in the model's own units, so it is scaled to match the model as
        // shown. CreateUi lifts the UI by its height.
        if (collider_) colliderSize_ = collider_->size * scaleSize_;
        materialMap_.Take(GoModel);
        lodRendererList_ = GoModel->FindAllInChildren<engine::Drawable>(true);
        // Destory undoes this registration with the same GoModel.
        if (MainBattle::instance) MainBattle::instance->AddBattleShipCollider(GoModel, this);
    }
    if (const Ref<Node> ui = UiRoot()) ui->SetLocalPosition({0, height, 0});
}

void BattleShip::SetUpShipSpeed_(const NewShipData& row) {
    // Longer deploy times make a slower ship: a sum of 5000 gives (1 / 5000) * 1000 * 2.5 = 0.5
    // times kTargetFrameRate, and a sum of 10000 half of that.
    const int deploy =
        DeployTime(row.m_BaseModuleSlot1) + DeployTime(row.m_BaseModuleSlot2) + DeployTime(row.m_BaseModuleSlot3);
    // A ship whose modules deploy at once has no speed by the formula; it flies at the common top speed instead.
    moveSpeed_ = deploy > 0 ? kTargetFrameRate * (1.f / static_cast<float>(deploy)) * 1000 * 2.5f : kFallbackMoveSpeed;
    // A table value of 240 gives 240 / 360 * 1.5 = 1.
    rotateSpeed_ = static_cast<float>(row.m_rotationSpeed) / 360.f * 1.5f;
    // Tracking starts from the present heading, so the first frames do not swing the ship round
    // from some other rotation.
    trackingTargetRot_ = GetNode()->Rotation();
}

// The marker starts hidden. The result is null when the prefab or the parent is missing, so
// callers have to test it.
Ref<Node> BattleShip::MakeMarker(std::string_view path, const Ref<Node>& parent) {
    const Ref<Node> prefab = LoadPart(path);
    if (!prefab || !parent) return nullptr;
    const Ref<Node> marker = prefab->Clone(parent);
    marker->SetLocalPosition(kMarkerDepth);
    marker->SetActive(false);
    return marker;
}

void BattleShip::SetUpLockOnEffect_() {
    _atkMaxRangeObj = MakeMarker("RegionalWar/Prefabs/weapon_range", GetNode());
    _atkMinRangeObj = MakeMarker("RegionalWar/Prefabs/weapon_range", GetNode());
    _selfLockOnObj = MakeMarker("RegionalWar/Prefabs/lock_on", GetNode());
    const Ref<Node> effects = MainBattle::instance ? MainBattle::instance->m_effectUnitsNode : nullptr;
    _targetLockOnObj = MakeMarker("RegionalWar/Prefabs/lock_on", effects);
    // This marker hangs under the effects node and not under the ship, so it is placed in world
    // space. UpdateLockEffect_ later moves it along with the target.
    if (_targetLockOnObj) _targetLockOnObj->SetPosition(kMarkerDepth);
    for (const Ref<Node>& mark : {_selfLockOnObj, _targetLockOnObj}) PaintMarker<LockOn>(mark);
    for (const Ref<Node>& range : {_atkMaxRangeObj, _atkMinRangeObj}) PaintMarker<WeaponRange>(range);
    _LockOnLineObj = MakeMarker("RegionalWar/Prefabs/lock_on_line", effects);
    if (!_LockOnLineObj) return;
    _LockOnLineObj->SetLocalEuler({90, 0, 0});
    _LockOnLineEffect = _LockOnLineObj->FindInChildren<LockOnLine>(true);
    if (_LockOnLineEffect) {
        _LockOnLineEffect->SetUp();
        _LockOnLineEffect->SetFriendType(eFrinedType);
    }
}

template <class Marker>
void BattleShip::PaintMarker(const Ref<Node>& marker) const {
    const Ref<Marker> script = marker ? marker->FindInChildren<Marker>(true) : nullptr;
    if (!script) return;
    script->SetUp();
    script->SetFriendType(eFrinedType);
}

// Ship types other than 1 to 3 get no icon. With the mark 100 below the ship and the model 150
// above it, the line is 250 high, provided the ship's node is level and unscaled.
void BattleShip::SetUpLocationIcon_(const NewShipData& row) {
    const char* path = nullptr;
    switch (row.m_ShipType) {
        case 3: path = "RegionalWar/Prefabs/fx_ship_location_icon_03"; break;
        case 2: path = "RegionalWar/Prefabs/fx_ship_location_icon_02"; break;
        case 1: path = "RegionalWar/Prefabs/fx_ship_location_icon_01"; break;
        default: return;
    }
    _LocationIconObj = MakeMarker(path, GetNode());
    if (!_LocationIconObj) return;
    PaintMarker<LocationIcon>(_LocationIconObj);
    // The icon's line runs from the mark up to the model.
    if (const Ref<LocationIcon> icon = _LocationIconObj->FindInChildren<LocationIcon>(true); icon && GoModel)
        icon->SetHeight(GoModel->Position().y - _LocationIconObj->Position().y);
}

// Id must already be the simulator's unit id, as the modules are asked for by it. A range of -1
// means none seen yet, so the first module sets both ends: ranges 300 and 500 end as minimum 300
// and maximum 500.
void BattleShip::SetUpAtkRange_() {
    SysPluginBattleNew::GetUnitModuleVec(Id, moduleIdList, moduleQualityIdList);
    SysPluginBattleNew::GetUnitQuality(Id, shipQuality);
    for (const int moduleId : moduleIdList) {
        const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(moduleId);
        if (!module) continue;
        if (maxAtkRange_ == -1 || module->m_AtkRange > maxAtkRange_) maxAtkRange_ = module->m_AtkRange;
        if (minAtkRange_ == -1 || module->m_AtkRange < minAtkRange_) minAtkRange_ = module->m_AtkRange;
    }
    // A ship without known modules still holds -1 here; the clamp turns that into a scale of 0
    // instead of a mirrored marker.
    if (_atkMaxRangeObj) _atkMaxRangeObj->SetLocalScale(static_cast<float>(std::max(maxAtkRange_, 0)));
    if (_atkMinRangeObj) _atkMinRangeObj->SetLocalScale(static_cast<float>(std::max(minAtkRange_, 0)));
}

void BattleShip::SetAtkTarget(int fleetId, int shipId) {
    targetFleetId = fleetId;
    targetId = shipId;
    targetBattleShip_ = MainBattle::instance ? MainBattle::instance->FindBattleShip(fleetId, shipId) : nullptr;
    // A visible line has to be aimed again at once, because it would otherwise stay on the former
    // target. A hidden line is aimed when it is shown.
    if (targetBattleShip_ && _LockOnLineObj && _LockOnLineObj->IsActive()) AimLockLine_();
}

Vec3 BattleShip::ColliderSize() const {
    return colliderSize_;
}

void BattleShip::CreateUi() {
    const Ref<MainBattle> battle = MainBattle::instance;
    // The test of _ui makes a second call harmless; without it the UI root would be raised by the
    // collider height again.
    if (!battle || !battle->m_shipUiPrefab || !battle->m_uiRoot || _ui) return;
    _ui = battle->m_shipUiPrefab->Clone(battle->m_uiRoot);
    if (!_ui) return;
    _ui->SetActive(true);
    _uiScript = _ui->GetOrAddComponent<UiShip>();
    _uiScript->SetUp(this);
    if (const Ref<Node> ui = UiRoot()) {
        ui->SetLocalPosition(ui->LocalPosition() + Vec3{0, colliderSize_.y, 0});
        _uiScript->SetAnchor(ui);
    } else {
        _uiScript->SetAnchor(GetNode());
    }
    _uiScript->TotalHp = TotalHp;
    _uiScript->TotalShield = TotalShield;
    _uiScript->ReflashHp(Hp, Shield);
    _uiScript->FleetId = FleetId;
    _uiScript->Id = Id;
}

void BattleShip::SetLocationIconActive(bool active) {
    ShowIfPresent(_LocationIconObj, active);
}

// The selection is recorded before the markers are tested. If there is no target yet,
// UpdateLockEffect_ shows the target marker and the line once one appears.
void BattleShip::ShowSelectEffect() {
    isSelect_ = true;
    if (!_atkMaxRangeObj || !_atkMinRangeObj) return;
    for (const Ref<Node>& marker : {_atkMaxRangeObj, _atkMinRangeObj, _selfLockOnObj}) ShowIfPresent(marker, true);
    if (targetBattleShip_) {
        ShowIfPresent(_targetLockOnObj, true);
        ShowIfPresent(_LockOnLineObj, true);
        AimLockLine_();
    }
}

void BattleShip::AimLockLine_() {
    if (_LockOnLineEffect && targetBattleShip_)
        _LockOnLineEffect->SetLockTarget(GetNode(), targetBattleShip_->GetNode());
}

void BattleShip::HideSelectEffect() {
    isSelect_ = false;
    if (!_atkMaxRangeObj || !_atkMinRangeObj) return;
    for (const Ref<Node>& marker : {_atkMaxRangeObj, _atkMinRangeObj, _selfLockOnObj, _targetLockOnObj, _LockOnLineObj})
        ShowIfPresent(marker, false);
}

namespace {

// The node passed as at must not be null. The result can be, without a battle or when nothing is
// spawned, so callers check it.
template <class Controller>
Ref<Controller> SpawnAt(std::string_view name, const Ref<Node>& at) {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle) return nullptr;
    const Ref<Node> effect =
        EffectManager::Instance()->Spawn(name, at->Position(), at->Rotation(), battle->m_effectUnitsNode);
    if (!effect) return nullptr;
    return EffectManager::Instance()->GetEffectBase(effect).template As<Controller>();
}

}  // namespace

// TRANSITION keeps UpdateMove_ from steering while the ship warps in.
void BattleShip::StartTransitionIn() {
    currentAiState_ = eAiState::TRANSITION;
    if (const Ref<WarpCtrl> warp = SpawnAt<WarpCtrl>("warp_group", GetNode())) {
        warp->Init(nullptr, nullptr, 0);
        warp->WarpBattleShip(this);
    } else {
        // Without the warp effect the ship arrives at once.
        TransitionComplete();
    }
}

// The ship stays in TRANSITION afterwards, so it no longer steers on its way out.
void BattleShip::StartTransitionOut() {
    currentAiState_ = eAiState::TRANSITION;
    if (const Ref<WarpCtrl> warp = SpawnAt<WarpCtrl>("warp_group_out", GetNode())) {
        warp->Init(nullptr, nullptr, 0);
        warp->WarpBattleShip(this);
    }
}

void BattleShip::TransitionComplete() {
    currentAiState_ = eAiState::SEEK;
}

void BattleShip::ShieldBroken() {
    // The model is preferred to the node because it carries the random height offset.
    const Ref<Node> at = GoModel ? GoModel : GetNode();
    if (const Ref<ShieldCtrl> shield = SpawnAt<ShieldCtrl>("fx_shield_rotate", at)) {
        shield->Init(nullptr, nullptr, 0);
        shield->StartBroken(this, scaleSize_);
    }
}

void BattleShip::StartBuffEffect(int buffType) {
    // One buff effect is shown at a time: a further call is ignored until HideBuffEffect has
    // cleared the flag.
    if (isBuffActive_) return;
    const Ref<MainBattle> battle = MainBattle::instance;
    if (battle && buffType >= 0 && buffType < static_cast<int>(battle->m_shipBuffMats.size()))
        buffMat_ = battle->m_shipBuffMats[static_cast<std::size_t>(buffType)];
    materialMap_.Show(buffMat_);
    isBuffActive_ = true;
}

void BattleShip::HideBuffEffect() {
    if (!isBuffActive_) return;
    materialMap_.Show(nullptr);
    isBuffActive_ = false;
}

void BattleShip::UpdateHp(int hp) {
    // The base call comes first because it stores the new Hp, and the HUD is handed the whole ship
    // below. The base returns early on an unchanged value, but the bars are refreshed even then.
    BattleObject::UpdateHp(hp);
    if (_uiScript) _uiScript->ReflashHp(hp, Shield);
    if (MainBattle::instance) MainBattle::instance->UpdateCurrentPower();
    if (const Ref<MainBattleUI> hud = MainBattleUI::Instance()) hud->UpdateFleetShip(*this);
}

void BattleShip::Destory() {
    HideSelectEffect();
    if (MainBattle::instance) MainBattle::instance->RemoveBattleShipCollider(GoModel);
    if (_ui) _ui->Destroy();
    // These two markers and the UI have parents outside the ship, so they are destroyed one by
    // one. The range markers, the ship's own lock-on and the location icon are children of its
    // node.
    for (const Ref<Node>& marker : {_targetLockOnObj, _LockOnLineObj}) {
        if (marker) marker->Destroy();
    }
    BattleObject::Destory();
}

void BattleShip::OnFrame() {
    UpdateMove_(engine::Time::Delta());
    UpdateLockEffect_();
    UpdateUI_();
}

// Ships of all listed fleets, friend or enemy, push this one away while they are nearer than
// avoidDistance_, and the destination is ignored meanwhile. With a distance of 100 and one ship 60
// to the right, the point steered for is 100 to the left. Equal pushes from opposite sides cancel
// out, and the destination counts again.
Vec3 BattleShip::SteeringTarget() const {
    const Vec3 here = GetNode()->Position();
    Vec3 away;
    if (MainBattle::instance) {
        for (const Ref<Fleet>& fleet : MainBattle::instance->GetFleetList()) {
            if (!fleet) continue;
            for (const Ref<BattleShip>& other : fleet->GetBattleShipList()) {
                if (!other || other.Get() == this) continue;
                const Vec3 from = here - other->GetNode()->Position();
                if (from.Length() < avoidDistance_) away += from.Normalized();
            }
        }
    }
    return away == Vec3{} ? moveTargetPos_ : here + away * avoidDistance_;
}

void BattleShip::UpdateMove_(float dt) {
    // The zero vector stands for no destination, so the world origin itself cannot be one.
    if (moveTargetPos_ == Vec3{} || currentAiState_ != eAiState::SEEK) return;
    const Ref<Node> node = GetNode();
    const Vec3 here = node->Position();
    trackingTargetPos_ = SteeringTarget();
    // A point almost at the ship gives no usable direction to look in, so the last wanted rotation
    // is kept.
    if (!Vec3::Near(trackingTargetPos_, here))
        trackingTargetRot_ = Quat::Lerp(trackingTargetRot_, Quat::LookRotation(trackingTargetPos_ - here), dt);
    // The turn is smoothed twice: the wanted rotation drifts towards the target, and the ship
    // follows that. With dt 0.02 and rotateSpeed_ 1 it covers 2% of the remaining angle in a
    // frame.
    node->SetRotation(Quat::Slerp(node->Rotation(), trackingTargetRot_, dt * rotateSpeed_));
    // The ship flies along its nose and not straight at the point, so it travels in curves.
    node->SetPosition(here + node->Forward() * (dt * velocity_));
    // The wanted speed is the distance left, capped at moveSpeed_: 40 units away with a cap of 300
    // means 40, so the ship slows as it arrives. The distance is to the destination, even while
    // the ship is avoiding another.
    const float target = std::clamp(Vec3::Distance(node->Position(), moveTargetPos_), 0.f, moveSpeed_);
    // One critically damped step with the frame time as smoothing time, from rest.
    float rate = 0;
    // The floor of 1 keeps the ship creeping forward instead of stopping.
    velocity_ = std::max(SmoothDampStep(velocity_, target, rate, dt, dt), 1.f);
}

void BattleShip::UpdateLockEffect_() {
    if (!isSelect_) return;
    if (targetBattleShip_) {
        // The marker's own active flag shows whether the target has just appeared, so the line is
        // switched on and aimed once and not in every frame.
        if (_targetLockOnObj && !_targetLockOnObj->IsActive()) {
            _targetLockOnObj->SetActive(true);
            ShowIfPresent(_LockOnLineObj, true);
            AimLockLine_();
        }
        if (_targetLockOnObj) _targetLockOnObj->SetPosition(targetBattleShip_->GetNode()->Position() + kMarkerDepth);
    } else if (_targetLockOnObj && _targetLockOnObj->IsActive()) {
        _targetLockOnObj->SetActive(false);
        ShowIfPresent(_LockOnLineObj, false);
    }
}

// The children are switched and not _ui itself, which stays active. One visible part of the model
// is enough to show them; a ship without drawables counts as unseen and its UI is hidden.
void BattleShip::UpdateUI_() {
    if (!_ui || !_uiScript) return;
    const bool seen =
        std::ranges::any_of(lodRendererList_, [](const Ref<engine::Drawable>& part) { return part && part->IsSeen(); });
    for (const Ref<Node>& child : _ui->Children()) {
        if (child->IsActive() != seen) child->SetActive(seen);
    }
}
