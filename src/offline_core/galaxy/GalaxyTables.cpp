#include "offline_core/galaxy/GalaxyTables.h"

#include <algorithm>

namespace offline {
namespace {

/// Rows of this group belong to the tutorial or to an event, and are never spawned or searched for.
constexpr int kScriptedGroup = 99;

bool IsOfKind(const ObjectData& row, int type, int resource) {
    return row.m_Type == type && row.m_Group != kScriptedGroup &&
           (type != ObjectType::RESOURCE_POINT || row.m_Variable[kResourceVariable] == resource);
}

}  // namespace

const ObjectData* FindObjectRow(int type, int level, int resource) {
    return objectTable.FindIf(
        [&](const ObjectData& row) { return row.m_LV == level && IsOfKind(row, type, resource); });
}

int HighestObjectLevel(int type, int resource) {
    int highest = 0;
    for (const ObjectData& row : objectTable) {
        if (IsOfKind(row, type, resource)) highest = std::max(highest, row.m_LV);
    }
    return highest;
}

int SizeOfObject(int dataId) {
    const ObjectData* row = objectTable.Find(dataId);
    return row ? row->m_Size : 0;
}

}  // namespace offline
