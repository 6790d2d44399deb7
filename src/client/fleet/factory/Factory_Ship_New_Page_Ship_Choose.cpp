/*
 * Runs the page on which the player picks a ship design to build. CreationSetUp finds the nodes
 * and asks for the drawings, OnStarted gathers the entries, OnFrame makes one row a frame, and
 * ListDone shows the list and selects a row. Selected then loads the model, writes the values and
 * sets the confirm button. _Init_SquenceData brings the page into line with the build queue and is
 * run again after a finished, cancelled or sped-up build. These methods share _SelectedId: a
 * stack's instance id or, for a drawing, its design number.
 */
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Choose.h"

#include <algorithm>
#include <ranges>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/factory/FactoryClasses.h"
#include "client/fleet/factory/FactoryPages.h"
#include "client/fleet/factory/Factory_CameraMgr.h"
#include "client/fleet/factory/Factory_Ship_Material_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/fleet/units/TweenMotion1.h"
#include "client/fleet/units/TweenMotion2.h"
#include "client/home/MyHome.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/LinkScenePrefabSystem.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/UI_Hint.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "client/ui/widgets/layout/RenderSetting.h"
#include "client/ui/widgets/lists/ScrollView_SetScroll.h"
#include "client/ui/widgets/text/Marquee_Label.h"
#include "core_api/enums/DrawingType.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Factory_Ship_New_Page_Ship_Choose);

using namespace factory_pages;

namespace {

constexpr TextId kNoQualityRow{955000173};
constexpr TextId kFailed{955000177};

using Mode = Factory_Ship_New_Panel_Static::Mode;
using Page = Factory_Ship_New_Panel_Static::PanelPage;

constexpr TextId kBuilding{203160001}, kConfirm{902990}, kLockedToast{900995}, kUnlockedToast{900996};
constexpr TextId kBusy{200}, kFull{206}, kCancelTitle{203160015}, kCancelAsk{102003002}, kYes{100004001};
constexpr int kSuccess = 53;
constexpr float kHiddenAlpha = 0.01f;

/// A stack's row is named by its instance id, a drawing's by its design.
int RowNumber(const SortClass& entry) {
    // Selected and SetGridUnitInfo tell the two kinds of number apart by looking in
    // _DrawingTechList, so a stack's instance id must not equal a listed drawing's number.
    return entry.ID >= 1 ? entry.ID : entry.Data2;
}

void SwitchTo(Page page) {
    if (Factory_Ship_New_Panel_Static::_instance) Factory_Ship_New_Panel_Static::_instance->SwitchPage(page);
}

}  // namespace

void Factory_Ship_New_Page_Ship_Choose::CreationSetUp() {
    // A second call, or a second page, stops here, and the first one stays _instance.
    if (_instance) return;
    _instance = this;
    if (const Ref<LinkScenePrefabSystem> links = LinkScenePrefabSystem::FindSystemBySelfScene(GetNode()->GetScene()))
        _Diy_Ship_Pt = links->GetLinkPrefab("DiyShip/Prefabs/diy_ship_pt");
    _LoadIndex = 0;
    _InitPage();
    SysPluginShip::Instance()->_SquenceDoneCall.Set({this, &Factory_Ship_New_Page_Ship_Choose::_SquenceDoneCall});
    // The reply lands in the static callback, which finds the page through _instance; drawings
    // that come after _MakeDataList has run get no row from it.
    SysPluginDrawingTech::GetDrawingTechList(
        DrawingType::DRAWING_SHIP, CoreCallback<&Factory_Ship_New_Page_Ship_Choose::GetDrawingTechListCallback>);
    if (const Ref<ui::Element> panel = GetComponent<ui::Element>()) panel->SetAlpha(kHiddenAlpha);
}

void Factory_Ship_New_Page_Ship_Choose::_InitPage() {
    // A type sprite already found marks the page as set up, so a second call doesn't attach the
    // listeners again.
    if (_Sprite_ShipType) return;
    const Ref<Node> tip = Child("UI_Choose/Developing_Tip");
    _Object_Developing_Tip = tip;
    _Dev_text = tip->Child<ui::Label>("Developing/Dev_Marquee/Dev_text");
    marquee = _Dev_text->GetComponent<Marquee_Label>();
    _Label_Developing_ProcTime = tip->Child<ui::Label>("Developing/Time");
    _Sprite_Developing_Time = tip->Child<ui::Sprite>("Developing/Progress");
    _Sprite_ShipType = Child<ui::Sprite>("UI_Choose/Unit_Info/Info_1/Ship/Icon_Type");
    _Label_ShipLV = Child<ui::Label>("UI_Choose/Unit_Info/Info_1/Ship/Label_Lv");
    _Label_ShipName = Child<ui::Label>("UI_Choose/Unit_Info/Info_1/Ship/Label_Name");
    // The order is used by index: _Set_InfoValue writes durability to 0, shield to 1 and combat
    // value to 6.
    static constexpr std::array<std::string_view, 7> kValues{
        "Container_1/Label",   "Container_2/Label",   "Container_3/Label_1", "Container_3/Label_2",
        "Container_4/Label_1", "Container_4/Label_2", "Container_5/Label_2"};
    const Ref<Node> table = Child("UI_Choose/Unit_Info/Info_3/Content/Type_1/Table");
    for (size_t i = 0; i < kValues.size(); ++i) _Label_Info_Value.at(i) = table->Find<ui::Label>(kValues.at(i));
    for (const std::string_view row : {"Container_1/Sprite", "Container_2/Sprite", "Container_5/Sprite"}) {
        const Ref<Node> sprite = table->Find(row);
        if (!sprite) continue;
        ui::Listen(sprite).press = {this,
                                    [this](Ref<Node> pressedNode, bool pressed) { _Press_Hint(pressedNode, pressed); }};
        SoundMgr::ButtonSoundPlay(sprite, SoundMgr::ConfirmBtnClick);
    }
    _Button_Info = Child("UI_Choose/Unit_Info/Info_3/Header/Btn_Info");
    _ScrollView_Menu = Child<ui::ScrollView>("UI_Choose/Selection/Scrollview");
    _Grid_Menu = Child<ui::Grid>("UI_Choose/Selection/Scrollview/Grid");
    _Object_Clone = _Grid_Menu->GetNode()->Child("Ship");
    if (const Ref<ui::Element> panel = _ScrollView_Menu->GetComponent<ui::Element>()) panel->SetAlpha(kHiddenAlpha);
    // The template stays inactive; MakeUnitList clones it and activates the copy.
    _Object_Clone->SetActive(false);
    _Label_Unit_Locked = Child("UI_Choose/Label_Unit_Locked");
    _Label_Unit_Locked->SetActive(false);
    const Ref<Node> cancel = tip->Child("Developing/Close"), speedUp = tip->Child("Developing/SpeedUp");
    _Object_Developing_Tip_Cancel = cancel->GetOrAddComponent<ui::Button>();
    _Object_Developing_Tip_Cancel->onClick.Set({this, &Factory_Ship_New_Page_Ship_Choose::OnClickCancelProc});
    _Object_Developing_Tip_SpeedUp = speedUp->GetOrAddComponent<ui::Button>();
    _Object_Developing_Tip_SpeedUp->onClick.Set({this, &Factory_Ship_New_Page_Ship_Choose::OnClickSpeedUpProc});
    SoundMgr::ButtonSoundPlay(cancel, SoundMgr::ConfirmBtnClick);
    SoundMgr::ButtonSoundPlay(speedUp, SoundMgr::ConfirmBtnClick);
    if (_Diy_Ship_Pt) {
        _Diy_Ship_Pt->SetActive(false);
        // InitRepearChecking takes a child of the anchor for the first model, so one left from
        // before has to go now.
        if (!_Diy_Ship_Pt->Children().empty()) _Diy_Ship_Pt->Children().front()->DestroyNow();
    }
    SingleLineButton_Confirm = Child<SingleLineButton>("UI_Choose/Done (1)/SingleLineButton");
    btn_Confirm = SingleLineButton_Confirm->GetNode();
    SingleLineButton_Confirm->SetUp();
    SingleLineButton_Confirm->SetStatus(ButtonEnum::GRAY);
    SingleLineButton_Confirm->SetCenterText(Format::GetTextData(kConfirm));
    btn_Confirm->GetOrAddComponent<ui::Button>();
}

void Factory_Ship_New_Page_Ship_Choose::OnStarted() {
    if (m_Built) return;
    m_Built = true;
    // The page waits behind the veil for its list and its model only once it is first shown: the window opens on
    // another page, which must stay usable.
    if (!IsCallPending(&Factory_Ship_New_Page_Ship_Choose::InitRepearChecking)) {
        // The wait starts together with the check that ends it; InitDoneSet is reached only
        // through that check.
        Factory_Ship_Material_Mgr::AwaitFirstModel();
        CallRepeating(0.1f, 0.1f, &Factory_Ship_New_Page_Ship_Choose::InitRepearChecking);
    }
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_PREPARE);
    _MakeDataList();
}

void Factory_Ship_New_Page_Ship_Choose::OnDestroyed() {
    // The callback is bound to this page, so it must not outlast it.
    SysPluginShip::Instance()->_SquenceDoneCall.Clear();
}

void Factory_Ship_New_Page_Ship_Choose::GetDrawingTechListCallback(std::span<const int> pairs) {
    if (!_instance) return;
    std::map<int, int>& list = _instance->_DrawingTechList;
    list.clear();
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int drawing = pairs[i], state = pairs[i + 1];
        // Drawings ready to unlock are kept too, since their rows show another badge and message,
        // unlike in Factory_Mgr, which keeps only the locked ones.
        if (state != DrawingState::LOCKED && state != DrawingState::UNLOCK_READY) continue;
        const Maybe<DrawingData> row = SysPluginData::GetDrawingData(drawing);
        if (!row || row->m_Type != DrawingType::DRAWING_SHIP || row->m_Group < 1) continue;
        const Maybe<NewShipData> design = SysPluginData::GetNewShipData(row->m_SearchID);
        // The key is the drawing number, yet _MakeDataList and Selected read ship rows with it, so
        // a ship drawing has to share its design's number.
        if (design && design->m_ShipType == Factory_Ship_New_Panel_Static::m_ListType) list.emplace(drawing, state);
    }
}

void Factory_Ship_New_Page_Ship_Choose::_MakeDataList() {
    if (!SysPlugin::instance) return;
    Sort_List_Ship.clear();
    const int listType = Factory_Ship_New_Panel_Static::m_ListType;
    for (int index = 0; index < SysPluginShip::GetShipInstanceCount(); ++index) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstanceByIndex(index, ship);
        if (ship.m_DataID == 0) continue;
        const Maybe<ShipData> row = SysPluginData::GetShipData(ship.m_DataID);
        if (!row || row->m_ShipType != listType || !row->m_ShowFlag) continue;
        // Counts the entries of both kinds; Reset_Menu sizes the scrolling by it.
        ++_unitVisibleCnt;
        // The fields are instance id, level, design and quality; RowNumber relies on the design
        // being in Data2.
        Sort_List_Ship.push_back(
            {ship.m_ID, row->m_LV, ship.m_DataID, SysPluginShip::GetShipQualityByDataID(ship.m_DataID), 0});
    }
    if (Sort_List_Ship.empty()) return;
    // The last pass weighs most, as long as the sort keeps equal entries in their order, so
    // changing the order of the passes changes the list.
    SortClass::BubbleSort_Data(Sort_List_Ship, 2, false);
    SortClass::BubbleSort_Data(Sort_List_Ship, 3, false);
    SortClass::BubbleSort_Data(Sort_List_Ship, 1, false);
    // Added after the sort, so drawings stand behind the stacks, by rising number as the map holds
    // them. Their ID of 0 makes RowNumber use the design.
    for (const auto& [design, state] : _DrawingTechList) {
        const Maybe<ShipData> row = SysPluginData::GetShipData(design);
        if (!row || row->m_ShipType != listType || !row->m_ShowFlag) continue;
        ++_unitVisibleCnt;
        Sort_List_Ship.push_back({0, row->m_LV, design, SysPluginShip::GetShipQualityByDataID(design), 0});
    }
    if (const Ref<Node> empty = Find("UI_Choose/Selection/Empty_msg")) empty->SetActive(false);
}

void Factory_Ship_New_Page_Ship_Choose::OnFrame() {
    // One row a frame spreads the cost of cloning. It waits for the tables, from which the rows
    // take their names and icons, and stops once _ListLoaded is set.
    if (Factory_Ship_New_Panel_Static::CurrentMode() == Mode::MODE_PREPARE && !_ListLoaded && SysPlugin::instance &&
        SysPlugin::instance->LoadXML->bLoadXMLFinish)
        MakeUnitList(_LoadIndex);
}

// Says whether a row is left to make. An empty list ends the loading at once; a finished one
// starts ListDone's delay.
bool Factory_Ship_New_Page_Ship_Choose::CheckUnit(int index) {
    if (Sort_List_Ship.empty()) {
        _ListLoaded = true;
        engine::Log::Info("List is empty");
        BackToNormal();
        return false;
    }
    if (index == std::ssize(Sort_List_Ship)) {
        // OnFrame comes here again each frame until ListDone has run; without the flag each frame
        // of that second would schedule another call.
        if (!m_ListDoneScheduled) {
            m_ListDoneScheduled = true;
            CallAfter(1.0f, &Factory_Ship_New_Page_Ship_Choose::ListDone);
        }
        return false;
    }
    return true;
}

void Factory_Ship_New_Page_Ship_Choose::MakeUnitList(int& index) {
    if (!CheckUnit(index) || index >= std::ssize(Sort_List_Ship)) return;
    const SortClass& entry = Sort_List_Ship.at(static_cast<size_t>(index));
    const Ref<Node> row = _Object_Clone->Clone(_Grid_Menu->GetNode());
    // The name carries the number, which SetGridUnitInfo and Selected read back with NumberOf.
    row->SetName(RowName(RowNumber(entry)));
    row->SetActive(true);
    const Ref<Node> button = row->Child("Btn");
    ui::Listen(button).click = {this, [this, button] { Selected(button); }};
    SoundMgr::ButtonSoundPlay(button, SoundMgr::ConfirmBtnClick);
    Start(SetGridUnitInfo(row));
    _Grid_Menu->SetEnabled(true);
    _Grid_Menu->Reposition();
    // OnFrame passes _LoadIndex itself by reference; raising it makes the row visible to MadeRow,
    // so it comes last.
    ++index;
}

Ref<Node> Factory_Ship_New_Page_Ship_Choose::MadeRow(int id) const {
    // The rows are made one a frame once the page first shows: a build that brings the page up, or the running
    // production read before then, names a ship that has no row yet.
    const auto made = Sort_List_Ship | std::views::take(std::max(_LoadIndex, 0));
    const bool has = std::ranges::any_of(made, [id](const SortClass& entry) { return RowNumber(entry) == id; });
    return has ? _Grid_Menu->GetNode()->Find(RowName(id)) : Ref<Node>();
}

void Factory_Ship_New_Page_Ship_Choose::ListDone() {
    BackToNormal();
    _Init_SquenceData();
    if (IsActiveInHierarchy()) Start(Reset_Menu());
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (Factory_Ship_New_Panel_Static::_instanceID != 0) {
        const int id = Factory_Ship_New_Panel_Static::_instanceID;
        // Selected has to run while _instanceID is still set, since that makes it load the model
        // even for a design already in _instanceTableID.
        if (const Ref<Node> row = MadeRow(id)) Selected(row->Child("Btn"));
        if (id > 0) {
            _SelectedId = id;
            SwitchTo(static_cast<Page>(Factory_Ship_New_Panel_Static::_OpenPage));
            // Cleared once used: while it is above 0 the material manager's fades stand still.
            Factory_Ship_New_Panel_Static::_instanceID = 0;
        }
    } else {
        if (IsActiveInHierarchy()) Start(_Delay_Selected());
        // The first entry is a stack, because drawings are only added behind at least one, so its
        // ID names a row and leads to a design.
        if (root && root->_Camera_Mgr && !Sort_List_Ship.empty())
            root->_Camera_Mgr->_Init(ShipOf(Sort_List_Ship.front().ID).m_DataID, false);
    }
    Set_Object_Red_Tip();
    _ListLoaded = true;
}

Task Factory_Ship_New_Page_Ship_Choose::Reset_Menu() {
    _Grid_Menu->SetEnabled(true);
    _Grid_Menu->Reposition();
    // The pause lets the grid place its rows before SetScroll works on them, and the list turns
    // visible only when both are done.
    co_await Wait::Seconds(0.1);
    ScrollView_SetScroll::SetScroll(_unitVisibleCnt, _ScrollView_Menu, _Grid_Menu);
    if (const Ref<ui::Element> panel = _ScrollView_Menu->GetComponent<ui::Element>()) panel->SetAlpha(1);
}

Task Factory_Ship_New_Page_Ship_Choose::_Delay_Selected() {
    co_await Wait::Seconds(0.1);
    if (Sort_List_Ship.empty()) co_return;
    if (const Ref<Node> row = MadeRow(Sort_List_Ship.front().ID)) Selected(row->Child("Btn"));
}

Task Factory_Ship_New_Page_Ship_Choose::SetGridUnitInfo(Ref<Node> row) {
    if (!row) co_return;
    row->Child("Btn/Name/Selected")->SetActive(false);
    row->GetOrAddComponent<TweenMotion1>();
    row->GetOrAddComponent<TweenMotion2>();
    co_await Wait::Seconds(0.1);
    // The row may have been destroyed during the wait.
    if (!row) co_return;
    const int number = NumberOf(row);
    const ShipInstancePlugin ship = ShipOf(number);
    Maybe<NewShipData> design;
    // A number found here is a design; otherwise it is a stack's id and the design comes from its
    // record.
    if (const auto locked = _DrawingTechList.find(number); locked != _DrawingTechList.end()) {
        design = SysPluginData::GetNewShipData(number);
        row->Child("Status")->SetActive(true);
        const bool unlocked = locked->second == DrawingState::UNLOCK_READY;
        row->Child("Status/Lucked")->SetActive(!unlocked);
        row->Child("Status/UnLucked")->SetActive(unlocked);
        // A drawing has no ships to count, so the number and its decoration go.
        for (const std::string_view part : {"Btn/Label/Label_Number", "Btn/deco_1", "Btn/deco_2"}) {
            if (const Ref<Node> node = row->Find(part)) node->SetActive(false);
        }
    } else {
        design = SysPluginData::GetNewShipData(ship.m_DataID);
    }
    // A stack's badge shows its class too, as a design's does.
    const int quality = SysPluginShip::GetShipQualityByDataID(design ? design->m_ID : number);
    row->Child<ui::Sprite>("Btn/Class/Base")->SetSprite(Quality::GetQuality_IconBaseColor(quality));
    // Quality 3 gives the sprite rank03. The badge is set before the design is tested, so it is
    // there even for a row without data.
    row->Child<ui::Sprite>("Btn/Class/Label")->SetSprite(engine::Concat("rank0", quality));
    if (!design) {
        engine::Log::Warning("null Data");
        co_return;
    }
    LoadIcon::LoadSprite(row->Child("Btn/Icon"), design->m_UIStaticDisplay.str());
    const std::string level = RowLevel(design->m_LV);
    row->Child<ui::Label>("Btn/Name/Label_LV")->SetText(level);
    // Level and name are written twice, because Selected swaps the plain name for the one inside
    // the scrolling view.
    row->Child<ui::Label>("Btn/Name/Selected/ScrollView/Label_LV")->SetText(level);
    row->Child<ui::Label>("Btn/Label/Label_Number")
        ->SetText(engine::Concat("x", SysPluginShip::GetShipInstanceAllCount(number)));
    const std::string name = Format::GetTextData(design->m_NameID);
    row->Child<ui::Label>("Btn/Name/Label_Name")->SetText(name);
    row->Child<ui::Label>("Btn/Name/Selected/ScrollView/Label_Name")->SetText(name);
    const Ref<Node> info = row->Child("Btn_Info");
    ui::Listen(info).click = {this, [this, number] { _Show_Info_Window(1, number); }};
    SoundMgr::ButtonSoundPlay(info, SoundMgr::ConfirmBtnClick);
}

// Moves the selection to the row of this button. The former row is looked up from _SelectedId
// before that is overwritten; it is null on the first selection or when that row isn't made yet.
void Factory_Ship_New_Page_Ship_Choose::Selected(Ref<Node> button) {
    const Ref<Node> row = button->Parent();
    const int newIndex = row->SiblingIndex();
    const Ref<Node> old = MadeRow(_SelectedId);
    int oldIndex = 0;
    if (old) {
        old->Child("Btn/Name/Selected")->SetActive(false);
        old->Child("Btn/Name/Label_Name")->SetActive(true);
        oldIndex = old->SiblingIndex();
        if (const Ref<TweenMotion2> motion = old->GetComponent<TweenMotion2>()) motion->Play(false);
        if (const Ref<TweenMotion1> motion = old->GetComponent<TweenMotion1>()) {
            // The motion follows the positions: from row 5 to row 2 the old row plays motion 1
            // with false and the new one motion 1 with true; from 2 to 5 both use 2. Choosing the
            // same row again plays neither.
            if (newIndex < oldIndex) motion->Play(1, false);
            if (oldIndex < newIndex) motion->Play(2, false);
        }
        ui::Tweener::PlayGroup(old->Child("Btn"), 0, false);
    }
    button->Child("Name/Label_Name")->SetActive(false);
    button->Child("Name/Selected")->SetActive(true);
    if (const Ref<Node> base = button->Find("Name/Selected/Base")) base->SetActive(true);
    if (const Ref<TweenMotion1> motion = row->GetComponent<TweenMotion1>()) {
        if (oldIndex < newIndex) motion->Play(2, true);
        if (newIndex < oldIndex) motion->Play(1, true);
    }
    if (const Ref<TweenMotion2> motion = row->GetComponent<TweenMotion2>()) motion->Play(true);
    _SelectedId = NumberOf(row);
    const ShipInstancePlugin ship = ShipOf(_SelectedId);
    Maybe<NewShipData> design;
    int designId = 0;
    const bool locked = _DrawingTechList.contains(_SelectedId);
    if (locked) {
        designId = _SelectedId;
    } else {
        designId = ship.m_DataID;
    }
    design = SysPluginData::GetNewShipData(designId);
    if (const Ref<Node> modify = Find("UI_Choose/Modify")) modify->SetActive(!locked);
    _Label_Unit_Locked->SetActive(locked);
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    // The model loads again only for another design, so two stacks of one design share it. A
    // window opened on a given ship is the exception, since _instanceTableID may already hold that
    // design.
    if (design && root && (designId != root->_instanceTableID || Factory_Ship_New_Panel_Static::_instanceID > 0)) {
        root->_instanceTableID = designId;
        // Left out when no earlier row was selected: ListDone sets up the camera for the first
        // choice of a window opened without a given ship.
        if (old && Factory_CameraMgr::_instance) Factory_CameraMgr::_instance->_Set_Static_Camera(designId, false);
        _SetMesh(designId);
    }
    const int selected = _SelectedId;
    ui::Listen(_Button_Info).click = {this, [this, selected] { _Show_Info_Window(1, selected); }};
    SoundMgr::ButtonSoundPlay(_Button_Info, SoundMgr::ConfirmBtnClick);
    _Set_InfoValue();
    _Set_BtnDone_Event();
}

void Factory_Ship_New_Page_Ship_Choose::_SetMesh(int designId) {
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (root && root->_Ship_Material_Mgr) root->_Ship_Material_Mgr->_SetMesh(designId, 0);
}

void Factory_Ship_New_Page_Ship_Choose::_Refresh() {
    _Set_InfoValue();
    _Init_SquenceData();
}

void Factory_Ship_New_Page_Ship_Choose::_Set_InfoValue() {
    if (_SelectedId == 0) return;
    const ShipInstancePlugin ship = ShipOf(_SelectedId);
    Maybe<NewShipData> design;
    int durable = 0, shield = 0, combat = 0;
    // An owned stack is measured by its instance id; a drawing passes instance 0 and its own
    // number as the design, as there is no ship to read.
    if (Owned(ship)) {
        design = SysPluginData::GetNewShipData(ship.m_DataID);
        if (!SysPluginData::GetNewShipQuality(ship.m_ID, false)) Msg::Show(Format::Text(kNoQualityRow, ship.m_DataID));
        const SysPluginShip::ValueQuery query{ship.m_DataID, true, true, false, {}};
        durable = SysPluginShip::GetShipValue_Durable_WithModule_WithBuff(ship.m_ID, query);
        shield = SysPluginShip::GetShipValue_Shield_WithModule_WithBuff(ship.m_ID, query);
        combat = Panel_InfoPage_New::_ShipCombatValue(_SelectedId, ship.m_DataID, false, {});
    } else {
        design = SysPluginData::GetNewShipData(_SelectedId);
        const SysPluginShip::ValueQuery query{_SelectedId, false, true, false, {}};
        durable = SysPluginShip::GetShipValue_Durable_WithModule_WithBuff(0, query);
        shield = SysPluginShip::GetShipValue_Shield_WithModule_WithBuff(0, query);
        combat = Panel_InfoPage_New::_ShipCombatValue(0, _SelectedId, false, {});
    }
    if (!design) return;
    // The clamp keeps the index within 0 to 4: type 7 uses icon 4 and type -1 uses icon 0.
    _Sprite_ShipType->SetSprite(ShipType::Ship_Type_Icon.at(static_cast<size_t>(std::clamp(design->m_ShipType, 0, 4))));
    _Label_ShipLV->SetText(std::to_string(design->m_LV));
    _Label_ShipName->SetText(Format::GetTextData(design->m_NameID));
    if (_Label_Info_Value[0]) _Label_Info_Value[0]->SetText(Format::ValueFormat(durable));
    if (_Label_Info_Value[1]) _Label_Info_Value[1]->SetText(Format::ValueFormat(shield));
    if (_Label_Info_Value[6]) _Label_Info_Value[6]->SetText(Format::ValueFormat(combat));
}

// Chooses what the confirm button does, the first match winning: queue busy, drawing not unlocked,
// design at its cap, or free to build. The first three leave it grey but give it a click that
// tells the reason. With nothing selected and nothing building it is grey and has no click.
void Factory_Ship_New_Page_Ship_Choose::_Set_BtnDone_Event() {
    const Ref<ui::Button> click = btn_Confirm->GetOrAddComponent<ui::Button>();
    click->onClick.Clear();
    SingleLineButton_Confirm->SetStatus(ButtonEnum::GRAY);
    const ShipInstancePlugin ship = ShipOf(_SelectedId);
    // Needs _Procing_ID, so _Init_SquenceData sets or clears that before it calls here.
    if (SysPluginSequence::GetSequenceData(QueueType()) && _Procing_ID >= 1) {
        click->onClick.Set({this, [this] { _Btn_Done_Event(1); }});
    } else if (_SelectedId > 0 && _DrawingTechList.contains(_SelectedId)) {
        const int id = _SelectedId;
        click->onClick.Set({this, [this, id] { _Unit_Locked(id); }});
    } else if (_SelectedId > 0 && Owned(ship) && SysPluginShip::GetShipInstanceAllCount(ship.m_ID) >= DesignCap()) {
        // Reached from the cap on: with a cap of 10, ten ships stop here and nine go on to the
        // last branch.
        click->onClick.Set({this, [this] { _Btn_Done_Event(2); }});
    } else if (_SelectedId != 0) {
        SingleLineButton_Confirm->SetStatus(ButtonEnum::BLUE);
        // Ownerless, as it touches only the window, which SwitchTo tests.
        click->onClick.Set(Action<>::Ownerless([] { SwitchTo(Page::Panel_Page_Ship_Make); }));
    }
}

void Factory_Ship_New_Page_Ship_Choose::_Btn_Done_Event(int which) {
    if (which == 1) Msg::Show(kBusy);
    if (which == 2) Msg::Show(kFull);
}

void Factory_Ship_New_Page_Ship_Choose::_Unit_Locked(int id) {
    // The state is looked up at the click, so a drawing list that arrived since the selection
    // counts.
    const auto found = _DrawingTechList.find(id);
    if (found == _DrawingTechList.end()) return;
    if (found->second == DrawingState::LOCKED) Msg::Show(kLockedToast);
    if (found->second == DrawingState::UNLOCK_READY) Msg::Show(kUnlockedToast);
}

// Expects _SquenceData to be set; both callers make sure of it.
void Factory_Ship_New_Page_Ship_Choose::ShowProgress(double remaining) {
    const int seconds = static_cast<int>(remaining);
    // The maximum keeps a total of 0 from dividing by zero.
    const float total = static_cast<float>(std::max(_SquenceData->total_time, 1));
    // With a total of 200 and 50.7 left, seconds is 50 and done is (200 - 50) / 200 = 0.75.
    const float done = (total - static_cast<float>(seconds)) / total;
    const std::string time = Format::SecondsFormat_WithString(seconds);
    _Label_Developing_ProcTime->SetText(time);
    _Sprite_Developing_Time->SetFillAmount(done);
    // Null while the ship being built has no row of its own.
    if (_Label_Unit_ProcTime) _Label_Unit_ProcTime->SetText(time);
    if (_Sprite_Unit_Time) _Sprite_Unit_Time->SetFillAmount(done);
}

// Brings the tip, the row, the repeating update and the button into line with the build queue. It
// can be called repeatedly, because it first hides both notices and then sets up or clears the
// display from the current record.
void Factory_Ship_New_Page_Ship_Choose::_Init_SquenceData() {
    _Object_Developing_Tip->Child("Developing")->SetActive(false);
    _Object_Developing_Tip->Child("UnDeveloping")->SetActive(false);
    const Maybe<SequenceData> record = SysPluginSequence::GetSequenceData(QueueType());
    double remaining = -1;
    if (record) {
        _SquenceData = record;
        remaining = SequenceTimer::instance->GetTimerCount(QueueType(), record->id);
    }
    // A record whose timer has run out counts as finished and is cleared like a missing one.
    if (record && remaining > 0) {
        _Object_Developing_Tip->Child("Developing")->SetActive(true);
        const ShipInstancePlugin ship = ShipOf(record->id);
        if (const Maybe<ShipData> row = SysPluginData::GetShipData(ship.m_DataID)) {
            _Dev_text->SetText(engine::Concat(Format::GetTextData(kBuilding), ":", Format::GetTextData(row->m_NameID),
                                              "x", record->value));
            if (const Ref<Node> shipRow = MadeRow(ship.m_ID)) {
                shipRow->Child("Process")->SetActive(true);
                shipRow->Child<ui::Label>("Process/Label")->SetText(Format::GetTextData(kBuilding));
                _Label_Unit_ProcTime = shipRow->Child<ui::Label>("Process/Label_Time");
                _Sprite_Unit_Time = shipRow->Child<ui::Sprite>("Process/Proc_bar");
            }
            ShowProgress(remaining);
        }
        _Procing_ID = record->id;
        // Comes after the text is set, since the marquee takes it from the label.
        if (marquee) {
            marquee->SetMarqueeText(_Dev_text->Text());
            marquee->MarqueeStart();
        }
        // Several paths lead here during one production; the test keeps a single repeating call.
        if (!IsCallPending(&Factory_Ship_New_Page_Ship_Choose::UpdateObject))
            CallRepeating(0.5f, 0.2f, &Factory_Ship_New_Page_Ship_Choose::UpdateObject);
    } else {
        _Clear_Squence();
    }
    _Set_BtnDone_Event();
}

void Factory_Ship_New_Page_Ship_Choose::UpdateObject() {
    if (!IsActiveInHierarchy()) return;
    const double remaining =
        _SquenceData ? SequenceTimer::instance->GetTimerCount(QueueType(), _SquenceData->id) : -1.0;
    // At the end it hands over to _Init_SquenceData, which clears the page and cancels this call
    // unless a new record is running by then.
    if (!SysPluginSequence::GetSequenceData(QueueType()) || remaining <= 0) return _Init_SquenceData();
    ShowProgress(remaining);
}

void Factory_Ship_New_Page_Ship_Choose::_Clear_Squence() {
    // With nothing known to be building, the selected row is the one refreshed.
    const int id = _Procing_ID == 0 ? _SelectedId : _Procing_ID;
    if (const Ref<Node> row = MadeRow(id)) {
        row->Child("Process")->SetActive(false);
        row->Child<ui::Label>("Btn/Label/Label_Number")
            ->SetText(engine::Concat("x", SysPluginShip::GetShipInstanceAllCount(id)));
    }
    // These point into the row just reset; left set, ShowProgress could write the next ship's time
    // there.
    _Sprite_Unit_Time = nullptr;
    _Label_Unit_ProcTime = nullptr;
    _SquenceData.Reset();
    _Procing_ID = 0;
    CancelCall(&Factory_Ship_New_Page_Ship_Choose::UpdateObject);
}

// When a build is done the values are read anew, then the tip and the button follow.
void Factory_Ship_New_Page_Ship_Choose::_SquenceDoneCall(int) {
    _Set_InfoValue();
    _Init_SquenceData();
}

void Factory_Ship_New_Page_Ship_Choose::OnClickCancelProc() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::CancelBtnClick);
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kCancelTitle), {Format::GetTextData(kCancelAsk)},
        {this, &Factory_Ship_New_Page_Ship_Choose::_Confirm_Cancel}, nullptr, Format::GetTextData(kYes));
}

void Factory_Ship_New_Page_Ship_Choose::_Confirm_Cancel() {
    // Read again, since the production may have finished while the question was open.
    const Maybe<SequenceData> record = SysPluginSequence::GetSequenceData(QueueType());
    if (!record) return;
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_SEND_REQ);
    GuardOrder();
    // The reply is bound before the order goes out, because an order that can't be sent is
    // answered on the spot through the same call.
    SysPluginShip::Instance()->ReplyCall.Set(Action<int>(&Factory_Ship_New_Page_Ship_Choose::Resp_Cancel));
    if (Unsent(SysPluginShip::CancelBuildShip(record->id, static_cast<int>(record->value))))
        SysPluginShip::Instance()->ReplyCall(GameResult::CONNECTION_LOST);
}

void Factory_Ship_New_Page_Ship_Choose::Resp_Cancel(int result) {
    if (result == kSuccess) {
        if (_instance) _instance->CallAfter(0.1f, &Factory_Ship_New_Page_Ship_Choose::DelayProc);
        return;
    }
    // ShowIfLost tells of a lost connection itself; other failures get the general message.
    if (!Msg::ShowIfLost(result)) Msg::Show(kFailed);
    EndOrderWaits();
    BackToNormal();
}

void Factory_Ship_New_Page_Ship_Choose::DelayProc() {
    // Goes first: it hands over _SquenceData, the record the page last knew, which
    // _Init_SquenceData clears when the queue is empty.
    _SetHomeProcSlider();
    _Init_SquenceData();
    BackToNormal();
    EndOrderWaits();
}

void Factory_Ship_New_Page_Ship_Choose::OnClickSpeedUpProc() {
    // Taken at the click, as the popup arrives later and _Procing_ID may have changed by then.
    const int id = _Procing_ID;
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this, id](Ref<PopSpeedup> popup) {
                                popup->ShowNormalSpeedUpPage(QueueType(), id, true);
                                // Closing, going back, and using an item, the free speed-up or
                                // gems share one callback, so the page catches up after each of
                                // them.
                                const Action<> close{this, &Factory_Ship_New_Page_Ship_Choose::CloseSpeedUp};
                                popup->SetCloseCallback(close);
                                popup->SetItemUsedCallback(close);
                                popup->SetBackCallback(close);
                                popup->SetFreeCallback(close);
                                popup->SetGemUsedSpeedUpCallback(close);
                            }});
}

void Factory_Ship_New_Page_Ship_Choose::CloseSpeedUp() {
    // The same order as in DelayProc, for the same reason.
    _SetHomeProcSlider();
    _Init_SquenceData();
}

void Factory_Ship_New_Page_Ship_Choose::_SetHomeProcSlider() {
    SetHomeFactory(SysPluginSequence::GetSequenceData(QueueType()), _SquenceData);
}

void Factory_Ship_New_Page_Ship_Choose::_Show_Info_Window(int type, int id) {
    if (type != static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_SHIP)) return;
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (!root || !root->_InfoWindow) return;
    // A drawing goes in as instance 0 with its number as the design; a stack brings its id and its
    // design.
    if (_DrawingTechList.contains(id)) {
        root->_InfoWindow->_SetInfoShip(0, id, false, true, false, {});
    } else {
        root->_InfoWindow->_SetInfoShip(id, ShipOf(id).m_DataID, true, true, false, {});
    }
}

void Factory_Ship_New_Page_Ship_Choose::_Press_Hint(Ref<Node> pressed, bool isPressed) {
    PressHint(pressed, isPressed);
}

void Factory_Ship_New_Page_Ship_Choose::Set_Object_Red_Tip() {
    MarkRedTips(_Grid_Menu->GetNode(), FactoryClass::Of(Factory_Ship_New_Panel_Static::m_ListType).Or({}).redPoint);
}

// Asked every 0.1 seconds once OnStarted has scheduled it. The page is ready when the list is
// loaded, the anchor carries a model, and a design is chosen or a given ship is still set.
void Factory_Ship_New_Page_Ship_Choose::InitRepearChecking() {
    const Ref<Factory_Ship_Material_Mgr> models = Factory_Ship_Material_Mgr::_instance;
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (!_ListLoaded || !models || !models->_Mesh_Root || models->_Mesh_Root->Children().empty()) return;
    if (Factory_Ship_New_Panel_Static::_instanceID == 0 && (!root || root->_instanceTableID == 0)) return;
    CancelCall(&Factory_Ship_New_Page_Ship_Choose::InitRepearChecking);
    InitDoneSet();
}

void Factory_Ship_New_Page_Ship_Choose::InitDoneSet() {
    // Modify and the switch to the show page get their clicks only here, so neither can be opened
    // from this page before the first model stands.
    if (const Ref<Node> modify = Find("UI_Choose/Modify")) {
        const Ref<ui::Button> button = modify->GetOrAddComponent<ui::Button>();
        button->onClick.Clear();
        button->onClick.Set(Action<>::Ownerless([] { SwitchTo(Page::Panel_Page_Ship_Moify); }));
        SoundMgr::ButtonSoundPlay(modify, SoundMgr::ConfirmBtnClick);
    }
    if (const Ref<Node> show = Find("UI_Choose/Switch")) {
        const Ref<ui::Button> button = show->GetOrAddComponent<ui::Button>();
        button->onClick.Clear();
        button->onClick.Set(Action<>::Ownerless([] { SwitchTo(Page::Panel_ShowPage); }));
        SoundMgr::ButtonSoundPlay(show, SoundMgr::ConfirmBtnClick);
    }
    _Set_BtnDone_Event();
    Factory_Ship_Material_Mgr::FirstModelShown();
    if (Factory_Ship_New_Panel_Static::_instance) Factory_Ship_New_Panel_Static::_instance->_Ready = true;
}

// Takes nothing from the timer's ticks; UpdateObject asks for the time left instead.
void Factory_Ship_New_Page_Ship_Choose::ShipSequencePerMiliSec(int64_t, int64_t, float) {}

void Factory_Ship_New_Page_Ship_Choose::ShipSequenceComplete(int64_t type, int64_t) {
    // Removes the timer of the record the page holds, not of a number passed in; without a record
    // nothing is removed.
    if (_instance && _instance->_SquenceData) SequenceTimer::instance->RemoveTimer(type, _instance->_SquenceData->id);
}

void Factory_Ship_New_Page_Ship_Choose::Click_Info_Icon(int textId, Ref<Node> at) {
    if (UI_Hint::Instance())
        UI_Hint::Instance()->ShowDesc(Format::GetTextData(textId), HintWindowDirection::RIGHT_TO_RIGHT, at);
}

void Factory_Ship_New_Page_Ship_Choose::_PlaySoundEffect(int soundId) {
    if (SoundMgr::instance) SoundMgr::SoundPlay(soundId);
}

void Factory_Ship_New_Page_Ship_Choose::ChangeObjectLayer(Ref<Node> obj) {
    RenderSetting::SetLayer(obj, "Space", false);
}
