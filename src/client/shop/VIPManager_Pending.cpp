/*
 * Hands out one VIPManager, built on first use; SetUp only calls NotBuilt.
 */
#include "client/shop/VIPManager.h"
#include "platform/base/NotBuilt.h"

VIPManager& VIPManager::Instance() {
    static VIPManager inert;
    return inert;
}

void VIPManager::SetUp() {
    NotBuilt("VIPManager::SetUp");
}
