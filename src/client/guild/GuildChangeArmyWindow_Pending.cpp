/*
 * Stands in for the window's set-up and close: each method only passes its own qualified name to
 * NotBuilt.
 */
#include "client/guild/GuildChangeArmyWindow.h"
#include "platform/base/NotBuilt.h"

void GuildChangeArmyWindow::SetUp() {
    NotBuilt("GuildChangeArmyWindow::SetUp");
}

void GuildChangeArmyWindow::OnClose() {
    NotBuilt("GuildChangeArmyWindow::OnClose");
}
