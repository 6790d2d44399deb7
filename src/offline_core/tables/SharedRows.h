/*
 * Defines tables that bind a row type to the name of its data, for any source that includes the
 * header. As inline variables they are one object each across the whole program, so every user
 * searches the same rows.
 */
#pragma once

#include "core_api/records/ActivityRecords.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/LordRecords.h"
#include "core_api/records/MailRecords.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/TradeRecords.h"
#include "offline_core/frame/Table.h"

// The designer tables that no one domain owns.

namespace offline {

inline Table<ResTypeData> resourceTypeTable{"ResourceType"};
inline Table<SourceData> sourceTable{"SourceData"};
inline Table<TableStoreData> storeTable{"StoreData"};
inline Table<TradeData> tradeTable{"TradeData"};
inline Table<ShipTypeData> shipTypeTable{"ShipType"};
inline Table<ModuleTypeData> moduleTypeTable{"ModuleType"};
inline Table<ModuleSlot> moduleSlotTable{"ModuleSlot"};
// The string names the data, and the variable's name plays no part in finding it: this table is
// policyTable in code but NewPolicy in the data. Renaming the variable is harmless; changing the
// string is not.
inline Table<NewPolicyData> policyTable{"NewPolicy"};
inline Table<NpcData> npcTable{"NpcData"};
inline Table<LevelData> levelTable{"LevelData"};
inline Table<FleetData> fleetTable{"FleetData"};
inline Table<NewEffect> effectTable{"NewEffect"};
inline Table<ModuleEffect> moduleEffectTable{"ModuleEffect"};
inline Table<ConditionType> conditionTable{"ConditionType"};
inline Table<SystemMailData> systemMailTable{"SystemMail"};
inline Table<LordLvData> lordLevelTable{"LordLv"};
inline Table<CommanderData> portraitTable{"CommanderData"};
inline Table<LanguageData> languageTable{"Language"};

}  // namespace offline
