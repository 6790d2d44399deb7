/*
 * SetUp and RefreshMainPage each only pass their own name to NotBuilt.
 */
#include "client/guild/UIGuildGiftMain.h"
#include "platform/base/NotBuilt.h"

void UIGuildGiftMain::SetUp() {
    NotBuilt("UIGuildGiftMain::SetUp");
}

void UIGuildGiftMain::RefreshMainPage() {
    NotBuilt("UIGuildGiftMain::RefreshMainPage");
}
