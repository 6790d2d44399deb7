#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "client/startup/flow/TimeoutManager.h"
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

/// Has `order` go out, its answer held a few seconds and then refused, and, once the wait notice has gone, rests a
/// finger on `button`, grey meanwhile, until the refusal lights it, and lets go. Returns how many requests that may
/// change the world went out from the finger's landing on: none where the button takes no order from that touch.
inline std::int64_t OrdersAsARefusalLightsIt(Driver& driver, const Ref<Node>& button,
                                             const std::function<void()>& order, const std::function<bool()>& grey) {
    driver.Core("DelayNext", {"6"});
    driver.Core("RefuseNext");
    order();
    driver.WaitFor("the wait notice to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); });
    EXPECT_TRUE(grey()) << button->Path() << " shows grey while its order waits";
    const std::int64_t asked = Driver::ChangesAsked();
    PressUntil(driver, button, "the refusal to light it", [&] { return !grey(); });
    return Driver::ChangesAsked() - asked;
}
