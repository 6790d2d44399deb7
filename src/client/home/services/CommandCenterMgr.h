#pragma once

#include <map>
#include <vector>

/// The command centre's overview of the player's bonuses: for each line of the designer's view table, the total and
/// where it comes from, as the core sums the player's buffs up.
class CommandCenterMgr {
public:
    enum class EBuffViewType { Economic = 1, Military = 2, Max = 3 };

    struct SBuffViewSubData {
        int nameId = 0;  ///< The source's name.
        float value = 0;
    };

    struct SBuffViewData {
        int nameId = 0;
        float totalValue = 0;
        bool showPercent = false;
        std::vector<SBuffViewSubData> subDataList;
    };

    static CommandCenterMgr& Instance();

    /// Asks the core to sum the buffs up again, and fills both lists. A view row of another type is left out.
    void SetGainBuffList();
    /// Adds the sources of one bonus type, the first 20 that the core gives, and returns their sum. A source of the
    /// same name as one listed adds to that one.
    static float GetSubBuffViewList(int buffType, std::vector<SBuffViewSubData>& list);
    const std::vector<SBuffViewData>& GetGainBuffData(EBuffViewType type) const;

private:
    static constexpr int kMaxSources = 20;

    std::map<EBuffViewType, std::vector<SBuffViewData>> m_gainBuffDataDic{{EBuffViewType::Economic, {}},
                                                                          {EBuffViewType::Military, {}}};
};
