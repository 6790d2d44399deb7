/*
 * Passes questions and orders about the player's queues to the core and copies the records that
 * come back. InitGamePlayer ties the core's three queue notices to static receivers, which reach
 * the listeners through Instance. Only the search for a slot's building job puts several core
 * calls together.
 */
#include "client/core_bridge/SysPluginSequence.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "core_api/Sequence.h"

REGISTER_FACADE(SysPluginSequence, Sequence);

// The static Ref keeps the detached facade between calls, so that repeated calls without a hub
// share one node.
Ref<SysPluginSequence> SysPluginSequence::Instance() {
    if (SysPlugin::instance) return SysPlugin::instance->Sequence;
    static Ref<SysPluginSequence> detached;
    if (!detached) detached = Node::Create("SysPluginSequence")->AddComponent<SysPluginSequence>();
    return detached;
}

void SysPluginSequence::InitGamePlayer() {
    core_api::GamePlayer_RegistSequenceChangeNotify(CoreCallback<&OnRecvSeqChangeNotify>);
    core_api::GamePlayer_RegistSequenceCompleteNotify(CoreCallback<&OnRecvSeqCompleteNotify>);
    core_api::GamePlayer_RegistShipFixCompleteNotify(CoreCallback<&OnRecvShipFixCompleteNotify>);
}

Maybe<SequenceData> SysPluginSequence::GetSequenceData(int type) {
    return CopyRecord(core_api::GamePlayer_GetSequenceData(type));
}

Maybe<SequenceData> SysPluginSequence::GetSequenceDataByID(int type, int id) {
    return CopyRecord(core_api::GamePlayer_GetSequenceDataByID(type, id));
}

// Decodes the current job of each build queue into its area and slot and compares them. If BUILD
// is idle and the job of BUILD2 decodes to area 2, slot 5, a call for (2, 5) returns that job and
// sets `type` to BUILD2. Without a match the result is empty and `type` keeps the caller's value.
Maybe<SequenceData> SysPluginSequence::GetBuildSequenceData(int area, int slot, int& type) {
    for (const int queue : {SequenceType::BUILD, SequenceType::BUILD2}) {
        const Maybe<SequenceData> job = GetSequenceData(queue);
        if (!job) continue;
        int jobQueue = 0;
        int jobArea = 0;
        int jobSlot = 0;
        GetBuildAreaIDandSlotIndex(job->id, jobQueue, jobArea, jobSlot);
        if (jobArea == area && jobSlot == slot) {
            type = queue;
            return job;
        }
    }
    return {};
}

void SysPluginSequence::GetBuildAreaIDandSlotIndex(int id, int& type, int& area, int& slot) {
    core_api::GamePlayer_GetBuildAreaIDandSlotIndex(id, &type, &area, &slot);
}

int SysPluginSequence::GetSequenceSpeedDoneCost(int type, int id) {
    return core_api::GamePlayer_GetSequenceSpeedDoneCost(type, id);
}

bool SysPluginSequence::SequenceSpeedDone(int type, int id, OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_SequenceSpeedDone(type, id, callback);
}

bool SysPluginSequence::SequenceFreeDone(int type, OnRespNotifyCallBack_Int callback) {
    return core_api::GamePlayer_SequenceFreeDone(type, callback);
}
