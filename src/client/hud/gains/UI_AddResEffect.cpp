/*
 * Puts the stored amount on the label, replays the tweens under the node and schedules the hiding.
 */
#include "client/hud/gains/UI_AddResEffect.h"

#include <utility>

#include "client/ui/widgets/layout/UIUtility.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_AddResEffect);

void UI_AddResEffect::Show() {
    if (m_CacheValue == 0) return;
    SetActive(true);
    UIUtility::Instance().PlayTween(GetNode()->FindAllInChildren<ui::Tweener>(), true);
    addLabel_->SetText("+" + std::to_string(std::exchange(m_CacheValue, 0)));
    // A timer left from an earlier Show would hide the new amount too soon.
    CancelCall(&UI_AddResEffect::Hide);
    CallAfter(duration, &UI_AddResEffect::Hide);
}
