/*
 * SetUp and RefreshPlayerGuildInviteList each do nothing but hand NotBuilt their own name.
 */
#include "client/guild/UIGuildIntro.h"
#include "platform/base/NotBuilt.h"

void UIGuildIntro::SetUp() {
    NotBuilt("UIGuildIntro::SetUp");
}

void UIGuildIntro::RefreshPlayerGuildInviteList() {
    NotBuilt("UIGuildIntro::RefreshPlayerGuildInviteList");
}
