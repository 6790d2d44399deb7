#include "client/settings/UI_SysSetting_Main.h"
#include "client/settings/account/SysSettingAccountMgr.h"
#include "client/settings/help/HelpSettingCtrl_GameGuide.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui_foundation/WindowTest.h"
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

TEST_F(SettingPages, TheSocietyPageHidesTheBlockListAndSetsItsTwoLinksSideBySide) {
    const Ref<Node> society = Root()->Find("UiSociety");
    ASSERT_TRUE(society);
    EXPECT_FALSE(society->Find("BlackListButton")->IsActive());
    EXPECT_EQ(society->Find("FacebookButton")->LocalPosition(), (Vec3{-225, -7, 0}));
    EXPECT_EQ(society->Find("ForumButton")->LocalPosition(), (Vec3{225, -7, 0}));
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
