#include "client/settings/UI_IconWindow.h"
#include "platform/base/NotBuilt.h"

void UI_IconWindow::SetUp() {
    NotBuilt("UI_IconWindow::SetUp");
}

void UI_IconWindow::Close() {
    NotBuilt("UI_IconWindow::Close");
}
