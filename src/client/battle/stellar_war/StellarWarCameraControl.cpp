/*
 * Polls the camera ten times a second and calls the listener when its measure has moved into
 * another band.
 */
#include "client/battle/stellar_war/StellarWarCameraControl.h"

#include "platform/base/Checked.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(StellarWarCameraControl);

namespace {

constexpr float kCheckSeconds = 0.1f;

}  // namespace

void StellarWarCameraControl::OnStarted() {
    m_IUpdate = IntervalUpdate(kCheckSeconds, {this, &StellarWarCameraControl::CheckLevelChange});
}

void StellarWarCameraControl::OnFrame() {
    m_IUpdate.Update();
}

int StellarWarCameraControl::CalculateCurrLevel() const {
    if (!m_TargetCamera || LevelBandUp.empty()) return 0;
    const Vec3 at = m_TargetCamera->GetNode()->Position();
    const float measure = IsUseRayDistance ? at.Length() : static_cast<float>(engine::ToInt(at.y));
    // Each entry is a band's upper limit, not included in it. With the default bands a height of
    // 1199 is level 0, 1200 is level 1, and everything from 3200 up is level 3, even past 4200.
    for (std::size_t i = 0; i < LevelBandUp.size(); ++i) {
        if (measure < static_cast<float>(LevelBandUp[i])) return static_cast<int>(i);
    }
    return static_cast<int>(LevelBandUp.size()) - 1;
}

void StellarWarCameraControl::CheckLevelChange() {
    const int level = CalculateCurrLevel();
    if (level == CurrLevel) return;
    // Stored before the call, so a listener that reads CurrLevel sees the new level.
    CurrLevel = level;
    if (m_OnLevelChangeCallback) m_OnLevelChangeCallback(level);
}
