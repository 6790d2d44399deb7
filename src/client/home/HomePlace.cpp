/*
 * Turns a job or a build position into an area and a slot. Both start at 0, so a position that
 * names no place gives 0, 0, which is no valid place since counting starts at 1.
 */
#include "client/home/HomePlace.h"

#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"

HomePlace HomePlace::OfJob(int jobId) {
    HomePlace place;
    int seqType = 0;
    SysPluginSequence::GetBuildAreaIDandSlotIndex(jobId, seqType, place.area, place.slot);
    return place;
}

HomePlace HomePlace::OfPosition(int buildPosition) {
    HomePlace place;
    MyHome::BuildPosToArea(buildPosition, place.area, place.slot);
    return place;
}

bool HomePlace::IsBuilt() const {
    return !!SysPluginHome::GetBuildSlotInfo(area, slot);
}
