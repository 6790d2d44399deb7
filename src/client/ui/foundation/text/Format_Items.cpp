/*
 * Sorts items into families by resource type and writes the short value shown for them. The value
 * methods first resolve the item's m_Value1 as a buff id through BuffOf; each decides for itself
 * what to show when there is no such buff. They do not check the family, so the caller picks the
 * method that suits the item.
 */
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Checked.h"

using engine::Concat;

namespace {

// A speed-up's length on its icon.
constexpr TextId kShortDays{100000005}, kShortHours{100000006}, kShortMinutes{100000010}, kShortSeconds{100000008};

bool IsOfType(const ItemData& item, std::initializer_list<int> resourceTypes) {
    return std::ranges::find(resourceTypes, item.m_ResourceType) != resourceTypes.end();
}

Maybe<BuffData> BuffOf(const ItemData& item) {
    return SysPluginBuff::FuncGameData_GetBuffData(item.m_Value1);
}

}  // namespace

bool Format::IsExchangeType(const ItemData& item) {
    return IsOfType(item, {11, 12, 13, 14, 15, 16, 17, 18, 19, 26, 27, 71, 72});
}

bool Format::IsBattleBuffType(const ItemData& item) {
    return IsOfType(item, {51, 52, 251});
}

bool Format::IsHomeBuffType(const ItemData& item) {
    return IsOfType(item, {54, 55, 56});
}

bool Format::IsSpeedUpType(const ItemData& item) {
    return IsOfType(item, {29, 31, 32, 33, 34, 35, 36, 37, 38, 49});
}

std::string Format::CovertExchangeValue(const ItemData& item) {
    const Maybe<BuffData> buff = BuffOf(item);
    // m_Value1 has two readings: the id of a buff whose result value is shown or, when no buff has
    // that id, the amount itself.
    return ValueToSIPrefix(buff ? engine::ToInt<int64_t>(buff->m_ResultTypeValue1) : item.m_Value1);
}

std::string Format::CovertSpeedUpValue(const ItemData& item) {
    const Maybe<BuffData> buff = BuffOf(item);
    if (!buff) return "";
    // Continue type 1 keeps the length in m_ContinueValue; with other types the result value holds
    // the seconds.
    const float seconds = buff->m_ContinueType == 1 ? buff->m_ContinueValue : buff->m_ResultTypeValue1;
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
    const auto in = [](TextId unit, auto count) { return Fill(GetTextData(unit), count); };
    // Only the largest unit is written, and a single day or hour is given in the next smaller one:
    // 172800 seconds read as 2 days, 86400 as 24 hours, 3600 as 60 minutes.
    if (span.Days() != 0) return span.Days() == 1 ? in(kShortHours, 24) : in(kShortDays, span.Days());
    if (span.Hours() != 0) return span.Hours() == 1 ? in(kShortMinutes, 60) : in(kShortHours, span.Hours());
    return span.Minutes() != 0 ? in(kShortMinutes, span.Minutes()) : in(kShortSeconds, engine::ToInt<int64_t>(seconds));
}

std::string Format::ConvertBattleBuffValue(const ItemData& item) {
    const Maybe<BuffData> buff = BuffOf(item);
    return buff ? Percent(buff->m_ResultTypeValue1, kDecimalsAsNeeded) : "";
}

std::string Format::GetCashValue(int cashDataID) {
    return std::to_string(DataTableManager::GetCashData(cashDataID).Diamond);
}
