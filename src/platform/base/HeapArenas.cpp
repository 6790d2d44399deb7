#include <malloc.h>

#include <cstdlib>

namespace engine {
namespace {

/// The C library gives each thread that finds the heap busy an arena of its own, up to eight for every core, and an
/// arena keeps what its threads freed: the drawing workers, the renderer's threads, the sky's painters and the asset
/// decoders held some 20 MB so, and a long game gathered more (20 tours of every window: 6.2 MB against 3.9 with two).
/// Set as the library loads, before any thread starts; MALLOC_ARENA_MAX, where given, is left to rule.
[[maybe_unused]] const bool kFewArenas = std::getenv("MALLOC_ARENA_MAX") || mallopt(M_ARENA_MAX, 2) == 1;

}  // namespace
}  // namespace engine
