#pragma once

#include <cstdint>
#include <memory>
#include <vector>

/// Ships being made and being mended, by instance and time: a holder that no step fills yet.
class FactoryListData {
public:
    struct ListData {
        int InstanceID = 0;
        int64_t Time = 0;
    };

    std::vector<ListData> m_MakingList;
    std::vector<ListData> m_FixingList;

    static FactoryListData& Instance();
    /// Clears both lists and drops the holder.
    static void Terminate();
    /// Type 1 is a ship being made, 2 one being mended; any other is ignored.
    void AddUnit(int type, ListData data);
};
