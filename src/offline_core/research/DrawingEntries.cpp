/*
 * Answers the client's calls about blueprints by passing them to the Blueprints domain and the
 * drawing table. Questions run inside Guard and answer at once through return values, out
 * parameters or a callback. The four calls that change something go through Request, which takes
 * the domain's Result and the client's callback.
 */
#include <algorithm>

#include "core_api/Drawing.h"
#include "offline_core/Rows.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/home/Buildings.h"
#include "offline_core/research/Blueprints.h"
#include "offline_core/research/Research.h"

using namespace offline;

// The callback receives a flat list in which row and state alternate, so two numbers describe one
// group.
core_api::Bool core_api::GamePlayer_GetDrawingTechList(int drawingType, OnResultCallBack_Intpoint callback) {
    return Guard([&]() -> Bool {
        CallWithList(callback, The<Blueprints>().List(drawingType));
        return true;
    });
}

int core_api::GamePlayer_GetDrawingTechInfoCount() {
    return Guard([&] { return static_cast<int>(The<Blueprints>().Held().size()); });
}

// The index is a position in the held list, not a drawing id; outside the list the answer is null.
const DrawingTechInfo* core_api::GamePlayer_GetDrawingTechInfoByIndex(int index) {
    return Guard([&]() -> const DrawingTechInfo* {
        const std::vector<Blueprint>& held = The<Blueprints>().Held();
        if (index < 0 || index >= std::ssize(held)) return nullptr;
        // The record holds the row id in 16 bits, so ids must stay below 65536.
        return Lend(DrawingTechInfo{static_cast<uint16_t>(held[index].row)});
    });
}

// Reads the table alone, whether or not the player holds the drawing.
const DrawingData* core_api::GamePlayer_GetDrawingDataByID(int id) {
    return drawingTable.Find(id);
}

// Answers for the level asked, not the level held: with 103 held, 101 gives row 101, while 104
// gives null.
const DrawingData* core_api::GamePlayer_GetDrawingTechInfo(int id) {
    return Guard([&] { return The<Blueprints>().Has(id) ? drawingTable.Find(id) : nullptr; });
}

core_api::Bool core_api::GamePlayer_IsCanResearchDrawing(int id, Bool byRuby, int* result) {
    return Guard([&]() -> Bool {
        const Result checked = The<Blueprints>().CheckResearch(id, byRuby);
        // The exact reason goes out through the pointer; the return value only tells success from
        // refusal.
        Store(result, checked);
        return checked == kSuccess;
    });
}

core_api::Bool core_api::GamePlayer_IsCanResearchDrawingByBuild(int id, OnRespNotifyCallBack_Array callback) {
    return Guard([&]() -> Bool {
        const DrawingData* row = drawingTable.Find(id);
        // An unknown id ends here without reaching the callback, as in the two calls below.
        return row && ReportMissing(callback, The<Buildings>().Missing(row->m_FrontBuildID));
    });
}

core_api::Bool core_api::GamePlayer_IsCanResearchDrawingByTech(int id, OnRespNotifyCallBack_Array callback) {
    return Guard([&]() -> Bool {
        const DrawingData* row = drawingTable.Find(id);
        return row && ReportMissing(callback, The<Research>().Missing(row->m_FrontTechID));
    });
}

core_api::Bool core_api::GamePlayer_IsCanResearchDrawingByDrawing(int id, OnRespNotifyCallBack_Array callback) {
    return Guard([&]() -> Bool {
        const DrawingData* row = drawingTable.Find(id);
        return row && ReportMissing(callback, The<Blueprints>().Missing(row->m_FrontDrawID));
    });
}

core_api::Bool core_api::GamePlayer_GetDrawingRes(int id, int capacity, int* count, int* types, int* amounts) {
    return Guard([&]() -> Bool {
        CopyOut(The<Blueprints>().ResearchStep(id).cost, capacity, count, types, amounts);
        // Tells an unknown id from a known row whose cost is empty, since both copy out an empty
        // list.
        return drawingTable.Find(id) != nullptr;
    });
}

// Unlike GamePlayer_GetDrawingRes, this returns false for an empty cost, so it is false at the top
// quality as well as for an unknown id.
core_api::Bool core_api::GamePlayer_GetUpQualityRes(int id, int capacity, int* count, int* types, int* amounts) {
    return Guard([&]() -> Bool {
        const Goods cost = The<Blueprints>().QualityStep(id).cost;
        CopyOut(cost, capacity, count, types, amounts);
        return !cost.empty();
    });
}

int core_api::GamePlayer_GetDrawingTechResearchTime(int id) {
    return Guard([&] { return The<Blueprints>().ResearchStep(id).seconds; });
}

int core_api::GamePlayer_GetDrawingTechUpQualityTime(int id) {
    return Guard([&] { return The<Blueprints>().QualityStep(id).seconds; });
}

// Prices the whole step afresh, even if a job for it is already under way.
int core_api::GamePlayer_GetDrawingTechResearchSpeedDoneCost(int id) {
    return Guard([&] { return The<Blueprints>().ResearchStep(id).Credits(); });
}

int core_api::GamePlayer_GetDrawingTechUpQualitySpeedDoneCost(int id) {
    return Guard([&] { return The<Blueprints>().QualityStep(id).Credits(); });
}

core_api::Bool core_api::GamePlayer_IsQualityTop(int id) {
    return Guard([&] { return The<Blueprints>().IsQualityTop(id); });
}

// The lambda copies its arguments, so it does not depend on this call's stack. StartResearch
// repeats the checks itself, so the client need not have asked beforehand.
core_api::Bool core_api::GamePlayer_DrawingTechResearch(int id, Bool isCredit, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Blueprints>().StartResearch(id, isCredit); });
}

core_api::Bool core_api::GamePlayer_DrawingTechUpQuality(int id, Bool isCredit, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Blueprints>().RaiseQuality(id, isCredit); });
}

// A level job and a quality job can carry the same drawing id; this call looks only in the level
// queue, the one below only in the quality queue.
core_api::Bool core_api::GamePlayer_CanelDrawingTechResearch(int id, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Blueprints>().CancelResearch(id); });
}

core_api::Bool core_api::GamePlayer_CanelDrawingTechUpQuality(int id, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Blueprints>().CancelRaise(id); });
}
