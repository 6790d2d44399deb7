#pragma once

#include <optional>

#include "platform/base/Math.h"

struct SDL_Window;
union SDL_Event;

/// The resizable window: it shows frames, and hands its size and what the player does to the platform.
class GameWindow {
public:
    /// Throws std::runtime_error with a one-line explanation.
    GameWindow(int width, int height);

    void ReadEvents();
    bool IsMinimised() const { return m_Minimised; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void FollowSize();
    void FollowTextEntry();
    /// From the window's units, y down, to screen pixels, y up.
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* m_Window;
    Vec2 m_PixelsPerUnit = Vec2::One();
    std::optional<Rect> m_TextEntry;
    bool m_Minimised = false;
};
