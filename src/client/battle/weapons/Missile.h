#pragma once

#include <array>
#include <vector>

#include "client/battle/weapons/Weapon.h"
#include "platform/tween/Tween.h"

class ForceField;
namespace engine {
class Trail;
}

namespace weapon_kinds {

/// Everything that flies as a projectile: bullets fly straight (kind 1), guided missiles leave the launcher in a random
/// direction and bend onto their target (kind 3), shells go up in a high arc (kind 7). Each target group takes
/// `missileRepeatTime` salvos of `CurrCount` projectiles spread over `missileFireTotalTime`; every flight follows its
/// moving target. Each arrival is a hit, and the attack ends when none of its projectiles is in the air any more.
class Missile : public Weapon {
public:
    static constexpr int MaxCount = 100;
    /// The shortest time between two shield ripples, in real seconds.
    static constexpr float kRippleGap = 0.3f;
    /// Units of distance flown in a second at a speed factor of one.
    static constexpr float kSpeedDistance = 15000;

    bool FireStart() override;
    void FireEnd(bool bEndByDead, bool bEndByTargetDead) override;
    void Pause() override;
    void Resume() override;
    int GetEffectType() const override { return PlayType; }
    void SetupEffect(const ModuleEffect& effect) override;
    void CompleteAttack() override;
    /// Projectiles in the air.
    int FlyingCount() const;

    Vec3 targetPos;
    Ref<Node> from;
    Ref<Node> target;
    Ref<Node> missile;
    Ref<Node> BombEffectObj;
    Ref<Node> ShieldEffectObj;
    Ref<Node> FireEffectObj;
    Ref<Node> DecalBulletEffectObj;
    Ref<Node> DecalMissileEffectObj;
    Ref<Node> EffectLayer;
    bool TestFire = false;
    float targetSize = 0;
    Ref<Node> targetShipRenderer;
    int PlayType = BULLET;
    Ref<ForceField> TargetShield;
    float missileSpeed = 20;
    int missileStartPosOffsetRange = 60;
    int missileRepeatTime = 1;
    float missileFireTotalTime = 1;
    float missileFireGroupInterval = 1;
    int CurrCount = 5;
    float m_ShakeLens = 0;
    float m_HitedEffectTime = 1;
    int FireCountDown = 0;

protected:
    void OnDisabled() override;

private:
    struct _MissileData {
        Ref<Node> FromTransform;
        Ref<Node> obj;
        Ref<Node> objTransform;
        Ref<Node> Target;
        float speed = 0;
        bool bAlive = false;
        Vec3 EndPos;
        bool IsFixUpdate = true;
        IsTargetInView IsTargetInView;
        /// Where the flight began, and the way it takes before it is shifted onto a moving target.
        Vec3 start;
        std::vector<Vec3> path;
        engine::Tween m_PathTween;
        /// It belongs to an attack that has already landed: it flies on for the eye and tells nothing.
        bool spent = false;
    };

    void Init();
    void LayOutSalvos(size_t group);
    void StartSalvo(size_t group);
    void SalvosDone();
    void FireOnce(Ref<Node> fire, Ref<Node> hit, size_t group);
    void LaunchStraight(_MissileData& slot);
    void LaunchCurved(_MissileData& slot, bool ballistic);
    /// The flight, from where the slot's way begins to its end, over the slot's time.
    void Fly(_MissileData& slot);
    void OnUpdate(size_t slot, float progress);
    void OnComplete(size_t slot);
    void MissileFlyEnd(_MissileData& slot);
    void MissileEnd(_MissileData& slot);
    void ShowMuzzle(const Ref<Node>& fire, Vec3 facing);

    bool bInit = false;
    float ShieldShowSec = -1000;
    int m_HitsSent = 0;
    std::array<_MissileData, MaxCount> MissileData;
    std::vector<engine::Tween> m_Salvos;
    /// The trails' own lengths, kept while a pause stretches them.
    std::vector<std::pair<Ref<engine::Trail>, float>> m_TrailTimes;
};

}  // namespace weapon_kinds
