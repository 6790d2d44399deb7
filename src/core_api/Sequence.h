#pragma once

#include "core_api/Entry.h"
#include "core_api/records/HomeRecords.h"

// The player's queues. A type is a `SequenceType::Type`.

namespace core_api {

CORE_ENTRY(const SequenceData*, GamePlayer_GetSequenceData, int type);
CORE_ENTRY(const SequenceData*, GamePlayer_GetSequenceDataByID, int type, int id);
CORE_ENTRY(void, GamePlayer_GetBuildAreaIDandSlotIndex, int id, int* type, int* area, int* slot);
CORE_ENTRY(int, GamePlayer_GetSequenceSpeedDoneCost, int type, int id);
CORE_ENTRY(Bool, GamePlayer_SequenceSpeedDone, int type, int id, OnRespNotifyCallBack_Int answer);
CORE_ENTRY(Bool, GamePlayer_SequenceFreeDone, int type, OnRespNotifyCallBack_Int answer);
/// Answers with the result and the item.
CORE_ENTRY(Bool, GamePlayer_UseSpeedItem, int type, int id, int itemId, int count, OnRespNotifyCallBack_Int2 answer);

/// Type, id.
CORE_ENTRY(void, GamePlayer_RegistSequenceChangeNotify, OnRespNotifyCallBack_Int2 changed);
/// Triples of type, id and value.
CORE_ENTRY(void, GamePlayer_RegistSequenceCompleteNotify, OnRespNotifyCallBack_Array completed);
/// Queue id, ships repaired.
CORE_ENTRY(void, GamePlayer_RegistShipFixCompleteNotify, OnRespNotifyCallBack_Int2 repaired);

/// These three carry the id of one of the player's marches.
CORE_ENTRY(void, GamePlayer_RegistMarchChangeNotify, OnRespNotifyCallBack_Int64 changed);
CORE_ENTRY(void, GamePlayer_RegistMarchRemoveNotify, OnRespNotifyCallBack_Int64 removed);
CORE_ENTRY(void, GamePlayer_RegistMarchRemoveDoneNotify, OnRespNotifyCallBack_Int64 removalDone);

}  // namespace core_api
