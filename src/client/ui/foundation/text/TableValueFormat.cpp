/*
 * Fills the placeholders of table texts with values from buff and item records. An item's name or
 * description goes through ItemText, which either delegates to the item's buff or puts one amount
 * into the item's own text. Buff texts end in FillBuffText, where CovertValue writes each number
 * by the conversion rule stored beside it. Missing items and skills give an empty text.
 */
#include "client/ui/foundation/text/TableValueFormat.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/base/Strings.h"

using engine::ToInt;

namespace {

// These numbers are the rules found in m_ConversionType; 0 and unlisted values take the default
// branch of CovertValue.
enum Conversion { kDuration = 1, kLargeNumber, kPercentage };

constexpr int kSkillBuff = 48101;
constexpr int kLordExperienceItem = 71;
constexpr int kSecondBuffItem = 131;
constexpr int kFourthValueItem = 141;

bool IsNamedAfterItsBuff(int resourceType) {
    return (resourceType >= 11 && resourceType <= 60) || resourceType == 161 ||
           (resourceType >= 251 && resourceType <= 280);
}

// The member pointer selects which text id of the buff to use, so names and descriptions share one
// path.
std::string BuffText(int buffId, int BuffData::* text) {
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffId);
    return buff ? TableValueFormat::_TableValueFormat_BuffData(buffId, (*buff).*text) : "";
}

std::string ItemText(int itemId, int ItemData::* ownText, int BuffData::* buffText) {
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemId);
    if (!item) return "";
    // Comes before the item's own text is read: for these types m_Value1 is a buff id, and the
    // buff supplies both the wording and the numbers.
    if (IsNamedAfterItsBuff(item->m_ResourceType)) return BuffText(item->m_Value1, buffText);

    const TextId text = (*item).*ownText;
    const auto withAmount = [text](int amount) { return Format::Text(text, Format::ValueFormat(amount)); };
    switch (item->m_ResourceType) {
        case kSecondBuffItem: return BuffText(item->m_Value2, buffText);
        case kLordExperienceItem: return withAmount(item->m_Value1);
        case ResourceType::SPECIAL_CAPTAIN_EXP: return withAmount(TableValueFormat::CaptainExpOfItem()(itemId));
        case kFourthValueItem: return withAmount(item->m_Value4);
        default: return Format::GetTextData(text);
    }
}

std::string WholeOr(std::string_view fractionPattern, float value) {
    // The value counts as fractional only if its printed form has a point and it is not whole:
    // 12.5 uses the pattern, 12 goes through ValueFormat.
    const bool hasFraction = engine::Contains(engine::ToText(value), ".") && value != std::trunc(value);
    return hasFraction ? engine::ToText(value, fractionPattern) : Format::ValueFormat(ToInt(value));
}

}  // namespace

// A shared hook, called with the item id for SPECIAL_CAPTAIN_EXP items, whose amount is not read
// from the record.
Upcall<int(int)>& TableValueFormat::CaptainExpOfItem() {
    static Upcall<int(int)> exp;
    return exp;
}

std::string TableValueFormat::_TableValueFormat_BuffData(int BuffID, TextId formatTextID) {
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(BuffID);
    // Without the buff the text is returned unfilled, with any placeholders still in it.
    return buff ? FillBuffText(*buff, formatTextID) : Format::GetTextData(formatTextID);
}

std::string TableValueFormat::FillBuffText(const BuffData& buff, TextId formatTextID) {
    const std::array<int, 4>& rules = buff.m_ConversionType;
    // Placeholders {0} to {3} are the continue value, the two result values and the probability,
    // each paired with the rule at the same index.
    return Format::Text(formatTextID, CovertValue(buff.m_ContinueValue, rules[0]),
                        CovertValue(buff.m_ResultTypeValue1, rules[1]), CovertValue(buff.m_ResultTypeValue2, rules[2]),
                        CovertValue(static_cast<float>(buff.m_Probability), rules[3]));
}

std::string TableValueFormat::_TableValueFormat_ItemData_Name(int itemID) {
    return ItemText(itemID, &ItemData::m_NameID, &BuffData::m_NameID);
}

std::string TableValueFormat::_TableValueFormat_ItemData_Description(int itemID) {
    return ItemText(itemID, &ItemData::m_DescriptionID, &BuffData::m_DescriptionID);
}

std::string TableValueFormat::_TableValueFormat_SkillData_Description(int SkillID) {
    // The skill id only decides whether there is a text; the text itself belongs to the fixed
    // buff.
    return SysPluginData::GetSkillData(SkillID) ? BuffText(kSkillBuff, &BuffData::m_DescriptionID) : "";
}

std::string TableValueFormat::GetTimeSplit(int timeSeconds, int type) {
    struct Unit {
        int seconds;
        TextId text;
    };
    Unit unit{1, 100000008};
    // Runs from small to large, so the last unit exceeded wins. The comparison is strict: 3600
    // stays 60 minutes, while 3601 becomes 1 hour.
    for (const Unit larger : {Unit{60, 100000007}, Unit{3600, 100000006}, Unit{86400, 100000005}}) {
        if (timeSeconds > larger.seconds) unit = larger;
    }
    const int count = timeSeconds / unit.seconds;
    // Type 1 adds the unit's wording; other types return the bare count, as CovertValue requests.
    return type == 1 ? Format::Text(unit.text, count) : std::to_string(count);
}

std::string TableValueFormat::CovertValue(float value, int type) {
    switch (type) {
        case kDuration: return GetTimeSplit(ToInt(value), 0);
        case kLargeNumber:
            // Shortening starts at 10000; smaller values keep their fraction.
            return value >= 10000 ? Format::ValueToSIPrefix(ToInt<int64_t>(value)) : WholeOr(".00", value);
        // The table value is divided by 100 first, so 2500 reaches Percent as 25.
        case kPercentage: return Format::Percent(Format::floatFormat(value / 100, 2), 2);
        default: return WholeOr("0.00", value);
    }
}
