/*
 * Holds the decisions of the universe browser as free functions without state: callers pass in
 * numbers or callbacks and get back a status, a list of conditions or a finished text. Check
 * produces the array that Failed and FailedInWords read, where index i stands for condition i + 1.
 * The wording comes from the text tables, so sentences follow the player's language.
 */
#include "client/galaxy/map_events/universe/UniverseMoveRules.h"

#include <fmt/format.h>

#include <vector>

#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"

namespace UniverseMoveRules {

namespace {

constexpr TextId ID_STR_TIME_LESSTHAN1H{100000011};
constexpr TextId ID_STR_TIME_LESSTHAN1D{100000004};
constexpr TextId ID_STR_TIME_GREATERTHAN1D{100000009};
constexpr TextId kProtectedRefusal{202010012};
constexpr TextId kNotOpen{199000099};
constexpr TextId kMoveErrors{999990000};
/// What each condition needs, from the first.
constexpr TextId kConditionWords[] = {202010030, 202010031, 202010032, 202010033, 202010034, 202010035};
constexpr TextId kLastJoin{202010036};
constexpr TextId kCarryLimit{202010037};
// A zero-based index into Conditions, so this is condition 5.
constexpr size_t kStockCondition = 4;
constexpr int kFirstMoveError = 511;
constexpr int kLastMoveError = 528;
constexpr int kProtectedError = 529;
constexpr int kNewcomerLimits[] = {310, 311};
constexpr uint32_t kHour = 3600;
constexpr uint32_t kDay = 86400;

std::string TwoDigits(uint32_t value) {
    return fmt::format("{:02}", value);
}

}  // namespace

// Both limits are tested at their edge: a density equal to privateDensity is already private,
// while an age equal to publicAge is still protected. With limits 2 and 30, an open map of density
// 1 is protected on day 30 and public on day 31.
ServerState StatusOf(bool open, int density, int ageDays, int privateDensity, int publicAge) {
    if (!open || density >= privateDensity) return ServerState::Private;
    return ageDays > publicAge ? ServerState::Public : ServerState::Protected;
}

Conditions Check(const std::function<bool(int condition, int& result)>& check) {
    Conditions conditions{};
    int result = 0;
    // One question answers two conditions. If it fails with 310, condition 1 counts as met and
    // condition 2 as unmet; with any other result, including an untouched 0, it is the other way
    // round. So at most one of the two is reported.
    if (check(1, result)) {
        conditions[0] = conditions[1] = true;
    } else {
        const bool newcomerLimit = std::ranges::count(kNewcomerLimits, result) > 0;
        conditions[0] = newcomerLimit;
        conditions[1] = !newcomerLimit;
    }
    for (int k = 3; k <= 6; ++k) {
        int ignored = 0;
        conditions.at(static_cast<size_t>(k - 1)) = check(k, ignored);
    }
    return conditions;
}

// With conditions 2 and 5 unmet this gives "2,5".
std::string Failed(const Conditions& conditions) {
    std::string list;
    for (size_t i = 0; i < conditions.size(); ++i) {
        if (conditions[i]) continue;
        if (!list.empty()) list += ',';
        list += std::to_string(i + 1);
    }
    return list;
}

namespace {

/// "a, b and c", in the player's language.
std::string JoinedAsList(const std::vector<std::string>& words) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        // The last joiner goes before the final word only: one word stands alone, and two words
        // get that joiner and no comma.
        if (i > 0) text += i + 1 == words.size() ? Format::GetTextData(kLastJoin) : ", ";
        text += words[i];
    }
    return text;
}

}  // namespace

std::string FailedInWords(const Conditions& conditions, const std::string& stock) {
    std::vector<std::string> words;
    for (size_t i = 0; i < conditions.size(); ++i) {
        if (conditions[i]) continue;
        words.push_back(i == kStockCondition && !stock.empty() ? stock : Format::GetTextData(kConditionWords[i]));
    }
    return JoinedAsList(words);
}

std::string OverCarryLimit(const std::vector<int>& limits, const std::function<int(int kind)>& held) {
    std::vector<std::string> over;
    // limits is read in pairs, and an odd value at the end is ignored. With {1, 500, 2, 300} and
    // 500 and 301 held, only kind 2 is listed, because holding exactly the limit is allowed. The
    // number shown is the limit, not the amount held.
    for (size_t i = 0; i + 1 < limits.size(); i += 2) {
        if (held(limits[i]) <= limits[i + 1]) continue;
        over.push_back(Format::Fill("{0} {1}", Format::ValueFormat(limits[i + 1]),
                                    TableValueFormat::_TableValueFormat_ItemData_Name(limits[i])));
    }
    return over.empty() ? std::string() : Format::Text(kCarryLimit, JoinedAsList(over));
}

// A running cooldown outranks the newcomer's move, which needs both a base level up to
// newcomerLevel and at least one item.
int TextKind(uint32_t cooldownSec, int baseLevel, int newcomerLevel, int newcomerItems) {
    if (cooldownSec != 0) return 3;
    return baseLevel > newcomerLevel || newcomerItems < 1 ? 2 : 1;
}

std::string CoolDownText(uint32_t s) {
    // Each unit is what remains after the larger one: 93784 seconds give 1 day, 02 hours, 03
    // minutes and 04 seconds. Exactly 3600 already takes the form with hours.
    const uint32_t hours = s % kDay / kHour, minutes = s % kHour / 60, seconds = s % 60;
    if (s < kHour) return Format::Text(ID_STR_TIME_LESSTHAN1H, TwoDigits(minutes), TwoDigits(seconds));
    if (s < kDay) return Format::Text(ID_STR_TIME_LESSTHAN1D, TwoDigits(hours), TwoDigits(minutes), TwoDigits(seconds));
    return Format::Text(ID_STR_TIME_GREATERTHAN1D, std::to_string(s / kDay), TwoDigits(hours), TwoDigits(minutes),
                        TwoDigits(seconds));
}

TextId ErrorText(int code) {
    // Codes 511 to 528 each have their own text, found by adding the code to the base id: 511
    // gives 999990511.
    if (code >= kFirstMoveError && code <= kLastMoveError) return kMoveErrors + code;
    return code == kProtectedError ? kProtectedRefusal : kNotOpen;
}

}  // namespace UniverseMoveRules
