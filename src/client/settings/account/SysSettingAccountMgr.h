#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/scene/Node.h"

namespace ui {
class Label;
class Sprite;
class Table;
}  // namespace ui
class SingleLineButton;

/// The enumerations of the settings' account records.
struct SysSettingEnum {
    enum class OperatingSystem { ANDROID, IOS };
    enum class ReleaseArea { GLOBAL, CHINA };
    enum class AccountBindPlatform { NULL_, GOOGLE, FACEBOOK, WECHAT, GAMECENTER, MAX };
    enum class AccountBindStatus { NON_BINDING, BINDING };
    enum class MainInfoBtn { DEFAULT_BIND, CROSS_DEVICE, CHANGE_ACCOUNT, REAL_NAME_AUTH, LOGOUT, MAX };
    enum class AccountInfoUI { MAIN_INFO, PLATFORM_INFO };
    enum class PlatformInfoBtn {
        VYXID_INFO,
        BIND_INFO,
        DEVICE_LOGIN,
        GOOGLE_LOGIN,
        GOOGLE_BIND_CHECK,
        GOOGLE_LOGIN_CHECK,
        FACEBOOK,
        FACEBOOK_BINDING,
        FACEBOOK_LOGINING,
        FACEBOOK_BIND,
        FACEBOOK_LOGIN,
        FACEBOOK_LOGIN_CHECK,
        WECHAT,
        WECHAT_BINDING,
        WECHAT_LOGINING,
        WECHAT_BIND,
        WECHAT_LOGIN,
        WECHAT_LOGIN_CHECK,
        SUCCESS_SWITCH,
        MAX
    };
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
    /// Played through the device's own login, not through the platform it is bound to: there is no platform session
    /// to log out of.
    bool deviceLogin = false;
    /// The other platforms the account is bound to, with the id of its account on each.
    std::vector<std::pair<SysSettingEnum::AccountBindPlatform, std::string>> moreBindings;

    /// Whether the account is bound to `platform`, first or later.
    bool BoundTo(SysSettingEnum::AccountBindPlatform platform) const {
        if (bindStatus == SysSettingEnum::AccountBindStatus::BINDING && bindPlatform == platform) return true;
        return std::ranges::any_of(moreBindings, [platform](const auto& binding) { return binding.first == platform; });
    }
};

/// Keeps the account record of the settings, built afresh from the SDK's session and the
/// account's profile whenever a page asks, so that it shows what the account page shows.
class SysSettingAccountMgr {
public:
    struct WindowCtrl {
        SysSettingEnum::PlatformWindow preWindow = SysSettingEnum::PlatformWindow::NULL_;
        SysSettingEnum::PlatformWindow currWindow = SysSettingEnum::PlatformWindow::NULL_;
        SysSettingEnum::PlatformWindow nextWindow = SysSettingEnum::PlatformWindow::NULL_;
    };

    /// The widgets of one button or block of the account window's pages; each is set only where the page has it.
    struct ButtonGroup {
        Ref<Node> rootObj, btnObj;
        Ref<SingleLineButton> btnCS;
        Ref<ui::Sprite> btnImg, btnIcon;
        Ref<ui::Label> btnLabel, descriptionLabel;
        Ref<ui::Table> vyxIDTable;
        Ref<ui::Label> vyxIDLabel, bindStatusLabel;
        Ref<ui::Table> bindInfoTable;
        Ref<ui::Sprite> bindInfoIcon;
        Ref<ui::Label> uidLabel;
        Ref<Node> yesBtnObj;
        Ref<ui::Label> yesBtnLabel;
        Ref<Node> noBtnObj;
        Ref<ui::Label> noBtnLabel;
    };

    static SysSettingAccountMgr& Instance();

    /// A new record from the session's user id and the platforms the profile has bound, which becomes the current one.
    const SysSettingAccountInfo& GetAccountInfo();
    static std::string GetBindAccountPlatformSpriteName(SysSettingEnum::AccountBindPlatform platform);

    Maybe<SysSettingAccountInfo> currAccount;
    SysSettingEnum::PlatformWindow currWindow = SysSettingEnum::PlatformWindow::MAIN_INFO;
    /// The page history, by page; a page's slot is made when it is first shown. Empty until a window gives one.
    std::vector<Maybe<WindowCtrl>> windows;
};
