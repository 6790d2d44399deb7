/*
 * Holds the screen's size, safe area, orientation and frame rate settings as state for the whole
 * program. Changes of size or safe area are stored first and then announced through Resized, so
 * listeners already read the new values. The other setters announce nothing.
 */
#include "platform/render/Screen.h"

#include "platform/base/Maybe.h"

namespace engine {
namespace {

struct State {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Maybe<Rect> safeArea;
} screen;

int frameRateLimit = Screen::kDefaultFrameRate;
int uncappedCount = 0;
Orientation heldAs = Orientation::LandscapeLeft;

}  // namespace

int Screen::Width() {
    return screen.width;
}

int Screen::Height() {
    return screen.height;
}

Vec2 Screen::Size() {
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

Rect Screen::SafeArea() {
    return screen.safeArea.Or({{}, Size()});
}

void Screen::SetSize(int width, int height) {
    // The same size again is ignored, unless a safe area is set that has to be forgotten.
    if (width == screen.width && height == screen.height && !screen.safeArea) return;
    // A side is at least 1 pixel, so 0 x 0 becomes 1 x 1.
    screen = {std::max(width, 1), std::max(height, 1), {}};
    Resized()();
}

void Screen::SetSafeArea(const Rect& area) {
    screen.safeArea = area;
    Resized()();
}

Orientation Screen::GetOrientation() {
    return heldAs;
}

void Screen::SetOrientation(Orientation orientation) {
    heldAs = orientation;
}

Screen::Uncapped::Uncapped() {
    // Counted, so that lifetimes may overlap: the limit returns when the last one ends.
    // FrameRateLimit keeps its value meanwhile.
    ++uncappedCount;
}

Screen::Uncapped::~Uncapped() {
    --uncappedCount;
}

bool Screen::IsUncapped() {
    return uncappedCount > 0;
}

int Screen::FrameRateLimit() {
    return frameRateLimit;
}

void Screen::SetFrameRateLimit(int limit) {
    frameRateLimit = limit;
}

Event<int, int>& Screen::SizeRequested() {
    static Event<int, int> requested;
    return requested;
}

Event<>& Screen::Resized() {
    static Event<> resized;
    return resized;
}

}  // namespace engine
