/*
 * Turns SDL's events for one window into the engine's input, screen size and pause state.
 * ReadEvents drains the queue through Handle and then brings SDL's text entry in line with what
 * InputFeed asks for. FollowSize keeps the scale between window units and pixels that ToScreen and
 * FollowTextEntry use, so it has to run before positions are converted. SDL counts y down from the
 * top and the engine up from the bottom, so each conversion flips it.
 */
#include "app/GameWindow.h"

#include <SDL.h>

#include "platform/input/InputFeed.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowFrames.h"
#include "platform/render/gpu/Context.h"
#include "platform/scene/World.h"

namespace {

using engine::InputFeed;
using engine::Key;

constexpr int kSmallestWidth = 568;
constexpr int kSmallestHeight = 320;

Key KeyOf(SDL_Keycode code) {
    struct Run {
        SDL_Keycode first, last;
        Key key;
    };
    // SDL's code for the keypad's 0 follows the one for its 9, so it cannot start this run and
    // stands among the singles.
    constexpr Run kRuns[] = {{SDLK_a, SDLK_z, Key::A},
                             {SDLK_0, SDLK_9, Key::Digit0},
                             {SDLK_F1, SDLK_F12, Key::F1},
                             {SDLK_KP_1, SDLK_KP_9, Key::Pad1}};
    constexpr std::pair<SDL_Keycode, Key> kSingles[] = {
        {SDLK_KP_0, Key::Pad0},
        {SDLK_KP_PLUS, Key::PadPlus},
        {SDLK_KP_MINUS, Key::PadMinus},
        {SDLK_KP_ENTER, Key::PadEnter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_SPACE, Key::Space},
        {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_RCTRL, Key::RightControl},
        {SDLK_LALT, Key::LeftAlt},
        {SDLK_RALT, Key::RightAlt},
    };
    // The offset into the run carries over to Key: SDLK_c is two past SDLK_a and gives Key::A + 2.
    // Key must therefore list each run's members consecutively and in SDL's order.
    for (const Run& run : kRuns) {
        if (code >= run.first && code <= run.last)
            return static_cast<Key>(static_cast<int>(run.key) + code - run.first);
    }
    for (const auto& [single, key] : kSingles) {
        if (code == single) return key;
    }
    return Key::None;
}

engine::MouseButton ButtonOf(int button) {
    using enum engine::MouseButton;
    // Side buttons count as Middle too.
    return button == SDL_BUTTON_LEFT ? Left : button == SDL_BUTTON_RIGHT ? Right : Middle;
}

int FingerId(const SDL_TouchFingerEvent& finger) {
    // SDL's ids are 64 bits wide; the low 16 give an int from 0 to 65535 that stays the same from
    // a finger's touch to its release.
    return static_cast<int>(finger.fingerId & 0xFFFF);
}

Vec2 FingerPosition(const SDL_TouchFingerEvent& finger) {
    // SDL gives fingers as fractions of the window, so no pixel scale is needed: y 0.25 on a
    // screen 800 high becomes 600.
    return Vec2(finger.x, 1 - finger.y) * engine::Screen::Size();
}

}  // namespace

GameWindow::GameWindow(int width, int height) : m_Window(engine::gpu::Context::OpenWindow("Farhold", width, height)) {
    // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetWindowMinimumSize(m_Window, kSmallestWidth, kSmallestHeight);
    // SDL can start with text input on, while FollowTextEntry acts only when the wanted area
    // changes.
    SDL_StopTextInput();
    engine::Graphics::Quality().smoothEdges = !engine::gpu::Context::IsSoftware();
    FollowSize();
    engine::WindowFrames::PresentWith([window = m_Window](const engine::RenderTexture*) { SDL_GL_SwapWindow(window); });
    // The window lasts as long as the process.
    engine::Screen::SizeRequested().Set(Action<int, int>::Ownerless(
        [window = m_Window](int newWidth, int newHeight) { SDL_SetWindowSize(window, newWidth, newHeight); }));
}

void GameWindow::ReadEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // After the whole queue, so that a resize among the events has already updated the scale used
    // here.
    FollowTextEntry();
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return engine::World::Quit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        case SDL_MOUSEMOTION: return InputFeed::MouseMove(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            return InputFeed::MouseDown(ButtonOf(event.button.button), ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP:
            return InputFeed::MouseUp(ButtonOf(event.button.button), ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return InputFeed::FingerDown(FingerId(event.tfinger), FingerPosition(event.tfinger));
        case SDL_FINGERMOTION: return InputFeed::FingerMove(FingerId(event.tfinger), FingerPosition(event.tfinger));
        case SDL_FINGERUP: return InputFeed::FingerUp(FingerId(event.tfinger), FingerPosition(event.tfinger));
        // A key without an entry in KeyOf is still passed on, as Key::None.
        case SDL_KEYDOWN: return InputFeed::KeyDown(KeyOf(event.key.keysym.sym));
        case SDL_KEYUP: return InputFeed::KeyUp(KeyOf(event.key.keysym.sym));
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
        case SDL_TEXTEDITING: return InputFeed::Composition(event.edit.text);
        default: return;
    }
}

void GameWindow::HandleWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // A frame drawn at the old size shows at it.
        engine::WindowFrames::Present();
        FollowSize();
    }
    // A release that happens while another window has the focus may never arrive here.
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::CancelAll();
    const bool minimised = SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED;
    // The flag is looked up after every window event, but listeners hear only of a change.
    if (std::exchange(m_Minimised, minimised) != minimised) engine::World::Paused()(minimised);
}

void GameWindow::FollowSize() {
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    SDL_GL_GetDrawableSize(m_Window, &pixelWidth, &pixelHeight);
    // A window without area would make the division below fail, so the last good scale and screen
    // size stay.
    if (width <= 0 || height <= 0) return;
    // On a high-density display an 800 by 600 window may have 1600 by 1200 pixels, which gives a
    // scale of 2.
    m_PixelsPerUnit = Vec2(pixelWidth, pixelHeight) / Vec2(width, height);
    engine::Screen::SetSize(pixelWidth, pixelHeight);
}

void GameWindow::FollowTextEntry() {
    const std::optional<Rect> area = InputFeed::TextEntryArea();
    // This runs on every ReadEvents, so an unchanged area must cost no SDL calls; one that only
    // moved sets the new rectangle.
    if (std::exchange(m_TextEntry, area) == area) return;
    if (!area) return SDL_StopTextInput();
    // SDL wants the top left corner in window units: with a screen 1200 high, a YMax of 300 and a
    // scale of 2, y is 450.
    const Vec2 corner = Vec2(area->x, engine::Screen::Size().y - area->YMax()) / m_PixelsPerUnit;
    const Vec2 size = area->Size() / m_PixelsPerUnit;
    using engine::math::RoundToInt;
    const SDL_Rect rect{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

Vec2 GameWindow::ToScreen(int x, int y) const {
    return {x * m_PixelsPerUnit.x, engine::Screen::Size().y - y * m_PixelsPerUnit.y};
}
