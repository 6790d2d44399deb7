#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace engine {

/// The graphics card's storage of render textures that have gone, each kept for the next render texture of its size.
/// The software renderer holds a deleted texture's storage for as long as one of its finished scenes that drew into it
/// or read it waits to be used again, which for a scene that only a busy moment needed may be long after: a target
/// made anew for each window, loading screen or layer picture would then add its size beside the one it replaces, or
/// not, by what was drawn last. At most kMost are kept, kMostOfASize of one size; one that the game has drawn kFrames
/// frames without asking for its size goes, as the map's screen-sized layer picture does some seconds after a visit.
class SpareSurfaces {
public:
    static constexpr int kMost = 6;
    static constexpr int kMostOfASize = 2;
    static constexpr int kFrames = 600;

    /// Storage to draw into at that size, transparent: a spare one, or a new one. Needs a context.
    static std::unique_ptr<gpu::Surface> Take(int width, int height, Sampling sampling);
    /// Keeps the storage of a texture that has gone, if it was drawn into, for the next of its size; deletes it
    /// otherwise, when it has layers, or when this thread's context is not the first.
    static void Keep(std::unique_ptr<gpu::Surface> surface);
    /// How many are kept, and their bytes of colour and depth.
    static int Count();
    static double Megabytes();
};

}  // namespace engine
