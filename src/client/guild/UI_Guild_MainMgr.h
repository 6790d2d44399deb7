#pragma once

#include "platform/scene/Component.h"

class PageManager;
class UI_Guild_Main_InfoPage;
class UI_Guild_Main_ManagePage;
class UI_Guild_Main_MembersPage;
class UI_RightPageController;
class UI_TitleController;

/// The older guild window: a title bar, a column of three tabs on the right (information, members by army group,
/// management) and their pages. It sets itself up when its scene starts; the setting tab of the guild's main window
/// opens it. The guild manager reaches it through `instance` to refresh its help red point.
class UI_Guild_MainMgr : public engine::Component {
public:
    enum Tab { kInfoTab, kMemberTab, kManageTab };

    /// The last one created.
    static inline Ref<UI_Guild_MainMgr> instance;

    void SetUp();
    void RefreshMainRedPoint();
    /// After a window that hid the hall.
    static void ShowAgain();
    /// Whether the core has any red point of that type.
    static bool CheckGuildRedPoint(int redType);
    /// Any other index shows none of the three pages.
    void OnClickTab_(int index);

    Ref<UI_Guild_Main_InfoPage> InfoPage() const { return mainInfoPage_; }

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override { SetUp(); }
    void SetUpMainMgr_();
    void InitToInfoPage_();
    void SetUpTitleCtrl_(bool withPromit);
    void SetUpTabCtrl_();
    void BackPrevPage_();
    void CloseGuildScene_();
    void PopUpPromitWindow_();
    void ShowMainInfoContent_();
    void ShowMemberContent_();
    void ShowManageContent_();
    void TransferToMailScene_();
    void TransferToWarScene_();
    void TransferToHelpScene_();
    void TransferToApplicationListScene_();

    Ref<UI_TitleController> titleCtrl_;
    Ref<UI_RightPageController> rightPageCtrl_;
    Ref<Node> mainInfoTabObj_, memberTabObj_, manageTabObj_;
    Ref<UI_Guild_Main_InfoPage> mainInfoPage_;
    Ref<UI_Guild_Main_MembersPage> memberPage_;
    Ref<UI_Guild_Main_ManagePage> managePage_;
};
