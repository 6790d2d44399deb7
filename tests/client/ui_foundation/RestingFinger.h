#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string_view>

#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/input/InputFeed.h"

/// Lays a finger on `button`, rests it there until `lit` holds (an answer lighting the button under it), lets go, and
/// waits a second for what the lift brings.
inline void PressUntil(Driver& driver, const Ref<Node>& button, std::string_view what,
                       const std::function<bool()>& lit) {
    const Aim aim = AimAt(button);
    ASSERT_EQ(aim.obstacle, "") << button->Path();
    engine::InputFeed::FingerDown(0, aim.point);
    driver.Frames(1);
    driver.WaitFor(what, lit);
    engine::InputFeed::FingerUp(0, aim.point);
    driver.Wait(1);
}
