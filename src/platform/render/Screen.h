#pragma once

#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace engine {

/// Which way the device is held.
enum class Orientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface that the game is shown on, in pixels with the origin at the bottom left.
class Screen {
public:
    static constexpr int kDefaultWidth = 1136;
    static constexpr int kDefaultHeight = 640;
    static constexpr int kDefaultFrameRate = 60;

    static int Width();
    static int Height();
    static Vec2 Size();
    /// The part that no notch or rounded corner hides; the whole screen unless one was set.
    static Rect SafeArea();

    static Orientation GetOrientation();
    static void SetOrientation(Orientation orientation);

    /// Called by the window, or by a test in its place. Forgets the safe area.
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);

    /// Frames a second; 0 is no limit.
    static int FrameRateLimit();
    static void SetFrameRateLimit(int limit);

    /// Lifts the limit for as long as it lives, for loading that advances frame by frame.
    class Uncapped {
    public:
        Uncapped();
        Uncapped(const Uncapped&) = delete;
        ~Uncapped();
    };
    static bool IsUncapped();

    /// Fires after the size or the safe area has changed.
    static Event<>& Resized();
    /// Fire it with a width and a height to ask the window, if there is one, for another size.
    static Event<int, int>& SizeRequested();
};

}  // namespace engine
