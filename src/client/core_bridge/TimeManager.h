#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// The times of the current frame, and named timers that repeat. Made on first use; survives scene loads.
class TimeManager : public engine::Component {
public:
    static Ref<TimeManager> Instance();

    /// Runs `action` every `duration` scaled seconds, `invokeTimes` times or, for 0, without end.
    void AddTimeer(std::string name, Action<> action, float duration, int invokeTimes);
    bool HasTimer(std::string_view name) const;
    /// Removes the first timer of that name.
    void RemoveTimer(std::string_view name);

    float DeltaTime = 0;
    float FixedDeltaTime = Time::kFixedStep;
    /// In double precision: a float counts only sixteenths of a second once the game has run six days.
    double RealtimeSinceStartup = 0;
    /// What RealtimeSinceStartup was in the frame before, for one that slept through it and steps from it.
    double PreviousRealtime = 0;

private:
    struct Timer {
        std::string name;
        Action<> action;  ///< Empty once the timer is over.
        float duration = 0;
        int callsLeft = 0;
        float elapsed = 0;
    };

    void OnCreated() override { ReadClocks(); }
    void OnFrame() override;
    void ReadClocks();

    std::vector<Timer> m_Timers;
};
