#pragma once

#include <cmath>

#include "platform/scene/Time.h"
#include "platform/scene/World.h"

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) engine::World::Step();
}

/// Runs the frames of that much virtual time.
inline void RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / Time::kVirtualFrame)));
}
