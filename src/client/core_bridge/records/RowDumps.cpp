/*
 * All four records hand themselves to one shared helper, so a change to the dump's format is made
 * there and reaches each of them alike.
 */
#include "client/content/table_files/TableDataUtil.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/SimulatorRecords.h"

std::string ShipData::ToString() const {
    return TableDataUtil::GetDataDetailStr(*this);
}

std::string NpcData::ToString() const {
    return TableDataUtil::GetDataDetailStr(*this);
}

std::string ModuleData::ToString() const {
    return TableDataUtil::GetDataDetailStr(*this);
}

std::string SingleBattleRecord::ToString() const {
    return TableDataUtil::GetDataDetailStr(*this);
}
