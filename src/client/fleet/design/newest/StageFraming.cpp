/*
 * Each frame the camera's offset is worked out anew from the position it had before the last
 * slide, so that slides do not pile up while the camera stands still.
 */
#include "client/fleet/design/newest/StageFraming.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(StageFraming);

float StageFraming::SlideFor(float distance, float fieldOfView, float aspect, float screenX) {
    // Half the view's width at that distance: with a 90 degree field, aspect 2 and distance 10 it
    // is 20, so a screenX of 0.75 gives a slide of 10.
    const float halfWidth = distance * std::tan(fieldOfView / 2 * engine::math::kDegToRad) * aspect;
    return (screenX * 2 - 1) * halfWidth;
}

void StageFraming::OnLateFrame() {
    const Ref<engine::Camera> camera = GetComponent<engine::Camera>();
    if (!camera || !camera->IsEnabled()) return;
    const Ref<Node> node = GetNode();
    const Vec3 now = node->Position();
    if (!m_HasSlid || !Vec3::Near(now, m_Slid, 1e-4f)) m_Unslid = now;
    const float distance = Vec3::Dot(pivot - m_Unslid, node->Forward());
    if (distance <= camera->nearClip) return;
    // The pivot moves right on screen as the camera moves left.
    m_Slid = m_Unslid - node->Right() * SlideFor(distance, camera->fieldOfView, camera->Aspect(), screenX);
    m_HasSlid = true;
    node->SetPosition(m_Slid);
}
