#pragma once

#include <array>
#include <string>

#include "platform/base/Maybe.h"

/// The enumerations of the settings' account records.
struct SysSettingEnum {
    enum class OperatingSystem { ANDROID, IOS };
    enum class ReleaseArea { GLOBAL, CHINA };
    enum class AccountBindPlatform { NULL_, GOOGLE, FACEBOOK, WECHAT, GAMECENTER, MAX };
    enum class AccountBindStatus { NON_BINDING, BINDING };
    enum class PlatformWindow {
        NULL_,
        MAIN_INFO,
        GOOGLE_SWITCH,
        GOOGLE_BIND_CHECK,
        GOOGLE_LOGIN_CHECK,
        FACEBOOK_SWITCH,
        FACEBOOK_BIND,
        FACEBOOK_LOGIN,
        FACEBOOK_LOGIN_CHECK,
        PLATFORM_SWITCH,
        WECHAT_SWITCH,
        WECHAT_BIND,
        WECHAT_LOGIN,
        WECHAT_LOGIN_CHECK,
        SUCCESS_SWITCH,
        MAX
    };
};

/// The account as the settings show it: where the game runs, the user id, and the platform it is bound to.
struct SysSettingAccountInfo {
    SysSettingEnum::OperatingSystem gameOS = SysSettingEnum::OperatingSystem::ANDROID;
    SysSettingEnum::ReleaseArea releaseArea = SysSettingEnum::ReleaseArea::GLOBAL;
    std::string VYXID;
    SysSettingEnum::AccountBindStatus bindStatus = SysSettingEnum::AccountBindStatus::NON_BINDING;
    SysSettingEnum::AccountBindPlatform bindPlatform = SysSettingEnum::AccountBindPlatform::NULL_;
    std::string UID;
    bool hasReward = false;
};

/// Keeps the account record of the settings, built afresh from the SDK's session whenever a page asks.
class SysSettingAccountMgr {
public:
    struct WindowCtrl {
        SysSettingEnum::PlatformWindow preWindow = SysSettingEnum::PlatformWindow::NULL_;
        SysSettingEnum::PlatformWindow currWindow = SysSettingEnum::PlatformWindow::NULL_;
        SysSettingEnum::PlatformWindow nextWindow = SysSettingEnum::PlatformWindow::NULL_;
    };

    static SysSettingAccountMgr& Instance();

    /// A new record from the session's user id and login type, which becomes the current one.
    const SysSettingAccountInfo& GetAccountInfo();
    static std::string GetBindAccountPlatformSpriteName(SysSettingEnum::AccountBindPlatform platform);

    Maybe<SysSettingAccountInfo> currAccount;
    SysSettingEnum::PlatformWindow currWindow = SysSettingEnum::PlatformWindow::MAIN_INFO;
    std::array<Maybe<WindowCtrl>, static_cast<size_t>(SysSettingEnum::PlatformWindow::MAX)> windows;
};
