#include "client/core_bridge/facades/economy/SysPluginShop.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/shop/stores/SV_Crest_VIP_Store.h"

REGISTER_FACADE(SysPluginShop, Shop);

void SysPluginShop::InitGamePlayer() {
    GetVIPStoreStatus();
}

bool SysPluginShop::GetVIPStoreStatus() {
    return core_api::GamePlayer_OperateVipStore(CoreCallback<&OnRecvVIPStoreClose>);
}

void SysPluginShop::OnRecvVIPStoreClose(int status) {
    if (!SysPlugin::instance) return;
    Instance()->StoreStatus_VIP = status;
    if (!SV_Crest_VIP_Store::instance) return;
    Msg::Show(kVipStoreClosed);
    SV_Crest_VIP_Store::instance->CloseUI();
}
