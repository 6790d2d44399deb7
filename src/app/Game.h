#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/GameOptions.h"
#include "platform/render/Image.h"

class GameWindow;

/// One run of the whole game: constructing it boots, destroying it shuts down. One exists at a time.
class Game {
public:
    /// Throws std::runtime_error with a one-line explanation when a window is asked for and cannot be had.
    explicit Game(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Runs one frame; with a window, reads its events first and draws afterwards. The frame shows once the next
    /// one's logic has run (engine::WindowFrames), or at ShowLastFrame.
    void Step();
    /// Shows the last frame drawn for the window if it has not shown yet: before the game stops stepping.
    void ShowLastFrame();
    /// Steps at the pace of the wall clock until the game quits, or until `done` returns true.
    void Run(const std::function<bool()>& done = nullptr);
    bool HasQuit() const;
    /// True once the loading screen has gone and the home base stands, so that a touch reaches it.
    static bool HomeTakesTouches();

    /// What the screen shows now. Throws std::runtime_error when there is no GL.
    engine::Image Screenshot();

private:
    std::unique_ptr<GameWindow> m_Window;
    std::chrono::steady_clock::time_point m_LastDrawn;
};
