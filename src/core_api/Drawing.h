/*
 * Lists the drawings of a type, tells whether one can be researched and at what cost, and starts
 * or cancels the research or the rise in quality. Checks and costs return at once through a `Bool`
 * and out pointers, while the requests also take a callback for their answer.
 */
#pragma once

#include "core_api/Entry.h"
#include "core_api/records/TechRecords.h"

namespace core_api {

// Lists and rows
CORE_ENTRY(Bool, GamePlayer_GetDrawingTechList, int drawingType, OnResultCallBack_Intpoint callback);
// Takes no drawing type, unlike `GamePlayer_GetDrawingTechList`, and bounds the index of the entry
// below.
CORE_ENTRY(int, GamePlayer_GetDrawingTechInfoCount);
CORE_ENTRY(const DrawingTechInfo*, GamePlayer_GetDrawingTechInfoByIndex, int index);
CORE_ENTRY(const DrawingData*, GamePlayer_GetDrawingDataByID, int id);
CORE_ENTRY(const DrawingData*, GamePlayer_GetDrawingTechInfo, int id);

// Checks, costs and times
CORE_ENTRY(Bool, GamePlayer_IsCanResearchDrawing, int id, Bool byRuby, int* result);
// This and the next two narrow the question to buildings, techs or other drawings, and give their
// details as an array through the callback.
CORE_ENTRY(Bool, GamePlayer_IsCanResearchDrawingByBuild, int id, OnRespNotifyCallBack_Array callback);
CORE_ENTRY(Bool, GamePlayer_IsCanResearchDrawingByTech, int id, OnRespNotifyCallBack_Array callback);
CORE_ENTRY(Bool, GamePlayer_IsCanResearchDrawingByDrawing, int id, OnRespNotifyCallBack_Array callback);
// `types` and `amounts` run in parallel and need room for `capacity` ints each: with a capacity of
// 4, two buffers of 4. Read no further than `count`.
CORE_ENTRY(Bool, GamePlayer_GetDrawingRes, int id, int capacity, int* count, int* types, int* amounts);
CORE_ENTRY(Bool, GamePlayer_GetUpQualityRes, int id, int capacity, int* count, int* types, int* amounts);
CORE_ENTRY(int, GamePlayer_GetDrawingTechResearchTime, int id);
CORE_ENTRY(int, GamePlayer_GetDrawingTechUpQualityTime, int id);
CORE_ENTRY(int, GamePlayer_GetDrawingTechResearchSpeedDoneCost, int id);
CORE_ENTRY(int, GamePlayer_GetDrawingTechUpQualitySpeedDoneCost, int id);
CORE_ENTRY(Bool, GamePlayer_IsQualityTop, int id);

// Requests
CORE_ENTRY(Bool, GamePlayer_DrawingTechResearch, int id, Bool isCredit, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_DrawingTechUpQuality, int id, Bool isCredit, OnRespNotifyCallBack_Int callback);
// The name is also the key by which the core is searched, so its spelling must match the core's
// export letter for letter.
CORE_ENTRY(Bool, GamePlayer_CanelDrawingTechResearch, int id, OnRespNotifyCallBack_Int callback);
CORE_ENTRY(Bool, GamePlayer_CanelDrawingTechUpQuality, int id, OnRespNotifyCallBack_Int callback);

}  // namespace core_api
