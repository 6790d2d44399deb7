#include "client/settings/account/SysSettingAccountMgr.h"

#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"

SysSettingAccountMgr& SysSettingAccountMgr::Instance() {
    static SysSettingAccountMgr instance;
    return instance;
}

const SysSettingAccountInfo& SysSettingAccountMgr::GetAccountInfo() {
    using Platform = SysSettingEnum::AccountBindPlatform;
    using Status = SysSettingEnum::AccountBindStatus;
    SysSettingAccountInfo account{.VYXID = VYXSession::currentSession().getVYXId()};
    const VYXLoginType login = VYXGameSDK::instance ? VYXGameSDK::instance->LoginType() : VYXLoginType::NONE;
    switch (login) {
        case VYXLoginType::FACEBOOK: account.bindPlatform = Platform::FACEBOOK; break;
        case VYXLoginType::WECHAT: account.bindPlatform = Platform::WECHAT; break;
        case VYXLoginType::GOOGLE_PLAY: account.bindPlatform = Platform::GOOGLE; break;
        default: account.bindPlatform = Platform::GOOGLE; break;
    }
    const bool bound =
        login == VYXLoginType::FACEBOOK || login == VYXLoginType::WECHAT || login == VYXLoginType::GOOGLE_PLAY;
    account.bindStatus = bound ? Status::BINDING : Status::NON_BINDING;
    currAccount = account;
    return *currAccount;
}

std::string SysSettingAccountMgr::GetBindAccountPlatformSpriteName(SysSettingEnum::AccountBindPlatform platform) {
    switch (platform) {
        case SysSettingEnum::AccountBindPlatform::GOOGLE: return "icon_google";
        case SysSettingEnum::AccountBindPlatform::FACEBOOK: return "icon_Fb";
        case SysSettingEnum::AccountBindPlatform::WECHAT: return "icon_wechat";
        case SysSettingEnum::AccountBindPlatform::GAMECENTER: return "icon_gamecenter";
        default: return {};
    }
}
