/*
 * Stands in for the window's set-up, close and open: each method only passes its own qualified
 * name to NotBuilt.
 */
#include "client/guild/AllianceInfoWindow.h"
#include "platform/base/NotBuilt.h"

void AllianceInfoWindow::SetUp() {
    NotBuilt("AllianceInfoWindow::SetUp");
}

void AllianceInfoWindow::OnClose() {
    NotBuilt("AllianceInfoWindow::OnClose");
}

void AllianceInfoWindow::OpenUI(int) {
    NotBuilt("AllianceInfoWindow::OpenUI");
}
