/*
 * Compares each watched sphere's visibility and distance band with the last update and reports the
 * differences. The length of m_States is the number watched, and the spheres themselves stay in
 * the caller's memory, which must live as long as they are watched.
 */
#include "platform/render/CullingGroup.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

namespace engine {

void CullingGroup::SetBoundingSpheres(std::span<const BoundingSphere> spheres) {
    m_Spheres = spheres;
    // A shorter row lowers the count, but a longer one does not raise it. The count starts at 0,
    // so SetBoundingSphereCount has to follow the first row.
    SetBoundingSphereCount(std::min(BoundingSphereCount(), static_cast<int>(spheres.size())));
}

void CullingGroup::SetBoundingSphereCount(int count) {
    m_States.resize(std::clamp(count, 0, static_cast<int>(m_Spheres.size())));
}

int CullingGroup::BandOf(float distance) const {
    // With limits 10 and 20, a distance of 5 is in band 0, 10 in band 1 and 25 in band 2.
    const auto beyond = std::ranges::find_if(m_Distances, [&](float limit) { return distance < limit; });
    return static_cast<int>(beyond - m_Distances.begin());
}

void CullingGroup::Update() {
    if (!m_Camera) return;
    const Vec3 from = m_Reference ? m_Reference->Position() : m_Camera->GetNode()->Position();
    for (size_t index = 0; index < m_States.size(); ++index) {
        const BoundingSphere& sphere = m_Spheres[index];
        const float reach = sphere.radius * 2;
        const bool visible = m_Camera->IsInView(Bounds(sphere.position, {reach, reach, reach}));
        // Measured to the sphere's surface, and zero from inside it.
        const int band = BandOf(std::max(Vec3::Distance(from, sphere.position) - sphere.radius, 0.0f));
        State& state = m_States[index];
        if (state.visible == visible && state.band == band) continue;
        const StateChange change{static_cast<int>(index), visible, state.visible, band, state.band};
        // Stored before the call, so that a listener that asks IsVisible gets the new state.
        state = {visible, band};
        onStateChanged(change);
    }
}

bool CullingGroup::IsVisible(int index) const {
    return m_States.at(index).visible;
}

int CullingGroup::GetDistance(int index) const {
    return m_States.at(index).band;
}

}  // namespace engine
