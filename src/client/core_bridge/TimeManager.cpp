/*
 * Reads the clocks once a frame, then runs the named timers that are due. A timer that is removed
 * or has made its last call only loses its action; its entry is erased at the start of the next
 * frame, so the list does not shrink while it is walked.
 */
#include "client/core_bridge/TimeManager.h"

#include <algorithm>

#include "client/content/PersistentInstance.h"

Ref<TimeManager> TimeManager::Instance() {
    static Ref<TimeManager> instance;
    return PersistentInstance(instance, "TimeManager");
}

void TimeManager::AddTimeer(std::string name, Action<> action, float duration, int invokeTimes) {
    m_Timers.push_back({std::move(name), std::move(action), duration, invokeTimes});
}

bool TimeManager::HasTimer(std::string_view name) const {
    return std::ranges::any_of(m_Timers, [name](const Timer& timer) { return timer.action && timer.name == name; });
}

void TimeManager::RemoveTimer(std::string_view name) {
    const auto found =
        std::ranges::find_if(m_Timers, [name](const Timer& timer) { return timer.action && timer.name == name; });
    if (found != m_Timers.end()) found->action = nullptr;
}

void TimeManager::ReadClocks() {
    DeltaTime = Time::Delta();
    PreviousRealtime = RealtimeSinceStartup;
    RealtimeSinceStartup = Time::Real();
}

void TimeManager::OnFrame() {
    ReadClocks();
    std::erase_if(m_Timers, [](const Timer& timer) { return !timer.action; });
    // By index, because an action may add timers.
    for (size_t i = 0, count = m_Timers.size(); i < count; ++i) {
        Timer& timer = m_Timers[i];
        timer.elapsed += DeltaTime;
        if (timer.elapsed < timer.duration) continue;
        // Carries the excess over, but at most one duration: with a duration of 1, an elapsed 1.2
        // leaves 0.2, and 5 leaves 1 instead of 4.
        timer.elapsed = std::min(timer.elapsed - timer.duration, timer.duration);
        // The action is copied because it may add timers, which can move the list and leave
        // `timer` dangling.
        const Action<> action = timer.action;
        if (timer.callsLeft > 0 && --timer.callsLeft == 0) timer.action = nullptr;
        action();
    }
}
