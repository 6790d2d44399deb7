#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/FrameTally.h"

/// With FARHOLD_SLOW_FRAMES set, keeps what each timed frame did (engine::FrameTally, and the drawing thread's steps of
/// engine::DrawPhases) and prints to the standard error, at its end, the slowest 2 % of the frames on the clock and by
/// this thread's processor time (which the machine's load moves less), each with what it did, and what the slow frames
/// hold beyond a frame's mean. FARHOLD_SLOW_FRAMES=hooks times each frame hook by its class too, which slows every
/// frame; then the mean frame's rows, dearest first. FARHOLD_SLOW_FRAMES_EACH=1 lists every frame's time and the kept
/// pictures it painted.
class SlowFrames {
public:
    explicit SlowFrames(std::string prefix);
    ~SlowFrames();
    SlowFrames(const SlowFrames&) = delete;
    SlowFrames& operator=(const SlowFrames&) = delete;

    /// Ends a frame that took `ms` on the clock and `mainMs` of this thread's processor time.
    void Frame(double ms, double mainMs);
    static bool Wanted() { return engine::FrameTally::IsRunning(); }
    /// Forgets what was counted so far, as the timed frames begin.
    void Restart();

private:
    struct Row {
        std::string what;
        double count = 0;
        double ms = 0;
        double cpuMs = 0;
    };
    struct Kept {
        double ms = 0;
        double mainMs = 0;
        std::vector<Row> rows;
    };
    /// Prints the slowest 2 % by `Kept::*by`, and what they hold.
    void PrintSlowest(double Kept::* by, std::string_view what) const;
    void PrintMean() const;
    /// What the drawing thread's steps took, from engine::DrawPhases, since the last frame.
    void TakeDrawPhases(std::vector<Row>& rows);

    std::string m_Prefix;
    std::vector<Kept> m_Frames;
    bool m_Phases = false;
    std::map<std::string, double> m_PhasesBefore;
};
