/*
 * Gives each of the three members a body that only passes its own qualified name to NotBuilt.
 */
#include "client/shop/UI_UseStateGoToUI.h"
#include "platform/base/NotBuilt.h"

void UI_UseStateGoToUI::InitObj() {
    NotBuilt("UI_UseStateGoToUI::InitObj");
}

void UI_UseStateGoToUI::Setup(int, std::string, std::string) {
    NotBuilt("UI_UseStateGoToUI::Setup");
}

void UI_UseStateGoToUI::SetupProgressBar(float) {
    NotBuilt("UI_UseStateGoToUI::SetupProgressBar");
}
