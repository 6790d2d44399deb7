/*
 * Shows a building's name at its name point and an icon for a possible upgrade. SetUp finds the
 * label and must run before SetData, which fills in the text and the building to follow. From then
 * on OnLateFrame keeps the position up to date, while the icon changes only when
 * CheckBuildingUpgradeIcon is called.
 */
#include "client/home/overlays/BuildingName.h"

#include <vector>

#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/MyHome.h"
#include "client/home/SlotLevels.h"
#include "client/home/overlays/BuildingName.h"
#include "client/home/slots/BuildingData.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/records/HomeRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(BuildingName);

namespace {

/// The slots that a label stands for, as steps from its own.
std::vector<int> GroupSteps(int area) {
    // In the military area a label at slot 2 stands for slots 2, 6, 7 and 8.
    if (area == MyHome::kMilitaryArea) return {0, 4, 5, 6};
    if (area == MyHome::kPlantArea) return {0, 1, 2, 3};
    return {0};
}

}  // namespace

void BuildingName::SetUp() {
    m_Label = Child<ui::Label>("Content/Label");
    m_UpgradeObj = Child("Content/Upgrade");
    for (const Ref<ui::Tweener>& tweener : GetNode()->FindAllInChildren<ui::Tweener>(true)) {
        // Each tween returns to its start once finished, ready to be played again.
        tweener->onFinished += {tweener, &ui::Tweener::Rewind};
    }
}

void BuildingName::SetData(int area, int slot, const BuildData& firstLevel, Ref<BuildingData> building) {
    m_Area = area;
    m_Slot = slot;
    m_BuildingData = building;
    m_Label->SetText(Format::GetTextData(firstLevel.m_NameID));
    // Needs m_BuildingData from above; with a null building the anchor stays as it was.
    UpdatePos();
}

std::string BuildingName::GetBuildingName() const {
    return m_Label->Text();
}

void BuildingName::OnLateFrame() {
    const bool layerShows = GetNode()->FindInParents<ui::Panel>()->Alpha() > 0;
    // While the panel is fully transparent, FollowZoom is not even called.
    if (layerShows && FollowZoom()) UpdatePos();
}

void BuildingName::UpdatePos() {
    if (m_BuildingData) SetAnchor(m_BuildingData->GetBuildingNamePointObj());
}

void BuildingName::CheckBuildingUpgradeIcon() {
    m_UpgradeObj->SetActive(CanRaiseAnyOfGroup());
}

bool BuildingName::CanRaiseAnyOfGroup() const {
    for (const int step : GroupSteps(m_Area)) {
        const Maybe<BuildData> next = SlotLevels::At({m_Area, m_Slot + step}).next;
        if (!next) return false;
        // One slot whose next level can be built is enough, and the label's own slot is tried
        // first.
        if (SysPluginHome::IsCanBuildByBuild(next->m_ID, nullptr)) return true;
    }
    return false;
}
