#pragma once

#include <cstdint>

namespace offline {

/// Server time: whole seconds since 1970-01-01 UTC.
using Time = std::int64_t;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

/// The time that the rules go by. While the world catches up on a long gap it is the moment being simulated.
Time Now();

/// The core's clock: its start time plus the real time that the client passes in, plus whatever a test skipped.
class Clock {
public:
    /// Makes the present moment `time`. Without this call the clock starts at the machine's calendar time.
    void Start(Time time);
    /// Takes the client's real time, in seconds since it started. A value that runs backwards moves nothing.
    void SetRealTime(double seconds);
    void Skip(double seconds) { m_Present += seconds; }

    /// The present, with its fraction of a second.
    double Precise() const { return m_Present; }
    Time Present() const { return static_cast<Time>(m_Present); }

private:
    static double CalendarTime();

    double m_Present = CalendarTime();
    double m_RealTime = -1;
};

}  // namespace offline
