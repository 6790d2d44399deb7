/*
 * Lets callers of core_api look at the resource stations and collect from them. The lookups run
 * inside Guard and lend out a record made from the job, or null when no job matches. Collecting
 * goes through RequestWith, whose Harvest is filled by Stations and then unpacked into the
 * callback.
 */
#include <algorithm>

#include "core_api/Station.h"
#include "offline_core/Rows.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/home/Layout.h"
#include "offline_core/home/Stations.h"

using namespace offline;

int core_api::GamePlayer_GetStationCount() {
    return Guard([&] { return static_cast<int>(The<Stations>().All().size()); });
}

const SequenceData* core_api::GamePlayer_GetStationSlotInfoByIndex(int index) {
    return Guard([&]() -> const SequenceData* {
        const std::vector<const Job*> all = The<Stations>().All();
        return index >= 0 && index < std::ssize(all) ? Lend(RecordOf(*all[index])) : nullptr;
    });
}

// Takes the station's job id, such as 60131, and not its slot in an area or its index in the list.
const SequenceData* core_api::GamePlayer_GetStationSlotInfo(int slotId) {
    return Guard([&]() -> const SequenceData* {
        const Job* station = The<Queues>().Find(kStationQueue, slotId);
        return station ? Lend(RecordOf(*station)) : nullptr;
    });
}

core_api::Bool core_api::GamePlayer_GatherStation(int area, int slot, Bool gratherAll,
                                                  OnRespNotifyCallBack_3IntArray callback) {
    return RequestWith<Harvest>(
        [=](Harvest& harvest) { return The<Stations>().Collect(PositionOf(area, slot), gratherAll, harvest); },
        [=](Result result, Harvest& harvest) {
            // The count is of ints, two for each station emptied: {60131, 250, 60132, 80} is sent
            // as 4.
            Call(callback, result, harvest.resource, static_cast<int>(harvest.pairs.size()), harvest.pairs.data());
        });
}
