/*
 * Asks the core for the VIP store's status at the player's set-up; each answer is kept in the
 * facade before the hook runs, so the hook's code can read the new status.
 */
#include "client/core_bridge/facades/economy/SysPluginShop.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"

REGISTER_FACADE(SysPluginShop, Shop);

void SysPluginShop::InitGamePlayer() {
    GetVIPStoreStatus();
}

bool SysPluginShop::GetVIPStoreStatus() {
    return core_api::GamePlayer_OperateVipStore(CoreCallback<&OnRecvVIPStoreClose>);
}

Upcall<void()>& SysPluginShop::VipStoreClosed() {
    static Upcall<void()> closed;
    return closed;
}

void SysPluginShop::OnRecvVIPStoreClose(int status) {
    if (!SysPlugin::instance) return;
    Instance()->StoreStatus_VIP = status;
    VipStoreClosed()();
}
