/*
 * Runs the settings scene: a grid of buttons as the main page, and sub-pages for notifications,
 * help, basic settings and society that take its place. LoadSysSettingMainScene loads the scene
 * and calls InitObj, which wires the title bar, then the grid and the pages, and keeps the panel
 * faint until OnFixedStep makes it opaque. ShowPage_ and OnBtnBack switch between the main page
 * and the sub-pages and share m_CurrentStatus, which also tells whether the push choices have to
 * be sent on leaving. Other buttons open windows, scenes or web pages and leave that status alone.
 */
#include "client/settings/UI_SysSetting_Main.h"

#include <array>

#include "client/content/PlayerPrefsManager.h"
#include "client/content/UIWebView.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/galaxy/map_events/UI_Universe_Page.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/settings/BasicSettingCtrl.h"
#include "client/settings/UI_BasicSetting.h"
#include "client/settings/UI_Community.h"
#include "client/settings/UI_PushSetting.h"
#include "client/settings/help/HelpSettingCtrl_GameGuide.h"
#include "client/settings/help/SettingPageParts.h"
#include "client/settings/help/UI_HelpSetting.h"
#include "client/settings/help/UI_SocietySetting.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_SysSetting_Main);

namespace {

constexpr TextId kTitle{200000005}, kNoticeTitle{200060006}, kVersion{200060001}, kRights{200060014};
constexpr TextId kEmail{200060013}, kHelpTitle{900454}, kBasicTitle{198000001}, kSocietyTitle{900453};
constexpr std::string_view kGrid = "SystemSetting/Buttons/Panel/Grid/";
// Doubles as the delay before the panel turns opaque: InitObj copies it into m_ReposTime.
constexpr float kHiddenAlpha = 0.1f;
constexpr int kAgreements = 3;
/// The system language value of English.
constexpr int kEnglish = 10;

// One button of the grid. The paths are relative to kGrid; a caption of 0 means that the label's
// text does not come from the text table.
struct Entry {
    std::string_view row, icon, label;
    TextId caption;
    void (UI_SysSetting_Main::*tap)();
};

void PlaySound() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

std::string VersionText() {
    return Format::Text(kVersion, std::string(engine::kApplicationVersion));
}

}  // namespace

// Works without a window: the one to use comes with the loaded scene. The first root that has the
// component becomes rootObj_ and is initialised; if none has it, the scene is unloaded again.
void UI_SysSetting_Main::LoadSysSettingMainScene(int) {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(
        Scene::Settings, nullptr, Action<Ref<engine::Scene>>::Ownerless([](Ref<engine::Scene> scene) {
            for (const Ref<Node>& root : scene->Roots()) {
                const Ref<UI_SysSetting_Main> window = root->GetComponent<UI_SysSetting_Main>();
                if (!window) continue;
                rootObj_ = root;
                return window->InitObj();
            }
            FlowMgr::instance->UnLoadScene(Scene::Settings);
        }));
}

// Codes are compared exactly. "KR" shows two rows and "JP" none, while "kr" in small letters would
// fall through to Facebook.
UI_SysSetting_Main::SocialRows UI_SysSetting_Main::SocialRowsOf(std::string_view language) {
    if (language == "KR") return {.naverCafe = true, .instagram = true};
    if (language == "ESP") return {.instagram = true};
    if (language == "RUS") return {.vk = true};
    if (language == "JP" || language == "CN" || language == "AE") return {};
    // Every other language, and a code that is none, counts as English.
    return {.facebook = true};
}

void UI_SysSetting_Main::InitObj() {
    InitTitleCtrl_();
    InitMainPage_();
    // m_Panel is found by InitMainPage_, so the fade can only be set after that call.
    if (m_Panel)
        if (const Ref<ui::Element> panel = m_Panel->GetComponent<ui::Element>()) panel->SetAlpha(kHiddenAlpha);
    m_ReposTime = kHiddenAlpha;
    // The main page has no page before it, so the back button stays off until ShowPage_ turns it
    // on.
    if (titleCtrl_) titleCtrl_->SetBackButtonEnable(false);
}

void UI_SysSetting_Main::InitTitleCtrl_() {
    if (!(titleCtrl_ = Find<UI_TitleController>("Top04"))) return;
    titleCtrl_->RegisterOnBack({this, &UI_SysSetting_Main::OnBtnBack});
    titleCtrl_->RegisterOnClose({this, &UI_SysSetting_Main::ClickCloseBtn_});
    titleCtrl_->SetUp(false);
    titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    titleCtrl_->SetActive(true);
}

// Puts the tap on the icon's node, not on the whole row; an icon that the scene lacks is passed
// over.
void UI_SysSetting_Main::Bind_(std::string_view icon, void (UI_SysSetting_Main::*tap)()) {
    if (const Ref<Node> target = GetNode()->Find(std::string(kGrid) + std::string(icon)))
        ui::Listen(target).click = {this, tap};
}

void UI_SysSetting_Main::ShowRow_(std::string_view row, bool shown) {
    ShowAt(GetNode(), std::string(kGrid) + std::string(row), shown);
}

void UI_SysSetting_Main::InitMainPage_() {
    // Read first, because OpenStep02 at the end chooses the social rows by it.
    CurLanguage = SysPlugin::Sys_GetLanguage();
    if (!m_SysSettingMain) m_SysSettingMain = GetNode()->Find("SystemSetting");
    if (!m_Trans_Buttons) m_Trans_Buttons = GetNode()->Find("SystemSetting/Buttons");
    FindOnce(m_Lbl_Version, GetNode(), "SystemSetting/Buttons/Text_Version");
    FindOnce(m_Lbl_RightsReserved, GetNode(), "SystemSetting/Buttons/Text_Vyx");
    FindOnce(m_Lbl_Email, GetNode(), "SystemSetting/Buttons/Text_Email");
    if (!m_Panel) m_Panel = GetNode()->Find("SystemSetting/Buttons/Panel");
    FindOnce(m_Grid, GetNode(), "SystemSetting/Buttons/Panel/Grid");
    SetTextIfPresent(m_Lbl_Version, VersionText());
    SetTextIfPresent(m_Lbl_RightsReserved, Format::GetTextData(kRights));
    SetTextIfPresent(m_Lbl_Email, Format::GetTextData(kEmail));

    using M = UI_SysSetting_Main;
    // Built once and shared by every window, since it holds only paths, text ids and member
    // pointers, which Bind_ ties to the current window.
    static const Entry entries[] = {
        {"Btn_Account", "Btn_Account/Icon_Account", "Btn_Account/Text_Account", 200060002, &M::OnBtn_AccountClick},
        {"Btn_Privacy", "Btn_Privacy/Icon_Privacy", "Btn_Privacy/Text_Privacy", 0, &M::OnBtnPrivacy},
        {"Btn_Privacy02", "Btn_Privacy02/Icon", "Btn_Privacy02/Text", 0, &M::OnBtnPrivacy02},
        {"Btn_Privacy03", "Btn_Privacy03/Icon", "Btn_Privacy03/Text", 0, &M::OnBtnPrivacy03},
        {"Btn_SubmitQuestion", "Btn_SubmitQuestion/Icon_SubmitQuestion", "Btn_SubmitQuestion/Text_SubmitQuestion",
         200990001, &M::OnBtnSubmitQuestion},
        {"Btn_CustomerService", "Btn_CustomerService/Icon_CustomerService", "Btn_CustomerService/Text_CustomerService",
         200990019, &M::OnBtn_LiveClick},
        {"Btn_GalaxyList", "Btn_GalaxyList/Icon_GalaxyList", "Btn_GalaxyList/Text_GalaxyList", 202010001,
         &M::OnClickUniverseButton_},
        {"Btn_Performance", "Btn_Performance/Icon_Performance", "Btn_Performance/Text_Performance", 200060005,
         &M::OnClickPerformanceButton_},
        {"Btn_Language", "Btn_Language/Icon_Language", "Btn_Language/Text_Language", 208000029,
         &M::OnClickLanguageButton_},
        {"Btn_GameGuide", "Btn_GameGuide/Icon_GameGuide", "Btn_GameGuide/Text_GameGuide", 200060008,
         &M::OnBtnGameGuideClick},
        {"Btn_Gift", "Btn_Gift/Icon_Gift", "Btn_Gift/Text_Gift", 200060015, &M::Nothing_},
        {"Btn_Notice", "Btn_Notice/Icon_Notice", "Btn_Notice/Text_Notice", 200060006, &M::OnBtnNoticeClick},
        {"Btn_Block_List", "Btn_Block_List/Icon_Block_List", "Btn_Block_List/Text_Block_List", 200060007, &M::Nothing_},
        {"Btn_Forum", "Btn_Forum/Icon_Forum", "Btn_Forum/Text_Forum", 200060012, &M::OnBtnForumClick},
        {"Btn_Weibo", "Btn_Weibo/Icon_Weibo", "Btn_Weibo/Text_Weibo", 200069906, &M::Nothing_},
        {"Btn_Help", "Btn_Help/Icon_Help", "Btn_Help/Text_Help", 900454, &M::OnBtnHelpClick},
        {"Btn_Basic", "Btn_Basic/Icon_Basic", "Btn_Basic/Text_Basic", 198000001, &M::OnBtnBasicClick},
        {"Btn_Society", "Btn_Society/Icon_Society", "Btn_Society/Text_Society", 900453, &M::OnBtnSocietyClick},
        {"Btn_Facebook", "Btn_Facebook/Icon_Facebook", "Btn_Facebook/Text_Facebook", 200069905, &M::OnBtnFacebookClick},
        {"Btn_Tavrin", "Btn_Tavrin/Icon_Tavrin", "Btn_Tavrin/Text_Tavrin", 200069914, &M::Nothing_},
        {"Btn_VK", "Btn_VK/Icon_VK", "Btn_VK/Text_VK", 200069907, &M::OnBtnOtherSiteClick},
        {"Btn_Lobi", "Btn_Lobi/Icon_Lobi", "Btn_Lobi/Text_Lobi", 200069908, &M::Nothing_},
        {"Btn_NaverCafe", "Btn_NaverCafe/Icon_NaverCafe", "Btn_NaverCafe/Text_NaverCafe", 200069909,
         &M::OnBtnOtherSiteClick},
        {"Btn_Instagram", "Btn_Instagram/Icon_Instagram", "Btn_Instagram/Text_Instagram", 200069910,
         &M::OnBtnOtherSiteClick},
    };
    // Taps and captions are set in the first run only; what follows, from the hidden rows to the
    // agreements' names, is worked out again in each run.
    if (!m_Bound) {
        m_Bound = true;
        for (const Entry& entry : entries) {
            Bind_(entry.icon, entry.tap);
            // The three agreement entries have caption 0; their labels are filled below with names
            // from the SDK.
            if (entry.caption != 0)
                SetTextAt(GetNode(), std::string(kGrid) + std::string(entry.label), Format::GetTextData(entry.caption));
        }
    }
    for (const char* hidden : {"Btn_Gift", "Btn_Block_List"}) ShowRow_(hidden, false);
    ShowRow_("Btn_CustomerService", SysPlugin::Sys_GetLanguage_EnumVersion() == kEnglish);
    static constexpr std::array<std::string_view, kAgreements> kAgreementRows{"Btn_Privacy", "Btn_Privacy02",
                                                                              "Btn_Privacy03"};
    static constexpr std::array<std::string_view, kAgreements> kAgreementLabels{
        "Btn_Privacy/Text_Privacy", "Btn_Privacy02/Text", "Btn_Privacy03/Text"};
    for (int i = 0; i < kAgreements; ++i) {
        // An agreement without a name has no row. If the SDK names only 0 and 1, the third row is
        // hidden; without the SDK all three are.
        const std::string name = VYXGameSDK::instance ? VYXGameSDK::instance->GetPriavcyValue(
                                                            VYXGameSDK::PriavcyValueKind::LocalizedName, i, true)
                                                      : "";
        SetTextAt(GetNode(), std::string(kGrid) + std::string(kAgreementLabels.at(i)), name);
        ShowRow_(kAgreementRows.at(i), !name.empty());
    }
    if (const Ref<Node> community = GetNode()->Find("UiCommunity"); community && !m_UI_Community) {
        m_UI_Community = community->GetOrAddComponent<UI_Community>();
        m_UI_Community->Setup();
    }
    if (const Ref<Node> push = GetNode()->Find("UiPush"); push && !m_PushSetting) {
        m_PushSetting = push;
        // The page is active only while its rows are built, then hidden until ShowPage_ opens it.
        // The node is kept in m_PushSetting, which also stops a second run from cloning the rows
        // again.
        push->SetActive(true);
        if (const Ref<UI_PushSetting> page = push->GetComponent<UI_PushSetting>()) page->InitObj();
        push->SetActive(false);
    }
    // The assignment in the condition runs only while the member is null, so each page from here
    // on is initialised once, on the run that first finds its node.
    if (!m_BasicPage && (m_BasicPage = GetNode()->Find("UiBasic"))) {
        if (const Ref<UI_BasicSetting> page = m_BasicPage->GetComponent<UI_BasicSetting>()) page->InitObj(GetNode());
    }
    if (!m_HelpPage && (m_HelpPage = GetNode()->Find("UiHelp"))) {
        if (const Ref<UI_HelpSetting> page = m_HelpPage->GetComponent<UI_HelpSetting>()) page->InitObj();
    }
    if (!m_SocietyPage && (m_SocietyPage = GetNode()->Find("UiSociety"))) {
        if (const Ref<UI_SocietySetting> page = m_SocietyPage->GetComponent<UI_SocietySetting>()) page->InitObj();
    }
    OpenStep02();
}

// The order matters: the grid is laid out after the rows are shown or hidden, and the scroll goes
// back to its start once the rows have their places.
void UI_SysSetting_Main::OpenStep02() {
    UpdateBtn();
    if (m_Grid) m_Grid->Reposition();
    if (const Ref<ui::ScrollView> scroll = m_Panel ? m_Panel->GetComponent<ui::ScrollView>() : nullptr)
        scroll->ResetPosition();
}

// Starts from the social rows hidden, then shows those of the language: with "RUS" only Btn_VK.
// Btn_Lobi, Btn_Tavrin and Btn_Weibo end hidden for every language.
void UI_SysSetting_Main::UpdateBtn() {
    for (const char* row : {"Btn_Weibo", "Btn_Facebook", "Btn_VK", "Btn_Lobi", "Btn_NaverCafe", "Btn_Instagram"})
        ShowRow_(row, false);
    const SocialRows rows = SocialRowsOf(CurLanguage);
    ShowRow_("Btn_Facebook", rows.facebook);
    ShowRow_("Btn_VK", rows.vk);
    ShowRow_("Btn_NaverCafe", rows.naverCafe);
    ShowRow_("Btn_Instagram", rows.instagram);
    for (const char* row : {"Btn_Lobi", "Btn_Tavrin", "Btn_Weibo"}) ShowRow_(row, false);
}

// Turns the panel opaque once, in the step in which the countdown from InitObj runs out. Until
// then it stays at an alpha of 0.1; later steps end at the first test.
void UI_SysSetting_Main::OnFixedStep() {
    if (m_ReposTime <= 0) return;
    m_ReposTime -= Time::kFixedStep;
    if (m_ReposTime > 0 || !m_Panel) return;
    if (const Ref<ui::Element> panel = m_Panel->GetComponent<ui::Element>()) panel->SetAlpha(1);
}

void UI_SysSetting_Main::OnBtn_AccountClick() {
    if (PopWindowManager::instance) PopWindowManager::instance->SetAccountBindWindow();
}

// The index is the number by which InitMainPage_ asks for the agreement's name, so a row's caption
// and its page belong together.
void UI_SysSetting_Main::OpenAgreement_(int index) {
    if (!VYXGameSDK::instance) return;
    OpenInWebView(m_UIWebView_, GetNode(),
                  VYXGameSDK::instance->GetPriavcyValue(VYXGameSDK::PriavcyValueKind::URL, index, true));
}

void UI_SysSetting_Main::OnBtnSubmitQuestion() {
    VYXGameSDK::onServiceURL();
}

void UI_SysSetting_Main::OnBtn_LiveClick() {
    VYXGameSDK::onLiveChat();
}

void UI_SysSetting_Main::OnClickUniverseButton_() {
    PlaySound();
    if (!FlowMgr::instance || !FlowMgr::instance->CheckScene(Scene::Universe)) return;
    FlowMgr::instance->LoadScene(Scene::Universe, nullptr,
                                 {this, [this](Ref<engine::Scene> scene) {
                                      const Ref<UI_Universe_Page> page = scene->FindComponent<UI_Universe_Page>();
                                      if (!page) return;
                                      // The way back is set before Init, and the settings are
                                      // hidden last, so they stay in view if the loaded scene has
                                      // no such page.
                                      page->m_BackBtnCallback = {this, &UI_SysSetting_Main::ShowSysSettingMain};
                                      page->Init(true);
                                      HideSysSettingMain();
                                  }});
}

void UI_SysSetting_Main::OnClickPerformanceButton_() {
    PlaySound();
    BasicSettingCtrl::Instance().ShowBasicSettingPerformanceWindow(rootObj_);
}

void UI_SysSetting_Main::OnClickLanguageButton_() {
    PlaySound();
    BasicSettingCtrl::Instance().ShowBasicSettingLanguageWindow();
}

void UI_SysSetting_Main::OnBtnGameGuideClick() {
    PlaySound();
    // A missing SDK gives an empty link too and so leads to the same fallback.
    const std::string link = VYXGameSDK::instance ? VYXGameSDK::instance->ServerConfig().pageLink.guide : "";
    // A server with no guide of its own on the web, as the offline one, leaves the game's own guide.
    if (link.empty()) return HelpSettingCtrl_GameGuide::LoadSysSettingGameGuideScene();
    VYXGameSDK::OpenUrl(Format::Fill(link, VYXSDK::getGameId()));
}

// Common path of the four sub-pages. A page whose node was not found changes nothing, so the
// status, title and main page stay matched. OnBtnBack undoes each step.
void UI_SysSetting_Main::ShowPage_(SettingPageStatus status, const Ref<Node>& page, TextId title) {
    if (!page) return;
    m_CurrentStatus = status;
    if (titleCtrl_) titleCtrl_->SetTitleText(Format::GetTextData(title));
    page->SetActive(true);
    ShowIfPresent(m_SysSettingMain, false);
    if (titleCtrl_) titleCtrl_->SetBackButtonEnable(true);
}

// This row opens the push switches; the status set here is what makes leaving the page send them.
void UI_SysSetting_Main::OnBtnNoticeClick() {
    ShowPage_(SettingPageStatus::Notification, m_PushSetting, kNoticeTitle);
}

void UI_SysSetting_Main::OnBtnHelpClick() {
    PlaySound();
    ShowPage_(SettingPageStatus::Help, m_HelpPage, kHelpTitle);
}

void UI_SysSetting_Main::OnBtnBasicClick() {
    PlaySound();
    ShowPage_(SettingPageStatus::Basic, m_BasicPage, kBasicTitle);
}

void UI_SysSetting_Main::OnBtnSocietyClick() {
    PlaySound();
    ShowPage_(SettingPageStatus::Society, m_SocietyPage, kSocietyTitle);
}

// Opens outside ShowPage_, so m_CurrentStatus and the title keep their main-page values and
// OnBtnBack has nothing to restore for it.
void UI_SysSetting_Main::OnBtnForumClick() {
    PlaySound();
    if (m_UI_Community) m_UI_Community->Open();
}

void UI_SysSetting_Main::OnBtnFacebookClick() {
    if (VYXGameSDK::instance) VYXGameSDK::instance->OpenFbPage();
}

void UI_SysSetting_Main::OnBtnOtherSiteClick() {
    if (VYXGameSDK::instance) VYXGameSDK::instance->OpenOtherWebSiteLink();
}

void UI_SysSetting_Main::OnBtnBack() {
    // The status has to be tested before it is reset to Main, or the push choices would never be
    // sent from here.
    if (m_CurrentStatus == SettingPageStatus::Notification) SendPushList_();
    m_CurrentStatus = SettingPageStatus::Main;
    if (titleCtrl_) titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    ShowIfPresent(m_SysSettingMain, true);
    for (const Ref<Node>& page : {m_PushSetting, m_BasicPage, m_HelpPage, m_SocietyPage}) ShowIfPresent(page, false);
    if (titleCtrl_) titleCtrl_->SetBackButtonEnable(false);
}

void UI_SysSetting_Main::ClickCloseBtn_() {
    // Closing straight from the notification page does not pass through OnBtnBack, so the choices
    // are sent here as well.
    if (m_CurrentStatus == SettingPageStatus::Notification) SendPushList_();
    GetNode()->SetActive(false);
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

// The answer arrives in UpdatePushListCallback, which uses no member of the window, so it does not
// matter if ClickCloseBtn_ has closed it by then.
void UI_SysSetting_Main::SendPushList_() {
    SysPluginPlayer::SendPushList(CoreCallback<&UI_SysSetting_Main::UpdatePushListCallback>);
}

void UI_SysSetting_Main::UpdatePushListCallback(int a, int array_size, const int* array) {
    // The preferences get every answer, even one that the next test turns away; that test guards
    // only the log line and the save.
    PlayerPrefsManager::OnPushListStored(a, array_size, array);
    if (!a || array_size == 0 || !array) return;
    // The list is not empty here, which front() needs: the test above lets no size of 0 through.
    // With three values only the first is logged.
    const std::vector<int> values(array, array + array_size);
    engine::Log::Info("push list update {0}", values.front());
    engine::Preferences::Save();
}
