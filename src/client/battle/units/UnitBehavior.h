#pragma once

#include <map>
#include <vector>

#include "client/battle/camera/IntervalUpdate.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/weapons/Weapon.h"
#include "platform/render/CullingGroup.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class ForceField;
class GroupSettingBase;
class HPSetting;
class ShipSpecPoint;

namespace engine {
class BoxCollider;
}

/// One unit of the battle replay: a ship, an NPC, a boss or the defender's base. The record player gives it its values,
/// the damage of the attacks aimed at it and the simulator's word that it dies or that its shield breaks; the weapons
/// tell it when those attacks start, hit and end. It dies only once no attack against it is still flying, so the last
/// shot visibly lands before the explosion.
class UnitBehavior : public engine::Component {
public:
    /// Damage announced for an attack on this unit that has not ended yet.
    struct DamageRecord {
        int UnitID = 0;
        int WeaponID = 0;
        int HP = 0;
        int Shield = 0;
        int State = 0;
    };

    using OnExplosion = Action<Ref<Node>, bool>;

    // What the record player and the registry call.
    void SetWeaponAtkStartCallback(const Ref<Weapon>& weapon);
    void SetWeaponAtkEndCallback(const Ref<Weapon>& weapon);
    void AddDamageRecord(int unitID, int weaponID, int hp, int shield, int state);
    /// The damage of an attack that will not be shown, taken at once.
    void TakeDamageNow(int unitID, int weaponID);
    void SetCurrHP(int hp, int shield, int state);
    /// The same, with one floating number for the change.
    void SetCurrHP(int hp, int shield, int hpVal, int shieldVal, int state);
    void UpdateHPUI(int state);
    void SetAlreadyShieldBreak() { ReadyBreakShield = BattleUtil::READY; }
    void SetAlreadyDead();
    void CheckExplosion();
    Task WaitAndCheckExplosion();
    void BreakShield();
    static void RegisterOnExplosion(OnExplosion callback) { m_Explosion = std::move(callback); }
    void SetInCameraState(bool isInCamera, int band);
    void SetInCameraBand(int band) { TempBand = band; }
    void BoundingSphereUpdate();
    void Pause();
    void Resume();
    /// Back to a fresh unit, before the replay jumps to another second. Weapons are ended without telling anybody.
    void Reset();
    void ResetTrail();
    void ClearExplosionEffect();

    // The weapon notices.
    void OnWeaponAtkStart();
    void OnWeaponAtkHit(Weapon::HitDetail hit, Vec3 punchFrom);
    void OnWeaponAtkEnd(int unitID, int weaponDataID);
    void OnWeaponStartUnitNotice();
    void OnWeaponShotEndNotice(int weaponID);
    void OnWeaponEndUnitNotice(int weaponID);

    // Queries.
    Ref<Node> GetShipMeshRenderer() const;
    int GetShipSize() const;
    Ref<Node> GetBuffTransform() const;
    Vec3 GetUIPosition() const;
    bool IsInCamera() const { return m_IsInCamera; }
    bool IsShieldExist() const { return m_TempShield > 0; }
    bool IsShowShield() const;
    Ref<ShipSpecPoint> SpecPoint() const { return m_PointData; }
    int Band() const { return TempBand; }

    // The shot layout.
    std::vector<Ref<Node>> GetFirePoint(int playType, const Ref<Node>& target) const;
    std::vector<Ref<Node>> GetHitPoint(const Ref<Node>& attacker) const;
    bool SetEffect(const Ref<UnitBehavior>& from, const Ref<UnitBehavior>& target, const Ref<Weapon>& weapon,
                   const Ref<Node>& effectTarget);
    bool SetEffect(const Ref<UnitBehavior>& from, const std::vector<Ref<UnitBehavior>>& targets,
                   const Ref<Weapon>& weapon);
    static bool SetEffect(const std::vector<Ref<Node>>& from, const std::vector<Ref<Node>>& target,
                          const Ref<Weapon>& weapon, const Ref<Node>& effectTarget, const Ref<ForceField>& targetField,
                          bool onFocus);
    /// A missile or shell weapon's points, and what it aims at: the target's mesh and shield.
    static void SetShotMissile(const std::vector<Ref<Node>>& from, const std::vector<Ref<Node>>& target,
                               const Ref<Weapon>& weapon, const Ref<Node>& effectTarget,
                               const Ref<ForceField>& targetField, bool onFocus);
    static void SetShotLaser(const std::vector<Ref<Node>>& from, const std::vector<Ref<Node>>& target,
                             const Ref<Weapon>& weapon, const Ref<Node>& effectTarget,
                             const Ref<ForceField>& targetField, bool onFocus);
    void RandomShot();
    /// Fires every show weapon at a random unit of the other side.
    void ShowingShipBorne();
    void PlayWeaponAnime(int weaponID, bool forward);
    void PlayIdleAnime();
    void StopShipAnimate();
    /// The charge of the weapon's module effect, at the unit.
    void SetChargeEffect(int weaponDataID);
    /// Shows or hides the engine flame; the ignition bursts die away after two seconds. False without an engine.
    bool SetEngineOpen(bool open);
    /// Turns the unit's up axis towards the target over a hundred steps.
    Task FaceToTarget(Ref<Node> target, float speed);
    void SetPos(float x, float y);
    void SetOnElectricShock();
    void SetOnFire();
    void SetShipAroundEffect(const std::vector<std::string>& effectPaths, bool isLeft);
    void AddSkillRing(int skillID, const Ref<Node>& ring);
    void RemoveSkillRing(int skillID);
    void ClearSkillRing();

    Ref<Node> m_Engine;
    float m_ShipSize = 0;
    int m_ShipType = 0;
    bool m_IsShip = true;
    int m_ID = 0;
    int m_DataID = 0;
    int m_Index = 0;
    Ref<GroupSettingBase> m_GroupSetting;
    int m_TempHP = 0;
    int m_TotalHP = 0;
    int m_TempShield = 0;
    int m_TotalShield = 0;
    bool m_IsOur = false;
    std::map<int, Ref<Weapon>> m_Weapons;
    std::map<int, Ref<Node>> m_SkillRings;
    bool ReadyDead = false;
    bool ReadyOnFire = false;
    BattleUtil::ShieldState ReadyBreakShield = BattleUtil::IDLE;
    int m_HitCount = 0;
    int m_AtkCount = 0;
    std::vector<Ref<Weapon>> m_ShowWeapons;
    Ref<Node> m_ShipRenderer;
    Ref<ForceField> m_ForceField;
    Ref<HPSetting> m_HPObj;
    Ref<UnitBehavior> m_TempTargetUnit;
    Ref<engine::BoxCollider> m_ShipBoundingBox;
    engine::BoundingSphere m_CullingBoundingSphere;
    bool m_IsInCamera = true;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnFrame() override;
    Task SetExplosionWithDelay();
    Task CloseEngineBursts();
    void SetExplosion();
    void SetUpForceField();
    DamageRecord* FindDamage(int unitID, int weaponID);
    void ShowParts(bool shown, bool exceptHpBar);
    std::pair<bool, int> CameraLock() const;

    std::vector<DamageRecord> m_DamageRecords;
    Ref<ShipSpecPoint> m_PointData;
    static inline OnExplosion m_Explosion;
    Ref<Node> ExplosionEffect;
    engine::Tween m_ExplosionTimer;
    bool m_IsDogFightRun = false;
    Ref<Node> m_DogFightTarget;
    bool m_IsShipRandomMoveRun = false;
    IntervalUpdate m_IUpdate;
    /// The show weapons' shots; nothing advances it.
    IntervalUpdate m_IUpdate2;
    uint32_t m_SphereVersion = 0;
    int TempBand = 0;

    FIELDS(m_Engine);
};
