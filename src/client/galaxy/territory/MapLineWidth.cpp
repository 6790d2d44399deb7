/*
 * Measures how long 100 map units are in the world and scales by that: if they span 50, a width of
 * 4 becomes 2.
 */
#include "client/galaxy/territory/MapLineWidth.h"

#include "client/galaxy/GalaxyMain.h"

float MapLineWidth(float mapUnits) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || !galaxy->currPlayerPos) return mapUnits;
    const int map = galaxy->currPlayerPos->map_id;
    constexpr float kSpan = 100;
    const float world = (galaxy->CoordToPos(map, kSpan, 0) - galaxy->CoordToPos(map, 0, 0)).Length();
    return world > 0 ? mapUnits * world / kSpan : mapUnits;
}
