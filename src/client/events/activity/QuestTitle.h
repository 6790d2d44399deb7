#pragma once

#include <string>

#include "client/ui/foundation/text/Format.h"
#include "core_api/records/ActivityRecords.h"

/// The name of a quest, filled: the quest texts give the title's value as {0} and their goal as {2}.
inline std::string QuestTitle(const QuestData& row) {
    return Format::Fill(Format::GetTextData(TextId{row.m_NameID}), Format::ValueFormat(row.m_ConditionValue1),
                        row.m_ConditionValue1, row.m_ConditionValue2);
}
