/*
 * Runs the troop window: it finds the pages, loads the troops and a separate stage scene, and then
 * opens the troop list or, when there are no attack troops, the edit page for a new one. The page
 * type and the stage's loaded state decide which background and camera view are shown. The troop
 * type lives on the shared Format_Manager, where code outside the window reads it too, so leaving
 * or destroying the window sets it back to ATTACK.
 */
#include "client/fleet/troop_scene/UI_Format_Mgr.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_scene/UI_Format_Type_Page.h"
#include "client/fleet/troop_scene/edit/UI_Format_Edit_Page.h"
#include "client/fleet/troop_scene/list/UI_Format_List_Page.h"
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(UI_Format_Mgr, {"LeaveFormat", &UI_Format_Mgr::LeaveFormat});

namespace {

constexpr TextId kTitle{4024}, kTooManyTroops{900166};
constexpr std::string_view kSceneTitle = "MILITARY";

// Takes a node or a component alike and passes over a part that is not there.
template <class T>
void ShowIf(const Ref<T>& part, bool show) {
    if (part) part->SetActive(show);
}

}  // namespace

void UI_Format_Mgr::Init(int troopType) {
    Instance = this;
    // Stored before any page opens, because the enter type of the edit page is chosen from it.
    Format_Manager::Instance().troopType_ = troopType;
    bg_common_texture = Child<ui::Picture>("BG_common_temp/Texture");
    bg_format_3D_texture = Child<ui::Picture>("BG_Format_3D_Texture");
    if (!format_Main) format_Main = Child("Main");
    // The 3D picture borrows the common background until StageLoaded gives it the stage camera's
    // texture.
    bg_format_3D_texture->SetTexture(bg_common_texture->GetTexture());
    EnableFormat3DTexture(false);

    top = Child<UI_TitleController>("Top03");
    Type_Page = format_Main->Child<UI_Format_Type_Page>("Format_Type_Page");
    Edit_Page = format_Main->Child<UI_Format_Edit_Page>("Format_Edit_Page");
    List_Page = format_Main->Child<UI_Format_List_Page>("Format_List_Page");
    Info_Page = Child<Panel_InfoPage_New>("Panel_InfoPage_New");
    block = Child("Screen_Block");
    Edit_Page->ObjInit();
    List_Page->ObjInit();
    Info_Page->_Init();
    Info_Page->SetActive(false);

    Format_Manager& troops = Format_Manager::Instance();
    troops.RefreshTroopData();
    troops.RegistServerShipUpdateCallBack();
    // The callback captures nothing and checks Instance at each call, so it holds no pointer to
    // this window.
    Format_Manager::RegistShipUpdatePageCallBack([](int result) noexcept {
        if (Instance) Instance->ShipUpdateCB(result);
    });

    Edit_Page->TopInject(top);
    List_Page->TopInject(top);
    top->RegisterOnClose({this, &UI_Format_Mgr::LeaveFormat});
    SetUpTitle();
    SetTitleText(kSceneTitle);

    // Must be false before the load starts: it keeps SetPageBackground from acting until the stage
    // is there.
    isLoadDone = false;
    FlowMgr::instance->LoadScene(Scene::FormatStage, nullptr, {this, [this] { StageLoaded(); }});
}

// The page opened here asks for its background while isLoadDone is still false, so that request
// does nothing. The camera's texture is put in next, and only then is the flag raised and the
// background chosen.
void UI_Format_Mgr::StageLoaded() {
    if (!Format_Manager::Instance().attack_list.empty()) {
        OpenFormatListPage();
    } else {
        OpenEditPage();
    }
    if (Format_3D_Mgr::Instance) bg_format_3D_texture->SetTexture(Format_3D_Mgr::Instance->GetCameraRenderTexture());
    isLoadDone = true;
    SetPageBackground();
}

void UI_Format_Mgr::OnDestroyed() {
    // FlowMgr can be gone before this window when everything is torn down, hence the check.
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::FormatStage);
    Format_Manager::UnRegistShipUpdatePageCallBack();
    // However the scene went (its close, or a close of every window), what reads the troop type outside it reads
    // the marches' again.
    Format_Manager::Instance().troopType_ = TroopType::ATTACK;
}

void UI_Format_Mgr::OpenFormatListPage() {
    ShowIf(Type_Page, false);
    ShowIf(Edit_Page, false);
    List_Page->SetActive(true);
    List_Page->Init();
    top->SetBackButtonEnable(false);
    SetTitleText(Format::GetTextData(kTitle));
    format_page_type = FormatPageType::List_Page;
    SetPageBackground();
}

void UI_Format_Mgr::OpenEditPage() {
    OpenNewTroop(false);
}

void UI_Format_Mgr::OpenEditPageByCreate(int _create_troopType) {
    // OpenNewTroop makes the same test, but doing it here first keeps a refused call from changing
    // the edit page's troop id.
    if (Format_Manager::Instance().isMaxTroop(TroopType::ATTACK)) return Msg::Show(kTooManyTroops);
    Edit_Page->SetTroopID(_create_troopType);
    OpenNewTroop(true);
}

// Both ways to a new troop end here. The enter type depends on the shared troop type, and for
// anything but ATTACK and PVE the page keeps the one it had.
void UI_Format_Mgr::OpenNewTroop(bool fromList) {
    if (Format_Manager::Instance().isMaxTroop(TroopType::ATTACK)) return Msg::Show(kTooManyTroops);
    if (Format_Manager::Instance().troopType_ == TroopType::ATTACK) {
        Edit_Page->SetEnterType(fromList ? Format_Enter_Type::Format_List : Format_Enter_Type::Create);
    } else if (Format_Manager::Instance().troopType_ == TroopType::PVE) {
        Edit_Page->SetEnterType(Format_Enter_Type::PVE);
    }
    // An empty troop replaces whatever an earlier edit left in the page.
    Edit_Page->SetTroopInfo(TroopInfo{});
    Edit_Page->SetTroopType(0);
    Edit_Page->SetActive(true);
    Edit_Page->Init();
    Edit_Page->RegisterDoneCreate();
    List_Page->SetActive(false);
    format_page_type = FormatPageType::Edit_Page;
    SetPageBackground();
}

// The counterpart of OpenNewTroop for a troop that exists: no limit is tested, as no troop is
// added, and the page registers its edit ending instead of its create ending. A troop without
// plugin data gets the id 0.
void UI_Format_Mgr::OpenEditPageByTroopInfo(const TroopInfo& _info) {
    SetEnterFromList();
    Edit_Page->SetTroopID(_info.troopinfo_plugin ? _info.troopinfo_plugin->troop_id : 0);
    Edit_Page->SetTroopInfo(_info);
    Edit_Page->SetActive(true);
    Edit_Page->Init();
    Edit_Page->InitUIByTroopInfo(_info);
    Edit_Page->RegisterDoneEdit();
    List_Page->SetActive(false);
}

void UI_Format_Mgr::SetEnterFromList() {
    if (Format_Manager::Instance().troopType_ == TroopType::ATTACK)
        Edit_Page->SetEnterType(Format_Enter_Type::Format_List);
    if (Format_Manager::Instance().troopType_ == TroopType::PVE) Edit_Page->SetEnterType(Format_Enter_Type::PVE);
}

void UI_Format_Mgr::OpenTypePage() {
    ShowIf(Edit_Page, false);
    ShowIf(List_Page, false);
    Type_Page->Init();
    Type_Page->SetActive(true);
    top->SetBackButtonEnable(false);
}

void UI_Format_Mgr::OpenShipInfoPageByInsID(int InsID) {
    ShipInstancePlugin ship;
    // The info page wants the design as well as the instance, so the stack is read first.
    SysPluginShip::GetShipInstance(InsID, ship);
    Info_Page->_SetInfoShip(InsID, ship.m_DataID, true, true, false, {});
}

// A hidden list is left alone, since OpenFormatListPage runs its Init whenever it is shown again.
void UI_Format_Mgr::RefreshListPage() {
    if (List_Page && List_Page->IsActiveInHierarchy()) List_Page->ListInit();
}

void UI_Format_Mgr::RefreshSingleTroopInListPage(int troop_id, int troop_type) {
    if (List_Page && List_Page->IsActiveInHierarchy()) List_Page->RefreshTroopByIDAndType(troop_id, troop_type);
}

// The result is ignored: any ship update redraws the list if it is visible.
void UI_Format_Mgr::ShipUpdateCB(int) {
    RefreshListPage();
}

bool UI_Format_Mgr::isFormatPageOpen(FormatPageType _type) const {
    if (!GetNode()->IsActiveInHierarchy()) return false;
    // Any type other than List_Page is answered for the edit page. The casts give both branches
    // one type, which the conditional needs.
    const Ref<engine::Component> page =
        _type == FormatPageType::List_Page ? Ref<engine::Component>(List_Page) : Ref<engine::Component>(Edit_Page);
    return page && page->IsActiveInHierarchy();
}

void UI_Format_Mgr::SetTitleText(std::string_view _string) {
    top->SetTitleText(_string);
}

void UI_Format_Mgr::SetUpTitle() {
    top->SetUp(false);
}

void UI_Format_Mgr::Show() {
    ShowIf(ui_Camera, true);
    ShowIf(format_Main, true);
    ShowIf(top, true);
}

// Camera, pages and title go together. The pages under Main keep their own active state, so Show
// brings back the one that was open.
void UI_Format_Mgr::Hide() {
    ShowIf(ui_Camera, false);
    ShowIf(format_Main, false);
    ShowIf(top, false);
}

void UI_Format_Mgr::OpenBlock() {
    block->SetActive(true);
}

void UI_Format_Mgr::CloseBlock() {
    block->SetActive(false);
}

// Afterwards exactly one of the two pictures is enabled, the 3D one when `yes` is true. The tests
// skip a picture that is already in the wanted state, and the sky node is optional.
void UI_Format_Mgr::EnableFormat3DTexture(bool yes) {
    if (bg_common_texture->IsEnabled() == yes) bg_common_texture->SetEnabled(!yes);
    if (bg_format_3D_texture->IsEnabled() != yes) bg_format_3D_texture->SetEnabled(yes);
    if (const Ref<Node> sky = Find("BG_Format_3D_Void")) sky->SetActive(yes);
}

// The list shows the stage picture with the camera on the troops; any other page shows the common
// picture with the camera moved to the ship view.
void UI_Format_Mgr::SetPageBackground() {
    if (!isLoadDone) return;
    const bool list = format_page_type == FormatPageType::List_Page;
    EnableFormat3DTexture(list);
    if (Format_3D_Mgr::Instance)
        Format_3D_Mgr::Instance->SetCameraPosition(
            list ? Format3DStageType::SELECT_TROOP : Format3DStageType::SELECT_SHIP, false);
}

void UI_Format_Mgr::LeaveFormat() {
    Format_Manager::Instance().UnRegistServerShipUpdateCallBack();
    // The windows are closed only while the ship panel holds no instance id.
    if (Factory_Ship_New_Panel_Static::_instanceID == 0) FlowMgr::instance->CloseAllUI(true);
    // Leaving a PVE troop leads back to the stage page of the object selected in the galaxy, if
    // the galaxy, the HUD and the object's row are all there. The row needs at least two
    // variables, as at() throws on fewer.
    if (Format_Manager::Instance().troopType_ == TroopType::PVE) {
        const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
        const Ref<MainUIMgr> hud = MainUIMgr::instance;
        if (galaxy && hud) {
            if (const Ref<GalaxyUISpacePopUp> menu = galaxy->ShowPopUpTool(false, nullptr)) {
                const Maybe<ObjectData> row = menu->GetSelObjTableData_();
                if (row) hud->ShowPVEStagePage(row->m_Variable.at(0), row->m_Variable.at(1));
            }
        }
    }
    // Comes last because the PVE branch above still reads the type.
    Format_Manager::Instance().troopType_ = TroopType::ATTACK;
}

// This and the getters below hand out parts of the edit page without exposing the page, and give
// null until Init has found it.
Ref<Node> UI_Format_Mgr::GetEditPageListBgMaskSprite() const {
    return Edit_Page ? Edit_Page->ListBg_Mask() : nullptr;
}

Ref<Node> UI_Format_Mgr::GetShipTabObj() const {
    return Edit_Page ? Edit_Page->Ship_tab() : nullptr;
}

void UI_Format_Mgr::ClickShipTab() {
    if (Edit_Page) Edit_Page->OpenShipPage();
}

Ref<Node> UI_Format_Mgr::GetShipTypeGroupObj() const {
    return Edit_Page ? Edit_Page->ShipTypeGroup() : nullptr;
}

Ref<Node> UI_Format_Mgr::GetBtnAutoShipObj() const {
    return Edit_Page ? Edit_Page->Btn_Auto() : nullptr;
}

void UI_Format_Mgr::ClickAutoBtn() {
    if (Edit_Page) Edit_Page->ClickAutoBtn();
}

Ref<Node> UI_Format_Mgr::GetBtnDoneObj() const {
    return Edit_Page ? Edit_Page->Btn_Done() : nullptr;
}

// Like the other click methods, passes the call on to the edit page and does nothing without one.
void UI_Format_Mgr::ClickDoneBtn() {
    if (Edit_Page) Edit_Page->ClickDoneBtn();
}
