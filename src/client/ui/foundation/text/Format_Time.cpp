/*
 * Writes durations, ages and moments as text. Durations are split by SpanOf into days, hours,
 * minutes and seconds, then go into a localised pattern or a plain colon form; the methods differ
 * mainly in where they switch units and whether they pad. A few can work without the hub: Wording
 * carries an English fallback, and SecondsFormat_WithString turns to colons. The methods for
 * remaining time measure against the server's clock, so their arguments are server timestamps in
 * seconds.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"

using engine::Compose;
using engine::TimeSpan;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr TextId kDays{100000001};
constexpr TextId kHours{100000002};
constexpr TextId kMinutes{100000003};
constexpr TextId kHoursToSeconds{100000004};
constexpr TextId kDaysToSeconds{100000009};
constexpr TextId kMinutesAndSeconds{100000011};
constexpr TextId kAgo{200050002};
constexpr TextId kSeconds{100000039};
constexpr TextId kDayAndTime{100000060};
constexpr TextId kDateAndTime{100000018};

/// A text, and the English that stands in for it while there is no hub.
struct Wording {
    TextId id;
    std::string_view fallback;

    // The fallback is filled with the same arguments as the localised text, so both must use the
    // same placeholder numbers.
    std::string With(const auto&... args) const {
        return SysPlugin::instance ? Format::Text(id, args...) : Compose(fallback, args...);
    }
};

constexpr Wording kDaysPassed{100000005, "{0} days ago"};
constexpr Wording kHoursPassed{100000006, "{0} hrs ago"};
constexpr Wording kMinutesPassed{100000007, "{0} min ago"};
constexpr Wording kMailHours{100000020, "{0} hrs ago"};
constexpr Wording kMailMinutes{100000021, "{0} min ago"};
constexpr Wording kMailJustNow{100000022, "< 1 Min"};
constexpr Wording kDate{100000061, "{0}/{1:00}/{2:00}"};

// The seconds carry over into the larger units: 90061 becomes 1 day, 1 hour, 1 minute and 1
// second.
TimeSpan SpanOf(int64_t seconds) {
    return {0, 0, seconds};
}

std::string TwoDigits(int value) {
    return engine::ToText(value, "D2");
}

std::string AllFourUnits(TimeSpan span) {
    return Format::Text(kDaysToSeconds, span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

std::string Ago(const Wording& wording, int count) {
    // "Ago" is a pattern around the time, since many languages write it before.
    return SysPlugin::instance ? Format::Text(kAgo, wording.With(count)) : wording.With(count);
}

/// Replaces "{0}", "{1}" and so on literally.
std::string WithTwoDigits(TextId id, std::initializer_list<int> values) {
    std::string text = Format::GetTextData(id);
    int index = 0;
    // The doubled braces produce a literal "{0}", then "{1}"; the values 5 and 7 go in as "05" and
    // "07".
    for (const int value : values) text = engine::Replace(text, fmt::format("{{{}}}", index++), TwoDigits(value));
    return text;
}

}  // namespace

// Shows the minutes and seconds parts only, so 3661 reads "01:01"; callers that need hours put
// them in front.
std::string Format::ConvertToShortTimeFormat(int sec) {
    return Compose("{0:D2}:{1:D2}", SpanOf(sec).Minutes(), SpanOf(sec).Seconds());
}

// Whole days are dropped: 90000 seconds read "01:00:00" here and "25:00:00" in SecondsFormat2,
// which counts all hours.
std::string Format::ConvertToTimeFormat(int sec) {
    return TwoDigits(SpanOf(sec).Hours()) + ":" + ConvertToShortTimeFormat(sec);
}

std::string Format::ConvertToFullTimeFormat(int sec) {
    return AllFourUnits(SpanOf(sec));
}

std::string Format::ProcessDataTimeString(uint32_t totalTimeSec) {
    return AllFourUnits(SpanOf(totalTimeSec));
}

// A larger unit starts at two of it, which keeps more detail: 5400 seconds read as 90 minutes, and
// 100000 as 27 hours.
std::string Format::SecondsFormat1(int sec) {
    if (sec >= 2 * kDay) return Text(kDays, sec / kDay);
    if (sec >= 2 * kHour) return Text(kHours, sec / kHour);
    return sec < kMinute ? Text(kSeconds, sec) : Text(kMinutes, sec / kMinute);
}

std::string Format::WholeDuration(int sec) {
    // Zero divides evenly by a day and would read as 0 days, so it goes to SecondsFormat1 and
    // reads as seconds.
    if (sec <= 0) return SecondsFormat1(sec);
    // Takes the largest unit that divides evenly, so 86400 is 1 day, where SecondsFormat1 would
    // say 24 hours. A remainder of seconds leaves the choice to SecondsFormat1.
    if (sec % kDay == 0) return Text(kDays, sec / kDay);
    if (sec % kHour == 0) return Text(kHours, sec / kHour);
    return sec % kMinute == 0 ? Text(kMinutes, sec / kMinute) : SecondsFormat1(sec);
}

std::string Format::SecondsFormat2(int sec) {
    return TwoDigits(sec / kHour) + ":" + ConvertToShortTimeFormat(sec);
}

std::string Format::Countdown(double secondsLeft) {
    // Anything below one second, negative included, shows zero. The cap comes before the
    // conversion so that a huge value still fits an int, and rounding down makes 59.9 show 59
    // seconds.
    return SecondsFormat2(secondsLeft < 1 ? 0 : engine::ToInt(std::floor(std::min(secondsLeft, double{INT32_MAX}))));
}

// Between one and two hours the minutes run past 59: 5405 seconds give 90 and "05".
std::string Format::SecondsFormat3(int sec) {
    if (sec >= kDay) return Text(kDays, sec / kDay);
    if (sec >= 2 * kHour) return Text(kHours, sec / kHour);
    return Text(kMinutesAndSeconds, sec / kMinute, TwoDigits(sec % kMinute));
}

std::string Format::SecondsFormat_WithString(int sec) {
    if (sec < 0) return "00:00";
    const TimeSpan span = SpanOf(sec);
    // ConvertToTimeFormat drops the days, so they are put in front here: 90061 reads
    // "01:01:01:01".
    if (!SysPlugin::instance) return (sec >= kDay ? TwoDigits(span.Days()) + ":" : "") + ConvertToTimeFormat(sec);
    if (sec >= kDay) return AllFourUnits(span);

    const std::string minutes = TwoDigits(span.Minutes());
    const std::string seconds = TwoDigits(span.Seconds());
    return sec < kHour ? Text(kMinutesAndSeconds, minutes, seconds)
                       : Text(kHoursToSeconds, TwoDigits(span.Hours()), minutes, seconds);
}

std::string Format::SecondsPassFormat_WithString(int sec) {
    // Larger units are tested first and the rest is cut off, so 7300 seconds read as 2 hours ago.
    if (sec >= kDay) return Ago(kDaysPassed, sec / kDay);
    if (sec >= kHour) return Ago(kHoursPassed, sec / kHour);
    // Under a minute reads as the mails' "Just now", beside the minutes' "7 min ago".
    return sec < kMinute ? kMailJustNow.With() : Ago(kMinutesPassed, sec / kMinute);
}

void Format::GetTimeSplit(int sec, int& out_day, int& out_hr, int& out_min, int& out_sec) {
    const TimeSpan span = SpanOf(sec);
    out_day = span.Days();
    out_hr = span.Hours();
    out_min = span.Minutes();
    out_sec = span.Seconds();
}

std::string Format::DayAndTime(int month, int day, int hour, int minute) {
    return Text(kDayAndTime, month, day, hour, minute);
}

std::string Format::DateAndTime(int year, int month, int day, int hour, int minute) {
    return Text(kDateAndTime, year, month, day, hour, minute);
}

std::string Format::Date(int year, int month, int day) {
    return kDate.With(year, month, day);
}

// One hook for the whole program, created at the first call and returned by reference so that it
// can be assigned. SecodsFormat_Mail calls it for mails older than a day, so it should be set
// before those are shown.
Upcall<std::string(uint32_t)>& Format::MailDate() {
    static Upcall<std::string(uint32_t)> date;
    return date;
}

std::string Format::SecodsFormat_Mail(uint32_t sec) {
    const engine::DateTime now = engine::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds()).ToLocal();
    // The argument is a moment, not a duration. Without a hub the age is zero, which ends at the
    // "< 1 Min" text.
    const TimeSpan age = now - (SysPlugin::instance ? SysPlugin::Int2DateTime(static_cast<int>(sec)) : now);
    // The comparisons are strict, so a mail exactly one day old is still given in hours.
    if (age.TotalDays() > 1) return MailDate()(sec);
    if (age.TotalHours() > 1) return kMailHours.With(engine::ToText(age.TotalHours(), "0"));
    if (age.TotalMinutes() > 1) return kMailMinutes.With(engine::ToText(age.TotalMinutes(), "0"));
    return kMailJustNow.With();
}

std::string Format::ToRemainTimeString(int endTime) {
    // TimeLeft never goes below zero, so an end that has passed shows zeros.
    const int secs = TimeLeft(endTime);
    const TimeSpan span = SpanOf(secs);
    if (secs < kHour) return WithTwoDigits(kMinutesAndSeconds, {span.Minutes(), span.Seconds()});
    if (secs < kDay) return WithTwoDigits(kHoursToSeconds, {span.Hours(), span.Minutes(), span.Seconds()});
    return Text(kDaysToSeconds, span.Days(), TwoDigits(span.Hours()), TwoDigits(span.Minutes()),
                TwoDigits(span.Seconds()));
}

int Format::RemainTime(uint32_t createTime, int time_limit) {
    // The limit is in minutes, and the result turns negative after the deadline: created at 1000
    // with a limit of 5, it gives -50 at server time 1350. TimeLeft stops at zero instead.
    return static_cast<int>(createTime + time_limit * kMinute - SysPlugin::GetServerTime());
}

int Format::TimeLeft(int64_t sec) {
    return static_cast<int>(std::max<int64_t>(0, sec - SysPlugin::GetServerTime()));
}

uint32_t Format::GetMarchRemainTime(uint32_t arriveMoveTime) {
    return arriveMoveTime - SysPlugin::GetServerTime();
}

uint32_t Format::GetMarchTotalTime(uint32_t startMoveTime, uint32_t arriveMoveTime) {
    return arriveMoveTime - startMoveTime;
}

float Format::ConvertToRealtimeSinceStartupGap(float oriRealtime) {
    return static_cast<float>(Time::Real()) - oriRealtime;
}
