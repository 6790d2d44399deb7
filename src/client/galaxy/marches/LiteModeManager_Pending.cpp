/*
 * Keeps one instance, made at the first call of Instance, answers that lite mode is off, and
 * reports the other two calls through NotBuilt.
 */
#include "client/galaxy/marches/LiteModeManager.h"
#include "platform/base/NotBuilt.h"

LiteModeManager& LiteModeManager::Instance() {
    static LiteModeManager inert;
    return inert;
}

void LiteModeManager::SynchronizeSysSettingLiteMode(bool) {
    NotBuilt("LiteModeManager::SynchronizeSysSettingLiteMode");
}

bool LiteModeManager::IsLiteModeActive() {
    NotBuilt("LiteModeManager::IsLiteModeActive");
    return false;
}
