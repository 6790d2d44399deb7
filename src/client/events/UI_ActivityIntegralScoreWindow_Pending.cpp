/*
 * Each of these four bodies just passes its own qualified name to NotBuilt; the window's members
 * are not touched and the activity id goes unused.
 */
#include "client/events/UI_ActivityIntegralScoreWindow.h"
#include "platform/base/NotBuilt.h"

void UI_ActivityIntegralScoreWindow::InitObj() {
    NotBuilt("UI_ActivityIntegralScoreWindow::InitObj");
}

void UI_ActivityIntegralScoreWindow::OnClose() {
    NotBuilt("UI_ActivityIntegralScoreWindow::OnClose");
}

void UI_ActivityIntegralScoreWindow::SetUp() {
    NotBuilt("UI_ActivityIntegralScoreWindow::SetUp");
}

void UI_ActivityIntegralScoreWindow::SetActivityID(int) {
    NotBuilt("UI_ActivityIntegralScoreWindow::SetActivityID");
}
