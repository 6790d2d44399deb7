/*
 * Switches between the defence pages of one window and routes its title bar's back and close.
 * Start-up finds each page's node, attaches its component and calls its Create, then sets up the
 * title bar and shows the first page. After that SwitchPage changes the page and keeps the back
 * button in step with it. _UIMode decides whether back and close may act, so a page that leaves
 * MODE_NORMAL for a request holds the player where they are until it is set back.
 */
#include "client/home/defence/Security_Center_Main.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/home/defence/Def_BattleMgr.h"
#include "client/home/defence/Panel_Page_Def_Set.h"
#include "client/home/defence/Panel_Page_List_Info.h"
#include "client/home/defence/Panel_Page_Policy.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Security_Center_Main);

namespace {

constexpr TextId kTitle{209700001};
// Indexed by PanelPage, so the order has to follow that enum.
constexpr const char* kPageNames[] = {"Panel_Page_Def_Set", "Panel_Page_List_Info", "Panel_Page_Policy"};

}  // namespace

void Security_Center_Main::OnCreated() {
    _Instance = this;
    GetNode()->GetOrAddComponent<NumberToString>();
}

void Security_Center_Main::OnStarted() {
    _Init();
    if (SysPlugin::instance) {
        SysPlugin::instance->Format->RegistReloadShip({this, &Security_Center_Main::OnReladShip});
        SysPlugin::instance->Format->RegistShipUpdateCallBack({this, &Security_Center_Main::OnUpdateShip});
    }
}

// Each registration of OnStarted is matched here with the same object and method. With the plugin
// already gone there is nothing left to unregister from.
void Security_Center_Main::OnDestroyed() {
    if (!SysPlugin::instance) return;
    SysPlugin::instance->Format->UnRegistReloadShip({this, &Security_Center_Main::OnReladShip});
    SysPlugin::instance->Format->UnRegistShipUpdateCallBack({this, &Security_Center_Main::OnUpdateShip});
}

void Security_Center_Main::_Init() {
    _Panel_Page.at(Panel_Page_Def_Set) = Child(kPageNames[Panel_Page_Def_Set]);
    // The leading :: is needed: inside this class the plain name is the PanelPage enumerator,
    // which hides the component class.
    _Panel_Page.at(Panel_Page_Def_Set)->GetOrAddComponent<::Panel_Page_Def_Set>()->Create();
    _Panel_Page.at(Panel_Page_List_Info) = Child(kPageNames[Panel_Page_List_Info]);
    _Panel_Page.at(Panel_Page_List_Info)->GetOrAddComponent<::Panel_Page_List_Info>()->Create();
    _Panel_Page.at(Panel_Page_Policy) = Child(kPageNames[Panel_Page_Policy]);
    _Panel_Page.at(Panel_Page_Policy)->GetOrAddComponent<::Panel_Page_Policy>()->Create();
    // The title bar has to be set up before SwitchPage, which uses _Cpn without a check.
    Init_Panel_Static();
    SwitchPage(Panel_Page_Def_Set);
    _UIMode._Mode = UI_Mode::MODE_NORMAL;
}

void Security_Center_Main::Init_Panel_Static() {
    _Cpn = Child<UI_TitleController>("Panel_Static/Top03");
    _Cpn->RegisterOnBack({this, &Security_Center_Main::OnClick_Button_Back});
    _Cpn->RegisterOnClose({this, &Security_Center_Main::OnClick_Button_Close});
    _Cpn->SetUp(false);
    _Cpn->SetTitleText(Format::GetTextData(kTitle));
}

// Hides every page before it shows the chosen one, so two are never left on together. Null entries
// are tolerated while hiding, but the chosen page's node must exist. The back button is on for the
// list page alone.
void Security_Center_Main::SwitchPage(PanelPage page) {
    for (const Ref<Node>& panel : _Panel_Page) {
        if (panel) panel->SetActive(false);
    }
    switch (page) {
        case Panel_Page_Policy: _Cpn->SetBackButtonEnable(false); break;
        case Panel_Page_List_Info:
            SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
            _Cpn->SetBackButtonEnable(true);
            // Runs before the page is switched on below, while its node is still inactive.
            if (::Panel_Page_List_Info::_Instance) ::Panel_Page_List_Info::_Instance->Refresh(0);
            break;
        default: _Cpn->SetBackButtonEnable(false); break;
    }
    _Panel_Page.at(page)->SetActive(true);
    _CurrentPage = page;
}

void Security_Center_Main::OnClick_Button_Back() {
    if (_UIMode._Mode == UI_Mode::MODE_NORMAL) SwitchPage(Panel_Page_Def_Set);
}

void Security_Center_Main::CloseUI() {
    // Busy with a request: the page stays, and stays on the back key's stack, until the answer is in.
    const Delegate<bool()> busy{this, [this] { return _UIMode._Mode != UI_Mode::MODE_NORMAL; }};
    // Without a title bar the busy test is asked directly, so a request still keeps the window
    // open.
    if (_Cpn ? _Cpn->StaysOpenWhileBusy(busy) : busy()) return;
    if (FlowMgr::instance) FlowMgr::instance->BackToMainScene(true);
}

bool Security_Center_Main::Ready() {
    return ::Panel_Page_Def_Set::_Instance && Def_BattleMgr::_instance;
}
