/*
 * Runs the page that refits the ship picked on the choose page: tabs and a list of modules, slots
 * to drag them into, previewed values and a Done button. _MakeDataList gathers and sorts the
 * modules, OnFixedStep then clones one list row per step, and ListDone with Reset_Menu opens the
 * first tab and ends the wait. _EditModule is the shared draft of the fitting: _Set loads it from
 * the ship, while drops and the auto-fill methods change it. After a change, _Modify_Check sets up
 * the Done button and _Set_Module_Info recomputes the values from the draft. Confirming only opens
 * the confirm page.
 */
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Modify.h"
#include "client/fleet/factory/FactoryPages.h"

#include <algorithm>
#include <random>

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/ModuleType.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/Quality.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/factory/Factory_Ship_Material_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Choose.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/units/ModuleDrag.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/fleet/units/TabMotion_A.h"
#include "client/fleet/units/TweenMotion1.h"
#include "client/fleet/units/TweenMotion2.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/hints/UI_Hint.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "client/ui/widgets/lists/ScrollView_SetScroll.h"
#include "core_api/enums/DrawingType.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Factory_Ship_New_Page_Ship_Modify, {"_AutoSet_1", &Factory_Ship_New_Page_Ship_Modify::_AutoSet_1},
                   {"SortBy_Ship_Lv", &Factory_Ship_New_Page_Ship_Modify::SortBy_Ship_Lv});

using namespace factory_pages;

namespace {

// Shown, filled with the ship's data ID, when the picked ship has no quality row and its slots
// can't be set up.
constexpr TextId kNoQualityRow{955000173};

using Mode = Factory_Ship_New_Panel_Static::Mode;
using Page = Factory_Ship_New_Panel_Static::PanelPage;

// The message of a slot that quality q opens is this plus q.
constexpr TextId kSlotLocked{203160036}, kUnchanged{900998};
// The same number is used to ask for the modules' red points and to clear them, so both uses must
// change together.
constexpr int kModuleRedPoint = 16;
// _MakeDataList leaves out show type 4 and types above 20; type 20 itself still gets through.
constexpr int kShipborne = 4, kHighestShowType = 20;
constexpr int kQualities = 5;
// Alpha of the list while its rows are being swapped; DelayShow brings it back to 1.
constexpr float kHiddenAlpha = 0.01f;
constexpr std::string_view kEdit = "Panel_PageEdit/";

// The slots and the drag list sit under Panel_Slot, outside this prefix, so they are looked up
// without this helper.
std::string Path(std::string_view rest) {
    return engine::Concat(kEdit, rest);
}

}  // namespace

// The first page made becomes the instance and sets itself up; a call while an instance exists
// changes nothing, so calling this twice is harmless.
void Factory_Ship_New_Page_Ship_Modify::CreationSetUp() {
    if (_instance) return;
    _instance = this;
    // Both resets must come before _InitPage: with no module to list, _MakeDataList sets
    // _ListLoaded to true in there, and a later reset would undo it.
    _ListLoaded = false;
    _LoadIndex = 0;
    _InitPage();
}

// Read afresh at each use, so the page follows the choose page's current pick; without a choose
// page the result is 0.
int Factory_Ship_New_Page_Ship_Modify::PickedId() const {
    return Factory_Ship_New_Page_Ship_Choose::_instance ? Factory_Ship_New_Page_Ship_Choose::_instance->_SelectedId : 0;
}

// Walks the known drawings and keeps those of module type whose module row exists and whose show
// type is listed. Without SysPlugin it leaves the list untouched.
void Factory_Ship_New_Page_Ship_Modify::_MakeDataList() {
    if (!SysPlugin::instance) return;
    Sort_List_Module.clear();
    for (int index = 0; index < SysPluginDrawingTech::GetDrawingTechInfoCount(); ++index) {
        const Maybe<DrawingTechInfo> held = SysPluginDrawingTech::GetDrawingTechInfo_ByIndex(index);
        const Maybe<DrawingData> drawing = held ? SysPluginData::GetDrawingData(held->ID) : Maybe<DrawingData>();
        if (!drawing || drawing->m_Type != DrawingType::DRAWING_MODULE) continue;
        const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(drawing->m_SearchID);
        if (!module || module->m_ShowType == kShipborne || module->m_ShowType > kHighestShowType) continue;
        Sort_List_Module.push_back({module->m_ID, module->m_LV, module->m_ShowType,
                                    SysPluginShip::GetModuleQuality(module->m_ID), module->m_ID});
    }
    // The keys go from least to most important: the last pass decides the order, and earlier
    // passes only settle its ties. This relies on the sort keeping equal entries in place, so the
    // calls can't be reordered.
    SortClass::BubbleSort_Data(Sort_List_Module, 4, false);
    SortClass::BubbleSort_Data(Sort_List_Module, 1, false);
    SortClass::BubbleSort_Data(Sort_List_Module, 3, false);
    // With nothing to lay out, neither ListDone nor Reset_Menu will come to release the panel, so
    // the mode and the tap wait are settled here.
    if (Sort_List_Module.empty()) {
        _ListLoaded = true;
        Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_NORMAL);
        m_ListWaits.End();
    }
}

void Factory_Ship_New_Page_Ship_Modify::_InitPage() {
    // A found type icon marks the page as set up, which keeps listeners from being wired a second
    // time.
    if (_Sprite_ShipType) return;
    _MakeDataList();
    _Sprite_ShipType = Child<ui::Sprite>(Path("UI_Choose/Unit_Info/Info_1/Ship/Icon_Type"));
    _Label_ShipLV = Child<ui::Label>(Path("UI_Choose/Unit_Info/Info_1/Ship/Label_Lv"));
    _Label_ShipName = Child<ui::Label>(Path("UI_Choose/Unit_Info/Info_1/Ship/Label_Name"));
    static constexpr std::array<std::string_view, 7> kValues{
        "Container_1/Label",   "Container_2/Label",   "Container_3/Label_1", "Container_3/Label_2",
        "Container_4/Label_1", "Container_4/Label_2", "Container_5/Label_2"};
    const Ref<Node> table = Child(Path("UI_Choose/Unit_Info/Info_3/Content/Type_1/Table"));
    for (size_t i = 0; i < kValues.size(); ++i) _Label_Info_Value.at(i) = table->Find<ui::Label>(kValues.at(i));
    for (const std::string_view row : {"Container_1/Sprite", "Container_2/Sprite", "Container_5/Sprite"}) {
        const Ref<Node> sprite = table->Find(row);
        if (!sprite) continue;
        ui::Listen(sprite).press = {this,
                                    [this](Ref<Node> pressedNode, bool pressed) { _Press_Hint(pressedNode, pressed); }};
        SoundMgr::ButtonSoundPlay(sprite, SoundMgr::ConfirmBtnClick);
    }
    _Button_Info = Child(Path("UI_Choose/Unit_Info/Info_3/Header/Btn_Info"));
    for (int k = 0; k < kTabs; ++k) {
        const Ref<Node> tab = Child(Path(Format::Fill("ModuleType/Grid/Type ({0})/Btn", k + 1)));
        _Button_ModuleType.at(static_cast<size_t>(k)) = tab;
        // Types count from 1 and the button array from 0: k = 2 is type 3, which takes icon entry
        // 3 and text 53.
        const int type = k + 1;
        ui::Listen(tab).click = {this, [this, type] { _ClickModuleType(type); }};
        SoundMgr::ButtonSoundPlay(tab, SoundMgr::ConfirmBtnClick);
        if (const Ref<ui::Sprite> icon = tab->Find<ui::Sprite>("Img_Base"))
            icon->SetSprite(ModuleType::Module_Type_Icon.at(static_cast<size_t>(type)));
        if (const Ref<ui::Label> caption = tab->Find<ui::Label>("ScrollView/Label"))
            caption->SetText(Format::GetTextData(51 + k));
        tab->GetOrAddComponent<TabMotion_A>();
    }
    _SelectPoint = Child(Path("ModuleType/Grid/Img_Point"));
    const Ref<ui::TweenPosition> point = _SelectPoint->GetOrAddComponent<ui::TweenPosition>();
    point->duration = 0.2f;
    // Start and end are the same spot, so the tween has nowhere to move the marker;
    // _ClickModuleType places it directly.
    point->from = point->to = _Button_ModuleType.front()->Parent()->LocalPosition();
    _ScrollView_Menu = Child<ui::ScrollView>(Path("UI_Choose/Selection/Scrollview"));
    if (const Ref<ui::Element> panel = _ScrollView_Menu->GetComponent<ui::Element>()) panel->SetAlpha(kHiddenAlpha);
    _Grid_Menu = Child<ui::Grid>(Path("UI_Choose/Selection/Scrollview/Grid"));
    // The template is itself a child of the grid and stays there inactive. Code that walks the
    // grid's children must allow for it, as _ClickModuleType does by skipping the first child.
    _Object_Clone = _Grid_Menu->GetNode()->Child("Module");
    _Object_Clone->SetActive(false);
    _Widget_Grid = _Grid_Menu->GetComponent<ui::Widget>();
    for (int k = 0; k < kSlots; ++k) {
        const Ref<Node> slot = Find(Format::Fill("Panel_Slot/DragSlot/Equipement_Slot/Slot_{0}", k + 1));
        _Slot_Module.at(static_cast<size_t>(k)) = slot;
        // A slot missing from the layout keeps an empty entry in _Slot_Module, which is why later
        // code tests the node before using it.
        if (!slot) continue;
        for (const std::string_view part : {"Icon_FitType/FitFrame", "Fit", "Icon_FitType"}) {
            if (const Ref<Node> node = slot->Find(part)) node->SetActive(false);
        }
    }
    _Object_Done = Child(Path("UI_Choose/Done"));
    _ModuleDrag = Child<ModuleDrag>("Panel_Slot/DragSlot");
    // The drag list reports back through these two: the first changes the draft for a slot, the
    // second updates the Fit markers for the dragged row.
    _ModuleDrag->_SetEventCallBack({this, &Factory_Ship_New_Page_Ship_Modify::_EventCallBack});
    _ModuleDrag->_SetDragStartCallBack({this, &Factory_Ship_New_Page_Ship_Modify::_DragCallBack});
    _Button_Auto = Child(Path("UI_Choose/AutoModify"));
    ui::Listen(_Button_Auto).click = {this, &Factory_Ship_New_Page_Ship_Modify::_AutoSet_2};
    SoundMgr::ButtonSoundPlay(_Button_Auto, SoundMgr::ConfirmBtnClick);
    // Stays hidden until CheckUnit finds that the last row has been made.
    _Button_Auto->SetActive(false);
    if (const Ref<ui::Panel> panel = GetComponent<ui::Panel>()) currPanelDepth = panel->Depth();
}

// Asks for prepare mode once at most, and not when the list was already settled as empty.
// OnFixedStep makes rows in that mode only.
void Factory_Ship_New_Page_Ship_Modify::OnStarted() {
    if (m_Prepared) return;
    m_Prepared = true;
    if (!_ListLoaded) Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_PREPARE);
}

// The list is laid out step by step only while the page shows, so taps wait for it only then: a page left half laid
// takes its wait away, and takes it up again as it shows.
void Factory_Ship_New_Page_Ship_Modify::OnEnabled() {
    // _ListLoaded turns true half a second before ListDone runs, so a pending ListDone has to
    // count as unfinished too.
    if (!_ListLoaded || IsCallPending(&Factory_Ship_New_Page_Ship_Modify::ListDone)) m_ListWaits.Start(true);
}

void Factory_Ship_New_Page_Ship_Modify::OnDisabled() {
    m_ListWaits.End();
}

// Makes at most one row per step, which spreads the cost of a long list, and waits until the XML
// data has finished loading. _LoadIndex is passed by reference and carries the progress from step
// to step.
void Factory_Ship_New_Page_Ship_Modify::OnFixedStep() {
    if (!IsActiveInHierarchy() || Factory_Ship_New_Panel_Static::CurrentMode() != Mode::MODE_PREPARE) return;
    if (!_ListLoaded && SysPlugin::instance && SysPlugin::instance->LoadXML->bLoadXMLFinish) MakeUnitList(_LoadIndex);
    if (Sort_List_Module.empty()) {
        _ListLoaded = true;
        Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_NORMAL);
    }
}

// Tells whether a row is still to be made at index, and closes the list when none is. With three
// modules, indices 0 to 2 return true; the fourth step arrives with 3, finishes the list and
// returns false.
bool Factory_Ship_New_Page_Ship_Modify::CheckUnit(int index) {
    if (Sort_List_Module.empty()) {
        _ListLoaded = true;
        engine::Log::Info("List is empty");
        return false;
    }
    if (index == std::ssize(Sort_List_Module)) {
        _Button_Auto->SetActive(true);
        _ListLoaded = true;
        // The pause lets the last rows fill in, since SetGridUnitInfo waits 0.1 seconds before it
        // writes to a row.
        CallAfter(0.5f, &Factory_Ship_New_Page_Ship_Modify::ListDone);
        return false;
    }
    return true;
}

// The index moves on only after a row was made; once CheckUnit refuses, it stays at the list's
// size and _ListLoaded stops further calls.
void Factory_Ship_New_Page_Ship_Modify::MakeUnitList(int& index) {
    if (!CheckUnit(index)) return;
    if (index < std::ssize(Sort_List_Module)) {
        const Ref<Node> row = _Object_Clone->Clone(_Grid_Menu->GetNode());
        // The name carries the module ID. NumberOf reads it back wherever a row has to be matched
        // to its module, so rows must not be renamed.
        row->SetName(RowName(Sort_List_Module.at(static_cast<size_t>(index)).ID));
        row->SetActive(true);
        const Ref<Node> button = row->Child("Btn");
        // The pressed flag is ignored, so Selected runs whichever value it has and must cope with
        // being called again for the same row.
        ui::Listen(button).press = {this, [this](Ref<Node> pressedNode, bool) { Selected(pressedNode); }};
        SoundMgr::ButtonSoundPlay(button, SoundMgr::ConfirmBtnClick);
        Start(SetGridUnitInfo(row));
        _Grid_Menu->Reposition();
    }
    ++index;
}

// Fills a row a moment after it was cloned. The node is taken by value because the coroutine
// outlives the caller's variable.
Task Factory_Ship_New_Page_Ship_Modify::SetGridUnitInfo(Ref<Node> row) {
    row->Child("Btn/Name/Selected")->SetActive(false);
    row->GetOrAddComponent<TweenMotion1>();
    row->GetOrAddComponent<TweenMotion2>();
    co_await Wait::Seconds(0.1);
    // The row may have been destroyed during the wait.
    if (!row) co_return;
    const int id = NumberOf(row);
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(id);
    if (!module) {
        engine::Log::Warning("null Data");
        co_return;
    }
    LoadIcon::LoadSprite(row->Child("Icon_Item"), module->m_IconName.str());
    const std::string level = RowLevel(module->m_LV);
    row->Child<ui::Label>("Btn/Name/Label_LV")->SetText(level);
    row->Child<ui::Label>("Btn/Name/Selected/ScrollView/Label_LV")->SetText(level);
    const int quality = SysPluginShip::GetModuleQuality(id);
    row->Child<ui::Sprite>("Btn/Class/Base")->SetSprite(Quality::GetQuality_IconBaseColor(quality));
    // The sprite name is the prefix plus the quality, so quality 3 gives rank03.
    row->Child<ui::Sprite>("Btn/Class/Label")->SetSprite(engine::Concat("rank0", quality));
    const std::string name = Format::GetTextData(module->m_NameID);
    row->Child<ui::Label>("Btn/Name/Label_Name")->SetText(name);
    row->Child<ui::Label>("Btn/Name/Selected/ScrollView/Label_Name")->SetText(name);
    const Ref<Node> info = row->Child("Btn_Info");
    ui::Listen(info).click = {this, [this, id] { _Show_Info_Window(2, id, false); }};
    SoundMgr::ButtonSoundPlay(info, SoundMgr::ConfirmBtnClick);
}

// Runs once the rows are made: leaves prepare mode, which also lets _OnClickConfirm work, then
// starts the drag list and sets the red marks.
void Factory_Ship_New_Page_Ship_Modify::ListDone() {
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_NORMAL);
    Start(Reset_Menu());
    _ModuleDrag->_InitSet();
    Set_Object_Red_Tip();
}

// Opens the first tab after a short wait, and only then lets taps through, so a tap can't reach a
// list whose rows are still unfiltered.
Task Factory_Ship_New_Page_Ship_Modify::Reset_Menu() {
    ScrollView_SetScroll::SetScroll(_unitVisibleCnt, _ScrollView_Menu, _Grid_Menu);
    co_await Wait::Seconds(0.05);
    _Grid_Menu->SetEnabled(true);
    _ClickModuleType(static_cast<int>(ModuleType::UI_Type::BALLISTIC));
    m_ListWaits.End();
}

void Factory_Ship_New_Page_Ship_Modify::DelayShow() {
    if (const Ref<ui::Element> panel = _ScrollView_Menu->GetComponent<ui::Element>()) panel->SetAlpha(1);
}

// Marks the rows whose modules have a red point and hides the marks on the others. The red marks
// on the visible tabs are switched off as well.
void Factory_Ship_New_Page_Ship_Modify::Set_Object_Red_Tip() {
    if (!RedPointMgr::instance) return;
    int count = 0;
    std::vector<int> pairs, types;
    SysPluginRedPoint::GetRedpointByType(kModuleRedPoint, count, pairs, types);
    std::vector<int> modules;
    // The module IDs sit at the odd positions of the flat list: {1, 12, 1, 15} yields 12 and 15.
    for (size_t i = 1; i < pairs.size(); i += 2) modules.push_back(pairs[i]);
    for (const Ref<Node>& tab : _Button_ModuleType) {
        if (tab && tab->IsActive()) {
            if (const Ref<Node> red = tab->Find("Red_Tip")) red->SetActive(false);
        }
    }
    for (const Ref<Node>& row : _Grid_Menu->GetNode()->Children()) {
        if (row->Name().find("Unit_") == std::string::npos) continue;
        const Ref<Node> red = row->Find("Red_Tip"), fresh = row->Find("New_Tip");
        if (!red || !fresh) continue;
        red->SetActive(false);
        fresh->SetActive(false);
        const int id = NumberOf(row);
        const auto found = std::ranges::find(modules, id);
        if (found == modules.end()) continue;
        // Each entry is used up by one row, which also shortens the search for the rows that
        // follow.
        modules.erase(found);
        // Quality 1 at level 1 or below shows New_Tip; a higher quality or level, or a missing
        // module row, shows Red_Tip.
        const Maybe<ModuleData> module = SysPluginData::GetModuleData(id);
        (SysPluginShip::GetModuleQuality(id) == 1 && module && module->m_LV <= 1 ? fresh : red)->SetActive(true);
    }
}

// Switches the list to one module type. Choosing the open tab or a type outside 1 to kTabs does
// nothing, so motions aren't replayed and red points aren't cleared needlessly.
void Factory_Ship_New_Page_Ship_Modify::_ClickModuleType(int type) {
    if (type == _ListType || type < 1 || type > kTabs) return;
    _unitVisibleCnt = 0;
    if (_Widget_Grid) _Widget_Grid->SetEnabled(false);
    const bool hadTab = _ListType >= 1 && _ListType <= kTabs;
    // Red points are cleared on leaving a tab, not on opening it, so the player can see the marks
    // while the tab is open. On the first call there may be no earlier tab to leave.
    if (hadTab) {
        const Ref<Node> old = _Button_ModuleType.at(static_cast<size_t>(_ListType - 1));
        if (const Ref<TabMotion_A> motion = old->GetComponent<TabMotion_A>()) motion->PlayMotion(false);
        if (RedPointMgr::instance) RedPointMgr::instance->Clear(kModuleRedPoint, _ListType, -1);
        for (const Ref<Node>& row : _Grid_Menu->GetNode()->Children()) {
            if (const Ref<Node> red = row->Find("Red_Tip")) red->SetActive(false);
        }
    }
    const Ref<Node> tab = _Button_ModuleType.at(static_cast<size_t>(type - 1));
    if (const Ref<Node> red = tab->Find("Red_Tip")) red->SetActive(false);
    _ListType = type;
    if (const Ref<TabMotion_A> motion = tab->GetComponent<TabMotion_A>()) motion->PlayMotion(true);
    bool first = true;
    for (const Ref<Node>& row : _Grid_Menu->GetNode()->Children()) {
        // The first child is the clone template, which must stay hidden and out of the count.
        if (std::exchange(first, false)) continue;
        const Maybe<ModuleData> module = SysPluginData::GetModuleData(NumberOf(row));
        if (!module) engine::Log::Warning("null Data");
        // A row without module data is hidden rather than left over from the previous tab.
        const bool shown = module && module->m_ShowType == type;
        row->SetActive(shown);
        if (shown) ++_unitVisibleCnt;
    }
    _Grid_Menu->SetEnabled(true);
    _Grid_Menu->Reposition();
    if (const Ref<ui::TweenPosition> point = _SelectPoint->GetComponent<ui::TweenPosition>()) {
        for (const Ref<ui::TweenAlpha>& fade : _SelectPoint->GetComponents<ui::TweenAlpha>()) fade->Replay(true);
        // The tween is switched off before the marker jumps to the new tab, otherwise it could
        // pull the marker back to its own position.
        point->SetEnabled(false);
        _SelectPoint->SetLocalPosition(tab->Parent()->LocalPosition());
    }
    ScrollView_SetScroll::SetScroll(_unitVisibleCnt, _ScrollView_Menu, _Grid_Menu);
    // The drag list is set up again after the visible rows have changed, since the tab switch
    // shows a different set.
    _ModuleDrag->_InitList();
    if (_Widget_Grid) _Widget_Grid->SetEnabled(true);
    // The rearranged list is hidden for a tenth of a second, so the player doesn't see rows jump
    // into place.
    if (const Ref<ui::Element> panel = _ScrollView_Menu->GetComponent<ui::Element>()) panel->SetAlpha(kHiddenAlpha);
    CallAfter(0.1f, &Factory_Ship_New_Page_Ship_Modify::DelayShow);
    if (const Ref<Node> empty = Find(Path("UI_Choose/Selection/Empty_msg"))) empty->SetActive(_unitVisibleCnt < 1);
}

// Moves the highlight to the tapped row. It only marks the row; the draft in _EditModule is not
// changed by a tap here.
void Factory_Ship_New_Page_Ship_Modify::Selected(Ref<Node> button) {
    const Ref<Node> row = button->Parent();
    // The previous row has to be looked up before _SelectedId is overwritten below. On a repeated
    // tap it equals the new row, and the closing motions are skipped.
    const Ref<Node> old = _Grid_Menu->GetNode()->Find(RowName(_SelectedId));
    const int newIndex = row->SiblingIndex();
    if (old && old != row) {
        // Both rows get the same direction number: from index 5 up to 2 both play 1, from 2 down
        // to 5 both play 2. The old row plays with false and the new one with true.
        const int oldIndex = old->SiblingIndex();
        old->Child("Btn/Name/Selected")->SetActive(false);
        old->Child("Btn/Name/Label_Name")->SetActive(true);
        if (const Ref<TweenMotion2> motion = old->GetComponent<TweenMotion2>()) motion->Play(false);
        if (const Ref<TweenMotion1> motion = old->GetComponent<TweenMotion1>())
            motion->Play(newIndex < oldIndex ? 1 : 2, false);
        ui::Tweener::PlayGroup(old->Child("Btn"), 0, false);
        if (const Ref<TweenMotion1> motion = row->GetComponent<TweenMotion1>())
            motion->Play(oldIndex < newIndex ? 2 : 1, true);
    }
    button->Child("Name/Label_Name")->SetActive(false);
    button->Child("Name/Selected")->SetActive(true);
    if (const Ref<Node> base = button->Find("Name/Selected/Base")) base->SetActive(true);
    if (const Ref<TweenMotion2> motion = row->GetComponent<TweenMotion2>()) motion->Play(true);
    _SelectedId = NumberOf(row);
    // The button opens the ship's information, not the module's, and keeps the ship picked at this
    // moment.
    const int ship = PickedId();
    ui::Listen(_Button_Info).click = {this, [this, ship] { _Show_Info_Window(1, ship, true); }};
    SoundMgr::ButtonSoundPlay(_Button_Info, SoundMgr::ConfirmBtnClick);
}

// The draft is emptied first because _Set_Ship_Info writes only slots that hold a known module;
// leftovers of the previous ship would otherwise stay. The values come last, as they are computed
// from the draft.
void Factory_Ship_New_Page_Ship_Modify::_Set() {
    _EditModule.fill(0);
    _Set_Ship_Info();
    _Set_Module_Info();
}

// Shows a module's icon in a slot, or hides the icon for 0 or an unknown module. The caller has to
// update _EditModule itself.
void Factory_Ship_New_Page_Ship_Modify::ShowIcon(int slot, int module) {
    const Ref<Node>& node = _Slot_Module.at(static_cast<size_t>(slot));
    if (!node) return;
    const Ref<Node> icon = node->Child("Icon_Item");
    const Maybe<ModuleData> row = module > 0 ? SysPluginData::GetModuleData(module) : Maybe<ModuleData>();
    icon->SetActive(static_cast<bool>(row));
    if (row) LoadIcon::LoadSprite(icon, row->m_IconName.str());
}

// Shows the ship's type, level and name, locks the slots its quality doesn't open, copies its
// fitted modules into the draft and turns Done off.
void Factory_Ship_New_Page_Ship_Modify::_Set_Ship_Info() {
    const ShipInstancePlugin ship = ShipOf(PickedId());
    if (ship.m_ID != 0 && ship.m_DataID != 0) {
        if (const Maybe<ShipData> row = SysPluginData::GetShipData(ship.m_DataID)) {
            _Sprite_ShipType->SetSprite(
                ShipType::Ship_Type_Icon.at(static_cast<size_t>(std::clamp(row->m_ShipType, 0, 4))));
            _Label_ShipLV->SetText(std::to_string(row->m_LV));
            _Label_ShipName->SetText(Format::GetTextData(row->m_NameID));
        }
        // Without a quality row the number of open slots is unknown, so the method stops after the
        // message, before it touches the slots or the buttons.
        if (!SysPluginData::GetNewShipQuality(ship.m_ID, false)) {
            Msg::Show(Format::Text(kNoQualityRow, ship.m_DataID));
            return;
        }
        _SetNotAllowClick(ship.m_ID);
        for (int k = 0; k < kSlots; ++k) {
            if (!_Slot_Module.at(static_cast<size_t>(k))) continue;
            // The ship's array holds two values per slot with the module first, so slot 3 reads
            // position 6. A short array counts as an empty slot.
            const size_t at = 2 * static_cast<size_t>(k);
            const int module = at < ship.m_ModuleArray.size() ? ship.m_ModuleArray.at(at) : 0;
            if (module > 0 && SysPluginData::GetModuleData(module)) {
                ShowIcon(k, module);
                _EditModule.at(static_cast<size_t>(k)) = module;
            } else {
                _Slot_Module.at(static_cast<size_t>(k))->Child("Icon_Item")->SetActive(false);
            }
        }
    }
    const int id = PickedId();
    ui::Listen(_Button_Info).click = {this, [this, id] { _Show_Info_Window(1, id, true); }};
    SoundMgr::ButtonSoundPlay(_Button_Info, SoundMgr::ConfirmBtnClick);
    // A freshly loaded draft equals the ship's fitting, so Done starts grey and without a click
    // handler until _Modify_Check installs one.
    _Object_Done->Child("Btn/Disable")->SetActive(true);
    _Object_Done->Child("Btn/Enable")->SetActive(false);
    ui::Listen(_Object_Done->Child("Btn")).click.Clear();
}

// Locks the slots the ship's quality doesn't open, in two passes: first those beyond the top
// quality, then those a higher quality would open, which also get a message.
void Factory_Ship_New_Page_Ship_Modify::_SetNotAllowClick(int instanceID) {
    const Maybe<NewShipQuality> own = SysPluginData::GetNewShipQuality(instanceID, false);
    if (!own) return;
    for (const Ref<Node>& slot : _Slot_Module) {
        if (!slot) continue;
        if (const Ref<Node> locked = slot->Find("NotAllowed")) locked->SetActive(false);
        // The button's own taps tell a locked slot's quality; the drag list's taps on it empty a slot, and stay.
        if (const Ref<ui::Button> button = slot->Find<ui::Button>("Btn")) button->onClick.Clear();
    }
    // A slot that no quality of the group opens stays shut, and says nothing.
    const Maybe<NewShipQuality> top = SysPluginData::GetNewShipQuality(own->m_Group, kQualities);
    // The larger count wins, so a slot the ship already has open isn't shut when the top quality's
    // row is missing.
    for (int slot = std::max(top ? top->m_ModuleSlotNum : 0, own->m_ModuleSlotNum); slot < kSlots; ++slot) {
        if (const Ref<Node>& node = _Slot_Module.at(static_cast<size_t>(slot))) {
            if (const Ref<Node> locked = node->Find("NotAllowed")) locked->SetActive(true);
        }
    }
    // Going downwards lets the lowest sufficient quality write last. If the ship has 2 slots,
    // quality 3 gives 3 and quality 4 gives 4, then slot index 2 first gets the message for 4 and
    // ends with the one for 3.
    for (int quality = kQualities; quality > own->m_Quality; --quality) {
        const Maybe<NewShipQuality> row = SysPluginData::GetNewShipQuality(own->m_Group, quality);
        if (!row) continue;
        for (int slot = std::min(row->m_ModuleSlotNum, kSlots) - 1; slot >= own->m_ModuleSlotNum; --slot) {
            const Ref<Node>& node = _Slot_Module.at(static_cast<size_t>(slot));
            if (!node) continue;
            if (const Ref<Node> locked = node->Find("NotAllowed")) locked->SetActive(true);
            if (const Ref<ui::Button> button = node->Find<ui::Button>("Btn")) {
                // The ID is worked out here and copied into the handler, which therefore needs
                // nothing from the page when it runs.
                const TextId message = kSlotLocked + quality;
                button->onClick.Clear();
                button->onClick += Action<>::Ownerless([message] { Msg::Show(message); });
            }
        }
    }
}

// Previews the values with the drafted modules instead of the ship's saved ones, so it has to run
// after each change of _EditModule. Only entries 0, 1 and 6 of the labels are written here.
void Factory_Ship_New_Page_Ship_Modify::_Set_Module_Info() {
    const ShipInstancePlugin ship = ShipOf(PickedId());
    if (ship.m_ID == 0 || ship.m_DataID == 0) return;
    const SysPluginShip::ValueQuery query{ship.m_DataID, true, true, true, _EditModule};
    if (_Label_Info_Value[0])
        _Label_Info_Value[0]->SetText(
            Format::ValueFormat(SysPluginShip::GetShipValue_Durable_WithModule_WithBuff(ship.m_ID, query)));
    if (_Label_Info_Value[1])
        _Label_Info_Value[1]->SetText(
            Format::ValueFormat(SysPluginShip::GetShipValue_Shield_WithModule_WithBuff(ship.m_ID, query)));
    if (_Label_Info_Value[6])
        _Label_Info_Value[6]->SetText(
            Format::ValueFormat(Panel_InfoPage_New::_ShipCombatValue(ship.m_ID, ship.m_DataID, true, _EditModule)));
}

// Takes the result of a drag: a negative listIdx empties the slot, otherwise the grid child at
// that position supplies the module.
void Factory_Ship_New_Page_Ship_Modify::_EventCallBack(int slotIdx, int listIdx) {
    if (slotIdx < 0 || slotIdx >= kSlots) return;
    // The icon goes off before the slot is checked, so a drop on a slot the ship hasn't opened
    // leaves no picture behind.
    if (const Ref<Node>& slot = _Slot_Module.at(static_cast<size_t>(slotIdx)))
        slot->Child("Icon_Item")->SetActive(false);
    const Maybe<NewShipQuality> quality = SysPluginData::GetNewShipQuality(ShipOf(PickedId()).m_ID, false);
    if (!quality || slotIdx >= quality->m_ModuleSlotNum) return;
    if (listIdx < 0) {
        _EditModule.at(static_cast<size_t>(slotIdx)) = 0;
    } else {
        const std::vector<Ref<Node>> rows = _Grid_Menu->GetNode()->Children();
        // The position counts the grid's children, not the entries of Sort_List_Module, and the ID
        // comes from the row's name.
        const int module = listIdx < std::ssize(rows) ? NumberOf(rows.at(static_cast<size_t>(listIdx))) : 0;
        if (module > 0 && SysPluginData::GetModuleData(module)) {
            // Only switches the icon on; its picture is not loaded here, unlike in ShowIcon.
            _Slot_Module.at(static_cast<size_t>(slotIdx))->Child("Icon_Item")->SetActive(true);
            _EditModule.at(static_cast<size_t>(slotIdx)) = module;
        }
    }
    _Modify_Check();
    _Set_Module_Info();
}

// Tells whether a module's show type matches entry idx of the ship's slot table. On a match it
// also writes the slot's bonus label, so it is more than a plain test.
bool Factory_Ship_New_Page_Ship_Modify::_ModuleFit(int idx, int id) {
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(id);
    const Maybe<ShipData> ship = SysPluginData::GetShipData(ShipOf(PickedId()).m_DataID);
    if (!module || !ship || idx < 0 || idx >= std::ssize(ship->m_ModuleSlot)) return false;
    const int type = ship->m_ModuleSlot.at(static_cast<size_t>(idx));
    if (type != module->m_ShowType) return false;
    const Maybe<ModuleSlot> slotType = SysPluginData::GetModuleSlot(type);
    // Table entries are shifted by one against the page's slots: entry 0 describes slot index 1.
    // Past the last slot there is no label to write.
    const Ref<Node>& slot = idx + 1 < kSlots ? _Slot_Module.at(static_cast<size_t>(idx + 1)) : Ref<Node>();
    if (slotType && slot) {
        if (const Ref<ui::Label> label = slot->Find<ui::Label>("Fit/Label")) {
            const int bonus = type == 1   ? slotType->m_CannonDmg
                              : type == 2 ? slotType->m_LaserDmg
                              : type == 3 ? slotType->m_MissileDmg
                                          : 0;
            // The bonus is stored in ten-thousandths, so 1500 becomes 0.15 before it is formatted;
            // types other than 1 to 3 show zero.
            label->SetText(Format::Percent(static_cast<float>(bonus) / 10000, 2));
            label->SetActive(true);
        }
    }
    return true;
}

// Updates the Fit markers. An id of 1 or more stands for a row of the grid and lights the slots
// that suit its module; a smaller one takes away the markers that no longer apply.
void Factory_Ship_New_Page_Ship_Modify::_DragCallBack(int id) {
    const Maybe<ShipData> ship = SysPluginData::GetShipData(ShipOf(PickedId()).m_DataID);
    if (!ship) return;
    const auto fit = [this](int slot) {
        const Ref<Node>& node = slot < kSlots ? _Slot_Module.at(static_cast<size_t>(slot)) : Ref<Node>();
        return node ? node->Find("Fit") : Ref<Node>();
    };
    if (id >= 1) {
        const std::vector<Ref<Node>> rows = _Grid_Menu->GetNode()->Children();
        const int module = id < std::ssize(rows) ? NumberOf(rows.at(static_cast<size_t>(id))) : 0;
        // Writing the bound as j + 1 keeps it correct for an empty table, where size() - 1 would
        // wrap around to a huge number.
        for (size_t j = 0; j + 1 < ship->m_ModuleSlot.size(); ++j) {
            if (ship->m_ModuleSlot.at(j) <= 0) continue;
            const Ref<Node> marker = fit(static_cast<int>(j) + 1);
            if (!marker) continue;
            if (_ModuleFit(static_cast<int>(j), module)) {
                marker->SetActive(true);
                for (const Ref<ui::TweenAlpha>& fade : marker->FindAllInChildren<ui::TweenAlpha>(true))
                    fade->Replay(true);
            } else if (_EditModule.at(j + 1 < kSlots ? j + 1 : j) == 0) {
                // Only an empty slot loses its marker here; a filled one keeps it, since it
                // belongs to the module already in place.
                marker->SetActive(false);
            }
        }
        return;
    }
    // This loop is the one that reaches slot 0; the next one begins at slot 1 because of the shift
    // against the ship's table.
    for (int k = 0; k < kSlots; ++k) {
        if (_EditModule.at(static_cast<size_t>(k)) == 0) {
            if (const Ref<Node> marker = fit(k)) marker->SetActive(false);
        }
    }
    for (int j = 0; j < kSlots - 1; ++j) {
        const Ref<Node> marker = fit(j + 1);
        // A filled slot keeps its marker only while its module suits it, and the test refreshes
        // its bonus label on the way. An empty slot fails the test as well.
        if (marker && !_ModuleFit(j, _EditModule.at(static_cast<size_t>(j + 1)))) marker->SetActive(false);
    }
}

// Compares which modules are fitted and how many of each, not where they sit. Fitted {7, 0, 5} and
// edited {5, 7, 0} both become {7, 5}, so moving modules between slots is no change, while {7, 7}
// against {7} is one.
bool Factory_Ship_New_Page_Ship_Modify::Changed(const std::vector<int>& fitted, const std::array<int, kSlots>& edited) {
    std::vector<int> before, after;
    for (const int id : fitted) {
        if (id > 0) before.push_back(id);
    }
    for (const int id : edited) {
        if (id > 0) after.push_back(id);
    }
    std::ranges::sort(before, std::greater<>());
    std::ranges::sort(after, std::greater<>());
    return before != after;
}

// Sets Done to match the draft. A grey button still takes clicks, but answers with the message
// that nothing has changed.
void Factory_Ship_New_Page_Ship_Modify::_Modify_Check() {
    _Object_Done->Child("Btn/Enable")->SetActive(false);
    _Object_Done->Child("Btn/Disable")->SetActive(false);
    const Ref<Node> button = _Object_Done->Child("Btn");
    SoundMgr::ButtonSoundPlay(button, SoundMgr::ConfirmBtnClick);
    const ShipInstancePlugin ship = ShipOf(PickedId());
    std::vector<int> fitted;
    // Steps by two to pick the modules out of the ship's pairs, the same layout _Set_Ship_Info
    // reads.
    for (size_t i = 0; i < ship.m_ModuleArray.size(); i += 2) fitted.push_back(ship.m_ModuleArray.at(i));
    if (Changed(fitted, _EditModule)) {
        _Object_Done->Child("Btn/Enable")->SetActive(true);
        ui::Listen(button).click = {this, &Factory_Ship_New_Page_Ship_Modify::_OnClickConfirm};
    } else {
        _Object_Done->Child("Btn/Disable")->SetActive(true);
        ui::Listen(button).click = {this, &Factory_Ship_New_Page_Ship_Modify::_OnClick_Disable};
    }
}

// Ignored while the list is still being prepared; otherwise moves on to the confirm page without
// altering the draft.
void Factory_Ship_New_Page_Ship_Modify::_OnClickConfirm() {
    if (Factory_Ship_New_Panel_Static::CurrentMode() != Mode::MODE_NORMAL) return;
    if (Factory_Ship_New_Panel_Static::_instance)
        Factory_Ship_New_Panel_Static::_instance->SwitchPage(Page::Panel_Page_Ship_Confirm);
}

void Factory_Ship_New_Page_Ship_Modify::_OnClick_Disable() {
    Msg::Show(kUnchanged);
}

// Fills the empty open slots with the first modules in list order and leaves filled slots alone.
// Without a quality row the count of open slots is 0 and the draft stays as it was.
void Factory_Ship_New_Page_Ship_Modify::_AutoSet_2() {
    if (Sort_List_Module.empty()) return;
    const Maybe<NewShipQuality> quality = SysPluginData::GetNewShipQuality(ShipOf(PickedId()).m_ID, false);
    const int open = std::clamp(quality ? quality->m_ModuleSlotNum : 0, 0, kSlots);
    std::vector<SortClass> left = Sort_List_Module;
    // Modules already in the draft are taken out of the supply, one entry for each, so they aren't
    // handed out again while others remain.
    for (const int fitted : _EditModule) {
        const auto found = std::ranges::find(left, fitted, &SortClass::ID);
        if (fitted > 0 && found != left.end()) left.erase(found);
    }
    for (int k = 0; k < open; ++k) {
        if (_EditModule.at(static_cast<size_t>(k)) != 0) continue;
        // Once each module has been handed out, the supply starts over. With the list {9, 7, 4},
        // the draft {7, 0, 0, 0} and four open slots, the empty ones get 9, 4 and then 9 again.
        if (left.empty()) left = Sort_List_Module;
        const int module = left.front().ID;
        left.erase(left.begin());
        if (module <= 0) continue;
        ShowIcon(k, module);
        _EditModule.at(static_cast<size_t>(k)) = module;
    }
    _Modify_Check();
    _Set_Module_Info();
}

// Replaces the module in each open slot, filled or not, with a random pick from the list. The
// picks are independent, so one module can come up more than once.
void Factory_Ship_New_Page_Ship_Modify::_AutoSet_1() {
    if (Sort_List_Module.empty()) return;
    const Maybe<NewShipQuality> quality = SysPluginData::GetNewShipQuality(ShipOf(PickedId()).m_ID, false);
    const int open = std::clamp(quality ? quality->m_ModuleSlotNum : 0, 0, kSlots);
    // Seeded once and kept between calls, so each call goes on with the same random sequence.
    static std::mt19937 dice{std::random_device{}()};
    // The upper bound is inclusive, hence the minus one; the check for an empty list above keeps
    // it from wrapping around.
    std::uniform_int_distribution<size_t> pick(0, Sort_List_Module.size() - 1);
    for (int k = 0; k < open; ++k) {
        const int module = Sort_List_Module.at(pick(dice)).ID;
        ShowIcon(k, module);
        _EditModule.at(static_cast<size_t>(k)) = module;
    }
    _Modify_Check();
    _Set_Module_Info();
}

// Reorders the data only: rows already cloned keep their places, while _AutoSet_2 picks in the new
// order from then on.
void Factory_Ship_New_Page_Ship_Modify::SortBy_Ship_Lv() {
    SortClass::BubbleSort_Data(Sort_List_Module, 1, false);
}

// Opens the information window for a ship or a module, depending on type, which also decides what
// id means. Other types and a missing window are ignored.
void Factory_Ship_New_Page_Ship_Modify::_Show_Info_Window(int type, int id, bool withModifingArray) {
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (!root || !root->_InfoWindow) return;
    if (type == static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_MODULE)) {
        root->_InfoWindow->_SetInfoModule(0, id);
    } else if (type == static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_SHIP)) {
        // The window gets the draft as a vector of its own, along with the flag for using it;
        // later edits on this page don't reach that vector.
        root->_InfoWindow->_SetInfoShip(id, ShipOf(id).m_DataID, true, true, withModifingArray,
                                        std::vector<int>(_EditModule.begin(), _EditModule.end()));
    }
}

void Factory_Ship_New_Page_Ship_Modify::_Press_Hint(Ref<Node> pressed, bool isPressed) {
    PressHint(pressed, isPressed);
}

// Shows a text by its ID next to the given node, and does nothing while there is no hint window.
void Factory_Ship_New_Page_Ship_Modify::Click_Info_Icon(int textId, Ref<Node> at) {
    if (UI_Hint::Instance())
        UI_Hint::Instance()->ShowDesc(Format::GetTextData(textId), HintWindowDirection::RIGHT_TO_RIGHT, at);
}

// Hands the table ID on to the panel's material manager; without the panel or its manager the call
// has no effect.
void Factory_Ship_New_Page_Ship_Modify::_SetMesh(int tableID) {
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (root && root->_Ship_Material_Mgr) root->_Ship_Material_Mgr->_SetMesh(tableID, 1);
}
