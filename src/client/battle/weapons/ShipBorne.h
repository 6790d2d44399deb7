#pragma once

#include <vector>

#include "client/battle/weapons/Weapon.h"

namespace weapon_kinds {

/// A carrier's fighters: a few launch at each target group, fly out, circle the target in a wedge while their own gun
/// fires, and when their time is up either crash in flames or fly off. Each fighter hits once as its run ends; the
/// attack ends when the last fighter's run has. They are moved every frame by the weapon itself.
class ShipBorne : public Weapon {
public:
    static constexpr std::string_view kFighterPath = "DiyShip/Prefabs/4001";
    static constexpr std::string_view kFighterName = "4001";
    static constexpr std::string_view kCrashPath = "Effect/Prefabs/fx_death_aircraft_1";

    bool FireStart() override;
    void FireEnd(bool bEndByDead, bool bEnByTargetEnd) override;
    void Pause() override;
    void Resume() override;
    int GetEffectType() const override { return SHIPBORNE; }
    void SetupEffect(const ModuleEffect& effect) override;
    void CompleteAttack() override;
    void FireStart_(const std::vector<Ref<Node>>& group);
    void FireEndByDead();
    /// Fighters in the air, crashing ones included.
    int FighterCount() const { return static_cast<int>(m_ShipBornesStateData.size()); }
    /// The state of each fighter: 0 outbound, 1 attacking, 2 crashing, 3 flying off.
    std::vector<int> FighterStates() const;

    float FlyPerSec = 3000;
    Ref<Node> From;
    Ref<Node> Target;
    float m_TrailTime = 0;
    float m_AttackContinueTime = 0;
    int m_SubModuleID = 0;
    int m_GoTime = 0;
    int m_FireWave = 0;
    float m_ShakeLens = 0;
    Ref<Node> m_ShipPrefab;
    Ref<Weapon> m_ShotWeapon;

protected:
    void OnDisabled() override;

private:
    struct ShipBorneStateData {
        Ref<Node> m_ShipBornes;
        Ref<Node> m_ShotPoint;
        Ref<Node> m_ShipBornesTarget;
        Quat m_ShipBornesRot;
        float m_ShipBornesTime = 0;
        float m_ShipBornesRadius = 0;
        float m_GoTime = 0;
        Vec3 m_TargetPos;
        int m_State = 0;
        int m_Idx = 0;
        int m_RndCrashTime = 0;
        /// The empty node that carries the fighter.
        Ref<Node> holder;
        /// Its run ends telling nothing: the attack it flew for has landed already.
        bool spent = false;
    };

    void OnFrame() override;
    void Launch(std::vector<Ref<Node>> group);
    void LaunchesDone();
    void Outbound(ShipBorneStateData& fighter, float delta);
    void Attacking(ShipBorneStateData& fighter, float delta);
    /// True once the fighter has gone.
    bool FlyingOff(ShipBorneStateData& fighter, float delta);
    void EndRun(ShipBorneStateData& fighter);
    void Crash(ShipBorneStateData& fighter);
    void TurnTowards(const ShipBorneStateData& fighter, Vec3 point, float delta) const;
    void Advance(const ShipBorneStateData& fighter, Vec3 point, float delta) const;
    void Remove(Ref<Node> fighter);
    int TotalHits() const;

    std::vector<ShipBorneStateData> m_ShipBornesStateData;
    std::vector<Ref<Node>> m_ShipBoomEffects;
    Ref<Node> m_TempShipBorne;
    bool bCam = false;
    int FireCount = 0;
    Quat m_RndRot = Quat::Identity();
    float m_RndRadius = 0;
    bool m_IsPause = false;
    int m_HitsSent = 0;
};

}  // namespace weapon_kinds
