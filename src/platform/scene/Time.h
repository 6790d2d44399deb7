#pragma once

#include <cstdint>

namespace engine {

/// The three clocks: scaled (game) time, real time and the calendar.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr double kVirtualFrame = 1.0 / 60;

    /// Scaled seconds since the last frame, at most a third of a second; kFixedStep inside a fixed step.
    static float Delta();
    static float UnscaledDelta();
    /// Scaled seconds from the start of the run to the start of this frame.
    static double Now();
    /// Real seconds from the start of the run to the start of this frame.
    static double UnscaledNow();
    /// Real seconds since the start of the run; it moves inside a frame.
    static double Real();
    /// The calendar: milliseconds since 1970, UTC.
    static int64_t UnixMilliseconds();
    static int FrameCount();
    static float Scale();
    static void SetScale(float scale);

    /// From now on every frame takes exactly kVirtualFrame, the calendar starts at the given time, and the time zone
    /// is UTC.
    static void UseVirtual(int64_t unixSeconds);
    static bool IsVirtual();
    /// Lets real and calendar time pass at once, as when the game was in the background.
    static void Skip(double seconds);

    /// While one of these lives, virtual time runs at wall speed, so that a real server can answer in time.
    class WallSpeed {
    public:
        WallSpeed();
        ~WallSpeed();
        WallSpeed(const WallSpeed&) = delete;
        WallSpeed& operator=(const WallSpeed&) = delete;
    };

private:
    friend class World;

    static void BeginFrame();
    /// Enters the next fixed step; false, and back in the frame, when no more is due.
    static bool NextFixedStep();
};

}  // namespace engine

using engine::Time;
