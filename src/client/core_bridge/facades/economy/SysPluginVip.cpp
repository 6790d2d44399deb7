/*
 * Works out how long a job lies beyond its free finish, and reshapes the core's VIP answers for
 * callers that want less than the core gives.
 */
#include "client/core_bridge/facades/economy/SysPluginVip.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"

REGISTER_FACADE(SysPluginVip, VIP);

void SysPluginVip::InitGamePlayer() {
    SetUps<SysPluginVip>()();
}

int SysPluginVip::GetVIPFreeLastWaitingTime(int type, int sequenceID) {
    constexpr int kNotFree = 1;
    const bool isBuilding = type == SequenceType::BUILD || type == SequenceType::BUILD2;
    if (!isBuilding && type != SequenceType::TECH) return kNotFree;
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceDataByID(type, sequenceID);
    if (!job) return kNotFree;
    const int64_t left = int64_t{job->time} - SysPlugin::CurrentTime();
    // A job past its end would otherwise give a negative answer, which means that it can be
    // finished for nothing.
    if (left < 0) return kNotFree;
    const int allowance = isBuilding ? SysPluginHome::GetBuildFreeTime() : SysPluginTech::GetTechResearchFreeTime();
    // With 400 seconds left and an allowance of 300 this gives 100; with 200 left it gives -100,
    // so the finish is free.
    return static_cast<int>(left - allowance);
}

void SysPluginVip::GetVIPUseItemList(int& out_size, std::vector<int>& RewardList) {
    OutList items(out_size);
    // Overwrites `out_size`, hence the buffer is made from it first.
    core_api::GamePlayer_GetVIPUseItemList(&out_size, items.Data());
    RewardList = items.Take(out_size);
}

bool SysPluginVip::HasFreePoints() {
    uint16_t level = 0;
    uint32_t unused = 0;
    bool waiting = false;
    GetVipInfo(level, unused, unused, unused, unused, waiting, unused);
    return waiting;
}

bool SysPluginVip::IsCanVIPReward() {
    int unused = 0;
    return IsCanVIPReward(unused, unused);
}
