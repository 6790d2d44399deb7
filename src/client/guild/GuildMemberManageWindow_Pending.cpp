/*
 * Both methods here only pass their own names on to NotBuilt.
 */
#include "client/guild/GuildMemberManageWindow.h"
#include "platform/base/NotBuilt.h"

void GuildMemberManageWindow::SetUp() {
    NotBuilt("GuildMemberManageWindow::SetUp");
}

void GuildMemberManageWindow::OnClose() {
    NotBuilt("GuildMemberManageWindow::OnClose");
}
