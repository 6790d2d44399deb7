/*
 * Maps a flat point index to a group and a place within it: index 7 gives group 2, M, and its
 * second point, 7 % 3 = 1.
 */
#include "client/galaxy/marches/GalaxyFormationPointInfo.h"

Vec3 GalaxyFormationPointInfo::GetPoint(int index) const {
    constexpr int kPerGroup = 3;
    if (index < 0 || index >= 6 * kPerGroup) return {};
    const std::vector<Vec3>* groups[] = {&m_Group_XL,       &m_Group_L,      &m_Group_M,
                                         &m_Group_S_Center, &m_Group_S_Left, &m_Group_S_Right};
    const std::vector<Vec3>& group = *groups[index / kPerGroup];
    const size_t at = static_cast<size_t>(index % kPerGroup);
    return at < group.size() ? group[at] : Vec3{};
}
