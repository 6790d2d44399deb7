/*
 * Fills one HUD layer with a name label for each built slot in three areas of the home. SetUp
 * empties the layer and walks the slot table; each slot passes the duplicate check in
 * GenerateBuildingNameByAreaAndSlot before AddLabel makes its widget. FadeIn and FadeOut act on
 * the layer as a whole, not on single labels.
 */
#include "client/home/overlays/BuildingNameManager.h"

#include <algorithm>
#include <utility>

#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/overlays/BuildingName.h"
#include "client/home/overlays/BuildingNameManager.h"
#include "client/home/slots/BuildingData.h"
#include "core_api/records/HomeRecords.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BuildingNameManager);

namespace {

// The slot is the last one of its area, counted from 1 and included: {kMilitaryArea, 9} gives
// slots 1 to 9, and the table gives 15 + 9 + 16 = 40 tries.
constexpr HomePlace kLastSlots[] = {{MyHome::kCenterArea, 15}, {MyHome::kMilitaryArea, 9}, {MyHome::kPlantArea, 16}};

}  // namespace

void BuildingNameManager::SetUp() {
    // Emptied first, or the duplicate check would find the old labels and make no new ones.
    m_BuildingNameList.clear();
    TakePanel();
    GetNode()->DestroyChildren();
    for (const HomePlace last : kLastSlots) {
        for (int slot = 1; slot <= last.slot; ++slot) GenerateBuildingNameByAreaAndSlot(last.area, slot);
    }
}

void BuildingNameManager::GenerateBuildingNameByAreaAndSlot(int area, int slot) {
    const auto isHere = [=](const Ref<BuildingName>& name) {
        return name->GetArea() == area && name->GetSlot() == slot;
    };
    if (!MyHome::instance || std::ranges::any_of(m_BuildingNameList, isHere)) return;
    engine::Guard("a building's name", this, [&] { AddLabel(area, slot); });
}

void BuildingNameManager::AddLabel(int area, int slot) {
    const Ref<BuildingData> building = MyHome::instance->BuildingAt(area, slot);
    const Maybe<BuildData> firstLevel = SysPluginHome::GetBuildDataByPos(MyHome::AreaToBuildPos(area, slot));
    if (!building || !firstLevel || firstLevel->m_Tag == 0 || !HomePlace{area, slot}.IsBuilt()) return;

    const auto name = AddFromTemplate(BUILDING_NAME_PREFAB_PATH)->GetComponent<BuildingName>();
    name->SetUp();
    name->SetData(area, slot, *firstLevel, building);
    m_BuildingNameList.push_back(name);
}

void BuildingNameManager::FadeIn() {
    if (!std::exchange(m_StartFadeIn, true)) {
        for (const Ref<BuildingName>& name : m_BuildingNameList) name->CheckBuildingUpgradeIcon();
    }
    FadeTo(1);
}

void BuildingNameManager::FadeOut() {
    m_StartFadeIn = false;
    FadeTo(0);
}
