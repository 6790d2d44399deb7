/*
 * Passes the called method's name to NotBuilt and ignores the arguments; both ShowPage overloads
 * report under the same name.
 */
#include "client/galaxy/menu/GalaxyUIPlayerBattleMain.h"
#include "platform/base/NotBuilt.h"

void GalaxyUIPlayerBattleMain::ShowPage(int64_t, const std::string&, int, int, int) {
    NotBuilt("GalaxyUIPlayerBattleMain::ShowPage");
}

void GalaxyUIPlayerBattleMain::ShowPage(const ObjectData&, int, int, int) {
    NotBuilt("GalaxyUIPlayerBattleMain::ShowPage");
}

void GalaxyUIPlayerBattleMain::RefreshPage() {
    NotBuilt("GalaxyUIPlayerBattleMain::RefreshPage");
}
