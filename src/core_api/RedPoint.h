#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/enums/RedpointType.h"

namespace core_api {

CORE_ENTRY(void, GamePlayer_SetRedpointByIndex, int type, int count);
CORE_ENTRY(int, GamePlayer_GetRedpointCount, int type);
CORE_ENTRY(int, GamePlayer_GetMailRedpointCount);
CORE_ENTRY(void, GamePlayer_ClearRedpointByIndex, int type, int group, int id);
CORE_ENTRY(void, GamePlayer_RegistRedpointSyncNotify, OnRedpointSyncCallBack notify);
CORE_ENTRY(int, GamePlayer_GetRedpointByTypeCount, int type);
/// The buffers hold two keys and one type for each point that the entry above counts.
CORE_ENTRY(void, GamePlayer_GetRedpointByType, int type, int* keyCount, int* keys, int* types);

CORE_ENTRY(Bool, GamePlayer_GetResearchTechValid);
CORE_ENTRY(Bool, GamePlayer_GetResearchStationTechValid);
CORE_ENTRY(Bool, GamePlayer_GetResearchDrawingTechValid, int type);

}  // namespace core_api
