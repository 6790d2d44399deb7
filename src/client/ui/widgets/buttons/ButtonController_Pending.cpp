/*
 * Bodies for three ButtonController methods that do nothing but pass their own names to NotBuilt.
 */
#include "client/ui/widgets/buttons/ButtonController.h"
#include "platform/base/NotBuilt.h"

void ButtonController::SetUp() {
    NotBuilt("ButtonController::SetUp");
}

void ButtonController::SetText(const std::string&) {
    NotBuilt("ButtonController::SetText");
}

void ButtonController::RegisterOnClickBtn(Action<>) {
    NotBuilt("ButtonController::RegisterOnClickBtn");
}
