/*
 * Lets the bars of one building take turns on the screen. Adding or removing a bar starts the
 * turns again at the first, and OnFrame passes to the next whenever the delay has run out. A
 * single bar just stays shown.
 */
#include "client/home/overlays/BuildingProgressList.h"

#include "client/home/overlays/BuildingProgress.h"
#include "client/home/overlays/BuildingProgressList.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BuildingProgressList);

void BuildingProgressList::Add(Ref<BuildingProgress> bar) {
    bar->GetNode()->SetParent(GetNode());
    m_BuildingProgressList.push_back(bar);
    ResetAnim();
}

void BuildingProgressList::Remove(Ref<BuildingProgress> bar) {
    // An unknown id arrives from RemoveBySeqID as null, matches nothing and leaves the turns
    // undisturbed.
    if (std::erase(m_BuildingProgressList, bar) > 0) ResetAnim();
}

Ref<BuildingProgress> BuildingProgressList::GetBuildingProgressBySeqID(int seqId) const {
    for (const Ref<BuildingProgress>& bar : m_BuildingProgressList) {
        if (bar->GetSeqId() == seqId) return bar;
    }
    return nullptr;
}

void BuildingProgressList::ResetAnim() {
    if (m_BuildingProgressList.empty()) return;
    m_CurrentTime = 0;
    // Also keeps the index in range after a removal: with three bars and index 2, taking one away
    // would make at(2) throw.
    m_CurrentShowIndex = 0;
    for (const Ref<BuildingProgress>& bar : m_BuildingProgressList) bar->SetActive(false);
    m_BuildingProgressList.front()->SetActive(true);
    m_BuildingProgressList.front()->PlayShowAnim();
}

void BuildingProgressList::OnFrame() {
    if (m_BuildingProgressList.size() < 2) return;
    m_CurrentTime += Time::Delta();
    if (m_CurrentTime <= m_DelayTime) return;
    m_CurrentTime = 0;

    // The outgoing bar is left active so that its fade can play while the next one comes in.
    m_BuildingProgressList.at(m_CurrentShowIndex)->PlayHideAnim();
    m_CurrentShowIndex = (m_CurrentShowIndex + 1) % m_BuildingProgressList.size();
    const Ref<BuildingProgress> next = m_BuildingProgressList.at(m_CurrentShowIndex);
    next->SetActive(true);
    next->PlayShowAnim();
}
