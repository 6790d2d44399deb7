#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Times the steps of drawing a frame on the thread that draws, by its processor time, to find where the main
/// thread's part of a frame goes beside the draw calls, and on the clock, so that a step whose time on the clock is
/// above its processor time waited (for the renderer's pixels, or for other contexts). Off until started; then each
/// step's time is counted without the steps inside it, under the camera being drawn.
class DrawPhases {
public:
    enum class Phase : uint8_t {
        /// The frame's own work: the cameras' order, clearing, workspaces, laying pictures over the window.
        Frame,
        /// The interface's draw lists: the survey and the canvases' meshes.
        Lists,
        /// Putting the interface's panels and widgets into drawing order.
        Survey,
        /// Walking the drawables, testing them against the view and having them submit what they draw.
        Gather,
        /// The near stars' quads.
        Stars,
        /// Painting the kept models' pictures before the queue draws.
        Pictures,
        /// Ordering the queue, batching its quads, measuring its items, planning its steps, the kept layers.
        Prepare,
        /// The backdrop's queue, gathered and prepared.
        Backdrop,
        /// The draw calls, and the image effects.
        Play,
        /// Where several contexts share the opaque things: the clearing and the layers that go before them,
        /// this context's own share, and the rest after every share is drawn (the wait for the others costs none).
        Before,
        Share,
        Rest,
        Count
    };

    struct Row {
        std::string camera;
        Phase phase = Phase::Frame;
        /// The thread's processor time, and the time on the clock.
        double ms = 0;
        double wallMs = 0;
        /// The draw calls made on this thread (and, where several contexts share a camera, the other contexts' in
        /// `play`, added as they are joined), the materials set up for them and the programs switched to.
        long calls = 0;
        long materials = 0;
        long programs = 0;
    };

    /// Counts the time from here to its end as `phase`, less that of the scopes inside it, if the timer runs.
    class Scope {
    public:
        explicit Scope(Phase phase);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool m_Counting = false;
        Phase m_Outer = Phase::Frame;
    };

    /// The camera whose steps follow; empty for the frame's own.
    class CameraScope {
    public:
        explicit CameraScope(std::string_view camera);
        ~CameraScope();
        CameraScope(const CameraScope&) = delete;
        CameraScope& operator=(const CameraScope&) = delete;

    private:
        int m_Outer = -1;
    };

    /// Forgets what was timed, and times from now on, on this thread.
    static void Start();
    static void Stop();
    static bool IsRunning() { return s_Running; }
    /// Called once a frame drawn, so that the rows can be given a frame.
    static void FrameDrawn();
    static long Frames();
    /// Dearest first.
    static std::vector<Row> Rows();
    static std::string_view NameOf(Phase phase);
    /// The camera and step being timed on this thread, as "camera/step"; empty where none is.
    static std::string CurrentPhase();

private:
    static inline bool s_Running = false;
};

}  // namespace engine
