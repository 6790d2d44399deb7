/*
 * Advances one tween to a moment in its time, firing calls and showing values on the way. PlayTo
 * splits the time into loops, PlayLoopTo plays within one loop, and Pose shows a value, or a row's
 * inner tweens, without firing the row's calls. The rewinds counter ties them together: a pass
 * that finds it changed stops, because a call has restarted the tween.
 */
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

/// Frame times are single precision: sixty sixtieths must count as a second.
constexpr double kSlack = 1e-5;

}  // namespace

bool TweenState::IsOrphan() const {
    if (hasTarget) return !hasTarget();
    if (steps.empty() || onStep || onLoop || onComplete) return false;
    return std::ranges::all_of(steps,
                               [](const Step& step) { return step.inner ? step.inner->IsOrphan() : !step.call; });
}

void TweenState::PlayTo(double time) {
    if (ended || time + kSlack < delay) return;
    // Any call may kill or restart the tween, which ends this pass.
    const auto interrupted = [this, pass = rewinds] { return ended || rewinds != pass; };
    if (!std::exchange(started, true)) onStart();

    time -= delay;
    // With a duration of 0.5 and a time of 1.2, two loops finish here and 0.2 is left for the
    // third.
    while (!interrupted() && time + kSlack >= (loopsDone + 1) * duration) {
        PlayLoopTo(duration);
        if (interrupted()) return;
        ++loopsDone;
        onLoop();
        if (interrupted()) return;
        if (loopsDone == loops) {
            onStep();
            if (!std::exchange(ended, true)) onComplete();
            return;
        }
        RewindSteps();
        // An endless tween without length would otherwise finish loops here forever.
        if (loops < 0 && duration <= 0) return;
    }
    if (!interrupted()) PlayLoopTo(std::max(time - loopsDone * duration, 0.0));
    if (!interrupted()) onStep();
}

void TweenState::PlayLoopTo(double time) {
    if (backAndForth && loopsDone % 2 == 1) return Pose(duration - time);
    if (begin) return Pose(time);
    const int pass = rewinds;
    // By index: a call may add steps.
    for (size_t i = 0; i < steps.size() && steps[i].at <= time + kSlack && !ended && rewinds == pass; ++i) {
        if (const std::shared_ptr<TweenState> inner = steps[i].inner) {
            inner->PlayTo(time - steps[i].at);
        } else if (!std::exchange(steps[i].called, true)) {
            steps[i].call();
        }
    }
}

void TweenState::Pose(double time) {
    if (!begin) {
        // Backwards, so that where several waiting inner tweens change one value, the start of the
        // earliest is what remains.
        for (const Step& step : steps | std::views::reverse) {
            if (step.inner && step.at + step.inner->delay > time) step.inner->Pose(0);
        }
        for (const Step& step : steps) {
            if (step.inner && step.at + step.inner->delay <= time) step.inner->Pose(time - step.at - step.inner->delay);
        }
    } else if (hasTarget()) {
        if (!show) show = begin();
        // A duration of 0 takes the first branch, so it is never divided by.
        show(curve(time >= duration ? 1.0f : static_cast<float>(time / duration)));
    }
}

// Keeps `show`, so a replay starts from the value read the first time.
void TweenState::Rewind() {
    elapsed = 0;
    loopsDone = 0;
    started = ended = false;
    ++rewinds;
    RewindSteps();
}

void TweenState::RewindSteps() {
    for (Step& step : steps) {
        step.called = false;
        if (step.inner) step.inner->Rewind();
    }
}

}  // namespace engine
