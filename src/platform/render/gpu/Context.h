#pragma once

#include <functional>
#include <utility>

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
    /// The size in pixels of the window's own framebuffer (the first context's framebuffer 0); none before a context.
    static std::pair<int, int> WindowSize();
    /// Whether the processor stands in for a graphics card.
    static bool IsSoftware();
    /// Whether the renderer rasterizes the work of all contexts one flush after another, in the order they were
    /// flushed, as the software renderer that the workers were proven on does: then contexts that hand their work
    /// over in turn have it painted in that order, as if one context had drawn it all, and none waits for another's
    /// pixels. Workers draw only on such a renderer.
    static bool RastersInTurn();
    /// Waits until everything asked for has been drawn.
    static void Finish();
    /// Notes that this thread's context asked the renderer to draw into `framebuffer`. The renderer gathers what a
    /// context asks for into a scene until it is handed over (a flush, a finish, or a draw into another target), and
    /// every one of its threads wakes for each scene and waits for the others at its end, however little it holds.
    static void Drew(unsigned framebuffer);
    /// The scenes that the contexts of this process have handed over so far: each flush, finish or change of target
    /// after something was drawn. Those that the renderer starts by itself (a scene that fills up, a texture changed or
    /// read while a scene draws with it) are not counted.
    static long Scenes();
    /// Has the renderer start on what was asked for, without waiting.
    static void Flush();

    /// Which context is current on this thread: 0 for the first, 1 and up for the workers.
    static int Index();
    /// Whether this thread's context draws while others do: a worker's, or the first one's between Begin and Join.
    static bool DrawsAlongsideOthers();
    /// How many contexts draw a heavy camera where nothing else says (Graphics' DrawingContexts): one for every two
    /// cores, so that the software renderer's threads paint on the others.
    static int ContextsForCores(int cores);
    /// Starts workers until there are `count`, at most kMostContexts - 1; fewer if the driver refuses (logged once).
    /// Returns how many there are.
    static int StartWorkers(int count);
    static int Workers();
    /// Has each worker run `job` with its index and returns at once; Join waits for them, then rethrows the first
    /// exception that a job threw. The first `contexts` (all when 0) take part, and hand what they drew over to the
    /// renderer in `pieces` (one each when 0), in turn: context k hands over pieces k, k + contexts, k + 2 contexts
    /// and so on, each once every piece before it has been handed over, by HandOver inside the job or, for what is
    /// left, as the job ends (the first context's, drawn on this thread since Begin, as Join begins); what it draws
    /// after Join comes after them all. So on the software renderer the pixels are painted in the order one context
    /// would paint them all, and none waits for another's; with more pieces than contexts, the renderer starts on the
    /// first pieces while the contexts set up the later ones. Where the order does not matter (`inTurn` false), each
    /// context hands its work over as soon as it is done with it. Only the first context's thread calls these, and one
    /// job runs at a time.
    static void Begin(std::function<void(int index)> job, int contexts = 0, int pieces = 0, bool inTurn = true);
    static void Join();
    /// Inside a job: hands what this context drew since its last hand-over to the renderer as its next piece, once
    /// every piece before it has been handed over.
    static void HandOver();
    /// How many pieces have been handed over in turn since the start.
    static long HandedOver();
    /// Inside a job: waits until every piece before this context's next one has been handed over. The software
    /// renderer hands a context's work over by itself once it holds some 60,000 to 120,000 triangles (fewer, the
    /// larger they are: 50,000 to 60,000 of 340 by 190 pixels each), which must not overtake the pieces before it,
    /// so a piece that would set up more than kTrianglesBeforeTurn first waits for its turn here.
    static void AwaitTurn();
    static constexpr long kTrianglesBeforeTurn = 40'000;
    /// A vertex layout or framebuffer that a worker made for an object that is going, deleted in that worker's
    /// context before its next job.
    static void ForgetLayout(int index, unsigned id);
    static void ForgetFramebuffer(int index, unsigned id);
};

}  // namespace engine::gpu
