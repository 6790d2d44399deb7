#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Countdowns that windows keep for queues, one for each type and id. They tick every 0.1 s of real time.
class SequenceTimer : public engine::Component {
public:
    /// Type, id.
    using _TimerCallBack = Action<int64_t, int64_t>;
    /// Type, id, seconds left.
    using _TimerPerSecCallBack = Action<int64_t, int64_t, float>;

    /// The time of a countdown that ticks until it is removed.
    static constexpr float kEndless = -1;

    static inline Ref<SequenceTimer> instance;

    /// Adds a countdown and returns true, or has the running one of that key take the time and the callbacks and
    /// returns false; an army's takes only a shorter time. At 0 `done` runs, and then `perTick` a last time.
    bool Add(float time, _TimerPerSecCallBack perTick, _TimerCallBack done, int64_t type, int64_t id, int dataidx = -1,
             Ref<Node> object = nullptr);
    /// The seconds left at the last tick, or -1 when there is no such countdown.
    double GetTimerCount(int64_t type, int64_t id) const;
    /// The countdown reads 0 and calls nothing more; the next tick drops it.
    void RemoveTimer(int64_t type, int64_t id);
    /// Ends the first countdown of a type without calling it.
    void RemoveTimerbyIdx(int64_t type, int index);

    static void empty_per_cb(int64_t, int64_t, float) {}

private:
    enum class State { Running, Finished, Removed };

    struct Countdown {
        void Stop(State how) {
            state = how;
            left = 0;
        }

        int64_t type = 0;
        int64_t id = 0;
        State state = State::Running;
        bool endless = false;
        double left = 0;
        double endsAt = 0;
        _TimerPerSecCallBack perTick;
        _TimerCallBack done;
    };

    void OnCreated() override;
    void OnFrame() override;
    void Tick(size_t index, double now);

    std::vector<Countdown> m_Countdowns;
    double m_NextTick = 0;
};
