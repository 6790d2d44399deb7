/*
 * SetUp and ReturnToGuildMain each only hand NotBuilt their name.
 */
#include "client/guild/UIGuildMain.h"
#include "platform/base/NotBuilt.h"

void UIGuildMain::SetUp() {
    NotBuilt("UIGuildMain::SetUp");
}

void UIGuildMain::ReturnToGuildMain() {
    NotBuilt("UIGuildMain::ReturnToGuildMain");
}
