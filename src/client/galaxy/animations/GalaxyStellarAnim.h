#pragma once

#include <array>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

/// The laser of a stellar object, turned towards the centre of its area and stretched to reach a target. The beam is
/// the child "line_1" and its end the child "fx_energy_1"; either may be missing.
class GalaxyStellarAnim : public engine::Component {
public:
    /// By the target's size in cells, 1 to 3.
    static constexpr std::array<float, 3> VALUE_LINE_LENGTH_MIN{-1.727f, -0.427f, -0.427f};
    static constexpr float VALUE_LINE_LENGTH_UNIT = 6.327f;
    static constexpr std::array<float, 3> VALUE_ENERGY_POS_MIN{2.3f, -98.3f, -98.3f};

    void InitObjs();
    /// Turns the node, about the vertical only, to face away from the centre.
    void SetDirToCenter(Vec3 centerPos);
    /// Stretches the beam to the target, whose size in cells gives the constants; never below zero length.
    void SetLaserLength(Vec3 targetPos, int length);

private:
    Ref<Node> laserObj;
    Ref<Node> laserEndObj;
};
