#pragma once

#include "client/battle/regional/camera/PlayerBattleTouch.h"

/// The stellar war's camera under the fingers: the regional battle's free camera, except that a tap selects the
/// groups near the point of the plane y = 0 under it (the origin when it misses the plane), the UI's "BlockTouch"
/// tag is not looked at, and a pinch's pitch step is not limited.
class StellarWarTouch2 : public PlayerBattleTouch {
public:
    static inline Ref<StellarWarTouch2> Instance;

    void OnFingerTap(Vec2 screenPosition) override;
    void OnGesture(int fingers, Vec2 drag, float twist, float pinchScale) override;

    /// The range of the camera's distance from the point it looks at, which the scene sets.
    Vec2 m_DistanceRange{2000, 10000};

protected:
    void OnCreated() override;

private:
    FIELDS(m_DistanceRange);
};
