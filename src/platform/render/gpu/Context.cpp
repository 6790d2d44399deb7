#include "platform/render/gpu/Context.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace engine::gpu {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
thread_local int currentIndex = 0;
/// The piece of the round that this thread's context hands over next (Context::HandOver).
thread_local int nextPiece = 0;
/// Between Begin and Join; only the first context's thread reads it.
bool firstAlongsideOthers = false;
/// Whether this thread's context has asked for drawing since it last handed its scene over, and into which target.
thread_local bool drawnSinceHandOver = false;
thread_local unsigned drawnInto = 0;
std::atomic<long> scenes = 0;

/// Counts the scene that this thread's context hands over, if it drew anything since the last.
void CountScene() {
    if (std::exchange(drawnSinceHandOver, false)) scenes.fetch_add(1, std::memory_order_relaxed);
}

void HandOverScene() {
    glFlush();
    CountScene();
}

/// What every context starts with, the workers' too.
void SetUp() {
    glDisable(GL_DITHER);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
}

struct Worker {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::vector<unsigned> forgottenLayouts, forgottenFramebuffers;
};

/// What the workers share with the first context's thread. Never freed: the workers wait on it until the process ends.
struct Crew {
    std::mutex mutex;
    std::condition_variable wake, done, turn;
    std::vector<std::unique_ptr<Worker>> workers;
    /// The workers' threads, which only the first context's thread starts and joins.
    std::vector<std::thread> threads;
    std::function<void(int)> job;
    unsigned long round = 0;
    /// The contexts that take part in this round, and the pieces their work is handed over in: context k hands over
    /// pieces k, k + contexts, k + 2 contexts and so on.
    int contexts = 1;
    int pieces = 1;
    /// Whether the pieces are handed over in turn, or each as soon as its context is done with it.
    bool inTurn = true;
    /// The last piece of this round to have been handed over; -1 for none. A context that waits for its turn looks
    /// at it once without the lock before it sleeps.
    std::atomic<int> handedOver = -1;
    long handedOverInAll = 0;
    int running = 0;
    std::exception_ptr failure;
    bool refused = false;
    /// Set as the process ends; each worker then lets go of its context and stops.
    bool stopping = false;
};

Crew& TheCrew() {
    static auto& crew = *new Crew;
    return crew;
}

void DeleteForgotten(Worker& worker) {
    std::vector<unsigned> layouts, framebuffers;
    {
        const std::scoped_lock lock(TheCrew().mutex);
        layouts.swap(worker.forgottenLayouts);
        framebuffers.swap(worker.forgottenFramebuffers);
    }
    if (!layouts.empty()) glDeleteVertexArrays(static_cast<GLsizei>(layouts.size()), layouts.data());
    if (!framebuffers.empty()) glDeleteFramebuffers(static_cast<GLsizei>(framebuffers.size()), framebuffers.data());
}

/// Hands over, in turn, whatever is left of this context's pieces once its job is done, so that the pieces after them
/// may follow.
void HandOverTheRest() {
    while (nextPiece < TheCrew().pieces) Context::HandOver();
}

/// `seen` is the round that was last run when the worker was started, which it takes no part in.
void Work(int index, Worker& worker, unsigned long seen) {
    currentIndex = index;
    Crew& crew = TheCrew();
    SDL_GL_MakeCurrent(worker.window, worker.context);
    SetUp();
    for (;;) {
        std::function<void(int)> job;
        {
            std::unique_lock lock(crew.mutex);
            crew.wake.wait(lock, [&] { return crew.round != seen || crew.stopping; });
            if (crew.stopping) break;
            seen = crew.round;
            job = crew.job;
            nextPiece = index < crew.contexts ? index : crew.pieces;
        }
        DeleteForgotten(worker);
        std::exception_ptr failure;
        try {
            job(index);
        } catch (...) {
            failure = std::current_exception();
        }
        HandOverTheRest();
        const std::scoped_lock lock(crew.mutex);
        if (failure && !crew.failure) crew.failure = failure;
        if (--crew.running == 0) crew.done.notify_all();
    }
    SDL_GL_MakeCurrent(worker.window, nullptr);
    // SDL frees a thread's own records (here the current window and context) only for the threads it started.
    SDL_TLSCleanup();
}

/// Run as the process ends, before the driver's own teardown, which would pull the contexts from under the workers.
/// Each worker's thread is waited for until it has ended, not just until it has let go of its context: as a thread
/// ends, the GL libraries free the records that they keep for it, and their own teardown frees those of every thread
/// that has not ended by then, so a worker still ending as that teardown began had them freed twice, aborting the
/// process at its end.
void StopWorkers() {
    Crew& crew = TheCrew();
    {
        const std::scoped_lock lock(crew.mutex);
        crew.stopping = true;
        crew.wake.notify_all();
    }
    for (std::thread& thread : crew.threads) {
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    }
}

/// A hidden window and a context that shares the first one's objects, made on this thread and left current on none.
std::unique_ptr<Worker> MakeWorker() {
    auto worker = std::make_unique<Worker>();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    worker->window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (worker->window) worker->context = SDL_GL_CreateContext(worker->window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window, context);
    if (worker->context) return worker;
    if (worker->window) SDL_DestroyWindow(worker->window);
    return nullptr;
}

[[noreturn]] void Fail() {
    throw std::runtime_error(std::string("Cannot draw: OpenGL ES 3.0 is not available (") + SDL_GetError() + ").");
}

/// With no display to reach, SDL settles for a driver whose windows nobody sees. That will do only when asked for.
void RequireDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("Cannot open a window: there is no display (check DISPLAY or WAYLAND_DISPLAY).");
    }
}

void Create(const char* title, int width, int height, Uint32 flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Left to itself, Xlib ends the process when the server refuses a context, before SDL can say why.
    const XErrorHandler usualHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    SDL_Window* created = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                           SDL_WINDOW_OPENGL | flags);
    context = created ? SDL_GL_CreateContext(created) : nullptr;
    const bool canDraw = context != nullptr;
    XSetErrorHandler(usualHandler);
    if (!canDraw) Fail();
    window = created;
    SetUp();
}

}  // namespace

bool Context::Exists() {
    return window != nullptr;
}

SDL_Window* Context::OpenWindow(const char* title, int width, int height) {
    if (window) return window;
    RequireDisplay();
    Create(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window;
}

void Context::Require() {
    if (window) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A test that is interrupted should stop, not queue a quit event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Create("", 16, 16, SDL_WINDOW_HIDDEN);
}

std::pair<int, int> Context::WindowSize() {
    int width = 0, height = 0;
    if (window) SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

bool Context::RastersInTurn() {
    static const bool inTurn = Contains(ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER))), "llvmpipe");
    return inTurn;
}

bool Context::IsSoftware() {
    static const bool software = [] {
        const std::string name = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        return Contains(name, "llvmpipe") || Contains(name, "soft") || Contains(name, "swiftshader");
    }();
    return software;
}

void Context::Finish() {
    glFinish();
    CountScene();
}

void Context::Flush() {
    HandOverScene();
}

void Context::Drew(unsigned framebuffer) {
    if (std::exchange(drawnInto, framebuffer) != framebuffer) CountScene();
    drawnSinceHandOver = true;
}

long Context::Scenes() {
    return scenes.load(std::memory_order_relaxed);
}

int Context::Index() {
    return currentIndex;
}

bool Context::DrawsAlongsideOthers() {
    return currentIndex > 0 || firstAlongsideOthers;
}

int Context::ContextsForCores(int cores) {
    return std::clamp(cores / 2, 1, kMostContexts);
}

int Context::StartWorkers(int count) {
    Crew& crew = TheCrew();
    count = std::min(count, kMostContexts - 1);
    while (window && !crew.refused && Workers() < count) {
        std::unique_ptr<Worker> worker = MakeWorker();
        if (!worker) {
            Log::Warning("Drawing stays on one thread: no further GL context ({}).", SDL_GetError());
            crew.refused = true;
            break;
        }
        Worker& started = *worker;
        const int index = Workers() + 1;
        unsigned long round = 0;
        {
            const std::scoped_lock lock(crew.mutex);
            crew.workers.push_back(std::move(worker));
            round = crew.round;
        }
        crew.threads.emplace_back([index, &started, round] { Work(index, started, round); });
        // Registered once the driver is loaded, so that it runs before the driver's own handlers.
        static const bool stopsAtExit = std::atexit(StopWorkers) == 0;
        (void)stopsAtExit;
    }
    return Workers();
}

int Context::Workers() {
    return static_cast<int>(TheCrew().workers.size());
}

void Context::Begin(std::function<void(int index)> job, int contexts, int pieces, bool inTurn) {
    Crew& crew = TheCrew();
    HandOverScene();
    const std::scoped_lock lock(crew.mutex);
    crew.job = std::move(job);
    crew.running = Workers();
    crew.contexts = std::clamp(contexts > 0 ? contexts : Workers() + 1, 1, Workers() + 1);
    crew.pieces = std::max(pieces > 0 ? pieces : crew.contexts, crew.contexts);
    crew.inTurn = inTurn;
    crew.handedOver = -1;
    ++crew.round;
    crew.wake.notify_all();
    nextPiece = 0;
    firstAlongsideOthers = true;
}

void Context::AwaitTurn() {
    Crew& crew = TheCrew();
    if (!crew.inTurn) return;
    const auto due = [&] { return crew.handedOver.load(std::memory_order_acquire) >= nextPiece - 1; };
    if (due()) return;
    std::unique_lock lock(crew.mutex);
    crew.turn.wait(lock, due);
}

void Context::HandOver() {
    Crew& crew = TheCrew();
    AwaitTurn();
    HandOverScene();
    const std::scoped_lock lock(crew.mutex);
    if (crew.inTurn) crew.handedOver.store(nextPiece, std::memory_order_release);
    ++crew.handedOverInAll;
    nextPiece += crew.contexts;
    crew.turn.notify_all();
}

long Context::HandedOver() {
    Crew& crew = TheCrew();
    const std::scoped_lock lock(crew.mutex);
    return crew.handedOverInAll;
}

void Context::Join() {
    Crew& crew = TheCrew();
    firstAlongsideOthers = false;
    HandOverTheRest();
    std::exception_ptr failure;
    {
        std::unique_lock lock(crew.mutex);
        crew.done.wait(lock, [&] { return crew.running == 0; });
        crew.job = nullptr;
        failure = std::exchange(crew.failure, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
}

void Context::ForgetLayout(int index, unsigned id) {
    Crew& crew = TheCrew();
    const std::scoped_lock lock(crew.mutex);
    crew.workers.at(index - 1)->forgottenLayouts.push_back(id);
}

void Context::ForgetFramebuffer(int index, unsigned id) {
    Crew& crew = TheCrew();
    const std::scoped_lock lock(crew.mutex);
    crew.workers.at(index - 1)->forgottenFramebuffers.push_back(id);
}

}  // namespace engine::gpu
