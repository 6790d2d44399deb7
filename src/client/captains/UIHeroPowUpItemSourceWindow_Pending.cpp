/*
 * Gives the methods of the item source window bodies that only call NotBuilt; the callback passed
 * to SetupGoToObjs is not kept.
 */
#include "client/captains/UIHeroPowUpItemSourceWindow.h"
#include "platform/base/NotBuilt.h"

void UIHeroPowUpItemSourceWindow::SetUp() {
    NotBuilt("UIHeroPowUpItemSourceWindow::SetUp");
}

void UIHeroPowUpItemSourceWindow::Close() {
    NotBuilt("UIHeroPowUpItemSourceWindow::Close");
}

void UIHeroPowUpItemSourceWindow::SetupGoToObjs(SourceType, int, int, Action<>) {
    NotBuilt("UIHeroPowUpItemSourceWindow::SetupGoToObjs");
}
