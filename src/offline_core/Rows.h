#pragma once

// The designer tables of the player's own base, fleet and belongings.

#include <vector>

#include "core_api/records/BuffRecords.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/HomeRecords.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/TechRecords.h"
#include "offline_core/frame/Table.h"

namespace offline {

/// A reward, or the contents of a box, in parallel lists.
struct DropGroup {
    int m_ID = 0;
    int m_RandomTimes = 0;  ///< How many entries are drawn by weight; 0 gives all of them.
    std::vector<int> m_ItemID;
    std::vector<int> m_ItemCount;
    std::vector<int> m_Weight;
    FIELDS(m_ID, m_RandomTimes, m_ItemID, m_ItemCount, m_Weight);
};

/// What a new player owns.
struct StartingRow {
    enum Kind { kGoods = 1, kBuilding, kShips, kCaptain };

    int m_ID = 0;
    Kind m_Kind = kGoods;
    int m_Subject = 0;  ///< A resource or item, a build position, a ship design or a captain.
    int m_Amount = 0;   ///< A count or a level.
    FIELDS(m_ID, m_Kind, m_Subject, m_Amount);
};

/// A captain's level, with the total experience that it takes at each of the three qualities.
struct CaptainLevelRow {
    int m_LV = 0;
    int m_TroopsCapacity = 0;
    std::array<int, 3> m_TotalExp{};
    FIELDS(m_LV, m_TroopsCapacity, m_TotalExp);
};

inline Table<StartingRow> startingTable{"NewPlayer"};

inline Table<ItemData> itemTable{"ItemData"};
inline Table<DropGroup> dropTable{"DropData"};
inline Table<BuffData> buffTable{"BuffData"};
inline Table<BuffItemData> buffItemTable{"BuffItemData"};
inline Table<BuffStyleData> buffStyleTable{"BuffStyle"};

inline Table<BuildData> buildTable{"BuildData"};
inline Table<BuildTypeData> buildTypeTable{"BuildType"};
inline Table<BuildAreaData> buildAreaTable{"BuildArea"};
inline Table<BuildEffectData> buildEffectTable{"BuildEffect"};

inline Table<TechData> techTable{"TechnologyData"};
inline Table<TechTypeData> techTypeTable{"TechnologyType"};
inline Table<DrawingData> drawingTable{"DrawingData"};

inline Table<ShipData> hullTable{"ShipData"};
inline Table<NewShipData> designTable{"NewShipData"};
inline Table<NewShipQuality> shipQualityTable{"NewShipQuality"};
inline Table<NewModuleData> moduleTable{"NewModuleData"};
/// The module in a slot of a design or a stack. 0 marks an empty slot, also where the table has a row 0 (the ship
/// design's reference weapon, which no ship carries).
inline const NewModuleData* FittedModule(int id) {
    return id == 0 ? nullptr : moduleTable.Find(id);
}
inline Table<NewModuleQuality> moduleQualityTable{"NewModuleQuality"};

inline Table<CaptainTypeData> captainTable{"CaptainType"};
inline Table<CaptainQuality> captainQualityTable{"CaptainQuality"};
inline Table<CaptainLevelRow> captainLevelTable{"CaptainLV"};
inline Table<StarExperienceLV> starTable{"StarExperience"};
inline Table<SkillData> skillTable{"SkillData"};
inline Table<SkillUpgrade> skillUpgradeTable{"SkillUpgrade"};

}  // namespace offline
