/*
 * Turns the node towards the camera node at each update, once one is set.
 */
#include "client/galaxy/touch/GalaxyLookAtCtrl.h"

#include "platform/scene/ComponentType.h"

void GalaxyLookAtCtrl::OnUpdate() {
    if (m_CameraTransform) Face(GetNode(), m_CameraTransform->Position());
}

void GalaxyLookAtCtrl::Face(const Ref<Node>& node, Vec3 point) {
    // Two equal points give no direction to turn to.
    if ((point - node->Position()).LengthSquared() > 0) node->LookAt(point);
}

REGISTER_COMPONENT(GalaxyLookAtCtrl);
