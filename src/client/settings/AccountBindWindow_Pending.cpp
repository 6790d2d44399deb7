/*
 * Defines the window's set-up, closing and opening so that each only calls NotBuilt with its own
 * name.
 */
#include "client/settings/AccountBindWindow.h"
#include "platform/base/NotBuilt.h"

void AccountBindWindow::SetUp() {
    NotBuilt("AccountBindWindow::SetUp");
}

void AccountBindWindow::OnClose() {
    NotBuilt("AccountBindWindow::OnClose");
}

void AccountBindWindow::OpenUI() {
    NotBuilt("AccountBindWindow::OpenUI");
}
