#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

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

/// How often this thread has called operator new.
size_t AllocationCount();
