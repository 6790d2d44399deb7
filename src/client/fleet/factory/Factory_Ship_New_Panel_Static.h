#pragma once

#include <array>

#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class Factory_CameraMgr;
class Factory_Ship_Material_Mgr;
class Factory_Ship_New_Page_Ship_Main;
class LinkScenePrefabSystem;
class Panel_InfoPage_New;
class UI_TitleController;
namespace ui {
class Label;
class Panel;
}  // namespace ui

/// The root of the ship factory window: it serves one ship class at a time, holds six pages over a 3D stage, fades
/// between them and handles the title bar. Other windows open it through `ListType` or `_Set_Jump_To_Make`.
class Factory_Ship_New_Panel_Static : public engine::Component {
public:
    enum class PanelPage {
        Panel_Page_Ship_Choose = 0,
        Panel_Page_Ship_Make = 1,
        Panel_Page_Ship_Moify = 2,
        Panel_Page_Ship_Confirm = 3,
        Panel_ShowPage = 4,
        Panel_Page_Ship_Main = 5,
        Panel_Page_MAX = 6,
    };

    /// The window's input state, which every page shares: most buttons act only in MODE_NORMAL.
    struct UI_Mode {
        enum class ENUM_Mode { MODE_PREPARE = 0, MODE_NORMAL = 1, MODE_SEND_REQ = 2, MODE_WAIT_RESP = 3 };
        ENUM_Mode _Mode = ENUM_Mode::MODE_PREPARE;
    };
    using Mode = UI_Mode::ENUM_Mode;

    /// The ship class, 1 to 4, that the window shows. Setting it retitles an open window.
    struct ListTypeProperty {
        operator int() const;  // NOLINT(google-explicit-constructor): reads as the class number
        ListTypeProperty& operator=(int listType);
    };

    static inline Ref<Factory_Ship_New_Panel_Static> _instance;
    static inline int m_ListType = 1;
    static inline ListTypeProperty ListType;
    /// The ship stack that the window is to open on, and the page that it then opens; 0 for none.
    static inline int _instanceID = 0;
    static inline int _OpenPage = 0;

    /// Opens the factory on a class, and on the stack when the class's production queue is idle. False, with a
    /// message, when the class's factory is not built.
    static bool _Set_Jump_To_Make(int shipType, int instanceID);
    /// Forgets the class and the stack, as at a new login.
    static void Relese();
    /// The window's mode; MODE_PREPARE while no window is open.
    static Mode CurrentMode();
    static void SetMode(Mode mode);

    void SwitchPage(PanelPage page);
    void OnClick_Button_Back();
    void OnClick_Button_Close() { CloseUI(); }
    void CloseUI();
    void PageHideTweenEnd(Ref<Node> panel);
    void EndTween() { _IsTweenEnd = true; }
    void Init_Panel_Static();
    Ref<Node> PageObject(PanelPage page) const;

    float _TweenDuration = 0.25f;
    bool _IsTweenEnd = true;
    float _CameratweenTime = 1;
    int _instanceTableID = 0;
    UI_Mode _UIMode;
    PanelPage _CurrentPage = PanelPage::Panel_Page_Ship_Main;
    Ref<Node> _Button_Back;
    Ref<ui::Label> _TitleLabel;
    Ref<UI_TitleController> _Cpn;
    Ref<Factory_CameraMgr> _Camera_Mgr;
    Ref<Factory_Ship_Material_Mgr> _Ship_Material_Mgr;
    Ref<Factory_Ship_New_Page_Ship_Main> _Ship_Main;
    Ref<Panel_InfoPage_New> _InfoWindow;
    /// Set by the choose page once its list and model are in.
    bool _Ready = false;

    FIELDS(_TweenDuration, _CameratweenTime, _CurrentPage);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;

    Task _TweenPanel(Ref<Node> panelA, Ref<Node> panelB);
    Task _Panel_Tween();
    void FadeInLater(Ref<Node> panel);
    void PlayWindowFade(bool forward);

    std::array<Ref<Node>, 6> _Panel_Page{};
    Ref<ui::Panel> _UIPanel_Root;
    Ref<LinkScenePrefabSystem> _Link_Prefab_System;
    Ref<Node> m_FinishTarget;
};
