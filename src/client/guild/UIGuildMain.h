#pragma once

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class LeftTabController;
class UIGuildMainPage;
class UI_Guild_Main_ManagePage;
class UI_Guild_Main_MembersPage;
class UI_Guild_Main_MembersPage_New;
class UI_Guild_Main_SettingPage_New;
class UI_TitleController;

/// The window of the player's own guild, in three tabs: the main page, the members and the settings. The guild's
/// feature scenes hand it back through ReturnToGuildMain.
class UIGuildMain : public engine::Component {
public:
    enum Tab { kMainTab, kMemberTab, kSettingTab };

    /// Opens on that tab, the main page unless its opener asks for another.
    void SetUp(int tab = kMainTab);
    void ShowMainPage();
    void ShowMemberPage();
    void ShowSettingPage();
    /// Any other index shows no page, but still moves the tab selection.
    void OnClickTab(int tabIndex, int value = 0);
    void OnClickCloseBtn();
    /// Shows the window again, with fresh red points, after a feature scene that hid it.
    static void ReturnToGuildMain();

private:
    Ref<UI_TitleController> m_TitleCtrl;
    Ref<LeftTabController> m_Tabs;
    Ref<UIGuildMainPage> m_MainPage;
    Ref<UI_Guild_Main_MembersPage> m_MemberPage;
    Ref<UI_Guild_Main_MembersPage_New> m_MemberPageNew;
    Ref<UI_Guild_Main_ManagePage> m_SettingPage;
    Ref<UI_Guild_Main_SettingPage_New> m_SettingPageNew;
    GuildInfo m_SelfGuildInfo;
};
