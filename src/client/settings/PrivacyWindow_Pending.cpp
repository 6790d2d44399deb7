/*
 * Defines the window's set-up, closing and opening as calls to NotBuilt; OpenUI ignores its
 * arguments.
 */
#include "client/settings/PrivacyWindow.h"
#include "platform/base/NotBuilt.h"

void PrivacyWindow::SetUp() {
    NotBuilt("PrivacyWindow::SetUp");
}

void PrivacyWindow::OnClose() {
    NotBuilt("PrivacyWindow::OnClose");
}

void PrivacyWindow::OpenUI(const std::string&, const std::string&, const std::string&, Action<>, bool) {
    NotBuilt("PrivacyWindow::OpenUI");
}
