/*
 * Declares the entries that list the player's station slots, by index or slot id, and gather from
 * them, answering through a callback.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/HomeRecords.h"

namespace core_api {
CORE_ENTRY(int, GamePlayer_GetStationCount);
CORE_ENTRY(const SequenceData*, GamePlayer_GetStationSlotInfoByIndex, int index);
CORE_ENTRY(const SequenceData*, GamePlayer_GetStationSlotInfo, int slotId);
CORE_ENTRY(Bool, GamePlayer_GatherStation, int area, int slot, Bool gratherAll,
           OnRespNotifyCallBack_3IntArray callback);

}  // namespace core_api
