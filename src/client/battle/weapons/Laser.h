#pragma once

#include <vector>

#include "client/battle/weapons/Weapon.h"

class ForceField;
class LaserController;

namespace weapon_kinds {

/// Beams: for each target group, half a second after it is fired, a train of beams from the owner's fire points to one
/// hit point of the target. Each beam charges, burns and fades and follows its moving ends; it hits when it starts to
/// burn, and the attack ends when the first beam starts to fade.
class Laser : public Weapon {
public:
    static constexpr int LASER_BASE_WIDTH = 1;
    static constexpr int LASER_SHIELD_EXTEND_LEN = 250;
    /// How long after FireStart the beams of the first group are laid out.
    static constexpr float kFirstBeamDelay = 0.5f;

    bool FireStart() override;
    void FireEnd(bool bEndByDead, bool bEnByTargetEnd) override;
    void Pause() override;
    void Resume() override;
    int GetEffectType() const override { return LASER; }
    void SetupEffect(const ModuleEffect& effect) override;
    bool IsBusy() const override { return bUpdateLaserPos; }
    void CompleteAttack() override;
    /// The beams in flight.
    size_t BeamCount() const { return m_CtrlDatas.size(); }

    Ref<Node> from;
    Ref<Node> target;
    Ref<Node> BombEffectPrefab;
    Ref<Node> ShieldEffectObj;
    Ref<Node> DecalEffectObj;
    Ref<Node> LaserPerfab;
    int LaserWidth = 0;
    float FireTime = 0.5f;
    float ChargeTime = 0.5f;
    float m_ShakeLens = 0;
    float m_ShotCnt = 1;
    /// Milliseconds between two beams of a group.
    float m_ShotInterval = 0;
    Ref<Node> targetShipRenderer;
    Ref<ForceField> TargetShield;
    bool FireForceEnd = false;

private:
    struct _LaserData {
        Ref<LaserController> m_Ctrl;
        Ref<Node> m_From;
        Ref<Node> m_Target;
        Ref<Node> m_BombEffect;
        bool operator==(const _LaserData&) const = default;
    };

    void OnFrame() override;
    int BeamsAGroup() const;
    void LayOutNextGroup();
    void LaserFireStart(size_t group);
    void BeamsDone();
    void FireRoutine_(const Ref<Node>& fire, const Ref<Node>& hit);
    void OnBurn(Ref<LaserController> beam);
    void OnReduce();
    void OnOver(Ref<LaserController> beam);
    void ShowShieldRipple();

    std::vector<_LaserData> m_CtrlDatas;
    bool bUpdateLaserPos = false;
    /// Whether a beam of the attack under way has hit yet.
    bool m_HasHit = false;
};

}  // namespace weapon_kinds
