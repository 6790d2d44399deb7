#pragma once

#include <ctime>

namespace engine {

/// The processor time the calling thread has used, in milliseconds: what a timer of the thread's own work reads, which
/// waits and other threads leave out.
inline double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace engine
