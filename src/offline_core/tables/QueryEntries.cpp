// The entries that search the tables, or put a row together from others.

#include "core_api/Data.h"
#include "offline_core/Rows.h"
#include "offline_core/captains/Captains.h"
#include "offline_core/economy/Items.h"
#include "offline_core/fleet/Hangar.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/tables/SharedRows.h"

using namespace offline;

namespace {

// The ids of the fleet group counted last. GameData_GetFleetDataGroupCount fills the list and
// GameData_GetFleetDataGroupByIndex reads it, so the count has to be called first, and counting
// another group changes what the indexes mean.
std::vector<int> countedFleets;

/// The factory's view of a module.
const ModuleData* LendModuleData(const NewModuleData* module) {
    if (!module) return nullptr;
    ModuleData row;
    row.m_ID = module->m_ID;
    row.m_NameID = module->m_NameID;
    row.m_DescriptionID = module->m_DescriptionID;
    row.m_IconName = module->m_IconName;
    row.m_ShowFlag = module->m_ShowFlag != 0;
    row.m_ShowType = module->m_ShowType;
    // The show type fills both this field and m_ShowType; in the same way m_Type below fills the
    // effect, the attributes and the attack type.
    row.m_ModuleType = module->m_ShowType;
    row.m_Group = module->m_Group;
    row.m_LV = module->m_LV;
    row.m_ProduceID = module->m_ProduceID;
    row.m_SkillID = module->m_SkillID;
    row.m_EffectID = module->m_Type;
    row.m_Durable = module->m_Durable;
    row.m_DurableRecovery = module->m_DurableRecovery;
    row.m_Shield = module->m_Shield;
    row.m_ShieldCharge = module->m_ShieldCharge;
    row.m_Attributes = module->m_Type;
    row.m_AttackType = module->m_Type;
    // The comparison becomes a number: 1 for a module that deals damage, otherwise 0.
    row.m_AttackCount = module->m_Dmg > 0;
    row.m_AttackDamage = module->m_Dmg;
    row.m_AttackCooldown = module->m_AtkRate;
    row.m_ShieldPenetration = module->m_PT;
    // Treats the attack rate as milliseconds between attacks: 50 damage at a rate of 2000 gives 50
    // * 1000 / 2000 = 25 per second. The check keeps a rate of 0 from dividing by zero.
    row.m_DPS = module->m_AtkRate > 0 ? module->m_Dmg * 1000.0f / module->m_AtkRate : 0;
    return Lend(row);
}

/// A captain as the player has it, or else as it would be recruited.
const CaptainData* LendCaptainData(const CaptainTypeData* type) {
    if (!type) return nullptr;
    // Begins as a level 1 captain with the type's own combat points; an owned captain overwrites
    // these below. The type's id serves as the captain's id as well, as it does in the search
    // among the player's captains.
    CaptainData row{.m_ID = type->m_ID, .m_CaptainType = type->m_ID, .m_Lv = 1, .m_CombatPoint = type->m_CombatPoint};
    const Captains& captains = The<Captains>();
    if (const Captain* owned = captains.Find(type->m_ID)) {
        row.m_Lv = captains.Level(*owned);
        row.m_Rank = captains.Stars(*owned);
        row.m_Tonnage = captains.Capacity(type->m_ID);
        row.m_CombatPoint = captains.CombatPoints(*owned);
        CopyOut(captains.Skills(*owned), CaptainData::MAX, row.m_SkillID.data());
    } else if (const SkillData* skill = core_api::GameData_GetSkillFirstLvData(type->m_InitiativeSkill)) {
        // A captain not yet owned gets just this slot, with the level 1 row of the type's
        // initiative skill. The other slots, the rank and the tonnage keep their defaults.
        row.m_SkillID[CaptainData::SLG] = skill->m_ID;
    }
    return Lend(row);
}

template <class Row>
const Row* QualityRow(const Table<Row>& table, int group, int quality) {
    return table.FindIf([&](const Row& row) { return row.m_Group == group && row.m_Quality == quality; });
}

const DropGroup& DropOrNothing(int group) {
    // Static, so that the returned reference outlives the call. An unknown group reads as a drop
    // without items, which spares the callers a null check.
    static const DropGroup kNothing;
    const DropGroup* row = dropTable.Find(group);
    return row ? *row : kNothing;
}

}  // namespace

const ModuleData* core_api::GameData_GetModuleData(int id) {
    return LendModuleData(moduleTable.Find(id));
}

const ModuleData* core_api::GameData_GetModuleDataByIndex(int index) {
    return LendModuleData(moduleTable.At(index));
}

const CaptainData* core_api::GameData_GetCaptainData(int id) {
    return Guard([&] { return LendCaptainData(captainTable.Find(id)); });
}

const CaptainData* core_api::GameData_GetCaptainDataByIndex(int index) {
    return Guard([&] { return LendCaptainData(captainTable.At(index)); });
}

const NewShipQuality* core_api::GameData_GetNewShipQuality(int group, int quality) {
    return QualityRow(shipQualityTable, group, quality);
}

const NewModuleQuality* core_api::GameData_GetNewModuleQuality(int group, int quality) {
    return QualityRow(moduleQualityTable, group, quality);
}

const NewShipQuality* core_api::GamePlayer_GetNewShipQuality(int shipId, Bool fromTable) {
    const ShipStack* stack = The<Hangar>().Resolve(shipId);
    // An owned stack wins even when fromTable is set. Without a stack, shipId itself is taken as a
    // design id if fromTable allows it; otherwise id 0 is looked up, which gives null unless the
    // table has such a row.
    const NewShipData* design = designTable.Find(stack ? stack->design : fromTable ? shipId : 0);
    return design ? QualityRow(shipQualityTable, design->m_Group, design->m_Quality) : nullptr;
}

const SkillData* core_api::GameData_GetSkillDataByGroupAndLv(int group, int level) {
    return skillTable.FindIf([&](const SkillData& row) { return row.m_Group == group && row.m_LV == level; });
}

const SkillData* core_api::GameData_GetSkillFirstLvData(int group) {
    // The first level is the one numbered 1, not the lowest present, so a group whose rows begin
    // at 2 gives null.
    return GameData_GetSkillDataByGroupAndLv(group, 1);
}

const SkillData* core_api::GameData_GetSkillMaxLvData(int group) {
    const SkillData* highest = nullptr;
    for (const SkillData& row : skillTable) {
        // The rows may come in any order: levels 1, 3, 2 end with 3. The strict comparison keeps
        // the earlier of two rows with the same level, and a group without rows leaves null.
        if (row.m_Group == group && (!highest || row.m_LV > highest->m_LV)) highest = &row;
    }
    return highest;
}

int core_api::GameData_GetFleetDataGroupCount(int group) {
    // Without this, the previous group's ids would be counted again.
    countedFleets.clear();
    for (const FleetData& row : fleetTable) {
        if (row.m_EnemyGroup == group) countedFleets.push_back(row.m_ID);
    }
    return std::ssize(countedFleets);
}

const FleetData* core_api::GameData_GetFleetDataGroupByIndex(int index) {
    // The bounds are those of the group counted last, and before any count the list is empty, so
    // every index gives null.
    return index >= 0 && index < std::ssize(countedFleets) ? fleetTable.Find(countedFleets[index]) : nullptr;
}

int core_api::GamePlayer_ResourceItemGetNum(int itemId) {
    const ItemData* item = itemTable.Find(itemId);
    return item ? AmountOf(*item) : 0;
}

void core_api::GameData_GetItemListByResType(int resType, OnRespNotifyCallBack_Array list) {
    std::vector<int> ids;
    for (const ItemData& item : itemTable) {
        if (item.m_ResourceType == resType) ids.push_back(item.m_ID);
    }
    CallWithList(list, std::move(ids));
}

void core_api::GameData_GetStoreTypeResItemList(int storeType, OnRespNotifyCallBack_Array list) {
    std::vector<int> ids;
    for (const TableStoreData& offer : storeTable) {
        // Collects the items sold, not the offers, so an item with two offers in the group is
        // listed twice.
        if (offer.m_SellGroup == storeType) ids.push_back(offer.m_SellItemID);
    }
    CallWithList(list, std::move(ids));
}

// Everything that drops here is an item; there is no equipment.
void core_api::GameData_GetDropListLengthByDropGroupID(int group, int* items, int* equipment) {
    Store(items, DropOrNothing(group).m_ItemID.size());
    Store(equipment, 0);
}

void core_api::GameData_GetDropListArrayByDropGroupID(int group, int items, int* itemIds, int* itemCounts, int, int*,
                                                      int*) {
    // One capacity limits both copies, so ids and counts stay matched by place. The equipment
    // arguments are ignored, in line with the 0 that the length entry reports for them.
    CopyOut(DropOrNothing(group).m_ItemID, items, itemIds);
    CopyOut(DropOrNothing(group).m_ItemCount, items, itemCounts);
}

int core_api::GameData_GetDropRandomTimeByDropGroupID(int group) {
    return DropOrNothing(group).m_RandomTimes;
}

void core_api::GameData_GetDropRandPro(int group, int capacity, int* weights) {
    CopyOut(DropOrNothing(group).m_Weight, capacity, weights);
}
