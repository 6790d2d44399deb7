/*
 * Leads from an offer window to a toggle, both of which SetUp binds and hides. Either answer to
 * the offer goes through Answer, which shows the toggle in the chosen state, fades the window out
 * and reports the choice; later taps flip the toggle and report again. After an answer the window
 * stays active until its backward tween ends and the handler attached in SetUp deactivates it.
 */
#include "client/hud/galaxy/UILiteModeController.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/layout/UIUtility.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UILiteModeController);

namespace {

constexpr TextId kLiteMode{200063006};
constexpr TextId kOffer{200063007};
constexpr TextId kOk{100004001};

}  // namespace

void UILiteModeController::SetUp() {
    m_ConfirmWindowObj = Child("ConfirmWindow");
    m_ConfirmWindowWidget = Child<ui::Widget>("ConfirmWindow");
    m_ConfirmWindowTweeners = m_ConfirmWindowObj->GetComponents<ui::Tweener>();
    for (const Ref<ui::Tweener>& fade : m_ConfirmWindowTweeners) {
        // With several tweens the handler runs several times for one fade, which is harmless:
        // deactivating the window again changes nothing.
        fade->onFinished += {this, &UILiteModeController::OnConfirmWindowFaded};
    }
    Child<ui::Label>("ConfirmWindow/Label")->SetText(SysPlugin::Sys_GetTextData(kOffer));
    const auto confirm = Child<UniversalButton>("ConfirmWindow/ConfirmBtn/UniversalButton");
    confirm->SetUp(ButtonEnum::GREEN, {this, &UILiteModeController::OnClickConfirmBtn});
    confirm->ShowText(SysPlugin::Sys_GetTextData(kOk));
    Child<ButtonEvent>("ConfirmWindow/CloseBtn")->RegisterOnClickBtn({this, &UILiteModeController::OnClickCloseBtn});

    m_ConfirmToggleObj = Child("ConfirmToggle");
    m_ConfirmToggleTweeners = m_ConfirmToggleObj->GetComponents<ui::Tweener>();
    Child<ui::Label>("ConfirmToggle/Label")->SetText(SysPlugin::Sys_GetTextData(kLiteMode));
    m_ConfirmToggleCheckIcon = Child<ui::Sprite>("ConfirmToggle/Toggle/CheckIcon");
    Child<ButtonEvent>("ConfirmToggle/Toggle")->RegisterOnClickBtn({this, &UILiteModeController::OnClickToggleBtn});
    HideLiteMode();
}

void UILiteModeController::HideLiteMode() {
    SetActive(false);
    m_ConfirmWindowObj->SetActive(false);
    m_ConfirmToggleObj->SetActive(false);
}

void UILiteModeController::ShowConfirmWindow() {
    // This node has to be active first, or the window below it could not count as active in the
    // hierarchy and the next check would never hold.
    SetActive(true);
    // An offer that is already up is neither played again nor added to the pop-ups twice.
    if (m_ConfirmWindowObj->IsActiveInHierarchy()) return;
    m_ConfirmWindowObj->SetActive(true);
    UIUtility::Instance().PlayTween(m_ConfirmWindowTweeners, true);
    // The offer lies over the map like its action menu: the back key declines it.
    UIManager::Instance().AddLightPopUp(m_ConfirmWindowObj, {this, &UILiteModeController::OnClickCloseBtn});
}

void UILiteModeController::ShowConfirmToggle(bool isToggleActive) {
    SetActive(true);
    m_ConfirmToggleObj->SetActive(true);
    TurnOnToggle(isToggleActive);
    // While the window is still fading in, its alpha is below 1 and this leaves it alone.
    if (m_ConfirmWindowWidget->Alpha() == 1) UIUtility::Instance().PlayTween(m_ConfirmWindowTweeners, false);
}

// Icon and flag change together here, so that Report sends the state that is drawn.
void UILiteModeController::TurnOnToggle(bool turnOn) {
    m_ConfirmToggleCheckIcon->SetActive(turnOn);
    m_IsToggleActive = turnOn;
}

void UILiteModeController::OnConfirmWindowFaded() {
    // Faded out, the offer goes, so that it takes neither taps nor the back key.
    const bool out =
        std::ranges::any_of(m_ConfirmWindowTweeners, [](const Ref<ui::Tweener>& fade) { return !fade->IsForward(); });
    // A fade in ends with its tweens still set forward, and the window stays.
    if (out) m_ConfirmWindowObj->SetActive(false);
}

void UILiteModeController::OnClickToggleBtn() {
    TurnOnToggle(!m_IsToggleActive);
    Report();
}

void UILiteModeController::Answer(bool accepted) {
    ShowConfirmToggle(accepted);
    // ShowConfirmToggle closes just a fully shown window; an answer given during the fade in has
    // to close it as well.
    UIUtility::Instance().PlayTween(m_ConfirmWindowTweeners, false);
    UIUtility::Instance().PlayTween(m_ConfirmToggleTweeners, true);
    // Comes after ShowConfirmToggle, which stores the answer that is sent here.
    Report();
}

void UILiteModeController::Report() const {
    if (m_OnClickToggle) m_OnClickToggle(m_IsToggleActive);
}
