#pragma once

#include <vector>

#include "platform/scene/Component.h"

class EffectManager;
class TrapEffectCtrl;

namespace engine {
class Camera;
}

/// One side's ships in the effect test scene; its spawn operations are empty, as the war's hooks are.
class PlayerUnit : public engine::Component {
public:
    /// A ship chosen at random; none without ships.
    Ref<Node> GetReadomShip() const;
    void SpawnCannon(Ref<Node>) {}
    void SpawnMissile(Ref<Node>) {}
    void SpawnLaser(Ref<Node>) {}
    void SpawnDeathExplosion(Ref<Node>) {}
    void SpawnIncreaseBuff(Ref<Node>) {}
    void SpawnDecreaseBuff(Ref<Node>) {}
    void SpawnWeaponLine(Ref<Node>) {}

    Ref<EffectManager> effectMgr;
    Ref<Node> selfTarget, atkTarget;
    bool isAtk = false;
    int lv = 1;
    std::vector<Ref<Node>> shipTransforms;

private:
    FIELDS(effectMgr, selfTarget, atkTarget, isAtk, lv, shipTransforms);
};

/// The effect test scene's keyboard: releasing space plays the base's trap animation.
class PlayerTester : public engine::Component {
public:
    void SpawnCannon_();
    void SpawnMissile_();
    void SpawnLaser_();
    void SpawnExplosion_();
    void SpawnIncreaseBuff_();
    void SpawnDecreaseBuff_();
    void SpawnTrap_() {}
    void SpawnTrapMissile_() {}

    Ref<engine::Camera> refCamera;
    Ref<TrapEffectCtrl> trapEffectCtrl;
    std::vector<Ref<PlayerUnit>> selfUnits, enemyUnits;
    Ref<Node> defBase;
    float radarIntervalTime_ = 4;
    float radarCurrentTime_ = 0;
    bool radarShowSelf_ = true;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void OnTrapFirstPhaseComplete() {}
    void OnTrapAllPhaseComplete() {}
    Ref<PlayerUnit> First(const std::vector<Ref<PlayerUnit>>& units) const;
    FIELDS(refCamera, trapEffectCtrl, selfUnits, enemyUnits, defBase);
};
