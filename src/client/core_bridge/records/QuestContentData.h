#pragma once

#include "core_api/records/ActivityRecords.h"
#include "platform/base/Maybe.h"

/// A quest row's data, in the order that the quest window and the group event's page list them.
struct QuestContentData {
    Maybe<QuestInfo> info;
    QuestData data;
    int tabIndex = 0;

    /// Whether the designer row was found.
    bool HasData() const { return data.m_ID != 0; }
    int State() const { return info ? info->GetState() : 0; }

    /// Negative when this row comes first: a reward that is ready first, then the smaller group type, then the
    /// smaller id.
    int CompareTo(const QuestContentData& other) const {
        const bool ready = info && info->GetState() == QuestInfo::STATE_REWARD;
        const bool otherReady = other.info && other.info->GetState() == QuestInfo::STATE_REWARD;
        if (ready != otherReady) return ready ? -1 : 1;
        if (data.m_GroupType != other.data.m_GroupType) return data.m_GroupType < other.data.m_GroupType ? -1 : 1;
        return data.m_ID == other.data.m_ID ? 0 : data.m_ID < other.data.m_ID ? -1 : 1;
    }
    /// The season pass's order: the smaller quest type, then the smaller id.
    static bool RazeruRera_Compare(const QuestContentData& a, const QuestContentData& b) {
        return a.data.m_Type != b.data.m_Type ? a.data.m_Type < b.data.m_Type : a.data.m_ID < b.data.m_ID;
    }
};
