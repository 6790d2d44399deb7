/*
 * Hands out one shared manager whose SetUp only reports through NotBuilt.
 */
#include "client/guild/GuildGiftMgr.h"
#include "platform/base/NotBuilt.h"

GuildGiftMgr& GuildGiftMgr::Instance() {
    static GuildGiftMgr inert;
    return inert;
}

void GuildGiftMgr::SetUp() {
    NotBuilt("GuildGiftMgr::SetUp");
}
