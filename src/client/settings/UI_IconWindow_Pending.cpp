/*
 * Gives the window's public entry points bodies that do one thing: pass their own qualified name
 * to NotBuilt. Arguments are unnamed and unread, and no member of the window is touched.
 */
#include "client/settings/UI_IconWindow.h"
#include "platform/base/NotBuilt.h"

void UI_IconWindow::SetUp() {
    NotBuilt("UI_IconWindow::SetUp");
}

void UI_IconWindow::Close() {
    NotBuilt("UI_IconWindow::Close");
}

void UI_IconWindow::RegisterOnClickCloseBtn(Action<>) {
    NotBuilt("UI_IconWindow::RegisterOnClickCloseBtn");
}

void UI_IconWindow::RegisterOnClickConfirmBtn(Action<const std::vector<uint16_t>&>) {
    NotBuilt("UI_IconWindow::RegisterOnClickConfirmBtn");
}

void UI_IconWindow::SetCreateMode(bool) {
    NotBuilt("UI_IconWindow::SetCreateMode");
}

void UI_IconWindow::PopUp(const GuildInfo&, int, int) {
    NotBuilt("UI_IconWindow::PopUp");
}
