/*
 * Moves the present by the differences between successive real-time readings; the free Now asks
 * Core instead.
 */
#include "offline_core/frame/Clock.h"

#include "offline_core/frame/Core.h"

#include <chrono>

namespace offline {

Time Now() {
    return Core::Instance().Now();
}

void Clock::Start(Time time) {
    m_Present = static_cast<double>(time);
}

void Clock::SetRealTime(double seconds) {
    // The first reading only sets the baseline: 5, then 8, adds 3.
    if (m_RealTime >= 0 && seconds > m_RealTime) m_Present += seconds - m_RealTime;
    m_RealTime = seconds;
}

double Clock::CalendarTime() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace offline
