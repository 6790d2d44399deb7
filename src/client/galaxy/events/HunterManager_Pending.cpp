/*
 * Gives four HunterManager members bodies of their own: Instance shares one manager, and the
 * others only pass their names to NotBuilt.
 */
#include "client/galaxy/events/HunterManager.h"
#include "platform/base/NotBuilt.h"

Shared<HunterManager> HunterManager::Instance() {
    static const auto instance = MakeShared<HunterManager>();
    return instance;
}

void HunterManager::SetUp() {
    NotBuilt("HunterManager::SetUp");
}

void HunterManager::SignHunter() {
    NotBuilt("HunterManager::SignHunter");
}

void HunterManager::CancelHunter() {
    NotBuilt("HunterManager::CancelHunter");
}
