/*
 * Instance returns one function-local object; RefreshMyTech only passes its name to NotBuilt.
 */
#include "client/research/TechnologyManager.h"
#include "platform/base/NotBuilt.h"

TechnologyManager& TechnologyManager::Instance() {
    static TechnologyManager inert;
    return inert;
}

void TechnologyManager::RefreshMyTech() {
    NotBuilt("TechnologyManager::RefreshMyTech");
}
