/*
 * Counts down in real time under a message and then runs the time's-up action, unless a cancel
 * comes first. PopUp stores the length, the start and the text; OnLateFrame works out the time
 * left from these on each frame, so no rounding adds up. Both ways out hide the window before
 * running their action, so that action may call PopUp again.
 */
#include "client/ui/foundation/dialogs/TimerWindow.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/dialogs/DialogText.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(TimerWindow);

void TimerWindow::SetUp() {
    TweenWindow::SetUp();
    windowFrame_ = Child<WindowFrame>("Panel/Content/WindowFrame");
    windowFrame_->SetUp();
    msgLabel_ = Child<ui::Label>("Panel/Content/MsgLabel");
    cancelBtnCtrl_ = Child<UniversalButton>("Panel/Content/CancelButton/UniversalButton");
    cancelBtnCtrl_->SetUp(ButtonEnum::RED, {this, &TimerWindow::ClickCancel_});
    cancelBtnCtrl_->ShowText(SysPlugin::GetLocalTextData(DialogText::kNo));
    Block = Child("Panel/Block");
    SetActive(false);
}

void TimerWindow::SetTitle(std::string_view title) {
    windowFrame_->SetTitle(title);
}

void TimerWindow::SetMsg(std::string_view message) {
    msgLabel_->SetText(message);
}

void TimerWindow::SetcancelBtnText(std::string_view text) {
    if (!text.empty()) cancelBtnCtrl_->ShowText(text);
}

void TimerWindow::PopUp(std::string content, float totalSec) {
    FlowMgr::RefreshDepth(GetNode());
    SetActive(true);
    Block->SetActive(true);
    countDownTime_ = totalSec;
    overRealtime_ = static_cast<float>(Time::Real());
    settingContent_ = std::move(content);
    PlayTweenWindow();
}

void TimerWindow::Close() {
    Block->SetActive(false);
    SetActive(false);
}

void TimerWindow::OnLateFrame() {
    // A total of zero or less means no countdown: the time's-up action does not run, and the
    // window waits for a cancel.
    if (countDownTime_ <= 0) return;
    const float left = countDownTime_ - Format::ConvertToRealtimeSinceStartupGap(overRealtime_);
    // With a total of 30 seconds and 12 gone, the line under the content shows 18 seconds. The
    // label is rewritten on each frame, so a text given through SetMsg does not last during a
    // countdown.
    SetMsg(settingContent_ + "\n" + Format::ConvertToShortTimeFormat(engine::ToInt(left)));
    if (left <= 0) TimesUp_();
}

void TimerWindow::TimesUp_() {
    Close();
    // Dropped before the action runs, so a cancel action that this one registers for a new
    // countdown is kept.
    OnClickCancel_ = nullptr;
    OnTimesUp_();
}

void TimerWindow::OnClose() {
    TweenWindow::OnClose();
    // A window that is already hidden has been answered or closed, so the cancel action must not
    // run for it.
    if (IsActive()) ClickCancel_();
}

void TimerWindow::ClickCancel_() {
    Close();
    OnClickCancel_.CallOnce();
}
