/*
 * Answers a request to speed up a building by calling NotBuilt with the method's name.
 */
#include "client/home/BuildingMenu.h"
#include "platform/base/NotBuilt.h"

void BuildingMenu::GoToBuilding_SpeedUpUI(int, int) {
    NotBuilt("BuildingMenu::GoToBuilding_SpeedUpUI");
}
