#include <dirent.h>
#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "Figure.h"
#include "platform/render/gpu/Context.h"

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

/// Calls `visit` with the id of each of the software renderer's threads.
template <typename Visit>
void ForEachRasterThread(const Visit& visit) {
    const std::unique_ptr<DIR, int (*)(DIR*)> tasks(opendir("/proc/self/task"), closedir);
    if (!tasks) return;
    while (const dirent* entry = readdir(tasks.get())) {
        const std::string task = entry->d_name;
        if (task.front() != '.' && IsRasterThread(task)) visit(std::atoi(task.c_str()));
    }
}

/// The page faults of the whole process so far, those that read a file included.
long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace

double RasterThreadsMs() {
    double total = 0;
    ForEachRasterThread([&](int tid) {
        timespec used{};
        if (clock_gettime(ThreadClock(tid), &used) != 0) return;
        total += static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) * 1e-6;
    });
    return total;
}

RendererTally::RendererTally()
    : m_RasterStart(RasterThreadsMs()), m_ScenesStart(engine::gpu::Context::Scenes()), m_FaultsStart(PageFaults()) {}

void RendererTally::Report(benchmark::State& state, const std::string& prefix, double frames) const {
    state.counters[prefix + ".raster_ms"] = (RasterThreadsMs() - m_RasterStart) / frames;
    state.counters[prefix + ".hand_overs"] =
        static_cast<double>(engine::gpu::Context::Scenes() - m_ScenesStart) / frames;
    int threads = 0;
    ForEachRasterThread([&](int) { ++threads; });
    state.counters[prefix + ".raster_threads"] = threads;
    state.counters[prefix + ".page_faults"] = static_cast<double>(PageFaults() - m_FaultsStart) / frames;
}
