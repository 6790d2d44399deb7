/*
 * Keeps one global set of clocks that the frame loop moves on and other code reads. BeginFrame
 * samples real time once a frame and derives both deltas and scaled time from it; NextFixedStep
 * then lets fixed time catch up with scaled time in whole steps. Real time is an offset plus the
 * wall clock, except in virtual time with no WallSpeed alive, when the offset alone drives it.
 */
#include "platform/scene/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/scene/Scheduling.h"

namespace engine {
namespace {

/// A stall longer than this slows the game down instead of making it leap.
constexpr double kLongestFrame = 1.0 / 3;

double WallSeconds() {
    using std::chrono::steady_clock;
    static const steady_clock::time_point start = steady_clock::now();
    return std::chrono::duration<double>(steady_clock::now() - start).count();
}

struct Clocks {
    bool isVirtual = false;
    /// Real time is this, plus the wall clock whenever that drives it.
    double realOffset = 0;
    int wallSpeedHolds = 0;
    /// The calendar at real time 0, when virtual.
    double virtualEpoch = 0;

    double frameStart = 0;
    double scaled = 0;
    double fixed = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;

    bool FollowsWall() const { return !isVirtual || wallSpeedHolds > 0; }

    /// Changes what drives real time without making it jump.
    template <class Change>
    void Switch(Change change) {
        // One reading serves both sides, so Real() does not move. With offset 5 and wall 100, the
        // first hold in virtual time makes the offset -95, and -95 + 100 is still 5.
        const double wall = WallSeconds();
        if (FollowsWall()) realOffset += wall;
        change();
        if (FollowsWall()) realOffset -= wall;
    }
};

Clocks g_Clocks;

}  // namespace

float Time::Delta() {
    return g_Clocks.inFixedStep ? kFixedStep : g_Clocks.delta;
}

float Time::UnscaledDelta() {
    return g_Clocks.unscaledDelta;
}

double Time::Now() {
    return g_Clocks.scaled;
}

double Time::UnscaledNow() {
    return g_Clocks.frameStart;
}

double Time::Real() {
    return g_Clocks.realOffset + (g_Clocks.FollowsWall() ? WallSeconds() : 0);
}

int64_t Time::UnixMilliseconds() {
    using namespace std::chrono;
    if (g_Clocks.isVirtual) return std::llround((g_Clocks.virtualEpoch + Real()) * 1000);
    const auto wall = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    // Outside virtual time the offset holds what Skip has added, so skipped time shows in the
    // calendar too.
    return wall.count() + std::llround(g_Clocks.realOffset * 1000);
}

int Time::FrameCount() {
    return g_Clocks.frame;
}

float Time::Scale() {
    return g_Clocks.scale;
}

void Time::SetScale(float scale) {
    g_Clocks.scale = std::max(0.0f, scale);
}

void Time::UseVirtual(int64_t unixSeconds) {
    g_Clocks.isVirtual = true;
    // Real time picks up from this frame's start, and the epoch is set back by as much: with
    // frameStart 2 and unixSeconds 1000 the epoch is 998, so the calendar now reads 1000.
    g_Clocks.realOffset = g_Clocks.frameStart - (g_Clocks.FollowsWall() ? WallSeconds() : 0);
    g_Clocks.virtualEpoch = static_cast<double>(unixSeconds) - g_Clocks.frameStart;
    setenv("TZ", "UTC", 1);
    tzset();
}

bool Time::IsVirtual() {
    return g_Clocks.isVirtual;
}

void Time::Skip(double seconds) {
    g_Clocks.realOffset += std::max(0.0, seconds);
}

Time::WallSpeed::WallSpeed() {
    g_Clocks.Switch([] { ++g_Clocks.wallSpeedHolds; });
}

Time::WallSpeed::~WallSpeed() {
    g_Clocks.Switch([] { --g_Clocks.wallSpeedHolds; });
}

void Time::BeginFrame() {
    Clocks& clocks = g_Clocks;
    if (!clocks.FollowsWall()) clocks.realOffset += kVirtualFrame;
    const double now = Real();
    const double elapsed = now - std::exchange(clocks.frameStart, now);
    // The cap comes before the scale: a 2 second stall at scale 0.5 moves scaled time by 1/6,
    // while unscaledDelta keeps the full 2.
    const double scaledElapsed = std::min(elapsed, kLongestFrame) * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(elapsed);
    clocks.delta = static_cast<float>(scaledElapsed);
    clocks.scaled += scaledElapsed;
    ++clocks.frame;
}

bool Time::NextFixedStep() {
    // Must be called until it returns false, since that call clears the flag and turns Delta()
    // back to the frame's. A leftover part of a step waits for a later frame.
    g_Clocks.inFixedStep = HasCome(g_Clocks.fixed + kFixedStep, g_Clocks.scaled);
    if (g_Clocks.inFixedStep) g_Clocks.fixed += kFixedStep;
    return g_Clocks.inFixedStep;
}

}  // namespace engine
