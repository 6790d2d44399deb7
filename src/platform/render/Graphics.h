#pragma once

#include <optional>

#include "platform/render/Material.h"

namespace engine {

class Camera;

/// What may be given up for speed.
struct GraphicsQuality {
    bool smoothEdges = true;
    bool imageEffects = true;
    /// How many GL contexts draw a camera that shows many triangles, each on a thread of its own and each a run of its
    /// opaque things: 0 has the renderer choose (one for every two cores on the software renderer, one on a graphics
    /// card), 1 draws on one.
    int drawingContexts = 0;
    /// A camera that shows fewer triangles that contexts may share (opaque, binding no texture) is drawn on one.
    long bandedTriangles = 10'000;
};

struct FrameTotals {
    int drawCalls = 0;
    int triangles = 0;
    /// Of the cameras whose opaque things several contexts shared, the most processor time that one context's share
    /// took, in milliseconds: with a core for each, what drawing them takes.
    double slowestBandMs = 0;
};

/// Draws the cameras. Until something makes a GL context, nothing here but Capture and Start does anything.
class Graphics {
public:
    /// Makes a context that needs no display, unless there is one. Throws std::runtime_error when there is no GL.
    static void Start();
    static bool IsStarted();
    static GraphicsQuality& Quality();
    /// Whether the layers that cover the screen are drawn before the opaque things rather than behind them, the same
    /// pixels; left empty, as the renderer suits (on a software renderer with threads of its own). A test sets it to
    /// compare the two.
    static std::optional<bool>& LayersFirst();

    /// Draws every enabled camera into `screen`, or into the window. It runs by itself in Phase::Draw.
    static void DrawFrame(Ref<RenderTexture> screen = nullptr);
    /// Starts if need be, and draws the frame into an opaque picture of the screen's size.
    static Image Capture();
    /// Draws one camera into its target, which it must have.
    static void DrawCamera(const Camera& camera);
    /// Covers `destination` with `source`, through the material if there is one. An empty destination is the target
    /// of the camera whose image effect is running.
    static void Blit(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material = nullptr);
    /// Waits until all that was asked for has been drawn.
    static void Finish();
    static FrameTotals LastFrame();
};

}  // namespace engine
