#include <chrono>

#include "Figure.h"
#include "client/tools/MemoryShower.h"
#include "driver/Driver.h"
#include "platform/scene/Node.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 600;

double FramesMilliseconds(Driver& driver) {
    const Clock::time_point start = Clock::now();
    driver.Frames(kFrames);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
}

}  // namespace

// What the debug switch's memory and frame-rate read-out adds to a frame of an empty world: the mean frame with it
// less the mean frame without it, over 600 frames each.
FIGURE_ONCE(MemoryOverlay, "memory.overlay", 1) {
    Driver driver(Driver::Bare());
    driver.Frames(60);
    const double bare = FramesMilliseconds(driver);
    [[maybe_unused]] const Ref<MemoryShower> shower = engine::Node::Create("System")->AddComponent<MemoryShower>();
    driver.Frames(60);
    const double shown = FramesMilliseconds(driver);
    for (auto _ : state) {
    }
    state.counters["memory.overlay_ms"] = shown - bare;
}
