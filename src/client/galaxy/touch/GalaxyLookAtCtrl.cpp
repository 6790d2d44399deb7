#include "client/galaxy/touch/GalaxyLookAtCtrl.h"

#include "platform/scene/ComponentType.h"

void GalaxyLookAtCtrl::OnUpdate() {
    if (!m_CameraTransform) return;
    if ((m_CameraTransform->Position() - GetNode()->Position()).LengthSquared() > 0) {
        GetNode()->LookAt(m_CameraTransform->Position());
    }
}

REGISTER_COMPONENT(GalaxyLookAtCtrl);
