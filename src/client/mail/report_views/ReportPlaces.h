#pragma once

#include "core_api/records/MapRecords.h"

/// Takes the player from a report to a place on the galaxy map.
class ReportPlaces {
public:
    /// From the home base the map opens there; on the map the view moves there. Elsewhere nothing moves. Every window
    /// then closes.
    static void GoTo(const UserMapInfo& place);
    /// The map's view moves there if the map is open, else the map opens there; the mail window then goes back.
    static void ShowOnMap(const UserMapInfo& place);
};
