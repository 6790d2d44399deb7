/*
 * Carries the core's reports of experience and combat points to the single listeners that the
 * facade holds. The static callbacks reach it through SysPlugin::instance, so the hub must exist
 * whenever the core reports.
 */
#include "client/core_bridge/facades/player/SysPluginLord.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/ui/widgets/portraits/UI_UserHeadMgr.h"

REGISTER_FACADE(SysPluginLord, Lord);

void SysPluginLord::InitGamePlayer() {
    core_api::GamePlayer_RegistLordAddExp(CoreCallback<&UpdateLordExp>);
    core_api::GamePlayer_RegistCombatPointChange(CoreCallback<&_CallBack_UpdatePlayerInfo>);
    UI_UserHeadMgr::Instance().SetUp();
    SetUps<SysPluginLord>()();
}

void SysPluginLord::UpdateLordExp(int addValue, int status) {
    SysPluginLord& lord = *SysPlugin::instance->Lord;
    lord._RegistLordAddExpCallback(addValue, status);
    // A level-up reaches both listeners, experience first: (50, 1) calls both, (50, 0) only the
    // first.
    if (status != 0) lord._RegistLordLevelUpCallback(addValue, status);
}

void SysPluginLord::_CallBack_UpdatePlayerInfo(int value) {
    SysPlugin::instance->Lord->_CombatPointChangeCallback(value);
}
