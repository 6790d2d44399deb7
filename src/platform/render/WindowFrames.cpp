#include "platform/render/WindowFrames.h"

#include <memory>
#include <utility>

#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Pass.h"
#include "platform/render/gpu/Surface.h"

namespace engine {
namespace {

struct Frames {
    std::function<void(const RenderTexture*)> present;
    /// The picture that frames are drawn into, remade when the screen's size changes.
    std::unique_ptr<RenderTexture> drawn;
    bool waiting = false;
    /// Whether the frame that waits lies in the picture rather than in the window.
    bool waitsInPicture = false;
    /// Within DrawLate's own drawing of a frame straight into the window.
    bool drawing = false;
    std::function<void()> beforeDrawing;
};

Frames& State() {
    static auto* frames = new Frames;
    return *frames;
}

/// Smoothed edges and image effects draw a camera into a picture of their own anyway and read it within the frame, so
/// a frame with either goes straight into the window, where a picture of its own would only cost its memory. Without
/// them a camera drawn by several contexts goes straight into the frame's picture, where it would have gone into a
/// picture first and been laid over the window within the frame, waiting for its pixels.
bool DrawsIntoPicture() {
    return !Graphics::Quality().smoothEdges && !Graphics::Quality().imageEffects;
}

}  // namespace

bool& WindowFrames::CopiesIntoWindow() {
    static bool copies = true;
    return copies;
}

void WindowFrames::PresentWith(std::function<void(const RenderTexture* frame)> present) {
    Frames& frames = State();
    frames.present = std::move(present);
    frames.waiting = false;
    if (!frames.present) frames.drawn.reset();
}

void WindowFrames::Present() {
    Frames& frames = State();
    if (!std::exchange(frames.waiting, false) || !frames.present || !gpu::Context::Exists()) return;
    if (!frames.waitsInPicture || !frames.drawn) return frames.present(nullptr);
    RenderTexture& drawn = *frames.drawn;
    // Reading the picture makes the renderer finish painting it first. A copy costs the renderer's threads nothing
    // where the window has the picture's size; else the picture is laid over the window.
    if (!CopiesIntoWindow() || !drawn.Uploaded().CopyIntoWindow()) {
        const Vec2 size(static_cast<float>(drawn.Width()), static_cast<float>(drawn.Height()));
        gpu::Pass::Fill({0, {{}, size}, nullptr}, *Material::Plain(nullptr, Blend::Opaque), &drawn);
    }
    frames.present(&drawn);
}

void WindowFrames::BeforeNextDrawing(std::function<void()> work) {
    State().beforeDrawing = std::move(work);
}

void WindowFrames::DrawingBegins() {
    if (const std::function<void()> work = std::exchange(State().beforeDrawing, nullptr)) work();
}

bool WindowFrames::DrawLate() {
    Frames& frames = State();
    if (frames.drawing) return false;
    if (!frames.present) {
        frames.waiting = false;
        return false;
    }
    const bool picture = DrawsIntoPicture();
    if (picture &&
        (!frames.drawn || frames.drawn->Width() != Screen::Width() || frames.drawn->Height() != Screen::Height())) {
        // The frame before shows from its own picture, at its own size.
        Present();
        frames.drawn = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height());
    }
    BeforeNextDrawing(&WindowFrames::Present);
    frames.drawing = true;
    Graphics::DrawFrame(picture ? frames.drawn.get() : nullptr);
    frames.drawing = false;
    // The frame before has shown by now.
    if (!picture) frames.drawn.reset();
    gpu::Context::Flush();
    frames.waiting = true;
    frames.waitsInPicture = picture;
    return true;
}

}  // namespace engine
