/*
 * Translates between the ways a building place is named: area and slot, position, type, queue job
 * and scene node. The centre and military wing go through the kSlots table, the plants through
 * arithmetic on their slot. On top of that, core rows are fetched by place, and nodes are found
 * below the area roots cached in SceneRootObj.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/slots/BuildingData.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"

namespace {

struct SlotRow {
    int area;
    int slot;
    int position;
    std::string_view point;
};

/// The slots of the centre and the military wing. Those of the plants follow a rule instead.
constexpr SlotRow kSlots[] = {
    {1, 1, 1, "01_build_center1"},      {1, 2, 11, "11_build_transport"},   {1, 3, 13, "13_build_port"},
    {1, 4, 6, "06_build_alliance"},     {1, 5, 12, "12_build_hero"},        {1, 6, 7, "07_build_construct"},
    {1, 7, 2, "02_build_defense"},      {1, 8, 4, "04_build_technology"},   {1, 9, 10, "10_build_trader"},
    {1, 10, 9, "09_build_monument"},    {1, 11, 8, "08_build_shop"},        {1, 12, 5, "05_build_safe"},
    {1, 13, 3, "03_build_shield_02"},   {1, 14, 15, "15_build_reward"},     {1, 15, 14, "14_build_billboard"},
    {1, 16, 3, "03_build_shield"},      {2, 1, 22, "22_build_ship1"},       {2, 2, 25, "25_build_ship4"},
    {2, 3, 26, "26_build_repairer_01"}, {2, 4, 24, "24_build_ship3"},       {2, 5, 23, "23_build_ship2"},
    {2, 6, 21, "21_build_detect"},      {2, 7, 27, "27_build_repairer_02"}, {2, 8, 28, "28_build_repairer_03"},
    {2, 9, 29, "29_build_repairer_04"},
};

constexpr int kPlantSlots = 16;
// Sixteen slots make four kinds of four, with slots 1 to 4 the first kind.
constexpr int kPlantsOfAKind = 4;
/// A plant's position is this plus its slot.
constexpr int kPlantPositions = 30;
// The two shield places share position 3 but have separate points in the scene.
constexpr HomePlace kShield{1, 13};
constexpr HomePlace kOtherShield{1, 16};

// Indexed by area minus 1, like the prefixes below.
constexpr std::string_view SceneRootName[] = {"Center", "Right", "null", "null", "null", "null", "Left"};
constexpr std::string_view kPointPrefixes[] = {"Admin_", "Military_", "null", "null", "null", "null", "Workstation_"};

const SlotRow* FindSlot(HomePlace place) {
    const auto row = std::ranges::find(kSlots, place, [](const SlotRow& r) { return HomePlace{r.area, r.slot}; });
    return row == std::end(kSlots) ? nullptr : row;
}

bool IsPlant(HomePlace place) {
    return place.area == MyHome::kPlantArea && place.slot >= 1 && place.slot <= kPlantSlots;
}

// Slot 6 of the plants has index 5 and gives 36_build_res2_02. The prefix lookup does no range
// check, so the area must already be valid, as GetBuildingPointName ensures.
std::string RootPointName(HomePlace place) {
    if (const SlotRow* row = FindSlot(place)) return std::string(row->point);
    if (!IsPlant(place)) return fmt::format("{}{}", kPointPrefixes[place.area - 1], place.slot);
    const int index = place.slot - 1;
    return fmt::format("{}_build_res{}_0{}", kPlantPositions + place.slot, index / kPlantsOfAKind + 1,
                       index % kPlantsOfAKind + 1);
}

}  // namespace

// Position 38 becomes plant slot 8. Position 3 stands twice in the table and gives slot 13, the
// first match. An unknown position leaves area and slot unchanged.
void MyHome::BuildPosToArea(int pos, int& area, int& slot) {
    if (const auto row = std::ranges::find(kSlots, pos, &SlotRow::position); row != std::end(kSlots)) {
        area = row->area;
        slot = row->slot;
    } else if (IsPlant({kPlantArea, pos - kPlantPositions})) {
        area = kPlantArea;
        slot = pos - kPlantPositions;
    }
}

// Gives 0 for a place without a position, which PositionsUnderWork relies on to drop it.
int MyHome::AreaToBuildPos(int area, int slot) {
    if (const SlotRow* row = FindSlot({area, slot})) return row->position;
    return IsPlant({area, slot}) ? kPlantPositions + slot : 0;
}

// Type 206 becomes position 26, and type 303 becomes 30 + 1 + 2 * 4 = 39, the first of its four.
// Types outside the ranges change nothing.
void MyHome::BuildTypeToArea(int type, int& area, int& slot) {
    if (type >= 101 && type <= 115) BuildPosToArea(type - 100, area, slot);
    if (type >= 201 && type <= 209) BuildPosToArea(type - 180, area, slot);
    if (type >= 301 && type <= 304) BuildPosToArea(kPlantPositions + 1 + (type - 301) * kPlantsOfAKind, area, slot);
}

int MyHome::AreaToBuildType(int area, int slot) {
    const Maybe<BuildData> row = FirstRowAt({area, slot});
    return row ? row->m_BuildType : 0;
}

Maybe<BuildData> MyHome::FirstRowAt(HomePlace place) {
    return SysPluginHome::GetBuildDataByPos(AreaToBuildPos(place.area, place.slot));
}

// The row a running job will produce, found through the job's value as table id. With no job, or
// an id without a row, it falls back to the first row of the position.
Maybe<BuildData> MyHome::RowComingAt(HomePlace place) {
    int queue = 0;
    const Maybe<SequenceData> job = SysPluginSequence::GetBuildSequenceData(place.area, place.slot, queue);
    const Maybe<BuildData> row = job ? SysPluginHome::GetBuildData(static_cast<int>(job->value)) : std::nullopt;
    return row ? row : FirstRowAt(place);
}

// The row of what the core has on the slot now, empty when it has no slot info.
Maybe<BuildData> MyHome::StandingRow(int area, int slot) {
    const Maybe<BuildSlotInfo> info = SysPluginHome::GetBuildSlotInfo(area, slot);
    return info ? SysPluginHome::GetBuildData(info->data_id) : std::nullopt;
}

int MyHome::GetBuildingUpgradePos(int seqType) {
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(seqType);
    if (!job) return 0;
    const HomePlace place = HomePlace::OfJob(job->id);
    return AreaToBuildPos(place.area, place.slot);
}

std::vector<int> MyHome::PositionsUnderWork() {
    std::vector<int> positions;
    for (const int queue : {SequenceType::BUILD, SequenceType::BUILD2}) {
        if (const int position = GetBuildingUpgradePos(queue); position >= 1) positions.push_back(position);
    }
    return positions;
}

// Gives null while the home is disabled or inactive, even if the root is already cached.
Ref<Node> MyHome::GetBlockSceneRootObj(int Area) {
    if (!IsEnabled() || !IsActiveInHierarchy() || Area < 1 || Area > DefAreaMax) return nullptr;
    // A reference into the cache, so the search result is kept. A root that was not found is
    // searched for again on the next call.
    Ref<Node>& root = SceneRootObj.at(Area - 1);
    if (!root) root = Find(fmt::format("../Base/{}", SceneRootName[Area - 1]));
    return root;
}

std::string MyHome::GetBuildingPointName(int Area, int Slot, bool OnlyRoot) const {
    if (Area < 1 || Area > DefAreaMax) return {};
    HomePlace place{Area, Slot};
    // While m_IsFirstShield is set, the two shield places trade point names, so slot 13 resolves
    // to 03_build_shield. Positions are not affected.
    if (m_IsFirstShield && (place == kShield || place == kOtherShield))
        place = place == kShield ? kOtherShield : kShield;
    return RootPointName(place) + (OnlyRoot ? "" : "/BuildingPoint");
}

Ref<Node> MyHome::GetPointObj(int Area, int SlotNum, bool OnlyRoot) {
    const Ref<Node> root = GetBlockSceneRootObj(Area);
    return root ? root->Find(GetBuildingPointName(Area, SlotNum, OnlyRoot)) : nullptr;
}

Ref<BuildingData> MyHome::BuildingAt(int area, int slot) {
    const Ref<Node> point = GetPointObj(area, slot);
    return point ? point->GetComponent<BuildingData>() : nullptr;
}

// Asking for slot 13 gives both shield buildings, but asking for slot 16 gives only its own.
std::vector<Ref<BuildingData>> MyHome::BuildingsAt(HomePlace place) {
    std::vector buildings{BuildingAt(place.area, place.slot)};
    if (place == kShield) buildings.push_back(BuildingAt(kOtherShield.area, kOtherShield.slot));
    // Missing buildings are dropped, so an empty list tells PlaceBuilding there is nothing to
    // fill.
    std::erase(buildings, nullptr);
    return buildings;
}
