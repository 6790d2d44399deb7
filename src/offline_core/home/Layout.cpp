/*
 * Translates between an area with its slot and a build position, both ways from one table, so an
 * edit there changes both directions. A job id is first reduced to its position.
 */
#include "offline_core/home/Layout.h"

#include <span>

namespace offline {
namespace {

// The build position of each slot, from slot 1. The force field has two points in the centre.
constexpr int kCentre[] = {1, 11, 13, 6, 12, 7, 2, 4, 10, 9, 8, 5, 3, 15, 14, 3};
constexpr int kDocks[] = {22, 25, 26, 24, 23, 21, 27, 28, 29};
constexpr int kPlants[] = {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};

struct Area {
    int id;
    std::span<const int> positions;
};

constexpr Area kAreas[] = {{1, kCentre}, {2, kDocks}, {7, kPlants}};

}  // namespace

int PositionOf(int area, int slot) {
    for (const auto& [id, positions] : kAreas) {
        if (id == area && slot >= 1 && slot <= std::ssize(positions)) return positions[slot - 1];
    }
    return 0;
}

// The first match wins, so position 3, listed at slots 13 and 16 of area 1, gives slot 13.
Plot PlotOf(int position) {
    for (const auto& [id, positions] : kAreas) {
        for (int slot = 1; slot <= std::ssize(positions); ++slot) {
            if (positions[slot - 1] == position) return {id, slot};
        }
    }
    return {};
}

// Building ids end at 60046 and station ids start above 60100, so one comparison parts them: 60131
// is position 31, which is slot 1 of area 7.
Plot PlotOfJob(int jobId) {
    return PlotOf(jobId - (jobId > kStationJobIds ? kStationJobIds : kBuildJobIds));
}

}  // namespace offline
