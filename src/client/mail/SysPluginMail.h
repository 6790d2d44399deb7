#pragma once

#include <array>
#include <span>
#include <string>

#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/enums/MailEnums.h"
#include "core_api/records/MailRecords.h"

class BaseWarBattleReport;
class BattleReportBase;
class BaseWarBattleReportNew;
class ReportBase;
class BackStageMailInfo;
class BaseWarBattleReportPlayerList;
class BaseWarBattleReportPlayerMail;
class BaseWarBattleReportPlayerMailMember;
class BaseWarBattleReportReport;
class DetectReport;
class GuildMailInfo;
class MiningReport;
class PersionalMailInfo;
class SystemMailInfo;
class StellarWarReportBase;
class TransportReport;

/// The facade over mails and reports. It keeps nothing.
class SysPluginMail : public SysPluginBase {
public:
    using MailType = core_api::MailType;
    using ReportType = core_api::ReportType;
    using FailReportType = core_api::FailReportType;
    using EMailID = core_api::EMailID;

    /// The report views' debug blocks: for all, and by report type. Testers may switch a type on while the game runs.
    static constexpr bool bShowDebug = false;
    static inline std::array<bool, 13> bShowReportFlag{bShowDebug, bShowDebug, bShowDebug, false,      bShowDebug,
                                                       bShowDebug, bShowDebug, bShowDebug, bShowDebug, bShowDebug,
                                                       false,      bShowDebug, false};

    void InitGamePlayer() override;

    static bool IsShowFavorite(MailType MType);
    static bool IsShowFavorite(ReportType RType);
    static bool IsShowExpireTime(MailType MType) { return MType != MailType::FAVORITE_MAIL; }

    // Lists and loading. A request returns whether it was sent.

    static int GetMailCount(MailType Type);
    /// Answers with pairs of id and read flag, from `StartIdx` up to `EndIdx`.
    static void GetMailList(MailType Type, int StartIdx, int EndIdx, OnRespNotifyCallBack_Array callback);
    /// These two end in the mail-info-end notice.
    [[nodiscard]] static bool GetMail(MailType Type, int array_size, std::span<const uint32_t> id_array,
                                      OnRespNotifyCallBack_2IntArray callback);
    [[nodiscard]] static bool GetSubBattleReportMail(MailType Type, int array_size, std::span<const uint32_t> id_array,
                                                     OnRespNotifyCallBack_Array callback);
    /// Answers with the box, then its ids.
    [[nodiscard]] static bool GetTotalMail(MailType Type, OnRespNotifyCallBack_2IntArray callback);
    static bool GetOtherBattleReport(int array_size, std::span<const uint32_t> id_array,
                                     OnRespNotifyCallBack_2IntArray callback);
    /// Has no answer: poll the next two.
    [[nodiscard]] static bool GetMailRequest(MailType Type, int array_size, std::span<const uint32_t> id_array);
    static bool IsHasMailID(int mailID);
    static bool IsHasMailInfo(int mailType, int mailID);

    // Changes

    [[nodiscard]] static bool RemoveMail(MailType Type, int array_size, std::span<const uint32_t> id_array,
                                         OnRespNotifyCallBack_Array callback);
    [[nodiscard]] static bool RemoveAllMail(MailType Type, OnRespNotifyCallBack_Void callback);
    [[nodiscard]] static bool ReadAllMail(MailType Type, OnRespNotifyCallBack_Void callback);
    [[nodiscard]] static bool RemoveAllReadMail(MailType Type, OnRespNotifyCallBack_Void callback);
    [[nodiscard]] static bool MarkMail(MailType Type, int array_size, std::span<const uint32_t> id_array,
                                       OnRespNotifyCallBack_Void callback);
    [[nodiscard]] static bool AddFavoriteMail(int mail_type, uint32_t mail_id, OnRespNotifyCallBack_UInt2 callback);
    /// 1 for all transport reports, 2 for all mining reports.
    [[nodiscard]] static bool DeleteBattleMailType(uint8_t Type, OnRespNotifyCallBack_Array callback);
    [[nodiscard]] static bool SendPersonalMail(int64_t target_id, const std::string& title, const std::string& msg,
                                               OnRespNotifyCallBack_Void callback);
    [[nodiscard]] static bool SendGuildMail(const std::string& title, const std::string& msg,
                                            OnRespNotifyCallBack_Void callback);

    // Notifications

    static void RegistGetMailInfoEnd(OnRespNotifyCallBack_Void callback);
    static void RegisterOnMailAddNotify(OnMailChangeCallBack notify);
    static void RegisterOnMailRemoveNotify(OnMailChangeCallBack notify);

    /// For a replay that the player leaves.
    static void PlayerBaseWarCancelWatch();

    // Battle reports. Rally members fight on the attacker's side.

    static int GetBattleReportAtkShipCount(uint32_t MailID);
    static Maybe<BattleReport_ShipTypeInfo> GetBattleReportAtkShipInfo(uint32_t MailID, int Index);
    static int GetBattleReportDefShipCount(uint32_t MailID);
    static Maybe<BattleReport_ShipTypeInfo> GetBattleReportDefShipInfo(uint32_t MailID, int Index);
    static int GetBattleReportSupportDefShipCount(uint32_t MailID);
    static Maybe<BattleReport_ShipTypeInfo> GetBattleReportSupportDefShipInfo(uint32_t MailID, int Index);
    static int GetBattleReportRallyMemberCount(uint32_t MailID);
    static Maybe<BattleReport_ShipTypeInfo> GetBattleReportRallyMemberShipInfo(uint32_t MailID, int Index);
    static int GetBattleReportBuffInfoCount(bool is_atk, uint32_t mail_id);
    static bool GetBattleReportGetBuffInfo(bool is_atk, uint32_t mail_id, int index, int& out_buff_type,
                                           int& out_buff_value);
    static int GetBattleReportCaptainCount(bool is_atk, uint32_t mail_id);
    static int GetBattleReportCaptain(bool is_atk, uint32_t mail_id, int index);

    // Stellar-war reports. The texts are the players' names.

    static int GetStellarWarShipInfoCount(bool is_atk, uint32_t mail_id);
    static bool GetStellarWarShipInfo(bool is_atk, uint32_t mail_id, int index, uint16_t& out_ship_data_id,
                                      uint32_t& out_ship_power);
    static int GetStellarWarScoreInfoCount(bool is_atk, uint32_t mail_id);
    static std::string GetStellarWarScoreInfo(bool is_atk, uint32_t mail_id, int index, uint32_t& out_score);
    static int GetStellarWarKillInfoCount(bool is_atk, uint32_t mail_id);
    static std::string GetStellarWarKillInfo(bool is_atk, uint32_t mail_id, int index, uint32_t& out_kill_num);

    // Proxies. Each is new, and none when the mail is of another kind.

    static Shared<TransportReport> GetTransportReport(uint32_t mail_id);
    static Shared<DetectReport> GetDetectReport(uint32_t mail_id);
    static Shared<MiningReport> GetMiningReport(uint32_t mail_id);
    static Shared<SystemMailInfo> GetSystemMailInfo(uint32_t mail_id);
    static Shared<BackStageMailInfo> GetBackStageMailInfo(uint32_t mail_id);
    static Shared<GuildMailInfo> GetGuildMailInfo(uint32_t mail_id);
    static Shared<PersionalMailInfo> GetPersionalMailInfo(uint32_t mail_id);
    static Shared<BaseWarBattleReportReport> GetBaseWarBattleRReport(uint32_t mail_id);
    static Shared<BaseWarBattleReportPlayerMail> GetBaseWarBattleReportPlayerMail(uint32_t mail_id);
    static Shared<BaseWarBattleReportPlayerMailMember> GetBaseWarBattleReportPlayerMailMember(uint32_t mail_id);
    static Shared<BaseWarBattleReportPlayerList> GetBaseWarBattleReportPlayerList(uint32_t mail_id);
    static Shared<StellarWarReportBase> GetStellarWarReport(uint32_t mail_id);
    /// One stage of a base war, told by the account mail that a base war's report lists; none for any other mail.
    static Shared<BaseWarBattleReport> GetBaseWarBattleReport(uint32_t mail_id);
    /// The fight that a base war's account tells, as a battle report whose ships, captains and buffs the battle
    /// entries above answer by its id; none for any other mail.
    static Shared<BattleReportBase> GetBattleReport(uint32_t mail_id);

    // Fights on the map

    /// Hears the id of each new live report.
    static void RegistResBattleReport(OnRespNotifyCallBack_Int callback);
    static Shared<BaseWarBattleReportNew> GetBaseWarBattleReportNew(uint32_t report_id);
    static Shared<BaseWarBattleReportNew> GetTutorialBattleReport(uint32_t index);
    /// Only resets the replay's start time; the core is not told.
    static void HuntingPointWarWatch(uint16_t mapID, uint16_t mapX, uint16_t mapY);
};
