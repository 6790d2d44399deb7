#include "platform/render/gpu/Context.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <X11/Xlib.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Strings.h"

namespace engine::gpu {
namespace {

SDL_Window* window = nullptr;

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
    const bool canDraw = created && SDL_GL_CreateContext(created);
    XSetErrorHandler(usualHandler);
    if (!canDraw) Fail();
    window = created;
    glDisable(GL_DITHER);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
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

bool Context::IsSoftware() {
    static const bool software = [] {
        const std::string name = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        return Contains(name, "llvmpipe") || Contains(name, "soft") || Contains(name, "swiftshader");
    }();
    return software;
}

void Context::Finish() {
    glFinish();
}

}  // namespace engine::gpu
