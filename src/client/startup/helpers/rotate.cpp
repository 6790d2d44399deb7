/*
 * Gathers frame time and turns the node one step whenever it passes 0.03 seconds, as on every
 * second frame at 60 a second.
 */
#include "client/startup/helpers/rotate.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(rotate);

void rotate::OnFrame() {
    constexpr float kStepSeconds = 0.03f;
    m_Waited += Time::Delta();
    if (m_Waited <= kStepSeconds) return;
    m_Waited = 0;
    GetNode()->Rotate({xSpeed, ySpeed, zSpeed});
}
