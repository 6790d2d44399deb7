#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

/// What a Tween handle points at: one animated value, or a row of steps. For this folder only.
struct TweenState {
    /// A call or an inner tween, at its time in the row.
    struct Step {
        double at = 0;
        Action<> call;
        std::shared_ptr<TweenState> inner;
        bool called = false;
    };

    /// Lists the state among the running tweens.
    static Tween Run(TweenState state);

    double Length() const { return delay + duration * (loops < 0 ? 1 : loops); }
    /// True when nothing that it would change or call is left.
    bool IsOrphan() const;
    /// Plays forward to `time` since its start, calling whatever is passed.
    void PlayTo(double time);
    void Rewind();

    /// Reads the starting value and gives the function that shows a progress. Empty for a row of steps.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> show;
    /// The node or the setter's owner is still there.
    std::function<bool()> hasTarget;
    std::vector<Step> steps;
    double lastStepAt = 0;

    TweenId id;
    TweenId node;
    Curve curve = Tween::kDefaultEase;
    double duration = 0;
    double delay = 0;
    float speed = 1;
    int loops = 1;
    bool backAndForth = false;
    bool realTime = false;
    Action<> onStart, onStep, onLoop, onComplete;

    double elapsed = 0;
    int loopsDone = 0;
    int rewinds = 0;
    bool started = false;
    bool paused = false;
    bool nested = false;
    bool ended = false;

private:
    void PlayLoopTo(double time);
    void Pose(double time);
    void RewindSteps();
};

}  // namespace engine
