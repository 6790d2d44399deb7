/*
 * The window methods here build nothing: each one only passes its own name to NotBuilt and then
 * returns.
 */
#include "client/shop/offers/UITriggeredBoxWindow.h"
#include "platform/base/NotBuilt.h"

void UITriggeredBoxWindow::SetUp() {
    NotBuilt("UITriggeredBoxWindow::SetUp");
}

void UITriggeredBoxWindow::Close() {
    NotBuilt("UITriggeredBoxWindow::Close");
}

void UITriggeredBoxWindow::JumpTriggeredBox(const TriggeredBoxInfo&) {
    NotBuilt("UITriggeredBoxWindow::JumpTriggeredBox");
}
