/*
 * Reads designer constants, drop groups and unit rows from the game core and hands them out as
 * plain values, vectors or copied records. Constants arrive as comma-separated text, which is
 * split and parsed again on each call, and the scout cost is built on the same text. Only the
 * designer ship row comes from the client's own table rather than from the core.
 */
#include "client/core_bridge/SysPluginData.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Facades.h"
#include "core_api/Data.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

REGISTER_FACADE(SysPluginData, Data);

namespace {

constexpr int kScoutPlayerCost = 2602;
constexpr int kScoutOtherCost = 2603;

bool IsLandmarkOrGuildBuilding(ObjectType type) {
    using enum ObjectType;
    return type == STAR_CICLE || type == LEAGUE_GATE || type == LEAGUE_PLANET || type == LEAGUE_BASE ||
           type == LEAGUE_SATELLITE;
}

}  // namespace

float SysPluginData::GetModulusValue(int index) {
    return core_api::GameData_GetModulusValue(index);
}

// With a constant "10,20,30", `valueIdx` 1 gives 20, while 3 and -1 both give 0.
int SysPluginData::GetModulusValue(int modulusIdx, int valueIdx) {
    const std::string text = GetModulusData(modulusIdx);
    if (text.empty() || valueIdx < 0) return 0;
    // A row with fewer elements reads as 0 there too.
    const auto values = engine::Split(text, ',');
    // `std::ssize` is signed, so the comparison with the int index involves no conversion to
    // unsigned.
    return valueIdx < std::ssize(values) ? engine::Parse<int>(values[valueIdx]) : 0;
}

std::string SysPluginData::GetModulusData(int index) {
    return CopyText(core_api::GameData_GetModulusData(index));
}

// The row holds a base cost and a step per level. With "100,5", a `diffLv` of 3 gives 100 - 3 * 5
// = 85, and -2 gives 110.
int SysPluginData::CalScoutCostValue(ObjectType type, int diffLv) {
    const auto parts =
        engine::Split(GetModulusData(IsLandmarkOrGuildBuilding(type) ? kScoutOtherCost : kScoutPlayerCost), ',');
    // A missing or unreadable part counts as 0, so a row with a base alone costs the same at every
    // level difference.
    const auto number = [&](size_t i) { return i < parts.size() ? engine::TryParse<int>(parts[i]).value_or(0) : 0; };
    return number(0) - diffLv * number(1);
}

int SysPluginData::GetItemResourceValue(int itemId) {
    return core_api::GamePlayer_ResourceItemGetNum(itemId);
}

void SysPluginData::GetItemListByResType(int resType, OnRespNotifyCallBack_Array callback) {
    core_api::GameData_GetItemListByResType(resType, callback);
}

void SysPluginData::GetStoreTypeResItemList(int storeType, OnRespNotifyCallBack_Array callback) {
    core_api::GameData_GetStoreTypeResItemList(storeType, callback);
}

void SysPluginData::GetDropListArrayByDropGroupID(int group, std::vector<int>& itemIds, std::vector<int>& itemCounts,
                                                  std::vector<int>& equipmentIds, std::vector<int>& equipmentCounts) {
    int items = 0;
    int equipment = 0;
    core_api::GameData_GetDropListLengthByDropGroupID(group, &items, &equipment);
    // The core is asked for both lengths first, because it writes into buffers that must already
    // have their size. A negative length would turn into a huge unsigned size, hence the floor at
    // 0.
    itemIds = itemCounts = std::vector<int>(std::max(items, 0));
    equipmentIds = equipmentCounts = std::vector<int>(std::max(equipment, 0));
    core_api::GameData_GetDropListArrayByDropGroupID(group, CountOf(itemIds), itemIds.data(), itemCounts.data(),
                                                     CountOf(equipmentIds), equipmentIds.data(),
                                                     equipmentCounts.data());
}

void SysPluginData::GetDropRandomTimeByDropGroupID(int group, int& draws) {
    draws = core_api::GameData_GetDropRandomTimeByDropGroupID(group);
}

// The core reports no length here, so `count` alone sizes the buffer and bounds what may be
// written.
void SysPluginData::GetDropRandPro(int group, int count, std::vector<int>& weights) {
    OutList list(count);
    core_api::GameData_GetDropRandPro(group, list.Capacity(), list.Data());
    weights = list.TakeAll();
}

Maybe<UnitData> SysPluginData::GetUnitData(int id, bool isShip) {
    // The record type is named so that both branches return the same kind of row, whichever table
    // it came from.
    if (isShip) return CopyRecord<UnitData>(core_api::GameData_GetShipData(id));
    return CopyRecord<UnitData>(core_api::GameData_GetNpcData(id));
}

Maybe<NewShipQuality> SysPluginData::GetNewShipQuality(int shipId, bool fromTable) {
    return CopyRecord(core_api::GamePlayer_GetNewShipQuality(shipId, fromTable));
}

Designer_NewShipData SysPluginData::GetNewDesignerShipData(int id) {
    return DataTableManager::GetNewShipData(id);
}
