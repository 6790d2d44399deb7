#pragma once

#include <string>

#include "client/publisher_sdk/wrappers/VYXAccountManagementGuideline.h"
#include "client/publisher_sdk/wrappers/VYXLogin.h"
#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class UITitleBgCtrl;
class UniversalButton;

/// One platform row of the account window: the platform, the name of the account bound there, or a bind link.
class DevicePlatform : public engine::Component {
public:
    /// The login type's name, by the rows' own column of names; empty for a type without a row.
    static std::string PlatformName(int type);

    void Setup(int type);
    void SetAcNameAndLink(const std::string& name, bool showLink);
    void OnLinkClick(Ref<Node> tapped);
    /// Binds the current account to a platform; `done` hears the platform's answer.
    static void BindTo(int type, VYXLogin::VYXLoginListener::Listener2 done);
    /// The platform's answer to a binding.
    static void OnBindFinished(VYXException error, std::string userId);
    int PlatformType() const { return m_PlatformType; }

private:
    Ref<ui::Label> m_Lbl_PlatformName, m_Lbl_AcName, m_Lbl_Link;
    Ref<ui::Sprite> m_Sp_Link;
    int m_PlatformType = 0;
};

/// One row of the switch panel, or of the login flow's account choice: a platform to log in with.
class SwitchLoginPlatform : public engine::Component {
public:
    static std::string GetPlatFormName(int type);

    void Setup(int type);
    bool Gray() const { return bGray; }
    void SetGray(bool gray);
    void OnBgClick(Ref<Node> tapped);

private:
    Ref<ui::Label> m_Lbl_Text;
    Ref<ui::Sprite> m_Icon;
    int m_PlatformType = 0;
    bool bGray = false;
};

/// The publisher account: its id, the platform the player logged in with, whether the device's guest belongs to it,
/// and the platforms it is bound to, with a bind link on each that is not. Its switch panel logs in with another
/// platform, after asking the player about the account found there, and restarts the game on it.
class AccountBindWindow : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    /// Loads the profile; the window shows once it has come.
    void OpenUI();
    void loadUser(VYXException error, VYXUserProfile profile);
    void UpdateAccount();
    void Reposition();
    void SetupDP_Btn(const Ref<DevicePlatform>& row);

    void OnChangeAcClick();
    /// Signs in with that platform. A tap that comes while a sign-in waits for its answer is ignored; the wait ends
    /// with the answer, with the question the answer asks, when the window closes, or after half a minute, which
    /// says that the service did not answer.
    static void DoVYXLogin(int type, bool gray);
    /// Signs in with that platform from elsewhere in the settings, asking about the account found there as the switch
    /// panel does; a sign-in that comes through starts the game again on that account.
    static void SignInWith(int type);
    static bool SignInUnderWay() { return s_SignInUnderWay; }
    static void CheckStateBox(std::string userId, VYXSDKConstant::AccountState state, VYXLoginType type,
                              VYXLogin::CheckStateReturn answer);
    static void OnLoginFinished(VYXException error, VYXSession session);

    bool IsSwitchPanelShown() const;

private:
    static inline bool s_SignInUnderWay = false;
    static inline double s_SignInAskedAt = 0;
    static void WaitForSignIn();

    void OnFixedStep() override;
    void BindAccountPanel();
    void BindSwitchPanel();
    void ShowRow(const Ref<DevicePlatform>& row, VYXLoginType type, const VYXUserProfile& profile, bool& bound);

    Ref<UITitleBgCtrl> m_TitleBg;
    Ref<Node> m_Obj_AcSetting, m_BG_Black01, m_BG_Black02;
    Ref<ui::Label> m_Lbl_VYX_ID, m_Lbl_LoginType;
    Ref<Node> m_Panel, m_Table, m_Panel02, m_Table02, m_Table02_Tmp;
    Ref<Node> m_SecurityLevel, m_BindHint, m_DeviceStatus;
    Ref<ui::Label> m_Lbl_LinkStatus;
    Ref<DevicePlatform> m_GameCenter, m_Google, m_Facebook, m_VyxPassport, m_Wechat;
    Ref<UniversalButton> m_Btn_ChangeAc;
    Ref<Node> m_Obj_SwitchAc;
    Ref<ui::Label> m_Lbl_VYX_ID_SwitchAc, m_Lbl_LoginType_SwitchAc, m_Lbl_Information_SwitchAc;
    Ref<Node> m_Panel_SwitchAc, m_Grid_SwitchAc;
    Ref<SwitchLoginPlatform> m_GameCenter_SwitchAc, m_Google_SwitchAc, m_Facebook_SwitchAc, m_VyxPassport_SwitchAc,
        m_Device_SwitchAc;
    float m_RePosTimer = 0;
};
