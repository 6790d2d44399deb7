#include "client/core_bridge/facades/galaxy/SysPluginEarlyWaring.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/home/warnings/EarlyWarningMgr.h"
#include "core_api/MapEvents.h"

REGISTER_FACADE(SysPluginEarlyWaring, EarlyWaring);

void SysPluginEarlyWaring::InitGamePlayer() {
    core_api::GamePlayer_RegistRespNotifyEarLyWarning(CoreCallback<&OnEarlyWarningNotify>);
}

void SysPluginEarlyWaring::OnEarlyWarningNotify() {
    EarlyWarningMgr::Instance()->UpdateEarlyWarning();
}

int SysPluginEarlyWaring::GetEarLyWarningCount() {
    return core_api::GamePlayer_GetEarLyWarningCount();
}

Maybe<EarlyWarningInfo> SysPluginEarlyWaring::GetEarlyWarningInfoByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetEarLyWarningInfoByIndex(index));
}
