/*
 * Each method here only reports its own qualified name through NotBuilt and does no work of its
 * own.
 */
#include "client/home/MyHome.h"
#include "platform/base/NotBuilt.h"

void MyHome::RefreshMyHomeInfo() {
    NotBuilt("MyHome::RefreshMyHomeInfo");
}

void MyHome::ProcDamageFX() {
    NotBuilt("MyHome::ProcDamageFX");
}

void MyHome::onAutoEnterByID(int, int) {
    NotBuilt("MyHome::onAutoEnterByID");
}

void MyHome::onAutoEnterByType(int, int) {
    NotBuilt("MyHome::onAutoEnterByType");
}

void MyHome::onAutoEnter_ByBuildingPos(int, int) {
    NotBuilt("MyHome::onAutoEnter_ByBuildingPos");
}

bool MyHome::IsBuildingUnderUpgrade_ByBuildType(int, int&, int&) {
    NotBuilt("MyHome::IsBuildingUnderUpgrade_ByBuildType");
    // If NotBuilt returns, the empty braces yield false, and area and slot keep the values the
    // caller gave them.
    return {};
}

bool MyHome::IsBuildingUnderUpgrade_ByBuildPos(int, int&, int&) {
    NotBuilt("MyHome::IsBuildingUnderUpgrade_ByBuildPos");
    // Empty braces mean false here too, with both outputs left as they were.
    return {};
}

void MyHome::BuildPosToArea(int, int&, int&) {
    NotBuilt("MyHome::BuildPosToArea");
}

void MyHome::CloseBuildingMenu() {
    NotBuilt("MyHome::CloseBuildingMenu");
}

void MyHome::ClearSelSlot() {
    NotBuilt("MyHome::ClearSelSlot");
}
