/*
 * Defines members that FireworkManager.cpp also defines, so one program can link only one of them.
 */
#include "client/galaxy/FireworkManager.h"
#include "platform/base/NotBuilt.h"

FireworkManager& FireworkManager::Instance() {
    static FireworkManager inert;
    return inert;
}

void FireworkManager::SetUp() {
    NotBuilt("FireworkManager::SetUp");
}

void FireworkManager::OnUpdate() {
    NotBuilt("FireworkManager::OnUpdate");
}
