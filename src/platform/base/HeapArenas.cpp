#include <malloc.h>

#include <cstdlib>

namespace engine {
namespace {

/// The C library gives each thread that finds the heap busy an arena of its own, up to eight for every core, and an
/// arena keeps what its threads freed: the drawing workers, the renderer's threads, the sky's painters and the asset
/// decoders held some 20 MB so, and a long game gathered more (20 tours of every window: 6.2 MB against 3.9 with two).
/// But the software renderer takes a block of the heap and gives it back for every draw call on the thread that makes
/// it, and with two arenas the drawing contexts (one for every two cores, at most eight) waited for each other's
/// locks, asleep, tens of times a frame each; eight leave each context an arena nearly to itself.
/// Set as the library loads, before any thread starts; MALLOC_ARENA_MAX, where given, is left to rule.
[[maybe_unused]] const bool kFewArenas = std::getenv("MALLOC_ARENA_MAX") || mallopt(M_ARENA_MAX, 8) == 1;

}  // namespace
}  // namespace engine
