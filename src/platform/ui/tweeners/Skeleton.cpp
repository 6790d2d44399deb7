/*
 * Tints a jointed figure and plays its actions through the animator. SetAnimation plays a changed
 * copy of the clip under the action's name, and OnActionEnded compares that name to tell whether
 * an ending belongs to the waiting callback.
 */
#include "platform/ui/tweeners/Skeleton.h"

#include <memory>

#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

namespace ui {

REGISTER_COMPONENT(Skeleton);

void Skeleton::SetTint(Color tint) {
    // The colours are taken once, so tints do not build up: 0.5 set twice gives half the colour,
    // not a quarter.
    if (m_Slots.empty()) {
        for (const Ref<Widget>& widget : GetNode()->FindAllInChildren<Widget>(true))
            m_Slots.push_back({widget, widget->GetColor()});
    }
    m_Tint = tint;
    for (const Slot& slot : m_Slots) {
        if (slot.widget) slot.widget->SetColor(slot.color * tint);
    }
}

void Skeleton::SetAnimation(std::string_view action, bool loop, Action<> onComplete) {
    m_OnComplete = nullptr;
    m_Action.clear();
    if (action.empty() || !HasState(action)) return action.empty() ? Stop() : Play(action);
    Play(action);
    // Copied, because loop and next are changed for this one play and the clip itself has to keep
    // its own.
    auto played = std::make_shared<engine::Clip>(*m_Current);
    played->loop = loop;
    // An action played once goes to no next state: its completion decides what follows.
    played->next.clear();
    played->name = m_Action = std::string(action);
    m_OnComplete = std::move(onComplete);
    if (!m_Listening) {
        m_Listening = true;
        onFinished += {this, &Skeleton::OnActionEnded};
    }
    Begin(std::move(played));
}

void Skeleton::OnActionEnded(std::string action) {
    if (action != m_Action || !m_OnComplete) return;
    // Emptied before the call: a callback that starts another action sets a new name, which
    // clearing afterwards would wipe out.
    m_Action.clear();
    m_OnComplete.CallOnce();
}

}  // namespace ui
