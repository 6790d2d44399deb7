#include <dirent.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "Figure.h"

namespace {

/// The clock of one thread of this process by its id, as the kernel numbers such clocks.
clockid_t ThreadClock(int tid) {
    constexpr unsigned kPerThreadSchedulerClock = 6;
    return static_cast<clockid_t>(~static_cast<unsigned>(tid) << 3 | kPerThreadSchedulerClock);
}

bool IsRasterThread(const std::string& task) {
    std::ifstream comm("/proc/self/task/" + task + "/comm");
    std::string name;
    return std::getline(comm, name) && name.starts_with("llvmpipe");
}

}  // namespace

double RasterThreadsMs() {
    const std::unique_ptr<DIR, int (*)(DIR*)> tasks(opendir("/proc/self/task"), closedir);
    if (!tasks) return 0;
    double total = 0;
    while (const dirent* entry = readdir(tasks.get())) {
        const std::string task = entry->d_name;
        if (task.front() == '.' || !IsRasterThread(task)) continue;
        timespec used{};
        if (clock_gettime(ThreadClock(std::atoi(task.c_str())), &used) != 0) continue;
        total += static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) * 1e-6;
    }
    return total;
}
