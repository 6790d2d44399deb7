#include "client/battle/weapons/SweepLaser.h"

#include <algorithm>

#include "platform/scene/ComponentType.h"

namespace weapon_kinds {

void SweepLaser::SetupEffect(const ModuleEffect& effect) {
    m_ShakeLens = effect.m_ShakeLens;
    m_HitedEffectTime = effect.m_HitedEffectTime;
    m_PrefabMain = LoadTemplate(effect.m_MainEffectName);
    BombEffectObj = LoadTemplate(effect.m_HitedEffectName);
    CreatePool(m_PrefabMain, 1);
    CreatePool(BombEffectObj, std::max(effect.m_CheckValue1 * effect.m_CheckValue5 * 2, 1));
}

bool SweepLaser::FireStart() {
    // As for a waiting weapon: the targets count the attack from now, and a boss's weapon has sent this already.
    NoticeStart();
    PutAwayBeam();
    const Vec3 start = !m_ShotPointList.empty() && m_ShotPointList.front() ? m_ShotPointList.front()->Position()
                                                                           : GetNode()->Position();
    Vec3 middle;
    int aimed = 0;
    for (const std::vector<Ref<Node>>& group : m_BeHitPointGroups) {
        if (group.empty() || !group.front()) continue;
        middle += group.front()->Position();
        ++aimed;
    }
    if (m_PrefabMain && (m_ObjMain = Spawn(m_PrefabMain))) {
        m_ObjMain->SetPosition(start);
        m_ObjMain->SetActive(true);
        // With nothing to aim at, the beam sweeps across whatever lies ahead of it.
        const Vec3 aim = aimed > 0 ? middle * (1.0f / static_cast<float>(aimed)) - start : GetNode()->Forward();
        const Quat look = aim.Length() > 0 ? Quat::LookRotation(aim) : Quat::Identity();
        m_ObjMain->SetRotation(look * Quat::Euler(10, -30, 0));
        engine::Tween::Rotate(m_ObjMain, look * Quat::Euler(-10, 30, 0), kSweepSeconds);
    }
    // Nothing else calls for the strike, so the sweep's own end brings it.
    m_Sequence.Kill();
    m_Sequence = engine::Tween::Sequence()
                     .Wait(kSweepSeconds)
                     .Call({this, &SweepLaser::WaitEnd})
                     .Wait(kAfterglowSeconds)
                     .Call({this, &SweepLaser::PutAwayBeam})
                     .Id(m_SeqID);
    return true;
}

void SweepLaser::WaitEnd() {
    StrikeGroups(BombEffectObj, m_HitedEffectTime, m_ShakeLens);
}

void SweepLaser::CompleteAttack() {
    if (m_Sequence.IsPlaying()) m_Sequence.Complete();
}

void SweepLaser::PutAwayBeam() {
    if (m_ObjMain) Despawn(m_ObjMain);
    m_ObjMain = nullptr;
}

void SweepLaser::FireEnd(bool, bool) {
    engine::Tweens::Kill(m_SeqID);
    m_Sequence.Kill();
    PutAwayBeam();
    NoticeEnd();
}

}  // namespace weapon_kinds

REGISTER_COMPONENT_AS("SweepLaser", weapon_kinds::SweepLaser);
