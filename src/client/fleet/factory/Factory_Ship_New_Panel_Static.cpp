/*
 * Runs the factory window: at creation it finds the 3D stage and the six page objects beside its
 * own node, and afterwards SwitchPage moves between the pages. A switch prepares the target page
 * and its camera shot, then starts _TweenPanel; the incoming page's fade ends in PageHideTweenEnd,
 * which deactivates the page left behind. The chosen class and stack are statics, so
 * _Set_Jump_To_Make can set them before the factory scene loads and OnCreated can read them. The
 * pages share one _UIMode, which also holds back the back and close buttons while it is not
 * MODE_NORMAL.
 */
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/factory/FactoryClasses.h"
#include "client/fleet/factory/FactoryPages.h"
#include "client/fleet/factory/Factory_CameraMgr.h"
#include "client/fleet/factory/Factory_Ship_Material_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Choose.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Confirm.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Main.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Make.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Modify.h"
#include "client/fleet/factory/Factory_Ship_New_ShowPage.h"
#include "client/fleet/factory/Factory_Ship_New_ShowPage_ShipManager.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/LinkScenePrefabSystem.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/tweeners/Tweeners.h"

// The registered name leads to EndTween, which just marks the tween as over; the method
// PageHideTweenEnd, which also hides a page, is called by FadeInLater's callback.
REGISTER_COMPONENT(Factory_Ship_New_Panel_Static, {"PageHideTweenEnd", &Factory_Ship_New_Panel_Static::EndTween});

namespace {

using Page = Factory_Ship_New_Panel_Static::PanelPage;

// The order must match the PanelPage values, because PageObject uses the enum as the index: entry
// 2 is the modify page and entry 5 the main page.
constexpr std::array<std::string_view, 6> kPageObjects{"Panel_Page_Ship_Choose", "Panel_Page_Ship_Make",
                                                       "Panel_Page_Ship_Modify", "Panel_Page_Ship_Confirm",
                                                       "Panel_ShowPage",         "Panel_Page_Ship_Main"};
constexpr std::string_view kShipPoint = "DiyShip/Prefabs/diy_ship_pt";
constexpr TextId kFactoryMissing{199000020};

/// A node beside the window: under the same parent, or another root of the scene.
Ref<Node> SiblingOf(const Ref<Node>& node, std::string_view name) {
    if (const Ref<Node> parent = node->Parent()) {
        // Beside the node, or else a root of the scene.
        if (const Ref<Node> sibling = engine::FindOptional(parent, name)) return sibling;
    }
    if (const Ref<engine::Scene> scene = node->GetScene()) {
        for (const Ref<Node>& root : scene->Roots()) {
            if (root->Name() == name) return root;
        }
    }
    // Throws instead of returning null, so OnCreated can use the stage and the pages without
    // checking them.
    throw std::runtime_error("the factory window has no " + std::string(name));
}

// Each node has one such tween, shared by its callers: settings and callbacks left by an earlier
// fade stay on it until they are overwritten.
Ref<ui::TweenAlpha> AlphaTween(const Ref<Node>& node) {
    return node ? node->GetOrAddComponent<ui::TweenAlpha>() : nullptr;
}

}  // namespace

Factory_Ship_New_Panel_Static::ListTypeProperty::operator int() const {
    return m_ListType;
}

Factory_Ship_New_Panel_Static::ListTypeProperty& Factory_Ship_New_Panel_Static::ListTypeProperty::operator=(
    int listType) {
    // Stored even when no window is open; OnCreated then titles the new window from the stored
    // class.
    m_ListType = listType;
    if (_instance && _instance->_TitleLabel)
        _instance->_TitleLabel->SetText(Format::GetTextData(ShipType::GetShip_Type_Text_ID(listType)));
    return *this;
}

void Factory_Ship_New_Panel_Static::OnCreated() {
    _instance = this;
    const Ref<Node> parent = GetNode()->Parent();
    _UIPanel_Root = parent ? parent->GetComponent<ui::Panel>() : nullptr;
    (_UIPanel_Root ? _UIPanel_Root->GetNode() : GetNode())->GetOrAddComponent<NumberToString>();
    _Link_Prefab_System = LinkScenePrefabSystem::FindSystemBySelfScene(GetNode()->GetScene());
    _Button_Back = Find("Top04/Back/Btn");
    const Ref<Node> shipPoint = _Link_Prefab_System ? _Link_Prefab_System->GetLinkPrefab(kShipPoint) : nullptr;
    // The show page looks for this component on the same point and takes its weapon prefabs from
    // it.
    if (shipPoint) shipPoint->GetOrAddComponent<Factory_Ship_New_ShowPage_ShipManager>();

    const Ref<Node> stage = SiblingOf(GetNode(), "3D");
    _Camera_Mgr = stage->GetOrAddComponent<Factory_CameraMgr>();
    _Camera_Mgr->CreationSetUp();
    _Ship_Material_Mgr = stage->GetOrAddComponent<Factory_Ship_Material_Mgr>();
    _Ship_Material_Mgr->CreationSetUp();
    _Ship_Material_Mgr->_Init();

    // All six are looked up before the first is set up, so a missing page throws before any page
    // component is added.
    for (size_t page = 0; page < kPageObjects.size(); ++page)
        _Panel_Page.at(page) = SiblingOf(GetNode(), kPageObjects.at(page));
    // The pages are made hidden, so their creation runs here.
    _Panel_Page.at(0)->GetOrAddComponent<Factory_Ship_New_Page_Ship_Choose>()->CreationSetUp();
    _Panel_Page.at(1)->GetOrAddComponent<Factory_Ship_New_Page_Ship_Make>()->CreationSetUp();
    _Panel_Page.at(2)->GetOrAddComponent<Factory_Ship_New_Page_Ship_Modify>()->CreationSetUp();
    _Panel_Page.at(3)->GetOrAddComponent<Factory_Ship_New_Page_Ship_Confirm>()->CreationSetUp();
    _Panel_Page.at(4)->GetOrAddComponent<Factory_Ship_New_ShowPage>()->CreationSetUp();
    _Panel_Page.at(4)->SetActive(false);
    // The main page is looked up but neither added nor set up here; if it is null, SwitchPage
    // looks for it again.
    _Ship_Main = _Panel_Page.at(5)->GetComponent<Factory_Ship_New_Page_Ship_Main>();

    if (const Ref<Node> info = GetNode()->Parent()->Find("Panel_InfoPage_New")) {
        _InfoWindow = info->GetComponent<Panel_InfoPage_New>();
        if (_InfoWindow) _InfoWindow->_Init();
        info->SetActive(false);
    }
    _TitleLabel = Find<ui::Label>("Top04/Title/Label_Title");
    if (SysPlugin::instance && _TitleLabel)
        _TitleLabel->SetText(Format::GetTextData(ShipType::GetShip_Type_Text_ID(m_ListType)));

    // Opened on a stack: its m_DataID becomes the table id that the camera moves take, and the
    // return leaves out the opening fade below.
    if (_instanceID != 0) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstance(_instanceID, ship);
        _instanceTableID = ship.m_DataID;
        _Camera_Mgr->_Init(_instanceTableID, true);
        return;
    }
    const Ref<ui::TweenAlpha> fade = AlphaTween(GetNode());
    fade->from = 0;
    fade->to = 1;
    // Twice the length of a page fade: half a second with the default _TweenDuration of 0.25.
    fade->duration = 2 * _TweenDuration;
    fade->SetEnabled(true);
    fade->Replay(true);
}

// Hides the pages before the first switch. _CurrentPage is the main page by default, so that
// switch sees the same page as old and new, and _TweenPanel just brings it up.
void Factory_Ship_New_Panel_Static::OnStarted() {
    Init_Panel_Static();
    for (const Ref<Node>& page : _Panel_Page) page->SetActive(false);
    SwitchPage(Page::Panel_Page_Ship_Main);
}

void Factory_Ship_New_Panel_Static::Init_Panel_Static() {
    _Cpn = Child<UI_TitleController>("Top04");
    _Cpn->RegisterOnBack({this, &Factory_Ship_New_Panel_Static::OnClick_Button_Back});
    _Cpn->RegisterOnClose({this, &Factory_Ship_New_Panel_Static::OnClick_Button_Close});
    _Cpn->SetUp(false);
}

// Leaving the window clears the red point of the class it shows; a class number that FactoryClass
// does not know clears nothing.
void Factory_Ship_New_Panel_Static::OnDisabled() {
    if (!RedPointMgr::instance) return;
    if (const Maybe<FactoryClass> shipClass = FactoryClass::Of(m_ListType))
        RedPointMgr::instance->Clear(shipClass->redPoint, -1, -1);
}

// Panel_Page_MAX is 6, one past the last index, and so gives null.
Ref<Node> Factory_Ship_New_Panel_Static::PageObject(PanelPage page) const {
    const auto index = static_cast<size_t>(page);
    return index < _Panel_Page.size() ? _Panel_Page.at(index) : nullptr;
}

// The cases read _CurrentPage as the page being left, and _TweenPanel gets it as the page to fade
// out, so it must change only at the end. When the fade finishes, PageHideTweenEnd reads it as the
// page to keep.
void Factory_Ship_New_Panel_Static::SwitchPage(PanelPage page) {
    const bool sameAsNow = _CurrentPage == page;
    if (_Cpn) _Cpn->SetBackButtonEnable(page != Page::Panel_Page_Ship_Choose && page != Page::Panel_Page_Ship_Main);
    const Ref<Factory_CameraMgr> camera = _Camera_Mgr;
    switch (page) {
        case Page::Panel_Page_Ship_Choose:
            if (Factory_Ship_New_Page_Ship_Choose::_instance) Factory_Ship_New_Page_Ship_Choose::_instance->_Refresh();
            if (camera && !sameAsNow) {
                // Make and Confirm use the _SetTweenSource shot, and coming back from either takes
                // _SetTweenDiy; a return from another page goes through _TweenReverse.
                if (_CurrentPage == Page::Panel_Page_Ship_Make || _CurrentPage == Page::Panel_Page_Ship_Confirm) {
                    camera->_SetTweenDiy(_instanceTableID, true);
                } else {
                    camera->_TweenReverse(_instanceTableID);
                }
            }
            break;
        case Page::Panel_Page_Ship_Make:
            if (Factory_Ship_New_Page_Ship_Make::_instance) Factory_Ship_New_Page_Ship_Make::_instance->_Set();
            if (camera && _instanceID == 0) camera->_SetTweenSource(_instanceTableID, true);
            break;
        case Page::Panel_Page_Ship_Moify:
            // Coming back from the confirm page skips _Set, which would throw away the edit in
            // progress and start again from the stack's modules.
            if (Factory_Ship_New_Page_Ship_Modify::_instance && _CurrentPage != Page::Panel_Page_Ship_Confirm)
                Factory_Ship_New_Page_Ship_Modify::_instance->_Set();
            if (camera) camera->_SetTweenComponents(_instanceTableID, true);
            break;
        case Page::Panel_Page_Ship_Confirm:
            if (Factory_Ship_New_Page_Ship_Confirm::_instance) Factory_Ship_New_Page_Ship_Confirm::_instance->_Set();
            if (camera) camera->_SetTweenSource(_instanceTableID, true);
            break;
        case Page::Panel_ShowPage:
            // Init_Set finds the labels that InitData fills, so it has to come first.
            if (Factory_Ship_New_ShowPage::_instance) {
                Factory_Ship_New_ShowPage::_instance->Init_Set();
                Factory_Ship_New_ShowPage::_instance->InitData();
            }
            if (camera) camera->_SetTweenPreview(_instanceTableID, true);
            break;
        case Page::Panel_Page_Ship_Main: {
            if (!_Ship_Main) _Ship_Main = PageObject(page)->GetComponent<Factory_Ship_New_Page_Ship_Main>();
            const Ref<Node> object = PageObject(page);
            // Picking the main page while it is already showing refreshes it in place. At the
            // window's start the page is still inactive, so this does not run then.
            if (sameAsNow && object->IsActive() && _Ship_Main) _Ship_Main->_Refresh();
            break;
        }
        // Not a page: returns before a fade starts or _CurrentPage changes.
        case Page::Panel_Page_MAX: return;
    }
    _IsTweenEnd = true;
    Start(_TweenPanel(PageObject(_CurrentPage), PageObject(page)));
    _CurrentPage = page;
}

void Factory_Ship_New_Panel_Static::FadeInLater(Ref<Node> panel) {
    if (const Ref<ui::Element> element = panel->GetComponent<ui::Element>()) element->SetAlpha(0);
    const Ref<ui::TweenAlpha> fade = AlphaTween(panel);
    fade->from = 0;
    fade->to = 1;
    fade->duration = _TweenDuration;
    fade->delay = _TweenDuration;
    // Replaces the callback of an earlier fade. m_FinishTarget is read when the fade ends, not
    // when it is set up here.
    fade->onFinished.Set({this, [this] { PageHideTweenEnd(m_FinishTarget); }});
    fade->SetEnabled(true);
    fade->Replay(true);
}

// Forward fades the window in, backward fades it out, over the same 0 to 1 range. The duration is
// set each time because OnCreated's opening fade uses this same tween at twice the length.
void Factory_Ship_New_Panel_Static::PlayWindowFade(bool forward) {
    const Ref<ui::TweenAlpha> fade = AlphaTween(GetNode());
    fade->from = 0;
    fade->to = 1;
    fade->delay = 0;
    fade->duration = _TweenDuration;
    fade->SetEnabled(true);
    fade->Play(forward);
}

// Without a stack, the old page fades out while the whole window dips and returns, and the new
// page fades in after a delay. With a stack, the old page gets no fade of its own and stays until
// the new one's fade has ended.
Task Factory_Ship_New_Panel_Static::_TweenPanel(Ref<Node> panelA, Ref<Node> panelB) {
    _IsTweenEnd = false;
    if (!panelB) co_return;
    // With no page to leave, the target counts as both, which leads to the one-page branches
    // below.
    if (!panelA) panelA = panelB;
    if (_instanceID != 0) {
        if (panelA == panelB) {
            panelA->SetActive(true);
            co_return;
        }
        // A title bar may leave out either decoration of its title; this one draws no right one.
        for (const std::string_view deco : {"Top04/Title/Deco_L", "Top04/Title/Deco_R"}) {
            if (const Ref<Node> node = engine::FindOptional(GetNode(), deco))
                node->SetLocalPosition({node->LocalPosition().x, 40, 0});
        }
        // The page that PageHideTweenEnd deactivates once panelB has faded in.
        m_FinishTarget = panelA;
        panelB->SetActive(true);
        FadeInLater(panelB);
        if (const Ref<ui::Element> element = GetComponent<ui::Element>()) element->SetAlpha(0.01f);
        PlayWindowFade(true);
        co_await Wait::EndOfFrame();
        co_return;
    }
    // Both pages are active during the cross-fade; the old one goes off only when the new one's
    // fade reports its end.
    panelA->SetActive(true);
    panelB->SetActive(true);
    if (panelA == panelB) {
        FadeInLater(panelB);
        co_return;
    }
    co_await Wait::EndOfFrame();
    Start(_Panel_Tween());
    m_FinishTarget = panelA;
    const Ref<ui::TweenAlpha> out = AlphaTween(panelA);
    out->from = 0;
    out->to = 1;
    // panelA's tween may still hold the delay and the callback that FadeInLater gave it when that
    // page came in. Left there, they would start this fade late and report the end of the switch
    // too early.
    out->delay = 0;
    out->duration = _TweenDuration;
    out->onFinished.Clear();
    out->SetEnabled(true);
    // Played backward, so the alpha runs from 1 down to 0.
    out->Play(false);
    FadeInLater(panelB);
}

Task Factory_Ship_New_Panel_Static::_Panel_Tween() {
    PlayWindowFade(false);
    // Equals the default _TweenDuration, so the fade-out has just ended when the fade-in starts.
    co_await Wait::Seconds(0.25);
    PlayWindowFade(true);
}

void Factory_Ship_New_Panel_Static::PageHideTweenEnd(Ref<Node> panel) {
    _IsTweenEnd = true;
    // The target can be the current page again, if the player went back to it before the fade
    // ended, and it must then stay active. A one-page fade also leaves an older target in
    // m_FinishTarget.
    if (panel && panel != PageObject(_CurrentPage)) panel->SetActive(false);
}

void Factory_Ship_New_Panel_Static::OnClick_Button_Back() {
    if (_UIMode._Mode != Mode::MODE_NORMAL) return;
    // An open detail view is closed first, without leaving the main page; a page switch happens
    // only when there is none.
    if (_Ship_Main && _Ship_Main->m_IsDetail) {
        _Ship_Main->SwitchToDetail(false);
        _Ship_Main->m_IsDetail = false;
    } else {
        SwitchPage(Page::Panel_Page_Ship_Main);
        if (_Ship_Main) _Ship_Main->SetUIInfo();
    }
    // Either way the player ends on the main page, which has no back button.
    if (_Cpn) _Cpn->SetBackButtonEnable(false);
}

void Factory_Ship_New_Panel_Static::CloseUI() {
    // Busy with a request or a list.
    const Delegate<bool()> busy{this, [this] { return _UIMode._Mode != Mode::MODE_NORMAL; }};
    // With a title bar, its answer to the busy test decides; without one, being busy is enough to
    // keep the window open.
    if (_Cpn ? _Cpn->StaysOpenWhileBusy(busy) : busy()) return;
    // A fitting answered holds the veil until its ship is read again, which the page that goes no longer looks for.
    factory_pages::EndOrderWaits();
    // These statics outlive the window: left set, the next opening would start on this stack.
    _OpenPage = 0;
    _instanceID = 0;
    _instanceTableID = 0;
    if (FlowMgr::instance) FlowMgr::instance->BackToMainScene(true);
}

bool Factory_Ship_New_Panel_Static::_Set_Jump_To_Make(int shipType, int instanceID) {
    const FactoryClass shipClass = FactoryClass::Of(shipType).Or({});
    // A class with no queue value reads no sequence and so counts as idle.
    const Maybe<SequenceData> queue =
        shipClass.queue ? SysPluginSequence::GetSequenceData(shipClass.queue) : Maybe<SequenceData>();
    // Refused before ListType is touched, so an open window keeps its class and title; just the
    // stack is forgotten.
    if (!SysPluginHome::GetBuildSlotInfo(FactoryClass::kArea, shipClass.slot)) {
        _instanceID = 0;
        Msg::Show(Format::Text(kFactoryMissing, SysPlugin::Sys_GetTextData(shipClass.name)));
        return false;
    }
    // Goes through the property, not m_ListType, so that a window already open is retitled.
    ListType = shipType;
    _instanceID = 0;
    _OpenPage = 0;
    // Idle: the stack is kept and _OpenPage becomes 1, the make page. While something is in
    // production both stay 0, and the factory opens on the class alone.
    if (!queue) {
        _instanceID = instanceID;
        _OpenPage = static_cast<int>(Page::Panel_Page_Ship_Make);
    }
    FlowMgr::instance->LoadScene(Scene::Factory);
    return true;
}

void Factory_Ship_New_Panel_Static::Relese() {
    // Written directly, past the property, so an open window is not retitled.
    m_ListType = 1;
    _instanceID = 0;
}

Factory_Ship_New_Panel_Static::Mode Factory_Ship_New_Panel_Static::CurrentMode() {
    return _instance ? _instance->_UIMode._Mode : Mode::MODE_PREPARE;
}

// A mode set while no window is open is lost: a new window starts in MODE_PREPARE.
void Factory_Ship_New_Panel_Static::SetMode(Mode mode) {
    if (_instance) _instance->_UIMode._Mode = mode;
}
