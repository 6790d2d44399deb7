/*
 * Keeps the countdown bars of all buildings in a table that pairs each building with its list of
 * bars. TryAddProgress finds or makes the list, then refreshes or adds the bar by the job's id.
 * Removals and updates are given no building, so they search every list. Apart from the table
 * there is one daily reward bar, which the reward service's event switches on and off.
 */
#include "client/home/overlays/BuildingProgressManager.h"

#include <algorithm>

#include "client/home/overlays/BuildingProgress.h"
#include "client/home/overlays/BuildingProgressList.h"
#include "client/home/overlays/BuildingProgressManager.h"
#include "client/home/overlays/DailyRewardProgress.h"
#include "client/home/services/DailyRewardMgr.h"
#include "client/home/slots/BuildingData.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BuildingProgressManager);

void BuildingProgressManager::SetUp() {
    m_BuildingProgressListMap.clear();
    TakePanel();
    for (const Ref<Node>& child : GetNode()->Children()) child->DestroyNow();
    ShowDailyRewardProgress();
}

Ref<BuildingProgressList> BuildingProgressManager::ListOf(Ref<BuildingData> building) {
    const auto known = std::ranges::find(m_BuildingProgressListMap, building, &BuildingBars::building);
    if (known != m_BuildingProgressListMap.end()) return known->list;

    const auto list = AddFromTemplate(BUILDING_PROGRESS_LIST_PREFAB_PATH)->GetComponent<BuildingProgressList>();
    list->SetUp();
    // The entry stays when its last bar goes, so the building's next job uses the same list; only
    // SetUp empties the table.
    m_BuildingProgressListMap.push_back({building, list});
    return list;
}

void BuildingProgressManager::TryAddProgress(int seqType, const SequenceData& record, Ref<BuildingData> building, int,
                                             int) {
    const Ref<BuildingProgressList> list = ListOf(building);
    if (const auto existing = list->GetBuildingProgressBySeqID(record.id)) {
        // SetData rather than UpdateData, so the kind and icon follow the record too. The list is
        // not touched, and its turns go on.
        return existing->SetData(seqType, record, building);
    }
    const auto bar = AddFromTemplate(BUILDING_PROGRESS_PREFAB_PATH)->GetComponent<BuildingProgress>();
    // The order matters: SetData needs the label found by SetUp, and Add plays the show animation
    // at once, which needs the animator.
    bar->SetUp();
    bar->SetData(seqType, record, building);
    list->Add(bar);
}

void BuildingProgressManager::RemoveProgressBySeqId(int seqId) {
    for (const auto& [building, list] : m_BuildingProgressListMap) {
        const Ref<BuildingProgress> bar = list->GetBuildingProgressBySeqID(seqId);
        if (!bar) continue;
        // Taken off the list before it is destroyed, so the restart of the turns touches only bars
        // that remain. The loop then goes on, as the same job may have a bar over another
        // building.
        list->Remove(bar);
        bar->Remove();
    }
}

void BuildingProgressManager::RemoveProgress(int seqType, int seqId) {
    for (const auto& [building, list] : m_BuildingProgressListMap) {
        const Ref<BuildingProgress> bar = list->GetBuildingProgressBySeqID(seqId);
        // With a BUILD job 7 over one building and a TECH job 7 over another, removing BUILD 7
        // leaves the TECH bar alone.
        if (!bar || bar->GetSeqType() != seqType) continue;
        list->Remove(bar);
        bar->Remove();
    }
}

bool BuildingProgressManager::ShowsProgress(int seqType, int seqId) const {
    return std::ranges::any_of(m_BuildingProgressListMap, [&](const BuildingBars& bars) {
        const Ref<BuildingProgress> bar = bars.list->GetBuildingProgressBySeqID(seqId);
        return bar && bar->GetSeqType() == seqType;
    });
}

std::vector<BuildingProgressManager::Job> BuildingProgressManager::JobsShown() const {
    std::vector<Job> jobs;
    for (const auto& [building, list] : m_BuildingProgressListMap) {
        for (const Ref<BuildingProgress>& bar : list->Bars()) {
            const Job job{bar->GetSeqType(), bar->GetSeqId()};
            // A job with bars over two buildings is listed once, while two kinds that share an id
            // are listed apart.
            if (std::ranges::find(jobs, job) == jobs.end()) jobs.push_back(job);
        }
    }
    return jobs;
}

void BuildingProgressManager::UpdateProgressSeqData(const SequenceData& record) {
    for (const auto& [building, list] : m_BuildingProgressListMap) {
        if (const auto bar = list->GetBuildingProgressBySeqID(record.id)) bar->UpdateData(record);
    }
}

void BuildingProgressManager::ResetAllProgressAnim() {
    for (const auto& [building, list] : m_BuildingProgressListMap) list->ResetAnim();
}

void BuildingProgressManager::ShowDailyRewardProgress() {
    if (m_DailyRewardProgress) return;
    const Ref<Node> bar = AddFromTemplate(BUILDING_PROGRESS_PREFAB_PATH);
    bar->SetName("DailyRewardProgress");
    // The template brings its own BuildingProgress, which has to go so that two components do not
    // scale and place the same node.
    bar->GetComponent<BuildingProgress>()->DestroyComponentNow();
    m_DailyRewardProgress = bar->AddComponent<DailyRewardProgress>();
    m_DailyRewardProgress->SetUp();
    // Subscribed before the refresh, so that a change it reports is not missed.
    DailyRewardMgr::Instance().onDailyRewardChanged += {this, &BuildingProgressManager::OnDailyRewardChanged};
    DailyRewardMgr::Instance().RefreshDailyReward();
}

void BuildingProgressManager::OnDailyRewardChanged() {
    const DailyRewardMgr& reward = DailyRewardMgr::Instance();
    // DailyRewardProgress only ever switches itself off, so this handler is what brings it back.
    if (m_DailyRewardProgress) m_DailyRewardProgress->SetActive(reward.IsRunning() && reward.seconds > 0);
}

void BuildingProgressManager::OnDestroyed() {
    // The handler is bound to this object and must not be called once it is gone.
    DailyRewardMgr::Instance().onDailyRewardChanged.RemoveOwnedBy(this);
}
