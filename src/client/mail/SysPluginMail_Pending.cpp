/*
 * Answers four proxy getters whose proxies are still to be written. Each asks the core whether the
 * mail is of its kind. If it is, NotBuilt is called with the proxy's name; in either case a getter
 * that returns gives an empty pointer, so callers must test the result, as the troop list of the
 * battle statistics does.
 */
#include "client/mail/SysPluginMail.h"
#include "core_api/Mail.h"
#include "platform/base/NotBuilt.h"

// Each getter moves to SysPluginMail.cpp when its proxy is written.

Shared<BaseWarBattleReportReport> SysPluginMail::GetBaseWarBattleRReport(uint32_t mail_id) {
    if (core_api::GamePlayer_GetBaseWarBattleReportReport(mail_id)) NotBuilt("BaseWarBattleReportReport");
    return {};
}

Shared<BaseWarBattleReportPlayerMail> SysPluginMail::GetBaseWarBattleReportPlayerMail(uint32_t mail_id) {
    if (core_api::GamePlayer_GetBaseWarBattleReportPlayerMail(mail_id)) NotBuilt("BaseWarBattleReportPlayerMail");
    return {};
}

Shared<BaseWarBattleReportPlayerMailMember> SysPluginMail::GetBaseWarBattleReportPlayerMailMember(uint32_t mail_id) {
    if (core_api::GamePlayer_GetBaseWarBattleReportPlayerMailMember(mail_id))
        NotBuilt("BaseWarBattleReportPlayerMailMember");
    return {};
}

Shared<BaseWarBattleReportPlayerList> SysPluginMail::GetBaseWarBattleReportPlayerList(uint32_t mail_id) {
    if (core_api::GamePlayer_GetBaseWarBattleReportPlayerList(mail_id)) NotBuilt("BaseWarBattleReportPlayerList");
    return {};
}
