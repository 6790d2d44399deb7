#pragma once

#include <functional>

namespace engine {

class RenderTexture;

/// How the frames drawn for the window are shown. Presented late, a frame is handed to the renderer and shown just
/// before the next frame first draws: so the next frame's input and logic run while the renderer paints it, where the
/// window's swap would have made them wait. Without smoothed edges and image effects the frame is drawn into a picture
/// of the screen, so that a camera drawn by several contexts need not be laid over the window within the frame; with
/// them, straight into the window. A frame's pixels are still those of its own state, and anything that reads the
/// screen draws a frame of its own (Graphics::Capture). The figures' frames end as the game's do.
class WindowFrames {
public:
    /// Whether a frame's picture is copied into the window where their sizes match, rather than laid over it, the
    /// same pixels: so unless a test lays it over to compare.
    static bool& CopiesIntoWindow();
    /// What shows a finished frame, the window's swap: called with the frame's picture once that is laid over the
    /// window, or with none where the frame was drawn straight into it. Until one is given, Graphics::DrawFrame draws
    /// straight into the window and shows nothing. An empty one forgets a frame that waits, and the picture.
    static void PresentWith(std::function<void(const RenderTexture* frame)> present);
    /// Shows the frame that waits to be shown, if any, waiting for its pixels: where no drawing follows at once (a
    /// frame that is not drawn, the frame cap's sleep), and before the window changes size.
    static void Present();

    /// Has `work` run once in the next frame that Graphics::DrawFrame draws, just before it first draws: once its first
    /// camera's lists and things are gathered, which needs no pixels, so that this too runs while the renderer paints
    /// the frame before. The frame before is presented there; a figure waits there for its pixels.
    static void BeforeNextDrawing(std::function<void()> work);
    /// Runs that work, if any. Graphics::DrawFrame calls it before it first draws, and as it ends.
    static void DrawingBegins();

    /// Graphics::DrawFrame for the window: false where it should draw straight into the window (no presenter is
    /// given, or within its own drawing), else draws this frame, presenting the frame before as its drawing begins,
    /// and leaves it to be presented.
    static bool DrawLate();
};

}  // namespace engine
