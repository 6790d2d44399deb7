/*
 * Until SetUp has bound the row's nodes, SetTimeLabel drops its text, while ToggleCheckItem still
 * records the tick but draws nothing.
 */
#include "client/fleet/troops/description/UITroopInfoDescriptionRallyTimerItem.h"

#include "client/startup/sound/SoundMgr.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UITroopInfoDescriptionRallyTimerItem);

void UITroopInfoDescriptionRallyTimerItem::SetUp() {
    m_CheckBtn = Find("Check");
    m_CheckIcon = Find<ui::Sprite>("Check/Icon");
    m_TimeLabel = Find<ui::Label>("TimeLabel");
    if (m_CheckBtn) ui::Listen(m_CheckBtn).click = {this, &UITroopInfoDescriptionRallyTimerItem::OnClickCheckBtn};
}

void UITroopInfoDescriptionRallyTimerItem::SetTimeLabel(std::string_view text) {
    if (m_TimeLabel) m_TimeLabel->SetText(text);
}

void UITroopInfoDescriptionRallyTimerItem::ToggleCheckItem(bool isCheck) {
    m_IsCheckItem = isCheck;
    if (m_CheckIcon) m_CheckIcon->SetEnabled(isCheck);
}

void UITroopInfoDescriptionRallyTimerItem::OnClickCheckBtn() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The callback has to run before the tick: ToggleCheckItem writes both the flag and the icon,
    // so in the reverse order a callback that unticks the rows would clear this one as well.
    if (OnCleanAllRallyItemCheck) OnCleanAllRallyItemCheck(true);
    ToggleCheckItem(true);
}
