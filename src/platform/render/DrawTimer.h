#pragma once

#include <string>
#include <vector>

namespace engine {

class Material;
class Object;

/// Times every draw call, to find where the pixels of a frame go. While it runs, the renderer waits for the graphics
/// card before and after each call, so frames are slower and only the shares mean anything. Under software GL, run
/// the renderer on one thread (`LP_NUM_THREADS=0`) so that a call's time is all of its cost. Calls are grouped by
/// what drew them (the node's path without its numbers) and by their material.
///
/// Timing `Clock::MainThread` instead, it waits for nothing and counts the processor time of the thread that started it
/// in each of that thread's calls: under software GL, the vertices, the triangles' setup and the state that the
/// renderer's own threads cannot share, with the renderer threaded and the cameras drawn on as many contexts as they
/// usually are. Where DrawPhases runs too, each group is also told by the step of drawing that it fell in.
class DrawTimer {
public:
    enum class Clock { Finished, MainThread };

    struct Group {
        std::string what;
        double ms = 0;
        int calls = 0;
        long triangles = 0;
    };

    /// Times what is drawn while it lives as one call of the group of `source` and `material`, if the timer runs.
    /// Either may be null.
    class Call {
    public:
        Call(const Object* source, const Material* material, int triangles);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        Group* m_Group = nullptr;
        double m_Start = 0;
    };

    /// Forgets what was timed, and times from now on.
    static void Start(Clock clock = Clock::Finished);
    static void Stop();
    static bool IsRunning();
    /// Whether it runs with the clock of finished work, which times every call on one context.
    static bool KeepsToOneContext();
    /// The groups, dearest first.
    static std::vector<Group> Groups();
};

}  // namespace engine
