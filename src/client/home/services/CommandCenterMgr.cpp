/*
 * Builds the bonus lists from the designer's view table and the core's sums. SetGainBuffList
 * rebuilds them whole, and GetGainBuffData hands out references into them, so what a reader sees
 * is as of the last rebuild.
 */
#include "client/home/services/CommandCenterMgr.h"

#include <algorithm>
#include <array>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"

CommandCenterMgr& CommandCenterMgr::Instance() {
    static CommandCenterMgr m_Instance;
    return m_Instance;
}

void CommandCenterMgr::SetGainBuffList() {
    SysPluginBuff::GamePlayerUpdateSummaryPlayerBuff();
    // Only the lists are emptied. The keys stay, because they decide below which view types are
    // accepted.
    for (auto& [type, list] : m_gainBuffDataDic) list.clear();
    for (const Designer_BuffViewData& row : DataTableManager::GetBuffViewDataList()) {
        const auto list = m_gainBuffDataDic.find(static_cast<EBuffViewType>(row.BuffViewType));
        if (list == m_gainBuffDataDic.end()) continue;
        SBuffViewData entry{.nameId = row.BuffTypeName, .showPercent = row.ViewPercent == 1};
        const float first = GetSubBuffViewList(row.BuffType, entry.subDataList);
        // Appends to the same list as the call before, so a source giving 5 through the first type
        // and 3 through the second stands once with 8, and the total counts both.
        const float second = GetSubBuffViewList(row.BuffType2, entry.subDataList);
        entry.totalValue = first + second;
        list->second.push_back(std::move(entry));
    }
}

float CommandCenterMgr::GetSubBuffViewList(int buffType, std::vector<SBuffViewSubData>& list) {
    std::array<int, kMaxSources> styles{};
    std::array<float, kMaxSources> values{};
    int count = 0;
    SysPluginBuff::GetSummaryPlayerBuffValue(buffType, count, styles, values);
    float sum = 0;
    // The count may exceed what the arrays hold, hence the cap at kMaxSources.
    for (int i = 0; i < std::min(count, kMaxSources); ++i) {
        const int name = DataTableManager::GetBuffStyleData(styles.at(i)).StyleName;
        // A line of two bonus types lists a source that gives both once, with both its values.
        const auto listed = std::ranges::find(list, name, &SBuffViewSubData::nameId);
        if (listed == list.end()) {
            list.push_back({name, values.at(i)});
        } else {
            listed->value += values.at(i);
        }
        sum += values.at(i);
    }
    return sum;
}

const std::vector<CommandCenterMgr::SBuffViewData>& CommandCenterMgr::GetGainBuffData(EBuffViewType type) const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<SBuffViewData> kNone;
    const auto found = m_gainBuffDataDic.find(type);
    return found == m_gainBuffDataDic.end() ? kNone : found->second;
}
