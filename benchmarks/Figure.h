#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "platform/base/ThreadClock.h"

/// Defines a benchmark, which `./run bench` runs in a process of its own.
///
///     FIGURE(SceneClone, "scene.clone_us") { for (auto _ : state) ...; }
///
/// A name that ends in `_ms`, `_us` or `_ns` reports the time of one iteration. Every entry of `state.counters` is
/// reported as a figure under its own name. The body may be entered several times; FIGURE_ONCE enters it once.
#define FIGURE(Function, name)               \
    static void Function(benchmark::State&); \
    BENCHMARK(Function)->Name(name);         \
    static void Function(benchmark::State& state)

#define FIGURE_ONCE(Function, name, iterations)              \
    static void Function(benchmark::State&);                 \
    BENCHMARK(Function)->Name(name)->Iterations(iterations); \
    static void Function(benchmark::State& state)

namespace engine {
class RenderTexture;
}

/// One whole frame as the game runs it: the logic (engine::World::Step), then the drawing into `screen`. Presented
/// late, as the game presents its frames (engine::WindowFrames), the wait for the last frame's pixels comes after this
/// frame's logic and its first camera's gathering, just before it first draws, and this frame's pixels are left to the
/// renderer.
void GameFrame(engine::RenderTexture& screen);
/// The place of that wait, for a figure that times the frame's parts itself, called before and after
/// engine::Graphics::DrawFrame: the wait comes as the drawing begins. A figure ends its frames with
/// engine::Graphics::Finish, so that the last one's pixels are in.
void FinishBeforeDrawing();
void FinishAfterDrawing();

/// How often this thread has called operator new.
size_t AllocationCount();

/// With FARHOLD_DRAW_TIMES set, times each draw call from here to the end of the figure's frames, and prints to the
/// standard error the dearest groups of calls, by what drew them, in milliseconds a frame (engine::DrawTimer). Set
/// LP_NUM_THREADS=0 too, so that the software renderer draws each call on this thread; the layers that cover the
/// screen still go first, as the game draws them on the threaded renderer. FARHOLD_DRAW_TIMES=main
/// counts instead this thread's processor time in each call, with the renderer threaded as usual. With
/// FARHOLD_DRAW_PHASES=1 it prints the drawing thread's processor time in each step of drawing, by camera
/// (engine::DrawPhases).
class DrawTimes {
public:
    explicit DrawTimes(const benchmark::State& state, std::string prefix);
    ~DrawTimes();
    DrawTimes(const DrawTimes&) = delete;
    DrawTimes& operator=(const DrawTimes&) = delete;

private:
    const benchmark::State& m_State;
    std::string m_Prefix;
};

// A figure times its main thread by engine::ThreadCpuMs(): of a drawn frame under software GL that is the part that
// the renderer's own threads cannot share: the logic, the vertices and the setting up of triangles.

/// The processor time that the software renderer's own threads (those named `llvmpipe-N`, which paint the pixels that
/// the drawing threads set up) have used so far, in milliseconds; 0 on a renderer without such threads.
double RasterThreadsMs();

/// The software renderer's part in a figure's frames, from its making to Report: `PREFIX.raster_ms`, its own threads'
/// processor time a frame (the pixels); `PREFIX.hand_overs`, the scenes handed to it a frame (engine::gpu::Context::
/// Scenes), in each of which all its threads take part; `PREFIX.raster_threads`, how many threads it paints with;
/// `PREFIX.page_faults`, the pages that the kernel gave the whole process a frame (memory the C library handed back
/// and took again is paid there).
class RendererTally {
public:
    RendererTally();
    void Report(benchmark::State& state, const std::string& prefix, double frames) const;

private:
    double m_RasterStart = 0;
    long m_ScenesStart = 0;
    long m_FaultsStart = 0;
};
