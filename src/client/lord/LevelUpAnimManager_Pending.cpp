/*
 * Answers the Show methods defined here by passing the method's name to NotBuilt; the arguments go
 * unnamed and no scene is loaded. It defines Instance just as LevelUpAnimManager.cpp does, so one
 * program can link only one of the two.
 */
#include "client/lord/LevelUpAnimManager.h"
#include "platform/base/NotBuilt.h"

LevelUpAnimManager& LevelUpAnimManager::Instance() {
    static LevelUpAnimManager inert;
    return inert;
}

void LevelUpAnimManager::ShowCenterAdminLevelUpAnim(const BuildData&, int) {
    NotBuilt("LevelUpAnimManager::ShowCenterAdminLevelUpAnim");
}

void LevelUpAnimManager::ShowLordLevelUpAnim(const MyLordDetailInfo&, int) {
    NotBuilt("LevelUpAnimManager::ShowLordLevelUpAnim");
}

void LevelUpAnimManager::ShowVIPLevelUpAnim(uint16_t, int) {
    NotBuilt("LevelUpAnimManager::ShowVIPLevelUpAnim");
}

void LevelUpAnimManager::ShowHeroStarUpgradeAnim(int, int, int, int) {
    NotBuilt("LevelUpAnimManager::ShowHeroStarUpgradeAnim");
}

void LevelUpAnimManager::ShowHeroSkillUpgradeAnim(int, int, int, int, int) {
    NotBuilt("LevelUpAnimManager::ShowHeroSkillUpgradeAnim");
}

void LevelUpAnimManager::ShowHeroAwakeningSkillUpgradeAnim(int, int) {
    NotBuilt("LevelUpAnimManager::ShowHeroAwakeningSkillUpgradeAnim");
}
