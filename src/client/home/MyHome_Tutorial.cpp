/*
 * Lets the tutorial act on the home base: it finds the building or menu button a step points at,
 * and replays taps and selections in code. A building position is one number that is turned into
 * an area and a slot, and the methods pass their choice on through the base's shared selection
 * fields.
 */
#include <string_view>

#include "client/home/BuildingMenu.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "platform/ui/Events.h"

namespace {

// The tutorial's buildings have a menu of three buttons, or four.
constexpr int kMenuLayout = 3;
constexpr int kWideMenuLayout = 4;
constexpr int kUpgradeButton = 2;
constexpr int kEnterButton = 3;

}  // namespace

Ref<Node> MyHome::Tutorial_GetBuildingObj(int buildPos) {
    const HomePlace place = HomePlace::OfPosition(buildPos);
    return GetPointObj(place.area, place.slot);
}

void MyHome::TutorialStep8() {
    if (AutoCamera::instance) AutoCamera::instance->GoBuildingNew_Tutorial(1);
}

void MyHome::ReplayTap(std::string_view colliderName) {
    OnTouchBegin_Step2(colliderName);
    // The copy sits between touch begin and touch up, so the release finds the build selection
    // equal to the slot just touched.
    BuildSelArea = SelArea;
    BuildSelSlotNum = SelSlotNum;
    OnTouchUp();
}

void MyHome::PressUpgradeButton(int buildPos) {
    BuildPosToArea(buildPos, SelArea, SelSlotNum);
    ui::Events::SendClick(GetTutorial_Step19_Btn());
}

Ref<Node> MyHome::GetTutorial_Step19_Btn() const {
    // The upgrade is the second button of whichever layout the building's menu shows: the force field has four.
    for (const int layout : {kMenuLayout, kWideMenuLayout}) {
        const Ref<Node> button = m_BuildingMenu->GetTutorialStep_Btn(layout, kUpgradeButton);
        if (button && button->IsActiveInHierarchy()) return button;
    }
    // With neither button active, the three-button layout's one is returned as it is, so the
    // result can be inactive or null.
    return m_BuildingMenu->GetTutorialStep_Btn(kMenuLayout, kUpgradeButton);
}

Ref<Node> MyHome::GetTutorial_Step36_Btn() const {
    return m_BuildingMenu->GetTutorialStep_Btn(kMenuLayout, kEnterButton);
}

void MyHome::SetWorkStationSelAreaInTutorialStep() {
    SelectIfGiven(kPlantArea, 1);
    onAutoEnterFlag = true;
    SelBuildMenu = 1;
}
