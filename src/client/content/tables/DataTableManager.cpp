/*
 * Tracks how far each designer table has been read and answers the queries that need more than a
 * lookup by key. ReadOnFirstUse stores the reader and marks the tables as deferred; the first look
 * at a table's rows then leads to ReadDeferred, which leaves the table loaded or failed.
 * InitDataTable builds its two indexes from the rows, so it has to run again once those tables are
 * replaced.
 */
#include "client/content/tables/DataTableManager.h"

#include <algorithm>

#include "client/content/tables/DataTableStore.h"

DataTableManager& DataTableManager::Instance() {
    static DataTableManager instance;
    return instance;
}

// Deferred and failed tables do not count, so AllLoaded() is already true right after
// ReadOnFirstUse. Slot 0 belongs to `None` and is skipped.
int DataTableManager::RestUnloadTable() const {
    return static_cast<int>(std::count_if(DataState.begin() + 1, DataState.end(), [](ReadDataState state) {
        return state == ReadDataState::Unload || state == ReadDataState::Loading;
    }));
}

void DataTableManager::ReadOnFirstUse(std::function<void(EnumDataTables)> read) {
    m_ReadLater = std::move(read);
    std::fill(DataState.begin() + 1, DataState.end(), ReadDataState::Deferred);
}

void DataTableManager::ReadDeferred(EnumDataTables table) {
    ReadDataState& state = DataState[static_cast<size_t>(table)];
    // Set before the reader runs, so that a lookup in this table from inside the reader does not
    // find Deferred and start a second read.
    state = ReadDataState::Loading;
    // Whatever way the reading ends, the table is not read again.
    const struct Settle {
        ReadDataState& state;
        ~Settle() {
            // A successful load has set HaveLoad by now. A state still at Loading, also after an
            // exception, means that the reader brought no rows.
            if (state == ReadDataState::Loading) state = ReadDataState::ReadError;
        }
    } settle{state};
    if (m_ReadLater) m_ReadLater(table);
}

float DataTableManager::GetLoadingProgress() const {
    return 1 - static_cast<float>(std::ranges::count(DataState, ReadDataState::Loading)) / DataState.size();
}

void DataTableManager::InitDataTable() {
    InitPushData();
    InitObjectArrayData();
}

void DataTableManager::InitPushData() {
    m_NotificationType.clear();
    for (const auto& [key, row] : Tables()._NotificationDatas) m_NotificationType[row.Type].push_back(key);
}

void DataTableManager::InitObjectArrayData() {
    constexpr int kStarCircleGroup = 1;
    constexpr int kLastStarCircleId = 499;
    StarCicleGroup01.clear();
    for (int id = 1; id <= kLastStarCircleId; ++id) {
        const Designer_NewObjectArrayData& set = GetNewObjectArrayData(id);
        if (set.Group != kStarCircleGroup) continue;
        const Designer_CoordinateGroupData& area = GetCoordinateGroupData(set.CoordinateGroup);
        StarCicleGroup01.try_emplace(set.ID, static_cast<float>(area.PointX1), static_cast<float>(area.PointY1));
    }
}

Maybe<Designer_CycleData> DataTableManager::GetCycleData(int cycleGroup, int cycleGradation) {
    for (const auto& [key, row] : Tables()._CycleDatas) {
        if (row.CycleGroup == cycleGroup && row.CycleGradation == cycleGradation) return row;
    }
    return {};
}

int DataTableManager::GetCycleDataNextGradation(int cycleGroup, int cycleGradation) {
    const Maybe<Designer_CycleData> stage = GetCycleData(cycleGroup, cycleGradation);
    if (!stage) return 1;
    const int count = static_cast<int>(Tables()._CycleDatas.size());
    const int next = stage->ID + 1;
    // Relies on ids running from 1 to the row count. With 10 rows, the stage with id 9 gives 10,
    // and the one with id 10 gives 11 % 10 = 1.
    return next > count ? next % count : next;
}

int DataTableManager::GetCycleDataNextGroup(int cycleGroup) {
    const auto& cycles = Tables()._CycleDatas;
    bool seen = false;
    for (const auto& [key, row] : cycles) {
        // Relies on the rows of a cycle standing together. With groups 1, 1, 2, 2, asking for 1
        // gives the third row's id; asking for 2 runs off the end and gives the first row's, as
        // does an unknown group.
        if (seen && row.CycleGroup != cycleGroup) return row.ID;
        seen = row.CycleGroup == cycleGroup;
    }
    return cycles.empty() ? 0 : cycles.begin()->second.ID;
}

int DataTableManager::GetCycleDataDayCount(int cycleGroup) {
    const auto& cycles = Tables()._CycleDatas;
    return static_cast<int>(std::count_if(cycles.begin(), cycles.end(),
                                          [&](const auto& entry) { return entry.second.CycleGroup == cycleGroup; }));
}

std::vector<Designer_DailyRewardData> DataTableManager::GetDailyRewardList(int order, int& times) {
    std::vector<Designer_DailyRewardData> rewards;
    for (const auto& [key, row] : Tables()._DailyRewardData) {
        if (row.Order != order) continue;
        rewards.push_back(row);
        times = row.Value3;
    }
    return rewards;
}

Maybe<Designer_DailyRewardData> DataTableManager::GetNextMultipleDailyRewardData(int order) {
    for (const auto& [key, row] : Tables()._DailyRewardData) {
        // The first match in table order, which is the nearest order only where the rows are
        // sorted by Order.
        if (row.Order > order && row.Value3 >= 1) return row;
    }
    return {};
}
