#include "client/guild/GuildManager.h"
#include "platform/base/NotBuilt.h"

GuildManager& GuildManager::Instance() {
    static GuildManager inert;
    return inert;
}

void GuildManager::SetUp() {
    NotBuilt("GuildManager::SetUp");
}

void GuildManager::TriggerJoinGuildIsFull() {
    NotBuilt("GuildManager::TriggerJoinGuildIsFull");
}

void GuildManager::TriggerJoinGuildIsCancelInvite() {
    NotBuilt("GuildManager::TriggerJoinGuildIsCancelInvite");
}

void GuildManager::TriggerJoinGuildIsDismiss() {
    NotBuilt("GuildManager::TriggerJoinGuildIsDismiss");
}
