/*
 * Stands in for the window's set-up and close: each method only passes its own qualified name to
 * NotBuilt.
 */
#include "client/guild/GuildAuthorityWindow.h"
#include "platform/base/NotBuilt.h"

void GuildAuthorityWindow::SetUp() {
    NotBuilt("GuildAuthorityWindow::SetUp");
}

void GuildAuthorityWindow::OnClose() {
    NotBuilt("GuildAuthorityWindow::OnClose");
}
