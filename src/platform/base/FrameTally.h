#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace engine {

/// Tells what each frame did, to find why some frames take far longer than the others: named counts, and the time
/// on the clock and of the thread's processor time spent inside named scopes, gathered one frame at a time on any
/// thread. Off until started; then a count or a scope tests one flag and does nothing more. A name is a string literal,
/// and one name is one row; a scope inside another of the same name counts once.
class FrameTally {
public:
    struct Row {
        std::string_view what;
        double count = 0;
        /// On the clock, and of the thread's processor time.
        double ms = 0;
        double cpuMs = 0;
    };

    /// Counts from now on, from an empty frame; `byClass` asks the callers of many hooks to time each by its class too.
    static void Start(bool byClass = false);
    static void Stop();
    static bool IsRunning() { return s_Running; }
    static bool ByClass() { return s_ByClass; }
    static void Count(const char* what, double amount = 1);
    /// Counts and milliseconds (both on the clock and of the processor) under a name made at run time, such as one
    /// that names a picture.
    static void Add(std::string_view what, double count, double ms);
    /// What was counted since the last call, in the order first counted, and begins the next frame.
    static std::vector<Row> TakeFrame();

    /// Counts one, and the time from here to its end, under its name, if the tally runs.
    class Scope {
    public:
        explicit Scope(const char* what) {
            if (s_Running) Begin(what);
        }
        ~Scope() {
            if (m_What) End();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        void Begin(const char* what);
        void End();
        const char* m_What = nullptr;
        std::chrono::steady_clock::time_point m_Start;
        double m_StartCpu = 0;
    };

private:
    static inline bool s_Running = false;
    static inline bool s_ByClass = false;
};

}  // namespace engine
