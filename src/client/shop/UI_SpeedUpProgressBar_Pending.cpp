/*
 * Defines UI_SpeedUpProgressBar methods whose bodies pass their own qualified name to NotBuilt.
 * UI_SpeedUpProgressBar.cpp defines the same methods with working bodies, so a program can link
 * only one of the two; both together would give duplicate definitions. No parameter is used and no
 * part of the bar is touched. A signature changed in the class has to be changed in both places.
 */
#include "client/shop/UI_SpeedUpProgressBar.h"
#include "client/shop/UI_UseStateDeveloping.h"
#include "platform/base/NotBuilt.h"

void UI_SpeedUpProgressBar::ShowUI(int) {
    NotBuilt("UI_SpeedUpProgressBar::ShowUI");
}

void UI_SpeedUpProgressBar::HideAll() {
    NotBuilt("UI_SpeedUpProgressBar::HideAll");
}

Ref<UI_UseStateDeveloping> UI_SpeedUpProgressBar::GetStateController(int) {
    NotBuilt("UI_SpeedUpProgressBar::GetStateController");
    // The signature needs a value; null is also what the working version gives for a state without
    // a pane.
    return nullptr;
}

void UI_SpeedUpProgressBar::SetPredicValue(float) {
    NotBuilt("UI_SpeedUpProgressBar::SetPredicValue");
}

void UI_SpeedUpProgressBar::ToggleFunctionBtn(bool) {
    NotBuilt("UI_SpeedUpProgressBar::ToggleFunctionBtn");
}

void UI_SpeedUpProgressBar::SetFunctionBtnString(int) {
    NotBuilt("UI_SpeedUpProgressBar::SetFunctionBtnString");
}

void UI_SpeedUpProgressBar::SetOnCancel(Action<>) {
    NotBuilt("UI_SpeedUpProgressBar::SetOnCancel");
}

void UI_SpeedUpProgressBar::ShowCancelBtn(bool) {
    NotBuilt("UI_SpeedUpProgressBar::ShowCancelBtn");
}

void UI_SpeedUpProgressBar::SetIcon(int, int) {
    NotBuilt("UI_SpeedUpProgressBar::SetIcon");
}

void UI_SpeedUpProgressBar::SetTechIcon(int) {
    NotBuilt("UI_SpeedUpProgressBar::SetTechIcon");
}

void UI_SpeedUpProgressBar::SetDevelopingUI(float, float) {
    NotBuilt("UI_SpeedUpProgressBar::SetDevelopingUI");
}

void UI_SpeedUpProgressBar::SetProgressBarText(std::string) {
    NotBuilt("UI_SpeedUpProgressBar::SetProgressBarText");
}

void UI_SpeedUpProgressBar::SetProgressBarRatio(float) {
    NotBuilt("UI_SpeedUpProgressBar::SetProgressBarRatio");
}

void UI_SpeedUpProgressBar::SetDeveloping(bool) {
    NotBuilt("UI_SpeedUpProgressBar::SetDeveloping");
}

// The five state shortcuts from here on name themselves instead of going through ShowUI, so the
// text passed on is that of the shortcut called.
void UI_SpeedUpProgressBar::ShowDevelopingUI() {
    NotBuilt("UI_SpeedUpProgressBar::ShowDevelopingUI");
}

void UI_SpeedUpProgressBar::ShowSingleResUI() {
    NotBuilt("UI_SpeedUpProgressBar::ShowSingleResUI");
}

void UI_SpeedUpProgressBar::ShowVIPPointUI() {
    NotBuilt("UI_SpeedUpProgressBar::ShowVIPPointUI");
}

void UI_SpeedUpProgressBar::ShowHeroExp() {
    NotBuilt("UI_SpeedUpProgressBar::ShowHeroExp");
}

void UI_SpeedUpProgressBar::ShowBuffTime() {
    NotBuilt("UI_SpeedUpProgressBar::ShowBuffTime");
}

void UI_SpeedUpProgressBar::OnCancelClick() {
    NotBuilt("UI_SpeedUpProgressBar::OnCancelClick");
}

void UI_SpeedUpProgressBar::OnFunctionClick() {
    NotBuilt("UI_SpeedUpProgressBar::OnFunctionClick");
}
