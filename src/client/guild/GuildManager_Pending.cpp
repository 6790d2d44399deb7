/*
 * Supplies the single GuildManager object and placeholder methods, each of which does no more than
 * report its own name to NotBuilt.
 */
#include "client/guild/GuildManager.h"
#include "platform/base/NotBuilt.h"

GuildManager& GuildManager::Instance() {
    // Created on the first call and kept until the program ends; each call returns the same
    // object.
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

bool GuildManager::CheckAddHelpAndVipFree(int, int, int, int) {
    NotBuilt("GuildManager::CheckAddHelpAndVipFree");
    // An empty initialiser for bool is false, so a caller would read this as no.
    return {};
}

bool GuildManager::IsSelfGuildInfoExist() {
    NotBuilt("GuildManager::IsSelfGuildInfoExist");
    return {};
}

void GuildManager::AddHelp(int, int) {
    NotBuilt("GuildManager::AddHelp");
}

void GuildManager::RegisterOnAddHelpComplet(Action<int64_t, int64_t>) {
    NotBuilt("GuildManager::RegisterOnAddHelpComplet");
}
