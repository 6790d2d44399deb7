#pragma once

#include <array>

#include <string>

#include "client/publisher_sdk/wrappers/VYXObject.h"
#include "client/settings/account/SysSettingAccountMgr.h"
#include "client/ui/foundation/TweenWindow.h"
#include "platform/base/Delegate.h"

namespace ui {
class Table;
}  // namespace ui
class WindowFrame;

/// The account window's main page: the user id, the account's default binding, and the buttons that the
/// account's platform, binding and release area call for.
class UI_BasicSetting_AccountWindow_MainInfo : public engine::Component {
public:
    using Request = Action<SysSettingEnum::PlatformWindow, bool>;

    static inline Ref<UI_BasicSetting_AccountWindow_MainInfo> Instance;

    void InitObj();
    /// Fills the page from the manager's current record and shows it.
    void SetUp();
    void ShowMainInfo(bool shown);
    void SetUpCurrWindow(SysSettingEnum::PlatformWindow window);
    void ShowButton(int number, bool shown, SysSettingEnum::AccountBindPlatform platform);

    void RegisterOnClickDefaultBind(Request request) { OnClickDefaultBind_ = std::move(request); }
    void RegisterOnClickCrossDevice(Request request) { OnClickCrossDevice_ = std::move(request); }
    void RegisterOnChangeAccount(Request request) { OnChangeAccount_ = std::move(request); }
    void RegisterOnClickLogout(Request request) { OnClickLogout_ = std::move(request); }
    void RegisterOnClickRealNameAuth(Action<> action) { OnClickRealNameAuth_ = std::move(action); }

private:
    void InitAccountInfo_();
    void InitButtons_();
    void ClearMainInfo();
    void DisableAccountButtons_();
    void SetUpVYXID_(const SysSettingAccountInfo& account);
    void SetUpDefaultBind_(const SysSettingAccountInfo& account);
    void SetUpReward_();
    void SetUpAccountButtons_(const SysSettingAccountInfo& account);

    void OnClickDefaultBindBtn_();
    void OnClickCrossDeviceButton_();
    void OnChangeAccountButton_();
    void OnClickRealNameAuthButton_();
    void OnClickLogoutButton_();

    Ref<Node> vyxIDObj_, defBindInfoObj_, rewardObj_, moreBindInfoObj_;
    Ref<ui::Table> vyxIDTable_, defBindInfoTable_, rewardTable_, buttonsTable_, moreBindInfoTable_;
    Ref<ui::Label> playerVYXIDLabel_, vyxIDStatusLabel_, defBindInfoUIDLabel_, defBindInfoStatusLabel_;
    Ref<ui::Label> moreBindInfoUIDLabel_, moreBindInfoStatusLabel_;
    Ref<ui::Label> rewardHintLabel_, rewardNumLabel_;
    Ref<ui::Sprite> defBindInfoIcon_, rewardIcon_, moreBindInfoIcon_;
    std::array<SysSettingAccountMgr::ButtonGroup, static_cast<size_t>(SysSettingEnum::MainInfoBtn::MAX)> btnGroup;
    Request OnClickDefaultBind_, OnClickCrossDevice_, OnChangeAccount_, OnClickLogout_;
    Action<> OnClickRealNameAuth_;
};

/// The account window's platform page: one step of binding or switching at a time, each step a set of the page's
/// button groups; the steps taken are recorded, so that the window's close button walks back along them.
class UI_BasicSetting_AccountWindow_PlatformInfo : public engine::Component {
public:
    static inline Ref<UI_BasicSetting_AccountWindow_PlatformInfo> Instance;

    void InitObj();
    void InitPlatformInfo_();
    void InitButtons_();
    void SetUp() {}
    void ShowWindow(SysSettingEnum::PlatformWindow window, bool back);
    void ShowPlatformInfo(bool shown);
    void ShowButton(int number, bool shown);

private:
    void DisableAccountButtons_();
    void SetUpWindowCtrl(SysSettingEnum::PlatformWindow previous, SysSettingEnum::PlatformWindow window);
    void SetUpCurrWindow(SysSettingEnum::PlatformWindow window);
    void SetUpVYXID_();
    void SetUpBindInfo_();
    void Forward(SysSettingEnum::PlatformWindow window);

    void OnClickSuccessSwitchBtn();
    static void OnBound(VYXException error, std::string userId);
    /// Leaves the platform page for the account page, filled afresh.
    static void BackToMainInfo();

    std::array<SysSettingAccountMgr::ButtonGroup, static_cast<size_t>(SysSettingEnum::PlatformInfoBtn::MAX)> btnGroup;
    Ref<ui::Table> platformInfoTable_;
};

/// The basic settings page's account window: the main page and the platform page of the current account record.
/// The close button and a tap beside the window go back a step, and from the main page close the window. The digit
/// keys 1 to 9 put testers' records on the main page.
class UI_BasicSetting_AccountWindow : public TweenWindow {
public:
    void InitObj();
    void SetUp() override;
    void OnClose() override;
    void OnClickCloseBtn_();
    static SysSettingAccountInfo TestAccountInfo(int number);

private:
    void OnFrame() override;
    void InitSysSettingAccountMgr_();
    void InitWindowCtrl_();
    void InitWindowFrame_();
    void InitInfo_();
    /// The back key takes the steps back that the close button takes, and so stays with the window until its last.
    void StackBackKey_();
    void OnBackKey_();

    Ref<WindowFrame> frame_;
    Ref<UI_BasicSetting_AccountWindow_MainInfo> mainInfo_;
    Ref<UI_BasicSetting_AccountWindow_PlatformInfo> platformInfo_;
};
