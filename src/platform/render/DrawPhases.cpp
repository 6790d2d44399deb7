/*
 * Divides the time and work of drawing among phases and cameras. It works like one stopwatch:
 * whenever a scope opens or closes, Charge books what has passed since the last mark to the phase
 * and camera current until then, and only then does the scope switch them. Time in an inner scope
 * is thus not counted again in the outer one. Only the thread that called Start is measured.
 */
#include "platform/render/DrawPhases.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "platform/base/ThreadClock.h"
#include "platform/render/gpu/Pass.h"

namespace engine {
namespace {

constexpr size_t kPhases = static_cast<size_t>(DrawPhases::Phase::Count);

// The tables share their index with `cameras`, and AddCamera lengthens them all together.
struct State {
    std::thread::id thread;
    std::vector<std::string> cameras;
    /// For each camera (the frame's own first), the milliseconds of each phase, of the thread and on the clock.
    std::vector<std::array<double, kPhases>> ms, wallMs;
    /// And the draw calls and the materials and programs set up in each.
    std::vector<std::array<long, kPhases>> calls, materials, programs;
    int camera = 0;
    DrawPhases::Phase phase = DrawPhases::Phase::Frame;
    // The readings at the last charge, on the thread's clock and the wall clock; `counted` is the
    // same for the pass counts.
    double mark = 0, wallMark = 0;
    gpu::PassCounts counted;
    /// Scopes open; what runs outside any is not drawing and is not counted.
    int depth = 0;
    long frames = 0;
};

State& Timer() {
    // Never destroyed, so that a scope closing while the program exits still finds it.
    static auto& state = *new State;
    return state;
}

bool Counts() {
    // IsRunning is asked first, so that the state is not touched while nothing is measured.
    return DrawPhases::IsRunning() && Timer().thread == std::this_thread::get_id();
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Gives the time since the last mark to the phase running until now.
void Charge(State& timer) {
    // If an outer scope is open from 0 to 10 ms and an inner one from 2 to 5, the outer phase gets
    // 2 when the inner opens and 5 at its own end, and the inner phase gets 3.
    const double now = ThreadCpuMs(), wallNow = WallMs();
    const gpu::PassCounts counts = gpu::Pass::Counts();
    if (timer.depth > 0) {
        const auto phase = static_cast<size_t>(timer.phase);
        const auto camera = static_cast<size_t>(timer.camera);
        timer.ms.at(camera).at(phase) += now - timer.mark;
        timer.wallMs.at(camera).at(phase) += wallNow - timer.wallMark;
        // The pass counts are running totals, so the share of a phase is the difference from the
        // last reading.
        timer.calls.at(camera).at(phase) += counts.calls - timer.counted.calls;
        timer.materials.at(camera).at(phase) += counts.materials - timer.counted.materials;
        timer.programs.at(camera).at(phase) += counts.programs - timer.counted.programs;
    }
    // The marks move on even when no scope is open, or the time between two drawings would fall to
    // the next phase.
    timer.mark = now;
    timer.wallMark = wallNow;
    timer.counted = counts;
}

void AddCamera(State& timer, std::string_view camera) {
    timer.cameras.emplace_back(camera);
    timer.ms.emplace_back();
    timer.wallMs.emplace_back();
    timer.calls.emplace_back();
    timer.materials.emplace_back();
    timer.programs.emplace_back();
}

}  // namespace

DrawPhases::Scope::Scope(Phase phase) {
    if (!Counts()) return;
    State& timer = Timer();
    // Charged before the switch, since the time up to here belongs to the outer phase.
    Charge(timer);
    m_Counting = true;
    m_Outer = std::exchange(timer.phase, phase);
    ++timer.depth;
}

DrawPhases::Scope::~Scope() {
    // A scope that was opened before Start has set nothing, so it must not restore or count down
    // anything.
    if (!m_Counting || !Counts()) return;
    State& timer = Timer();
    Charge(timer);
    timer.phase = m_Outer;
    // Start may reset the depth to 0 while a scope is open; its end must not take it below that.
    timer.depth = std::max(0, timer.depth - 1);
}

DrawPhases::CameraScope::CameraScope(std::string_view camera) {
    if (!Counts()) return;
    State& timer = Timer();
    Charge(timer);
    const auto known = std::ranges::find(timer.cameras, camera);
    // For a new name, the distance to the end is the index that AddCamera is about to fill.
    // Cameras with the same name share one row. The depth is left alone, so a camera scope counts
    // nothing without a phase scope.
    m_Outer = std::exchange(timer.camera, static_cast<int>(known - timer.cameras.begin()));
    if (known == timer.cameras.end()) AddCamera(timer, camera);
}

DrawPhases::CameraScope::~CameraScope() {
    if (m_Outer < 0 || !Counts()) return;
    State& timer = Timer();
    Charge(timer);
    timer.camera = m_Outer;
}

void DrawPhases::Start() {
    State& timer = Timer();
    timer = {};
    timer.thread = std::this_thread::get_id();
    // The nameless camera takes index 0, where a fresh state points, so time outside any camera
    // scope has a row.
    AddCamera(timer, "");
    timer.mark = ThreadCpuMs();
    timer.wallMark = WallMs();
    timer.counted = gpu::Pass::Counts();
    // Set last, once the tables and marks are ready.
    s_Running = true;
}

void DrawPhases::Stop() {
    // The tables stay, so Rows and Frames can still be read until the next Start.
    s_Running = false;
}

void DrawPhases::FrameDrawn() {
    if (Counts()) ++Timer().frames;
}

long DrawPhases::Frames() {
    return Timer().frames;
}

std::vector<DrawPhases::Row> DrawPhases::Rows() {
    const State& timer = Timer();
    std::vector<Row> rows;
    for (size_t camera = 0; camera < timer.cameras.size(); ++camera) {
        for (size_t phase = 0; phase < kPhases; ++phase) {
            const double ms = timer.ms[camera][phase], wallMs = timer.wallMs[camera][phase];
            if (ms > 0 || wallMs > 0)
                rows.push_back({timer.cameras[camera], static_cast<Phase>(phase), ms, wallMs,
                                timer.calls[camera][phase], timer.materials[camera][phase],
                                timer.programs[camera][phase]});
        }
    }
    // The greatest thread time comes first, whatever the camera.
    std::ranges::sort(rows, std::greater{}, &Row::ms);
    return rows;
}

std::string DrawPhases::CurrentPhase() {
    if (!Counts() || Timer().depth == 0) return {};
    const State& timer = Timer();
    const std::string& camera = timer.cameras.at(static_cast<size_t>(timer.camera));
    return fmt::format("{}/{}", camera.empty() ? "(the frame)" : camera, NameOf(timer.phase));
}

std::string_view DrawPhases::NameOf(Phase phase) {
    // In the order of Phase, whose value is the index here. A name too many does not compile, but
    // a missing one leaves an empty name at the end.
    constexpr std::array<std::string_view, kPhases> kNames{"frame", "lists",    "survey",  "gather",
                                                           "stars", "pictures", "prepare", "backdrop",
                                                           "play",  "before",   "share",   "rest"};
    return kNames.at(static_cast<size_t>(phase));
}

}  // namespace engine
