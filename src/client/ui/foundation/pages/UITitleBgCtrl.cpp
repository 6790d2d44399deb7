/*
 * Runs a title bar with a back and a close button, each of which plays its sound and then calls
 * what the page registered. The buttons are bound to the bar's own methods, which read the
 * callback at the click, so a page can replace it later without binding again.
 */
#include "client/ui/foundation/pages/UITitleBgCtrl.h"

#include <utility>

#include "client/startup/sound/SoundMgr.h"
#include "client/ui/widgets/text/RandomWords.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UITitleBgCtrl);

void UITitleBgCtrl::SetUp() {
    m_BackBtnObj = Child("Btns/BackBtn");
    m_CloseBtnObj = Child("Btns/CloseBtn");
    ui::Listen(m_BackBtnObj->Child("Btn")).click = {this, &UITitleBgCtrl::OnClickBack};
    ui::Listen(m_CloseBtnObj->Child("Btn")).click = {this, &UITitleBgCtrl::OnClickClose};
    // The title label is optional: without it, SetTitleText does nothing.
    m_RandomWords = Find<RandomWords>("TitleLabel");
    if (m_RandomWords) m_RandomWords->SetUp();
}

void UITitleBgCtrl::SetUp(std::string_view title, Action<> back, Action<> close) {
    // Has to come first: the calls below can set the title and hide a button only once their nodes
    // are found.
    SetUp();
    SetTitleText(title);
    RegisterOnClickBackBtnCallback(std::move(back));
    RegisterOnClickCloseBtnCallback(std::move(close));
}

void UITitleBgCtrl::SetTitleText(std::string_view text) {
    if (m_RandomWords) m_RandomWords->SetString(m_RandomWords->GetNode(), text);
}

void UITitleBgCtrl::RegisterOnClickBackBtnCallback(Action<> callback) {
    // Tested before the move below empties `callback`. A later callback does not show a hidden
    // button again.
    if (!callback && m_BackBtnObj) m_BackBtnObj->SetActive(false);
    OnClickBackBtnCallback = std::move(callback);
}

void UITitleBgCtrl::RegisterOnClickCloseBtnCallback(Action<> callback) {
    if (!callback && m_CloseBtnObj) m_CloseBtnObj->SetActive(false);
    OnClickCloseBtnCallback = std::move(callback);
}

void UITitleBgCtrl::OnClickBack() {
    SoundMgr::SoundPlay(SoundMgr::BackBtnClick);
    OnClickBackBtnCallback();
}

void UITitleBgCtrl::OnClickClose() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    OnClickCloseBtnCallback();
}
