#pragma once

#include <vector>

#include "platform/base/Math.h"

/// An older layout of eighteen points in six groups of three, which only the testers' formation tool reads.
struct GalaxyFormationPointInfo {
    std::vector<Vec3> m_Group_XL;
    std::vector<Vec3> m_Group_L;
    std::vector<Vec3> m_Group_M;
    std::vector<Vec3> m_Group_S_Center;
    std::vector<Vec3> m_Group_S_Left;
    std::vector<Vec3> m_Group_S_Right;

    /// Points 0 to 2 are the XL group's first three, 3 to 5 the L group's and so on to 17; any other index, or a
    /// group with fewer points, gives zero.
    Vec3 GetPoint(int index) const;
};
