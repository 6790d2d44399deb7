/*
 * Fails the run if a window that a release of the window stack let go is still active more than
 * three seconds later without standing on the stack again.
 */
#include <algorithm>

#include "client/ui/foundation/UIManager.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

void Driver::ExpectNoWindowLetGo() const {
    // A sign-in from the start takes the windows away with their scene a frame or two after the release.
    constexpr double kLongestLetGo = 3;
    const UIManager& stack = UIManager::Instance();
    const double since = Time::Real() - stack.LastReleased();
    // A call within the limit passes without looking at any window: at 2.5 s it returns here, at
    // 3.5 s the loop judges them.
    if (since <= kLongestLetGo) return;
    for (const Ref<Node>& window : stack.LetGoByRelease()) {
        // The null test comes first because the next one calls through the reference; a hidden
        // window or one stacked again is no fault.
        if (!window || !window->IsActiveInHierarchy() ||
            std::ranges::find(stack.Entries(), window) != stack.Entries().end())
            continue;
        Fail(
            fmt::format("{} still shows {:.1f} s after the window stack was released before a sign-in again: the "
                        "release let it go without its close having taken it away, and nothing stacks it, so no back "
                        "key leaves it",
                        window->Path(), since));
    }
}
