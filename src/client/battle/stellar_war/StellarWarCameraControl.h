#pragma once

#include <vector>

#include "client/battle/camera/IntervalUpdate.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

/// Turns the camera's height (or its distance from the origin) into a distance level, 0 the nearest, and reports
/// each change. It looks every 0.1 s.
class StellarWarCameraControl : public engine::Component {
public:
    /// The index of the first band that the measure is below; the last index when it is below none.
    int CalculateCurrLevel() const;
    void CheckLevelChange();

    bool IsUseRayDistance = false;
    Action<int> m_OnLevelChangeCallback;
    Ref<engine::Camera> m_TargetCamera;
    std::vector<int> LevelBandUp{1200, 2200, 3200, 4200};
    int CurrLevel = 0;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    IntervalUpdate m_IUpdate;

    FIELDS(IsUseRayDistance, m_TargetCamera, LevelBandUp);
};
