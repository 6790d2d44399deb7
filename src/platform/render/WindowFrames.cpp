#include "platform/render/WindowFrames.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Pass.h"

namespace engine {
namespace {

struct Frames {
    std::function<void(const RenderTexture&)> present;
    /// The last frame drawn for the window, remade when the screen's size changes.
    std::unique_ptr<RenderTexture> drawn;
    bool waiting = false;
};

Frames& State() {
    static auto* frames = new Frames;
    return *frames;
}

}  // namespace

bool WindowFrames::PresentLate() {
    const char* chosen = std::getenv("FARHOLD_PRESENT_LATE");
    return !chosen || !*chosen || std::atoi(chosen) != 0;
}

void WindowFrames::PresentWith(std::function<void(const RenderTexture& frame)> present) {
    State().present = std::move(present);
    State().waiting = false;
}

void WindowFrames::Present() {
    Frames& frames = State();
    if (!std::exchange(frames.waiting, false) || !frames.present || !gpu::Context::Exists()) return;
    RenderTexture& drawn = *frames.drawn;
    // Reading the picture makes the renderer finish painting it first.
    const Vec2 size(static_cast<float>(drawn.Width()), static_cast<float>(drawn.Height()));
    gpu::Pass::Fill({0, {{}, size}, nullptr}, *Material::Plain(nullptr, Blend::Opaque), &drawn);
    frames.present(drawn);
}

bool WindowFrames::DrawLate() {
    Frames& frames = State();
    if (!frames.present || !PresentLate()) {
        frames.waiting = false;
        return false;
    }
    Present();
    if (!frames.drawn || frames.drawn->Width() != Screen::Width() || frames.drawn->Height() != Screen::Height())
        frames.drawn = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height());
    Graphics::DrawFrame(frames.drawn.get());
    gpu::Context::Flush();
    frames.waiting = true;
    return true;
}

}  // namespace engine
