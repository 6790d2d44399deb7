#pragma once

#include "client/battle/weapons/Weapon.h"
#include "platform/tween/Tween.h"

class MonsterControl;

namespace weapon_kinds {

/// A boss's weapon: it plays the boss's attack animation A, B or C and fires an ordinary weapon of another kind, made
/// from its row, from the fire points that the animation hands over at the moment of the shot. What that weapon
/// tells its targets and its owner is told as this weapon's own.
///
/// An attack always ends: when the animation's shot never comes the weapon fires from the boss itself after
/// `kShotWait`, and when the weapon it fires cannot fire at all the attack lands at once.
class MonsterWeapon : public Weapon {
public:
    static constexpr float kShotWait = 8;

    bool FireStart() override;
    void FireEnd(bool bEndByDead, bool bEndByTargetDead) override;
    void Pause() override;
    void Resume() override;
    int GetEffectType() const override { return MONSTER; }
    void SetupEffect(const ModuleEffect& effect) override;
    void CompleteAttack() override;
    /// The shot callback that the boss controller calls with the attack's fire points.
    void AtkShot(std::vector<Ref<Node>> FirePoints);

    void ReCallHitTargetNotice(HitDetail hit, Vec3 from);
    void ReCallShotEndOwnerNotice(int weaponDataID);
    void ReCallEndTargetNotice(int unitID, int weaponDataID);
    void ReCallEndOwnerNotice(int weaponDataID);

    Ref<Weapon> m_RefWeapon;
    Ref<MonsterControl> m_MonsterCtrl;
    int m_RefWeaponID = 0;
    int m_ActIdx = 1;

private:
    void ShotNeverCame();
    /// Hits once, unless the attack has hit already, then ends.
    void Land();

    engine::Tween m_ShotWait;
    bool m_HasHit = false;
};

}  // namespace weapon_kinds
