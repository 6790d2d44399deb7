#pragma once

#include <functional>

struct SDL_Window;

namespace engine::gpu {

/// The OpenGL ES 3.0 context of the process and the window it belongs to. Once made, both last until the process
/// ends, so whatever was uploaded stays valid.
///
/// Under a software renderer a draw call's vertices and triangle setup are worked out on the thread that makes it, so
/// the context may be given workers: further contexts that share its objects, each current on a thread of its own,
/// which draw at the same time as it does. What contexts do not share (vertex layouts, framebuffers) and what would
/// race (a program's uniforms) Buffer, Surface and Program keep for each context.
class Context {
public:
    /// The first context and the workers.
    static constexpr int kMostContexts = 8;

    static bool Exists();
    /// Opens a window that people can see. Throws std::runtime_error with a one-line explanation.
    static SDL_Window* OpenWindow(const char* title, int width, int height);
    /// Makes a context that needs no display, unless one exists. Throws like OpenWindow.
    static void Require();
    /// Whether the processor stands in for a graphics card.
    static bool IsSoftware();
    /// Whether the renderer rasterizes the work of all contexts one flush after another, in the order they were
    /// flushed, as the software renderer that the workers were proven on does: then what one context draws after
    /// another has flushed comes after it with no wait, where a fence would wait for the pixels (that renderer waits on
    /// the processor for a fence even in glWaitSync).
    static bool RastersInTurn();
    /// Waits until everything asked for has been drawn.
    static void Finish();
    /// Has the renderer start on what was asked for, without waiting.
    static void Flush();

    /// Which context is current on this thread: 0 for the first, 1 and up for the workers.
    static int Index();
    /// Whether this thread's context draws while others do: a worker's, or the first one's between Begin and Join.
    static bool DrawsAlongsideOthers();
    /// Starts workers until there are `count`, at most kMostContexts - 1; fewer if the driver refuses (logged once).
    /// Returns how many there are.
    static int StartWorkers(int count);
    static int Workers();
    /// Has each worker run `job` with its index, drawing after the work given to this context so far, and returns at
    /// once; Join waits for them, then rethrows the first exception that a job threw. What this context draws after
    /// Join comes after what the jobs drew; on the software renderer neither waits for the pixels. Only the first
    /// context's thread calls these, and one job runs at a time.
    static void Begin(std::function<void(int index)> job);
    static void Join();
    /// A vertex layout or framebuffer that a worker made for an object that is going, deleted in that worker's
    /// context before its next job.
    static void ForgetLayout(int index, unsigned id);
    static void ForgetFramebuffer(int index, unsigned id);
};

}  // namespace engine::gpu
