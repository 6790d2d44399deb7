/*
 * Steps a factor through time and hands it, shaped by the curve, to the OnUpdate of the derived
 * class. Being enabled is what makes it run: OnFrame uses up the delay and gives the remaining
 * seconds to Advance, which moves the factor with SetFactor or ends the play with Finish. Rewind
 * and Finish zero the waited time, so the delay counts again for a new play but not between laps.
 */
#include "platform/ui/tweeners/Tweener.h"

#include "platform/scene/ComponentType.h"

namespace ui {

namespace math = engine::math;

REGISTER_COMPONENT(Tweener);

void Tweener::Play(bool forward) {
    m_Forward = forward;
    SetEnabled(true);
}

void Tweener::Rewind() {
    m_Waited = 0;
    SetFactor(m_Forward ? 0 : 1);
}

void Tweener::Replay(bool forward) {
    Play(forward);
    Rewind();
}

void Tweener::Finish() {
    m_Factor = m_Forward ? 1 : 0;
    m_Waited = 0;
    // Disabled first, so that a listener can play it again.
    SetEnabled(false);
    OnUpdate(curve(m_Factor), true);
    onFinished();
}

void Tweener::SetFactor(float factor) {
    // The comparison is false for NaN as well, which therefore becomes 0.
    m_Factor = factor > 0 ? math::Clamp01(factor) : 0;
    OnUpdate(curve(m_Factor), false);
}

void Tweener::CopyTiming(const Tweener& source) {
    duration = source.duration;
    delay = source.delay;
    curve = source.curve;
    repeat = source.repeat;
    group = source.group;
    realTime = source.realTime;
}

std::vector<Ref<Tweener>> Tweener::Group(const Ref<Node>& node, int group, bool withChildren) {
    auto tweeners = withChildren ? node->FindAllInChildren<Tweener>() : node->GetComponents<Tweener>();
    std::erase_if(tweeners, [group](const Ref<Tweener>& tweener) { return tweener->group != group; });
    return tweeners;
}

void Tweener::PlayGroup(const Ref<Node>& node, int group, bool forward, bool withChildren) {
    for (const Ref<Tweener>& tweener : Group(node, group, withChildren)) tweener->Replay(forward);
}

// Zeroes the factor without showing it, so that TweenTo can still read the property's present
// value afterwards. `group` and `realTime` keep their values.
void Tweener::StartAfresh(float seconds) {
    duration = seconds;
    delay = m_Factor = m_Waited = 0;
    curve = {};
    repeat = Repeat::Once;
    onFinished.Clear();
    Play(true);
}

void Tweener::OnFrame() {
    float seconds = realTime ? Time::UnscaledDelta() : Time::Delta();
    if (m_Waited < delay) {
        m_Waited += seconds;
        // Only the time beyond the delay moves the factor: with a delay of 0.5, 0.49 waited and a
        // frame of 0.03, 0.02 seconds are left.
        seconds = std::max(m_Waited - delay, 0.0f);
    }
    Advance(seconds);
}

void Tweener::Advance(float seconds) {
    // Slightly below 1, so that rounding in the summed steps does not cost an extra frame at the
    // end.
    constexpr float kEnd = 1 - 1e-5f;
    // During the delay the present factor is shown again, which holds the node at its starting
    // look.
    if (m_Waited < delay) return SetFactor(m_Factor);
    if (!(duration > 0)) return Finish();
    // Progress is measured along the direction of travel. In reverse at factor 0.3, with 0.1
    // seconds of a duration of 2, it is 0.7 + 0.05 = 0.75, which becomes factor 0.25 below.
    const float progress = (m_Forward ? m_Factor : 1 - m_Factor) + seconds / duration;
    if (repeat == Repeat::Once && progress >= kEnd) return Finish();

    const float laps = std::floor(progress);
    // An odd number of laps turns the direction round: forward progress of 1.25 gives one lap, and
    // the factor becomes 1 - 0.25 = 0.75 on the way back. Loop would go on at 0.25.
    if (repeat == Repeat::PingPong && std::fmod(laps, 2.0f) == 1) m_Forward = !m_Forward;
    SetFactor(m_Forward ? progress - laps : 1 - (progress - laps));
}

}  // namespace ui
