/*
 * Keeps a list of rows for each timed frame and turns them into text reports when the object goes.
 * The constructor starts the tallies only if the environment asks for them; Restart, Frame and the
 * destructor do nothing unless the tally runs. Restart clears what came before, so that each later
 * call of Frame takes one frame's work. The destructor stops the tallies before it prints, and its
 * reports share one averaging by row name.
 */
#include "SlowFrames.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

#include "platform/render/DrawPhases.h"

namespace {

constexpr double kSlowShare = 0.02;
constexpr size_t kRowsShown = 24;
constexpr size_t kMeanRowsShown = 40;

// Unset and "0" both come back empty, which the constructor takes as off.
std::string_view Setting() {
    const char* wanted = std::getenv("FARHOLD_SLOW_FRAMES");
    return wanted && std::string_view(wanted) != "0" ? wanted : "";
}

/// A class's name as the code writes it, for the rows that `typeid` named.
std::string Readable(std::string_view what) {
    // A label with a colon or a space is already plain text, such as "kept pictures painted"; a
    // mangled type name has neither.
    if (what.find(':') != std::string_view::npos || what.find(' ') != std::string_view::npos) return std::string(what);
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it, not delete. A name
    // it cannot read is returned as it came.
    const std::unique_ptr<char, decltype(&std::free)> named(
        abi::__cxa_demangle(std::string(what).c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && named ? "hook " + std::string(named.get()) : std::string(what);
}

struct Sum {
    double count = 0;
    double ms = 0;
    double cpuMs = 0;
};

// Divides by the number of frames given, not by those that hold the row: 6 ms in one frame of
// three gives 2 ms. Rows of one name within a frame add up, and no frames give an empty map.
template <class Row>
std::map<std::string, Sum> Mean(const std::vector<const std::vector<Row>*>& frames) {
    std::map<std::string, Sum> sums;
    for (const auto* rows : frames) {
        for (const Row& row : *rows) {
            Sum& sum = sums[row.what];
            sum.count += row.count;
            sum.ms += row.ms;
            sum.cpuMs += row.cpuMs;
        }
    }
    const auto n = static_cast<double>(std::max<size_t>(1, frames.size()));
    for (auto& [what, sum] : sums) {
        sum.count /= n;
        sum.ms /= n;
        sum.cpuMs /= n;
    }
    return sums;
}

}  // namespace

SlowFrames::SlowFrames(std::string prefix) : m_Prefix(std::move(prefix)) {
    const std::string_view wanted = Setting();
    if (wanted.empty()) return;
    engine::FrameTally::Start(wanted == "hooks");
    // Draw phases that already run were started elsewhere: they are then neither read nor stopped
    // here.
    m_Phases = !engine::DrawPhases::IsRunning();
    if (m_Phases) engine::DrawPhases::Start();
}

void SlowFrames::TakeDrawPhases(std::vector<Row>& rows) {
    if (!m_Phases) return;
    for (const engine::DrawPhases::Row& phase : engine::DrawPhases::Rows()) {
        const std::string what = fmt::format("draw cpu: {} {}", engine::DrawPhases::NameOf(phase.phase),
                                             phase.camera.empty() ? "(the frame)" : phase.camera);
        // The phases' times are read as running totals, so a frame's share is the growth since the
        // last call: 12 ms after 9 gives a row of 3 ms, written as both clock and processor time.
        // A phase that did not grow adds no row.
        double& before = m_PhasesBefore[what];
        if (phase.ms > before) rows.push_back({what, 1, phase.ms - before, phase.ms - before});
        before = phase.ms;
    }
}

void SlowFrames::Restart() {
    if (!engine::FrameTally::IsRunning()) return;
    // Taking the frame and the phases and dropping both moves their starting points to now;
    // without it the first timed frame would also hold the work done before it.
    engine::FrameTally::TakeFrame();
    std::vector<Row> phases;
    TakeDrawPhases(phases);
    m_Frames.clear();
}

void SlowFrames::Frame(double ms, double mainMs) {
    if (!engine::FrameTally::IsRunning()) return;
    Kept& kept = m_Frames.emplace_back(Kept{.ms = ms, .mainMs = mainMs});
    for (const engine::FrameTally::Row& row : engine::FrameTally::TakeFrame()) {
        kept.rows.push_back({Readable(row.what), row.count, row.ms, row.cpuMs});
    }
    TakeDrawPhases(kept.rows);
}

SlowFrames::~SlowFrames() {
    if (!engine::FrameTally::IsRunning()) return;
    engine::FrameTally::Stop();
    if (m_Phases) engine::DrawPhases::Stop();
    // PrintSlowest reads the first and the middle frame of its order, so it needs at least one.
    if (m_Frames.empty()) return;
    PrintSlowest(&Kept::ms, "on the clock");
    PrintSlowest(&Kept::mainMs, "by the main thread's processor time");
    PrintMean();
}

void SlowFrames::PrintMean() const {
    std::vector<const std::vector<Row>*> all;
    for (const Kept& kept : m_Frames) all.push_back(&kept.rows);
    std::vector<std::pair<std::string, Sum>> rows;
    for (const auto& [name, sum] : Mean(all)) rows.emplace_back(name, sum);
    std::ranges::sort(rows, [](const auto& a, const auto& b) { return a.second.cpuMs > b.second.cpuMs; });
    fmt::print(stderr, "{}, the mean frame (ms, processor ms, count):\n", m_Prefix);
    for (size_t i = 0; i < std::min(kMeanRowsShown, rows.size()); ++i) {
        const auto& [name, sum] = rows[i];
        fmt::print(stderr, "  {:8.3f} {:8.3f} {:8.1f}  {}\n", sum.ms, sum.cpuMs, sum.count, name);
    }
}

void SlowFrames::PrintSlowest(double Kept::* by, std::string_view what) const {
    std::vector<const Kept*> order;
    for (const Kept& kept : m_Frames) order.push_back(&kept);
    std::ranges::sort(order, [by](const Kept* a, const Kept* b) { return a->*by > b->*by; });
    // The share is rounded down but never below one frame: 120 frames give 2.4 and so 2, 40 give
    // 0.8 and so 1.
    const size_t slow = std::max<size_t>(1, static_cast<size_t>(kSlowShare * static_cast<double>(order.size())));
    std::vector<const std::vector<Row>*> all, slowest;
    for (const Kept& kept : m_Frames) all.push_back(&kept.rows);
    for (size_t i = 0; i < slow; ++i) slowest.push_back(&order[i]->rows);
    const std::map<std::string, Sum> mean = Mean(all), slowMean = Mean(slowest);
    // The order runs from slowest to fastest, so for an even count this is the faster of the two
    // middle frames.
    const double median = order[order.size() / 2]->*by;
    fmt::print(stderr, "{}, {}: {} frames, median {:.1f} ms; the slowest {}:", m_Prefix, what, order.size(), median,
               slow);
    for (size_t i = 0; i < slow; ++i) fmt::print(stderr, " {:.1f}", order[i]->*by);
    fmt::print(stderr, "\n  frames above 1.5 times the median:");
    for (size_t i = 0; i < m_Frames.size(); ++i) {
        if (m_Frames[i].*by > 1.5 * median) fmt::print(stderr, " {}", i);
    }
    fmt::print(stderr, "\n  by tens of frames, ms, thousands of triangles and kept pictures painted:");
    for (size_t first = 0; first < m_Frames.size(); first += 10) {
        double ms = 0, triangles = 0, painted = 0;
        const size_t end = std::min(first + 10, m_Frames.size());
        for (size_t i = first; i < end; ++i) {
            ms += m_Frames[i].*by;
            for (const Row& row : m_Frames[i].rows) {
                if (row.what == "frame: thousand triangles") triangles += row.count;
                if (row.what == "kept pictures painted") painted += row.count;
            }
        }
        // The last group may be short: of 25 frames it holds 5 and is divided by 5.
        const auto n = static_cast<double>(end - first);
        fmt::print(stderr, " {:.0f}/{:.0f}/{:.0f}", ms / n, triangles / n, painted / n);
    }
    if (std::getenv("FARHOLD_SLOW_FRAMES_EACH")) {
        fmt::print(stderr, "\n  each frame, ms and kept pictures painted:");
        for (const Kept& kept : m_Frames) {
            double painted = 0;
            for (const Row& row : kept.rows) {
                if (row.what == "kept pictures painted") painted += row.count;
            }
            fmt::print(stderr, " {:.0f}/{:.0f}", kept.*by, painted);
        }
    }
    fmt::print(stderr, "\n  what the slowest hold beyond a frame's mean (ms, processor ms, count; the mean's):\n");
    std::vector<std::pair<double, std::string>> excess;
    for (const auto& [name, sum] : slowMean) {
        const Sum usual = mean.contains(name) ? mean.at(name) : Sum{};
        // Compared in the measure the frames were ranked by: a row at 9 ms in the slow frames and
        // 4 ms in the mean scores 5.
        excess.emplace_back(by == &Kept::ms ? sum.ms - usual.ms : sum.cpuMs - usual.cpuMs, name);
    }
    std::ranges::sort(excess, std::greater{});
    for (size_t i = 0; i < std::min(kRowsShown, excess.size()); ++i) {
        const std::string& name = excess[i].second;
        const Sum usual = mean.contains(name) ? mean.at(name) : Sum{};
        const Sum& slowSum = slowMean.at(name);
        fmt::print(stderr, "  {:8.2f} {:7.2f} {:7.1f}   {:7.2f} {:7.2f} {:7.1f}  {}\n", slowSum.ms, slowSum.cpuMs,
                   slowSum.count, usual.ms, usual.cpuMs, usual.count, name);
    }
    for (size_t i = 0; i < slow; ++i) {
        const Kept& kept = *order[i];
        std::vector<Row> rows = kept.rows;
        std::ranges::sort(rows, [](const auto& a, const auto& b) { return a.cpuMs > b.cpuMs; });
        // The pointers in order lead into m_Frames, so the distance from its start is the frame's
        // number in recording order, from 0, as in the list of frames above the median.
        fmt::print(stderr, "  frame {} of {:.1f} ms ({:.1f} of the main thread):", &kept - m_Frames.data(), kept.ms,
                   kept.mainMs);
        // The dearest rows, and every row that only counts.
        for (size_t r = 0; r < rows.size(); ++r) {
            if (r >= kRowsShown && rows[r].ms != 0) continue;
            fmt::print(stderr, "{} {} {:.2f}/{:.2f}/{:g}", r ? ";" : "", rows[r].what, rows[r].ms, rows[r].cpuMs,
                       rows[r].count);
        }
        fmt::print(stderr, "\n");
    }
}
