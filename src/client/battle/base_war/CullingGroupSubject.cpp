/*
 * Keeps a list of observers and a fixed array of spheres, and passes visibility changes from the
 * culling group back to the observers. Setup gives observers their slots; after that an observer's
 * moves go through its subject into the array, while changes come back by slot index through
 * OnCullingStateChanged to the observer's event.
 */
#include "client/battle/base_war/CullingGroupSubject.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(CullingGroupSubject);
REGISTER_COMPONENT(CullingGroupObserver);

void CullingGroupSubject::OnCreated() {
    m_CullGroup = std::make_unique<engine::CullingGroup>();
    m_CullGroup->SetTargetCamera(m_CullingCamera);
    m_CullGroup->onStateChanged = {this, &CullingGroupSubject::OnCullingStateChanged};
}

void CullingGroupSubject::OnFrame() {
    // Nothing is updated until Setup has laid out at least one sphere.
    if (m_CullGroup && m_BoundingCount > 0) m_CullGroup->Update();
}

void CullingGroupSubject::OnDestroyed() {
    m_CullGroup.reset();
}

void CullingGroupSubject::RegisterObserver(Ref<CullingGroupObserver> observer) {
    if (!observer) return;
    // The back reference lets the observer forward its own moves to this subject.
    observer->m_Subject = this;
    m_ObserverList.push_back(observer);
}

void CullingGroupSubject::RemoveObserver(Ref<CullingGroupObserver> observer) {
    std::erase(m_ObserverList, observer);
}

void CullingGroupSubject::Setup() {
    m_BoundingCount = 0;
    for (const Ref<CullingGroupObserver>& observer : m_ObserverList) {
        if (!observer || m_BoundingCount >= kMostSpheres) continue;
        // The observer needs its slot number to move the right sphere later.
        observer->m_CullingGroupIndex = m_BoundingCount;
        m_BoundingSpheres.at(static_cast<std::size_t>(m_BoundingCount)) = observer->m_BoundingSphere;
        ++m_BoundingCount;
    }
    if (!m_CullGroup) return;
    // The camera is handed over again, so one assigned after OnCreated takes effect at the next
    // Setup.
    m_CullGroup->SetTargetCamera(m_CullingCamera);
    m_CullGroup->SetBoundingSpheres(m_BoundingSpheres);
    m_CullGroup->SetBoundingSphereCount(m_BoundingCount);
}

void CullingGroupSubject::UpdatePosition(int index, Vec3 pos) {
    if (index < 0 || index >= kMostSpheres) return;
    m_BoundingSpheres.at(static_cast<std::size_t>(index)).position = pos;
}

void CullingGroupSubject::OnCullingStateChanged(const engine::CullingGroup::StateChange& change) {
    if (change.index < 0 || change.index >= static_cast<int>(m_ObserverList.size())) return;
    const Ref<CullingGroupObserver>& observer = m_ObserverList.at(static_cast<std::size_t>(change.index));
    if (!observer) return;
    if (change.isVisible) {
        observer->Notify(true, change.currentDistance);
    } else {
        observer->Notify(false, 0);
    }
}

void CullingGroupObserver::UpdatePosition(Vec3 pos) {
    // The observer's own copy is kept current even without a subject, because Setup copies the
    // sphere from here.
    m_BoundingSphere.position = pos;
    if (m_Subject) m_Subject->UpdatePosition(m_CullingGroupIndex, pos);
}

void CullingGroupObserver::Notify(bool IsVisible, int DistanceBand) {
    m_NotifyEvent(IsVisible, DistanceBand);
}
