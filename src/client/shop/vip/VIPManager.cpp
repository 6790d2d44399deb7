#include "client/shop/vip/VIPManager.h"

#include <utility>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/lord/LevelUpAnimManager.h"
#include "client/shop/stores/SV_Crest_VIP_Store.h"
#include "client/shop/vip/UI_VIPInfo.h"
#include "core_api/enums/GameStateType.h"

namespace {

constexpr int kAnnouncementDepth = 50000;

}  // namespace

VIPManager& VIPManager::Instance() {
    static VIPManager manager;
    return manager;
}

void VIPManager::SetUp() {
    SysPluginVip::RegistVipLvUpNotify(CoreCallback<&VIPManager::OnVipLvUpNotify_>);
    m_Level = ReadLevel();
    // At the start the player's data is not in yet: the level is read again once it is.
    if (SysPlugin::instance) SysPlugin::instance->RegistGameStateChange(&VIPManager::OnGameState_);
}

void VIPManager::OnGameState_(int state) {
    if (state == GameStateType::RESP_DATA_END) Instance().m_Level = ReadLevel();
}

int VIPManager::ReadLevel() {
    uint16_t level = 0;
    uint32_t maxExp = 0, currExp = 0, loginDays = 0, freePoint = 0, countDown = 0;
    bool hasFreePoint = false;
    SysPluginVip::GetVipInfo(level, maxExp, currExp, loginDays, freePoint, hasFreePoint, countDown);
    return level;
}

int VIPManager::MaxLv() const {
    // Levels count from 0.
    return SysPluginVip::GetVIPDataCount() - 1;
}

void VIPManager::OnVipLvUpNotify_() {
    const int level = ReadLevel();
    // Points that carry the player over several levels at once bring the privileges of each level passed.
    const int before = std::exchange(Instance().m_Level, level);
    const int first = before >= 0 && before < level ? before + 1 : level;
    LevelUpAnimManager::Instance().ShowVIPLevelUpAnim(static_cast<uint16_t>(first), static_cast<uint16_t>(level),
                                                      kAnnouncementDepth);
    if (UI_VIPInfo::instance) UI_VIPInfo::instance->Reflash(level);
    if (SV_Crest_VIP_Store::instance) SV_Crest_VIP_Store::instance->Refresh();
}
