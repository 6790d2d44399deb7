/*
 * Passes the core's notice of changed warnings on to one upcall, and reads the warnings themselves
 * from the core on request.
 */
#include "client/core_bridge/facades/galaxy/SysPluginEarlyWaring.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "core_api/MapEvents.h"

REGISTER_FACADE(SysPluginEarlyWaring, EarlyWaring);

void SysPluginEarlyWaring::InitGamePlayer() {
    core_api::GamePlayer_RegistRespNotifyEarLyWarning(CoreCallback<&OnEarlyWarningNotify>);
}

Upcall<void()>& SysPluginEarlyWaring::WarningsChanged() {
    // Built on first use, so code that fills it while the library loads finds it ready, whatever
    // the initialization order.
    static Upcall<void()> changed;
    return changed;
}

void SysPluginEarlyWaring::OnEarlyWarningNotify() {
    WarningsChanged()();
}

int SysPluginEarlyWaring::GetEarLyWarningCount() {
    return core_api::GamePlayer_GetEarLyWarningCount();
}

Maybe<EarlyWarningInfo> SysPluginEarlyWaring::GetEarlyWarningInfoByIndex(int index) {
    return CopyRecord(core_api::GamePlayer_GetEarLyWarningInfoByIndex(index));
}
