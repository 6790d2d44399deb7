/*
 * Stands in for the window's set-up, close and chief assignment: each method only passes its own
 * qualified name to NotBuilt.
 */
#include "client/guild/GuildArmyManageWindow.h"
#include "platform/base/NotBuilt.h"

void GuildArmyManageWindow::SetUp() {
    NotBuilt("GuildArmyManageWindow::SetUp");
}

void GuildArmyManageWindow::OnClose() {
    NotBuilt("GuildArmyManageWindow::OnClose");
}

void GuildArmyManageWindow::PopAssignChiefWindow(int64_t) {
    NotBuilt("GuildArmyManageWindow::PopAssignChiefWindow");
}
