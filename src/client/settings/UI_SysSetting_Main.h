#pragma once

#include <string_view>

#include "client/core_bridge/TextId.h"
#include "core_api/Callbacks.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
class Table;
}  // namespace ui
class UI_Community;
class UI_TitleController;

/// The settings that the HUD's settings button opens: a list of entries (account, agreements, service, live chat,
/// the universe, performance, language, the guide, help, basic settings, notifications, the forum, society and the
/// social links), and the notification, basic, help and society pages that take the list's place in the same window.
class UI_SysSetting_Main : public engine::Component {
public:
    enum class SettingPageStatus { Main, Notification, Basic, Help, Society };

    /// Loads the settings scene; the argument is not used.
    static void LoadSysSettingMainScene(int startDepth = 1001);
    /// The root of the loaded settings scene, under which its windows lie.
    static Ref<Node> RootObj() { return rootObj_; }

    void InitObj();
    void ShowSysSettingMain() { GetNode()->SetActive(true); }
    void HideSysSettingMain() { GetNode()->SetActive(false); }
    /// The social links of the current language, and the list from its start.
    void OpenStep02();
    SettingPageStatus CurrentStatus() const { return m_CurrentStatus; }

    void OnBtnBack();
    void ClickCloseBtn_();
    /// The universe's worlds, over which the settings hide until its back button; the performance window; the language
    /// picker. Both the list's rows and the basic page's open them.
    void OnClickUniverseButton_();
    void OnClickPerformanceButton_();
    void OnClickLanguageButton_();
    static void UpdatePushListCallback(int a, int array_size, const int* array);

    /// The rows that show the social link of a language, by its short name.
    struct SocialRows {
        bool facebook = false, vk = false, naverCafe = false, instagram = false;
    };
    static SocialRows SocialRowsOf(std::string_view language);

private:
    void OnFixedStep() override;
    void InitTitleCtrl_();
    void InitMainPage_();
    void Bind_(std::string_view icon, void (UI_SysSetting_Main::*tap)());
    void ShowRow_(std::string_view row, bool shown);
    void UpdateBtn();
    void OpenAgreement_(int index);
    static void SendPushList_();

    void OnBtn_AccountClick();
    void OnBtnPrivacy() { OpenAgreement_(0); }
    void OnBtnPrivacy02() { OpenAgreement_(1); }
    void OnBtnPrivacy03() { OpenAgreement_(2); }
    void OnBtnSubmitQuestion();
    void OnBtn_LiveClick();
    void OnBtnGameGuideClick();
    void OnBtnNoticeClick();
    void OnBtnHelpClick();
    void OnBtnBasicClick();
    void OnBtnSocietyClick();
    /// Shows a page in the list's place, under its own title, with the back button.
    void ShowPage_(SettingPageStatus status, const Ref<Node>& page, TextId title);
    void OnBtnForumClick();
    void OnBtnFacebookClick();
    void OnBtnOtherSiteClick();
    void Nothing_() {}

    static inline Ref<Node> rootObj_;
    Ref<UI_TitleController> titleCtrl_;
    Ref<Node> m_Panel;
    Ref<ui::Table> m_Grid;
    Ref<Node> m_Trans_Buttons;
    Ref<ui::Label> m_Lbl_Version, m_Lbl_RightsReserved, m_Lbl_Email;
    Ref<UI_Community> m_UI_Community;
    float m_ReposTime = 0.1f;
    Ref<Node> m_UIWebView_;
    std::string CurLanguage;
    Ref<Node> m_PushSetting, m_BasicPage, m_HelpPage, m_SocietyPage;
    Ref<Node> m_SysSettingMain;
    SettingPageStatus m_CurrentStatus = SettingPageStatus::Main;
    bool m_Bound = false;
};
