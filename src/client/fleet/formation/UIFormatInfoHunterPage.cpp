/*
 * Runs the waiting page of a hunter match: a short delay, then a sign-up through HunterManager.
 * SetUp finds the nodes and prepares the cancel button, and MatchHunter starts the wait. A refusal
 * or a cancel leads back to the formation page through the toggle callback.
 */
#include "client/fleet/formation/UIFormatInfoHunterPage.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"

#include "client/core_bridge/Msg.h"
#include "client/galaxy/events/HunterManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UIFormatInfoHunterPage);

namespace {

constexpr TextId kMatching{955000060}, kCancel{955000061}, kCancelled{955000062};
constexpr float kMatchDelay = 1;

}  // namespace

void UIFormatInfoHunterPage::SetUp() {
    InitHunterPage();
    InitBtns();
}

void UIFormatInfoHunterPage::InitHunterPage() {
    m_LoadingObj = Find("LoadingAnimation_s");
    if ((m_LoadingLabel = Find<ui::Label>("LoadingAnimation_s/Animation/Label")))
        m_LoadingLabel->SetText(Format::GetTextData(kMatching));
}

void UIFormatInfoHunterPage::InitBtns() {
    m_CancelBtnObj = Find("Btns/CancelBtn");
    // A repeated SetUp stops here once the button is known, so its handler and text are set only
    // once.
    if (!m_CancelBtnObj || m_CancelBtnUB) return;
    m_CancelBtnUB = m_CancelBtnObj->Find<UniversalButton>("UniversalButton");
    if (!m_CancelBtnUB) return;
    m_CancelBtnUBObj = m_CancelBtnUB->GetNode();
    m_CancelBtnUB->SetUp(ButtonEnum::GREEN, {this, &UIFormatInfoHunterPage::OnClickCancelBtn});
    m_CancelBtnUB->ShowText(Format::GetTextData(kCancel));
    m_CancelBtnUBObj->SetActive(true);
}

// Calling again restarts the wait instead of adding a second one: calls at 0 and 0.6 seconds give
// one sign-up, at 1.6 seconds.
void UIFormatInfoHunterPage::MatchHunter() {
    CancelCall(&UIFormatInfoHunterPage::SignHunter);
    CallAfter(kMatchDelay, &UIFormatInfoHunterPage::SignHunter);
}

void UIFormatInfoHunterPage::SignHunter() {
    // Registered before the request goes out, so that even an immediate refusal finds its handler.
    HunterManager::Instance()->RegisterOnSignRefused({this, &UIFormatInfoHunterPage::OnSignRefused});
    HunterManager::Instance()->SignHunter();
}

void UIFormatInfoHunterPage::OnSignRefused() {
    OnToggleFormatInfoPageCallback(FormatInfoEnums::FormatInfoPage::FORMAT_PAGE);
}

void UIFormatInfoHunterPage::OnClickCancelBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // A cancel within the first second must not let the match request go out after it; it withdraws only a sign-up
    // that this page made, never a troop that is still in a match, which the sign-up would have been refused for.
    const bool sent = !IsMatchPending();
    // The pending state must be read before this call clears it. A cancel at 0.4 seconds finds the
    // call pending and skips CancelSignUp; one at 1.5 seconds withdraws the sign-up.
    CancelCall(&UIFormatInfoHunterPage::SignHunter);
    Msg::Show(Format::GetTextData(kCancelled));
    if (sent) HunterManager::Instance()->CancelSignUp();
    OnToggleFormatInfoPageCallback(FormatInfoEnums::FormatInfoPage::FORMAT_PAGE);
}
