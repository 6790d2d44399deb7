/*
 * Plays one unit's part in the replay, from set-up through damage to its explosion or reset.
 * Announced damage waits in m_DamageRecords while the weapon notices spend it: a hit applies a
 * share, and the end of the attack removes the record. m_HitCount follows the attacks aimed at the
 * unit, m_AtkCount the start and end unit notices; an explosion needs ReadyDead and an m_HitCount
 * of 0. Several events can start the delayed explosion, and ReadyOnFire keeps it from playing
 * twice.
 */
#include "client/battle/units/UnitBehavior.h"

#include "client/battle/weapons/MonsterControl.h"

#include "client/battle/BattleMain.h"
#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleOnUnitClick.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/replay/BattleCalculate.h"
#include "client/battle/units/ForceField.h"
#include "client/battle/units/HPSetting.h"
#include "client/battle/units/ShipRandomMove.h"
#include "client/battle/units/ShipSpecPoint.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawable.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/SpawnPool.h"

REGISTER_COMPONENT(UnitBehavior);

namespace {

constexpr TextId kDestroyed{254};
constexpr float kSphereInterval = 0.1f;
constexpr float kShowShotInterval = 20;
constexpr float kSphereRadius = 1000;
constexpr float kBaseExplodesIn = 0.01f;
constexpr float kShipExplodesIn = 0.5f;
constexpr float kBaseWreckSeconds = 20;
constexpr float kShipWreckSeconds = 5;
constexpr int kFortress = 5;
constexpr int kOutOfView = 99;
constexpr float kLargest = 3;
constexpr std::string_view kBooster = "fx_ship_01_booster";

// The match is case-sensitive and finds the text anywhere in the name. SetExplosion leaves such
// children as they are when it hides the rest.
bool LeftAloneByDeath(std::string_view name) {
    return name.find("cam") != std::string_view::npos || name.find("Weapon") != std::string_view::npos;
}

bool LeftAloneByReset(std::string_view name) {
    return LeftAloneByDeath(name) || name.find("Md_SciFi_AK") != std::string_view::npos;
}

}  // namespace

void UnitBehavior::OnCreated() {
    // The radius is set here once; BoundingSphereUpdate later changes only the position.
    m_CullingBoundingSphere = {GetNode()->Position(), kSphereRadius};
}

void UnitBehavior::OnStarted() {
    m_IUpdate = IntervalUpdate(kSphereInterval, {this, &UnitBehavior::BoundingSphereUpdate});
    m_IUpdate2 = IntervalUpdate(kShowShotInterval, {this, &UnitBehavior::ShowingShipBorne});
    m_IUpdate2.ForceStart();
    m_PointData = GetNode()->FindInChildren<ShipSpecPoint>();
    if (m_PointData) {
        m_ShipRenderer = m_PointData->m_MainShipMesh;
        BattleUtil::SetupShipBooster(m_PointData->GetNode(), m_IsOur, false, true);
        // A box assigned beforehand wins, then one on the model, then one on its main mesh. The
        // box's node also receives the click handler below.
        if (!m_ShipBoundingBox) {
            m_ShipBoundingBox = m_PointData->GetComponent<engine::BoxCollider>();
            if (!m_ShipBoundingBox && m_PointData->m_MainShipMesh)
                m_ShipBoundingBox = m_PointData->m_MainShipMesh->GetComponent<engine::BoxCollider>();
        }
    }
    if (m_ShipBoundingBox) m_ShipBoundingBox->GetNode()->GetOrAddComponent<BattleOnUnitClick>()->SetUnit(this);
    // Without a main mesh from the model, the first drawable found stands in, so this has to
    // follow the ShipSpecPoint lookup.
    if (!m_ShipRenderer) {
        if (const Ref<engine::Drawable> drawn = GetNode()->FindInChildren<engine::Drawable>())
            m_ShipRenderer = drawn->GetNode();
    }
    if (m_PointData) SetUpForceField();
}

void UnitBehavior::SetUpForceField() {
    const Ref<Node> prefab = ResourcesLoader::Instance()->GetAssetObject<Node>(BattleUtil::FORCE_FIELD_PATH);
    if (!prefab) return;
    const Ref<Node> shieldPoint = m_PointData->GetShieldPoint();
    const Ref<Node> field = prefab->Clone(shieldPoint);
    field->SetLocalPosition({});
    field->SetLocalScale(1);
    // The clone takes the shield point's rotation in place of the one stored in the prefab.
    field->SetRotation(shieldPoint->Rotation());
    m_ForceField = field->FindInChildren<ForceField>(true);
    if (!m_ForceField) return;
    m_ForceField->SetUp();
    m_ForceField->Hide();
    // Once the break has played, the field is hidden and its parent switched off; BreakShield
    // switches that parent on again before the next break.
    m_ForceField->RegisterOnBreakComplete_({this, [this] {
                                                if (!m_ForceField) return;
                                                m_ForceField->Hide();
                                                if (const Ref<Node> holder = m_ForceField->GetNode()->Parent())
                                                    holder->SetActive(false);
                                            }});
}

void UnitBehavior::OnDestroyed() {
    // The timer's callback is bound to this unit, so it must not outlive it.
    m_ExplosionTimer.Kill();
}

void UnitBehavior::OnFrame() {
    m_IUpdate.Update();
}

void UnitBehavior::SetInCameraState(bool isInCamera, int band) {
    for (const auto& [key, weapon] : m_Weapons) {
        if (weapon) weapon->SetIsInCamera(isInCamera);
    }
    m_IsInCamera = isInCamera;
    // A model without engine flames, a base's among them, has no booster to show.
    if (m_PointData) ShowIfPresent(engine::FindOptional(m_PointData->GetNode(), kBooster), isInCamera);
    // Out of view the given band is ignored and 99 is stored.
    TempBand = isInCamera ? band : kOutOfView;
}

void UnitBehavior::BoundingSphereUpdate() {
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (!battle) return;
    const uint32_t version = GetNode()->TransformVersion();
    // A unit that has not moved since the last check costs no call to the battle. The version is
    // stored only after the battle was found, so a move made before that is still reported later.
    if (version == m_SphereVersion) return;
    m_SphereVersion = version;
    m_CullingBoundingSphere.position = GetNode()->Position();
    battle->MoveBoundingSphere(m_ID, m_CullingBoundingSphere.position);
}

void UnitBehavior::SetWeaponAtkStartCallback(const Ref<Weapon>& weapon) {
    if (weapon) weapon->m_StartTargetNotice += {this, &UnitBehavior::OnWeaponAtkStart};
}

void UnitBehavior::SetWeaponAtkEndCallback(const Ref<Weapon>& weapon) {
    if (!weapon) return;
    weapon->m_EndTargetNotice += {this, &UnitBehavior::OnWeaponAtkEnd};
    weapon->m_HitTargetNotice += {this, &UnitBehavior::OnWeaponAtkHit};
}

void UnitBehavior::AddDamageRecord(int unitID, int weaponID, int hp, int shield, int state) {
    m_DamageRecords.push_back({unitID, weaponID, hp, shield, state});
}

// The recorded values are changes, so damage is negative: 100 HP with a record of -130 ends at 0,
// not -30, while the floating number still gets the full change. Without a matching record nothing
// happens.
void UnitBehavior::TakeDamageNow(int unitID, int weaponID) {
    const DamageRecord* record = FindDamage(unitID, weaponID);
    if (!record) return;
    // Copied because the erase below invalidates the pointer into the vector.
    const DamageRecord taken = *record;
    // Compared by address, so another record with the same two ids stays.
    std::erase_if(m_DamageRecords, [&](const DamageRecord& other) { return &other == record; });
    SetCurrHP(std::max(0, m_TempHP + taken.HP), std::max(0, m_TempShield + taken.Shield), taken.HP, taken.Shield,
              taken.State);
    if (m_AtkCount <= 0) CheckExplosion();
}

// Returns the first match. The pointer holds only until m_DamageRecords is next changed.
UnitBehavior::DamageRecord* UnitBehavior::FindDamage(int unitID, int weaponID) {
    const auto found = std::ranges::find_if(m_DamageRecords, [&](const DamageRecord& record) {
        return record.UnitID == unitID && record.WeaponID == weaponID;
    });
    return found == m_DamageRecords.end() ? nullptr : &*found;
}

void UnitBehavior::SetCurrHP(int hp, int shield, int state) {
    // Both values are stored before the bar and the HUD are refreshed, as the bar is handed this
    // unit to read from.
    m_TempShield = shield;
    m_TempHP = hp;
    UpdateHPUI(state);
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) {
        hud->UpdateHP();
        hud->UpdateShipCount();
    }
}

void UnitBehavior::SetCurrHP(int hp, int shield, int hpVal, int shieldVal, int) {
    SetCurrHP(hp, shield, 0);
    // HP and shield changes are shown as one sum: -30 and -20 are passed on as -50.
    if (m_HPObj) m_HPObj->ShowHPChangeValue(hpVal + shieldVal, true, m_IsOur, false);
}

void UnitBehavior::UpdateHPUI(int state) {
    if (m_HPObj) m_HPObj->SetCurrHPPercent(this, state == 1);
}

std::pair<bool, int> UnitBehavior::CameraLock() const {
    const Ref<CameraControl> camera = CameraControl::Instance;
    return camera ? camera->GetCurrLockCamera() : std::pair{false, 0};
}

// Applies one hit's part of the announced damage and leaves the record in place for the following
// hits; OnWeaponAtkEnd removes it.
void UnitBehavior::OnWeaponAtkHit(Weapon::HitDetail hit, Vec3 punchFrom) {
    if (const DamageRecord* record = FindDamage(hit.UnitID, hit.WeaponDataID)) {
        // Whole-number division: a record of -90 over 3 hits gives -30 each. A count of 0 gives 0
        // instead of dividing by zero.
        const auto share = [&](int value) { return hit.TotalHitCount == 0 ? 0 : value / hit.TotalHitCount; };
        const int hp = std::max(0, m_TempHP + share(record->HP));
        const int shield = std::max(0, m_TempShield + share(record->Shield));
        SetCurrHP(hp, shield, share(record->HP), share(record->Shield), record->State);
    }
    if (hit.ShakeCam != 0 && CameraControl::Instance) {
        const auto [isOur, index] = CameraControl::Instance->GetCurrLockCamera();
        // When the camera is locked on this very unit, the camera shakes and the return skips the
        // ship's own punch.
        if (index >= 0 && isOur == m_IsOur && index == m_Index) {
            CameraControl::Instance->SetCameraShake(hit.ShakeCam);
            return;
        }
    }
    if (hit.ShakeShip != 0 && m_PointData) {
        // Larger models are moved less: a shake of 6 at scale 3 gives a push of length 2. The
        // floor of 0.01 prevents a division by zero.
        const Vec3 push = (punchFrom - GetNode()->Position()).Normalized() *
                          (hit.ShakeShip / std::max(m_PointData->m_ShipScale, 0.01f));
        engine::Tween::Punch(m_PointData->GetNode(), push, 2, 1);
    }
}

void UnitBehavior::OnWeaponAtkStart() {
    ++m_HitCount;
}

void UnitBehavior::OnWeaponAtkEnd(int unitID, int weaponDataID) {
    if (const DamageRecord* record = FindDamage(unitID, weaponDataID)) {
        // A shield announced as breaking goes down when a recorded attack ends, not when the break
        // is announced.
        if (ReadyBreakShield == BattleUtil::READY) BreakShield();
        std::erase_if(m_DamageRecords, [&](const DamageRecord& other) { return &other == record; });
    }
    // Lowered with or without a record, to match OnWeaponAtkStart, and before the check, which
    // needs the count at 0.
    --m_HitCount;
    if (m_AtkCount <= 0) CheckExplosion();
}

void UnitBehavior::OnWeaponStartUnitNotice() {
    ++m_AtkCount;
}

void UnitBehavior::OnWeaponShotEndNotice(int weaponID) {
    PlayWeaponAnime(weaponID, false);
}

void UnitBehavior::OnWeaponEndUnitNotice(int) {
    --m_AtkCount;
    // Covers the case where the last attack on the unit ended while m_AtkCount was still above 0,
    // so that OnWeaponAtkEnd did not check.
    if (m_AtkCount == 0 && ReadyDead && m_HitCount == 0) Start(SetExplosionWithDelay());
}

void UnitBehavior::SetAlreadyDead() {
    ReadyDead = true;
    // Checked at once, since with no attack under way no later notice would come to start the
    // explosion.
    CheckExplosion();
}

// Does nothing while an attack is still counted; the end of that attack checks again. It does not
// look at m_AtkCount, which the notice handlers test before calling.
void UnitBehavior::CheckExplosion() {
    if (!ReadyDead || m_HitCount != 0) return;
    m_TempHP = 0;
    m_TempShield = 0;
    Start(SetExplosionWithDelay());
}

Task UnitBehavior::WaitAndCheckExplosion() {
    // Waiting for the end of the frame lets the other notices of this frame change the counters
    // first.
    co_await Wait::EndOfFrame();
    CheckExplosion();
}

Task UnitBehavior::SetExplosionWithDelay() {
    co_await Wait::Seconds(m_ShipType == kFortress ? kBaseExplodesIn : kShipExplodesIn);
    // The battle end is checked after the delay but before SetExplosion reports the unit dead to
    // BattleMain.
    if (const Ref<BattleCalculate> player = BattleCalculate::Instance) player->CheckBattleEnd(m_IsOur);
    SetExplosion();
}

void UnitBehavior::SetExplosion() {
    if (m_HPObj) m_HPObj->SetShowHPBar(false, true);
    // A second pending explosion task stops here, so the message, the callback and UnitDead come
    // once per life; Reset clears the flag.
    if (ReadyOnFire) return;
    ExplosionEffect = nullptr;
    const Ref<MonsterControl> monster = GetNode()->FindInChildren<MonsterControl>();
    // Out of view no death animation or effect is played, but everything after this block still
    // happens.
    if (m_IsInCamera && monster) {
        monster->Dead();
    } else if (m_IsInCamera && m_PointData) {
        const float scale = m_PointData->m_ShipScale;
        // Only exact scales pick the large and medium effects: 3 and 2. Any other value, 1 or 2.5
        // for instance, gets the small one.
        const std::string_view name = scale == 3   ? "fx_death_explosion_L_1"
                                      : scale == 2 ? "fx_death_explosion_m_1"
                                                   : "fx_death_explosion_s_1";
        const Ref<engine::SpawnPool> pool = engine::SpawnPool::Find(Weapon::PoolName);
        if (const Ref<Node> prefab = pool ? pool->FindTemplate(name) : nullptr) {
            ExplosionEffect = pool->Spawn(prefab, GetShipMeshRenderer()->Position());
            // An earlier timer is stopped first, or it would remove the new effect too soon.
            m_ExplosionTimer.Kill();
            m_ExplosionTimer = engine::Tween::After(m_ShipType == kFortress ? kBaseWreckSeconds : kShipWreckSeconds,
                                                    {this, &UnitBehavior::ClearExplosionEffect});
        }
    }
    // Models with a scale above 3 keep their children visible after death.
    if (m_PointData && m_PointData->m_ShipScale <= kLargest) {
        for (const Ref<Node>& child : GetNode()->Children()) {
            if (!LeftAloneByDeath(child->Name())) child->SetActive(false);
        }
    }
    // One callback serves all units, since m_Explosion is static; a later registration replaces
    // the earlier one.
    m_Explosion(GetNode(), m_IsOur);
    if (const Maybe<UnitData> row = SysPluginData::GetUnitData(m_DataID, m_IsShip)) {
        if (const Ref<BattleUIManager> hud = BattleUIManager::Instance())
            hud->AddMsg(Format::Fill("{0}{1}", SysPlugin::Sys_GetTextData(TextId{row->m_NameID}),
                                     SysPlugin::Sys_GetTextData(kDestroyed)),
                        m_IsOur);
    }
    if (const Ref<BattleMain> battle = BattleMain::Instance) battle->UnitDead(m_ID);
    // Notices that arrive after death find no record and so change no HP.
    m_DamageRecords.clear();
    ReadyOnFire = true;
}

void UnitBehavior::ClearExplosionEffect() {
    if (ExplosionEffect) Weapon::Despawn(ExplosionEffect);
    // With the reference cleared, a timer that fires after a Reset finds nothing to remove.
    ExplosionEffect = nullptr;
}

void UnitBehavior::BreakShield() {
    // READY turns to DONE here, so each announcement breaks the shield once. Out of view the
    // shield still drops to 0, just without the effect.
    if (ReadyBreakShield != BattleUtil::READY) return;
    m_TempShield = 0;
    ReadyBreakShield = BattleUtil::DONE;
    if (!m_IsInCamera || !m_ForceField) return;
    if (const Ref<Node> holder = m_ForceField->GetNode()->Parent()) holder->SetActive(true);
    m_ForceField->BreakShield();
}

// Remembers whether the drift was running, so that Resume does not start one that was off. Calls
// should alternate with Resume: a second Pause finds the drift disabled and forgets that it ran.
void UnitBehavior::Pause() {
    if (const Ref<ShipRandomMove> drift = GetComponent<ShipRandomMove>(); drift && drift->IsEnabled()) {
        drift->Stop();
        drift->SetEnabled(false);
        m_IsShipRandomMoveRun = true;
    } else {
        m_IsShipRandomMoveRun = false;
    }
    for (const Ref<Weapon>& weapon : m_ShowWeapons) {
        if (weapon) weapon->Pause();
    }
    for (const auto& [key, weapon] : m_Weapons) {
        if (weapon) weapon->Pause();
    }
}

void UnitBehavior::Resume() {
    if (m_IsShipRandomMoveRun) {
        if (const Ref<ShipRandomMove> drift = GetComponent<ShipRandomMove>()) drift->SetEnabled(true);
        m_IsShipRandomMoveRun = false;
    }
    for (const Ref<Weapon>& weapon : m_ShowWeapons) {
        if (weapon) weapon->Resume();
    }
    for (const auto& [key, weapon] : m_Weapons) {
        if (weapon) weapon->Resume();
    }
}

// Undoes what SetExplosion and the notices did. HP and shield values are not restored here; the
// caller has to set them.
void UnitBehavior::Reset() {
    m_HitCount = 0;
    m_AtkCount = 0;
    ReadyOnFire = false;
    ReadyDead = false;
    ReadyBreakShield = BattleUtil::IDLE;
    m_DamageRecords.clear();
    if (m_HPObj) m_HPObj->SetShowHPBar(true, false);
    for (const auto& [key, weapon] : m_Weapons) {
        if (!weapon) continue;
        // Cleared before FireEnd, because an end notice reaching OnWeaponAtkEnd would take the
        // freshly zeroed m_HitCount to -1.
        weapon->ClearNotices();
        weapon->FireEnd(true, false);
    }
    for (const Ref<Weapon>& weapon : m_ShowWeapons) {
        if (weapon) weapon->FireEnd(true, false);
    }
    // Drops a pending delayed explosion, which would otherwise blow up the reset unit, as
    // ReadyOnFire is false again.
    StopAllTasks();
    for (const Ref<Node>& child : GetNode()->Children()) {
        if (LeftAloneByReset(child->Name())) continue;
        if (m_ForceField) m_ForceField->Hide();
        // Brings back the children hidden at death; the bar's node is left out because
        // SetShowHPBar above deals with it.
        if (!m_HPObj || child != m_HPObj->GetNode()) child->SetActive(true);
    }
    if (m_PointData) {
        for (const auto* points : {&m_PointData->m_HitPointLeft, &m_PointData->m_HitPointRight}) {
            for (const Ref<Node>& point : *points) {
                if (!point) continue;
                // Effects still attached to the hit points go back to the pool.
                for (const Ref<Node>& effect : point->Children()) Weapon::Despawn(effect);
            }
        }
    }
    ResetTrail();
    ClearExplosionEffect();
    if (const Ref<MonsterControl> monster = GetNode()->FindInChildren<MonsterControl>()) monster->ForceIdle();
}

void UnitBehavior::ResetTrail() {
    // Without this a trail could stretch from the old place to the new one after a jump.
    for (const Ref<engine::Trail>& trail : GetNode()->FindAllInChildren<engine::Trail>(true)) trail->Clear();
}

Ref<Node> UnitBehavior::GetShipMeshRenderer() const {
    return m_ShipRenderer ? m_ShipRenderer : GetNode();
}

int UnitBehavior::GetShipSize() const {
    return m_PointData ? engine::ToInt(m_PointData->m_ShipScale) : 0;
}

Ref<Node> UnitBehavior::GetBuffTransform() const {
    // Unlike GetShipMeshRenderer this has no last fallback: without a model and a renderer the
    // result is null.
    if (!m_PointData) return m_ShipRenderer;
    return m_PointData->m_BuffTransform ? m_PointData->m_BuffTransform : m_PointData->GetNode();
}

Vec3 UnitBehavior::GetUIPosition() const {
    if (m_PointData && m_PointData->m_BattleUI) return m_PointData->m_BattleUI->Position();
    // Without a bar anchor the position is 100 units above the unit on the y axis.
    return GetNode()->Position() + Vec3(0, 100, 0);
}

bool UnitBehavior::IsShowShield() const {
    const Ref<BattleMain> battle = BattleMain::Instance;
    // With a limit of 2 the answer is true for up to 2 counted attacks and false from the third
    // on; without a battle it is false.
    return battle && battle->m_TestUnitBreakShieldCount >= m_HitCount;
}
