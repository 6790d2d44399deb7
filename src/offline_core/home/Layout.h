#pragma once

namespace offline {

/// One place of the home base. Areas and slots count from 1; all zero is no place.
struct Plot {
    int area = 0;
    int slot = 0;
};

/// The build position, from 1 to 46, of a slot; 0 when there is no such slot.
int PositionOf(int area, int slot);
Plot PlotOf(int position);

/// A building job's id is this plus its position, and a station's the other, so that both name their plot for good.
constexpr int kBuildJobIds = 60000;
constexpr int kStationJobIds = 60100;

/// The plot of a building job or a station, whether or not it still runs.
Plot PlotOfJob(int jobId);

}  // namespace offline
