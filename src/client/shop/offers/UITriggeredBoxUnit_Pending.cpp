/*
 * Gives the slot's methods bodies that only pass their own names to NotBuilt. No icon is made and
 * the arguments are ignored, so the slot's fields keep their initial values whatever the order of
 * the calls.
 */
#include "client/shop/offers/UITriggeredBoxUnit.h"
#include "platform/base/NotBuilt.h"

void UITriggeredBoxUnit::SetUp() {
    NotBuilt("UITriggeredBoxUnit::SetUp");
}

void UITriggeredBoxUnit::RegisterOnRefreshTriggeredBoxUnitListCallback(Action<>) {
    NotBuilt("UITriggeredBoxUnit::RegisterOnRefreshTriggeredBoxUnitListCallback");
}

void UITriggeredBoxUnit::SetIcon(const std::string&) {
    NotBuilt("UITriggeredBoxUnit::SetIcon");
}

void UITriggeredBoxUnit::SetSelectTriggeredBoxInfo(const TriggeredBoxInfo&) {
    NotBuilt("UITriggeredBoxUnit::SetSelectTriggeredBoxInfo");
}

void UITriggeredBoxUnit::SetName(const std::string&) {
    NotBuilt("UITriggeredBoxUnit::SetName");
}

void UITriggeredBoxUnit::SetTimer(int) {
    NotBuilt("UITriggeredBoxUnit::SetTimer");
}

void UITriggeredBoxUnit::ShowTriggeredBoxUnit(bool) {
    NotBuilt("UITriggeredBoxUnit::ShowTriggeredBoxUnit");
}
