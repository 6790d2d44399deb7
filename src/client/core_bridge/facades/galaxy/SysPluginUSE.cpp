/*
 * Connects the core's USE notifications to the facade's events and fetches the matching records on
 * request. InitGamePlayer registers the static handlers, which reach the live facade through
 * SysPlugin::instance, so that instance must exist whenever the core notifies.
 */
#include "client/core_bridge/facades/galaxy/SysPluginUSE.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "core_api/MapEvents.h"

REGISTER_FACADE(SysPluginUSE, USE);

void SysPluginUSE::InitGamePlayer() {
    core_api::GamePlayer_RegistUSEInfoUpdate(CoreCallback<&OnUSEInfoUpdateNotify>);
    core_api::GamePlayer_RegistUSEMonsterList(CoreCallback<&OnUSEMonsterListNotify>);
    core_api::GamePlayer_RegistUSEMonsterUpdate(CoreCallback<&OnUSEMonsterUpdateNotify>);
}

// The order here is percent, status, group, gradation, while GetUSEInfo puts status last; all are
// ints, so a mix-up compiles.
void SysPluginUSE::OnUSEInfoUpdateNotify(int nPercent, int nStatus, int nGroup, int nGradation) {
    SysPlugin::instance->USE->USEInfoUpdateNotifyEvent(nPercent, nStatus, nGroup, nGradation);
}

void SysPluginUSE::OnUSEMonsterListNotify(int nType) {
    SysPlugin::instance->USE->USEMonsterListNotifyEvent(nType);
}

void SysPluginUSE::OnUSEMonsterUpdateNotify(int64_t nID, int64_t nShipNum) {
    SysPlugin::instance->USE->USEMonsterUpdateNotifyEvent(nID, nShipNum);
}

std::vector<int64_t> SysPluginUSE::GetUSEMonsterIDList() {
    constexpr int kFirstGuess = 200;
    OutList<int64_t> ids(kFirstGuess);
    int count = 0;
    core_api::GamePlayer_GetUSEMonsterIDList(ids.Capacity(), &count, ids.Data());
    // The first call also serves to learn the count. With 350 ids the list is fetched again at
    // capacity 350, and with 12 again at 12; exactly 200 already fits and is kept.
    if (count != kFirstGuess) {
        ids = OutList<int64_t>(count);
        core_api::GamePlayer_GetUSEMonsterIDList(ids.Capacity(), &count, ids.Data());
    }
    return ids.Take(count);
}

void SysPluginUSE::GetUSEInfo(int& nPercent, int& nGroup, int& nGradation, int& nStatus) {
    core_api::GamePlayer_GetUSEInfo(&nPercent, &nGroup, &nGradation, &nStatus);
}

Maybe<USEMonsterInfo> SysPluginUSE::GetUSEMonsterByID(int64_t nID) {
    return CopyRecord(core_api::GamePlayer_GetUSEMonsterByID(nID));
}

void SysPluginUSE::SendRequestUSEInfo() {
    core_api::GamePlayer_RequestUSEInfo();
}
