/*
 * Plays captain skills in a battle replay: it fires the weapon kept for an effect, applies the
 * recorded health changes when the shot ends, and shows the rings, lines and zones of a cast. A
 * cast takes the next number in m_SkillCast, hooks the weapon's end notice and starts
 * CaptainWpnFire. The notice or SkillWatch then leads to SkillShotEnded, which raises m_SkillEnded
 * so that a cast is settled once. Rings, lines and zones are tracked in members of their own until
 * they are removed singly or all at once.
 */
#include "client/battle/BattleMain.h"
#include "client/battle/hud/BattleRing.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/hud/CaptainSkillGrid.h"
#include "client/battle/replay/BattleCalculate.h"
#include "client/battle/replay/BattleLookAtTarget.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/battle/weapons/Weapon.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "client/startup/helpers/Extension.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/SpawnPool.h"
#include "platform/tween/Tween.h"

namespace {

constexpr TextId kTargets{259};
constexpr TextId kCasts{260};
constexpr std::string_view kRing = "fx_cmd_skill_ring_01";
constexpr std::string_view kEnergy = "fx_energy_01_L";
constexpr std::string_view kLineStart = "fx_mind_ctrl_start";
constexpr std::string_view kLineEnd = "fx_mind_ctrl_end";
constexpr float kInstantLineSeconds = 3;
constexpr float kRingRecycle = 1;

/// Whether a weapon of that effect strikes where it is aimed, so that a skill's own targets serve as its targets.
bool StrikesItsTargets(int effectID) {
    const Maybe<ModuleEffect> effect = SysPluginData::GetModuleEffectData(effectID);
    // An effect without data counts as one that does not strike its targets.
    return effect && (effect->m_PlayType == Weapon::WAIT || effect->m_PlayType == Weapon::SWEEP_LASER);
}

}  // namespace

// Returns false, with nothing changed, when the effect has no weapon. Otherwise true only means
// that the shot was started; the health changes come later, through SkillShotEnded.
bool BattleMain::CastSkillEffect(bool isOur, int effectID, int recordIndex, int updateCount,
                                 const std::vector<Ref<Node>>& targets, bool isCaptainSkill) {
    (void)isOur;
    const auto found = m_CaptainWpn.find(effectID);
    if (found == m_CaptainWpn.end() || !found->second) return false;
    const Ref<Weapon> weapon = found->second;
    const int cast = ++m_SkillCast;
    if (isCaptainSkill) {
        // PauseAll has to come first, as the Resume below lifts the pause for this one sequence
        // again.
        PauseAll();
        // The whole battle holds still, except the shot that plays the skill.
        engine::Tweens::Resume(weapon->m_SeqID);
    }
    // The weapon is reused from cast to cast, so listeners of an earlier cast go before this one
    // is added.
    weapon->ClearNotices();
    weapon->m_EndOwnerNotice += {this, [this, recordIndex, updateCount, isCaptainSkill, cast](int) {
                                     SkillShotEnded(recordIndex, updateCount, isCaptainSkill, true, cast);
                                 }};
    const bool aimed = StrikesItsTargets(effectID);
    Start(CaptainWpnFire(effectID, aimed ? targets : std::vector<Ref<Node>>{}, aimed));
    // The watch carries the same cast number as the notice, so whichever comes second finds the
    // cast already settled.
    Start(SkillWatch(recordIndex, updateCount, isCaptainSkill, true, cast));
    return true;
}

// Works like the overload above for a captain skill without targets: the battle is paused and the
// shot goes to the default points.
bool BattleMain::CastSkillEffect(bool, int effectID, int recordIndex, int updateCount) {
    const auto found = m_CaptainWpn.find(effectID);
    if (found == m_CaptainWpn.end() || !found->second) return false;
    const Ref<Weapon> weapon = found->second;
    const int cast = ++m_SkillCast;
    PauseAll();
    engine::Tweens::Resume(weapon->m_SeqID);
    weapon->ClearNotices();
    weapon->m_EndOwnerNotice += {this, [this, recordIndex, updateCount, cast](int) {
                                     SkillShotEnded(recordIndex, updateCount, true, true, cast);
                                 }};
    Start(CaptainWpnFire(effectID, {}, false));
    Start(SkillWatch(recordIndex, updateCount, true, true, cast));
    return true;
}

// Leaves the battle running and does not touch the player's IsRun at the end. False comes back
// only when there are no captain weapons at all; a missing weapon among others gives true, without
// a shot.
bool BattleMain::CastSkillBuffEffect(bool, int effectID, int recordIndex, int updateCount) {
    const auto found = m_CaptainWpn.find(effectID);
    if (found == m_CaptainWpn.end()) return m_CaptainWpn.empty() ? false : true;
    const Ref<Weapon> weapon = found->second;
    if (!weapon) return true;
    std::vector<Ref<Node>> targets;
    // The targets are the units named by the record's health updates, so a unit with two updates
    // is listed twice and gets two hit groups.
    for (int place = 0; place < updateCount; ++place) {
        int index = 0;
        if (!SysPluginBattleSingle::GetInitiativeSkillRecordHPUpdateIdx(recordIndex, place, index)) continue;
        const Maybe<HPUpdateRecord> update = SysPluginBattleSingle::FuncBattle_GetHPUpdateRecord(index);
        if (const Ref<UnitBehavior> unit = update ? GetUnit(update->TargetID) : nullptr)
            targets.push_back(unit->GetBuffTransform());
    }
    const int cast = ++m_SkillCast;
    weapon->ClearNotices();
    weapon->m_EndOwnerNotice += {this, [this, recordIndex, updateCount, cast](int) {
                                     SkillShotEnded(recordIndex, updateCount, false, false, cast);
                                 }};
    Start(CaptainWpnFire(effectID, targets, true));
    return true;
}

// Ends the cast itself once kLongestSkill has run out. For cast 5 it acts while m_SkillEnded is 4
// or less and does nothing once it is 5 or more.
Task BattleMain::SkillWatch(int recordIndex, int updateCount, bool isCaptainSkill, bool resumesPlayer, int cast) {
    // A shot that never ends, or a weapon that has no effect to play, must not hold the battle for good.
    co_await Wait::RealSeconds(kLongestSkill);
    if (m_SkillEnded < cast) {
        engine::Log::Info("Battle replay: a captain skill's shot did not end; the battle goes on");
        SkillShotEnded(recordIndex, updateCount, isCaptainSkill, resumesPlayer, cast);
    }
}

// Settles a cast: lets the player and the battle run on as the flags ask, then applies the
// record's health updates to their units.
void BattleMain::SkillShotEnded(int recordIndex, int updateCount, bool isCaptainSkill, bool resumesPlayer, int cast) {
    if (m_SkillEnded >= cast) return;
    // Marked before anything else happens, so that a second call for the same cast returns above
    // and no change is applied twice.
    m_SkillEnded = cast;
    if (resumesPlayer) {
        if (const Ref<BattleCalculate> player = GetComponent<BattleCalculate>()) player->IsRun = true;
    }
    if (isCaptainSkill) ResumeAll();
    for (int place = 0; place < updateCount; ++place) {
        int index = 0;
        if (!SysPluginBattleSingle::GetInitiativeSkillRecordHPUpdateIdx(recordIndex, place, index)) continue;
        const Maybe<HPUpdateRecord> update = SysPluginBattleSingle::FuncBattle_GetHPUpdateRecord(index);
        const Ref<UnitBehavior> unit = update ? GetUnit(update->TargetID) : nullptr;
        if (!unit || unit->ReadyOnFire) continue;
        // The changes are signed and the totals stop at 0: an m_TempHP of 300 with an HP change of
        // -450 gives 0, while the full -450 is still passed on.
        unit->SetCurrHP(std::max(0, unit->m_TempHP + update->HP), std::max(0, unit->m_TempShield + update->Shield),
                        update->HP, update->Shield, update->State);
        Start(unit->WaitAndCheckExplosion());
    }
}

// Takes the targets by value because the coroutine reads them after its first wait, when the
// caller's list may be gone.
Task BattleMain::CaptainWpnFire(int effectID, std::vector<Ref<Node>> targets, bool withTargets) {
    co_await Wait::EndOfFrame();
    // Looked up after the wait, since the map may have changed during it.
    const auto found = m_CaptainWpn.find(effectID);
    if (found == m_CaptainWpn.end() || !found->second) co_return;
    const Ref<Weapon> weapon = found->second;
    weapon->m_BeHitPointGroups.clear();
    weapon->m_BeHitIsInCamera.clear();
    if (withTargets) {
        for (const Ref<Node>& target : targets) {
            if (target) weapon->AddBeHitPointGroup({target});
        }
    } else if (m_CaptainSkillShotDef) {
        std::vector<Ref<Node>> points;
        for (const Ref<Node>& point : m_CaptainSkillShotDef->Children()) points.push_back(point);
        // A shot node with three children gives one group of three points; one without children is
        // itself the only point. Real targets, in contrast, get a group each.
        if (points.empty()) points.push_back(m_CaptainSkillShotDef);
        weapon->AddBeHitPointGroup(std::move(points));
    }
    weapon->FireStart();
}

// Builds the effect's weapon on first use and keeps it in m_CaptainWpn, where later casts find it
// too. A weapon that cannot be made is not stored, so the next call tries again.
void BattleMain::TestCaptainWpnFire(int effectID) {
    if (!m_CaptainWpn.contains(effectID)) {
        const Ref<Weapon> weapon =
            BattleUtil::GetWeaponByModuleEffectIDWithObject(fmt::format("Captain_{}", effectID), effectID);
        if (!weapon) return;
        weapon->GetNode()->SetParent(GetNode(), engine::Keep::Local);
        weapon->m_ShotPointList = {m_CaptainSkillFire};
        weapon->m_BeHitPointList = {GetNode()};
        weapon->m_BeHitPointGroups.clear();
        m_CaptainWpn[effectID] = weapon;
    }
    Start(CaptainWpnFire(effectID, {}, false));
}

// Announces the cast and notes its target, but fires nothing. A null target shortens the message
// and clears the target noted before.
void BattleMain::CastSkill(const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target, int skillID) {
    if (!unit) return;
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(skillID);
    const std::string skillName = skill ? SysPlugin::Sys_GetTextData(TextId{skill->m_NameID}) : std::string();
    const std::string line =
        target ? Format::Fill("{0}{1}{2}{3}{4}", BattleUtil::UnitName(unit), SysPlugin::Sys_GetTextData(kTargets),
                              BattleUtil::UnitName(target), SysPlugin::Sys_GetTextData(kCasts), skillName)
               : Format::Fill("{0}{1}{2}", BattleUtil::UnitName(unit), SysPlugin::Sys_GetTextData(kCasts), skillName);
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->AddMsg(line, unit->m_IsOur);
    unit->m_TempTargetUnit = target;
}

// A playTime of exactly -1 hands the ring over to the unit and opens no zone. With another value
// the ring is tracked in m_TempForClear and the caster's zone stays open until the wait is over.
void BattleMain::PlaySkillRing(const Ref<UnitBehavior>& unit, int skillID, bool, const Ref<Node>& from,
                               const Ref<Node>& to, float playTime, bool captainEnergy) {
    const Ref<Node> prefab = BattlePool ? BattlePool->FindTemplate(kRing) : nullptr;
    if (!prefab || !unit) return;
    const Ref<Node> ring = BattlePool->Spawn(prefab);
    if (!ring) return;
    ring->SetLocalPosition({});
    ring->SetLocalScale(1);
    Extension::ReTween(ring, false, 0);
    const Ref<BattleRing> shown = ring->GetOrAddComponent<BattleRing>();
    shown->m_Target = from;
    shown->m_LookTarget = to;
    if (playTime == -1) {
        unit->AddSkillRing(skillID, ring);
    } else {
        m_TempForClear.push_back(ring);
        const Ref<Node> caster = unit->GetNode();
        OpenSkillZone(caster);
        engine::Tween::Sequence()
            .Wait(playTime)
            .Call({this,
                   [this, ring, caster] {
                       // Untracked first, so that ForceRemoveAllSkillRing cannot give back a ring
                       // that is already on its way to the pool.
                       std::erase(m_TempForClear, ring);
                       if (ring) {
                           Extension::ReTween(ring, true, 0);
                           BattleUtil::SceneObjectRecycle(Weapon::PoolName, ring, kRingRecycle);
                       }
                       CloseSkillZone(caster);
                   }})
            .Id(SEQ_UID_RING_WAIT);
    }
    if (captainEnergy) {
        if (const Ref<Node> energy = BattlePool->FindTemplate(kEnergy)) shown->SetEnergy(BattlePool->Spawn(energy));
    }
}

// Stops the waits first, so that none of them fires for a ring given back below. Skill zones are
// not closed here; ClearSkillZone does that.
void BattleMain::ForceRemoveAllSkillRing() {
    engine::Tweens::Kill(SEQ_UID_RING_WAIT);
    for (const Ref<Node>& ring : std::exchange(m_TempForClear, {})) {
        if (ring && BattlePool) BattlePool->Despawn(ring);
    }
    for (const auto& [id, unit] : m_UnitList) {
        if (unit) unit->ClearSkillRing();
    }
}

// Places one effect under each unit, pointing at the other. Instant lines go straight to recycling
// and are not tracked, so RemoveSkillLine does not find them.
void BattleMain::PlaySkillLine(const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target, bool instant) {
    if (!unit || !target || !BattlePool) return;
    const auto place = [&](std::string_view name, const Ref<UnitBehavior>& under, const Ref<UnitBehavior>& towards) {
        const Ref<Node> prefab = BattlePool->FindTemplate(name);
        const Ref<Node> effect = prefab ? BattlePool->Spawn(prefab) : nullptr;
        if (!effect) return effect;
        effect->SetParent(under->GetNode(), engine::Keep::Local);
        effect->SetLocalPosition({});
        effect->SetLocalScale(1);
        effect->GetOrAddComponent<BattleConnectLine>()->m_Target = towards->GetNode();
        return effect;
    };
    const Ref<Node> start = place(kLineStart, unit, target);
    const Ref<Node> end = place(kLineEnd, target, unit);
    if (instant) {
        for (const Ref<Node>& effect : {start, end})
            BattleUtil::SceneObjectRecycle(Weapon::PoolName, effect, kInstantLineSeconds);
        return;
    }
    for (const auto& [key, effect] : {std::pair{SkillLineKey(unit->m_ID, target->m_ID, 1), start},
                                      std::pair{SkillLineKey(unit->m_ID, target->m_ID, 2), end}}) {
        // A line replaced by a new one of the same key goes back, so that no effect is left behind untracked.
        if (const auto old = m_SkillLines.find(key); old != m_SkillLines.end() && old->second && old->second != effect)
            Weapon::DespawnBack(old->second->Name(), old->second);
        if (effect) m_SkillLines[key] = effect;
    }
}

// Expects the units in the order given to PlaySkillLine, since the key is built from their ids in
// that order.
void BattleMain::RemoveSkillLine(const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target) {
    if (!unit || !target) return;
    for (const int end : {1, 2}) {
        const auto found = m_SkillLines.find(SkillLineKey(unit->m_ID, target->m_ID, end));
        if (found == m_SkillLines.end()) continue;
        if (const Ref<Node> effect = found->second) {
            // Hidden and moved off the unit before it goes back, so that it no longer depends on
            // the unit's node.
            effect->SetActive(false);
            if (BattlePool) effect->SetParent(BattlePool->GetNode(), engine::Keep::Local);
            if (BattlePool) BattlePool->Despawn(effect);
        }
        m_SkillLines.erase(found);
    }
}

void BattleMain::ForceRemoveAllSkillLine() {
    for (const auto& [key, effect] : std::exchange(m_SkillLines, {})) {
        if (!effect || !BattlePool) continue;
        effect->SetParent(BattlePool->GetNode(), engine::Keep::Local);
        BattlePool->Despawn(effect);
    }
}

// Adds an entry for each call, so a caster with two timed rings is listed twice and one
// CloseSkillZone leaves one entry.
void BattleMain::OpenSkillZone(const Ref<Node>& target) {
    if (!target) return;
    if (m_GridPlane) m_GridPlane->ExpandSkillZone(target);
    m_CastingSkillTransforms.push_back(target);
}

void BattleMain::CloseSkillZone(const Ref<Node>& target) {
    if (m_GridPlane) m_GridPlane->RevokeSkillZone(target);
    const auto found = std::ranges::find(m_CastingSkillTransforms, target);
    if (found != m_CastingSkillTransforms.end()) m_CastingSkillTransforms.erase(found);
}

void BattleMain::ClearSkillZone() {
    while (!m_CastingSkillTransforms.empty()) {
        // A copy, because CloseSkillZone erases from the list that front() refers into. Each pass
        // has to drop at least this entry, or the loop would not end.
        const Ref<Node> first = m_CastingSkillTransforms.front();
        CloseSkillZone(first);
        // A zone whose ship is gone is dropped all the same.
        if (!m_CastingSkillTransforms.empty() && m_CastingSkillTransforms.front() == first.Get())
            m_CastingSkillTransforms.erase(m_CastingSkillTransforms.begin());
    }
}
