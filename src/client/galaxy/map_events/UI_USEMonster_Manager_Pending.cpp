/*
 * Provides a manager that is never initialised and so listens to nothing. OpenUSEUI and SetUp only
 * report their names through NotBuilt; the two look-ups report too, then return 0, the answer for
 * an unknown monster.
 */
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "platform/base/NotBuilt.h"

UI_USEMonster_Manager& UI_USEMonster_Manager::Instance() {
    static UI_USEMonster_Manager inert;
    return inert;
}

void UI_USEMonster_Manager::OpenUSEUI() {
    NotBuilt("UI_USEMonster_Manager::OpenUSEUI");
}

void UI_USEMonster_Manager::SetUp(bool) {
    NotBuilt("UI_USEMonster_Manager::SetUp");
}

int UI_USEMonster_Manager::GetUSEMonsterObjectDataID(int64_t) {
    NotBuilt("UI_USEMonster_Manager::GetUSEMonsterObjectDataID");
    return {};
}

uint32_t UI_USEMonster_Manager::GetUSEMonsterSurvivalTime(int64_t) {
    NotBuilt("UI_USEMonster_Manager::GetUSEMonsterSurvivalTime");
    return 0;
}
