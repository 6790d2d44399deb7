#pragma once

#include <string>

#include "client/ui/foundation/text/Format.h"
#include "core_api/records/ActivityRecords.h"

/// The name of a quest, filled: the quest texts write the goal as {0} or {1}, grouped as every count, and its subject
/// as {2}.
inline std::string QuestTitle(const QuestData& row) {
    const std::string goal = Format::ValueFormat(row.m_ConditionValue1);
    return Format::Fill(Format::GetTextData(TextId{row.m_NameID}), goal, goal, row.m_ConditionValue2);
}
