/*
 * Drives the effect test scene: it prepares the effect manager, hooks up the trap animation and
 * plays it on a key. The spawn operations act on the first unit of each side and do nothing when a
 * unit they need is missing.
 */
#include "client/battle/base_war/effects/PlayerTester.h"

#include "client/battle/base_war/TrapEffectCtrl.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(PlayerUnit);
REGISTER_COMPONENT(PlayerTester);

Ref<Node> PlayerUnit::GetReadomShip() const {
    if (shipTransforms.empty()) return nullptr;
    // The upper bound is excluded: three ships give an index from 0 to 2. The empty case has to be
    // handled above, as there is then no index to draw.
    return shipTransforms.at(
        static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(shipTransforms.size()))));
}

void PlayerTester::OnStarted() {
    EffectManager::Instance()->SetUp();
    if (trapEffectCtrl) {
        // Registered at the start, before a key release can play the animation whose cues call
        // them.
        trapEffectCtrl->RegisterOnTrapFirstPhaseComplete({this, &PlayerTester::OnTrapFirstPhaseComplete});
        trapEffectCtrl->RegisterOnTrapAllPhaseComplete({this, &PlayerTester::OnTrapAllPhaseComplete});
    }
}

void PlayerTester::OnFrame() {
    if (engine::Input::Released(engine::Key::Space) && trapEffectCtrl) trapEffectCtrl->PlayEffect();
}

Ref<PlayerUnit> PlayerTester::First(const std::vector<Ref<PlayerUnit>>& units) const {
    return units.empty() ? nullptr : units.front();
}

void PlayerTester::SpawnCannon_() {
    const Ref<PlayerUnit> enemy = First(enemyUnits), self = First(selfUnits);
    // The shot comes from our first unit and aims at a random ship of the enemy's; the target is
    // null when that unit has no ships.
    if (enemy && self) self->SpawnCannon(enemy->GetReadomShip());
}

void PlayerTester::SpawnMissile_() {
    const Ref<PlayerUnit> enemy = First(enemyUnits), self = First(selfUnits);
    if (enemy && self) self->SpawnMissile(enemy->GetReadomShip());
}

void PlayerTester::SpawnLaser_() {
    const Ref<PlayerUnit> enemy = First(enemyUnits), self = First(selfUnits);
    if (enemy && self) self->SpawnLaser(enemy->GetReadomShip());
}

void PlayerTester::SpawnExplosion_() {
    // Needs no enemy unit, because the effect goes on our own unit's selfTarget.
    if (const Ref<PlayerUnit> self = First(selfUnits)) self->SpawnDeathExplosion(self->selfTarget);
}

void PlayerTester::SpawnIncreaseBuff_() {
    if (const Ref<PlayerUnit> self = First(selfUnits)) self->SpawnIncreaseBuff(self->selfTarget);
}

void PlayerTester::SpawnDecreaseBuff_() {
    // Unlike the increase, this one goes to atkTarget, which is also set on our own unit.
    if (const Ref<PlayerUnit> self = First(selfUnits)) self->SpawnDecreaseBuff(self->atkTarget);
}
