/*
 * Each body passes its own qualified name to `NotBuilt`, and those with a result then give a
 * neutral value, zero or an empty `Maybe`. None reads the record or its arguments, so the answer
 * does not vary with the stage or the index.
 */
#include "client/battle/regional/BaseWarBattleReport.h"
#include "platform/base/NotBuilt.h"

// Writes no field: `m_CalculateData` and `Stats` keep what they held before the call.
void BaseWarBattleReport::BattleCalculate() {
    NotBuilt("BaseWarBattleReport::BattleCalculate");
}

int BaseWarBattleReport::GetTroopCount() const {
    NotBuilt("BaseWarBattleReport::GetTroopCount");
    return 0;
}

int BaseWarBattleReport::GetTroopCaptainCount(int) const {
    NotBuilt("BaseWarBattleReport::GetTroopCaptainCount");
    return 0;
}

int BaseWarBattleReport::GetTroopCaptainID(int, int) const {
    NotBuilt("BaseWarBattleReport::GetTroopCaptainID");
    return 0;
}

int BaseWarBattleReport::GetTroopCaptainLv(int, int) const {
    NotBuilt("BaseWarBattleReport::GetTroopCaptainLv");
    return 0;
}

int BaseWarBattleReport::GetTroopShipCount(int) const {
    NotBuilt("BaseWarBattleReport::GetTroopShipCount");
    return 0;
}

int BaseWarBattleReport::GetTroopShipDataID(int, int) const {
    NotBuilt("BaseWarBattleReport::GetTroopShipDataID");
    return 0;
}

// The empty `Maybe` lets a caller tell "no statistics" from statistics that are all zero.
Maybe<UnitStatistics> BaseWarBattleReport::GetTroopShipStatistics(int, int) const {
    NotBuilt("BaseWarBattleReport::GetTroopShipStatistics");
    return {};
}

int BaseWarBattleReport::GetRecallFleetId(int) const {
    NotBuilt("BaseWarBattleReport::GetRecallFleetId");
    return 0;
}

int BaseWarBattleReport::AtkTotalHP() const {
    NotBuilt("BaseWarBattleReport::AtkTotalHP");
    return 0;
}

int BaseWarBattleReport::DefTotalHP() const {
    NotBuilt("BaseWarBattleReport::DefTotalHP");
    return 0;
}
