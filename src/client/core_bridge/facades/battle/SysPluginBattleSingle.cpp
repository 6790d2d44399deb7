/*
 * Fronts the core's whole-battle simulator: both sides are set up after Init, UpdateWholeBattle
 * fights the battle, and the outcome is then read by index. Records refer to each other by index,
 * so the hit-point updates of an attack are reached by asking for their indices first.
 * GetPlayerBattleActionList is the one reader that walks the battle records itself. The three log
 * handlers share a FileData string that is separate from the stepped simulator's.
 */
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Facades.h"
#include "core_api/WholeBattle.h"

REGISTER_FACADE(SysPluginBattleSingle, BattleSingle);

namespace {

// Decides which records GetPlayerBattleActionList keeps. Commands outside the listed cases are
// refused, so a new kind stays out of that list until it is added here.
bool IsGroupCommand(const SingleBattleRecord& record) {
    switch (record.m_CMD) {
        case SingleBattleRecord::kAttack:
        case SingleBattleRecord::kPhase:
        case SingleBattleRecord::kInitiativeSkill:
        case SingleBattleRecord::kAttackBase: return true;
        // A break counts only when m_Val1 equals kDestroyed; for the other commands m_Val1 is not
        // looked at.
        case SingleBattleRecord::kBreak: return record.m_Val1 == SingleBattleRecord::kDestroyed;
        default: return false;
    }
}

}  // namespace

void SysPluginBattleSingle::Init(bool genReport, int battleType, int sec) {
    SetLogStartCallback(CoreCallback<&OnLogStart>);
    SetLogSendCallback(CoreCallback<&OnLogSend>);
    SetLogEndCallback(CoreCallback<&OnLogEnd>);
    // The log handlers are in place first, so a log started inside this call is already captured.
    core_api::Battle_Init(genReport, battleType, sec);
}

int SysPluginBattleSingle::AddUnitByID(bool isOur, int shipDataID, bool isShip, int zoneIdx, int srvID, int hpPercent,
                                       int shieldPercent) {
    return core_api::Battle_AddUnitByID(isOur, shipDataID, isShip, zoneIdx, srvID, hpPercent, shieldPercent);
}

int SysPluginBattleSingle::AddUnitByIDWithDeafaultModule(bool isOur, int shipDataID, bool isShip, int zoneIdx,
                                                         int srvID, int hpPercent) {
    return core_api::Battle_AddUnitByIDWithDefaultModule(isOur, shipDataID, isShip, zoneIdx, srvID, hpPercent);
}

int SysPluginBattleSingle::AddWeaponByID(int unitID, int moduleID, int slotIdx) {
    return core_api::Battle_AddWeaponByID(unitID, moduleID, slotIdx);
}

void SysPluginBattleSingle::SetUnitPlayerID(int unitID, int64_t playerID) {
    core_api::Battle_SetUnitPlayerID(unitID, playerID);
}

void SysPluginBattleSingle::AddCaptain(bool isOur, int captainID, int64_t playerID) {
    core_api::Battle_AddCaptain(isOur, captainID, playerID);
}

void SysPluginBattleSingle::AddCaptainByDetail(bool isOur, int captainTypeID, int lv, int rank, int64_t playerID) {
    core_api::Battle_AddCaptainByDetail(isOur, captainTypeID, lv, rank, playerID);
}

void SysPluginBattleSingle::SetBuff(int64_t playerID, bool isOur, int buffType, int buffVal) {
    core_api::Battle_SetBuff(playerID, isOur, buffType, buffVal);
}

void SysPluginBattleSingle::SetBuffByUsingType(int64_t playerID, bool isOur, int usingGroup, int buffVal) {
    core_api::Battle_SetBuffByUsingType(playerID, isOur, usingGroup, buffVal);
}

void SysPluginBattleSingle::AddBaseTrapBuff(int buffID) {
    core_api::Battle_AddBaseTrapBuff(buffID);
}

// Whatever shapes the fight has to be set before this call, since it runs the battle to its end.
// The record getters below have this battle's results only afterwards.
void SysPluginBattleSingle::UpdateWholeBattle() {
    core_api::Battle_UpdateWholeBattle();
}

int SysPluginBattleSingle::FuncBattle_GetRecordCount() {
    return core_api::Battle_GetRecordCount();
}

Maybe<SingleBattleRecord> SysPluginBattleSingle::FuncBattle_GetRecord(int idx) {
    return CopyRecord(core_api::Battle_GetRecord(idx));
}

Maybe<AtkRecord> SysPluginBattleSingle::FuncBattle_GetAtkRecord(int idx) {
    return CopyRecord(core_api::Battle_GetAtkRecord(idx));
}

int SysPluginBattleSingle::FuncBattle_GetAtkRecordHPUpdateCnt(int atkRecordIdx) {
    return core_api::Battle_GetAtkRecordHPUpdateCnt(atkRecordIdx);
}

// hpUpdateRecIdx is a position within the attack record, bounded by
// FuncBattle_GetAtkRecordHPUpdateCnt. The result is an index to pass to
// FuncBattle_GetHPUpdateRecord.
int SysPluginBattleSingle::FuncBattle_GetAtkRecordHPUpdateRecIdx(int atkRecordIdx, int hpUpdateRecIdx) {
    return core_api::Battle_GetAtkRecordHPUpdateRecIdx(atkRecordIdx, hpUpdateRecIdx);
}

std::vector<int> SysPluginBattleSingle::FuncBattle_GetAtkIDs(int startIdx, int count) {
    OutList targets(count);
    // The core is told the buffer's own capacity, so the limit matches the memory behind Data().
    core_api::Battle_GetAtkIDs(startIdx, targets.Capacity(), targets.Data());
    return targets.TakeAll();
}

Maybe<HPUpdateRecord> SysPluginBattleSingle::FuncBattle_GetHPUpdateRecord(int idx) {
    return CopyRecord(core_api::Battle_GetHPUpdateRecord(idx));
}

// Two values come back through references, so the bool carries success; read skillID and
// updateCount only when it is true.
bool SysPluginBattleSingle::GetInitiativeSkillRecord(int idx, int& skillID, int& updateCount) {
    return core_api::Battle_GetInitiativeSkillRecord(idx, &skillID, &updateCount);
}

bool SysPluginBattleSingle::GetInitiativeSkillRecordHPUpdateIdx(int idx, int updateListIdx, int& updateIdx) {
    return core_api::Battle_GetInitiativeSkillRecordHPUpdateIdx(idx, updateListIdx, &updateIdx);
}

int SysPluginBattleSingle::FuncBattle_GetInitiativeSkillRecordSkillRecIdx(int idx) {
    return core_api::Battle_GetInitiativeSkillRecordSkillRecIdx(idx);
}

int SysPluginBattleSingle::FuncBattle_GetSkillEffectID(int skillEffectRecIdx) {
    return core_api::Battle_GetSkillEffectID(skillEffectRecIdx);
}

int SysPluginBattleSingle::FuncBattle_GetSkillEffectTargetCnt(int skillEffectRecIdx) {
    return core_api::Battle_GetSkillEffectTargetCnt(skillEffectRecIdx);
}

int SysPluginBattleSingle::FuncBattle_GetSkillEffectTargetID(int skillEffectRecIdx, int targetIdx) {
    return core_api::Battle_GetSkillEffectTargetID(skillEffectRecIdx, targetIdx);
}

std::vector<std::pair<int, SingleBattleRecord>> SysPluginBattleSingle::GetPlayerBattleActionList() {
    std::vector<std::pair<int, SingleBattleRecord>> actions;
    const int count = FuncBattle_GetRecordCount();
    // Walking upwards keeps the order of the records, and with it the rounds in non-decreasing
    // order.
    for (int index = 0; index < count; ++index) {
        const Maybe<SingleBattleRecord> record = FuncBattle_GetRecord(index);
        // Empty records are skipped. A round can appear more than once: an attack and a kDestroyed
        // break, both in round 1, give two pairs with 1.
        if (record && IsGroupCommand(*record)) actions.emplace_back(record->m_Round, *record);
    }
    return actions;
}

Maybe<UnitStatistics> SysPluginBattleSingle::FuncBattle_GetUnitStatistics(int unitID) {
    return CopyRecord(core_api::Battle_GetUnitStatistics(unitID));
}

bool SysPluginBattleSingle::FuncBattle_GetUnitHP(int unitID, int& cur, int& max) {
    return core_api::Battle_GetUnitHP(unitID, &cur, &max);
}

Maybe<UnitData> SysPluginBattleSingle::FuncBattle_GetUnitData(int unitID) {
    return CopyRecord(core_api::Battle_GetUnitDataByUnitID(unitID));
}

int SysPluginBattleSingle::FuncBattle_GetUnitPower(int unitID) {
    return core_api::Battle_GetUnitPower(unitID);
}

int SysPluginBattleSingle::FuncBattle_GetTotalAward() {
    return core_api::Battle_GetTotalAward();
}

int64_t SysPluginBattleSingle::GetUnitPlayerID(int unitID) {
    return core_api::Battle_GetUnitPlayerID(unitID);
}

int SysPluginBattleSingle::GetZoneUnitCnt(bool isAtk, int zone) {
    // Stays 0 if the core writes nothing.
    int count = 0;
    core_api::Battle_GetZoneUnitCnt(isAtk, zone, &count);
    return count;
}

Maybe<UnitsByPlayer> SysPluginBattleSingle::GetZoneUnitID(bool isAtk, int zone, int count) {
    // Take count from GetZoneUnitCnt for the same side and zone, since asking for more units than
    // are there gives no result.
    return QueryZone(core_api::Battle_GetZoneUnitID, isAtk, zone, count);
}

int SysPluginBattleSingle::GetBattleState() {
    return core_api::Battle_GetBattleState();
}

void SysPluginBattleSingle::SetLogStartCallback(OnRespNotifyCallBack_Void callback) {
    core_api::Battle_SetLogStartCallback(callback);
}

void SysPluginBattleSingle::SetLogSendCallback(OnLogSendCallBack callback) {
    core_api::Battle_SetLogSendCallback(callback);
}

void SysPluginBattleSingle::SetLogEndCallback(OnRespNotifyCallBack_Void callback) {
    core_api::Battle_SetLogEndCallback(callback);
}

void SysPluginBattleSingle::OnLogStart() {
    // Starts from an empty string, dropping the text of an earlier log that never reached its end.
    OpenLog(FileData);
}

void SysPluginBattleSingle::OnLogSend(const char* text, int) {
    // Pieces are joined in order of arrival, and ignored while no log is open.
    if (FileData) *FileData += CopyText(text);
}

void SysPluginBattleSingle::OnLogEnd() {
    // SaveLog closes the log, so a second end without a new start writes nothing. Unlike in the
    // stepped simulator, no file number is kept here.
    if (FileData) SaveLog(FileData, "");
}
