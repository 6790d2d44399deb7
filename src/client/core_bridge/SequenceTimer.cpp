/*
 * Keeps a list of countdowns keyed by type and id, and calls their owners back as they tick. Add
 * creates or refreshes an entry, OnFrame decides when a tick is due, and Tick updates one entry
 * and runs its callbacks. Removal only marks an entry, and the erasing waits for the start of a
 * tick, so callbacks can add or remove without upsetting the loop.
 */
#include "client/core_bridge/SequenceTimer.h"

#include <algorithm>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Facades.h"
#include "core_api/enums/SequenceType.h"

REGISTER_FACADE(SequenceTimer, Timer);

namespace {

constexpr double kTickSeconds = 0.1;

// The pointer leads into the vector, so it is good only until an entry is added or erased.
auto FindCountdown(auto& countdowns, int64_t type, int64_t id) {
    const auto found = std::ranges::find_if(countdowns, [&](const auto& c) { return c.type == type && c.id == id; });
    return found == countdowns.end() ? nullptr : &*found;
}

}  // namespace

void SequenceTimer::OnCreated() {
    instance = this;
}

bool SequenceTimer::Add(float time, _TimerPerSecCallBack perTick, _TimerCallBack done, int64_t type, int64_t id, int,
                        Ref<Node>) {
    Countdown* countdown = FindCountdown(m_Countdowns, type, id);
    const bool wasRunning = countdown && countdown->state == State::Running;
    if (!countdown) countdown = &m_Countdowns.emplace_back(type, id);

    // A running army countdown with 30 s left ignores 40 but takes 20. The callbacks below are
    // replaced either way.
    if (!wasRunning || type != SequenceType::ARMY || time < countdown->left) {
        countdown->endless = time == kEndless;
        countdown->left = time;
        countdown->endsAt = Time::Real() + time;
    }
    countdown->state = State::Running;
    countdown->perTick = std::move(perTick);
    countdown->done = std::move(done);
    return !wasRunning;
}

double SequenceTimer::GetTimerCount(int64_t type, int64_t id) const {
    const Countdown* countdown = FindCountdown(m_Countdowns, type, id);
    // An endless countdown also reads -1, since its time is kept as given.
    return countdown ? countdown->left : -1;
}

void SequenceTimer::RemoveTimer(int64_t type, int64_t id) {
    Debuger::Log(fmt::format("RemoveTimer type:{},id:{}", type, id));
    if (Countdown* countdown = FindCountdown(m_Countdowns, type, id)) countdown->Stop(State::Removed);
}

void SequenceTimer::RemoveTimerbyIdx(int64_t type, int) {
    const auto found = std::ranges::find(m_Countdowns, type, &Countdown::type);
    if (found != m_Countdowns.end()) found->Stop(State::Finished);
}

void SequenceTimer::OnFrame() {
    const double now = Time::Real();
    if (now < m_NextTick) return;
    // A slightly late frame keeps the rhythm: due at 5.0 and run at 5.03, the next is due at 5.1.
    // Run at 5.25, it is due at 5.35, and the missed ticks are dropped.
    m_NextTick = now - m_NextTick < kTickSeconds ? m_NextTick + kTickSeconds : now + kTickSeconds;

    std::erase_if(m_Countdowns, [](const Countdown& countdown) { return countdown.state == State::Removed; });
    // The count is taken first, so countdowns added by callbacks wait for the next tick.
    for (size_t i = 0, count = m_Countdowns.size(); i < count; ++i) Tick(i, now);
}

void SequenceTimer::Tick(size_t index, double now) {
    Countdown& countdown = m_Countdowns[index];
    if (countdown.state != State::Running) return;
    if (!countdown.endless) {
        // Worked out from the end time, so late ticks add no drift.
        countdown.left = countdown.endsAt - now;
        if (countdown.left <= 0) countdown.Stop(State::Finished);
    }

    // A copy, because the callbacks may add countdowns or replace this one.
    const Countdown ticked = countdown;
    if (ticked.state == State::Finished) ticked.done(ticked.type, ticked.id);
    ticked.perTick(ticked.type, ticked.id, static_cast<float>(ticked.left));
}
