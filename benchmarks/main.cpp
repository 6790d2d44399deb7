/*
 * Runs the registered benchmarks and prints their figures, while the replaced global operator new
 * counts allocations per thread. AllocationCount gives the calling thread's running total, which
 * nothing resets, so a measurement is the difference of two readings. Under the address sanitizer
 * the total stays 0.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <new>
#include <utility>

#include "Figure.h"

namespace {

thread_local size_t t_Allocations = 0;

/// Prints one `name value` line for each figure.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        constexpr std::pair<const char*, double> kUnits[] = {{"_ms", 1e3}, {"_us", 1e6}, {"_ns", 1e9}};
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [suffix, perSecond] : kUnits) {
                // The name's ending picks the unit: 2 s over 1000 iterations is 0.002 s each,
                // printed as 2000 for `_us`. A counter of the same name replaces the time.
                if (name.ends_with(suffix) && !run.counters.contains(name)) Print(name, seconds * perSecond);
            }
            for (const auto& [counter, value] : run.counters) Print(counter, value);
        }
    }

private:
    static void Print(const std::string& name, double value) { fmt::print("{} {:.4g}\n", name, value); }
};

}  // namespace

size_t AllocationCount() {
    return t_Allocations;
}

// The sanitizers bring an allocator of their own.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
    ++t_Allocations;
    // malloc(0) may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
