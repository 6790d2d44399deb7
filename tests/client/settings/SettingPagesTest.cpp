#include "client/publisher_sdk/wrappers/VYXAccountManagementGuideline.h"
#include "client/settings/BasicSettingCtrl.h"
#include "client/settings/UI_SysSetting_Main.h"
#include "client/settings/account/SysSettingAccountMgr.h"
#include "client/settings/account/UI_BasicSetting_AccountWindow.h"
#include "client/settings/help/HelpSettingCtrl_GameGuide.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Target.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace {

class SettingPages : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        UI_SysSetting_Main::LoadSysSettingMainScene();
        driver.WaitFor("the settings", [] { return static_cast<bool>(UI_SysSetting_Main::RootObj()); });
        driver.Wait(0.5);
    }

    static Ref<Node> Root() { return UI_SysSetting_Main::RootObj(); }
};

TEST_F(SettingPages, EachGuideTabListsTheFirstPagesOfItsKindAndAnEmptyOneAsksAgain) {
    std::vector<int> firstPages;
    for (const TutorData& guide : HelpSettingCtrl_GameGuide::GuidesOfTab(0)) firstPages.push_back(guide.m_ID);
    EXPECT_EQ(firstPages, (std::vector<int>{1001, 1011}));
    EXPECT_TRUE(HelpSettingCtrl_GameGuide::GuidesOfTab(4).empty());

    driver.Play(
        "reveal \"Btn_Help > Icon_Help\"\n tap \"Btn_Help > Icon_Help\"\n"
        "tap \"GameGuideButton > SingleLineButton\"\n expect \"Building Ships\"");
    const auto shown = [&] {
        std::vector<std::string> titles;
        const Ref<engine::Scene> scene = FlowMgr::instance->GetScene(Scene::GameGuide);
        for (const Ref<Node>& root : scene ? scene->Roots() : std::vector<Ref<Node>>()) {
            for (const Ref<UI_GameGuideItem>& item : root->FindAllInChildren<UI_GameGuideItem>()) {
                titles.push_back(std::to_string(item->tutorData.m_ID));
            }
        }
        return titles;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"1001", "1011"}));
    HelpSettingCtrl_GameGuide::Instance().TabClick_(3);
    driver.Frames(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"4001", "4011"}));
    // A tab out of range changes nothing.
    HelpSettingCtrl_GameGuide::Instance().TabClick_(4);
    driver.Frames(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"4001", "4011"}));
}

// The guide's box is as high as its tabs and its guides, with no empty band under them, and a tab's buttons take taps.
TEST_F(SettingPages, TheGuideBoxHoldsItsTabsAndGuidesWithNoEmptyBandUnderThem) {
    driver.Play(
        "reveal \"Btn_Help > Icon_Help\"\n tap \"Btn_Help > Icon_Help\"\n"
        "tap \"GameGuideButton > SingleLineButton\"\n expect \"Building Ships\"\n wait 0.5");
    const Ref<Node> guide = FlowMgr::instance->GetScene(Scene::GameGuide)->Roots().at(0);
    const Rect box = *ScreenRectOf(guide->Child("ListBox"));
    const Rect tabs = *ScreenRectOf(guide->Child("HorizontalTab/TabButtonTable"));
    const Rect last = *ScreenRectOf(FindTargets("Captains and Fleets").at(0));
    const float unit = box.Size().x / 1000;
    // The window's y goes up.
    EXPECT_GT(box.Max().y, tabs.Max().y);
    EXPECT_LT(box.Max().y - tabs.Max().y, 60 * unit) << "the tabs stand at the box's top";
    EXPECT_GT(last.Min().y, box.Min().y);
    EXPECT_LT(last.Min().y - box.Min().y, 60 * unit) << "the box ends under its last guide";
    driver.Play("tap Station\n expect \"Upgrading the Station\"");
}

TEST_F(SettingPages, TheSocietyPageHidesTheBlockListAndSetsItsTwoLinksSideBySide) {
    const Ref<Node> society = Root()->Find("UiSociety");
    ASSERT_TRUE(society);
    EXPECT_FALSE(society->Find("BlackListButton")->IsActive());
    EXPECT_EQ(society->Find("FacebookButton")->LocalPosition(), (Vec3{-225, 100, 0}));
    EXPECT_EQ(society->Find("ForumButton")->LocalPosition(), (Vec3{225, 100, 0}));
}

TEST_F(SettingPages, TheBasicPageShowsTheAccountsIdAndSwitchesTheMusic) {
    const Ref<Node> basic = Root()->Find("UiBasic");
    ASSERT_TRUE(basic);
    ASSERT_TRUE(SysSettingAccountMgr::Instance().currAccount);
    const SysSettingAccountInfo& account = *SysSettingAccountMgr::Instance().currAccount;
    EXPECT_EQ(account.bindStatus, SysSettingEnum::AccountBindStatus::NON_BINDING);
    EXPECT_EQ(account.bindPlatform, SysSettingEnum::AccountBindPlatform::GOOGLE);
    EXPECT_EQ(basic->Find<ui::Label>("AccountButton/SingleLineButton/TextMode/CenterLabel")->Text(),
              "ID: " + account.VYXID);
    driver.Play(
        "reveal \"Btn_Basic > Icon_Basic\"\n tap \"Btn_Basic > Icon_Basic\"\n"
        "tap \"MusicButton > SingleLineButton\"");
    EXPECT_EQ(LinkSystem::GetAudioVolume(AudioType::MUSIC), 0);
    driver.Play("tap \"MusicButton > Toggle\"");
    EXPECT_EQ(LinkSystem::GetAudioVolume(AudioType::MUSIC), 1);
    EXPECT_EQ(SysSettingAccountMgr::GetBindAccountPlatformSpriteName(SysSettingEnum::AccountBindPlatform::MAX), "");
}

}  // namespace

namespace {

/// The basic page's account window, over the settings.
class AccountRecordWindow : public SettingPages {
protected:
    void SetUp() override {
        SettingPages::SetUp();
        BasicSettingCtrl::Instance().ShowBasicSettingAccountWindow(Root());
        window = Root()->Find<UI_BasicSetting_AccountWindow>("AccountWindow");
        driver.Frames(2);
    }

    /// The buttons of the main page that show, by name.
    std::vector<std::string> MainButtons() const {
        std::vector<std::string> shown;
        for (const Ref<Node>& button : Root()->Find("AccountWindow/Content/MainInfo/Buttons")->Children()) {
            if (button->IsActive()) shown.push_back(button->Name());
        }
        return shown;
    }
    static SysSettingEnum::PlatformWindow Current() { return SysSettingAccountMgr::Instance().currWindow; }
    void Show(SysSettingAccountInfo account) {
        SysSettingAccountMgr::Instance().currAccount = account;
        UI_BasicSetting_AccountWindow_MainInfo::Instance->SetUp();
    }

    Ref<UI_BasicSetting_AccountWindow> window;
};

using W = SysSettingEnum::PlatformWindow;

TEST_F(AccountRecordWindow, EachRecordShowsTheButtonsOfItsPlatformBindingAndArea) {
    ASSERT_TRUE(window);
    EXPECT_EQ(MainButtons(), (std::vector<std::string>{"DefaultBindBtn", "CrossDeviceButton", "ChangeAccountButton"}));
    const struct {
        int record;
        std::vector<std::string> buttons;
    } cases[] = {{5, {"LogoutButton"}},
                 {6, {"RealNameAuthButton", "LogoutButton"}},
                 {7, {"CrossDeviceButton"}},
                 {2, {"CrossDeviceButton", "ChangeAccountButton"}}};
    for (const auto& c : cases) {
        Show(UI_BasicSetting_AccountWindow::TestAccountInfo(c.record));
        EXPECT_EQ(MainButtons(), c.buttons) << c.record;
    }
}

TEST_F(AccountRecordWindow, BackWalksTheStepsTakenAndThenClosesTheWindow) {
    // Cross device leads to the platforms of the area's release.
    Show(UI_BasicSetting_AccountWindow::TestAccountInfo(3));
    driver.Tap("CrossDeviceButton > SingleLineButton");
    EXPECT_EQ(Current(), W::PLATFORM_SWITCH);
    driver.Tap("Facebook > Btn");
    EXPECT_EQ(Current(), W::FACEBOOK_SWITCH);
    window->OnClickCloseBtn_();
    EXPECT_EQ(Current(), W::PLATFORM_SWITCH);
    window->OnClickCloseBtn_();
    EXPECT_EQ(Current(), W::MAIN_INFO);

    Show(UI_BasicSetting_AccountWindow::TestAccountInfo(1));
    driver.Tap("CrossDeviceButton > SingleLineButton");
    EXPECT_EQ(Current(), W::FACEBOOK_SWITCH);
    driver.Tap("FacebookLogining > Btn");
    driver.Tap("FacebookLogin > Btn");
    EXPECT_EQ(Current(), W::FACEBOOK_LOGIN_CHECK);
    window->OnClickCloseBtn_();
    EXPECT_EQ(Current(), W::FACEBOOK_LOGIN);
    window->OnClickCloseBtn_();
    EXPECT_EQ(Current(), W::FACEBOOK_SWITCH);
    window->OnClickCloseBtn_();
    EXPECT_EQ(Current(), W::MAIN_INFO);
    EXPECT_TRUE(window->GetNode()->IsActive());
    window->OnClickCloseBtn_();
    EXPECT_FALSE(window->GetNode()->IsActive());
}

// A bind made here is the account's own: the main page shows it bound, from the same record as the account page, and
// the game goes on.
TEST_F(AccountRecordWindow, ABindComesBackToTheMainPageShowingTheAccountBound) {
    driver.Tap("DefaultBindBtn");
    EXPECT_EQ(Current(), W::GOOGLE_BIND_CHECK);
    driver.Tap("GoogleBindCheck > YesBtn");
    driver.WaitFor("the binding", [] { return Current() == W::MAIN_INFO; });
    const VYXUserProfile profile = VYXAccountManagementGuideline::shareInstance().getUserProfile();
    EXPECT_TRUE(profile.getBindingProfile(VYXLoginType::GOOGLE_PLAY)->isHasBound());
    EXPECT_EQ(SysSettingAccountMgr::Instance().currAccount->bindStatus, SysSettingEnum::AccountBindStatus::BINDING);
    driver.ExpectText("MainInfo > UIDLabel", "player100001@gmail.com");
    EXPECT_EQ(MainButtons(), (std::vector<std::string>{"CrossDeviceButton", "ChangeAccountButton"}));
    EXPECT_TRUE(window->GetNode()->IsActive());
}

}  // namespace
