/*
 * Keeps callbacks for components until their time comes and runs those due whenever RunDue is
 * called. All components share one list: scheduling appends to it, cancelling only empties an
 * entry's call, and RunDue erases emptied or hostless entries once its walk is over.
 */
#include <algorithm>
#include <vector>

#include "platform/scene/Scheduling.h"

namespace engine {
namespace {

struct DelayedCall {
    Ref<Component> host;
    /// Emptied to cancel.
    Action<> call;
    double time = 0;
    /// Negative for a single call.
    float interval = -1;
};

std::vector<DelayedCall>& Calls() {
    static auto* calls = new std::vector<DelayedCall>;
    return *calls;
}

}  // namespace

void DelayedCalls::RunDue() {
    auto& calls = Calls();
    // The count is taken first, so a call scheduled during this pass waits for the next one.
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& next = calls[i];
        if (!HasCome(next.time, Time::Now()) || !next.host) continue;
        if (next.interval < 0) {
            // Emptied before it runs, so the callback may schedule itself anew and this entry is
            // erased after the loop.
            std::exchange(next.call, nullptr)();
        } else {
            // Missed turns are not made up: due at 10 with interval 0.5 but run at 12, it is next
            // due at 12, not 10.5.
            next.time = std::max(next.time + next.interval, Time::Now());
            next.call();
        }
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.host || !call.call; });
}

void Component::Schedule(Action<> call, float delay, float interval) {
    Calls().push_back({this, std::move(call), Time::Now() + delay, interval});
}

bool Component::IsScheduled(const Action<>& call) const {
    return std::ranges::any_of(Calls(),
                               [&](const DelayedCall& other) { return other.host == this && other.call == call; });
}

void Component::Unschedule(const Action<>& call) {
    for (DelayedCall& other : Calls()) {
        if (other.host == this && other.call == call) other.call = nullptr;
    }
}

void Component::CancelAllCalls() {
    for (DelayedCall& other : Calls()) {
        if (other.host == this) other.call = nullptr;
    }
}

}  // namespace engine
