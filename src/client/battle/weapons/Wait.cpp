#include "client/battle/weapons/Wait.h"

#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"

namespace {

constexpr float kShortestEffect = 1;

}  // namespace

namespace weapon_kinds {

void Wait::SetupEffect(const ModuleEffect& effect) {
    m_ShakeLens = engine::ToInt(effect.m_ShakeLens);
    m_WaitTime = effect.m_CheckValue1;
    m_ChargeEffectTime = effect.m_ChargeEffectTime;
    m_HitedEffectTime = effect.m_HitedEffectTime;
    BombEffectObj = LoadTemplate(effect.m_HitedEffectName);
    ChargeEffectObj = LoadTemplate(effect.m_ChargeEffectName);
    CreatePool(BombEffectObj, std::max(effect.m_CheckValue1 * effect.m_CheckValue5 * 2, 1));
    CreatePool(ChargeEffectObj, 1);
}

bool Wait::FireStart() {
    // The attack is in flight from now: without this start its end would leave its targets counting one attack too
    // few, and a unit counted below none never explodes. A boss's weapon that fires this one has sent it already.
    NoticeStart();
    m_Sequence.Kill();
    m_Sequence = engine::Tween::Sequence()
                     .Call({this, &Wait::Charge})
                     .Wait(static_cast<float>(std::max(m_WaitTime, 0)))
                     .Call({this, &Wait::WaitEnd})
                     .Id(m_SeqID);
    return true;
}

void Wait::CompleteAttack() {
    if (m_Sequence.IsPlaying()) m_Sequence.Complete();
}

void Wait::Charge() {
    if (!ChargeEffectObj || m_ShotPointList.empty() || !m_ShotPointList.front()) return;
    if (const Ref<Node> charge = Spawn(ChargeEffectObj)) {
        charge->SetPosition(m_ShotPointList.front()->Position());
        Despawn(charge, std::max(m_ChargeEffectTime, kShortestEffect));
    }
}

void Wait::WaitEnd() {
    StrikeGroups(BombEffectObj, m_HitedEffectTime, static_cast<float>(m_ShakeLens));
}

void Wait::FireEnd(bool, bool) {
    engine::Tweens::Kill(m_SeqID);
    m_Sequence.Kill();
    NoticeEnd();
}

}  // namespace weapon_kinds

REGISTER_COMPONENT_AS("Wait", weapon_kinds::Wait);
