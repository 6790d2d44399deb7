/*
 * Passes each kind of replay source to BattleMain::SetBattleSource and gives its battle type:
 * MISSION for a troop against a fleet, ALL for the fixed line-up and the mail report.
 */
#include "client/battle/replay/SourceState.h"

#include "client/battle/BattleMain.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"

void SourceStateDefault::SourceSet(BattleMain& battle) const {
    battle.SetBattleSource(*this);
}

int SourceStateDefault::GetBattleType() const {
    return SysPluginBattleSingle::BattleType::ALL;
}

void SourceStateReport::SourceSet(BattleMain& battle) const {
    battle.SetBattleSource(*this);
}

int SourceStateReport::GetBattleType() const {
    return SysPluginBattleSingle::BattleType::ALL;
}

void SourceStatePvEData::SourceSet(BattleMain& battle) const {
    battle.SetBattleSource(*this);
}

int SourceStatePvEData::GetBattleType() const {
    return SysPluginBattleSingle::BattleType::MISSION;
}
