#pragma once

#include "driver/Driver.h"

// What the tests of the HUD's rules play: the base and the map as a player comes to them, and a look after every frame.
namespace hud_places {

inline constexpr const char* kAtHome = "until HeliumPlant\n wait 3";
inline constexpr const char* kOnTheMap =
    "until HeliumPlant\n wait 3\n tap Bottom/Galaxy/Btn\n until Galaxy_Camera\n wait 3";

/// Looks after every frame for so many seconds, as the monkey looks after each of its quick moves.
inline void LookFor(Driver& driver, double seconds, void (Driver::*look)()) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
        driver.Frames(1);
        (driver.*look)();
    }
}

}  // namespace hud_places
