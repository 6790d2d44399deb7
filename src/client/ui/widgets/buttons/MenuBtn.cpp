/*
 * Dresses a round menu button from a MenuBtnData; a click plays its sound and then runs its
 * action. SetUp has to come before SetData, which writes to the sprites found there.
 */
#include "client/ui/widgets/buttons/MenuBtn.h"

#include "client/startup/sound/AudioManager.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(MenuBtn);

void MenuBtn::SetUp() {
    m_Bg = Child<ui::Sprite>("Bg");
    m_BgFrame = Child<ui::Sprite>("BgFrame");
    m_Icon = Child<ui::Sprite>("Icon");
    // Adds to the node's click handlers instead of replacing them.
    ui::Listen(GetNode()).click += {this, &MenuBtn::OnClick};
}

void MenuBtn::SetData(const MenuBtnData& menuBtnData) {
    m_Bg->SetSprite(menuBtnData.m_BgName);
    m_BgFrame->SetColor(menuBtnData.m_BtnColor);
    m_Icon->SetSprite(menuBtnData.m_IconName);
    m_EventDelegate = menuBtnData.m_OnClickEvent;
    m_ClickSoundDataID = menuBtnData.m_ClickSoundDataID;
}

void MenuBtn::OnClick() {
    if (m_ClickSoundDataID.empty() || m_ClickSoundDataID == "0") {
        Taps::PlayClick();
    } else {
        AudioManager::Instance().PlayAudio(m_ClickSoundDataID);
    }
    m_EventDelegate();
}
