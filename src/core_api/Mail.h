#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/records/MailRecords.h"

namespace core_api {

/// A mail's record. One whose mail is gone reads as zero.
using ReportHandle = const void*;

// Lists and loading. A request returns whether it was sent.

CORE_ENTRY(int, GamePlayer_GetMailCount, int mail_type);
/// Answers with pairs of id and read flag, from `StartIdx` up to `EndIdx`.
CORE_ENTRY(void, GamePlayer_GetMailList, int mail_type, int StartIdx, int EndIdx, OnRespNotifyCallBack_Array callback);
/// These two end in the mail-info-end notice.
CORE_ENTRY(Bool, GamePlayer_GetMail, int mail_type, int array_size, const uint32_t* id_array,
           OnRespNotifyCallBack_2IntArray callback);
CORE_ENTRY(Bool, GamePlayer_GetSubBattleReportMail, int mail_type, int array_size, const uint32_t* id_array,
           OnRespNotifyCallBack_Array callback);
/// Answers with the box, then its ids.
CORE_ENTRY(Bool, GamePlayer_GetTotalMail, int mail_type, OnRespNotifyCallBack_2IntArray callback);
CORE_ENTRY(Bool, GamePlayer_GetOtherBattleReport, int array_size, const uint32_t* id_array,
           OnRespNotifyCallBack_2IntArray callback);
/// Has no answer: poll the next two.
CORE_ENTRY(Bool, GamePlayer_GetMailRequest, int mail_type, int array_size, const uint32_t* id_array);
CORE_ENTRY(Bool, GamePlayer_IsHasMailID, int mailID);
CORE_ENTRY(Bool, GamePlayer_IsHasMailInfo, int mailType, int mailID);

// Changes

CORE_ENTRY(Bool, GamePlayer_RemoveMail, int mail_type, int array_size, const uint32_t* id_array,
           OnRespNotifyCallBack_Array callback);
CORE_ENTRY(Bool, GamePlayer_RemoveAllMail, int mail_type, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(Bool, GamePlayer_ReadAllMail, int mail_type, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(Bool, GamePlayer_RemoveAllReadMail, int mail_type, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(Bool, GamePlayer_MarkMail, int mail_type, int array_size, const uint32_t* id_array,
           OnRespNotifyCallBack_Void callback);
CORE_ENTRY(Bool, GamePlayer_AddFavoriteMail, int mail_type, uint32_t mail_id, OnRespNotifyCallBack_UInt2 callback);
/// 1 for all transport reports, 2 for all mining reports.
CORE_ENTRY(Bool, GamePlayer_DeleteBattleMailType, uint8_t Type, OnRespNotifyCallBack_Array callback);
CORE_ENTRY(Bool, GamePlayer_SendPersonalMail, int64_t target_id, const char* title, const char* msg,
           OnRespNotifyCallBack_Void callback);
CORE_ENTRY(Bool, GamePlayer_SendGuildMail, const char* title, const char* msg, OnRespNotifyCallBack_Void callback);

// Notifications

CORE_ENTRY(void, GamePlayer_RegistGetMailInfoEnd, OnRespNotifyCallBack_Void callback);
CORE_ENTRY(void, GamePlayer_RegistMailAddNotify, OnMailChangeCallBack notify);
CORE_ENTRY(void, GamePlayer_RegistMailRemoveNotify, OnMailChangeCallBack notify);

/// For a replay that the player leaves.
CORE_ENTRY(void, GamePlayer_PlayerBaseWarCancelWatch);

// Battle reports. Rally members fight on the attacker's side.

CORE_ENTRY(int, GamePlayer_GetBattleReportAtkShipCount, uint32_t MailID);
CORE_ENTRY(const BattleReport_ShipTypeInfo*, GamePlayer_GetBattleReportAtkShipInfo, uint32_t MailID, int Index);
CORE_ENTRY(int, GamePlayer_GetBattleReportDefShipCount, uint32_t MailID);
CORE_ENTRY(const BattleReport_ShipTypeInfo*, GamePlayer_GetBattleReportDefShipInfo, uint32_t MailID, int Index);
CORE_ENTRY(int, GamePlayer_GetBattleReportSupportDefShipCount, uint32_t MailID);
CORE_ENTRY(const BattleReport_ShipTypeInfo*, GamePlayer_GetBattleReportSupportDefShipInfo, uint32_t MailID, int Index);
CORE_ENTRY(int, GamePlayer_GetBattleReportRallyMemberCount, uint32_t MailID);
CORE_ENTRY(const BattleReport_ShipTypeInfo*, GamePlayer_GetBattleReportRallyMemberShipInfo, uint32_t MailID, int Index);
CORE_ENTRY(int, GamePlayer_GetBattleReportBuffInfoCount, Bool is_atk, uint32_t mail_id);
CORE_ENTRY(Bool, GamePlayer_GetBattleReportGetBuffInfo, Bool is_atk, uint32_t mail_id, int index, int* out_buff_type,
           int* out_buff_value);
CORE_ENTRY(int, GamePlayer_GetBattleReportCaptainCount, Bool is_atk, uint32_t mail_id);
CORE_ENTRY(int, GamePlayer_GetBattleReportCaptain, Bool is_atk, uint32_t mail_id, int index);

// Stellar-war reports. The texts are the players' names.

CORE_ENTRY(int, GamePlayer_GetStellarWarShipInfoCount, Bool is_atk, uint32_t mail_id);
CORE_ENTRY(Bool, GamePlayer_GetStellarWarShipInfo, Bool is_atk, uint32_t mail_id, int index, uint16_t* out_ship_data_id,
           uint32_t* out_ship_power);
CORE_ENTRY(int, GamePlayer_GetStellarWarScoreInfoCount, Bool is_atk, uint32_t mail_id);
CORE_ENTRY(const char*, GamePlayer_GetStellarWarScoreInfo, Bool is_atk, uint32_t mail_id, int index,
           uint32_t* out_score);
CORE_ENTRY(int, GamePlayer_GetStellarWarKillInfoCount, Bool is_atk, uint32_t mail_id);
CORE_ENTRY(const char*, GamePlayer_GetStellarWarKillInfo, Bool is_atk, uint32_t mail_id, int index,
           uint32_t* out_kill_num);

// The record of a mail, or null when it is of another kind.

CORE_ENTRY(ReportHandle, GamePlayer_GetTransportReport, uint32_t mail_id);
CORE_ENTRY(ReportHandle, GamePlayer_GetDetectReport, uint32_t mail_id);
CORE_ENTRY(ReportHandle, GamePlayer_GetMiningReport, uint32_t mail_id);
CORE_ENTRY(ReportHandle, GamePlayer_GetSystemReport, uint32_t mail_id);
CORE_ENTRY(ReportHandle, GamePlayer_GetBackStageReport, uint32_t mail_id);
CORE_ENTRY(ReportHandle, GamePlayer_GetGuildReport, uint32_t mail_id);
CORE_ENTRY(ReportHandle, GamePlayer_GetPersonalMail, uint32_t mail_id);
CORE_ENTRY(ReportHandle, GamePlayer_GetBaseWarBattleReportReport, uint32_t mail_id);
CORE_ENTRY(ReportHandle, GamePlayer_GetBaseWarBattleReportPlayerMail, uint32_t mail_id);
CORE_ENTRY(ReportHandle, GamePlayer_GetBaseWarBattleReportPlayerMailMember, uint32_t mail_id);
CORE_ENTRY(ReportHandle, GamePlayer_GetBaseWarBattleReportPlayerList, uint32_t mail_id);

CORE_ENTRY(uint32_t, Repo_ReportID, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_ReportTime, ReportHandle report);
CORE_ENTRY(uint16_t, Repo_Type, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_MailDataID, ReportHandle report);
CORE_ENTRY(void, Repo_SetMailDataID, ReportHandle report, uint32_t mailDataID);

// A stellar-war report: the galaxy object fought over, and the round and wave, counted from 0.
CORE_ENTRY(uint32_t, Repo_WarObjID, ReportHandle report);
CORE_ENTRY(uint16_t, Repo_WarRound, ReportHandle report);
CORE_ENTRY(uint16_t, Repo_WarWave, ReportHandle report);
CORE_ENTRY(ReportHandle, GamePlayer_GetStellarWarReport, uint32_t mail_id);

// A personal mail, or a letter that a member wrote to the whole guild. The sender is the player for a copy of one that
// the player wrote.

CORE_ENTRY(int64_t, Repo_PersionalSenderID, ReportHandle report);
/// The sender's portrait.
CORE_ENTRY(int16_t, Repo_PersionalLordID, ReportHandle report);
CORE_ENTRY(const char*, Repo_PersionalSenderPlayerName, ReportHandle report);
CORE_ENTRY(const char*, Repo_PersionalTitle, ReportHandle report);
CORE_ENTRY(const char*, Repo_PersionalMessage, ReportHandle report);

// A system mail: its designer row's texts take the values of its parameter text, parted by "|".

/// The parameters as they read to the player, cut to fit `Size` with its ending zero; false without any.
CORE_ENTRY(Bool, Repo_SysParam, ReportHandle report, char* Dest, int Size);
/// False past the last attached item, and then writes nothing.
CORE_ENTRY(Bool, Repo_SysGetItem, ReportHandle report, int Idx, int* ItemDataID, int* ItemCount);
/// False when the mail points to no place.
CORE_ENTRY(Bool, Repo_SysGetMap, ReportHandle report, int16_t* MapID, int16_t* PosX, int16_t* PosY);
CORE_ENTRY(Bool, Repo_SysHasItem, ReportHandle report);
/// The cash pack that a purchase mail is about.
CORE_ENTRY(int, Repo_SysCashItemID, ReportHandle report);
CORE_ENTRY(const char*, Repo_SysParamRaw, ReportHandle report);

// A mail from the game's operators.

CORE_ENTRY(const char*, Repo_BackStageContent, ReportHandle report);
CORE_ENTRY(const char*, Repo_BackStageTitle, ReportHandle report);
/// False past the last attached item, and then writes nothing.
CORE_ENTRY(Bool, Repo_BackStageGetItem, ReportHandle report, int Idx, int* ItemDataID, int* ItemCount);
CORE_ENTRY(Bool, Repo_BackStageHasItem, ReportHandle report);

// A mining report. Its resources fill slots 0 to 3 and its items slots 0 to 9; an empty slot reads as 0.

/// Writes nothing for a report that is gone.
CORE_ENTRY(void, Repo_MiningMap, ReportHandle report, int16_t* map_id, int16_t* map_x, int16_t* map_y);
/// The field's row of the map objects.
CORE_ENTRY(int16_t, Repo_MiningObjID, ReportHandle report);
/// 0 when it gathered.
CORE_ENTRY(uint8_t, Repo_MiningSuccessCode, ReportHandle report);
CORE_ENTRY(uint16_t, Repo_MiningResType, ReportHandle report, int Index);
CORE_ENTRY(uint32_t, Repo_MiningResValue, ReportHandle report, int Index);
/// What buffs added to the slot's amount.
CORE_ENTRY(uint32_t, Repo_MiningBuffResValue, ReportHandle report, int Index);
CORE_ENTRY(uint16_t, Repo_MiningItemType, ReportHandle report, int Index);
CORE_ENTRY(uint32_t, Repo_MiningItemValue, ReportHandle report, int Index);

// A transport report. Its resources fill slots 0 to 3; an empty slot reads as type 0 and amount 0.

CORE_ENTRY(int64_t, Repo_TransPlayerID, ReportHandle report);
CORE_ENTRY(const char*, Repo_TransPlayerName, ReportHandle report);
CORE_ENTRY(int64_t, Repo_TransTargetPlayerID, ReportHandle report);
CORE_ENTRY(const char*, Repo_TransTargetPlayerName, ReportHandle report);
/// Writes nothing for a report that is gone.
CORE_ENTRY(void, Repo_TransMap, ReportHandle report, int16_t* map_id, int16_t* map_x, int16_t* map_y);
/// 0 when it arrived.
CORE_ENTRY(uint8_t, Repo_TransSuccess, ReportHandle report);
CORE_ENTRY(uint16_t, Repo_TransResType, ReportHandle report, int Index);
CORE_ENTRY(uint32_t, Repo_TransResValue, ReportHandle report, int Index);

// A scouting report. Ships and captains are of the target's own troop, of a rally in it and of those that support it;
// resources fill slots 0 to 3, and an empty slot reads as type 0.

CORE_ENTRY(int64_t, Repo_DetectTargetPlayerID, ReportHandle report);
CORE_ENTRY(const char*, Repo_DetectTargetPlayerName, ReportHandle report);
CORE_ENTRY(const char*, Repo_DetectGuildShortName, ReportHandle report);
/// Five bytes, the parts of the guild's badge; null without a guild.
CORE_ENTRY(const uint8_t*, Repo_DetectGuildIconName, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_DetectTargetGuildID, ReportHandle report);
/// Writes nothing for a report that is gone.
CORE_ENTRY(void, Repo_DetectMap, ReportHandle report, int16_t* map_id, int16_t* map_x, int16_t* map_y);
/// The target's portrait.
CORE_ENTRY(uint16_t, Repo_DetectTargetLordID, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_DetectForceFieldHp, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_DetectForceFieldMaxHp, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_DetectDefCenterHp, ReportHandle report);
CORE_ENTRY(uint8_t, Repo_DetectDefCenterLv, ReportHandle report);
/// The scouting player's skill levels, 0 to 5.
CORE_ENTRY(uint8_t, Repo_DetectCommonScoutSkillLv, ReportHandle report);
CORE_ENTRY(uint8_t, Repo_DetectAdvancedScoutSkillLv, ReportHandle report);
CORE_ENTRY(uint8_t, Repo_DetectShipCount, ReportHandle report);
/// Writes nothing past the last entry.
CORE_ENTRY(void, Repo_DetectShipInfo, ReportHandle report, int Index, uint16_t* ship_id, uint32_t* ship_num);
CORE_ENTRY(uint32_t, Repo_DetectTotalShipCount, ReportHandle report);
CORE_ENTRY(uint8_t, Repo_DetectRallyShipCount, ReportHandle report);
CORE_ENTRY(void, Repo_DetectRallyShipInfo, ReportHandle report, int Index, uint16_t* ship_id, uint32_t* ship_num);
CORE_ENTRY(uint32_t, Repo_DetectTotalRallyShipCount, ReportHandle report);
CORE_ENTRY(uint8_t, Repo_DetectSupportShipCount, ReportHandle report);
CORE_ENTRY(void, Repo_DetectSupportShipInfo, ReportHandle report, int Index, uint16_t* ship_id, uint32_t* ship_num);
CORE_ENTRY(uint32_t, Repo_DetectTotalSupportShipCount, ReportHandle report);
CORE_ENTRY(int, Repo_DetectCaptainCounts, ReportHandle report);
CORE_ENTRY(void, Repo_DetectGetCaptainInfo, ReportHandle report, int Index, uint16_t* captainId, uint32_t* captainExp,
           uint32_t* captainStar);
CORE_ENTRY(int, Repo_DetectGetCaptainSkillCounts, ReportHandle report, int captain_index);
CORE_ENTRY(int, Repo_DetectGetCaptainSkillID, ReportHandle report, int captain_index, int skill_index);
CORE_ENTRY(Bool, Repo_DetectResAvailable, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_DetectResValue, ReportHandle report, int Index);
CORE_ENTRY(uint16_t, Repo_DetectResType, ReportHandle report, int Index);
/// An `ObjectType`.
CORE_ENTRY(uint8_t, Repo_DetectReportObjType, ReportHandle report);
CORE_ENTRY(int, Repo_DetectRallyCaptainCounts, ReportHandle report);
CORE_ENTRY(void, Repo_DetectGetRallyCaptainInfo, ReportHandle report, int Index, uint16_t* captainId,
           uint32_t* captainExp, uint32_t* captainStar);
CORE_ENTRY(int, Repo_DetectGetRallyCaptainSkillCounts, ReportHandle report, int captain_index);
CORE_ENTRY(int, Repo_DetectGetRallyCaptainSkillID, ReportHandle report, int captain_index, int skill_index);

// A guild's notice, or a transport to the player through the guild. Its designer row's texts take the values of its
// parameter text, parted by "|"; a transport's items are its resources, and its parameter text names the sender.

/// The parameters as they read to the player, cut to fit `Size` with its ending zero; false without any.
CORE_ENTRY(Bool, Repo_GuildParam, ReportHandle report, char* Dest, int Size);
/// False without a title.
CORE_ENTRY(Bool, Repo_GuildMailTitle, ReportHandle report, char* Dest, int Size);
/// False past the last attached item, and then writes nothing.
CORE_ENTRY(Bool, Repo_GuildGetItem, ReportHandle report, int Idx, int* ItemDataID, int* ItemCount);
CORE_ENTRY(Bool, Repo_GuildHasItem, ReportHandle report);
/// False when the mail points to no place.
CORE_ENTRY(Bool, Repo_GuildGetMap, ReportHandle report, int16_t* MapID, int16_t* PosX, int16_t* PosY);
CORE_ENTRY(const char*, Repo_GuildParamRaw, ReportHandle report);

// The report of a base battle, the accounts of its sides, the troops of a side and the players of a side. The report
// and the account hold the mail ids of the others, which are read through this same interface.

CORE_ENTRY(uint32_t, Repo_BaseWarRReportReportIdCnt, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarRReportReportId, ReportHandle report, uint32_t Idx);
/// The report that goes on with this one's accounts; 0 for the last.
CORE_ENTRY(uint32_t, Repo_BaseWarRReportNextMailId, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarRReportMailType, ReportHandle report);
/// The target's `ObjectType`.
CORE_ENTRY(uint8_t, Repo_BaseWarRReportObjType, ReportHandle report);
/// For the player: 1 lost, 2 won.
CORE_ENTRY(uint8_t, Repo_BaseWarRReportWinOrLose, ReportHandle report);
CORE_ENTRY(Bool, Repo_BaseWarRReportIsAttack, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarRReportObjDataId, ReportHandle report);
/// Whom the player fought.
CORE_ENTRY(const char*, Repo_BaseWarRReportTargetName, ReportHandle report);

CORE_ENTRY(uint8_t, Repo_BaseWarPlayerMailBattleKey, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailPlayeId, ReportHandle report);
CORE_ENTRY(const char*, Repo_BaseWarPlayerMailPlayeName, ReportHandle report);
/// Where the player's object was; writes nothing for a report that is gone.
CORE_ENTRY(void, Repo_BaseWarPlayerMailMap, ReportHandle report, int16_t* map_id, int16_t* map_x, int16_t* map_y);
/// Where the battle was; writes nothing for a report that is gone.
CORE_ENTRY(void, Repo_BaseWarPlayerMailEvtMap, ReportHandle report, int16_t* map_id, int16_t* map_x, int16_t* map_y);
/// 1 lost, 2 won.
CORE_ENTRY(uint8_t, Repo_BaseWarPlayerMailWinOrLose, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailNumShip, ReportHandle report);
/// How many of a design set out, came back hit lightly or badly, and were lost; writes nothing past the last.
CORE_ENTRY(void, Repo_BaseWarPlayerMailShipInfo, ReportHandle report, int index, uint16_t* shipId, uint32_t* shipOri,
           uint32_t* shipDamage, uint32_t* shipBroken, uint32_t* shipCrash);
/// Writes nothing past the last captain.
CORE_ENTRY(void, Repo_BaseWarPlayerMailGetCaptainInfo, ReportHandle report, int index, uint16_t* captainId,
           uint32_t* captainExp, uint32_t* captainStar);
CORE_ENTRY(int, Repo_BaseWarPlayerMailGetCaptainSkillCounts, ReportHandle report, int captain_index);
CORE_ENTRY(uint16_t, Repo_baseWarPlayerMailGetCaptainSkillID, ReportHandle report, int captain_index, int skill_index);
CORE_ENTRY(uint16_t, Repo_BaseWarPlayerMailGetBuffValue, ReportHandle report, int buff_index);
CORE_ENTRY(uint16_t, Repo_BaseWarPlayerMailObjType, ReportHandle report);
CORE_ENTRY(uint16_t, Repo_BaseWarPlayerMailObjDataId, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailPowerDamage, ReportHandle report);
/// In hundredths of a percent.
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailDamageRate, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailLordId, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailGuildId, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailAddCaptinExp, ReportHandle report);
CORE_ENTRY(int, Repo_BaseWarPlayerMailTroopNum, ReportHandle report);
/// The mail id of a record of troops.
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailTroopID, ReportHandle report, int index);
/// Slots 1 to 3: iron, gold and dark matter.
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailPlunderRes, ReportHandle report, int Idx);
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailKillShips, ReportHandle report, int Idx);
/// The mail id of the report that the account belongs to.
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailRReportId, ReportHandle report);
/// The mail id of the list of the players of the attacking side, or of the defending side.
CORE_ENTRY(uint32_t, Repo_BaseWarPlayerMailPlayerListId, ReportHandle report, Bool IsAtk);

CORE_ENTRY(int64_t, Repo_BaseWarPlayerMailMemberLeaderID, ReportHandle report);
CORE_ENTRY(int, Repo_BaseWarPlayerMailMemberTroopNum, ReportHandle report);
CORE_ENTRY(const char*, Repo_BaseWarPlayerMailMemberTroopPlayerName, ReportHandle report, int TroopIndex);
CORE_ENTRY(Bool, Repo_BaseWarPlayerMailMemberIsLeader, ReportHandle report, int TroopIndex);
CORE_ENTRY(int, Repo_BaseWarPlayerMailMemberTroopShipNum, ReportHandle report, int TroopIndex);
/// 0 for none.
CORE_ENTRY(int, Repo_BaseWarPlayerMailMemberTroopCaptainID, ReportHandle report, int TroopIndex, int CaptainIndex);
/// Writes nothing past the last.
CORE_ENTRY(void, Repo_BaseWarPlayerMailMemberTroopShipInfo, ReportHandle report, int TroopIndex, int ShipIndex,
           uint16_t* ship_id, uint32_t* ship_ori, uint32_t* ship_damage, uint32_t* ship_broken, uint32_t* ship_crash);
/// Writes nothing past the last.
CORE_ENTRY(void, Repo_BaseWarPlayerMailMemberTroopTotalShipInfo, ReportHandle report, int TroopIndex,
           uint32_t* ship_ori, uint32_t* ship_damage, uint32_t* ship_broken, uint32_t* ship_crash);

/// The list that goes on with this one; 0 for none.
CORE_ENTRY(uint32_t, Repo_BaseWarReportPlayerListNextMailId, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarReportPlayerListCnt, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarReportPlayerListInfoLv, ReportHandle report, uint32_t Idx);
CORE_ENTRY(uint32_t, Repo_BaseWarReportPlayerListInfoVipLv, ReportHandle report, uint32_t Idx);
CORE_ENTRY(uint32_t, Repo_BaseWarReportPlayerListInfoMapId, ReportHandle report, uint32_t Idx);
CORE_ENTRY(uint32_t, Repo_BaseWarReportPlayerListInfoMapX, ReportHandle report, uint32_t Idx);
CORE_ENTRY(uint32_t, Repo_BaseWarReportPlayerListInfoMapY, ReportHandle report, uint32_t Idx);
CORE_ENTRY(const char*, Repo_BaseWarReportPlayerListInfoName, ReportHandle report, uint32_t Idx);

// One stage of a base battle, read through a side's account: both sides' troops in one list, the attackers' first,
// the players that they belong to, the ship designs that they fly, and the defender's base with its traps.

CORE_ENTRY(uint64_t, Repo_BaseWarBattleTroopCnt, ReportHandle report);
/// False past the last troop, and then writes nothing. The section is the zone, 0 to 2, that the troop fights in.
CORE_ENTRY(Bool, Repo_BaseWarBattleTroop, ReportHandle report, int troop, uint8_t* atkSide, uint8_t* playerIndex,
           uint8_t* sectionNo, uint16_t* fleetId);
CORE_ENTRY(uint64_t, Repo_BaseWarBattleTroopShipCnt, ReportHandle report, int troop);
/// The index of the ship's design among the stage's ship types.
CORE_ENTRY(uint64_t, Repo_BaseWarBattleTroopShip, ReportHandle report, int troop, int ship);
/// In hundredths of a percent of a whole hull.
CORE_ENTRY(int, Repo_BaseWarBattleTroopShipHp, ReportHandle report, int troop, int ship);
CORE_ENTRY(uint64_t, Repo_BaseWarBattleTroopCaptainCnt, ReportHandle report, int troop);
CORE_ENTRY(uint64_t, Repo_BaseWarBattleTroopCaptain, ReportHandle report, int troop, int captain);
CORE_ENTRY(int, Repo_BaseWarBattlePlayerCnt, ReportHandle report);
CORE_ENTRY(int64_t, Repo_BaseWarBattlePlayerID, ReportHandle report, int player);
CORE_ENTRY(const char*, Repo_BaseWarBattlePlayerName, ReportHandle report, int player);
/// A design's fitted modules; a design flown with the modules it is built with has none. False past the last type.
CORE_ENTRY(Bool, Repo_BaseWarBattleShipType, ReportHandle report, int type, uint16_t* dataId, uint8_t* quality,
           uint8_t* numModule);
CORE_ENTRY(uint16_t, Repo_BaseWarBattleShipTypeModule, ReportHandle report, int type, int slot);
/// A player's buffs as pairs of using group and value.
CORE_ENTRY(uint64_t, Repo_BaseWarBattleBuffCnt, ReportHandle report, uint8_t player);
CORE_ENTRY(Bool, Repo_BaseWarBattleBuff, ReportHandle report, uint8_t player, int index, int* usingGroup, int* value);
/// A `BattleState`: `FORTRESS` when the stage begins at the base.
CORE_ENTRY(uint8_t, Repo_BaseWarBattleState, ReportHandle report);
CORE_ENTRY(int64_t, Repo_BaseWarBattleAtkPlayerID, ReportHandle report);
CORE_ENTRY(const char*, Repo_BaseWarBattleAtkPlayerName, ReportHandle report);
CORE_ENTRY(int64_t, Repo_BaseWarBattleDefPlayerID, ReportHandle report);
CORE_ENTRY(const char*, Repo_BaseWarBattleDefPlayerName, ReportHandle report);
/// The base's design, and its hull and shield at the stage's start in hundredths of a percent.
CORE_ENTRY(uint16_t, Repo_BaseWarBattleDefCenterShipDataID, ReportHandle report);
CORE_ENTRY(uint16_t, Repo_BaseWarBattleDefHpPercent, ReportHandle report);
CORE_ENTRY(uint16_t, Repo_BaseWarBattleDefShieldPercent, ReportHandle report);
/// The base's hull as the stage left it, in hundredths of a percent.
CORE_ENTRY(uint16_t, Repo_BaseWarBattleDefHpPercentAfter, ReportHandle report);
/// The defender's base level, whose entry among the ship designs follows the base designs' first; 0 for no base.
CORE_ENTRY(uint8_t, Repo_BaseWarBattleBaseLv, ReportHandle report);
/// The hull that each side goes into the stage with, its ships' and, for the defenders, the base's, with the buffs and
/// captains that the stage tells.
CORE_ENTRY(uint32_t, Repo_BaseWarBattleAtkTotalHP, ReportHandle report);
CORE_ENTRY(uint32_t, Repo_BaseWarBattleDefTotalHP, ReportHandle report);
/// The buffs of the base's traps.
CORE_ENTRY(uint64_t, Repo_BaseWarBattleTrapCnt, ReportHandle report);
CORE_ENTRY(uint16_t, Repo_BaseWarBattleTrap, ReportHandle report, int index);
/// 1 when that player attacks, 0 when they defend, 2 when they take no part.
CORE_ENTRY(uint8_t, Repo_BaseWarBattleIsAtker, ReportHandle report, int64_t player);

}  // namespace core_api
