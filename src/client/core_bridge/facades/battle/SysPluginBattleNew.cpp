/*
 * Drives the core's stepped battle, passing calls through and turning the core's out-parameters
 * into references, lists or Maybe results. Init installs the static handlers defined here and then
 * starts the core's battle, so a caller's own handlers must be set after it. The log handlers
 * share FileData: start opens it, send appends to it, and end writes a numbered file and closes
 * it. The other handlers only write debug lines. This state is static, so the whole class has one
 * open log at a time.
 */
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Facades.h"
#include "core_api/SteppedBattle.h"

REGISTER_FACADE(SysPluginBattleNew, BattleNew);

void SysPluginBattleNew::Init(bool genReport, int battleType, int sec) {
    nFileIndex = 0;
    SetLogStartCallback(CoreCallback<&OnLogStart>);
    SetLogSendCallback(CoreCallback<&OnLogSend>);
    SetLogEndCallback(CoreCallback<&OnLogEnd>);
    SetOnMoveCallback(CoreCallback<&OnMoveCallback>);
    SetOnAtkCallback(CoreCallback<&OnAtkCallback>);
    SetOnBuffCallback(CoreCallback<&OnBuffCallback>);
    SetOnSkillCallback(CoreCallback<&OnSkillCallback>);
    SetOnHpUpdateCallback(CoreCallback<&OnHpUpdateCallback>);
    // The handlers go in before this call, so an event raised during it already finds them.
    core_api::BattleNew_Init(genReport, battleType, sec);
}

// Unlike Init, this neither reinstalls handlers nor resets nFileIndex, so the log files of later
// segments go on counting from the last number.
void SysPluginBattleNew::Continue() {
    core_api::BattleNew_Continue();
}

void SysPluginBattleNew::ProcessBattleBefore() {
    core_api::BattleNew_ProcessBattleBefore();
}

void SysPluginBattleNew::ProcessBattleRecallFleet(int fleetId) {
    core_api::BattleNew_ProcessBattleRecallFleet(fleetId);
}

void SysPluginBattleNew::SetTroopDeadStop(bool stop) {
    core_api::BattleNew_SetTroopDeadStop(stop);
}

// Names the key fleet only. Whether its loss stops the segment is set by SetTroopDeadStop, and
// neither method calls the other.
void SysPluginBattleNew::SetTroopDeadStopKeyFleetId(int fleetId) {
    core_api::BattleNew_SetTroopDeadStopKeyFleetId(fleetId);
}

// The total is unsigned, so a negative int passed in wraps: -1 arrives as 4294967295.
void SysPluginBattleNew::SetTroopTotalDamage(int fleetId, uint32_t totalDamage) {
    core_api::BattleNew_SetTroopTotalDamage(fleetId, totalDamage);
}

int SysPluginBattleNew::AddUnitByID(bool isOur, int shipDataID, int shipQuality, bool isShip, int px, int py,
                                    int fleetID, int srvID, int hpPercent, int shieldPercent, int nextPosInfoTag,
                                    int nextPx, int nextPy, int moveWaitSec, int finishTag, int targetServerId,
                                    int stopAndFireTag, int percentTag) {
    // UnitSetting takes its values in another order than the parameters: hpPercent is the ninth
    // parameter but the first value here. The braces match by position, and two swapped int values
    // would still compile.
    return core_api::BattleNew_AddUnit(
        isOur,
        UnitSetting{hpPercent, shieldPercent, isShip, shipDataID, shipQuality, srvID, px, py, fleetID, nextPosInfoTag,
                    nextPx, nextPy, moveWaitSec, finishTag, targetServerId, stopAndFireTag, percentTag});
}

int SysPluginBattleNew::AddUnitByIDWithDeafaultModule(bool isOur, int shipDataID, int shipQuality, bool isShip, int px,
                                                      int py, int fleetID, int srvID, int hpPercent,
                                                      int shieldPercent) {
    UnitSetting setting{hpPercent, shieldPercent, isShip, shipDataID, shipQuality, srvID, px, py, fleetID};
    // The braces above stop at fleetID and the values after it keep their defaults, so this one is
    // set by name.
    setting.percentTag = 1;
    return core_api::BattleNew_AddUnitByIDWithDefaultModule(isOur, setting);
}

int SysPluginBattleNew::AddWeaponByID(int unitID, int moduleID, int quality, int slotIdx) {
    return core_api::BattleNew_AddWeaponByID(unitID, moduleID, quality, slotIdx);
}

void SysPluginBattleNew::SetUnitPlayerID(int unitID, int64_t playerID) {
    core_api::BattleNew_SetUnitPlayerID(unitID, playerID);
}

void SysPluginBattleNew::SetUnitPolicy(int unitID, int policy) {
    core_api::BattleNew_SetUnitPolicy(unitID, policy);
}

void SysPluginBattleNew::AddCaptain(bool isOur, int captainID, int64_t playerID, int fleetId) {
    core_api::BattleNew_AddCaptain(isOur, captainID, playerID, fleetId);
}

void SysPluginBattleNew::AddCaptainByDetail(bool isOur, int captainTypeID, int lv, int rank, int64_t playerID,
                                            int fleetId) {
    core_api::BattleNew_AddCaptainByDetail(isOur, captainTypeID, lv, rank, playerID, fleetId);
}

// playerID comes before isOur here, the reverse of AddCaptain. Swapped arguments still compile,
// because bool and int64_t convert into each other implicitly.
void SysPluginBattleNew::SetBuff(int64_t playerID, bool isOur, int buffType, int buffVal) {
    core_api::BattleNew_SetBuff(playerID, isOur, buffType, buffVal);
}

void SysPluginBattleNew::SetBuffByUsingType(int64_t playerID, bool isOur, int usingGroup, int buffVal) {
    core_api::BattleNew_SetBuffByUsingType(playerID, isOur, usingGroup, buffVal);
}

void SysPluginBattleNew::ResetPlayerBuff() {
    core_api::BattleNew_ResetPlayerBuff();
}

void SysPluginBattleNew::SetShipBuff(int serverId, int buffId, int time, int intervalTime, int overlayCnt) {
    core_api::BattleNew_SetShipBuff(serverId, buffId, time, intervalTime, overlayCnt);
}

void SysPluginBattleNew::SetShipSkill(int serverId, int skillId, int trigCount, int intervalTime, int sourceID) {
    core_api::BattleNew_SetShipSkill(serverId, skillId, trigCount, intervalTime, sourceID);
}

void SysPluginBattleNew::ClearShipBuff(int serverId) {
    core_api::BattleNew_ClearShipBuff(serverId);
}

void SysPluginBattleNew::ClearShipSkill(int serverId) {
    core_api::BattleNew_ClearShipSkill(serverId);
}

void SysPluginBattleNew::ClearAllShipBuff() {
    core_api::BattleNew_ClearAllShipBuff();
}

void SysPluginBattleNew::ClearAllShipSkill() {
    core_api::BattleNew_ClearAllShipSkill();
}

void SysPluginBattleNew::AddBaseTrapBuff(int buffID) {
    core_api::BattleNew_AddBaseTrapBuff(buffID);
}

void SysPluginBattleNew::UpdateBattle(float dt) {
    core_api::BattleNew_UpdateBattle(dt);
}

void SysPluginBattleNew::UpdateBattleEnd() {
    core_api::BattleNew_UpdateBattleEnd();
}

bool SysPluginBattleNew::IsEnd() {
    return core_api::BattleNew_IsEnd();
}

int SysPluginBattleNew::GetRound() {
    return core_api::BattleNew_GetRound();
}

int SysPluginBattleNew::GetBattleState() {
    return core_api::BattleNew_GetBattleState();
}

// The five event setters register under the core's Battle_ names, while the log setters below use
// BattleNew_ names. Init calls all of them too, so a handler set before Init is replaced.
void SysPluginBattleNew::SetOnMoveCallback(OnRespMoveCallback callback) {
    core_api::Battle_SetOnMoveCallback(callback);
}

void SysPluginBattleNew::SetOnAtkCallback(OnRespAtkCallback callback) {
    core_api::Battle_SetOnAtkCallback(callback);
}

void SysPluginBattleNew::SetOnBuffCallback(OnRespBuffCallback callback) {
    core_api::Battle_SetOnBuffCallback(callback);
}

void SysPluginBattleNew::SetOnSkillCallback(OnRespSkillCallback callback) {
    core_api::Battle_SetOnSkillCallback(callback);
}

void SysPluginBattleNew::SetOnHpUpdateCallback(OnRespHpUpdateCallback callback) {
    core_api::Battle_SetOnHpUpdateCallback(callback);
}

void SysPluginBattleNew::GetBattleFieldCenterPos(int& x, int& y) {
    core_api::Battle_GetDefCenterPos(&x, &y);
}

bool SysPluginBattleNew::GetPveBattleShipBornPos(bool isAtk, int section, int battleType, int count,
                                                 std::vector<int>& posX, std::vector<int>& posY) {
    if (count < 1) return false;
    // A core may write up to twice as many cells as it is asked for.
    OutList xs(2 * count);
    OutList ys(2 * count);
    core_api::GamePlayer_GetPveBattleShipBornPos(isAtk, section, battleType, count, xs.Data(), ys.Data());
    // For 3 ships each buffer has room for 6 cells, and Take keeps 3 of them for the caller.
    posX = xs.Take(count);
    posY = ys.Take(count);
    return true;
}

Maybe<UnitData> SysPluginBattleNew::FuncBattle_GetUnitData(int unitID) {
    return CopyRecord(core_api::BattleNew_GetUnitDataByUnitID(unitID));
}

int SysPluginBattleNew::FuncBattle_GetUnitPower(int unitID) {
    return core_api::BattleNew_GetUnitPower(unitID);
}

void SysPluginBattleNew::GetUnitModuleVec(int unitID, std::vector<int>& idVec, std::vector<int>& qualityVec) {
    // The count is read first because it sizes both buffers, which the core fills in one call, ids
    // in one and qualities in the other.
    const int count = core_api::BattleNew_GetUnitModuleCnt(unitID);
    OutList ids(count);
    OutList qualities(count);
    // Without modules the core is not called, but both output lists are still replaced below, so
    // their old contents do not survive.
    if (count > 0) core_api::BattleNew_GetUnitModuleVec(unitID, ids.Data(), qualities.Data());
    idVec = ids.TakeAll();
    qualityVec = qualities.TakeAll();
}

void SysPluginBattleNew::GetUnitQuality(int unitID, int& quality) {
    core_api::BattleNew_GetUnitQuality(unitID, &quality);
}

void SysPluginBattleNew::GetUnitHpShield(int unitID, int& hp, int& shield) {
    core_api::BattleNew_GetUnitHPShield(unitID, &hp, &shield);
}

void SysPluginBattleNew::GetUnitInitHpShield(int unitID, int& hp, int& shield) {
    core_api::BattleNew_GetUnitInitHPShield(unitID, &hp, &shield);
}

int SysPluginBattleNew::FuncBattle_GetTotalAward() {
    return core_api::BattleNew_GetTotalAward();
}

int64_t SysPluginBattleNew::GetUnitPlayerID(int unitID) {
    return core_api::BattleNew_GetUnitPlayerID(unitID);
}

int SysPluginBattleNew::GetZoneUnitCnt(bool isAtk, int zone) {
    // Starts at 0 so that the answer is defined even if the core writes nothing.
    int count = 0;
    core_api::BattleNew_GetZoneUnitCnt(isAtk, zone, &count);
    return count;
}

// GetZoneUnitCnt gives the count that fits here. An empty map and no result differ: the second
// means that the core's query returned false.
Maybe<UnitsByPlayer> SysPluginBattleNew::GetZoneUnitID(bool isAtk, int zone, int count) {
    return QueryZone(core_api::BattleNew_GetZoneUnitID, isAtk, zone, count);
}

// If a caller's handler takes the place of OnLogStart, FileData stays closed and the two other
// default log handlers do nothing.
void SysPluginBattleNew::SetLogStartCallback(OnRespNotifyCallBack_Void callback) {
    core_api::BattleNew_SetLogStartCallback(callback);
}

void SysPluginBattleNew::SetLogSendCallback(OnLogSendCallBack callback) {
    core_api::BattleNew_SetLogSendCallback(callback);
}

void SysPluginBattleNew::SetLogEndCallback(OnRespNotifyCallBack_Void callback) {
    core_api::BattleNew_SetLogEndCallback(callback);
}

// A start while a log is still open discards the unsaved text, because OpenLog replaces it with an
// empty string.
void SysPluginBattleNew::OnLogStart() {
    OpenLog(FileData);
}

void SysPluginBattleNew::OnLogSend(const char* text, int) {
    if (FileData) *FileData += CopyText(text);
}

void SysPluginBattleNew::OnLogEnd() {
    // The increment sits behind the test, so an end without an open log uses up no number. The
    // second log since Init ends in _2.txt.
    if (FileData) SaveLog(FileData, "_" + std::to_string(++nFileIndex));
}

// Stands in until the caller sets a handler. Round 3, unit 12 and fleet 1 begin the line
// OnMoveCallback_3_12_1.
void SysPluginBattleNew::OnMoveCallback(int round, BattleRecordMove move) {
    engine::Log::Debug("OnMoveCallback_{0}_{1}_{2}_{3}_{4}_{5}", round, move.UnitID, move.UnitFleetID, move.Px, move.Py,
                       move.Sec);
}

void SysPluginBattleNew::OnAtkCallback(int round, BattleRecordAtk attack) {
    engine::Log::Debug("OnAtkCallback_{0}_{1}_{2}_{3}_{4}_{5}", round, attack.AttackerID, attack.AttackerFleetID,
                       attack.TargetID, attack.TargetFleetID, attack.ModuleID);
}

// This handler and the two after it take no arguments, so their lines show that an event happened
// but not which unit it concerned.
void SysPluginBattleNew::OnBuffCallback() {
    engine::Log::Debug("OnBuffCallback");
}

void SysPluginBattleNew::OnSkillCallback() {
    engine::Log::Debug("OnSkillCallback");
}

void SysPluginBattleNew::OnHpUpdateCallback() {
    engine::Log::Debug("OnHpUpdateCallback");
}
