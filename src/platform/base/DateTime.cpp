/*
 * Does calendar and clock arithmetic on a count of milliseconds from the start of 1970, and reads
 * and writes it as text. Date parts come from rounding the count down to whole days and handing
 * those to std::chrono; time parts come from the remainder. Both ToString methods share
 * FillPattern, and TryParse runs a DateReader over its text. UtcOffset consults the shared fixed
 * offset before it asks the system.
 */
#include "platform/base/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/base/Checked.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDay = 86'400'000;
constexpr int64_t kEarliest = -62'135'596'800'000;
constexpr int64_t kLatest = 253'402'300'799'999;
// The widest distance between two dates. Spans are clamped to it before they are added to a date,
// so the sum cannot overflow.
constexpr int64_t kLongest = kLatest - kEarliest;
constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
constexpr std::array kWeekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::optional<TimeSpan> g_FixedOffset;

// Rounds down where plain division rounds towards zero: one millisecond before 1970 is -1 / kDay =
// 0, less 1 for the negative remainder, so it falls on day -1.
int64_t FloorDivide(int64_t value, int64_t unit) {
    return value / unit - (value % unit < 0);
}

chrono::sys_days DayOf(DateTime date) {
    return chrono::sys_days(chrono::days(FloorDivide(date.UnixMilliseconds(), kDay)));
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The month must be checked before the day, because DaysInMonth throws for a month outside 1
    // to 12.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

std::string Digits(int value, int count) {
    return PadLeft(std::to_string(value), count, '0');
}
std::string FractionDigits(int milliseconds, int count) {
    return PadRight(Digits(milliseconds, 3), count, '0').substr(0, count);
}
std::string Named(std::string name, int count) {
    return count == 3 ? name.substr(0, 3) : name;
}

/// Replaces each run of one letter by what `field(letter, count)` gives for it.
template <class Field>
std::string FillPattern(std::string_view pattern, Field field) {
    std::string text;
    for (size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        if (letter == '\\') {
            // A backslash at the very end adds nothing: substr accepts a start equal to the size
            // and gives an empty string.
            text += pattern.substr(at + 1, 1);
            at += 2;
        } else if (letter == '\'' || letter == '"') {
            while (++at < pattern.size() && pattern[at] != letter) text += pattern[at];
            ++at;
        } else {
            // A run that reaches the end of the pattern is found as npos, which min turns into the
            // size. "yyyy-MM" calls field with ('y', 4), ('-', 1) and ('M', 2).
            const size_t end = std::min(pattern.find_first_not_of(letter, at), pattern.size());
            text += field(letter, static_cast<int>(end - at));
            at = end;
        }
    }
    return text;
}

// Reads on past a missing part instead of stopping: it becomes -1, which Exists refuses in the one
// check at the end.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_Rest(Trim(text)) {}

    std::optional<DateTime> Read() {
        const int year = Number();
        const int month = Skip("-/") ? Number() : -1;
        const int day = Skip("-/") ? Number() : -1;
        const bool hasTime = Skip(" T");
        const int hour = hasTime ? Number() : 0;
        const int minute = hasTime ? (Skip(":") ? Number() : -1) : 0;
        const int second = Skip(":") ? Number() : 0;
        const TimeSpan fraction = Skip(".") ? Fraction() : TimeSpan();
        const std::optional<TimeSpan> offset = Offset();
        if (!offset || !m_Rest.empty() || !Exists(year, month, day, hour, minute, second)) return std::nullopt;
        // The offset is subtracted to reach UTC: 07:05 at +08:00 becomes 23:05 of the day before.
        return DateTime(year, month, day, hour, minute, second) + fraction - *offset;
    }

private:
    bool Skip(std::string_view anyOf) {
        if (m_Rest.empty() || anyOf.find(m_Rest[0]) == anyOf.npos) return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    std::string TakeDigits(size_t most) {
        const std::string digits(m_Rest.substr(0, std::min(most, m_Rest.find_first_not_of("0123456789"))));
        m_Rest.remove_prefix(digits.size());
        return digits;
    }

    // The limit on digits keeps stoi within range, and lets Offset split "+0800" into 08 and 00.
    int Number(size_t mostDigits = 4) {
        const std::string digits = TakeDigits(mostDigits);
        return digits.empty() ? -1 : std::stoi(digits);
    }

    // Digits after the third are read but dropped: ".25" gives 250 milliseconds and ".1239" gives
    // 123.
    TimeSpan Fraction() { return TimeSpan::FromMilliseconds(std::stoi(PadRight(TakeDigits(9), 3, '0').substr(0, 3))); }

    std::optional<TimeSpan> Offset() {
        // The sign must be looked at before Skip consumes it.
        const bool behind = m_Rest.starts_with('-');
        if (Skip("Z") || !Skip("+-")) return TimeSpan();
        const int hours = Number(2);
        Skip(":");
        const int minutes = m_Rest.empty() ? 0 : Number(2);
        if (hours < 0 || minutes < 0) return std::nullopt;
        const TimeSpan offset(hours, minutes, 0);
        return behind ? -offset : offset;
    }

    std::string_view m_Rest;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // ToInt turns NaN into 0 and holds huge values within int64_t; the clamp then narrows them to
    // a span that dates can use.
    return FromMilliseconds(std::clamp(ToInt<int64_t>(std::round(seconds * 1000)), -kLongest, kLongest));
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // The parts carry the sign of the whole, so they are taken from the absolute length and the
    // default form writes one minus in front: -90 seconds gives "-00:01:30".
    const TimeSpan length = std::max(*this, -*this);
    if (pattern.empty()) {
        return (m_Milliseconds < 0 ? "-" : "") + length.ToString(length.Days() > 0 ? "d.hh:mm:ss" : "hh:mm:ss");
    }
    return FillPattern(pattern, [&](char letter, int count) {
        switch (letter) {
            case 'd': return Digits(length.Days(), count);
            case 'h': return Digits(length.Hours(), count);
            case 'm': return Digits(length.Minutes(), count);
            case 's': return Digits(length.Seconds(), count);
            case 'f': return FractionDigits(length.Milliseconds(), count);
            default: return std::string(count, letter);
        }
    });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) throw std::out_of_range("no such date or time of day");
    const chrono::sys_days date = chrono::year(year) / month / day;
    m_Milliseconds = TimeSpan(date.time_since_epoch().count(), hour, minute, second).TotalMilliseconds();
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    DateTime date;
    date.m_Milliseconds = std::clamp(milliseconds, kEarliest, kLatest);
    return date;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return DateReader(text).Read();
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("no such month");
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int64_t DateTime::UnixSeconds() const {
    return FloorDivide(m_Milliseconds, 1000);
}
int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}
int DateTime::Month() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month());
}
int DateTime::Day() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day());
}
int DateTime::DayOfWeek() const {
    return chrono::weekday(DayOf(*this)).c_encoding();
}
int DateTime::DayOfYear() const {
    // Days drops the time of day, so any moment of January 1 gives 0 + 1.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

TimeSpan DateTime::TimeOfDay() const {
    // Rounding down keeps this from 0 to just under a day even before 1970, so the hour, minute
    // and second are never negative.
    return TimeSpan::FromMilliseconds(m_Milliseconds - FloorDivide(m_Milliseconds, kDay) * kDay);
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, in 64 bits so that no argument overflows, and clamps to January
    // of year 1 and December of 9999. November 2026 plus 3 is 24322 + 3 = 24325, which splits into
    // year 2027 and remainder 1, February.
    const int total =
        static_cast<int>(std::clamp<int64_t>(Year() * 12 + Month() - 1 + int64_t{months}, 12, 9999 * 12 + 11));
    const int year = total / 12;
    const int month = total % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::ToLocal() const {
    return *this + UtcOffset(*this);
}
DateTime DateTime::ToUtc() const {
    // UtcOffset wants a UTC moment but this one is local. The inner call treats it as UTC to get a
    // near guess, and the outer call takes the offset at that guess, which matters close to a
    // clock change.
    return *this - UtcOffset(*this - UtcOffset(*this));
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromUnixMilliseconds(m_Milliseconds + std::clamp(span.TotalMilliseconds(), -kLongest, kLongest));
}

std::string DateTime::ToString(std::string_view pattern) const {
    return FillPattern(pattern.empty() ? "MM/dd/yyyy HH:mm:ss" : pattern, [&](char letter, int count) {
        switch (letter) {
            case 'y': return Digits(count <= 2 ? Year() % 100 : Year(), count);
            case 'M': return count <= 2 ? Digits(Month(), count) : Named(kMonths.at(Month() - 1), count);
            case 'd': return count <= 2 ? Digits(Day(), count) : Named(kWeekdays.at(DayOfWeek()), count);
            case 'H': return Digits(Hour(), count);
            // Maps hours to a 12-hour clock: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 =
            // 1.
            case 'h': return Digits((Hour() + 11) % 12 + 1, count);
            case 'm': return Digits(Minute(), count);
            case 's': return Digits(Second(), count);
            case 'f': return FractionDigits(Millisecond(), count);
            case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, count);
            default: return std::string(count, letter);
        }
    });
}

TimeSpan UtcOffset(DateTime utc) {
    if (g_FixedOffset) return *g_FixedOffset;
    const time_t seconds = utc.UnixSeconds();
    tm local{};
    // tm_gmtoff is in seconds east of UTC, daylight saving included. If the conversion fails, the
    // offset is zero.
    return localtime_r(&seconds, &local) ? TimeSpan(0, 0, local.tm_gmtoff) : TimeSpan();
}

void FixUtcOffset(std::optional<TimeSpan> offset) {
    g_FixedOffset = offset;
}

}  // namespace engine
