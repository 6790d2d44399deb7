#pragma once

#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"

namespace ui {

/// Moves a factor between 0 and 1 while it is enabled, and disables itself at the end. One that a template leaves
/// enabled plays when its node is first shown.
class Tweener : public engine::Component {
public:
    enum class Repeat { Once, Loop, PingPong };

    float duration = 1;
    float delay = 0;
    engine::Curve curve;
    Repeat repeat = Repeat::Once;
    /// Tells the tweeners of one node apart, for `PlayGroup` and `PlayTween`.
    int group = 0;
    /// Ignores the time scale.
    bool realTime = true;
    /// Fires at the end of every play, in either direction.
    Event<> onFinished;

    /// Goes on from the present factor, so a finished tweener needs `Rewind` to play again the same way.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Shows the beginning of the present direction: `from` when forward, `to` in reverse. Does not start it.
    void Rewind();
    /// Plays from the beginning, wherever it is.
    void Replay(bool forward = true);
    /// Jumps to the end of the present direction and reports the finish.
    void Finish();
    bool IsForward() const { return m_Forward; }

    float Factor() const { return m_Factor; }
    /// Also shows it.
    void SetFactor(float factor);
    /// Takes over everything above but the listeners.
    void CopyTiming(const Tweener& source);

    /// Replays every tweener of a group on the node and, if asked, below it.
    static void PlayGroup(const Ref<Node>& node, int group = 0, bool forward = true, bool withChildren = false);
    static std::vector<Ref<Tweener>> Group(const Ref<Node>& node, int group, bool withChildren);

    /// The node's T of group 0, added if need be, set to play once and evenly from its start with no listeners.
    template <class T>
    static Ref<T> Begin(const Ref<Node>& node, float seconds) {
        Ref<T> tweener;
        for (const Ref<T>& existing : node->GetComponents<T>()) {
            if (!tweener && existing->group == 0) tweener = existing;
        }
        if (!tweener) tweener = node->AddComponent<T>();
        tweener->StartAfresh(seconds);
        return tweener;
    }

protected:
    /// Shows the factor after the curve, which may take it beyond 0..1.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void OnFrame() override;
    void StartAfresh(float seconds);
    void Advance(float seconds);

    float m_Factor = 0;
    float m_Waited = 0;
    bool m_Forward = true;
    FIELDS(duration, delay, curve, repeat, group, realTime, onFinished);
};
ENUM_NAMES(Tweener::Repeat, Once, Loop, PingPong);

}  // namespace ui
