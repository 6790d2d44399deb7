/*
 * Starts, sets up and advances tweens. The running list holds each state by shared pointer, while
 * a Tween is only a weak handle whose setters go through Edit and do nothing once the state has
 * ended. The Animation phase calls Advance, which adds the frame's time to each listed tween,
 * plays it to its new position and then drops those that have ended. A tween put into a sequence
 * leaves the list and lives on in the row's step.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenState.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<TweenState>> g_Running;
// Fixed steps are over by this phase, so Time::Delta() gives the frame's own delta.
const PhaseWork kAdvance{Phase::Animation, [] { Tweens::Advance(Time::Delta(), Time::UnscaledDelta()); }};

// A nested tween is hidden here because its row plays it; listing it as well would advance it
// twice.
bool IsListed(const TweenState& state) {
    return !state.ended && !state.nested;
}

bool Matches(const TweenState& state, const TweenId& id) {
    // An empty id matches nothing; without the first test it would equal the id of every tween
    // that was given none.
    return id && IsListed(state) && (state.id == id || state.node == id);
}

/// Visits the tweens that run now; `visit` may start others.
template <class Visit>
void ForEachRunning(Visit visit) {
    // The count is taken once, so tweens started by a visit wait for the next round. Indexing and
    // the copied pointer hold up when such a start makes the vector reallocate.
    for (size_t i = 0, count = g_Running.size(); i < count; ++i) {
        const std::shared_ptr<TweenState> state = g_Running[i];
        if (IsListed(*state)) visit(state);
    }
}

/// Not a number and less than nothing are no time at all.
double Span(float seconds) {
    return seconds > 0 ? seconds : 0;
}

// Puts a step in its place and stretches the row to cover it. A 1 second tween at 0.5 in a row of
// 2 seconds leaves the duration at 2, but one at 1.5 makes it 2.5. The inner length is read only
// now, so changing the inner tween later does not stretch the row.
void AddStep(TweenState& row, TweenState::Step step) {
    row.lastStepAt = step.at;
    row.duration = std::max(row.duration, step.at + (step.inner ? step.inner->Length() : 0));
    // The upper bound keeps steps sorted by time, and those at the same time in the order they
    // were added.
    row.steps.insert(std::ranges::upper_bound(row.steps, step.at, {}, &TweenState::Step::at), std::move(step));
}

void Nest(TweenState& row, double at, std::shared_ptr<TweenState> inner) {
    // A tween can belong to one row only, and never to itself.
    if (!inner || inner->nested || inner.get() == &row) return;
    inner->nested = true;
    // An endless tween has no length to fit into a row, so its negative count becomes a single
    // play.
    inner->loops = std::max(inner->loops, 1);
    AddStep(row, {.at = at, .call = {}, .inner = std::move(inner)});
}

template <class T>
Tween Blend(T from, T to, float seconds, Action<T> set) {
    TweenState state;
    state.duration = seconds;
    state.hasTarget = [set] { return static_cast<bool>(set); };
    // The end value is set as given, free of rounding error. The lambdas copy their values because
    // they outlive this call.
    state.begin = [=] { return [=](float progress) { set(progress == 1 ? to : from + (to - from) * progress); }; };
    return TweenState::Run(std::move(state));
}

}  // namespace

Tween TweenState::Run(TweenState state) {
    // Written as a negation so that a duration that is not a number also becomes 0.
    if (!(state.duration > 0)) state.duration = 0;
    return Tween(g_Running.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

template <class Change>
Tween Tween::Edit(Change change) const {
    // The locked pointer keeps the state alive while the change runs, even if that calls out to
    // other code, as Complete does.
    if (const std::shared_ptr<TweenState> state = m_State.lock(); state && !state->ended) change(*state);
    return *this;
}

Tween Tween::Value(float from, float to, float seconds, Action<float> set) {
    return Blend(from, to, seconds, set);
}
Tween Tween::Value(Vec2 from, Vec2 to, float seconds, Action<Vec2> set) {
    return Blend(from, to, seconds, set);
}
Tween Tween::Value(Vec3 from, Vec3 to, float seconds, Action<Vec3> set) {
    return Blend(from, to, seconds, set);
}
Tween Tween::Value(Color from, Color to, float seconds, Action<Color> set) {
    return Blend(from, to, seconds, set);
}

Tween Tween::Sequence() {
    return TweenState::Run({});
}
Tween Tween::After(float seconds, Action<> call) {
    return Sequence().Wait(seconds).Call(std::move(call));
}
Tween Tween::Every(float seconds, Action<> call) {
    // The call sits at 0 and the wait makes up the rest of the loop, so Every(1, call) calls at 0,
    // 1, 2 and so on.
    return Sequence().Call(std::move(call)).Wait(seconds).Forever();
}

Tween Tween::Call(Action<> call) const {
    return Edit([&](TweenState& row) { AddStep(row, {.at = row.duration, .call = std::move(call), .inner = {}}); });
}

Tween Tween::Wait(float seconds) const {
    // The wait counts as the last step: in a row of 2 seconds, Wait(1) sets lastStepAt to 2 and
    // the duration to 3, so a With after it starts at 2, alongside the wait.
    return Edit([&](TweenState& row) { row.lastStepAt = std::exchange(row.duration, row.duration + Span(seconds)); });
}

Tween Tween::Then(Tween step) const {
    return Edit([&](TweenState& row) { Nest(row, row.duration, step.m_State.lock()); });
}
Tween Tween::With(Tween step) const {
    // Starts where the last step started, not where it ended. After a 1 second Then at 0, a 2
    // second With also starts at 0 and the next Then at 2.
    return Edit([&](TweenState& row) { Nest(row, row.lastStepAt, step.m_State.lock()); });
}
Tween Tween::At(float seconds, Tween step) const {
    return Edit([&](TweenState& row) { Nest(row, Span(seconds), step.m_State.lock()); });
}

Tween Tween::Eased(Curve curve) const {
    return Edit([&](TweenState& state) { state.curve = std::move(curve); });
}
Tween Tween::Delay(float seconds) const {
    return Edit([&](TweenState& state) { state.delay = Span(seconds); });
}
Tween Tween::Loops(int count) const {
    return Edit([&](TweenState& state) { state.loops = count == 0 ? 1 : count; });
}
Tween Tween::BackAndForth() const {
    return Edit([](TweenState& state) { state.backAndForth = true; });
}
Tween Tween::Speed(float factor) const {
    // A factor of zero, below zero or not a number holds the tween where it is, since its elapsed
    // time stops growing.
    return Edit([&](TweenState& state) { state.speed = factor > 0 ? factor : 0; });
}
Tween Tween::RealTime() const {
    return Edit([](TweenState& state) { state.realTime = true; });
}
Tween Tween::Id(TweenId id) const {
    return Edit([&](TweenState& state) { state.id = std::move(id); });
}
Tween Tween::OnStart(Action<> call) const {
    return Edit([&](TweenState& state) { state.onStart = std::move(call); });
}
Tween Tween::OnStep(Action<> call) const {
    return Edit([&](TweenState& state) { state.onStep = std::move(call); });
}
Tween Tween::OnLoop(Action<> call) const {
    return Edit([&](TweenState& state) { state.onLoop = std::move(call); });
}
Tween Tween::OnComplete(Action<> call) const {
    return Edit([&](TweenState& state) { state.onComplete = std::move(call); });
}

Tween::operator bool() const {
    const std::shared_ptr<TweenState> state = m_State.lock();
    return state && !state->ended;
}

bool Tween::IsPlaying() const {
    return *this && !m_State.lock()->paused;
}
void Tween::Pause() const {
    Edit([](TweenState& state) { state.paused = true; });
}
void Tween::Resume() const {
    Edit([](TweenState& state) { state.paused = false; });
}
void Tween::Kill() const {
    // Only marks the state. Lookups and Count skip it at once, and the next Advance takes it off
    // the list.
    Edit([](TweenState& state) { state.ended = true; });
}

void Tween::Restart() const {
    // Resumes as well, so a paused tween plays again from its start.
    Edit([](TweenState& state) { state.Rewind(); }).Resume();
}

void Tween::Complete() const {
    Edit([](TweenState& state) {
        // An endless tween has no end to play to, so it is only marked as ended.
        if (state.loops > 0) state.PlayTo(state.Length());
        state.ended = true;
    });
}

bool Tweens::IsRunning(const TweenId& id) {
    return std::ranges::any_of(g_Running, [&](const auto& state) { return Matches(*state, id); });
}

void Tweens::Kill(const TweenId& id) {
    ForEachRunning([&](const auto& state) {
        if (Matches(*state, id)) Tween(state).Kill();
    });
}
void Tweens::Complete(const TweenId& id) {
    // What a completion callback starts is not completed here, even under the same id, because the
    // round covers only the tweens present when it began.
    ForEachRunning([&](const auto& state) {
        if (Matches(*state, id)) Tween(state).Complete();
    });
}
void Tweens::Pause(const TweenId& id) {
    ForEachRunning([&](const auto& state) {
        if (Matches(*state, id)) Tween(state).Pause();
    });
}
void Tweens::Resume(const TweenId& id) {
    ForEachRunning([&](const auto& state) {
        if (Matches(*state, id)) Tween(state).Resume();
    });
}
void Tweens::KillAll() {
    ForEachRunning([](const auto& state) { state->ended = true; });
}
void Tweens::PauseAll() {
    ForEachRunning([](const auto& state) { state->paused = true; });
}
void Tweens::ResumeAll() {
    ForEachRunning([](const auto& state) { state->paused = false; });
}

int Tweens::Count() {
    return static_cast<int>(std::ranges::count_if(g_Running, [](const auto& state) { return IsListed(*state); }));
}

void Tweens::Advance(float scaledSeconds, float realSeconds) {
    ForEachRunning([&](const std::shared_ptr<TweenState>& state) {
        if (state->IsOrphan()) state->ended = true;
        if (state->paused) return;
        // Elapsed time adds up with the speed of each frame, so a new speed affects only what is
        // still to come: 0.1 seconds at speed 2 adds 0.2. Paused tweens returned above and gain
        // nothing.
        state->elapsed += (state->realTime ? realSeconds : scaledSeconds) * state->speed;
        state->PlayTo(state->elapsed);
    });
    // Removal waits until the round is over, because erasing during it would shift the indexes.
    // Nested tweens leave here too, kept alive by their row.
    std::erase_if(g_Running, [](const auto& state) { return !IsListed(*state); });
}

}  // namespace engine
