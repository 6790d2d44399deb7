/*
 * Passes hunter event calls to the core and gathers its pointer outputs into references or a
 * struct. It keeps no state of its own, so each answer is the core's current one.
 */
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "core_api/MapEvents.h"

REGISTER_FACADE(SysPluginHunter, Hunter);

void SysPluginHunter::InitGamePlayer() {
    SetUps<SysPluginHunter>()();
}

int16_t SysPluginHunter::GetPlayerHunterMapId() {
    return core_api::GamePlayer_GetPlayerHunterMapId();
}

// SysPluginGalaxy::GetMapSettingData uses this id as its ceiling.
int16_t SysPluginHunter::GetHunterSysMapId() {
    return core_api::GamePlayer_GetHunterSysMapId();
}

void SysPluginHunter::RegistResHunterMapId(OnRespNotifyCallBack_Int3 callback) {
    core_api::GamePlayer_RegistResHunterMapId(callback);
}

void SysPluginHunter::CheckPlayerHunterMapStatus() {
    core_api::GamePlayer_CheckPlayerHunterMapStatus();
}

void SysPluginHunter::GetHunterMatchTime(int& secondsLeft, int& seconds) {
    // Cleared first, so both read 0 if the core writes nothing.
    secondsLeft = 0;
    seconds = 0;
    core_api::GamePlayer_GetHunterMatchTime(&secondsLeft, &seconds);
}

SysPluginHunter::MatchTally SysPluginHunter::GetHunterMatchTally() {
    MatchTally tally;
    // The core fills the four counts through pointers, and its return value becomes `over`.
    tally.over = core_api::GamePlayer_GetHunterMatchTally(&tally.score, &tally.gems, &tally.alive, &tally.fallen);
    return tally;
}

bool SysPluginHunter::CancelHunter() {
    return core_api::GamePlayer_CancelHunter();
}
