/*
 * Gives a unit's weapons their fire and hit points and starts them, and runs the looks that go
 * with a ship in battle. The SetEffect overloads that take units gather points from both sides and
 * pass them to the last overload, which lays them out on the weapon by its effect type and then
 * calls FireStart. RandomShot enters through the single-target overload, while ShowingShipBorne
 * fills the weapon itself and skips that path. The other methods play gate tweens, spawn pooled
 * effects on the hull, keep the skill rings by skill ID, and turn or move the ship. Most of them
 * return quietly when the point data or the node they need is absent.
 */
#include "client/battle/BattleMain.h"
#include "client/battle/camera/CameraControl.h"
#include "client/battle/units/ShipSpecPoint.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/battle/weapons/Laser.h"
#include "client/battle/weapons/Missile.h"
#include "client/battle/weapons/MonsterControl.h"
#include "client/battle/weapons/MonsterWeapon.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/startup/helpers/Extension.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/effects/Particles.h"
#include "platform/tween/Tween.h"

namespace {

// This and the next constant are compared with a module's m_ModuleType to choose which weapon
// gates move.
constexpr int kMissileModule = 3;
constexpr int kAirplaneModule = 4;
// Gate tweens are skipped once TempBand is above this value, so bands up to and including 2 still
// show them.
constexpr int kNearBands = 2;
// Tries for one call of SetShipAroundEffect. SetOnFire and SetOnElectricShock call it for both
// sides, so each makes at most six effects.
constexpr int kEffectsASide = 3;
/// How far apart, at random, the missiles of one salvo leave their fire point.
constexpr int kMissileStartSpread = 30;

// Overwrites all three fields together, so a weapon that is fired again keeps no points from its
// previous target.
void LayOut(Weapon& shot, const std::vector<Ref<Node>>& from, const std::vector<Ref<Node>>& target, bool onFocus) {
    shot.m_ShotPointList = from;
    shot.m_BeHitPointList = target;
    shot.m_IsOnFocus = onFocus;
}

// Translates a weapon's effect type into the kind of anchor to look up on the ship. Types without
// a case of their own, MONSTER among them, use the bullet anchors.
ShipSpecPoint::PointType PointKind(int playType) {
    switch (playType) {
        case Weapon::LASER: return ShipSpecPoint::LASER;
        case Weapon::MISSILE: return ShipSpecPoint::MISSILE;
        case Weapon::SHIPBORNE: return ShipSpecPoint::SHIPBORNE;
        default: return ShipSpecPoint::BULLET;
    }
}

/// The boss controller of the unit that owns a weapon: below the unit in the registry, or below the weapon's own unit.
Ref<MonsterControl> BossOf(int ownerID, const Ref<Node>& weapon) {
    const Ref<BattleMain> battle = BattleMain::Instance;
    const Ref<UnitBehavior> owner = battle ? battle->GetUnit(ownerID) : nullptr;
    // The registered unit wins. The weapon's parent node is used only when the ID finds no unit,
    // and with neither there is no controller to return.
    const Ref<Node> unit = owner ? owner->GetNode() : weapon ? weapon->Parent() : nullptr;
    return unit ? unit->FindInChildren<MonsterControl>() : nullptr;
}

}  // namespace

// A unit without point data fires from its own node, so the caller still gets one usable point.
// GetHitPoint falls back in the same way.
std::vector<Ref<Node>> UnitBehavior::GetFirePoint(int playType, const Ref<Node>& target) const {
    if (!m_PointData) return {GetNode()};
    return m_PointData->GetFirePoint(PointKind(playType), target);
}

std::vector<Ref<Node>> UnitBehavior::GetHitPoint(const Ref<Node>& attacker) const {
    if (!m_PointData) return {GetNode()};
    return m_PointData->GetHitPoint(attacker);
}

// Single-target form. It gathers the points and leaves the layout and the start to the overload
// that works on nodes. It returns false without touching the weapon when the shooter, the target
// or the weapon is absent.
bool UnitBehavior::SetEffect(const Ref<UnitBehavior>& from, const Ref<UnitBehavior>& target, const Ref<Weapon>& weapon,
                             const Ref<Node>& effectTarget) {
    if (!target || !from || !weapon) return false;
    const auto [lockOur, lockIndex] = CameraLock();
    // The culling index is one less than the unit ID, so unit 1 gets index 0.
    weapon->m_DefCullingIdx = target->m_ID - 1;
    const std::vector<Ref<Node>> fire = from->GetFirePoint(weapon->GetEffectType(), target->GetNode());
    const std::vector<Ref<Node>> hits = target->GetHitPoint(from->GetNode());
    // The last argument is true only when the shooter matches both the side and the index that
    // CameraLock returned. An equal index on the other side does not count.
    SetEffect(fire, hits, weapon, effectTarget, target->m_ForceField,
              from->m_IsOur == lockOur && from->m_Index == lockIndex);
    return true;
}

// Multi-target form. Each present target adds one group of hit points, and the first of them also
// supplies the culling index, the plain hit point list, the renderer and the force field.
bool UnitBehavior::SetEffect(const Ref<UnitBehavior>& from, const std::vector<Ref<UnitBehavior>>& targets,
                             const Ref<Weapon>& weapon) {
    if (!from || !weapon) return false;
    const auto [lockOur, lockIndex] = CameraLock();
    // Both lists are emptied together and grow together below, so entry i of one belongs to the
    // same target as entry i of the other. A null target is skipped in both.
    weapon->m_BeHitPointGroups.clear();
    weapon->m_BeHitIsInCamera.clear();
    Ref<UnitBehavior> first;
    for (const Ref<UnitBehavior>& target : targets) {
        if (!target) continue;
        weapon->AddBeHitPointGroup(target->GetHitPoint(from->GetNode()));
        // This is a question to be asked later, not an answer taken now. The target is tested
        // again inside because it may be gone by the time the weapon asks.
        weapon->m_BeHitIsInCamera.push_back([target] { return target && target->IsInCamera(); });
        if (!first) {
            first = target;
            weapon->m_DefCullingIdx = target->m_ID - 1;
        }
    }
    // With no target present the weapon is left with empty groups and is not started, though the
    // call still returns true.
    if (!first) return true;
    const std::vector<Ref<Node>> fire = from->GetFirePoint(weapon->GetEffectType(), first->GetNode());
    SetEffect(fire, first->GetHitPoint(from->GetNode()), weapon, first->GetShipMeshRenderer(), first->m_ForceField,
              from->m_IsOur == lockOur && from->m_Index == lockIndex);
    return true;
}

// Both unit overloads end here. The weapon's type decides how the points are stored, and the
// weapon is started afterwards. The result says that the weapon was handed its start, as what
// FireStart returns is not passed on.
bool UnitBehavior::SetEffect(const std::vector<Ref<Node>>& from, const std::vector<Ref<Node>>& target,
                             const Ref<Weapon>& weapon, const Ref<Node>& effectTarget,
                             const Ref<ForceField>& targetField, bool onFocus) {
    if (target.empty() || !weapon) return false;
    // Only the kinds that fly or burn are laid out between points; the others strike where they were aimed.
    const auto layOutFor = [&](const Ref<Weapon>& shot) {
        switch (shot->GetEffectType()) {
            case Weapon::BULLET:
            case Weapon::MISSILE: return SetShotMissile(from, target, shot, effectTarget, targetField, onFocus);
            case Weapon::LASER: return SetShotLaser(from, target, shot, effectTarget, targetField, onFocus);
            default: return;
        }
    };
    switch (weapon->GetEffectType()) {
        case Weapon::BULLET:
        case Weapon::MISSILE:
        case Weapon::LASER: layOutFor(weapon); break;
        case Weapon::SHIPBORNE: LayOut(*weapon, from, target, onFocus); break;
        case Weapon::MONSTER:
            if (const Ref<weapon_kinds::MonsterWeapon> boss = weapon.As<weapon_kinds::MonsterWeapon>()) {
                LayOut(*boss, from, target, onFocus);
                // The boss's animation says when and from where: its controller calls the weapon back.
                boss->m_MonsterCtrl = BossOf(boss->OwnerUnitID, boss->GetNode());
                if (boss->m_MonsterCtrl)
                    boss->m_MonsterCtrl->m_CBAtkShot = {boss.Get(), &weapon_kinds::MonsterWeapon::AtkShot};
                // The weapon that the boss refers to gets the same points by its own type, but it
                // is not started here. FireStart below is called on the boss weapon alone.
                if (boss->m_RefWeapon) layOutFor(boss->m_RefWeapon);
            }
            break;
        default: break;
    }
    // This must come after the layout, because a weapon may read its points at the start.
    // Laser::FireStart, for one, gives up when its fire point list is empty.
    weapon->FireStart();
    return true;
}

void UnitBehavior::SetShotMissile(const std::vector<Ref<Node>>& from, const std::vector<Ref<Node>>& target,
                                  const Ref<Weapon>& weapon, const Ref<Node>& effectTarget,
                                  const Ref<ForceField>& targetField, bool onFocus) {
    if (from.empty() || target.empty() || !weapon) return;
    LayOut(*weapon, from, target, onFocus);
    // A weapon of the bullet type need not be of the Missile class. In that case it gets the
    // points and none of the missile settings.
    if (const Ref<weapon_kinds::Missile> missile = weapon.As<weapon_kinds::Missile>()) {
        missile->TargetShield = targetField;
        missile->targetShipRenderer = effectTarget;
        missile->targetSize = 1;
        missile->missileStartPosOffsetRange = kMissileStartSpread;
    }
}

// An empty fire list is stored here, whereas SetShotMissile returns before storing it.
// Laser::FireStart then finds the empty list and refuses to start.
void UnitBehavior::SetShotLaser(const std::vector<Ref<Node>>& from, const std::vector<Ref<Node>>& target,
                                const Ref<Weapon>& weapon, const Ref<Node>& effectTarget,
                                const Ref<ForceField>& targetField, bool onFocus) {
    if (!weapon) return;
    LayOut(*weapon, from, target, onFocus);
    if (const Ref<weapon_kinds::Laser> laser = weapon.As<weapon_kinds::Laser>()) {
        laser->targetShipRenderer = effectTarget;
        laser->TargetShield = targetField;
    }
}

// Makes one attempt per call. If the drawn weapon is absent or busy, no other is drawn and nothing
// is fired this time.
void UnitBehavior::RandomShot() {
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (ReadyDead || m_Weapons.empty() || !battle) return;
    auto weapon = m_Weapons.begin();
    // This relies on Range leaving out its upper bound. With three weapons the iterator moves 0, 1
    // or 2 places, and a step of 3 would land on end(), which must not be dereferenced.
    std::advance(weapon, engine::Random::Global().Range(0, static_cast<int>(m_Weapons.size())));
    if (!weapon->second || weapon->second->IsBusy()) return;
    const Ref<UnitBehavior> target = battle->GetRandomUnit(!m_IsOur);
    if (!target) return;
    // Set before SetEffect so that it is in place when the weapon starts. A laser asks it only
    // when a beam burns or shrinks, so the shield is judged at that moment and not at launch.
    weapon->second->m_ShowShieldFunc = [target] { return target && target->IsShowShield(); };
    SetEffect(this, target, weapon->second, target->GetShipMeshRenderer());
}

// Draws a random enemy for each show weapon separately, so they may aim at different ships. They
// fire from this ship's own node at the target's own node, without the anchors.
void UnitBehavior::ShowingShipBorne() {
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (ReadyOnFire || !battle) return;
    for (const Ref<Weapon>& weapon : m_ShowWeapons) {
        if (!weapon) continue;
        const Ref<UnitBehavior> target = battle->GetRandomUnit(!m_IsOur);
        // There is exactly one group either way, and it is empty when no enemy was found. That
        // replaces the aim of an earlier call and keeps front() below valid.
        weapon->m_BeHitPointGroups = {target ? std::vector<Ref<Node>>{target->GetNode()} : std::vector<Ref<Node>>{}};
        if (!target) continue;
        weapon->m_ShotPointList = {GetNode()};
        weapon->m_BeHitPointList = weapon->m_BeHitPointGroups.front();
        weapon->FireStart();
    }
}

// Moves only the gates whose node name contains the word for the module's type. It does nothing
// off camera, on low graphics or in a far band, where the movement is not shown.
void UnitBehavior::PlayWeaponAnime(int weaponID, bool forward) {
    if (!m_PointData || !m_IsInCamera || SysPlugin::IsGraphLow() || TempBand > kNearBands) return;
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(weaponID);
    if (!module || !m_PointData->m_WeaponGateRoot) return;
    const std::string_view word = module->m_ModuleType == kAirplaneModule  ? "airplane"
                                  : module->m_ModuleType == kMissileModule ? "missile"
                                                                           : "";
    // std::string::find reports a match for an empty word in any name, so without this return
    // every gate would play.
    if (word.empty()) return;
    for (const Ref<Node>& gate : m_PointData->m_WeaponGateRoot->Children()) {
        // ReTween is given the reverse of `forward`, so opening passes false and closing passes
        // true.
        if (gate->Name().find(word) != std::string::npos) Extension::ReTween(gate, !forward, 0);
    }
}

void UnitBehavior::PlayIdleAnime() {
    if (!m_PointData || !m_IsInCamera || !m_PointData->m_WeaponGateRoot) return;
    Extension::ReTween(m_PointData->m_WeaponGateRoot, false, 0);
}

// Each try picks an effect and a point independently, so two effects may share a point. A try that
// fails is not repeated, which makes three the upper limit and not a promise.
void UnitBehavior::SetShipAroundEffect(const std::vector<std::string>& effectPaths, bool isLeft) {
    if (effectPaths.empty() || !m_PointData) return;
    const std::vector<Ref<Node>>& points = isLeft ? m_PointData->m_HitPointLeft : m_PointData->m_HitPointRight;
    if (points.empty()) return;
    engine::Random& random = engine::Random::Global();
    for (int made = 0; made < kEffectsASide; ++made) {
        const Ref<Node> prefab = ResourcesLoader::Instance()->GetAssetObject<Node>(random.Pick(effectPaths));
        const Ref<Node> point = random.Pick(points);
        if (!prefab || !point) continue;
        const Ref<Node> effect = Weapon::Spawn(prefab);
        if (!effect) continue;
        effect->SetParent(point, engine::Keep::World);
        // Attaching keeps the effect's world placement, so it has to be moved onto the point
        // explicitly. As a child of the point it then travels with the ship.
        effect->SetPosition(point->Position());
        if (const Ref<Node> parent = m_PointData->GetNode()->Parent()) effect->SetRotation(parent->Rotation());
    }
}

void UnitBehavior::SetOnFire() {
    const std::vector<std::string> flames{"Effect/Prefabs/fx_ship_flame_L", "Effect/Prefabs/fx_ship_flame_s"};
    SetShipAroundEffect(flames, true);
    SetShipAroundEffect(flames, false);
}

void UnitBehavior::SetOnElectricShock() {
    const std::vector<std::string> sparks{"Effect/Prefabs/fx_railgun_flare_2"};
    SetShipAroundEffect(sparks, true);
    SetShipAroundEffect(sparks, false);
}

void UnitBehavior::AddSkillRing(int skillID, const Ref<Node>& ring) {
    m_SkillRings[skillID] = ring;
}

// The entry is erased at once, while the ring itself still plays its tweens in reverse before it
// goes. A new ring for the same skill can therefore be added straight away.
void UnitBehavior::RemoveSkillRing(int skillID) {
    const auto found = m_SkillRings.find(skillID);
    if (found == m_SkillRings.end()) return;
    if (found->second) {
        Extension::ReTween(found->second, true, 0);
        Weapon::Despawn(found->second, 1);
    }
    m_SkillRings.erase(found);
}

void UnitBehavior::ClearSkillRing() {
    for (const auto& [skill, ring] : m_SkillRings) {
        if (ring) Weapon::Despawn(ring);
    }
    m_SkillRings.clear();
}

void UnitBehavior::StopShipAnimate() {
    if (!m_PointData) return;
    BattleUtil::StopTween(m_PointData->m_WeaponGateRoot, 0);
}

// Follows the weapon's data ID to its module, then to the module's effect record, then to the name
// of the charge effect. A gap in that chain ends the call silently, and only a name that yields no
// prefab is logged.
void UnitBehavior::SetChargeEffect(int weaponDataID) {
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(weaponDataID);
    const Maybe<ModuleEffect> effect =
        module ? SysPluginData::GetModuleEffectData(module->m_EffectID) : Maybe<ModuleEffect>();
    const std::string name = effect ? std::string(effect->m_ChargeEffectName) : std::string();
    if (name.empty()) return;
    const Ref<Node> prefab = ResourcesLoader::Instance()->GetAssetObject<Node>(name);
    if (!prefab) return engine::Log::Info("SetChargeEffect ChargeEffectPrefab is null : {}", name);
    const Ref<Node> charge = Weapon::Spawn(prefab);
    if (!charge) return;
    if (const Ref<Node> layer = Node::FindWithTag("TagEffectLayer")) charge->SetParent(layer, engine::Keep::World);
    charge->SetPosition(GetNode()->Position());
    // The sequence below is what returns the effect to the pool. When the unit is not running, the
    // effect is returned here instead of being left in the scene.
    if (!IsRunning()) return Weapon::Despawn(charge);
    // Reading `effect` is valid here because the name can only be non-empty when the record
    // exists. Emission stops after the charge time, and one more second lets the particles already
    // out fade before the despawn. The callbacks capture only the effect, so the clean-up does not
    // need the unit.
    engine::Tween::Sequence()
        .Wait(effect->m_ChargeEffectTime)
        .Call(Action<>::Ownerless([charge] {
            if (!charge) return;
            for (const Ref<engine::Particles>& particles : charge->FindAllInChildren<engine::Particles>())
                particles->Stop();
        }))
        .Wait(1)
        .OnComplete(Action<>::Ownerless([charge] { Weapon::Despawn(charge); }));
}

bool UnitBehavior::SetEngineOpen(bool open) {
    if (!m_Engine) return false;
    m_Engine->SetActive(open);
    // Only opening starts the timer that hides the two burst nodes two seconds later.
    if (open) Start(CloseEngineBursts());
    return true;
}

Task UnitBehavior::CloseEngineBursts() {
    co_await Wait::Seconds(2);
    // The engine is tested again because it may have gone during the wait.
    if (!m_Engine) co_return;
    ShowIfPresent(m_Engine->Find("burst01"), false);
    ShowIfPresent(m_Engine->Find("burst02"), false);
}

// Turns the ship's up direction towards the target in 100 equal steps. The duration is fixed from
// the angle at the start, while the direction is read anew at each step, so a moving target is
// followed. A speed of zero or less is refused because it is a divisor.
Task UnitBehavior::FaceToTarget(Ref<Node> target, float speed) {
    constexpr int kSteps = 100;
    constexpr float kRadiansPerDegree = 0.017453292f;
    if (!target || speed <= 0) co_return;
    const Ref<Node> node = GetNode();
    Vec3 aim = target->Position() - node->Position();
    // Dropping z keeps the turn in the battle plane, so a target at another depth does not tilt
    // the ship.
    aim.z = 0;
    const Vec3 start = node->Up();
    const float angle = Vec3::Angle(start, aim) * kRadiansPerDegree;
    // The angle is in radians here. A quarter turn is about 1.571, so at speed 10 the turn takes
    // 1.571 * 30 / 10, or about 4.71 seconds, with about 0.047 seconds of waiting after each step.
    const float total = angle * 30 / speed;
    for (int step = 0; step < kSteps; ++step) {
        if (!target) co_return;
        Vec3 now = target->Position() - node->Position();
        now.z = 0;
        // The blend runs from the fixed starting direction with a share that grows from 0.01 to 1,
        // so the last step points exactly at where the target is then.
        const Vec3 up = Vec3::Slerp(start, now.Normalized(), static_cast<float>(step + 1) / kSteps);
        // Only the difference between the present and the wanted up direction is applied, on top
        // of the rotation the node already has.
        node->SetRotation(Quat::FromTo(node->Up(), up) * node->Rotation());
        co_await Wait::Seconds(total * 0.01f);
    }
}

// Changes x and y only, and the local depth stays as it was.
void UnitBehavior::SetPos(float x, float y) {
    GetNode()->SetLocalPosition({x, y, GetNode()->LocalPosition().z});
}
