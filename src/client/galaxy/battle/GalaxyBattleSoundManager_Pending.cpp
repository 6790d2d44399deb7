/*
 * Ignores an empty or "0" sound id and passes other requests to NotBuilt.
 */
#include "client/galaxy/battle/GalaxyBattleSoundManager.h"
#include "platform/base/NotBuilt.h"

void GalaxyBattleSoundManager::PlayBattleSkillSound(const std::string& soundID) {
    if (soundID.empty() || soundID == "0") return;
    NotBuilt("GalaxyBattleSoundManager::PlayBattleSkillSound");
}
