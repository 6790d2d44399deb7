/*
 * Turns server times and map cells into the texts that mails and reports show. Times pass through
 * Local to become calendar parts, and Format arranges them in the player's language. Deadline and
 * expiry share SecondsLeft, so both count from the same server clock.
 */
#include "client/mail/ReportUtil.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/mail/reports/ReportBase.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/MailEnums.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/DateTime.h"

namespace {

constexpr TextId kDaysKept{327}, kLastDayKept{3270001};
constexpr TextId kDay{100000017};
constexpr TextId kCoordinates{100001001};
constexpr int64_t kSecondsInDay = 86'400;

engine::DateTime Local(uint32_t time) {
    return SysPlugin::Int2DateTime(static_cast<int>(time));
}

int64_t SecondsLeft(int64_t time) {
    // Works in 64 bits, so adding the keeping time to a late time cannot overflow an int.
    return time + core_api::kMailShownSeconds - SysPlugin::GetServerTime();
}

}  // namespace

std::string ReportUtil::GetDateStr(uint32_t Time) {
    return Format::Text(kDay, Local(Time).Month(), Local(Time).Day());
}

std::string ReportUtil::GetDateTimeStr(uint32_t Time, bool b2Lines) {
    const engine::DateTime at = Local(Time);
    return Format::Date(at.Year(), at.Month(), at.Day()) + (b2Lines ? "\n" : " ") +
           Format::Fill("{0:00}:{1:00}:{2:00}", at.Hour(), at.Minute(), at.Second());
}

std::string ReportUtil::GetDateTimeStr2(uint32_t Time) {
    // A line of a report writes its day as the report's heading does.
    return GetDateTimeStr(Time, false);
}

std::string ReportUtil::GetDateTimeStr3(uint32_t Time) {
    const engine::DateTime at = Local(Time);
    return Format::DateAndTime(at.Year(), at.Month(), at.Day(), at.Hour(), at.Minute());
}

std::string ReportUtil::GetDeadlineStr(int Time) {
    // A day that has begun counts as whole: 86,399 seconds left give 0 + 1 = 1, the last-day text,
    // and 86,400 give 2.
    const int64_t days = SecondsLeft(Time) / kSecondsInDay + 1;
    return days == 1 ? Format::GetTextData(kLastDayKept) : Format::Text(kDaysKept, days);
}

bool ReportUtil::IsExpire(const ReportBase& report) {
    // With exactly 0 seconds left the report is not yet expired.
    return SecondsLeft(report.Time()) < 0;
}

std::string ReportUtil::GetPosStr(int Galaxy, int X, int Y) {
    return Format::Fill("G:{0} X:{1} Y:{2}", Galaxy, X, Y);
}

std::string ReportUtil::GetMapCoordStr(int mapId, int X, int Y) {
    const auto [x, y] = Format::GetMapBigPoint(mapId, X, Y);
    return Format::Text(kCoordinates, x, y);
}
