#pragma once

#include <utility>
#include <vector>

#include "client/core_bridge/facades/battle/BattleSimulatorBase.h"

/// The handle on the core's whole-battle simulator: both sides are set up, the battle is fought in one call, and its
/// records can be read until the next `Init`. "Our" side attacks.
class SysPluginBattleSingle : public BattleSimulatorBase {
public:
    /// Starts a battle of at most `sec` seconds.
    static void Init(bool genReport, int battleType, int sec);
    /// These two give the unit's id, or 0 when it was not added. A full percentage is `kFullCondition`.
    static int AddUnitByID(bool isOur, int shipDataID, bool isShip, int zoneIdx, int srvID, int hpPercent,
                           int shieldPercent);
    static int AddUnitByIDWithDeafaultModule(bool isOur, int shipDataID, bool isShip, int zoneIdx, int srvID,
                                             int hpPercent);
    static int AddWeaponByID(int unitID, int moduleID, int slotIdx);
    static void SetUnitPlayerID(int unitID, int64_t playerID);
    static void AddCaptain(bool isOur, int captainID, int64_t playerID);
    static void AddCaptainByDetail(bool isOur, int captainTypeID, int lv, int rank, int64_t playerID);
    static void SetBuff(int64_t playerID, bool isOur, int buffType, int buffVal);
    static void SetBuffByUsingType(int64_t playerID, bool isOur, int usingGroup, int buffVal);
    static void AddBaseTrapBuff(int buffID);
    static void UpdateWholeBattle();

    static int FuncBattle_GetRecordCount();
    /// Rounds never decrease along the indices.
    static Maybe<SingleBattleRecord> FuncBattle_GetRecord(int idx);
    static Maybe<AtkRecord> FuncBattle_GetAtkRecord(int idx);
    static int FuncBattle_GetAtkRecordHPUpdateCnt(int atkRecordIdx);
    static int FuncBattle_GetAtkRecordHPUpdateRecIdx(int atkRecordIdx, int hpUpdateRecIdx);
    static std::vector<int> FuncBattle_GetAtkIDs(int startIdx, int count);
    static Maybe<HPUpdateRecord> FuncBattle_GetHPUpdateRecord(int idx);
    static bool GetInitiativeSkillRecord(int idx, int& skillID, int& updateCount);
    static bool GetInitiativeSkillRecordHPUpdateIdx(int idx, int updateListIdx, int& updateIdx);
    static int FuncBattle_GetInitiativeSkillRecordSkillRecIdx(int idx);
    static int FuncBattle_GetSkillEffectID(int skillEffectRecIdx);
    static int FuncBattle_GetSkillEffectTargetCnt(int skillEffectRecIdx);
    static int FuncBattle_GetSkillEffectTargetID(int skillEffectRecIdx, int targetIdx);
    /// The records that become commands of ship groups in a base war, each with its round.
    static std::vector<std::pair<int, SingleBattleRecord>> GetPlayerBattleActionList();

    static Maybe<UnitStatistics> FuncBattle_GetUnitStatistics(int unitID);
    static bool FuncBattle_GetUnitHP(int unitID, int& cur, int& max);
    static Maybe<UnitData> FuncBattle_GetUnitData(int unitID);
    static int FuncBattle_GetUnitPower(int unitID);
    static int FuncBattle_GetTotalAward();
    static int64_t GetUnitPlayerID(int unitID);
    static int GetZoneUnitCnt(bool isAtk, int zone);
    /// None when the core has not that many units there.
    static Maybe<UnitsByPlayer> GetZoneUnitID(bool isAtk, int zone, int count);
    /// A `BattleState`: `FORTRESS` if the battle came as far as the base.
    static int GetBattleState();

    static void SetLogStartCallback(OnRespNotifyCallBack_Void callback);
    static void SetLogSendCallback(OnLogSendCallBack callback);
    static void SetLogEndCallback(OnRespNotifyCallBack_Void callback);

private:
    static void OnLogStart();
    static void OnLogSend(const char* text, int size);
    static void OnLogEnd();

    static inline OpenLogText FileData;
};
