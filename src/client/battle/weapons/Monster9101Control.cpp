/*
 * Fires a boss's attacks from bones found by path and clones effects onto them. Attack A is split
 * over two events: the charge makes a lasting shot point under the core, and the shot uses it. B
 * lights one bone and fires from another, and C fires from the listed bones as soon as it starts.
 * The entry effect is a node that a short task shows late, and ForceIdle hides it again.
 */
#include "client/battle/weapons/Monster9101Control.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/effects/Particles.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Monster9101Control, {"AniAEventCharge", &Monster9101Control::AniAEventCharge},
                   {"AniAEventShot", &Monster9101Control::AniAEventShot},
                   {"AniBEventLight", &Monster9101Control::AniBEventLight},
                   {"AniBEventShot", &Monster9101Control::AniBEventShot},
                   {"AniDeadEventEffect", &Monster9101Control::AniDeadEventEffect});

namespace {

constexpr std::string_view kCore = "Bone_zhixin/Bone003/Bone001";
constexpr std::string_view kSpine = "Bone_zhixin";
constexpr float kEnterEffectDelay = 0.5f;
constexpr float kFireLife = 10;
constexpr float kCircleLife = 8;
constexpr float kLightLife = 3;
constexpr float kDeathLife = 10;

}  // namespace

void Monster9101Control::Enter() {
    MonsterControl::Enter();
    if (EnterEffect) EnterEffect->SetActive(false);
    Start(ShowEnterEffect());
}

Task Monster9101Control::ShowEnterEffect() {
    // ForceIdle within this half second stops the task through the base class, so the effect can't
    // appear afterwards.
    co_await Wait::Seconds(kEnterEffectDelay);
    if (!EnterEffect) co_return;
    EnterEffect->SetActive(true);
    // Drops what is left from an earlier showing, so that old particles and trail don't come back
    // with the node.
    if (const Ref<engine::Particles> particles = EnterEffect->FindInChildren<engine::Particles>()) particles->Clear();
    if (const Ref<engine::Trail> trail = EnterEffect->FindInChildren<engine::Trail>()) trail->Clear();
}

void Monster9101Control::ForceIdle() {
    MonsterControl::ForceIdle();
    if (DeadEffectAnimator) DeadEffectAnimator->SetTrigger("reset");
    DestroyEffect(m_InstFireEffectA);
    DestroyEffect(m_InstFireEffectB);
    if (EnterEffect) EnterEffect->SetActive(false);
}

void Monster9101Control::AniAEventCharge() {
    // Made once and then reused. As a child of the core it moves with it.
    if (!m_EventAShotPoint) {
        const Ref<Node> core = Find<Node>(kCore);
        if (!core) return;
        m_EventAShotPoint = Node::Create("EventAShotPoint", core);
        // The offset is in the core's space, the facing in the world's. For an unturned, unscaled
        // core at the origin, the point is at (-4000, -500, 0) and faces (-1, 0, 0).
        m_EventAShotPoint->SetLocalPosition({-4000, -500, 0});
        m_EventAShotPoint->SetRotation(Quat::LookRotation(-core->Right()));
    }
    DestroyEffect(m_InstFireEffectA);
    m_InstFireEffectA = MakeEffect(PrefabFireEffect, m_EventAShotPoint, m_EventAShotPoint->Position(),
                                   m_EventAShotPoint->Forward(), kFireLife);
}

void Monster9101Control::AniAEventShot() {
    EndAtttackA();
    Shot(m_EventAShotPoint ? std::vector<Ref<Node>>{m_EventAShotPoint} : std::vector<Ref<Node>>{});
}

void Monster9101Control::AniBEventLight() {
    const Ref<Node> spine = Find<Node>(kSpine);
    if (!spine) return;
    DestroyEffect(m_InstFireEffectB);
    // The circle stands 5000 units out on the spine's x axis and faces back: from (5000, 0, 0) it
    // looks along (-1, 0, 0), for an unturned, unscaled spine at the origin.
    m_InstFireEffectB =
        MakeEffect(PrefabCircleEffect, spine, spine->ToWorld({5000, 0, 0}), -spine->Right(), kCircleLife);
}

void Monster9101Control::AniBEventShot() {
    EndAtttackB();
    const Ref<Node> core = Find<Node>(kCore);
    Shot(core ? std::vector<Ref<Node>>{core} : std::vector<Ref<Node>>{});
}

void Monster9101Control::StartAtttackC() {
    // No animation of its own: the six bones light and fire at once.
    std::vector<Ref<Node>> bones;
    for (const std::string_view path : NodePath) {
        const Ref<Node> bone = Find<Node>(path);
        // A missing bone costs only its own light and fire point: with two of the six gone, four
        // still shoot.
        if (!bone) {
            engine::Log::Debug("{}is null.", path);
            continue;
        }
        MakeEffect(PrefabLightEffect, bone, bone->Position(), bone->Forward(), kLightLife);
        bones.push_back(bone);
    }
    Shot(std::move(bones));
}

void Monster9101Control::AniDeadEventEffect() {
    if (DeadEffectAnimator) {
        // A "reset" left unused since ForceIdle could otherwise still fire and compete with
        // "dead".
        DeadEffectAnimator->ResetTrigger("reset");
        DeadEffectAnimator->SetTrigger("dead");
    }
    if (const Ref<Node> core = Find<Node>(kCore))
        MakeEffect(PrefabDeadEffect, core, core->Position(), core->Forward(), kDeathLife);
}
