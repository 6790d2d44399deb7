#pragma once

#include <vector>

#include "client/core_bridge/facades/battle/BattleSimulatorBase.h"

/// The handle on the core's stepped battle simulator, which reports every event while a step runs. "Our" side attacks.
///
/// A battle is `Init`, the caller's handlers, the buffs and units, `ProcessBattleBefore`, and then `UpdateBattle` until
/// `IsEnd`. `Continue` opens a further segment, whose buffs and units are set again.
class SysPluginBattleNew : public BattleSimulatorBase {
public:
    /// Starts a battle of at most `sec` seconds, and puts back the event handlers that only log.
    static void Init(bool genReport, int battleType, int sec);
    static void Continue();
    static void ProcessBattleBefore();
    static void ProcessBattleRecallFleet(int fleetId);
    /// Whether the segment stops when the key fleet is destroyed.
    static void SetTroopDeadStop(bool stop);
    static void SetTroopDeadStopKeyFleetId(int fleetId);
    static void SetTroopTotalDamage(int fleetId, uint32_t totalDamage);

    /// These two give the unit's id, or 0 when it was not added. See `UnitSetting` for the values.
    static int AddUnitByID(bool isOur, int shipDataID, int shipQuality, bool isShip, int px, int py, int fleetID,
                           int srvID, int hpPercent, int shieldPercent, int nextPosInfoTag, int nextPx, int nextPy,
                           int moveWaitSec, int finishTag, int targetServerId, int stopAndFireTag, int percentTag);
    static int AddUnitByIDWithDeafaultModule(bool isOur, int shipDataID, int shipQuality, bool isShip, int px, int py,
                                             int fleetID, int srvID, int hpPercent, int shieldPercent);
    static int AddWeaponByID(int unitID, int moduleID, int quality, int slotIdx);
    static void SetUnitPlayerID(int unitID, int64_t playerID);
    static void SetUnitPolicy(int unitID, int policy);

    static void AddCaptain(bool isOur, int captainID, int64_t playerID, int fleetId);
    static void AddCaptainByDetail(bool isOur, int captainTypeID, int lv, int rank, int64_t playerID, int fleetId);
    static void SetBuff(int64_t playerID, bool isOur, int buffType, int buffVal);
    static void SetBuffByUsingType(int64_t playerID, bool isOur, int usingGroup, int buffVal);
    static void ResetPlayerBuff();
    /// These four name a unit by its id in the report.
    static void SetShipBuff(int serverId, int buffId, int time, int intervalTime, int overlayCnt);
    static void SetShipSkill(int serverId, int skillId, int trigCount, int intervalTime, int sourceID);
    static void ClearShipBuff(int serverId);
    static void ClearShipSkill(int serverId);
    static void ClearAllShipBuff();
    static void ClearAllShipSkill();
    static void AddBaseTrapBuff(int buffID);

    /// The event handlers run inside this call.
    static void UpdateBattle(float dt);
    static void UpdateBattleEnd();
    static bool IsEnd();
    /// The rounds of the current segment.
    static int GetRound();
    /// A `BattleState`.
    static int GetBattleState();
    /// Each replaces the one handler of its kind.
    static void SetOnMoveCallback(OnRespMoveCallback callback);
    static void SetOnAtkCallback(OnRespAtkCallback callback);
    static void SetOnBuffCallback(OnRespBuffCallback callback);
    static void SetOnSkillCallback(OnRespSkillCallback callback);
    static void SetOnHpUpdateCallback(OnRespHpUpdateCallback callback);

    static void GetBattleFieldCenterPos(int& x, int& y);
    /// The starting cells of `count` ships. False, and the lists are left alone, for a count below 1.
    static bool GetPveBattleShipBornPos(bool isAtk, int section, int battleType, int count, std::vector<int>& posX,
                                        std::vector<int>& posY);
    static Maybe<UnitData> FuncBattle_GetUnitData(int unitID);
    static int FuncBattle_GetUnitPower(int unitID);
    static void GetUnitModuleVec(int unitID, std::vector<int>& idVec, std::vector<int>& qualityVec);
    static void GetUnitQuality(int unitID, int& quality);
    static void GetUnitHpShield(int unitID, int& hp, int& shield);
    static void GetUnitInitHpShield(int unitID, int& hp, int& shield);
    static int FuncBattle_GetTotalAward();
    static int64_t GetUnitPlayerID(int unitID);
    static int GetZoneUnitCnt(bool isAtk, int zone);
    /// None when the core has not that many units there.
    static Maybe<UnitsByPlayer> GetZoneUnitID(bool isAtk, int zone, int count);

    static void SetLogStartCallback(OnRespNotifyCallBack_Void callback);
    static void SetLogSendCallback(OnLogSendCallBack callback);
    static void SetLogEndCallback(OnRespNotifyCallBack_Void callback);

private:
    static void OnLogStart();
    static void OnLogSend(const char* text, int size);
    static void OnLogEnd();
    static void OnMoveCallback(int round, BattleRecordMove move);
    static void OnAtkCallback(int round, BattleRecordAtk attack);
    static void OnBuffCallback();
    static void OnSkillCallback();
    static void OnHpUpdateCallback();

    static inline OpenLogText FileData;
    /// The log files written since `Init`.
    static inline int nFileIndex = 0;
};
