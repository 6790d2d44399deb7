/*
 * Gives every kind of report its common fields and texts. The constructor looks up the designer
 * row once and keeps it, while the id, time and type are read from the record at each call, or
 * replaced by fallbacks when there is none. Sender, title and content all go from a text id of
 * that row through one fill helper, which subclasses reach with their own arguments.
 */
#include "client/mail/reports/ReportBase.h"

#include <vector>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/mail/ReportUtil.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"

namespace {

// An id of 0 or less gives an empty string. Without arguments the text comes back as stored,
// placeholders included: "Gift for {0}" stays so, while one argument "X" makes it "Gift for X". An
// empty string still counts as an argument.
std::string Filled(TextId id, ReportBase::Args args) {
    if (id <= 0) return {};
    const std::string& text = Format::GetTextData(id);
    return args.empty() ? text : Format::FillList(text, std::vector<engine::FormatArg>(args.begin(), args.end()));
}

}  // namespace

ReportBase::ReportBase(core_api::ReportHandle record) : IsSetted(record != nullptr), _handle(record) {
    // MailDataID() reads both `IsSetted` and `_handle`, so the lookup has to wait until the
    // initialisers have set them. Without a record no row is looked up, not even for
    // `TestMailDataId`.
    if (IsSetted) m_SysMailData = SysPluginData::GetSystemMailData(static_cast<int>(MailDataID()));
}

uint32_t ReportBase::ID() const {
    return IsSetted ? core_api::Repo_ReportID(_handle) : 0;
}

uint32_t ReportBase::Time() const {
    return IsSetted ? core_api::Repo_ReportTime(_handle) : 0;
}

uint16_t ReportBase::Type() const {
    return IsSetted ? core_api::Repo_Type(_handle) : CustomizeType;
}

uint32_t ReportBase::MailDataID() const {
    return IsSetted ? core_api::Repo_MailDataID(_handle) : TestMailDataId;
}

void ReportBase::SetMailDataID(uint32_t id) {
    if (IsSetted) core_api::Repo_SetMailDataID(_handle, id);
}

std::string ReportBase::GetMailDataSerder(Args args) const {
    return Filled(m_SysMailData.Or({}).m_SenderID, args);
}

std::string ReportBase::GetMailDataTitle(Args args) const {
    return Filled(m_SysMailData.Or({}).m_MailTitleID, args);
}

std::string ReportBase::GetMailDataContent(Args args) const {
    return Filled(m_SysMailData.Or({}).m_TextID, args);
}

std::string ReportBase::GetIconSpriteName() const {
    return m_SysMailData.Or({}).m_Icon;
}

std::string ReportBase::GetBannerSpriteName() const {
    return m_SysMailData.Or({}).m_Banner;
}

std::string ReportBase::MailDate() const {
    return Format::SecodsFormat_Mail(Time());
}

std::string ReportBase::KeptFor() const {
    return ReportUtil::GetDeadlineStr(static_cast<int>(Time()));
}

std::string ReportBase::PosOf(CellEntry& entry) const {
    // Zeroed because the entry may write nothing, and the values are read either way.
    int16_t map = 0;
    int16_t x = 0;
    int16_t y = 0;
    entry(_handle, &map, &x, &y);
    return ReportUtil::GetPosStr(map, x, y);
}

// Appends only: the caller empties the buffer first and may put lines of its own before these.
void ReportBase::AppendParamDetail(const std::string& shown, const std::string& raw, const ItemReader& item) const {
    constexpr int kItemSlots = 10;
    if (m_SysMailData) {
        StrBuilder += "MailDatam_SenderID : " + std::to_string(m_SysMailData->m_SenderID) + "\n";
        // The qualified call skips a subclass's override, so the row's text is shown with its
        // placeholders unfilled.
        StrBuilder += ReportBase::GetMailDataSerder({}) + "\n";
        StrBuilder += "MailDatam_m_MailTitleID : " + std::to_string(m_SysMailData->m_MailTitleID) + "\n";
        StrBuilder += ReportBase::GetMailDataTitle({}) + "\n";
        StrBuilder += "MailDatam_m_TextID : " + std::to_string(m_SysMailData->m_TextID) + "\n";
        StrBuilder += ReportBase::GetMailDataContent({}) + "\n\n";
    }
    StrBuilder += "MailDataID : " + std::to_string(MailDataID()) + "\n";
    StrBuilder += "param : " + shown + "\n";
    int id = 0;
    int count = 0;
    // Stops at the first slot that the reader refuses, so an item behind a gap is not listed.
    // Slots count from 0 but are labelled from 1.
    for (int i = 0; i < kItemSlots && item(i, id, count); ++i) {
        StrBuilder += "Item" + std::to_string(i + 1) + ":" + std::to_string(id) + "," + std::to_string(count) + "\n";
    }
    StrBuilder += "Param : " + raw + "\n";
    StrBuilder += "GetParam : " + shown;
}
