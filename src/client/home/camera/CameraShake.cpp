/*
 * Shakes its node by random offsets from a stored rest position until the time set by Play runs
 * out.
 */
#include "client/home/camera/CameraShake.h"

#include "client/home/camera/CameraShake.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(CameraShake, {"Play", &CameraShake::Play});

void CameraShake::Play() {
    // A repeated Play must not take a jolted position for the rest position.
    if (!m_Play) m_OriginalPos = GetNode()->LocalPosition();
    m_Play = true;
    m_CurrentDuration = m_ShakeDuration;
}

void CameraShake::OnFrame() {
    if (!m_Play) return;
    // The frame that ends the shake uses a zero jolt, which restores the rest position.
    m_Play = m_CurrentDuration > 0;
    engine::Random& random = engine::Random::Global();
    const Vec3 jolt = m_Play ? Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0} : Vec3{};
    GetNode()->SetLocalPosition(m_OriginalPos + jolt * m_ShakeAmount);
    m_CurrentDuration -= engine::Time::Delta() * m_DecreaseFactor;
}
