/*
 * Spawns and clears a boss's effects as its animation events arrive: an event finds a bone or slot
 * by path, makes an effect there with MakeEffect and keeps the handle, so that a repeat or
 * ForceIdle can destroy it. The charge of attack A also shoots at once and starts a tween on
 * LaserAngle, which OnFrame reads to turn the far beam effect. Shots go through the base class and
 * reach nobody until a callback is bound.
 */
#include "client/battle/weapons/Monster9001Control.h"

#include "platform/animation/Animator.h"
#include "platform/render/effects/Particles.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(Monster9001Control, {"AniAEventCharge", &Monster9001Control::AniAEventCharge},
                   {"AniBEventCharge", &Monster9001Control::AniBEventCharge},
                   {"AniBEventShot", &Monster9001Control::AniBEventShot},
                   {"AniCEventShot", &Monster9001Control::AniCEventShot},
                   {"AniDeadEventEffectStart", &Monster9001Control::AniDeadEventEffectStart},
                   {"AniDeadEventEffectEnd", &Monster9001Control::AniDeadEventEffectEnd});

namespace {

constexpr std::string_view kJaw = "Dummy002/Dummy001/Bone001/Bone002/Bone003/Bone064";
constexpr std::string_view kBackSlot = "Dummy002/Dummy001/Bone005/attack_b_effect_slot";
constexpr std::string_view kDeathSlot = "Dummy002/Dummy001/dead_effect_slot";
constexpr float kBeamReach = 600;
constexpr float kEffectALife = 10;
constexpr float kEffectBLife = 10;
constexpr float kEffectCLife = 5;
constexpr float kDeathFade = 5;

}  // namespace

void Monster9001Control::ForceIdle() {
    for (Ref<Node>* effect :
         {&m_InstFireEffectA, &m_InstFireEffectA2, &m_InstFireEffectB, &m_InstFireEffectC, &m_InstFireEffect})
        DestroyEffect(*effect);
    // The sweep is registered under this object; left alive, it would go on writing LaserAngle
    // after the reset.
    engine::Tweens::Kill(this);
    // Shown again, the animator starts over from its first state.
    if (m_Animator) {
        m_Animator->SetEnabled(false);
        m_Animator->SetEnabled(true);
    }
    MonsterControl::ForceIdle();
}

void Monster9001Control::AniAEventCharge() {
    if (const Ref<Node> jaw = Find<Node>(kJaw)) {
        DestroyEffect(m_InstFireEffectA);
        DestroyEffect(m_InstFireEffectA2);
        m_InstFireEffectA = MakeEffect(PrefabEffectA, jaw, jaw->Position(), -jaw->Right(), kEffectALife);
        // Both branches reach 600 units along the jaw's negative right axis, since the first
        // effect was made facing that way. With the jaw at the origin and its right at (1, 0, 0),
        // the mouth is (-600, 0, 0).
        const Vec3 mouth = m_InstFireEffectA ? jaw->Position() + m_InstFireEffectA->Forward() * kBeamReach
                                             : jaw->Position() - jaw->Right() * kBeamReach;
        if (m_InstFireEffectA) m_InstFireEffectA->SetPosition(mouth);
        const Maybe<Vec3> middle = OurMiddle();
        m_InstFireEffectA2 =
            MakeEffect(PrefabEffectA2, jaw, mouth, middle ? *middle - mouth : -jaw->Right(), kEffectALife);
    }
    // The beam strikes as a whole, not from a point of its own.
    Shot({});
    // Set by hand because the tween waits 5.2 seconds: until then OnFrame holds the beam 35
    // degrees to one side. The sweep then crosses 70 degrees in 0.75 seconds and is over at 5.95,
    // within the effect's life of 10.
    LaserAngle = kSweepFrom;
    // A sweep left from an earlier charge would write the same angle as the new one.
    engine::Tweens::Kill(this);
    engine::Tween::Value(kSweepFrom, kSweepTo, kSweepSeconds, {this, [this](float angle) { LaserAngle = angle; }})
        .Delay(kSweepDelay)
        .Id(this);
}

void Monster9001Control::OnFrame() {
    if (!m_InstFireEffectA2) return;
    const Maybe<Vec3> middle = OurMiddle();
    if (!middle) return;
    // Worked out anew on each call, so the beam follows our fleet's middle, with LaserAngle added
    // around the vertical axis.
    const Vec3 towards = (*middle - m_InstFireEffectA2->Position()).Normalized();
    if (towards.Length() > 0)
        m_InstFireEffectA2->SetRotation(Quat::LookRotation(Quat::AngleAxis(LaserAngle, Vec3::Up()) * towards));
}

void Monster9001Control::AniBEventCharge() {
    if (const Ref<Node> slot = Find<Node>(kBackSlot)) {
        DestroyEffect(m_InstFireEffectB);
        m_InstFireEffectB = MakeEffect(PrefabEffectB, slot, slot->Position(), slot->Forward(), kEffectBLife);
    }
    if (AnimatorColor) AnimatorColor->SetTrigger("color_change");
}

void Monster9001Control::AniBEventShot() {
    const Ref<Node> slot = Find<Node>(kBackSlot);
    // Without the slot the shot still goes out, with an empty list of fire points.
    Shot(slot ? std::vector<Ref<Node>>{slot} : std::vector<Ref<Node>>{});
}

void Monster9001Control::AniCEventShot() {
    const Ref<Node> self = GetNode();
    DestroyEffect(m_InstFireEffectC);
    m_InstFireEffectC = MakeEffect(PrefabEffectC, self, self->Position(), self->Forward(), kEffectCLife);
    Shot({});
}

void Monster9001Control::AniDeadEventEffectStart() {
    const Ref<Node> slot = Find<Node>(kDeathSlot);
    if (!slot) return;
    DestroyEffect(m_InstFireEffect);
    // A life of 0 sets no timer, so the effect stays until the end event or ForceIdle.
    m_InstFireEffect = MakeEffect(PrefabEffectDead, slot, slot->Position(), slot->Forward(), 0);
}

void Monster9001Control::AniDeadEventEffectEnd() {
    if (!m_InstFireEffect) return;
    for (const Ref<engine::Particles>& particles : m_InstFireEffect->FindAllInChildren<engine::Particles>())
        particles->Stop(false);
    m_InstFireEffect->Destroy(kDeathFade);
    // Forgetting the handle now lets the five-second fade run out: neither ForceIdle nor a new
    // start can cut it short.
    m_InstFireEffect = nullptr;
}
