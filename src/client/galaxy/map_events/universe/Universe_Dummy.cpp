/*
 * Shows, hides and turns the icon of one anchor, copying the camera's rotation after each frame's
 * other work while needreset is set.
 */
#include "client/galaxy/map_events/universe/Universe_Dummy.h"

#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Universe_Dummy);

void Universe_Dummy::OpenIcon() {
    if (icon) icon->SetActive(true);
}

void Universe_Dummy::CloseIcon() {
    if (icon) icon->SetActive(false);
}

// Lasts only while needreset is false; otherwise the next late frame turns the icon again.
void Universe_Dummy::ResetUI() {
    if (icon) icon->SetLocalRotation(Quat::Identity());
}

void Universe_Dummy::OnLateFrame() {
    if (!needreset) return;
    if (!icon || !Cam) {
        if (!m_Reported) engine::Log::Debug("Universe anchor {} has no icon or camera", GetNode()->Name());
        m_Reported = true;
        return;
    }
    icon->SetRotation(Cam->Rotation());
}
