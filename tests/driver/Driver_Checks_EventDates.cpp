#include <ctime>
#include <optional>
#include <regex>

#include "client/core_bridge/SysPlugin.h"
#include "client/ui/foundation/text/Format.h"

#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"

namespace {

constexpr std::int64_t kDay = 24 * 3600;
/// A countdown is read to the second, and a look may fall between its tick and the clock's.
constexpr std::int64_t kSlack = 60;

std::optional<std::int64_t> Midnight(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return {};
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    return static_cast<std::int64_t>(timegm(&parts));
}

std::string UtcText(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min);
}

/// The first second of each date that a period shows, year first ("2026/01/05") or last ("05.01.2026").
std::vector<std::int64_t> DatesIn(const std::string& text) {
    static const std::regex date(R"((\d{1,4})[/.\-](\d{1,2})[/.\-](\d{1,4}))");
    std::vector<std::int64_t> dates;
    for (std::sregex_iterator it(text.begin(), text.end(), date), end; it != end; ++it) {
        const int first = std::stoi((*it)[1]), second = std::stoi((*it)[2]), third = std::stoi((*it)[3]);
        const std::optional<std::int64_t> day =
            (*it)[1].length() == 4 ? Midnight(first, second, third) : Midnight(third, second, first);
        if (day) dates.push_back(*day);
    }
    return dates;
}

/// The seconds that a countdown's text ends with: "5d 11:59:55", "5j 11:59:55", "11:59:55" or "59:55".
std::optional<std::int64_t> SecondsLeftIn(const std::string& text) {
    static const std::regex countdown(R"((?:(\d+)\D*\s+)?(?:(\d+):)?(\d+):(\d+)\s*$)");
    std::smatch found;
    if (!std::regex_search(text, found, countdown)) return {};
    const auto part = [&](int index) { return found[index].matched ? std::stoll(found[index]) : 0LL; };
    return ((part(1) * 24 + part(2)) * 60 + part(3)) * 60 + part(4);
}

}  // namespace

void Driver::ExpectEventDates() {
    constexpr TextId kTimeLeft{100000014};
    static const std::string timeLeft = Format::GetTextData(kTimeLeft);
    const std::int64_t now = SysPlugin::GetServerTime();
    for (const Ref<Node>& node : ActiveNodes()) {
        if (node->Name() != "Lbl_ActivityPeriod" || !IsShown(node) || !node->Parent()) continue;
        const Ref<Node> remaining = node->Parent()->Child("Lbl_ActivityRemainingTime");
        if (!remaining || !IsShown(remaining)) continue;
        const std::string period = TextOf(node), left = TextOf(remaining);
        // Only a running event's countdown says when it stops counting; the reward time after it is a time of its own.
        if (timeLeft.empty() || !left.starts_with(timeLeft)) continue;
        const std::vector<std::int64_t> dates = DatesIn(period);
        const std::optional<std::int64_t> seconds = SecondsLeftIn(left);
        if (dates.size() != 2 || !seconds) continue;
        const std::int64_t end = now + *seconds, shownEnd = dates[1] + kDay;
        if (now + kSlack < dates[0] || end > shownEnd + kSlack || end < shownEnd - kSlack)
            Fail(fmt::format(
                "an event shows \"{}\" and \"{}\": it counts until {} UTC, where its dates say until {} UTC", period,
                left, UtcText(end), UtcText(shownEnd)));
    }
}
