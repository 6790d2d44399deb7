/*
 * Runs a boss's entry, lights, attacks and death by switching nodes on and off and by tasks that
 * wait in real time. Enter hides the body and starts WaitEnter, which makes the entry effect and,
 * when no intro camera copy is live, also ends it and shows the body. The attack events shoot and
 * see to the end trigger: A sends it at once, B and C leave it to a timed task. ForceIdle puts
 * body and lights back and relies on the base class to stop tasks still waiting.
 */
#include "client/battle/weapons/Monster9061Control.h"

#include "client/battle/units/BattleUtil.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Monster9061Control, {"AniAEventStart", &Monster9061Control::AniAEventStart},
                   {"AniAEventShot", &Monster9061Control::AniAEventShot},
                   {"AniBEventShot", &Monster9061Control::AniBEventShot},
                   {"AniCEventShot", &Monster9061Control::AniCEventShot},
                   {"ShowIdleLight", &Monster9061Control::ShowIdleLight},
                   {"HideIdleLight", &Monster9061Control::HideIdleLight},
                   {"ShowLightA", &Monster9061Control::ShowLightA}, {"HideLightA", &Monster9061Control::HideLightA},
                   {"ShowLightB", &Monster9061Control::ShowLightB}, {"HideLightB", &Monster9061Control::HideLightB},
                   {"ShowLightC", &Monster9061Control::ShowLightC}, {"HideLightC", &Monster9061Control::HideLightC});

namespace {

constexpr float kEffectABLife = 15;
constexpr float kEffectCLife = 8;
constexpr float kEntryEffectGoes = 5;
constexpr float kEntryEffectCut = 2;
constexpr float kBodyShows = 0.1f;
constexpr float kDeathLife = 20;

}  // namespace

void Monster9061Control::OnStarted() {
    MonsterControl::OnStarted();
    HideIdleLight();
    HideLightA();
    HideLightB();
    // Switched off outright, because HideLightC only works the tweens and leaves the nodes active.
    // ShowLightC turns them on again.
    ShowAll(m_InstLightC, false);
}

void Monster9061Control::ShowAll(const std::vector<Ref<Node>>& objects, bool show) {
    for (const Ref<Node>& object : objects) {
        if (object) object->SetActive(show);
    }
}

void Monster9061Control::Enter() {
    if (MonsterBody) MonsterBody->SetActive(false);
    HideIdleLight();
    Start(WaitEnter());
}

Task Monster9061Control::WaitEnter() {
    const Ref<Node> self = GetNode();
    DestroyEffect(m_InstEnterEffect);
    // The effect hangs from the boss's parent, not from the boss, and faces backwards: a forward
    // of (0, 0, 1) turned 180 degrees about up gives (0, 0, -1). With a life of 0 it waits for
    // EnterEnd or ForceIdle to remove it.
    m_InstEnterEffect = MakeEffect(PrefabEffectEnter, self->Parent(), self->Position(),
                                   Quat::AngleAxis(180, self->Up()) * self->Forward(), 0);
    // With an intro camera copy live, this task neither ends the effect nor shows the body.
    // Otherwise the effect goes after 10 seconds and the body appears 0.1 seconds later.
    if (m_TempCamTrans) co_return;
    co_await Wait::RealSeconds(kSelfEntrySeconds);
    EnterEnd();
    co_await Wait::RealSeconds(kBodyShows);
    if (MonsterBody) MonsterBody->SetActive(true);
}

void Monster9061Control::EnterEnd() {
    if (!m_InstEnterEffect) return;
    m_InstEnterEffect->SetActive(false);
    m_InstEnterEffect->Destroy(kEntryEffectGoes);
}

void Monster9061Control::DestroyFireEffects() {
    for (Ref<Node>* effect : {&m_InstFireEffectA, &m_InstFireEffectB, &m_InstFireEffectC}) DestroyEffect(*effect);
}

void Monster9061Control::ForceIdle() {
    // Dead switches the whole node off, so going idle has to switch it back on.
    GetNode()->SetActive(true);
    if (MonsterBody) MonsterBody->SetActive(true);
    if (m_InstEnterEffect) {
        m_InstEnterEffect->SetActive(false);
        m_InstEnterEffect->Destroy(kEntryEffectCut);
    }
    // Set directly, since ShowIdleLight would refuse while the body is inactive in the hierarchy.
    ShowAll(m_InstIdleEffect, true);
    HideLightA();
    HideLightB();
    HideLightC();
    DestroyFireEffects();
    // The base call stops the tasks, so a waiting WaitEnter or EndAfter can't hide, show or
    // trigger anything later. It also unbinds the shot callback.
    MonsterControl::ForceIdle();
}

void Monster9061Control::AniAEventStart() {
    const Ref<Node> centre = Find<Node>("BIP/basic/main 1/centerS01");
    if (!centre) return;
    DestroyEffect(m_InstFireEffectA);
    // Placed at the centre bone but turned to the boss's own forward, not the bone's.
    m_InstFireEffectA = MakeEffect(PrefabEffectA, centre, centre->Position(), GetNode()->Forward(), kEffectABLife);
}

void Monster9061Control::AniAEventShot() {
    const Ref<Node> centre = Find<Node>("BIP/basic/main 1/centerS01");
    // A missing bone doesn't hold the shot back: the callback then gets an empty list. The other
    // two attacks do the same.
    Shot(centre ? std::vector<Ref<Node>>{centre} : std::vector<Ref<Node>>{});
    EndAtttackA();
}

void Monster9061Control::AniBEventShot() {
    const Ref<Node> self = GetNode();
    DestroyEffect(m_InstFireEffectB);
    m_InstFireEffectB = MakeEffect(PrefabEffectB, self, self->Position(), self->Forward(), kEffectABLife);
    // Without a known middle the effect keeps the boss's forward, which it was made with.
    if (const Maybe<Vec3> middle = OurMiddle(); middle && m_InstFireEffectB) {
        // It opens away from our fleet, the way its blast then comes.
        const Vec3 away = -(*middle - m_InstFireEffectB->Position()).Normalized();
        if (away.Length() > 0) m_InstFireEffectB->SetRotation(Quat::LookRotation(away));
    }
    const Ref<Node> barrel = Find<Node>("BIP/attank01/main");
    Shot(barrel ? std::vector<Ref<Node>>{barrel} : std::vector<Ref<Node>>{});
    Start(EndAfter(kAttackBSeconds, 2));
}

void Monster9061Control::AniCEventShot() {
    const Ref<Node> self = GetNode();
    DestroyEffect(m_InstFireEffectC);
    m_InstFireEffectC = MakeEffect(PrefabEffectC, self, self->Position(), self->Forward(), kEffectCLife);
    const Ref<Node> barrel = Find<Node>("BIP/attank02/center01/centerF002");
    Shot(barrel ? std::vector<Ref<Node>>{barrel} : std::vector<Ref<Node>>{});
    Start(EndAfter(kAttackCSeconds, 3));
}

Task Monster9061Control::EndAfter(float seconds, int attack) {
    co_await Wait::RealSeconds(seconds);
    // Only 2 picks attack B; another value ends attack C. The qualified names call the base
    // versions even where a derived class overrides them.
    attack == 2 ? MonsterControl::EndAtttackB() : MonsterControl::EndAtttackC();
}

void Monster9061Control::ShowIdleLight() {
    // Ignored while the body is hidden, as it is during the entry, so the idle lights don't shine
    // without it.
    if (m_InstIdleEffect.empty() || !MonsterBody || !MonsterBody->IsActiveInHierarchy()) return;
    ShowAll(m_InstIdleEffect, true);
    HideLightA();
    HideLightB();
    HideLightC();
}

void Monster9061Control::HideIdleLight() {
    ShowAll(m_InstIdleEffect, false);
}

void Monster9061Control::ShowLightA() {
    ShowAll(m_InstLightA, true);
}

void Monster9061Control::HideLightA() {
    ShowAll(m_InstLightA, false);
}

void Monster9061Control::ShowLightB() {
    ShowAll(m_InstLightB, true);
}

void Monster9061Control::HideLightB() {
    ShowAll(m_InstLightB, false);
}

// Mirrors HideLightC with the two numbers swapped: reset with 1 and stop with 0 here, 0 and 1
// there.
void Monster9061Control::ShowLightC() {
    for (const Ref<Node>& light : m_InstLightC) {
        if (!light) continue;
        light->SetActive(true);
        BattleUtil::ResetTween(light, 1);
        BattleUtil::StopTween(light, 0);
    }
}

void Monster9061Control::HideLightC() {
    for (const Ref<Node>& light : m_InstLightC) {
        if (!light) continue;
        BattleUtil::ResetTween(light, 0);
        BattleUtil::StopTween(light, 1);
    }
}

void Monster9061Control::Dead() {
    const Ref<Node> self = GetNode();
    // Made under the boss's parent, because switching the boss off next would hide its children
    // too. No handle is kept: the effect ends by its own 20-second life, and ForceIdle doesn't
    // touch it. The base Dead isn't called, so no "dead" trigger is sent.
    MakeEffect(PrefabEffectDead, self->Parent(), self->Position(), self->Forward(), kDeathLife);
    self->SetActive(false);
}
