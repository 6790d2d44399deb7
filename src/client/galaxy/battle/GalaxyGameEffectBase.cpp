/*
 * Runs pooled projectile effects in stages: a launcher takes bullets from the pool, a bullet
 * travels or stretches to its landing point, and a hit effect is shown there. Set stores the aim
 * and resets the counters, SetOffset shifts both ends, and OnUpdate adds up frame time until
 * Despawn hands the node back. Set must come before SetOffset, because the bullets work out their
 * start point from the start node that Set stores. Nodes are reused, so whatever one run changes
 * has to be reset in the next Set.
 */
#include "client/galaxy/battle/GalaxyGameEffectBase.h"

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/galaxy/touch/GalaxyLookAtCtrl.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/tweeners/Tweener.h"

namespace {

// The range is a half extent for each axis, drawn separately: (10, 0, 5) gives x from -10 to 10, y
// 0 and z from -5 to 5.
Vec3 RandomWithin(Vec3 range) {
    engine::Random& random = engine::Random::Global();
    return {random.Range(-range.x, range.x), random.Range(-range.y, range.y), random.Range(-range.z, range.z)};
}

// Wraps around when there are more shots than points: with three points, count 4 takes index 4 % 3
// = 1. The empty check also keeps the modulo from dividing by zero.
Vec3 PointAt(const std::vector<Vec3>& points, int count) {
    return points.empty() ? Vec3{} : points.at(static_cast<size_t>(count) % points.size());
}

// Applies the node's rotation only, so the result is still an offset that has to be added to a
// position.
Vec3 TurnedBy(const Ref<Node>& transform, Vec3 local) {
    return transform ? transform->Rotation() * local : local;
}

}  // namespace

void GalaxyGameEffectBase::SetLookAtCtrl(Ref<Node> thisTransform, Ref<Node> cameraTransform) {
    if (!thisTransform || !cameraTransform) return;
    for (const Ref<GalaxyLookAtCtrl>& lookAt : thisTransform->FindAllInChildren<GalaxyLookAtCtrl>(true)) {
        lookAt->m_CameraTransform = cameraTransform;
    }
}

void GalaxyGameEffectBase::OnRecovery() {
    // An inactive node is not handed back again, so a second Despawn does nothing once the node
    // has been switched off.
    if (GetNode()->IsActive()) OnRecoveryObject();
}

void GalaxyGameEffectBase::Aim(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform,
                               Ref<Node> startTransform) {
    m_TargetPos = targetPos;
    m_CameraTransform = cameraTransform;
    m_RootTransform = rootTransform;
    m_StartTransform = startTransform;
    // OnUpdate of the launchers, bullets and pinned hit returns at once while this is false;
    // ending an effect clears it.
    m_IsPlay = true;
}

Ref<Node> GalaxyGameEffectBase::TakePart(const std::string& pathPattern, const Ref<Node>& prefab,
                                         const Ref<Node>& root) {
    // The prefab serves only for its name: one called "Foo" with the pattern
    // "Effect/Prefabs/big_map/{0}" asks the pool for "Effect/Prefabs/big_map/Foo". Callers must
    // expect null, both for a missing prefab and for a pool that returns nothing.
    if (!prefab) return nullptr;
    const Ref<Node> node =
        ObjectPoolManager::Instance()->GetSceneNodeFromPool(engine::Compose(pathPattern, prefab->Name()), root, true);
    if (node) node->SetActive(true);
    return node;
}

std::vector<Ref<ui::Tweener>> GalaxyGameEffectBase::RestartTweens(const Ref<Node>& node,
                                                                  std::vector<Ref<ui::Tweener>>& cache) {
    // The search runs only while the cache is empty, so a reused node rewinds the tweeners found
    // on its first run and does not notice ones added later.
    if (cache.empty()) cache = node->FindAllInChildren<ui::Tweener>(true);
    for (const Ref<ui::Tweener>& tweener : cache) {
        if (!tweener) continue;
        tweener->Rewind();
        tweener->SetEnabled(true);
    }
    return cache;
}

// Missile launcher.

void GalaxyGameEffectMissileCtrl::Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform,
                                      Ref<Node> startTransform, float duration) {
    Aim(targetPos, cameraTransform, rootTransform, startTransform);
    m_Duration = duration;
    m_CurrCount = 0;
    m_CurrDuration = m_CurrEmissionTime = m_CurrDelayTime = 0;
    m_IsDelay = true;
}

// The delay comes first and does not count towards the duration: a delay of 0.5 and a duration of
// 2 keep the launcher for about 2.5 seconds. The frame that ends the delay fires the first
// missile.
void GalaxyGameEffectMissileCtrl::OnUpdate() {
    if (!m_IsPlay) return;
    // Missiles take this node as their start, so it has to follow the start node before one is
    // spawned.
    if (m_StartTransform) GetNode()->SetPosition(m_StartTransform->Position());
    const float dt = Time::Delta();
    if (m_IsDelay) {
        if (m_CurrDelayTime >= m_DelayTime) {
            m_IsDelay = false;
            Spawn();
        } else {
            m_CurrDelayTime += dt;
        }
        return;
    }
    // The "frequency" is a period in the units of Time::Delta: a larger value fires less often.
    if (m_CurrEmissionTime >= m_EmissionFrequency) {
        m_CurrEmissionTime = 0;
        Spawn();
    }
    m_CurrEmissionTime += dt;
    // Spawn may have called Despawn for a missing root or start node; without this check the
    // duration step would go on for a launcher already handed back.
    if (!m_IsPlay) return;
    if (m_CurrDuration >= m_Duration) {
        m_IsPlay = false;
        Despawn();
    } else {
        m_CurrDuration += dt;
    }
}

void GalaxyGameEffectMissileCtrl::Spawn() {
    // Once the count is used up this does nothing, and the launcher waits out its duration.
    if (m_CurrCount >= m_EmissionCount || !m_BulletPrefabObj) return;
    if (!m_RootTransform || !m_StartTransform) return Despawn();
    const Ref<Node> bullet = TakePart(Bullet_PATH, m_BulletPrefabObj, m_RootTransform);
    if (!bullet) return;
    if (const Ref<GalaxyGameEffectBase> family = bullet->GetComponent<GalaxyGameEffectBase>()) {
        // Every missile gets the launcher's full duration as its own flight time, however late it
        // is fired.
        family->Set(m_TargetPos, m_CameraTransform, m_RootTransform, GetNode(), m_Duration);
        const Vec3 startLocal =
            m_IsRandomEmissionPoint ? RandomWithin(m_RandomEmissionRange) : PointAt(m_EmissionPoints, m_CurrCount);
        const Vec3 targetLocal =
            m_IsRandomFallingPoint ? RandomWithin(m_RandomFallingRange) : PointAt(m_FallingPoints, m_CurrCount);
        // Both offsets turn with the start node, so the launch and landing patterns keep their
        // shape relative to its facing.
        family->SetOffset(TurnedBy(m_StartTransform, startLocal), TurnedBy(m_StartTransform, targetLocal));
    }
    ++m_CurrCount;
}

void GalaxyGameEffectMissileCtrl::Despawn() {
    m_IsPlay = false;
    OnRecovery();
}

// Missile.

Vec3 GalaxyGameEffectMissileBullet::DetectBezierPoint(Vec3 start, Vec3 control, Vec3 end, float t) {
    // The three weights add up to 1: t = 0 gives the start, t = 1 the end, and t = 0.5 weighs them
    // 0.25, 0.5 and 0.25.
    const float u = 1 - t;
    return start * (u * u) + control * (2 * u * t) + end * (t * t);
}

void GalaxyGameEffectMissileBullet::Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform,
                                        Ref<Node> startTransform, float duration) {
    Aim(targetPos, cameraTransform, rootTransform, startTransform);
    m_Duration = duration;
    m_IsHit = false;
    m_DespawnTime = 0;
    m_CurrDuration = 0;
    SetLookAtCtrl(GetNode(), cameraTransform);
    RestartTweens(GetNode(), m_TweenerArr);
}

void GalaxyGameEffectMissileBullet::SetOffset(Vec3 startPosOffset, Vec3 targetPosOffset) {
    m_StartPosOffset = startPosOffset;
    m_TargetPosOffset = targetPosOffset;
    // The launch point is taken once, so the arc keeps its origin even if the launcher moves on.
    if (m_StartTransform) m_StartPos = m_StartTransform->Position() + m_StartPosOffset;
}

void GalaxyGameEffectMissileBullet::OnUpdate() {
    if (!m_IsPlay) return;
    const float dt = Time::Delta();
    m_OffsetTargetPos = m_TargetPos + m_TargetPosOffset;
    if (m_IsHit) {
        if (m_DespawnTime >= m_DespawnDelay) {
            m_IsHit = false;
            Despawn();
            return;
        }
        m_DespawnTime += dt;
        return;
    }
    // Frame steps rarely end exactly at t = 1, so the missile is put on the landing point before
    // it hits. With a duration of 1 and steps of 0.3 it is drawn at t = 0, 0.3, 0.6 and 0.9, then
    // lands.
    if (m_CurrDuration >= m_Duration) {
        GetNode()->SetPosition(m_OffsetTargetPos);
        OnHit();
        return;
    }
    const float t = m_Duration > 0 ? m_CurrDuration / m_Duration : 1;
    // The control point is pulled towards the arc, not passed through. From (0, 0, 0) to (100, 0,
    // 0) with weight 0.5 and height 50 it is (50, 50, 0), and the arc peaks at (50, 25, 0).
    const Vec3 control =
        Vec3::LerpUnclamped(m_StartPos, m_OffsetTargetPos, m_BezierWeight) + Vec3(0, m_BezierHeight, 0);
    const Vec3 point = DetectBezierPoint(m_StartPos, control, m_OffsetTargetPos, t);
    m_CurrDuration += dt;
    // The turn must precede the move, while the new point still lies ahead; a zero distance gives
    // no direction to face.
    if ((point - GetNode()->Position()).LengthSquared() > 0) GetNode()->LookAt(point);
    GetNode()->SetPosition(point);
}

void GalaxyGameEffectMissileBullet::OnHit() {
    if (!m_HitPrefabObj) return;
    // Set before the pool is asked, so the missile still counts down and goes back when no hit
    // node is returned.
    m_IsHit = true;
    const Ref<Node> hit = TakePart(Hit_PATH, m_HitPrefabObj, m_RootTransform);
    if (!hit) return;
    m_EffectBase = hit->GetComponent<GalaxyGameEffectBase>();
    if (m_EffectBase) {
        m_EffectBase->Set(m_OffsetTargetPos, m_CameraTransform, nullptr, nullptr, 0);
        hit->SetPosition(m_OffsetTargetPos);
    }
}

void GalaxyGameEffectMissileBullet::Despawn() {
    m_IsPlay = false;
    m_IsHit = false;
    // Only the reference is dropped; the hit effect is not recovered along with the missile.
    m_EffectBase = nullptr;
    OnRecovery();
}

// Laser launcher.

void GalaxyGameEffectLaserCtrl::SetUp() {
    // Spawn moves this marker without a null check, so SetUp has to run before Set.
    m_TestTargetTransform = Node::Create("TargetMarker", GetNode());
}

void GalaxyGameEffectLaserCtrl::Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform,
                                    Ref<Node> startTransform, float /*duration*/) {
    Aim(targetPos, cameraTransform, rootTransform, startTransform);
    m_CurrEmissionTime = 0;
    m_CurrCount = 0;
    Spawn();
}

// There is no duration here: the launcher ends at the first period that finds the count used up.
// With a count of 2 and a period of 1, beams start at about 0 and 1 seconds and the launcher goes
// back at about 2.
void GalaxyGameEffectLaserCtrl::OnUpdate() {
    if (!m_IsPlay) return;
    if (m_CurrEmissionTime >= m_EmissionFrequency) {
        m_CurrEmissionTime = 0;
        Spawn();
    }
    m_CurrEmissionTime += Time::Delta();
}

void GalaxyGameEffectLaserCtrl::Spawn() {
    if (m_CurrCount >= m_EmissionCount || !m_RootTransform || !m_StartTransform || !m_BulletPrefabObj) {
        return Despawn();
    }
    const Ref<Node> beam = TakePart(Bullet_PATH, m_BulletPrefabObj, m_RootTransform);
    if (!beam) return;
    m_TestTargetTransform->SetPosition(m_TargetPos);
    if (const Ref<GalaxyGameEffectBase> family = beam->GetComponent<GalaxyGameEffectBase>()) {
        family->Set(m_TargetPos, m_CameraTransform, m_RootTransform, GetNode(), 0);
        // Launch offsets turn with the start node, landing offsets with the marker.
        family->SetOffset(TurnedBy(m_StartTransform, PointAt(m_EmissionPoints, m_CurrCount)),
                          TurnedBy(m_TestTargetTransform, PointAt(m_FallingPoints, m_CurrCount)));
    }
    ++m_CurrCount;
}

void GalaxyGameEffectLaserCtrl::Despawn() {
    m_IsPlay = false;
    OnRecovery();
}

// Beam.

void GalaxyGameEffectLaserBullet::Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform,
                                      Ref<Node> startTransform, float /*duration*/) {
    Aim(targetPos, cameraTransform, rootTransform, startTransform);
    m_CurrDuration = 0;
    SetLookAtCtrl(GetNode(), cameraTransform);
    // The points below are built from node positions, so the line must not apply its own transform
    // to them.
    if (g_LineRenderer) g_LineRenderer->worldSpace = true;
}

void GalaxyGameEffectLaserBullet::SetOffset(Vec3 startPosOffset, Vec3 targetPosOffset) {
    m_StartPosOffset = startPosOffset;
    m_TargetPosOffset = targetPosOffset;
    if (m_StartTransform) m_StartPos = m_StartTransform->Position() + m_StartPosOffset;
    m_OffsetTargetPos = m_TargetPos + m_TargetPosOffset;
    if (g_LineRenderer) g_LineRenderer->points = {m_StartPos, m_OffsetTargetPos};
    // The hit starts here and not in Set, because the landing point is not known until the offsets
    // arrive.
    OnHit();
}

void GalaxyGameEffectLaserBullet::OnHit() {
    if (!m_RootTransform || !m_HitPrefabObj) return;
    const Ref<Node> hit = TakePart(Hit_PATH, m_HitPrefabObj, m_RootTransform);
    if (!hit) return;
    HitPos = m_OffsetTargetPos;
    hit->SetPosition(HitPos);
    m_EffectBase = hit->GetComponent<GalaxyGameEffectBase>();
    if (m_EffectBase) m_EffectBase->Set(HitPos, m_CameraTransform, nullptr, nullptr, 0);
}

void GalaxyGameEffectLaserBullet::OnUpdate() {
    if (!m_IsPlay) return;
    // The near end follows the launcher while the far end stays where it struck.
    if (m_StartTransform) m_StartPos = m_StartTransform->Position() + m_StartPosOffset;
    if (g_LineRenderer) {
        if (g_LineRenderer->points.size() < 2) g_LineRenderer->points = {m_StartPos, m_OffsetTargetPos};
        g_LineRenderer->points[0] = m_StartPos;
        // Width falls in a straight line: with m_Width 1 and a duration of 0.5, it is 0.5 after
        // 0.25 seconds. The last frame can overshoot, say to 0.6, which would give -0.2, hence the
        // clamp to 0.
        const float width = m_Duration > 0 ? (m_Duration - m_CurrDuration) / m_Duration * m_Width : 0;
        g_LineRenderer->SetWidth(std::max(width, 0.0f));
    }
    if (m_EffectBase) m_EffectBase->GetNode()->SetPosition(HitPos);
    if (m_CurrDuration >= m_Duration) {
        m_IsPlay = false;
        Despawn();
    } else {
        m_CurrDuration += Time::Delta();
    }
}

void GalaxyGameEffectLaserBullet::Despawn() {
    m_IsPlay = false;
    m_EffectBase = nullptr;
    OnRecovery();
}

// Pinned hit.

void GalaxyGameEffectHitCtrl::Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node>, Ref<Node>, float) {
    Aim(targetPos, cameraTransform, nullptr, nullptr);
    m_CurrTime = 0;
    SetLookAtCtrl(GetNode(), cameraTransform);
    RestartTweens(GetNode(), m_TweenerArr);
}

void GalaxyGameEffectHitCtrl::OnUpdate() {
    if (!m_IsPlay) return;
    if (m_CurrTime >= m_Duration) {
        m_IsPlay = false;
        Despawn();
        return;
    }
    // Written every frame, so the hit stays on its spot even if its parent moves.
    GetNode()->SetPosition(m_TargetPos);
    m_CurrTime += Time::Delta();
}

REGISTER_COMPONENT(GalaxyGameEffectMissileCtrl);
REGISTER_COMPONENT(GalaxyGameEffectMissileBullet);
REGISTER_COMPONENT(GalaxyGameEffectLaserCtrl);
REGISTER_COMPONENT(GalaxyGameEffectLaserBullet);
REGISTER_COMPONENT(GalaxyGameEffectHitCtrl);
REGISTER_COMPONENT(GalaxyGameEffectPlayLoop);
REGISTER_COMPONENT(GalaxyGameEffectPlayOnes);
