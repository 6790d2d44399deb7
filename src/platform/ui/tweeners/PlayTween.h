#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/tweeners/Tweener.h"

namespace ui {

/// Plays a group of tweeners when its node is touched or shown, or when it is told to.
class PlayTween : public Control {
public:
    /// `Press` plays forward on the press and back on the release.
    enum class Trigger { None, Click, Press, Shown };
    enum class Direction { Forward, Reverse, Toggle };
    enum class Hide { Never, AfterForward, AfterReverse };

    /// The node with the tweeners; its own when empty.
    Ref<Node> target;
    int group = 0;
    bool withChildren = false;
    Trigger trigger = Trigger::Click;
    Direction direction = Direction::Forward;
    /// Starts every play from the beginning.
    bool rewind = false;
    /// A hidden target is shown for the play; otherwise it does not play.
    bool show = true;
    Hide hide = Hide::Never;
    /// Fires when all the tweeners of a play have finished.
    Event<> onFinished;

    /// `forward` is relative to `direction`, and ignored when that is `Toggle`.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    bool IsPlaying() const { return m_Playing; }

    void OnClick() override;
    void OnPress(bool pressed) override;

private:
    void OnEnabled() override;
    void OnTweenerFinished();
    Ref<Node> Target() const { return target ? target : GetNode(); }

    std::vector<Ref<Tweener>> m_Tweeners;
    bool m_Playing = false;
    bool m_WentForward = false;
    FIELDS(target, group, withChildren, trigger, direction, rewind, show, hide, onFinished);
};
ENUM_NAMES(PlayTween::Trigger, None, Click, Press, Shown);
ENUM_NAMES(PlayTween::Direction, Forward, Reverse, Toggle);
ENUM_NAMES(PlayTween::Hide, Never, AfterForward, AfterReverse);

}  // namespace ui
