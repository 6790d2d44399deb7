/*
 * Prints where drawing time goes while a benchmark runs, as chosen by environment variables.
 * Constructing a DrawTimes starts the draw-call timer, the phase timer, both or neither;
 * destroying it stops whichever is running and writes a table to stderr. The object must therefore
 * outlive the frames being measured, and its tables are divided by the number of frames.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "Figure.h"
#include "platform/render/DrawPhases.h"
#include "platform/render/DrawTimer.h"
#include "platform/render/Graphics.h"

namespace {

/// How many rows are printed: FARHOLD_DRAW_ROWS, or 25.
size_t Shown() {
    // An unset or empty variable gives 25. Text that isn't a number parses as 0, which leaves the
    // heading without rows.
    const char* rows = std::getenv("FARHOLD_DRAW_ROWS");
    return rows && *rows ? std::strtoul(rows, nullptr, 10) : 25;
}

// An empty result means no draw-call timing: unset, empty and "0" all end up there.
std::string_view Wanted() {
    const char* wanted = std::getenv("FARHOLD_DRAW_TIMES");
    return wanted && std::string_view(wanted) != "0" ? wanted : "";
}

bool PhasesWanted() {
    const char* wanted = std::getenv("FARHOLD_DRAW_PHASES");
    return wanted && *wanted && std::string_view(wanted) != "0";
}

void PrintPhases(const std::string& prefix) {
    engine::DrawPhases::Stop();
    // At least one frame is assumed, so a run that drew nothing doesn't divide by zero.
    const double frames = std::max<double>(1, static_cast<double>(engine::DrawPhases::Frames()));
    const std::vector<engine::DrawPhases::Row> rows = engine::DrawPhases::Rows();
    double total = 0, wall = 0;
    for (const engine::DrawPhases::Row& row : rows) {
        total += row.ms;
        wall += row.wallMs;
    }
    fmt::print(stderr, "{}: {:.2f} ms a frame of the drawing thread in {} steps, {:.2f} ms on the clock\n", prefix,
               total / frames, rows.size(), wall / frames);
    for (size_t i = 0; i < std::min(Shown(), rows.size()); ++i) {
        const engine::DrawPhases::Row& row = rows[i];
        // With 10 frames, a row of 30 ms in a total of 120 ms prints as 3 ms and 25 %. The floor
        // under the total keeps the share defined when nothing was timed.
        fmt::print(stderr,
                   "{:8.3f} ms {:5.1f} %  on the clock {:8.3f} ms  {:<9} {:<18} {:7.1f} calls {:6.1f} materials "
                   "{:5.1f} programs\n",
                   row.ms / frames, 100 * row.ms / std::max(total, 1e-9), row.wallMs / frames,
                   engine::DrawPhases::NameOf(row.phase), row.camera.empty() ? "(the frame)" : row.camera,
                   static_cast<double>(row.calls) / frames, static_cast<double>(row.materials) / frames,
                   static_cast<double>(row.programs) / frames);
    }
}

}  // namespace

DrawTimes::DrawTimes(const benchmark::State& state, std::string prefix) : m_State(state), m_Prefix(std::move(prefix)) {
    const std::string_view wanted = Wanted();
    if (wanted == "main") {
        engine::DrawTimer::Start(engine::DrawTimer::Clock::MainThread);
    } else if (!wanted.empty()) {
        // The renderer on one thread (LP_NUM_THREADS=0) would draw the layers that cover the screen behind the opaque
        // things; they are timed in the order of the game's threaded renderer.
        engine::Graphics::LayersFirst() = true;
        engine::DrawTimer::Start();
    }
    // Independent of the timer above, so both tables can come from one run.
    if (PhasesWanted()) engine::DrawPhases::Start();
}

DrawTimes::~DrawTimes() {
    if (engine::DrawPhases::IsRunning()) PrintPhases(m_Prefix);
    if (!engine::DrawTimer::IsRunning()) return;
    engine::DrawTimer::Stop();
    engine::Graphics::LayersFirst().reset();
    const std::vector<engine::DrawTimer::Group> groups = engine::DrawTimer::Groups();
    // The iteration count stands for the frames here, so the figure should draw one frame an
    // iteration for the means to hold.
    const double frames = std::max<double>(1, static_cast<double>(m_State.iterations()));
    double total = 0;
    for (const engine::DrawTimer::Group& group : groups) total += group.ms;
    fmt::print(stderr, "{}: {:.2f} ms a frame in {} groups of draw calls\n", m_Prefix, total / frames, groups.size());
    for (size_t i = 0; i < std::min(Shown(), groups.size()); ++i) {
        const engine::DrawTimer::Group& group = groups[i];
        fmt::print(stderr, "{:8.2f} ms {:5.1f} % {:6.1f} calls {:8.0f} triangles  {}\n", group.ms / frames,
                   100 * group.ms / std::max(total, 1e-9), group.calls / frames, group.triangles / frames, group.what);
    }
}
