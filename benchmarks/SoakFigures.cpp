#include <malloc.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Figure.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/startup/system/LinkSystem.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "platform/base/Files.h"
#include "platform/base/ObjectCensus.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/SpareSurfaces.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/ui/text/ShapedText.h"

namespace {

constexpr int kRoundTrips = 100;
constexpr int kTours = 20;

/// FARHOLD_SOAK_TOURS sets how many tours the window soak counts, for a quicker look; 20 unless set.
int ToursOfWindows() {
    const char* set = std::getenv("FARHOLD_SOAK_TOURS");
    return set ? std::max(1, std::atoi(set)) : kTours;
}

/// What the process holds in memory now, after handing back to the system what the allocator keeps spare.
double ResidentMegabytes() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// To the galaxy map and back, drawing a frame of each, as a player who looks around does.
void RoundTrip(Driver& driver, engine::RenderTexture& screen) {
    driver.Play("tap Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 1");
    engine::Graphics::DrawFrame(&screen);
    driver.Play("tap Bottom/Home/Btn\n until HeliumPlant\n wait 1");
    engine::Graphics::DrawFrame(&screen);
    engine::Graphics::Finish();
    driver.ForgetLogged();
}

/// Signs in again as a full re-login does, in the same process, on a new player's world in a folder of its own beside
/// the driver's. The worlds' folders stay until the driver's own goes, as each core may still save as the next signs
/// in.
void NewWorld(Driver& driver, int number) {
    static const engine::Path scratch = engine::DataFolder();
    const engine::Path world = scratch / fmt::format("world{}", number);
    std::filesystem::create_directories(world);
    engine::SetDataFolder(world);
    const Ref<SysPlugin> before = SysPlugin::instance;
    LinkSystem::instance->ReStartApp();
    driver.WaitFor("the old hub to go", [&] { return !before; });
    driver.WaitFor("the sign-in", [] { return SysPlugin::instance && SysPlugin::instance->IsDataComplete(); });
    driver.Play("until HeliumPlant\n wait 3");
    driver.ForgetLogged();
}

/// What the heap has handed out and not had back, in megabytes.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

/// What the heap holds free, which pages that are partly in use keep resident.
double HeapFreeMegabytes() {
    return static_cast<double>(mallinfo2().fordblks) / (1024.0 * 1024.0);
}

/// The resident memory by kind of mapping, in megabytes: the main heap's pages, other memory that belongs to no file
/// (other arenas, large blocks, the renderer's own, stacks), and pages of files (libraries, fonts, content).
struct ResidentParts {
    double heap = 0;
    double anonymous = 0;
    double files = 0;

    /// All but the pages of files, which the system drops when others need the memory and reads again when used, so
    /// that on a shared machine they move the resident figure whatever the game keeps.
    double Anonymous() const { return heap + anonymous; }
};

ResidentParts ResidentByKind() {
    ResidentParts parts;
    std::ifstream maps("/proc/self/smaps");
    double* kind = &parts.anonymous;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "Rss:") {
            double kilobytes = 0;
            words >> kilobytes;
            *kind += kilobytes / 1024.0;
        } else if (!first.ends_with(':')) {
            // A mapping: "start-end perms offset device inode [path]", where a path in brackets names no file.
            std::string perms, offset, device, inode, path;
            words >> perms >> offset >> device >> inode >> path;
            kind = path == "[heap]"                        ? &parts.heap
                   : path.empty() || path.starts_with('[') ? &parts.anonymous
                                                           : &parts.files;
        }
    }
    return parts;
}

/// The kinds of object of which more are alive than before, the most first.
void PrintCensusGrowth(const std::map<std::string, int>& before) {
    std::vector<std::pair<int, std::string>> grown;
    for (const auto& [kind, count] : engine::ObjectCensus()) {
        const auto earlier = before.find(kind);
        const int added = count - (earlier == before.end() ? 0 : earlier->second);
        if (added > 0) grown.emplace_back(added, kind);
    }
    std::ranges::sort(grown, std::greater{});
    if (grown.size() > 20) grown.resize(20);
    for (const auto& [added, kind] : grown) std::fprintf(stderr, "The soak keeps %d more %s\n", added, kind.c_str());
}

/// The newest write of a file below any of `folders`: the soak reads its steps once, at its start, and each window's
/// content as it opens, so a build during a run would have one version's steps play against another's windows.
std::filesystem::file_time_type NewestWrite(const std::vector<engine::Path>& folders) {
    auto newest = std::filesystem::file_time_type::min();
    for (const engine::Path& folder : folders) {
        std::error_code error;
        for (auto file = std::filesystem::recursive_directory_iterator(folder, error);
             file != std::filesystem::recursive_directory_iterator(); file.increment(error)) {
            if (file->is_regular_file(error)) newest = std::max(newest, file->last_write_time(error));
        }
    }
    return newest;
}

/// The tour's parts open every window of the game from where a player opens it and close it again, from the home
/// base back to it. Where the tour takes a picture, the soak only draws the frame. The tour's steps are those of a
/// player's first visit at the hour the tour begins (a bookmark added, a research begun, a field gathered, the
/// travelling merchant at the base), so each tour is played on a new player's world, in a data folder of its own,
/// signed in again as a full re-login does, in the same process, and each after the first at the same hour of the next
/// day.
/// A part that fails is left where it failed: the soak goes back to the home base with no window open, counts it,
/// names the step where it first failed so, and goes on with the next part. It says so when the content or the steps
/// have been written since the soak began, since the failure may then be the two versions'.
class WindowTour {
public:
    WindowTour() {
        for (const char* part : {"home", "map", "windows", "guild"}) {
            m_Parts.push_back(ParseJourney(fmt::format("include tour/{}.steps", part), kJourneys / "soak"));
        }
    }

    /// Whether the built content or the tour's steps have been written since the soak read its steps.
    bool Rebuilt() const { return NewestWrite({engine::ContentRoot(), kJourneys}) > m_Read; }

    /// A new player's world to tour, at the hour of the next day at which the first tour began; the first at once.
    void NextWorld(Driver& driver) {
        if (m_Worlds > 0) NextDay();
        NewWorld(driver, ++m_Worlds);
        if (m_Worlds == 1) m_FirstHour = engine::Time::UnixMilliseconds() / 1000;
        const double resident = ResidentMegabytes();
        const ResidentParts parts = ResidentByKind();
        std::fprintf(stderr,
                     "Signed in to world %d: heap %.1f MB in use and %.1f held free, resident %.1f MB: %.1f in the "
                     "heap's own pages, %.1f other anonymous memory, %.1f of files; render textures' spare storage "
                     "%d, %.1f MB; shaped texts kept %zu\n",
                     m_Worlds, HeapMegabytes(), HeapFreeMegabytes(), resident, parts.heap, parts.anonymous, parts.files,
                     engine::SpareSurfaces::Count(), engine::SpareSurfaces::Megabytes(),
                     ui::ShapedText::RememberedCount());
    }

    void Play(Driver& driver, engine::RenderTexture& screen) {
        ++m_Tours;
        // The neighbours are stilled before the parts, as the tour's own first part stills them: left to live
        // through the first tour's home part, they left the free field that the map part taps with no menu and the
        // guild part with no one of that name to invite, so that what those parts keep for good was first loaded
        // after the first reading.
        driver.Play("core NeighbourLife 0");
        for (const std::vector<JourneyStep>& part : m_Parts) {
            try {
                PlayPart(driver, screen, part);
            } catch (const JourneyFailure& failure) {
                ++m_Failures;
                const std::string where(
                    std::string_view(failure.what()).substr(0, std::string_view(failure.what()).find('\n')));
                if (m_Named.insert(where).second) std::fprintf(stderr, "Tour %d: %s\n", m_Tours, failure.what());
                if (Rebuilt())
                    std::fprintf(stderr, "Tour %d: the content or the steps changed during the soak\n", m_Tours);
                GoHome(driver);
            }
        }
    }

    int Failures() const { return m_Failures; }

private:
    /// To the hour of the next day at which the first tour began, as a player who plays at the same time each day.
    void NextDay() const {
        constexpr std::int64_t kDay = 24 * 60 * 60;
        const std::int64_t now = engine::Time::UnixMilliseconds() / 1000;
        engine::Time::Skip(static_cast<double>(kDay - (now - m_FirstHour) % kDay));
    }

    /// Back to the home base with no window open, from wherever a part stopped; the next part begins there.
    static void GoHome(Driver& driver) {
        try {
            driver.LeaveByBack();
            driver.Play("tap-unless Base HeliumPlant\n until HeliumPlant\n wait 1");
        } catch (const JourneyFailure& failure) {
            std::fprintf(stderr, "The soak could not go home: %s\n", failure.what());
        }
    }

    static void PlayPart(Driver& driver, engine::RenderTexture& screen, const std::vector<JourneyStep>& part) {
        for (const JourneyStep& step : part) {
            if (step.command != "shot") {
                driver.Play(step);
                continue;
            }
            engine::Graphics::DrawFrame(&screen);
            engine::Graphics::Finish();
        }
    }

    inline static const engine::Path kJourneys = engine::ExecutableFolder() / "../../tests/journeys";
    std::vector<std::vector<JourneyStep>> m_Parts;
    std::filesystem::file_time_type m_Read = NewestWrite({engine::ContentRoot(), kJourneys});
    std::int64_t m_FirstHour = 0;
    int m_Worlds = 0;
    int m_Tours = 0;
    int m_Failures = 0;
    std::set<std::string> m_Named;
};

}  // namespace

/// 100 round trips between home and the galaxy map, after the first.
FIGURE_ONCE(SoakTrips, "soak.trips_growth_mb", 1) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    engine::Graphics::Start();
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    // The first trip loads the map's scene, models and glyphs for good.
    RoundTrip(driver, screen);
    const double before = ResidentMegabytes(), sparesBefore = engine::SpareSurfaces::Megabytes();
    for (auto _ : state) {
        for (int trip = 0; trip < kRoundTrips; ++trip) RoundTrip(driver, screen);
    }
    state.counters["soak.trips_growth_mb"] = ResidentMegabytes() - before;
    state.counters["soak.trips_spare_growth_mb"] = engine::SpareSurfaces::Megabytes() - sparesBefore;
}

/// 20 full re-logins, each on a new world, after the first: the part of the window soak's growth that is not the
/// windows'.
FIGURE_ONCE(SoakRelogins, "soak.relogin_growth_mb", 1) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    engine::Graphics::Start();
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    NewWorld(driver, 1);
    engine::Graphics::DrawFrame(&screen);
    const double before = ResidentMegabytes();
    for (auto _ : state) {
        for (int round = 0; round < kTours; ++round) {
            NewWorld(driver, round + 2);
            engine::Graphics::DrawFrame(&screen);
            engine::Graphics::Finish();
        }
    }
    state.counters["soak.relogin_growth_mb"] = ResidentMegabytes() - before;
}

/// Every window opened and closed 20 times, after a first tour, on a world of its own like the others, that loads what
/// is kept for good (templates, glyphs, atlases, and what the first re-login keeps). Both ends are measured at the
/// same moment of a tour's world: signed in, at the base, before any window opens. Beside it, what the heap has handed
/// out, and the resident memory that belongs to no file.
FIGURE_ONCE(SoakWindows, "soak.growth_mb", 1) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 3");
    engine::Graphics::Start();
    engine::RenderTexture screen(engine::Screen::Width(), engine::Screen::Height());
    WindowTour tour;
    tour.NextWorld(driver);
    tour.Play(driver, screen);
    std::fprintf(stderr, "The soak opens: %s\n", driver.Visited().Summary().c_str());
    tour.NextWorld(driver);
    const std::map<std::string, int> census = engine::ObjectCensus();
    const double before = ResidentMegabytes();
    const double heapBefore = HeapMegabytes(), anonymousBefore = ResidentByKind().Anonymous();
    for (auto _ : state) {
        for (int round = 0; round < ToursOfWindows(); ++round) {
            tour.Play(driver, screen);
            tour.NextWorld(driver);
        }
    }
    const double after = ResidentMegabytes();
    PrintCensusGrowth(census);
    if (tour.Rebuilt())
        std::fprintf(stderr, "The content or the tour's steps changed during the soak: rebuild, run again\n");
    state.counters["soak.growth_mb"] = after - before;
    state.counters["soak.heap_growth_mb"] = HeapMegabytes() - heapBefore;
    state.counters["soak.anonymous_growth_mb"] = ResidentByKind().Anonymous() - anonymousBefore;
    state.counters["soak.resident_mb"] = after;
    state.counters["soak.failed_parts"] = tour.Failures();
}
