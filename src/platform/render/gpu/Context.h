#pragma once

struct SDL_Window;

namespace engine::gpu {

/// The one OpenGL ES 3.0 context of the process and the window it belongs to. Once made, both last until the process
/// ends, so whatever was uploaded stays valid.
class Context {
public:
    static bool Exists();
    /// Opens a window that people can see. Throws std::runtime_error with a one-line explanation.
    static SDL_Window* OpenWindow(const char* title, int width, int height);
    /// Makes a context that needs no display, unless one exists. Throws like OpenWindow.
    static void Require();
    /// Whether the processor stands in for a graphics card.
    static bool IsSoftware();
    /// Waits until everything asked for has been drawn.
    static void Finish();
};

}  // namespace engine::gpu
