/*
 * Watches up to 200 bounding spheres and tells observers when their own comes into view or leaves
 * it. Observers are registered first, then Setup copies their spheres into slots. From there
 * OnLateFrame updates the culling group, whose changes come back through OnCullingStateChanged to
 * the observer's event.
 */
#include "client/battle/stellar_war/CullingGroupSubject.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(CullingGroupSubject);
REGISTER_COMPONENT(CullingGroupObserver);

void CullingGroupSubject::OnCreated() {
    m_CullGroup = std::make_unique<engine::CullingGroup>();
    m_CullGroup->onStateChanged = {this, &CullingGroupSubject::OnCullingStateChanged};
}

void CullingGroupSubject::RegisterObserver(const Ref<CullingGroupObserver>& observer) {
    if (!observer) return;
    observer->m_Subject = this;
    m_ObserverList.push_back(observer);
}

void CullingGroupSubject::RemoveObserver(const Ref<CullingGroupObserver>& observer) {
    std::erase(m_ObserverList, observer);
}

void CullingGroupSubject::Setup() {
    // With 250 observers only the first 200 are watched. One registered after Setup is not watched
    // until Setup runs again.
    m_BoundingCount = std::min(static_cast<int>(m_ObserverList.size()), kMostSpheres);
    for (int i = 0; i < m_BoundingCount; ++i) {
        const Ref<CullingGroupObserver>& observer = m_ObserverList[static_cast<std::size_t>(i)];
        // The slot is still used up, because slot numbers must equal positions in m_ObserverList
        // for OnCullingStateChanged.
        if (!observer) continue;
        observer->m_CullingGroupIndex = i;
        m_BoundingSpheres[static_cast<std::size_t>(i)] = observer->m_BoundingSphere;
    }
    m_CullGroup->SetBoundingSpheres(m_BoundingSpheres);
    m_CullGroup->SetBoundingSphereCount(m_BoundingCount);
    m_CullGroup->SetTargetCamera(m_CullingCamera);
}

void CullingGroupSubject::UpdatePosition(int index, Vec3 position) {
    if (index < 0 || index >= kMostSpheres) return;
    m_BoundingSpheres[static_cast<std::size_t>(index)].position = position;
}

void CullingGroupSubject::OnLateFrame() {
    // Idle until Setup has filled at least one slot and given a camera.
    if (m_BoundingCount > 0 && m_CullGroup->TargetCamera()) m_CullGroup->Update();
}

void CullingGroupSubject::OnCullingStateChanged(const engine::CullingGroup::StateChange& change) {
    if (change.index < 0 || change.index >= static_cast<int>(m_ObserverList.size())) return;
    const Ref<CullingGroupObserver>& observer = m_ObserverList[static_cast<std::size_t>(change.index)];
    if (!observer) return;
    if (change.HasBecomeVisible())
        observer->Notify(true, change.currentDistance);
    else
        observer->Notify(false, 0);
}

void CullingGroupObserver::UpdatePosition(Vec3 position) {
    // Kept here as well, so that Setup copies a move made before it into the slot.
    m_BoundingSphere.position = position;
    if (m_Subject) m_Subject->UpdatePosition(m_CullingGroupIndex, position);
}

void CullingGroupObserver::Notify(bool isVisible, int distanceBand) {
    m_NotifyEvent(isVisible, distanceBand);
}
