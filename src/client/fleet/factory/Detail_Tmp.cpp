/*
 * Looks up the panel's parts and hides the panel on close. _Init has to run before the list fields
 * are set, as OnCreated only records the instance.
 */
#include "client/fleet/factory/Detail_Tmp.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(Detail_Tmp, {"Close", &Detail_Tmp::Close});

void Detail_Tmp::_Init() {
    if (const Ref<Node> close = Find("Btn_Close")) ui::Listen(close).click = {this, &Detail_Tmp::Close};
    _ScrollView = Find<ui::ScrollView>("ScrollView");
    // Each lookup starts from the one before, so a missing scroll view leaves the grid and the
    // unit null as well.
    _Grid = _ScrollView ? _ScrollView->GetNode()->Find<ui::Grid>("Grid") : nullptr;
    _Unit = _Grid ? _Grid->GetNode()->Find("unit") : nullptr;
}

void Detail_Tmp::Close() {
    // The panel is only deactivated, so its fields and the click handler remain for the next
    // showing.
    SetActive(false);
}

void Detail_Tmp::_ShowInfo(int, int, int, bool, bool, bool, const std::vector<int>&) {}

int Detail_Tmp::GetAverageSeconds(int, int Instance) {
    if (Instance > 0) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstance(Instance, ship);
        for (const int module : ship.ModuleIds()) (void)SysPluginData::GetModuleData(module);
    }
    return 0;
}
