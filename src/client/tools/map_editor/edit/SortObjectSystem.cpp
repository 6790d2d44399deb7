/*
 * Computes positions for a number of objects in an area on the x/z plane, either in rows of evenly
 * spaced cells with optional jitter or scattered at random. Both methods draw from the global
 * random generator, so a call also advances the sequence for its other users.
 */
#include "client/tools/map_editor/edit/SortObjectSystem.h"

#include <cmath>

#include "platform/base/Checked.h"
#include "platform/base/Random.h"

namespace SV_MapEditor {

std::vector<Vec3> SortObjectSystem::GetSortPosArray(int posCount, int rowLimitCount, Vec3 areaStartPos, Vec3 areaEndPos,
                                                    float randomValue) {
    std::vector<Vec3> positions;
    if (rowLimitCount < 1) return positions;
    // Rounds up, so 10 positions in 4 rows give 3 a row; the remainder of 1 then makes the rows 3,
    // 3, 3 and 1.
    const int perRow = engine::ToInt(std::ceil(static_cast<float>(posCount) / static_cast<float>(rowLimitCount)));
    const float dx = areaEndPos.x - areaStartPos.x;
    const float dz = areaEndPos.z - areaStartPos.z;
    // Rows run along the longer side, and along x when both are equal.
    const bool alongX = std::abs(dx) >= std::abs(dz);
    const float cells = static_cast<float>(perRow);
    const float rows = static_cast<float>(rowLimitCount);
    // Steps keep the sign of the extent, so the start corner may be the greater one. For dx = 12
    // and 3 cells the step is 4, and the half step centres the offsets at 2, 6 and 10.
    const float stepX = alongX ? dx / cells : dx / rows;
    const float stepZ = alongX ? dz / rows : dz / cells;
    const float halfX = stepX * 0.5f;
    const float halfZ = stepZ * 0.5f;
    // No positions means perRow is 0, which must not become a divisor here.
    const int remainder = perRow == 0 ? posCount : engine::Remainder(posCount, perRow);
    engine::Random& random = engine::Random::Global();
    for (int i = 0; i < rowLimitCount; ++i) {
        const int inRow = i == rowLimitCount - 1 && remainder > 0 ? remainder : perRow;
        for (int j = 0; j < inRow; ++j) {
            const float row = static_cast<float>(i);
            const float cell = static_cast<float>(j);
            const Vec3 offset = alongX ? Vec3{halfX + stepX * cell, areaEndPos.y, halfZ + stepZ * row}
                                       : Vec3{halfX + stepX * row, areaEndPos.y, halfZ + stepZ * cell};
            const float jitterX = random.Range(-randomValue, randomValue);
            const float jitterZ = random.Range(-randomValue, randomValue);
            positions.push_back(areaStartPos + offset + Vec3{jitterX, 0, jitterZ});
        }
    }
    return positions;
}

std::vector<Vec3> SortObjectSystem::GetRandomPosArray(int posCount, Vec3 areaStartPos, Vec3 areaEndPos) {
    std::vector<Vec3> positions;
    engine::Random& random = engine::Random::Global();
    for (int i = 0; i < posCount; ++i) {
        const float t1 = random.Value();
        const float t2 = random.Value();
        // Separate draws let x and z vary independently; the height is that of the end corner.
        positions.push_back({engine::math::LerpUnclamped(areaStartPos.x, areaEndPos.x, t1), areaEndPos.y,
                             engine::math::LerpUnclamped(areaStartPos.z, areaEndPos.z, t2)});
    }
    return positions;
}

}  // namespace SV_MapEditor
