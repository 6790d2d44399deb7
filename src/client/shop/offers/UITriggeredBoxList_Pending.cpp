/*
 * Gives the list's three methods bodies that only pass their own names to NotBuilt and change
 * nothing in the list.
 */
#include "client/shop/offers/UITriggeredBoxList.h"
#include "platform/base/NotBuilt.h"

void UITriggeredBoxList::SetUp() {
    NotBuilt("UITriggeredBoxList::SetUp");
}

void UITriggeredBoxList::SetTriggerBoxList(const std::map<int, TriggeredBoxInfo>&) {
    NotBuilt("UITriggeredBoxList::SetTriggerBoxList");
}

void UITriggeredBoxList::DetectBg() {
    NotBuilt("UITriggeredBoxList::DetectBg");
}
