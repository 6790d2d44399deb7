/*
 * Gives the client typed access to the core's mail functions and keeps no state of its own. On the
 * way in, enums become ints, spans become a count with a pointer, and strings become C strings. On
 * the way out, record handles are wrapped in shared proxies, while small records and texts go
 * through copying helpers. InitGamePlayer starts MailManager, which registers its notices back
 * through this class. Requests report by their return value whether the core took them, and their
 * results come later through callbacks.
 */
#include "client/mail/SysPluginMail.h"

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/StellarWarReportBase.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/mail/MailManager.h"
#include "client/mail/reports/BackStageMailInfo.h"
#include "client/mail/reports/BaseWarBattleReportNew.h"
#include "client/mail/reports/BaseWarBattleReportPlayerList.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMailMember.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/mail/reports/DetectReport.h"
#include "client/mail/reports/GuildMailInfo.h"
#include "client/mail/reports/MiningReport.h"
#include "client/mail/reports/PersionalMailInfo.h"
#include "client/mail/reports/SystemMailInfo.h"
#include "client/mail/reports/TransportReport.h"
#include "core_api/Mail.h"

REGISTER_FACADE(SysPluginMail, Mail);

namespace {

/// None over no record.
template <class Proxy, class Handle>
Shared<Proxy> Over(Handle record) {
    // Makes a new proxy at each call, so two requests for the same mail give different objects.
    // Compare mail ids, not the pointers.
    return record ? MakeShared<Proxy>(record) : Shared<Proxy>();
}

}  // namespace

void SysPluginMail::InitGamePlayer() {
    // SetUp calls back into the three registration methods below, so the core's notices reach
    // MailManager from here on.
    MailManager::Instance().SetUp();
}

bool SysPluginMail::IsShowFavorite(MailType MType) {
    // Names the boxes that are left out, so any other box, including one added to the enum later,
    // shows the favorite button unless it is listed here.
    return MType != MailType::GUILD_MAIL && MType != MailType::SYSTEM_MAIL && MType != MailType::FAVORITE_MAIL;
}

bool SysPluginMail::IsShowFavorite(ReportType RType) {
    // Works by exclusion too: a new kind of report counts as one that can be a favorite.
    return RType != ReportType::TRANSPORT && RType != ReportType::MINING;
}

int SysPluginMail::GetMailCount(MailType Type) {
    return core_api::GamePlayer_GetMailCount(static_cast<int>(Type));
}

void SysPluginMail::GetMailList(MailType Type, int StartIdx, int EndIdx, OnRespNotifyCallBack_Array callback) {
    // The range goes to the core as given; nothing here checks the order or the limits of the two
    // indexes.
    core_api::GamePlayer_GetMailList(static_cast<int>(Type), StartIdx, EndIdx, callback);
}

// False means that the request was not taken. MailManager relies on this to finish a preload that
// will get no answer. It passes no callback and learns of the arrival through the notice set with
// RegistGetMailInfoEnd.
bool SysPluginMail::GetMail(MailType Type, int array_size, std::span<const uint32_t> id_array,
                            OnRespNotifyCallBack_2IntArray callback) {
    // The core receives a bare pointer and cannot see where the array ends, so the count is worked
    // out from the wanted size together with the span itself.
    return core_api::GamePlayer_GetMail(static_cast<int>(Type), CountWithin(array_size, id_array), id_array.data(),
                                        callback);
}

// The ids are those of a report's parts, as GetReportId of BaseWarBattleReportReport lists them,
// and not the id of the mail that holds them.
bool SysPluginMail::GetSubBattleReportMail(MailType Type, int array_size, std::span<const uint32_t> id_array,
                                           OnRespNotifyCallBack_Array callback) {
    return core_api::GamePlayer_GetSubBattleReportMail(static_cast<int>(Type), CountWithin(array_size, id_array),
                                                       id_array.data(), callback);
}

bool SysPluginMail::GetTotalMail(MailType Type, OnRespNotifyCallBack_2IntArray callback) {
    return core_api::GamePlayer_GetTotalMail(static_cast<int>(Type), callback);
}

bool SysPluginMail::GetOtherBattleReport(int array_size, std::span<const uint32_t> id_array,
                                         OnRespNotifyCallBack_2IntArray callback) {
    // Takes no box, unlike the other requests by id, so the core has only the ids to go by.
    return core_api::GamePlayer_GetOtherBattleReport(CountWithin(array_size, id_array), id_array.data(), callback);
}

bool SysPluginMail::GetMailRequest(MailType Type, int array_size, std::span<const uint32_t> id_array) {
    // Has no callback, so the caller learns from the return value only whether the request was
    // taken.
    return core_api::GamePlayer_GetMailRequest(static_cast<int>(Type), CountWithin(array_size, id_array),
                                               id_array.data());
}

bool SysPluginMail::IsHasMailID(int mailID) {
    return core_api::GamePlayer_IsHasMailID(mailID);
}

bool SysPluginMail::IsHasMailInfo(int mailType, int mailID) {
    return core_api::GamePlayer_IsHasMailInfo(mailType, mailID);
}

bool SysPluginMail::RemoveMail(MailType Type, int array_size, std::span<const uint32_t> id_array,
                               OnRespNotifyCallBack_Array callback) {
    return core_api::GamePlayer_RemoveMail(static_cast<int>(Type), CountWithin(array_size, id_array), id_array.data(),
                                           callback);
}

bool SysPluginMail::RemoveAllMail(MailType Type, OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_RemoveAllMail(static_cast<int>(Type), callback);
}

bool SysPluginMail::ReadAllMail(MailType Type, OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_ReadAllMail(static_cast<int>(Type), callback);
}

bool SysPluginMail::RemoveAllReadMail(MailType Type, OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_RemoveAllReadMail(static_cast<int>(Type), callback);
}

bool SysPluginMail::MarkMail(MailType Type, int array_size, std::span<const uint32_t> id_array,
                             OnRespNotifyCallBack_Void callback) {
    // Favorites are turned down before the core is asked. The callback is then not handed on, so a
    // caller that waits for it must look at the result first.
    return Type != MailType::FAVORITE_MAIL &&
           core_api::GamePlayer_MarkMail(static_cast<int>(Type), CountWithin(array_size, id_array), id_array.data(),
                                         callback);
}

bool SysPluginMail::AddFavoriteMail(int mail_type, uint32_t mail_id, OnRespNotifyCallBack_UInt2 callback) {
    // The box comes as a plain int here and is passed on unchecked, where most other methods take
    // the enum.
    return core_api::GamePlayer_AddFavoriteMail(mail_type, mail_id, callback);
}

bool SysPluginMail::DeleteBattleMailType(uint8_t Type, OnRespNotifyCallBack_Array callback) {
    // Type is a raw byte and not a MailType, so a box value must not be passed here by mistake;
    // the compiler would accept a cast one.
    return core_api::GamePlayer_DeleteBattleMailType(Type, callback);
}

bool SysPluginMail::SendPersonalMail(int64_t target_id, const std::string& title, const std::string& msg,
                                     OnRespNotifyCallBack_Void callback) {
    // The texts go over as C strings, so anything after an embedded zero character is lost. The
    // pointers hold only as long as the caller's strings live unchanged.
    return core_api::GamePlayer_SendPersonalMail(target_id, title.c_str(), msg.c_str(), callback);
}

bool SysPluginMail::SendGuildMail(const std::string& title, const std::string& msg,
                                  OnRespNotifyCallBack_Void callback) {
    return core_api::GamePlayer_SendGuildMail(title.c_str(), msg.c_str(), callback);
}

void SysPluginMail::RegistGetMailInfoEnd(OnRespNotifyCallBack_Void callback) {
    // MailManager registers again after each reconnect, so this has to bear being called
    // repeatedly with the same callback.
    core_api::GamePlayer_RegistGetMailInfoEnd(callback);
}

void SysPluginMail::RegisterOnMailAddNotify(OnMailChangeCallBack notify) {
    core_api::GamePlayer_RegistMailAddNotify(notify);
}

void SysPluginMail::RegisterOnMailRemoveNotify(OnMailChangeCallBack notify) {
    core_api::GamePlayer_RegistMailRemoveNotify(notify);
}

void SysPluginMail::PlayerBaseWarCancelWatch() {
    core_api::GamePlayer_PlayerBaseWarCancelWatch();
}

int SysPluginMail::GetBattleReportAtkShipCount(uint32_t MailID) {
    return core_api::GamePlayer_GetBattleReportAtkShipCount(MailID);
}

Maybe<BattleReport_ShipTypeInfo> SysPluginMail::GetBattleReportAtkShipInfo(uint32_t MailID, int Index) {
    // The core's record goes through CopyRecord, so the caller gets a value of its own and no
    // pointer into the core. Index counts within the list whose length GetBattleReportAtkShipCount
    // gives for the same mail.
    return CopyRecord(core_api::GamePlayer_GetBattleReportAtkShipInfo(MailID, Index));
}

int SysPluginMail::GetBattleReportDefShipCount(uint32_t MailID) {
    return core_api::GamePlayer_GetBattleReportDefShipCount(MailID);
}

Maybe<BattleReport_ShipTypeInfo> SysPluginMail::GetBattleReportDefShipInfo(uint32_t MailID, int Index) {
    // Index belongs to the defender's own list. The supporters' ships have a separate list and
    // count below, so the two must not be mixed.
    return CopyRecord(core_api::GamePlayer_GetBattleReportDefShipInfo(MailID, Index));
}

int SysPluginMail::GetBattleReportSupportDefShipCount(uint32_t MailID) {
    return core_api::GamePlayer_GetBattleReportSupportDefShipCount(MailID);
}

Maybe<BattleReport_ShipTypeInfo> SysPluginMail::GetBattleReportSupportDefShipInfo(uint32_t MailID, int Index) {
    return CopyRecord(core_api::GamePlayer_GetBattleReportSupportDefShipInfo(MailID, Index));
}

int SysPluginMail::GetBattleReportRallyMemberCount(uint32_t MailID) {
    return core_api::GamePlayer_GetBattleReportRallyMemberCount(MailID);
}

Maybe<BattleReport_ShipTypeInfo> SysPluginMail::GetBattleReportRallyMemberShipInfo(uint32_t MailID, int Index) {
    // Its bound is GetBattleReportRallyMemberCount, not the count of the attacker's ships.
    return CopyRecord(core_api::GamePlayer_GetBattleReportRallyMemberShipInfo(MailID, Index));
}

int SysPluginMail::GetBattleReportBuffInfoCount(bool is_atk, uint32_t mail_id) {
    // The attacker and the defender have separate lists, so the same is_atk must go with the count
    // and with each entry read after it.
    return core_api::GamePlayer_GetBattleReportBuffInfoCount(is_atk, mail_id);
}

bool SysPluginMail::GetBattleReportGetBuffInfo(bool is_atk, uint32_t mail_id, int index, int& out_buff_type,
                                               int& out_buff_value) {
    // The core writes straight into the caller's variables. Nothing is set here beforehand, so
    // read them only after a true result.
    return core_api::GamePlayer_GetBattleReportGetBuffInfo(is_atk, mail_id, index, &out_buff_type, &out_buff_value);
}

int SysPluginMail::GetBattleReportCaptainCount(bool is_atk, uint32_t mail_id) {
    return core_api::GamePlayer_GetBattleReportCaptainCount(is_atk, mail_id);
}

int SysPluginMail::GetBattleReportCaptain(bool is_atk, uint32_t mail_id, int index) {
    // Returns the bare number with no sign of success, so keep the index below
    // GetBattleReportCaptainCount for the same side.
    return core_api::GamePlayer_GetBattleReportCaptain(is_atk, mail_id, index);
}

int SysPluginMail::GetStellarWarShipInfoCount(bool is_atk, uint32_t mail_id) {
    return core_api::GamePlayer_GetStellarWarShipInfoCount(is_atk, mail_id);
}

bool SysPluginMail::GetStellarWarShipInfo(bool is_atk, uint32_t mail_id, int index, uint16_t& out_ship_data_id,
                                          uint32_t& out_ship_power) {
    // The two outputs differ in width, 16 and 32 bits, and the core writes through their
    // addresses, so their types must match its own exactly.
    return core_api::GamePlayer_GetStellarWarShipInfo(is_atk, mail_id, index, &out_ship_data_id, &out_ship_power);
}

int SysPluginMail::GetStellarWarScoreInfoCount(bool is_atk, uint32_t mail_id) {
    return core_api::GamePlayer_GetStellarWarScoreInfoCount(is_atk, mail_id);
}

std::string SysPluginMail::GetStellarWarScoreInfo(bool is_atk, uint32_t mail_id, int index, uint32_t& out_score) {
    // One entry comes back in two halves, the text as the result and the score through out_score.
    // CopyText makes the text a string of the caller's own.
    return CopyText(core_api::GamePlayer_GetStellarWarScoreInfo(is_atk, mail_id, index, &out_score));
}

int SysPluginMail::GetStellarWarKillInfoCount(bool is_atk, uint32_t mail_id) {
    return core_api::GamePlayer_GetStellarWarKillInfoCount(is_atk, mail_id);
}

std::string SysPluginMail::GetStellarWarKillInfo(bool is_atk, uint32_t mail_id, int index, uint32_t& out_kill_num) {
    // Built like the score list but counted separately, so its index is bounded by
    // GetStellarWarKillInfoCount.
    return CopyText(core_api::GamePlayer_GetStellarWarKillInfo(is_atk, mail_id, index, &out_kill_num));
}

void SysPluginMail::RegistResBattleReport(OnRespNotifyCallBack_Int callback) {
    core_api::GamePlayer_RegistResBattleReport(callback);
}

Shared<StellarWarReportBase> SysPluginMail::GetStellarWarReport(uint32_t mail_id) {
    // Like the other report getters below, gives an empty result when the core returns no record,
    // so test it before use.
    return Over<StellarWarReportBase>(core_api::GamePlayer_GetStellarWarReport(mail_id));
}

Shared<TransportReport> SysPluginMail::GetTransportReport(uint32_t mail_id) {
    return Over<TransportReport>(core_api::GamePlayer_GetTransportReport(mail_id));
}

Shared<DetectReport> SysPluginMail::GetDetectReport(uint32_t mail_id) {
    return Over<DetectReport>(core_api::GamePlayer_GetDetectReport(mail_id));
}

Shared<GuildMailInfo> SysPluginMail::GetGuildMailInfo(uint32_t mail_id) {
    return Over<GuildMailInfo>(core_api::GamePlayer_GetGuildReport(mail_id));
}

Shared<BackStageMailInfo> SysPluginMail::GetBackStageMailInfo(uint32_t mail_id) {
    return Over<BackStageMailInfo>(core_api::GamePlayer_GetBackStageReport(mail_id));
}

Shared<SystemMailInfo> SysPluginMail::GetSystemMailInfo(uint32_t mail_id) {
    return Over<SystemMailInfo>(core_api::GamePlayer_GetSystemReport(mail_id));
}

Shared<MiningReport> SysPluginMail::GetMiningReport(uint32_t mail_id) {
    return Over<MiningReport>(core_api::GamePlayer_GetMiningReport(mail_id));
}

Shared<PersionalMailInfo> SysPluginMail::GetPersionalMailInfo(uint32_t mail_id) {
    return Over<PersionalMailInfo>(core_api::GamePlayer_GetPersonalMail(mail_id));
}

Shared<BaseWarBattleReportReport> SysPluginMail::GetBaseWarBattleRReport(uint32_t mail_id) {
    // This is the outer report, which lists the ids of its parts. MailManager reads it after a
    // preload to know what to request with GetSubBattleReportMail.
    return Over<BaseWarBattleReportReport>(core_api::GamePlayer_GetBaseWarBattleReportReport(mail_id));
}

Shared<BaseWarBattleReport> SysPluginMail::GetBaseWarBattleReport(uint32_t mail_id) {
    // The next two methods ask the core for this same record and differ only in the proxy put
    // around it. A change to the core call here belongs in all three.
    return Over<BaseWarBattleReport>(core_api::GamePlayer_GetBaseWarBattleReportPlayerMail(mail_id));
}

Shared<BattleReportBase> SysPluginMail::GetBattleReport(uint32_t mail_id) {
    return Over<BattleReportBase>(core_api::GamePlayer_GetBaseWarBattleReportPlayerMail(mail_id));
}

Shared<BaseWarBattleReportPlayerMail> SysPluginMail::GetBaseWarBattleReportPlayerMail(uint32_t mail_id) {
    return Over<BaseWarBattleReportPlayerMail>(core_api::GamePlayer_GetBaseWarBattleReportPlayerMail(mail_id));
}

Shared<BaseWarBattleReportPlayerMailMember> SysPluginMail::GetBaseWarBattleReportPlayerMailMember(uint32_t mail_id) {
    // Reads a different core record from the three methods above, although it takes a mail id as
    // well.
    return Over<BaseWarBattleReportPlayerMailMember>(
        core_api::GamePlayer_GetBaseWarBattleReportPlayerMailMember(mail_id));
}

Shared<BaseWarBattleReportPlayerList> SysPluginMail::GetBaseWarBattleReportPlayerList(uint32_t mail_id) {
    return Over<BaseWarBattleReportPlayerList>(core_api::GamePlayer_GetBaseWarBattleReportPlayerList(mail_id));
}

Shared<BaseWarBattleReportNew> SysPluginMail::GetBaseWarBattleReportNew(uint32_t report_id) {
    // Looked up by the id of a report and not of a mail, so an id from the mail lists does not
    // belong here.
    return Over<BaseWarBattleReportNew>(core_api::GamePlayer_GetBaseWarBattleReportNew(report_id));
}

Shared<BaseWarBattleReportNew> SysPluginMail::GetTutorialBattleReport(uint32_t index) {
    // Gives the same proxy type as GetBaseWarBattleReportNew, so a tutorial battle can be handled
    // by the same code as a real one.
    return Over<BaseWarBattleReportNew>(core_api::GamePlayer_GetTutorialBattleReport(index));
}

void SysPluginMail::HuntingPointWarWatch(uint16_t, uint16_t, uint16_t) {
    // Clears the battle time kept by BattleInterface and makes no call to the core, unlike
    // PlayerBaseWarCancelWatch.
    BattleInterface::m_BattleTime.Clear();
}
