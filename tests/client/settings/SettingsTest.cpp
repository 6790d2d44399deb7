#include "client/core_bridge/GlobalConst.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/settings/BasicSettingCtrl.h"
#include "client/settings/UI_LanguageWindow.h"
#include "client/settings/UI_SysSetting_Main.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/device/Preferences.h"
#include "platform/scene/World.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

TEST(SettingsRows, EachLanguageShowsItsOwnSocialLinks) {
    struct Case {
        const char* language;
        bool facebook, vk, naverCafe, instagram;
    };
    const Case cases[] = {{"EN", true, false, false, false},  {"KR", false, false, true, true},
                          {"ESP", false, false, false, true}, {"RUS", false, true, false, false},
                          {"JP", false, false, false, false}, {"CN", false, false, false, false},
                          {"AE", false, false, false, false}, {"XX", true, false, false, false}};
    for (const Case& c : cases) {
        const UI_SysSetting_Main::SocialRows rows = UI_SysSetting_Main::SocialRowsOf(c.language);
        EXPECT_EQ(rows.facebook, c.facebook) << c.language;
        EXPECT_EQ(rows.vk, c.vk) << c.language;
        EXPECT_EQ(rows.naverCafe, c.naverCafe) << c.language;
        EXPECT_EQ(rows.instagram, c.instagram) << c.language;
    }
}

using Settings = WindowTest;

std::string ShortNameAt(int position) {
    int count = 0;
    std::vector<int> ids;
    SysPluginPlayer::GetAllLanguages(count, ids);
    return SysPluginPlayer::GetLanguageData(ids.at(position))->m_ShortName.str();
}

// The chosen entry's index counts from 1: the language applied is the one at its index - 1, so the last one can be
// chosen and the game quits for every choice.
TEST_F(Settings, AnotherLanguageIsTheOneChosenAndQuitsTheGame) {
    BasicSettingCtrl& settings = BasicSettingCtrl::Instance();
    settings.ShowBasicSettingLanguageWindow();
    ASSERT_TRUE(settings.orignalLangInfo_);
    EXPECT_EQ(settings.orignalLangInfo_->langIndex, BasicSettingCtrl::GetRecordDefaultLanguageIndex());
    const int last = SysPluginPlayer::GetLanguageCount();
    for (const int index : {3, last}) {
        settings.OnConfirmLanguageWindow_({.langIndex = index});
        EXPECT_EQ(engine::Preferences::GetString(GlobalConst::PLAYERPREFS_LANGUAGE), ShortNameAt(index - 1));
        settings.OnClickDoubleConfirmLanguageWindow_();
        EXPECT_EQ(SysPlugin::Sys_GetLanguage(), ShortNameAt(index - 1)) << index;
        EXPECT_TRUE(engine::World::IsQuitting());
    }
}

// The picker opens on whole rows: none is cut by the top of the list, and the chosen one is in view, whether it is the
// first, one further down or the last.
TEST_F(Settings, TheLanguagePickerOpensOnWholeRowsWithTheChosenOneInView) {
    const int count = SysPluginPlayer::GetLanguageCount();
    for (const int position : {0, 6, count - 1}) {
        SysPlugin::Sys_SetLanguage(ShortNameAt(position));
        BasicSettingCtrl::Instance().ShowBasicSettingLanguageWindow();
        driver.Wait(1);
        const Ref<UI_LanguageWindow> window = Host().languageWindow;
        ASSERT_TRUE(window);
        const Ref<Node> panel = window->GetNode()->Find("Panel/Content/LangInfoScrollView/ScrollViewPanel");
        const Ref<ui::ScrollView> scroll = panel ? panel->GetComponent<ui::ScrollView>() : nullptr;
        ASSERT_TRUE(scroll);
        const Rect view = scroll->ViewRect();
        constexpr float kSlack = 0.5f;
        bool chosenSeen = false;
        for (const Ref<LangInfoItem>& row : panel->FindAllInChildren<LangInfoItem>()) {
            const Rect bounds = ui::BoundsOf(row->GetNode(), scroll->GetNode());
            const bool whole = bounds.y >= view.y - kSlack && bounds.YMax() <= view.YMax() + kSlack;
            EXPECT_FALSE(bounds.y < view.YMax() - kSlack && bounds.YMax() > view.YMax() + kSlack)
                << ShortNameAt(position) << ": the row of " << row->DataIdx() << " is cut by the top of the list";
            if (row->DataIdx() == position + 1) chosenSeen = whole;
        }
        EXPECT_TRUE(chosenSeen) << ShortNameAt(position) << " is not wholly in view";
        window->OnClose();
        driver.Wait(0.5);
    }
    SysPlugin::Sys_SetLanguage("EN");
}

// The notice's close button, and a tap beside it, close the game as its OK does: the language is stored already.
TEST_F(Settings, TheLanguageNoticeClosedByItsCrossClosesTheGameToo) {
    BasicSettingCtrl& settings = BasicSettingCtrl::Instance();
    settings.ShowBasicSettingLanguageWindow();
    settings.OnConfirmLanguageWindow_({.langIndex = 3});
    driver.Play("tap \"DoubleCheckWindow > CloseButton\"");
    EXPECT_EQ(SysPlugin::Sys_GetLanguage(), ShortNameAt(2));
    EXPECT_TRUE(engine::World::IsQuitting());
}

// The back key on the notice gives the change up: the language stored before it is stored again, also when a second
// choice's notice took the first one's place, and a choice after that still applies.
TEST_F(Settings, TheLanguageNoticeBackedOutOfKeepsTheLanguage) {
    BasicSettingCtrl& settings = BasicSettingCtrl::Instance();
    settings.ShowBasicSettingLanguageWindow();
    const std::string stored = engine::Preferences::GetString(GlobalConst::PLAYERPREFS_LANGUAGE);
    settings.OnConfirmLanguageWindow_({.langIndex = 3});
    settings.OnConfirmLanguageWindow_({.langIndex = 4});
    EXPECT_EQ(engine::Preferences::GetString(GlobalConst::PLAYERPREFS_LANGUAGE), ShortNameAt(3));
    driver.Play("back");
    EXPECT_EQ(engine::Preferences::GetString(GlobalConst::PLAYERPREFS_LANGUAGE), stored);
    EXPECT_FALSE(engine::World::IsQuitting());
    settings.OnConfirmLanguageWindow_({.langIndex = 3});
    driver.Play("tap \"DoubleCheckWindow > CloseButton\"");
    EXPECT_EQ(SysPlugin::Sys_GetLanguage(), ShortNameAt(2));
    EXPECT_TRUE(engine::World::IsQuitting());
}

TEST_F(Settings, TheSameLanguageOnlySaysSoAndAnUnknownOneIsRefused) {
    BasicSettingCtrl& settings = BasicSettingCtrl::Instance();
    settings.ShowBasicSettingLanguageWindow();
    const std::string before = SysPlugin::Sys_GetLanguage();
    settings.OnConfirmLanguageWindow_(*settings.orignalLangInfo_);
    driver.Play("expect \"This is already your language.\"");
    settings.OnConfirmLanguageWindow_({.langIndex = SysPluginPlayer::GetLanguageCount() + 1});
    EXPECT_FALSE(BasicSettingCtrl::SetRecordDefaultLanguageByLangIndex(9999));
    EXPECT_EQ(SysPlugin::Sys_GetLanguage(), before);
    EXPECT_FALSE(engine::World::IsQuitting());
}

// The switch turns the music off and back on at the volume it had; a volume that the slider took to nothing comes
// back full.
TEST_F(Settings, MusicGoesOffAndBackOnAtItsVolume) {
    LinkSystem::SetVolume(AudioType::MUSIC, 0.3f);
    BasicSettingCtrl::ToggleMusic();
    EXPECT_EQ(LinkSystem::GetAudioVolume(AudioType::MUSIC), 0);
    BasicSettingCtrl::ToggleMusic();
    EXPECT_FLOAT_EQ(LinkSystem::GetAudioVolume(AudioType::MUSIC), 0.3f);
    LinkSystem::SetVolume(AudioType::MUSIC, 0);
    engine::Preferences::SetFloat("SysSetting_MusicVolumeMuted", 0);
    BasicSettingCtrl::ToggleMusic();
    EXPECT_EQ(LinkSystem::GetAudioVolume(AudioType::MUSIC), 1);
}

// The switches come from the core once the player's data is in; a switch turned on the page is stored as the page is
// left, and shows so the next time.
TEST_F(Settings, ANotificationSwitchTurnedOffStaysOff) {
    driver.Play(R"(until HeliumPlant
        tap "Right > System"
        tap "Btn_Notice > Icon_Notice"
        expect "A building is finished ~ Toggle > Bg_On"
        tap "A building is finished ~ Toggle"
        wait 1
        absent "A building is finished ~ Toggle > Bg_On"
        tap "Top04 > Back/Btn"
        expect "Top04 > Label_Title" Settings
        back
        absent "Top04 > Label_Title"
        tap "Right > System"
        tap "Btn_Notice > Icon_Notice"
        expect "Top04 > Label_Title" Notifications
        wait 1
        absent "A building is finished ~ Toggle > Bg_On"
        expect "Research is finished ~ Toggle > Bg_On")");
}

}  // namespace
