#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time, to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr TimeSpan(int64_t hours, int64_t minutes, int64_t seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds)
        : m_Milliseconds((((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000) {}

    static constexpr TimeSpan FromMilliseconds(int64_t milliseconds) {
        TimeSpan span;
        span.m_Milliseconds = milliseconds;
        return span;
    }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// The parts of "1 day, 2 hours, ...", each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(m_Milliseconds / 86'400'000); }
    constexpr int Hours() const { return static_cast<int>(m_Milliseconds / 3'600'000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Milliseconds / 60'000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Milliseconds / 1000 % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Milliseconds % 1000); }

    constexpr int64_t TotalMilliseconds() const { return m_Milliseconds; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Milliseconds) / 1000; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400; }

    /// By default "[-][d.]hh:mm:ss". A pattern takes d, h, m, s and f; '\' and quotes keep what they mark.
    std::string ToString(std::string_view pattern = {}) const;

    constexpr TimeSpan operator-() const { return FromMilliseconds(-m_Milliseconds); }
    constexpr TimeSpan operator+(TimeSpan other) const {
        return FromMilliseconds(m_Milliseconds + other.m_Milliseconds);
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_Milliseconds = 0;
};

/// A calendar date and time of day in the years 1 to 9999, to the millisecond; arithmetic stops at those ends. It
/// carries no zone: its holder knows whether it is UTC or local. The default is the start of 1970.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromUnixSeconds(double seconds) { return DateTime().AddSeconds(seconds); }
    /// Reads "2026-12-18" or "2026/12/18", then optionally a space or 'T' and "7:05[:09[.250]]", then optionally 'Z'
    /// or an offset such as "+08:00", which turns it into UTC.
    static std::optional<DateTime> TryParse(std::string_view text);
    static int DaysInMonth(int year, int month);

    constexpr int64_t UnixMilliseconds() const { return m_Milliseconds; }
    int64_t UnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const;
    int DayOfYear() const;
    TimeSpan TimeOfDay() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// Keeps the day of the month where the new month has it, else takes its last.
    DateTime AddMonths(int months) const;

    /// Between UTC and the device's time zone.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// By default "MM/dd/yyyy HH:mm:ss". A pattern takes y, M, d, H, h, m, s, f and t, with English names from three
    /// letters on; '\' and quotes keep what they mark.
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const {
        return TimeSpan::FromMilliseconds(m_Milliseconds - other.m_Milliseconds);
    }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Milliseconds = 0;
};

/// How far the device's time zone is ahead of UTC at that moment.
TimeSpan UtcOffset(DateTime utc);
/// Replaces the device's time zone, for tests. An empty offset goes back to the device's.
void FixUtcOffset(std::optional<TimeSpan> offset);

}  // namespace engine
