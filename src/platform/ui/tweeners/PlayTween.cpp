/*
 * Starts a group of tweeners together and treats them as one play. The input handlers and
 * OnEnabled lead to Play when the trigger matches. Play subscribes to the tweeners it starts, and
 * OnTweenerFinished ends the play when none that runs once is still under way.
 */
#include "platform/ui/tweeners/PlayTween.h"

#include "platform/scene/ComponentType.h"

namespace ui {

REGISTER_COMPONENT(PlayTween, {"Play", &PlayTween::PlayForward});

void PlayTween::Play(bool forward) {
    const Ref<Node> node = Target();
    if (!node->IsActive() && !show) return;
    // Reverse inverts the argument: Play(true) gives true == false, so it runs backwards. Toggle
    // flips the last direction, and as that begins as false, the first play goes forward.
    m_WentForward = direction == Direction::Toggle ? !m_WentForward : forward == (direction == Direction::Forward);
    node->SetActive(true);

    m_Playing = true;
    m_Tweeners = Tweener::Group(node, group, withChildren);
    for (const Ref<Tweener>& tweener : m_Tweeners) {
        tweener->onFinished += {this, &PlayTween::OnTweenerFinished};
        tweener->Play(m_WentForward);
        // Rewind chooses its end by the direction that Play has just set, so it must come second.
        if (rewind) tweener->Rewind();
    }
    // With no tweeners nobody would report back, so the play ends here, with its hiding and its
    // event.
    if (m_Tweeners.empty()) OnTweenerFinished();
}

void PlayTween::OnTweenerFinished() {
    const auto isUnderWay = [](const Ref<Tweener>& tweener) {
        // A looping or ping-pong tweener does not end by itself, so it is not waited for.
        return tweener && tweener->IsRunning() && tweener->repeat == Tweener::Repeat::Once;
    };
    if (!m_Playing || std::ranges::any_of(m_Tweeners, isUnderWay)) return;
    // Cleared before the event, so that a listener can start the next play.
    m_Playing = false;
    if (hide == (m_WentForward ? Hide::AfterForward : Hide::AfterReverse)) Target()->SetActive(false);
    onFinished();
}

void PlayTween::OnClick() {
    if (trigger == Trigger::Click) Play();
}

void PlayTween::OnPress(bool pressed) {
    if (trigger == Trigger::Press) Play(pressed);
}

void PlayTween::OnEnabled() {
    if (trigger == Trigger::Shown) Play();
}

}  // namespace ui
