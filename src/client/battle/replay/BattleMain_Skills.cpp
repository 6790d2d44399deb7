#include "client/battle/BattleMain.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"

// Captain skills are not staged yet: a skill's changes land at once, and rings, lines and zones are not drawn.

bool BattleMain::CastSkillEffect(bool, int, int recordIndex, int updateCount, const std::vector<Ref<Node>>&,
                                 bool isCaptainSkill) {
    if (!isCaptainSkill) return false;
    for (int place = 0; place < updateCount; ++place) {
        int index = 0;
        if (!SysPluginBattleSingle::GetInitiativeSkillRecordHPUpdateIdx(recordIndex, place, index)) continue;
        const Maybe<HPUpdateRecord> update = SysPluginBattleSingle::FuncBattle_GetHPUpdateRecord(index);
        const Ref<UnitBehavior> unit = update ? GetUnit(update->TargetID) : nullptr;
        if (!unit || unit->ReadyOnFire) continue;
        unit->SetCurrHP(std::max(0, unit->m_TempHP + update->HP), std::max(0, unit->m_TempShield + update->Shield),
                        update->HP, update->Shield, update->State);
        unit->Start(unit->WaitAndCheckExplosion());
    }
    return false;
}

void BattleMain::PlaySkillRing(const Ref<UnitBehavior>&, int, bool, const Ref<Node>&, const Ref<Node>&, float, bool) {}

void BattleMain::PlaySkillLine(const Ref<UnitBehavior>&, const Ref<UnitBehavior>&, bool) {}

void BattleMain::RemoveSkillLine(const Ref<UnitBehavior>&, const Ref<UnitBehavior>&) {}

void BattleMain::ForceRemoveAllSkillLine() {}

void BattleMain::ForceRemoveAllSkillRing() {
    for (const auto& [id, unit] : m_UnitList) {
        if (unit) unit->ClearSkillRing();
    }
}

void BattleMain::ClearSkillZone() {}
