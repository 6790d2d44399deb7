/*
 * Flies a projectile to a target and leaves a hit flash where it ends. StartMove needs the target
 * and both settings beforehand; its tween then calls OnUpdate_ at each step and OnComplete_ at the
 * end, which recycles the projectile and starts the flash. The flash returns itself when its own
 * timer runs out.
 */
#include "client/battle/base_war/effects/PlayerBattleEffectMove.h"

#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/SpawnPool.h"

REGISTER_COMPONENT(PlayerBattleEffectMove);
REGISTER_COMPONENT(PlayerBattleEffectHit);

namespace {

constexpr std::string_view kPool = "Effect";
constexpr float kHitSeconds = 2;

Ref<engine::SpawnPool> Pool() {
    return engine::SpawnPool::Find(kPool);
}

// An effect that the pool did not spawn, or that has no pool to return to, is only switched off.
void BackToPool(const Ref<Node>& effect) {
    if (const Ref<engine::SpawnPool> pool = Pool(); pool && pool->IsSpawned(effect)) {
        pool->Despawn(effect);
    } else if (effect) {
        effect->SetActive(false);
    }
}

/// A random whole number from -half to half - 1; 0 without a spread.
float Spread(int half) {
    return half > 0 ? static_cast<float>(engine::Random::Global().Range(-half, half)) : 0.f;
}

}  // namespace

Ref<Node> PlayerBattleEffectInfo::Spawn() const {
    const Ref<engine::SpawnPool> pool = Pool();
    if (!effectPrefab || !pool) return nullptr;
    return pool->Spawn(effectPrefab);
}

void PlayerBattleEffectMove::StartMove() {
    if (!attackTarget_) return;
    const Ref<Node> self = GetNode();
    self->LookAt(attackTarget_->Position());
    // LookAt sets the rotation afresh, so the quarter turn has to follow it or it would be lost.
    self->Rotate({0, 90, 0});
    // The target's position at launch is kept as the base from which OnUpdate_ measures its
    // movement.
    endPos = attackTarget_->Position();
    offset = {Spread(bulletEffectInfo_.offset), 0, Spread(bulletEffectInfo_.offset)};
    // Ends an earlier flight, so that two tweens do not drive the same node.
    move_.Kill();
    move_ = engine::Tween::Move(self, endPos + offset, bulletEffectInfo_.moveTime)
                .OnStep({this, &PlayerBattleEffectMove::OnUpdate_})
                .OnComplete({this, &PlayerBattleEffectMove::OnComplete_});
}

void PlayerBattleEffectMove::OnUpdate_() {
    // The tween sets the position afresh each step, so the shift towards the moving target does not add up.
    if (attackTarget_) GetNode()->SetPosition(GetNode()->Position() + (attackTarget_->Position() + offset - endPos));
}

void PlayerBattleEffectMove::OnComplete_() {
    // Read before the node is given back, since after that the pool may hand it out again and its
    // position is no longer this flight's.
    const Vec3 last = GetNode()->Position();
    BackToPool(GetNode());
    const Ref<Node> hit = hitEffectInfo_.Spawn();
    if (!hit) return;
    hit->SetPosition(last);
    // A flash reused from the pool may already have the component, so its timer is started
    // explicitly on each spawn.
    hit->GetOrAddComponent<PlayerBattleEffectHit>()->StartHit();
}

void PlayerBattleEffectHit::OnStarted() {
    if (camera_) return;
    if (const Ref<Node> camera = Node::FindInWorld("Camera")) camera_ = camera->GetComponent<engine::Camera>();
}

void PlayerBattleEffectHit::OnFrame() {
    if (camera_) GetNode()->LookAt(camera_->GetNode()->Position());
}

void PlayerBattleEffectHit::StartHit() {
    // A countdown left from an earlier use would send the restarted flash back too soon.
    tweener_.Kill();
    currentTime_ = 0;
    // The tween serves as a timer; currentTime_ holds its progress from 0 to 1, not seconds.
    tweener_ = engine::Tween::Value(0.f, 1.f, kHitSeconds, {this, [this](float t) { currentTime_ = t; }})
                   .OnComplete({this, [this] { BackToPool(GetNode()); }});
}
