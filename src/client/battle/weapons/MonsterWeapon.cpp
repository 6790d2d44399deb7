/*
 * Runs an attack as a relay between the boss controller and an inner weapon. FireStart hooks the
 * inner weapon's notices, starts the animation and sets a timer; AtkShot, reached from the
 * animation or from that timer, then fires the inner weapon. What comes back passes through the
 * ReCall methods, which put this weapon's own IDs in place of the inner one's. Land closes an
 * attack that has no inner weapon to close it.
 */
#include "client/battle/weapons/MonsterWeapon.h"

#include "client/battle/units/BattleUtil.h"
#include "client/battle/weapons/MonsterControl.h"
#include "client/core_bridge/SysPluginData.h"
#include "platform/scene/ComponentType.h"

namespace weapon_kinds {

void MonsterWeapon::SetupEffect(const ModuleEffect& effect) {
    m_RefWeaponID = effect.m_CheckValue1;
    m_ActIdx = effect.m_CheckValue2;
    const Maybe<ModuleEffect> referenced = SysPluginData::GetModuleEffectData(m_RefWeaponID);
    // A boss's weapon cannot fire another boss's weapon, which would only wait for an animation of its own.
    if (!referenced || referenced->m_PlayType == MONSTER) return;
    m_RefWeapon = BattleUtil::SetWeaponComponentByModuleEffectID(GetNode(), *referenced);
    if (m_RefWeapon) m_RefWeapon->Setup(OwnerUnitID, m_IsOur, {}, *referenced);
}

bool MonsterWeapon::FireStart() {
    m_HasHit = false;
    if (m_RefWeapon) {
        // Handlers from the attack before are dropped first; otherwise a second attack would pass
        // each hit on twice.
        m_RefWeapon->ClearNotices();
        m_RefWeapon->m_HitTargetNotice += {this, &MonsterWeapon::ReCallHitTargetNotice};
        m_RefWeapon->m_ShotEndOwnerNotice += {this, &MonsterWeapon::ReCallShotEndOwnerNotice};
        m_RefWeapon->m_EndOwnerNotice += {this, &MonsterWeapon::ReCallEndOwnerNotice};
        m_RefWeapon->m_EndTargetNotice += {this, &MonsterWeapon::ReCallEndTargetNotice};
        m_RefWeapon->m_BeHitPointGroups = m_BeHitPointGroups;
        m_RefWeapon->m_BeHitIsInCamera = m_BeHitIsInCamera;
    }
    if (m_MonsterCtrl) {
        switch (m_ActIdx) {
            case 1: m_MonsterCtrl->StartAtttackA(); break;
            case 2: m_MonsterCtrl->StartAtttackB(); break;
            case 3: m_MonsterCtrl->StartAtttackC(); break;
            // With any other number no animation is started here, and the timer below is left to
            // bring the shot.
            default: break;
        }
    }
    NoticeStart();
    m_ShotWait.Kill();
    m_ShotWait = engine::Tween::After(kShotWait, {this, &MonsterWeapon::ShotNeverCame}).Id(m_SeqID);
    return true;
}

void MonsterWeapon::AtkShot(std::vector<Ref<Node>> FirePoints) {
    m_ShotWait.Kill();
    if (!m_RefWeapon) return Land();
    m_RefWeapon->m_ShotPointList = std::move(FirePoints);
    if (!m_RefWeapon->FireStart()) Land();
}

void MonsterWeapon::ShotNeverCame() {
    // The animation had no shot for this attack: the boss fires from where it stands.
    if (m_MonsterCtrl) m_MonsterCtrl->m_CBAtkShot = nullptr;
    // The callback is gone by now, so a shot that the animation brings late cannot fire the attack
    // a second time.
    AtkShot({m_MonsterCtrl ? m_MonsterCtrl->GetNode() : GetNode()});
}

void MonsterWeapon::Land() {
    if (!m_HasHit) NoticeHit(0, 1, m_MonsterCtrl ? m_MonsterCtrl->GetNode()->Position() : GetNode()->Position());
    m_HasHit = true;
    NoticeShotEnd();
    NoticeEnd();
}

void MonsterWeapon::ReCallHitTargetNotice(HitDetail hit, Vec3 from) {
    // Every hit goes through, as the weapon fired sends them: each carries its share of the attack.
    hit.WeaponDataID = m_DataID;
    m_HasHit = true;
    // The handlers run from a copy, because one of them may change m_HitTargetNotice while it is
    // being called.
    const Event<HitDetail, Vec3> targets = m_HitTargetNotice;
    targets(hit, from);
}

void MonsterWeapon::ReCallShotEndOwnerNotice(int) {
    NoticeShotEnd();
}

void MonsterWeapon::ReCallEndTargetNotice(int, int) {
    if (!m_EndTargetNotice) return;
    // The event is emptied before its handlers run, so a repeated end, or one raised from inside a
    // handler, stops at the check above. Hits are cut off too: none may reach a target after its
    // end.
    const Event<int, int> targets = std::exchange(m_EndTargetNotice, {});
    m_HitTargetNotice.Clear();
    targets(OwnerUnitID, m_DataID);
}

void MonsterWeapon::ReCallEndOwnerNotice(int) {
    if (!m_EndOwnerNotice) return;
    const Event<int> owner = std::exchange(m_EndOwnerNotice, {});
    owner(m_DataID);
}

void MonsterWeapon::CompleteAttack() {
    m_ShotWait.Kill();
    if (!m_EndTargetNotice && !m_EndOwnerNotice) return;
    // The inner weapon goes first: any hit it sends sets m_HasHit on the way through, and Land
    // adds a hit only if none came.
    if (m_RefWeapon) m_RefWeapon->CompleteAttack();
    NoticeStart();
    Land();
}

void MonsterWeapon::FireEnd(bool bEndByDead, bool bEndByTargetDead) {
    m_ShotWait.Kill();
    if (m_RefWeapon) m_RefWeapon->FireEnd(bEndByDead, bEndByTargetDead);
    NoticeEnd();
}

void MonsterWeapon::Pause() {
    if (m_MonsterCtrl) m_MonsterCtrl->Pause();
    // The battle pauses the weapons that its units hold, and the one fired here is held by this one alone.
    if (m_RefWeapon) m_RefWeapon->Pause();
}

void MonsterWeapon::Resume() {
    if (m_MonsterCtrl) m_MonsterCtrl->Resume();
    if (m_RefWeapon) m_RefWeapon->Resume();
}

}  // namespace weapon_kinds

REGISTER_COMPONENT_AS("MonsterWeapon", weapon_kinds::MonsterWeapon);
