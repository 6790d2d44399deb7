/*
 * Turns a system mail's "|"-separated parameters into the texts that the player reads. The
 * constructor splits them once, and the sender, title, content, target and position methods then
 * choose by the mail's row id and the number of parameters which of them fill the row's text.
 * Object, item and activity ids among them are replaced by names from the data tables. A mail that
 * no rule matches shows its row's text unfilled.
 */
#include "client/mail/reports/SystemMailInfo.h"
#include "client/core_bridge/TextId.h"

#include <initializer_list>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/mail/ReportUtil.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/MailEnums.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace {

using Id = core_api::EMailID;

constexpr TextId kUnknownMail{955000111};
constexpr TextId kMapPoint = 100001001;
constexpr int kParamCapacity = 256;

constexpr uint32_t Of(Id id) {
    return static_cast<uint32_t>(id);
}

bool IsOneOf(uint32_t id, std::initializer_list<uint32_t> ids) {
    for (const uint32_t each : ids) {
        if (each == id) return true;
    }
    return false;
}

// Text that is no number becomes 0, which HasObjectRow() refuses, so a malformed object id is
// handled like a missing one.
int ParsedOr0(const std::string& text) {
    return engine::TryParse<int>(text).value_or(0);
}

bool HasObjectRow(int id) {
    // The sign is tested first because the cast would turn -1 into 4294967295. A row whose ID is 0
    // counts as none.
    return id > 0 && DataTableManager::GetObjectData(static_cast<uint32_t>(id)).ID != 0;
}

std::string ObjectName(int id) {
    const Designer_ObjectData& row = DataTableManager::GetObjectData(static_cast<uint32_t>(id));
    return Format::Text(row.NameID, row.LV);
}

std::string ItemName(int id) {
    const Designer_ItemData& row = DataTableManager::GetItemData(static_cast<uint32_t>(id));
    return row.ID != 0 ? Format::GetTextData(row.NameID) : std::string();
}

std::string ActivityName(int id) {
    const Designer_ActivityData& row = DataTableManager::GetActivityData(static_cast<uint32_t>(id));
    // An activity without a row shows its number, where ItemName() would give an empty string.
    return row.ID != 0 ? Format::GetTextData(row.NameID) : std::to_string(id);
}

}  // namespace

// The base is built first, so Param() already has its handle here. The split parameters are not
// refreshed afterwards, while Param() and GetParam() read the record again at each call.
SystemMailInfo::SystemMailInfo(core_api::ReportHandle Ptr) : ReportBase(Ptr), m_Params(engine::Split(Param(), '|')) {
    // Keeps at least one parameter, so a mail with none has ParamsLen() 1 and an empty parameter
    // 0, and passes the `count == 1` tests below.
    if (m_Params.empty()) m_Params.emplace_back();
}

std::string SystemMailInfo::Param() const {
    return Copied(core_api::Repo_SysParamRaw(_handle));
}

std::string SystemMailInfo::GetParamByIndex(int index) const {
    return index >= 0 && index < ParamsLen() ? m_Params[index] : std::string();
}

std::string SystemMailInfo::GetParam() const {
    char text[kParamCapacity] = {};
    return core_api::Repo_SysParam(_handle, text, kParamCapacity) ? std::string(text) : std::string();
}

bool SystemMailInfo::GetItem(int Idx, int& ItemDataID, int& ItemCount) const {
    return core_api::Repo_SysGetItem(_handle, Idx, &ItemDataID, &ItemCount);
}

bool SystemMailInfo::GetMap(int16_t& MapID, int16_t& PosX, int16_t& PosY) const {
    return core_api::Repo_SysGetMap(_handle, &MapID, &PosX, &PosY);
}

bool SystemMailInfo::HasItem() const {
    return core_api::Repo_SysHasItem(_handle);
}

int SystemMailInfo::Number(int index) const {
    return ParsedOr0(GetParamByIndex(index));
}

// Reads three parameters in a row as map, x and y: for "X|2|30|40", `first` 1 gives map 2 and cell
// 30, 40. Missing ones read as 0.
std::string SystemMailInfo::CoordinateText(int first) const {
    return ReportUtil::GetMapCoordStr(Number(first), Number(first + 1), Number(first + 2));
}

std::string SystemMailInfo::MapPointText() const {
    const int map = Number(0);
    // On map 0 the coordinates are shown as they stand; on another map they are converted first.
    const Point point = map == 0 ? Point{Number(1), Number(2)} : Format::GetMapBigPoint(map, Number(1), Number(2));
    return Format::Text(kMapPoint, point.x, point.y);
}

// Replaces each occurrence of the raw parameter in the finished text by its formatted number. With
// raw "15000" and text "You got 15000 points", the pattern becomes "You got {0} points" and is
// then filled with 15000 as ValueFormat() writes it.
std::string SystemMailInfo::RegroupedNumber() const {
    const std::string raw = Param();
    std::string text = GetParam();
    // An empty search string is found at every position without moving `at` on, so the loop below
    // would not end.
    if (raw.empty()) return text;
    std::string pattern;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(raw, at);
        pattern += text.substr(at, found == std::string::npos ? std::string::npos : found - at);
        if (found == std::string::npos) break;
        pattern += "{0}";
        // Continues behind the match, so no digit is used for two matches.
        at = found + raw.size();
    }
    return Format::Fill(pattern, Format::ValueFormat(ParsedOr0(raw)));
}

std::string SystemMailInfo::GetSender() const {
    if (!m_SysMailData) return Format::GetTextData(kUnknownMail);
    if (MailDataID() == Of(Id::SYSTEM_VIP_REWARD)) {
        // The arguments are passed as a view, so the string needs a named array that lives through
        // the call.
        const std::string target[] = {GetTargetName()};
        return GetMailDataSerder(target);
    }
    return GetMailDataSerder({});
}

std::string SystemMailInfo::GetTargetName() const {
    const uint32_t id = MailDataID();
    const int count = ParamsLen();
    // Here parameter 0 is not the target: parameter 4 holds an object id, and without a row for it
    // the name is empty.
    if (id == 523 && count == 5 && HasObjectRow(Number(4))) return ObjectName(Number(4));
    if (IsOneOf(id, {521, 522, 531, 532})) return GetParamByIndex(0);
    if (id == Of(Id::SYSTEM_OCCUPY_REWARD) && count == 1 && HasObjectRow(Number(0))) return ObjectName(Number(0));
    // These mails hold map, x, y and then the target, so "1|20|30|X" gives X here and cell 20, 30
    // of map 1 in GetPos().
    if (IsOneOf(id, {Of(Id::SYSTEM_RAVEN_RESOURCES), Of(Id::SYSTEM_LOST_RESOURCES)}) && count == 4) {
        return GetParamByIndex(3);
    }
    if (IsOneOf(id, {Of(Id::SYSTEM_ACTION_POINT_RETURN), Of(Id::SYSTEM_VIP_REWARD)}) && count == 1) {
        return GetParamByIndex(0);
    }
    return {};
}

std::string SystemMailInfo::GetPos() const {
    const uint32_t id = MailDataID();
    const int count = ParamsLen();
    if (IsOneOf(id, {Of(Id::SYSTEM_RAVEN_RESOURCES), Of(Id::SYSTEM_LOST_RESOURCES)}) && count >= 3) {
        return CoordinateText(0);
    }
    // These rows hold another value in parameter 0, so the cell starts at 1.
    if (IsOneOf(id, {521, 522, 523, 531, 532}) && count >= 4) return CoordinateText(1);
    return {};
}

std::string SystemMailInfo::GetListTitle() const {
    if (!m_SysMailData) return Format::GetTextData(kUnknownMail);
    const uint32_t id = MailDataID();
    if (id == Of(Id::SYSTEM_CASH)) {
        const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(core_api::Repo_SysCashItemID(_handle));
        // Without the pack the title is shown unfilled, with any placeholder still in it.
        if (!pack) return GetMailDataTitle({});
        const std::string name[] = {Format::GetTextData(pack->m_NameID)};
        return GetMailDataTitle(name);
    }
    if (id == Of(Id::GUILD_DISMISS)) return GetParam();
    if (IsOneOf(id, {Of(Id::SYSTEM_BATTLE_REWARD), Of(Id::SYSTEM_ALIEN_BATTLE_REWARD)}) && ParamsLen() == 4 &&
        HasObjectRow(Number(3))) {
        const std::string name[] = {ObjectName(Number(3))};
        return GetMailDataTitle(name);
    }
    if (id == 523) {
        // An empty name is still passed as an argument, so the title is filled with nothing
        // instead of showing its placeholder.
        const std::string name[] = {ParamsLen() > 4 && HasObjectRow(Number(4)) ? ObjectName(Number(4)) : ""};
        return GetMailDataTitle(name);
    }
    return GetMailDataTitle({});
}

// The rules are tried from the top and the first match returns. Most also need an exact number of
// parameters; a mail that fails that test falls through to the unfilled text at the end.
std::string SystemMailInfo::GetMailContent() const {
    const uint32_t id = MailDataID();
    const int count = ParamsLen();
    const auto filled = [this](std::initializer_list<std::string> args) {
        // Copied into a vector because GetMailDataContent() takes a view, which needs the strings
        // to stay alive until it returns.
        const std::vector<std::string> list(args);
        return GetMailDataContent(list);
    };
    const auto p = [this](int index) { return GetParamByIndex(index); };
    if (IsOneOf(id, {511, 512, 513, 514})) return filled({count == 1 ? p(0) : ""});
    // The text takes the cell before the name, the reverse of the parameters' order: "X|2|30|40"
    // fills {0} with the cell and {1} with X.
    if (IsOneOf(id, {521, 522, 531, 532}) && count == 4) return filled({CoordinateText(1), p(0)});
    if (id == 523) return filled({GetPos(), GetTargetName(), p(0)});
    if (IsOneOf(id, {Of(Id::RANKING_REWARD_PERSONAL), Of(Id::RANKING_REWARD_GUILD)}) && count >= 2) {
        return filled({ActivityName(Number(0)), p(1)});
    }
    if (id == Of(Id::ACTIVITY_ITEM_RECYCLE) && count == 3) {
        return filled({Format::GetTextData(Number(0)), ItemName(Number(1)), p(2)});
    }
    if (id == Of(Id::ACTIVITY_ITEM_RECYCLE_2) && count == 5) {
        // Two items with their counts: parameters 1 and 2 are the first pair, 3 and 4 the second.
        return filled({Format::GetTextData(Number(0)), ItemName(Number(1)), p(2), ItemName(Number(3)), p(4)});
    }
    if (id == Of(Id::SYSTEM_CASH)) return GetParam();
    if (IsOneOf(id, {Of(Id::SYSTEM_REPAIRER), Of(Id::SYSTEM_ACTION_POINT_RETURN)})) return RegroupedNumber();
    // The whole raw string is one argument here, even if it holds a "|".
    if (id == Of(Id::SYSTEM_VIP_REWARD)) return filled({Param()});
    if (IsOneOf(id,
                {Of(Id::SYSTEM_BATTLE_REWARD), Of(Id::SYSTEM_ALIEN_BATTLE_REWARD), Of(Id::SYSTEM_ALIEN_KS_REWARD)}) &&
        count == 4 && HasObjectRow(Number(3))) {
        // Parameters 0 to 2 are the map point and 3 is the object.
        return filled({MapPointText(), ObjectName(Number(3))});
    }
    if (id == Of(Id::SYSTEM_OCCUPY_REWARD) && count == 1 && HasObjectRow(Number(0))) {
        return filled({ObjectName(Number(0))});
    }
    return GetMailDataContent({});
}

std::string SystemMailInfo::GetDetailContent() const {
    StrBuilder.clear();
    if (m_SysMailData) StrBuilder += "Time : " + std::to_string(Time()) + "\n";
    AppendParamDetail(GetParam(), Param(),
                      [this](int index, int& item, int& count) { return GetItem(index, item, count); });
    return StrBuilder;
}
