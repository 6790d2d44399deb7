/*
 * Reads a base battle report from the core, builds its list texts and fetches its accounts one at
 * a time. GetSubBaseReport notes the index and callback, registers with the mail manager and asks
 * for the mail; GetMailInfoEndCB then unregisters, looks the record up and passes it on. Both work
 * on the same TempGetIdx and m_CB, which is why only one request can be pending. Title and
 * description are built anew from the outcome, mail data row and object type at each call.
 */
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/core_bridge/TextId.h"

#include <vector>

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/mail/MailManager.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/MailEnums.h"
#include "core_api/enums/ObjectType.h"

namespace {

using Id = core_api::EMailID;

constexpr TextId kLost{204002002};
constexpr TextId kWon{204002001};
constexpr TextId kUndecided{509040004};
constexpr TextId kNoRow{955000113};
// The object row that names a player's base in TargetObjName, whatever data id the report carries.
constexpr int kBaseRow = 1;

std::string Filled(TextId format, std::initializer_list<std::string> args) {
    const std::vector<engine::FormatArg> list(args.begin(), args.end());
    return Format::FillList(Format::GetTextData(format), list);
}

}  // namespace

uint32_t BaseWarBattleReportReport::ReportIdCnt() const {
    return core_api::Repo_BaseWarRReportReportIdCnt(_handle);
}

uint32_t BaseWarBattleReportReport::GetReportId(uint32_t Idx) const {
    return core_api::Repo_BaseWarRReportReportId(_handle, Idx);
}

bool BaseWarBattleReportReport::HasReportId(uint32_t reportId) const {
    // Only this report's own ids are searched, not those of the report that NextMailID leads to.
    const uint32_t count = ReportIdCnt();
    for (uint32_t i = 0; i < count; ++i) {
        if (GetReportId(i) == reportId) return true;
    }
    return false;
}

int BaseWarBattleReportReport::BattleKey() const {
    if (ReportIdCnt() == 0) return 0;
    // Only the first account is asked, so the key stays 0 while that one cannot be read, even if a
    // later one can.
    const Shared<BaseWarBattleReportPlayerMail> account =
        SysPluginMail::GetBaseWarBattleReportPlayerMail(GetReportId(0));
    return account ? account->BattleKey() : 0;
}

uint32_t BaseWarBattleReportReport::NextMailID() const {
    return core_api::Repo_BaseWarRReportNextMailId(_handle);
}

uint32_t BaseWarBattleReportReport::MailType() const {
    return core_api::Repo_BaseWarRReportMailType(_handle);
}

int BaseWarBattleReportReport::ObjType() const {
    return core_api::Repo_BaseWarRReportObjType(_handle);
}

int BaseWarBattleReportReport::WinOrLose() const {
    return core_api::Repo_BaseWarRReportWinOrLose(_handle);
}

bool BaseWarBattleReportReport::IsAttack() const {
    return core_api::Repo_BaseWarRReportIsAttack(_handle);
}

int BaseWarBattleReportReport::ObjDataId() const {
    return static_cast<int>(core_api::Repo_BaseWarRReportObjDataId(_handle));
}

std::string BaseWarBattleReportReport::TargetName() const {
    return Copied(core_api::Repo_BaseWarRReportTargetName(_handle));
}

std::string BaseWarBattleReportReport::TargetObjName() const {
    const int type = ObjType();
    // These types are shown with their level, so their name text is filled in with m_LV; the
    // others below use the plain name. A missing row gives an empty string either way.
    if (type == ObjectType::BARBARIAN || type == ObjectType::BARBARIAN_BASE || type == ObjectType::STAR_CICLE) {
        const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(ObjDataId());
        return row ? Format::Text(row->m_NameID, row->m_LV) : std::string();
    }
    return GetObjectDataName(type == ObjectType::PLAYER_BASE ? kBaseRow : ObjDataId());
}

std::string BaseWarBattleReportReport::GetObjectDataName(int objDataId) {
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(objDataId);
    return row ? Format::GetTextData(row->m_NameID) : std::string();
}

Action<> BaseWarBattleReportReport::Handler() {
    // Adding and removing both build the delegate here, so they name the same object and method.
    // The report must already be owned by a shared pointer.
    return {Shared<BaseWarBattleReportReport>(shared_from_this()), &BaseWarBattleReportReport::GetMailInfoEndCB};
}

void BaseWarBattleReportReport::GetSubBaseReport(uint32_t Idx, GetBaseReportCallback CB) {
    // Idx counts within this report's own list. Past its end the callback gets none at once, and a
    // pending request is left alone.
    if (Idx >= ReportIdCnt()) return CB({});
    // Index, registration and callback are all set before the request, because GetMailInfoEndCB
    // may run before this method returns.
    TempGetIdx = Idx;
    MailManager::Instance().AddGetMailInfoEndCB(Handler());
    m_CB = std::move(CB);
    std::vector<uint32_t> ids{GetReportId(Idx)};
    // The continuation rides along once: the first request of such a report asks for two mails,
    // later ones for one. The callback still gets only the account.
    if (NextMailID() != 0 && !bGetNextMail) {
        ids.push_back(NextMailID());
        bGetNextMail = true;
    }
    const int count = static_cast<int>(ids.size());
    // When nothing was sent no notice is due, so the handler answers now with what the core
    // already holds.
    if (!SysPluginMail::GetMail(SysPluginMail::MailType::BATTLE_REPORT, count, ids, nullptr)) GetMailInfoEndCB();
}

void BaseWarBattleReportReport::GetMailInfoEndCB() {
    // Look the record up before the callback runs, since a callback that asks for another account
    // overwrites TempGetIdx.
    const Shared<ReportBase> record = SysPluginMail::GetBaseWarBattleReport(GetReportId(TempGetIdx));
    // Let go first, so that a callback that asks for the next one is heard.
    MailManager::Instance().RemoveGetMailInfoEndCB(Handler());
    // m_CB is emptied before the call, so that a callback stored by a nested request is not wiped
    // afterwards.
    std::exchange(m_CB, {})(record);
}

std::string BaseWarBattleReportReport::GetListTitle() const {
    const int outcome = WinOrLose();
    return Format::GetTextData(outcome == 1 ? kLost : outcome == 2 ? kWon : kUndecided);
}

std::string BaseWarBattleReportReport::GetListDescription() const {
    const Maybe<SystemMailData> row = SysPluginData::GetSystemMailData(static_cast<int>(MailDataID()));
    // Without a row there is no title format, so the mail data id is shown after a fixed text.
    if (!row) return Format::GetTextData(kNoRow) + std::to_string(MailDataID());
    const TextId format = row->m_MailTitleID;
    const int type = ObjType();
    switch (static_cast<Id>(MailDataID())) {
        case Id::REPORT_TROOP_FIGHT:
            // Players' bases and troops go by the target's name, other objects by their name from
            // the design data.
            return Filled(format, {type == ObjectType::PLAYER_BASE || type == ObjectType::TROOP ? TargetName()
                                                                                                : TargetObjName()});
        case Id::REPORT_GUILD_FIGHT: return Filled(format, {TargetName(), TargetObjName()});
        case Id::REPORT_ATTACK_NPC_OBJECT: return Filled(format, {TargetObjName()});
        // The object comes first and the other party second, the reverse of REPORT_GUILD_FIGHT;
        // swapping them would fill the wrong places in the text. The braces keep `first` out of
        // the default case, which could not be jumped to past its initialisation.
        case Id::REPORT_BE_ATTACKED: {
            std::string first = type == ObjectType::PLAYER_BASE ? GetObjectDataName(ObjDataId()) : std::string();
            // Reached for types other than a player's base, and for a base whose own row gives no
            // name; the latter then falls back to row kBaseRow.
            if (first.empty()) first = TargetObjName();
            return Filled(format, {first, TargetName()});
        }
        default: return Format::GetTextData(format);
    }
}

std::string BaseWarBattleReportReport::GetDetailContent() const {
    // The buffer outlives the call, so text from an earlier call has to go first.
    StrBuilder.clear();
    StrBuilder += "ReportIdCnt:" + std::to_string(ReportIdCnt()) + "\n";
    StrBuilder += "===========\n";
    for (uint32_t i = 0; i < ReportIdCnt(); ++i) StrBuilder += "ReportId:" + std::to_string(GetReportId(i)) + "\n";
    return StrBuilder;
}
