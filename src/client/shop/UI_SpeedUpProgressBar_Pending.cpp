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
    return nullptr;
}

void UI_SpeedUpProgressBar::ToggleFunctionBtn(bool) {
    NotBuilt("UI_SpeedUpProgressBar::ToggleFunctionBtn");
}

void UI_SpeedUpProgressBar::SetFunctionBtnString(int) {
    NotBuilt("UI_SpeedUpProgressBar::SetFunctionBtnString");
}
