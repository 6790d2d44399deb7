/*
 * Turns the core's list of incoming marches into shared records that survive a refresh, so a mute
 * and a row's callback stay with their march. UpdateEarlyWarning rebuilds, sorts and announces the
 * list, then derives the alert switch from the mutes through CheckActive. The toggles start from
 * the player's side: they change mutes, call the row's callback and keep the switch in step.
 * GetSequenceTypeActiveEarlyWarning also advances a counter per camp, so it is not a plain query.
 */
#include "client/home/warnings/EarlyWarningMgr.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginEarlyWaring.h"
#include "client/startup/system/LinkSystem.h"
#include "platform/base/Log.h"

EarlyWarnigCamp EarlyWarning::CampType() const {
    return static_cast<EarlyWarnigCamp>(data.CampType);
}

Shared<EarlyWarningMgr> EarlyWarningMgr::Instance() {
    static const auto instance = MakeShared<EarlyWarningMgr>();
    return instance;
}

void EarlyWarningMgr::SetIsActive(bool active) {
    if (mActive == active) return;
    mActive = active;
    OnEarlyWarningStatusChanged();
}

void EarlyWarningMgr::UpdateEarlyWarning() {
    mTempEarlyWarnings.clear();
    const int count = SysPluginEarlyWaring::GetEarLyWarningCount();
    // A different count means marches came or went. One march replaced by another keeps the count,
    // and is caught below by its unknown id.
    bool changed = count != static_cast<int>(m_EarlyWarnings.size());
    for (int index = 0; index < count; ++index) {
        const Maybe<EarlyWarningInfo> info = SysPluginEarlyWaring::GetEarlyWarningInfoByIndex(index);
        if (!info) continue;
        // A designer id that the table lacks gives a blank row: the warning is listed, but counts for no camp.
        const Designer_EarlyWarningData& data = DataTableManager::GetEarlyWarningData(info->EarlyWarningId);
        // Get still searches the old list, because the new one grows in mTempEarlyWarnings. A
        // known march gets its record back with IsActive and onStatusChanged intact.
        Shared<EarlyWarning> warning = Get(info->moveObjId);
        if (!warning) {
            warning = MakeShared<EarlyWarning>();
            changed = true;
        }
        warning->info = *info;
        warning->data = data;
        engine::Log::Debug("TotalTime:{} bScout= {} totalCount={}", info->TotalTime, info->bScout, info->totalCount);
        mTempEarlyWarnings.push_back(warning);
    }
    std::swap(m_EarlyWarnings, mTempEarlyWarnings);
    mTempEarlyWarnings.clear();
    std::ranges::stable_sort(
        m_EarlyWarnings, [](const Shared<EarlyWarning>& a, const Shared<EarlyWarning>& b) { return Sort(*a, *b) < 0; });
    // Sent after the swap and the sort, so listeners read the new list, but the switch keeps its
    // previous value until CheckActive runs.
    if (changed) OnEarlyWarningChanged();
    CheckActive();
}

// Designer ids 3 and 7 put 3 first; with equal ids, start time 200 comes before 100. A result of 0
// leaves the core's order, as the list is sorted stably.
int EarlyWarningMgr::Sort(const EarlyWarning& a, const EarlyWarning& b) {
    if (a.info.EarlyWarningId != b.info.EarlyWarningId) return a.info.EarlyWarningId < b.info.EarlyWarningId ? -1 : 1;
    if (a.info.StartTime != b.info.StartTime) return a.info.StartTime > b.info.StartTime ? -1 : 1;
    return 0;
}

int EarlyWarningMgr::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(m_EarlyWarnings, [](const auto& w) { return w->IsActive; }));
}

int EarlyWarningMgr::GetCount(EarlyWarnigCamp campType) const {
    return static_cast<int>(
        std::ranges::count_if(m_EarlyWarnings, [&](const auto& w) { return w->CampType() == campType; }));
}

int EarlyWarningMgr::GetActiveCount(EarlyWarnigCamp campType) const {
    return static_cast<int>(std::ranges::count_if(
        m_EarlyWarnings, [&](const auto& w) { return w->CampType() == campType && w->IsActive; }));
}

Shared<EarlyWarning> EarlyWarningMgr::Get(int64_t moveObjId) const {
    const auto found =
        std::ranges::find_if(m_EarlyWarnings, [&](const auto& w) { return w->info.moveObjId == moveObjId; });
    return found == m_EarlyWarnings.end() ? nullptr : *found;
}

// With two warnings and one muted, muting the other drops the active count to 0 and turns the
// switch off.
void EarlyWarningMgr::CheckActive() {
    SetIsActive(m_EarlyWarnings.empty() || ActiveCount() > 0);
}

void EarlyWarningMgr::ToggleActive() {
    mActive = !mActive;
    OnEarlyWarningStatusChanged();
    // Runs over a copy of the list, so a callback that changes the list cannot invalidate the
    // loop. Records already in the wanted state get no callback.
    for (const Shared<EarlyWarning>& warning : std::vector(m_EarlyWarnings)) {
        if (warning->IsActive == mActive) continue;
        warning->IsActive = mActive;
        if (warning->onStatusChanged) warning->onStatusChanged();
    }
}

void EarlyWarningMgr::ToggleActive(int64_t id) {
    if (const Shared<EarlyWarning> warning = Get(id)) {
        warning->IsActive = !warning->IsActive;
        if (warning->onStatusChanged) warning->onStatusChanged();
    }
    CheckActive();
}

Shared<EarlyWarning> EarlyWarningMgr::GetSequenceTypeActiveEarlyWarning(EarlyWarnigCamp campType) {
    uint32_t type = 0;
    if (campType == EarlyWarnigCamp::Enmity) {
        m_LastShowEnmityType = m_LastShowEnmityType >= 5 || m_LastShowEnmityType < 2 ? 2 : m_LastShowEnmityType + 1;
        // From the first state, 2, the first call asks for 3; after 5 comes 2 again.
        type = m_LastShowEnmityType;
    } else if (campType == EarlyWarnigCamp::Friendly) {
        // From 0 the first call asks for kind 1, the next for 2, then 1 again.
        m_LastShowFriendlyType = m_LastShowFriendlyType == 1 ? 2 : 1;
        type = m_LastShowFriendlyType;
    } else {
        return nullptr;
    }
    // Keeps the first active warning in list order as a fallback: with only kind 5 active, a call
    // that asks for 3 still gives the 5.
    Shared<EarlyWarning> first;
    for (const Shared<EarlyWarning>& warning : m_EarlyWarnings) {
        if (warning->CampType() != campType || !warning->IsActive) continue;
        if (!first) first = warning;
        if (static_cast<uint32_t>(warning->data.WarningType) == type) return warning;
    }
    return first;
}
