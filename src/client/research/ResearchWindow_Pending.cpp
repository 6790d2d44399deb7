/*
 * Both bodies only call NotBuilt with their own qualified names.
 */
#include "client/research/ResearchWindow.h"
#include "platform/base/NotBuilt.h"

void ResearchWindow::SetUp() {
    NotBuilt("ResearchWindow::SetUp");
}

void ResearchWindow::OnClose() {
    NotBuilt("ResearchWindow::OnClose");
}
