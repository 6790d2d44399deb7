#include "client/shop/vip/VIPManager.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/lord/LevelUpAnimManager.h"
#include "client/shop/stores/SV_Crest_VIP_Store.h"
#include "client/shop/vip/UI_VIPInfo.h"

namespace {

constexpr int kAnnouncementDepth = 50000;

}  // namespace

VIPManager& VIPManager::Instance() {
    static VIPManager manager;
    return manager;
}

void VIPManager::SetUp() {
    SysPluginVip::RegistVipLvUpNotify(CoreCallback<&VIPManager::OnVipLvUpNotify_>);
}

int VIPManager::MaxLv() const {
    // Levels count from 0.
    return SysPluginVip::GetVIPDataCount() - 1;
}

void VIPManager::OnVipLvUpNotify_() {
    uint16_t level = 0;
    uint32_t maxExp = 0, currExp = 0, loginDays = 0, freePoint = 0, countDown = 0;
    bool hasFreePoint = false;
    SysPluginVip::GetVipInfo(level, maxExp, currExp, loginDays, freePoint, hasFreePoint, countDown);
    LevelUpAnimManager::Instance().ShowVIPLevelUpAnim(level, kAnnouncementDepth);
    if (UI_VIPInfo::instance) UI_VIPInfo::instance->Reflash(level);
    if (SV_Crest_VIP_Store::instance) SV_Crest_VIP_Store::instance->Refresh();
}
