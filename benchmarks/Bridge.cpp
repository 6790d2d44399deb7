/*
 * Times one cheap core call, the boots of the core and of the game, and the core's pump.
 */
#include "Figure.h"
#include "core_api/Session.h"
#include "driver/Driver.h"
#include "platform/scene/Time.h"
#include "support/CoreSession.h"

// The cheapest entry there is, so that the figure is the call's own cost.
FIGURE(BridgeCall, "bridge.call_ns") {
    // An untimed first call keeps any first-use work out of the loop.
    core_api::GameConfig_GetLoginSrvIP();
    for (auto _ : state) benchmark::DoNotOptimize(core_api::GameConfig_GetLoginSrvIP());
}

FIGURE_ONCE(BridgeBoot, "bridge.boot_ms", 1) {
    CoreSession session;
    for (auto _ : state) session.Boot();
}

FIGURE_ONCE(GameBoot, "test.boot_ms", 1) {
    // Held outside the loop, so the driver's destruction falls after the timing.
    std::optional<Driver> driver;
    for (auto _ : state) {
        driver.emplace().WaitFor("the sign-in",
                                 [] { return SysPlugin::instance && SysPlugin::instance->IsDataComplete(); });
    }
}

FIGURE_ONCE(CorePump, "core.pump_us", 100'000) {
    CoreSession session;
    session.Boot();
    for (auto _ : state) core_api::GameCenter_Update(Time::kVirtualFrame);
}
