/*
 * Turns the client's calls about timed jobs into calls on the Queues domain. Lookups copy a job
 * into a lent SequenceData record, orders go through Request with the callback that takes their
 * result, and the last three calls register the client's listeners. Job state stays in the domain,
 * so nothing is remembered here.
 */
#include "core_api/Sequence.h"
#include "offline_core/fleet/Shipyard.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/home/Layout.h"
#include "offline_core/player/Queues.h"

using namespace offline;

namespace {

// A null job gives a null record, so both lookups below can pass on what First or Find returned.
// The cast to 16 bits loses nothing, as job ids have that size.
const SequenceData* LendJob(const Job* job) {
    if (!job) return nullptr;
    return Lend(SequenceData{.id = static_cast<uint16_t>(job->id),
                             .value = static_cast<uint32_t>(job->value),
                             .time = static_cast<uint32_t>(job->end),
                             .total_time = job->duration});
}

}  // namespace

const SequenceData* core_api::GamePlayer_GetSequenceData(int type) {
    return LendJob(The<Queues>().First(type));
}

const SequenceData* core_api::GamePlayer_GetSequenceDataByID(int type, int id) {
    return LendJob(The<Queues>().Find(type, id));
}

void core_api::GamePlayer_GetBuildAreaIDandSlotIndex(int id, int* type, int* area, int* slot) {
    const Plot plot = PlotOfJob(id);
    // An id found in neither queue is reported as kBuildQueue too, so the type does not prove that
    // the job exists.
    Store(type, The<Queues>().Find(kSecondBuildQueue, id) ? kSecondBuildQueue : kBuildQueue);
    Store(area, plot.area);
    Store(slot, plot.slot);
}

int core_api::GamePlayer_GetSequenceSpeedDoneCost(int type, int id) {
    return Guard([&] { return The<Queues>().FinishPrice(type, id); });
}

core_api::Bool core_api::GamePlayer_SequenceSpeedDone(int type, int id, OnRespNotifyCallBack_Int answer) {
    return Request(answer, [=] { return The<Queues>().FinishForCredits(type, id); });
}

core_api::Bool core_api::GamePlayer_SequenceFreeDone(int type, OnRespNotifyCallBack_Int answer) {
    return Request(answer, [=] { return The<Queues>().FinishFree(type); });
}

core_api::Bool core_api::GamePlayer_UseSpeedItem(int type, int id, int itemId, int count,
                                                 OnRespNotifyCallBack_Int2 answer) {
    // The item id goes back with the result, which is why the answer needs a lambda of its own.
    return Request([=] { return The<Queues>().UseSpeedUpItem(type, id, itemId, count); },
                   [=](Result result) { Call(answer, result, itemId); });
}

void core_api::GamePlayer_RegistSequenceChangeNotify(OnRespNotifyCallBack_Int2 changed) {
    The<Queues>().changed.Register(changed);
}

void core_api::GamePlayer_RegistSequenceCompleteNotify(OnRespNotifyCallBack_Array completed) {
    The<Queues>().completed.Register(completed);
}

void core_api::GamePlayer_RegistShipFixCompleteNotify(OnRespNotifyCallBack_Int2 repaired) {
    The<Shipyard>().repaired.Register(repaired);
}
