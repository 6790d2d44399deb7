/*
 * Lists the player's blueprints twice, in a level list and a class list, and keeps both in step
 * with the core's data. An answer from the core is read into records, and while the scene
 * prepares, the fixed step builds one blueprint per step in both lists. When the last is built,
 * the lists are revealed, filtered by tab and type, and the scene comes to rest; from then on the
 * fixed step drives the running queue's countdown. A tap stores the selection and opens the
 * upgrade page through the root. Units carry their blueprint id in their node name, which is how
 * they are found again.
 */
#include "client/fleet/factory/Factory_Upgrade_Page1.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/ModuleType.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/factory/Factory_Upgrade_Main.h"
#include "client/fleet/factory/Factory_Upgrade_Page2.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/fleet/units/TabMotion_A.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "client/ui/widgets/lists/ScrollView_SetScroll.h"
#include "client/ui/widgets/text/Marquee_Label.h"
#include "core_api/enums/DrawingType.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/TechRecords.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Factory_Upgrade_Page1);

namespace {

using Mode = Factory_Upgrade_Main::UI_Mode;

constexpr TextId kLocked{900009}, kCanUnlock{900010}, kCanUpgrade{900011}, kTopLevel{900706}, kTopClass{900707};
constexpr TextId kShipLevelTab{900305}, kShipClassTab{900708}, kModuleLevelTab{900306}, kModuleClassTab{900709};
// Ships use the first four type tabs and modules all seven. Show type 21 has no tab of its own and
// is listed under the seventh.
constexpr int kShipTypes = 4, kModuleTypes = 7, kHomeDefenceShowType = 21;
// The quality at which Selected refuses to open the class raise.
constexpr int kClassRaiseBlocked = 5;
// The lists stay active but almost transparent while their units are made; ListDone sets them to
// full alpha.
constexpr float kBuildAlpha = 0.01f;
// Dark grey and opaque: a locked blueprint still shows what it makes.
constexpr Color kGreyTint = Color::Bytes(77, 77, 77);
// Marks a class raise cost that the player's stock covers.
constexpr Color kEnough = Color::Bytes(172, 245, 58);

// The name is the unit's key: 42 becomes Unit_00042, which UnitOf searches for and IdOfUnit turns
// back into 42. Changing the pattern means changing both directions.
std::string UnitName(int id) {
    return Format::Fill("Unit_{0:00000}", id);
}

/// "LV.MAX" for a blueprint at its top level, else its level.
std::string LevelText(int state, int level) {
    return state == DrawingState::LV_MAX ? Format::GetTextData(LevelMarks::kTopLevelMark)
                                         : Format::Text(LevelMarks::kLevelMark, level);
}

}  // namespace

void Factory_Upgrade_Page1::OnCreated() {
    // The root may already have published this page, and that instance is kept.
    if (!_instance) _instance = this;
}

// Called by the root once it has published itself, because the tab column is looked up through the
// root's instance. It must come before any list work, which relies on the grids, templates and
// type buttons found here.
void Factory_Upgrade_Page1::SetUp() {
    const bool ships = Factory_Upgrade_Main::ListsShips();
    for (int i = 0; i < kModuleTypes; ++i) {
        // Node names count from 1 while the array counts from 0, so the button of type t is at t -
        // 1.
        const Ref<Node> button = Child(Format::Fill("UI_Choose/ModuleType/Grid/Type ({0})/Btn", i + 1));
        _ModuleType.at(i) = button;
        // The parent is hidden, not just the button, so the whole cell goes.
        if (ships && i >= kShipTypes) {
            button->Parent()->SetActive(false);
            continue;
        }
        const int type = i + 1;
        const Action<Ref<Node>> choose{
            this, [this, type, ships] { ships ? ClickShipType(type, true) : ClickModuleType(type, true); }};
        ui::Listen(button).click = choose;
        // The caption's clipping panel lies over the tab and takes the taps there.
        if (const Ref<Node> caption = button->Find("ScrollView")) ui::Listen(caption).click = choose;
        SoundMgr::ButtonSoundPlay(button, SoundMgr::ConfirmBtnClick);
        SetSpriteAt(button, "Img_Base",
                    ships ? ShipType::Ship_Type_Icon.at(type) : ModuleType::Module_Type_Icon.at(type));
        // Text ids run on from a base: ship types 1 to 4 take 31 to 34 and module types 1 to 6
        // take 51 to 56, but the seventh module type takes 79, outside that run.
        const TextId caption = ships ? TextId{31 + i} : (type == kModuleTypes ? TextId{79} : TextId{51 + i});
        SetTextAt(button, "ScrollView/Label", Format::GetTextData(caption));
    }
    const Ref<Node> tip = Child("UI_Choose/Developing_Tip");
    _Object_Process_1 = tip->Child("Developing");
    _Object_Process_2 = tip->Child("UnDeveloping");
    _Label_Proc = _Object_Process_1->Child<ui::Label>("Dev_Marquee/Dev_text");
    marquee = _Object_Process_1->Find<Marquee_Label>("Dev_Marquee/Dev_text");
    _Label_Proc_Time = _Object_Process_1->Child<ui::Label>("Time");
    _Sprite_Proc = _Object_Process_1->Child<ui::Sprite>("Progress");
    _SelectPoint = Child("UI_Choose/ModuleType/Grid/Img_Point");

    const std::string_view lists[] = {"UI_Choose/Selection/Scrollview", "UI_Choose/Selection/Scrollview_Quailty_List"};
    // Index 0 is the level list and 1 the class list, the same numbers as the tab index; the
    // per-list arrays and loops below depend on that.
    for (size_t i = 0; i < 2; ++i) {
        _ScrollView_List.at(i) = Child<ui::ScrollView>(lists[i]);
        _Grid_Object_List.at(i) = Child<ui::Grid>(engine::Concat(lists[i], "/Grid"));
        // The template lives inside the grid that it fills, so it is switched off here, and loops
        // over the grid's children have to skip it.
        _OriObject_Module_List.at(i) = _Grid_Object_List.at(i)->GetNode()->Child("Ship");
        _OriObject_Module_List.at(i)->SetActive(false);
        _ScrollView_List.at(i)->SetActive(true);
        _ScrollView_List.at(i)->GetNode()->Child<ui::Element>(".")->SetAlpha(kBuildAlpha);
    }
    const auto bindTip = [this](std::string_view path, Action<> action) {
        const Ref<Node> button = _Object_Process_1->Child(path);
        // The button component is added when the node has none, so the node needs no preparation
        // in the scene.
        button->GetOrAddComponent<ui::Button>()->onClick.Set(std::move(action));
        SoundMgr::ButtonSoundPlay(button, SoundMgr::ConfirmBtnClick);
    };
    bindTip("Close", {this, &Factory_Upgrade_Page1::CancelProc});
    bindTip("SpeedUp", {this, &Factory_Upgrade_Page1::OnClickSpeedUpProc});

    _InfoWindow = GetNode()->Parent()->Child<Panel_InfoPage_New>("Panel_InfoPage_New");
    _InfoWindow->_Init();
    _InfoWindow->SetActive(false);

    m_Tabs = Factory_Upgrade_Main::_instance->Child<UI_RightPageController>("Panel_Static/TabRight");
    m_Tabs->RegisterOnClickPage({this, &Factory_Upgrade_Page1::OnClickTab_});
    const std::vector<std::string> titles =
        ships ? std::vector{Format::GetTextData(kShipLevelTab), Format::GetTextData(kShipClassTab)}
              : std::vector{Format::GetTextData(kModuleLevelTab), Format::GetTextData(kModuleClassTab)};
    m_Tabs->SetUp(titles, {"tab_upgrade01", "tab_upgrade02"}, 0);
}

void Factory_Upgrade_Page1::OnStarted() {
    Factory_Upgrade_Main::Waits().Start(true);
    RequestList();
    // Covers an answer with no usable blueprint: no unit would be built then, so nothing else
    // would end the wait.
    MakeDataList();
}

void Factory_Upgrade_Page1::RequestList() {
    // Callers read Sort_List_Data right after this call, so they count on the callback having
    // filled it before the call returns.
    SysPluginDrawingTech::GetDrawingTechList(Factory_Upgrade_Main::_Type,
                                             CoreCallback<&Factory_Upgrade_Page1::GetDrawingTechListCallback>);
}

void Factory_Upgrade_Page1::MakeDataList() {
    // With entries present, the fixed step builds them and ListDone later does what is done below.
    if (!Sort_List_Data.empty()) return;
    // Nothing to lay out: the page is ready now, and so is what waited for it.
    _ListLoaded = true;
    Factory_Upgrade_Main::SetMode(Mode::MODE_NORMAL);
    Factory_Upgrade_Main::Waits().End();
}

void Factory_Upgrade_Page1::GetDrawingTechListCallback(std::span<const int> array) {
    // The core calls a plain function, so the answer is passed on to the live page, or dropped
    // when there is none.
    if (_instance) _instance->ReadDrawingList(array);
}

// Gives the row whose look and quality a unit shows. A blueprint that can be raised is listed by
// its next level, so the level already held is one id lower: 105 in UPGRADE_READY gives 104, while
// 105 in LOCKED stays 105. This relies on the levels of a blueprint having consecutive ids.
int Factory_Upgrade_Page1::TableIdOf(int id, int state) {
    const bool raisable = state == DrawingState::UNLOCK || state == DrawingState::UPGRADE_READY || state > 4;
    return raisable ? id - 1 : id;
}

// The answer is a flat run of id and state pairs. It replaces the earlier records completely, so a
// blueprint missing from it is forgotten.
void Factory_Upgrade_Page1::ReadDrawingList(std::span<const int> pairs) {
    _DrawingTechList.clear();
    _DrawingTechList_Quailty.clear();
    Sort_List_Data.clear();
    // Testing i + 1 keeps the read of the state inside the span; an odd last value is ignored, so
    // five values give two pairs.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int id = pairs[i], state = pairs[i + 1];
        if (id <= 0) continue;
        const Maybe<DrawingData> row = SysPluginData::GetDrawingData(id);
        if (!row) {
            engine::Log::Warning("[Factory_Upgrade_Page1] blueprint {} has no row", id);
            continue;
        }
        // Entries of the other kind, or without a group, do not belong in this scene's list.
        if (row->m_Type != Factory_Upgrade_Main::_Type || row->m_Group < 1) continue;
        if (row->m_Type == DrawingType::DRAWING_MODULE) {
            const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(row->m_SearchID);
            // Modules of show type 4 are listed only if their show flag is set; one without a
            // module row passes this test and stays in the list.
            if (module && module->m_ShowFlag == 0 && module->m_ShowType == 4) continue;
        }
        // The order of the answer is kept, and it is the order in which the units are built.
        Sort_List_Data.push_back({id, state});
        _DrawingTechList[id] = state;
        const int tableId = TableIdOf(id, state);
        const int quality = row->m_Type == DrawingType::DRAWING_MODULE
                                ? SysPluginShip::GetModuleQualityByProduceID(tableId)
                                : SysPluginShip::GetShipQualityByDataID(tableId);
        // Keyed by the listed id, as units are named by it, but holding the id of the row to show
        // and that row's quality.
        _DrawingTechList_Quailty[id] = {tableId, quality, state};
    }
}

// Takes the number after the underscore, so Unit_00042 gives 42. A name without an underscore or
// with no number after it gives 0, which stands for no blueprint.
int Factory_Upgrade_Page1::IdOfUnit(const Ref<Node>& unit) {
    const std::vector<std::string> parts = engine::Split(unit->Name(), '_');
    if (parts.size() < 2) return 0;
    return engine::TryParse<int>(parts.at(1)).value_or(0);
}

// Works in two phases. While the scene prepares, or has no root, it only builds units; afterwards
// it only refreshes the running queue's time and bars.
void Factory_Upgrade_Page1::OnFixedStep() {
    const Ref<Factory_Upgrade_Main> root = Factory_Upgrade_Main::_instance;
    if (!root || root->_UIMode == Mode::MODE_PREPARE) {
        // Units are filled from the data tables, so building waits until those have finished
        // loading.
        const bool tablesIn =
            SysPlugin::instance && SysPlugin::instance->LoadXML && SysPlugin::instance->LoadXML->bLoadXMLFinish;
        // One blueprint per step spreads the cost of a long list over many steps instead of
        // stalling one.
        if (!_ListLoaded && tablesIn) MakeUnitList();
        return;
    }
    if (!_SquenceData) {
        // A blueprint is marked as in progress but its queue record is not held yet, so it is
        // asked for again on the next step until it is there.
        if (Procing_ID >= 1) Init_SquenceData();
        return;
    }
    // Tells whether the class queue is in use, which decides below how the queue's record is
    // turned into a unit id.
    const bool classQueue = static_cast<bool>(SysPluginSequence::GetSequenceData(Factory_Upgrade_Main::ClassQueue()));
    double remaining = SequenceTimer::instance->GetTimerCount(Factory_Upgrade_Main::LevelQueue(), _SquenceData->id);
    // The record may belong to either queue: the level queue's timer is asked first, and the class
    // queue's only when that has nothing left.
    if (remaining <= 0)
        remaining = SequenceTimer::instance->GetTimerCount(Factory_Upgrade_Main::ClassQueue(), _SquenceData->id);
    // Neither timer has time left, so the queue state is read again rather than drawing a finished
    // countdown.
    if (remaining <= 0) return Init_SquenceData();
    const int seconds = static_cast<int>(remaining);
    const int total = _SquenceData->total_time;
    // The bar shows the share that is done: with a total of 600 and 150 seconds left it is 450 /
    // 600 = 0.75. A total of 0 gives an empty bar instead of a division by zero.
    const float fill = total > 0 ? static_cast<float>(total - seconds) / static_cast<float>(total) : 0;
    _Label_Proc_Time->SetText(Format::SecondsFormat_WithString(seconds));
    _Sprite_Proc->SetFillAmount(fill);
    // The upgrade page gets the same time and fill in the same step, so the two cannot disagree.
    if (const Ref<Factory_Upgrade_Page2> page = Factory_Upgrade_Page2::_instance) {
        page->_Label_Working_Time->SetText(Format::SecondsFormat_WithString(seconds));
        page->_Sprite_Working->SetFillAmount(fill);
    }
    const int unitId = QueueUnitId(classQueue, _SquenceData->id);
    for (int list = 0; list < 2; ++list) {
        // Both lists hold a unit for the blueprint, so both are updated, the hidden one too; a
        // blueprint without a unit is passed over.
        if (const Ref<Node> unit = UnitOf(list, unitId)) {
            SetTextAt(unit, "Status/Process/Label_Time", Format::SecondsFormat_WithString(seconds));
            if (const Ref<ui::Sprite> bar = unit->Find<ui::Sprite>("Status/Process/Proc_bar")) bar->SetFillAmount(fill);
        }
    }
}

// Builds the next blueprint's unit in both lists and moves _LoadIndex on by one. It is called once
// per fixed step until the index reaches the end of Sort_List_Data.
void Factory_Upgrade_Page1::MakeUnitList() {
    if (_LoadIndex >= std::ssize(Sort_List_Data)) return;
    if (_Grid_Object_List.at(0) && _Grid_Object_List.at(1)) {
        const int id = Sort_List_Data.at(_LoadIndex).ID;
        for (int list = 0; list < 2; ++list) {
            const Ref<Node> unit = ui::AddChild(_Grid_Object_List.at(list)->GetNode(), _OriObject_Module_List.at(list));
            // Must come before the filling below, since the class list switches off units that are
            // still locked, and this would turn them on again.
            unit->SetActive(true);
            // The fill methods learn their blueprint from this name, so it has to be set before
            // they run.
            unit->SetName(UnitName(id));
            list == 0 ? SetGridUnitInfo(unit) : SetGridUnitInfo_Quality_List(unit);
            const Ref<Node> button = unit->Child("Btn");
            // A button, so that a blueprint at its top level, whose button is switched off, takes no tap.
            button->GetOrAddComponent<ui::Button>()->onClick.Set({this, [this, button] { Selected(button); }});
            SoundMgr::ButtonSoundPlay(button, SoundMgr::ConfirmBtnClick);
            _Grid_Object_List.at(list)->Reposition();
        }
    } else {
        _ListLoaded = true;
        engine::Log::Info("UI List is null");
    }
    // The index is raised before the test: with three entries it becomes 3 on the third call, and
    // that call starts the finish.
    if (++_LoadIndex >= std::ssize(Sort_List_Data)) {
        // ListDone leaves the scene in MODE_PREPARE for a moment longer, and this flag is what
        // keeps the fixed step from building again meanwhile.
        _ListLoaded = true;
        Start(ListDone());
    }
}

// The finish after the last unit: reveal, filter, come to rest, then open a blueprint that was
// asked for in advance.
Task Factory_Upgrade_Page1::ListDone() {
    for (const Ref<ui::ScrollView>& scroll : _ScrollView_List) scroll->GetNode()->Child<ui::Element>(".")->SetAlpha(1);
    // Applies the current tab first, which hides the other list; the type click after it also
    // moves the marker to the chosen type.
    OnClickTab_(tab);
    Factory_Upgrade_Main::ListsShips() ? ClickShipType(ListType, true) : ClickModuleType(ListType, true);
    // The mode stays MODE_PREPARE during this pause, so the scene does not close or go back before
    // the new layout has had a moment to settle.
    co_await Wait::Seconds(0.1);
    Factory_Upgrade_Main::SetMode(Mode::MODE_NORMAL);
    Init_SquenceData();
    // Possible only now, because it finds the blueprint by its unit. The request is cleared
    // afterwards, so that a later rebuild does not open the same blueprint again.
    if (initModuleDataID >= 0) SetOnclickDrawing(initModuleDataID);
    initModuleDataID = -1;
    // Last, so the wait covers the layout and the advance selection as well.
    Factory_Upgrade_Main::Waits().End();
}

// The part of the filling that both lists share: picture, name, level, badge and info button. They
// come from the row of m_tableID, so a raisable blueprint shows the level already held and not the
// next one; id is the listed one. Without that row the unit is left as it is.
void Factory_Upgrade_Page1::FillUnitLook(const Ref<Node>& unit, int id, const TechListData& data, bool greyLocked) {
    const Maybe<DrawingData> row = SysPluginData::GetDrawingData(data.m_tableID);
    if (!row) return;
    // Units are filled again in place, so the three pictures are all hidden before the one that
    // fits is shown.
    for (const std::string_view icon : {"Btn/Icon_Sprite", "Btn/Icon_Texture", "Btn/Icon_Weapon_Home"})
        ShowAt(unit, icon, false);
    // Brings back the badge that the level list hides on locked blueprints; the class list passes
    // false and leaves the badge alone.
    if (greyLocked && data.m_state != DrawingState::LOCKED) ShowAt(unit, "Btn/Class", true);
    std::string name, level;
    if (row->m_Type == DrawingType::DRAWING_MODULE) {
        const NewModuleData module = SysPluginData::GetNewModuleData(row->m_SearchID).Or({});
        // Show types below 21 use one picture node, and 21 and above use another.
        const std::string_view icon =
            module.m_ShowType < kHomeDefenceShowType ? "Btn/Icon_Texture" : "Btn/Icon_Weapon_Home";
        ShowAt(unit, icon, true);
        LoadIcon::LoadSprite(unit->Child(icon), module.m_IconName);
        name = Format::GetTextData(module.m_NameID);
        level = LevelText(data.m_state, row->m_LV);
    } else {
        ShowAt(unit, "Btn/Icon_Sprite", true);
        if (const Maybe<NewShipData> ship = SysPluginData::GetNewShipData(row->m_SearchID)) {
            LoadIcon::LoadSprite(unit->Child("Btn/Icon_Sprite"), ship->m_UIStaticDisplay);
            name = Format::GetTextData(ship->m_NameID);
            level = LevelText(data.m_state, row->m_LV);
        }
    }
    SetSpriteAt(unit, "Btn/Class/Base", Quality::GetQuality_IconBaseColor(data.m_quality));
    // The sprite name ends in the quality, so quality 3 gives rank03.
    SetSpriteAt(unit, "Btn/Class/Label", engine::Concat("rank0", data.m_quality));
    SetTextAt(unit, "Btn/Name/Label_Name", name);
    SetTextAt(unit, "Btn/Label/Label_Class", level);
    ShowAt(unit, "Btn/Name/Selected", false);
    const Ref<Node> info = unit->Child("Btn_Info");
    // The values are copied into the handler, because the row is a local that is gone when the tap
    // comes.
    ui::Listen(info).click = {
        this, [this, type = row->m_Type, id, search = row->m_SearchID] { _Show_Info_Window(type, id, search); }};
    SoundMgr::ButtonSoundPlay(info, SoundMgr::ConfirmBtnClick);
}

// Fills a unit of the level list by its blueprint's state, both when it is built and when
// UpdateUnitState refreshes it. A unit whose id is not in the records is left untouched.
void Factory_Upgrade_Page1::SetGridUnitInfo(const Ref<Node>& unit) {
    const int id = IdOfUnit(unit);
    const auto found = _DrawingTechList_Quailty.find(id);
    if (found == _DrawingTechList_Quailty.end()) return;
    const TechListData& data = found->second;
    // A refreshed unit may still show the mark of its former state, so the marks are cleared
    // before one is chosen.
    for (const std::string_view status : {"Status/Lucked", "Status/UnLucked", "Status/Upgrade"})
        ShowAt(unit, status, false);
    const Ref<ui::Button> button = unit->Child("Btn")->GetOrAddComponent<ui::Button>();
    button->SetInteractable(true);
    switch (data.m_state) {
        case DrawingState::LOCKED:
            ShowAt(unit, "Status/Lucked", true);
            SetTextAt(unit, "Status/Lucked/Label", Format::GetTextData(kLocked));
            ShowAt(unit, "Btn/Class", false);
            for (const std::string_view icon : {"Btn/Icon_Sprite", "Btn/Icon_Texture", "Btn/Icon_Weapon_Home"}) {
                if (const Ref<ui::Sprite> sprite = unit->Find<ui::Sprite>(icon)) sprite->SetColor(kGreyTint);
            }
            break;
        case DrawingState::UNLOCK:
        case DrawingState::UPGRADE_READY:
            ShowAt(unit, "Status/Upgrade", true);
            SetTextAt(unit, "Status/Upgrade/Label", Format::GetTextData(kCanUpgrade));
            break;
        case DrawingState::UNLOCK_READY:
            ShowAt(unit, "Status/UnLucked", true);
            SetTextAt(unit, "Status/UnLucked/Label", Format::GetTextData(kCanUnlock));
            break;
        // Nothing is left to research, so the button takes no tap; the info button still works.
        case DrawingState::LV_MAX: button->SetInteractable(false); break;
        default: break;
    }
    FillUnitLook(unit, id, data, true);
}

// Fills a unit of the class list, which also shows the item that a class raise costs and how many
// the player holds.
void Factory_Upgrade_Page1::SetGridUnitInfo_Quality_List(const Ref<Node>& unit) {
    const int id = IdOfUnit(unit);
    const auto found = _DrawingTechList_Quailty.find(id);
    if (found == _DrawingTechList_Quailty.end()) return;
    const TechListData& data = found->second;
    unit->Child("Btn")->GetOrAddComponent<ui::Button>()->SetInteractable(true);
    ShowAt(unit, "Status/Upgrade", false);
    ShowAt(unit, "Status/Lucked", false);
    // A blueprint that is not unlocked yet has no class to raise, so its unit is hidden in this
    // list.
    if (data.m_state == DrawingState::LOCKED || data.m_state == DrawingState::UNLOCK_READY) unit->SetActive(false);
    FillUnitLook(unit, id, data, false);

    ShowAt(unit, "Btn/Class/Label_Cnt", false);
    ShowAt(unit, "Btn/Class/Icon", false);
    std::array<int, 6> types{}, amounts{};
    int count = 0;
    // Without cost data the count and its icon stay hidden, as set just above.
    if (!SysPluginDrawingTech::GetUpQualityRes(data.m_tableID, count, types, amounts)) return;
    // The count comes from the core, and the clamp keeps it within the six slots of the arrays.
    for (int i = 0; i < std::clamp(count, 0, 6); ++i) {
        // Costs that have an icon of their own are passed over; the first one drawn with the
        // shared item icon is shown, and the loop ends there.
        if (types.at(i) <= 0 || ResourceType::GetSpriteName(types.at(i)) != ResourceType::ResItemStaticIconName)
            continue;
        ShowAt(unit, "Btn/Class/Label_Cnt", true);
        ShowAt(unit, "Btn/Class/Icon", true);
        const int held = SysPluginResource::Instance()->GetResourceValue(types.at(i));
        const Ref<ui::Label> label = unit->Child<ui::Label>("Btn/Class/Label_Cnt");
        // At the top class no amount is needed, so the held number is shown against Max and no
        // upgrade mark appears.
        if (SysPluginDrawingTech::IsQualityTop(data.m_tableID)) {
            label->SetText(Format::Fill("{0}/{1}", Format::ValueFormat(held), "Max"));
        } else {
            label->SetText(Format::Fill("{0}/{1}", Format::ValueFormat(held), Format::ValueFormat(amounts.at(i))));
            // Holding exactly enough counts: 10 held against 10 needed colours the cost and shows
            // the upgrade mark, 9 does neither.
            if (held >= amounts.at(i)) {
                label->SetColor(kEnough);
                unit->Child<ui::Sprite>("Btn/Class/Icon")->SetColor(kEnough);
                ShowAt(unit, "Status/Upgrade", true);
            }
        }
        return;
    }
}

// Shows the list of the tab and hides the other. Tab indexes start at 0 while the root's function
// starts at 1, so tab 1 sets function 2, the class raise.
void Factory_Upgrade_Page1::OnClickTab_(int tabIndex) {
    for (int list = 0; list < 2; ++list) {
        _ScrollView_List.at(list)->GetNode()->SetActive(list == tabIndex);
        _Grid_Object_List.at(list)->GetNode()->SetActive(list == tabIndex);
    }
    tab = tabIndex;
    if (Factory_Upgrade_Main::_instance) Factory_Upgrade_Main::_instance->_Function = tabIndex + 1;
    // Passing false filters again for the type already chosen, without moving the marker.
    Factory_Upgrade_Main::ListsShips() ? ClickShipType(ListType, false) : ClickModuleType(ListType, false);
}

void Factory_Upgrade_Page1::ClickShipType(int type, bool typeClick) {
    const auto motion = [this](int index) {
        // The clamp keeps an out-of-range type from reading past the seven buttons; type 0 falls
        // on the first.
        const Ref<Node> button = _ModuleType.at(std::clamp(index - 1, 0, kModuleTypes - 1));
        return button ? button->Find<TabMotion_A>(".") : Ref<TabMotion_A>();
    };
    // The old tab is released before the new one is pressed, so choosing the same type again still
    // ends with its tab pressed. ListType must therefore change only after this.
    if (const Ref<TabMotion_A> old = motion(ListType)) old->PlayMotion(false);
    if (const Ref<TabMotion_A> now = motion(type)) now->PlayMotion(true);
    ListType = type;
    FilterLists(false, typeClick);
}

void Factory_Upgrade_Page1::ClickModuleType(int type, bool typeClick) {
    // Without a type click the type argument is not used and the filter keeps to ListType.
    if (typeClick) {
        const auto motion = [this](int index) {
            const Ref<Node> button = _ModuleType.at(std::clamp(index - 1, 0, kModuleTypes - 1));
            return button ? button->Find<TabMotion_A>(".") : Ref<TabMotion_A>();
        };
        if (const Ref<TabMotion_A> old = motion(ListType)) old->PlayMotion(false);
        if (const Ref<TabMotion_A> now = motion(type)) now->PlayMotion(true);
        ListType = type;
    }
    FilterLists(true, typeClick);
}

// Shows the units that match ListType and packs them together from the first cell, leaving no gaps
// for hidden ones. Both lists are filtered, so the one behind the other tab is right when it is
// shown.
void Factory_Upgrade_Page1::FilterLists(bool byModule, bool typeClick) {
    for (int list = 0; list < 2; ++list) {
        const Ref<ui::Grid> grid = _Grid_Object_List.at(list);
        int shown = 0;
        const Vec2 cell = grid->cell;
        const int perLine = grid->perLine;
        for (const Ref<Node>& child : grid->GetNode()->Children()) {
            if (child == _OriObject_Module_List.at(list)) continue;
            const int id = IdOfUnit(child);
            const Maybe<DrawingData> row = SysPluginData::GetDrawingData(id);
            if (!row) {
                engine::Log::Warning("null Data");
                continue;
            }
            if (list == 1) {
                // A unit without a record counts as locked. The test is repeated here because
                // showing a unit for its type would otherwise bring a locked one back into the
                // class list.
                const int state = _DrawingTechList.contains(id) ? _DrawingTechList.at(id) : DrawingState::LOCKED;
                if (state == DrawingState::LOCKED || state == DrawingState::UNLOCK_READY) {
                    child->SetActive(false);
                    continue;
                }
            }
            bool matches = false;
            if (byModule) {
                const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(row->m_SearchID);
                if (!module) {
                    engine::Log::Warning("null ModuleTableData {}", row->m_SearchID);
                    child->SetActive(false);
                    continue;
                }
                // The seventh tab takes show type 21 as well as its own type 7.
                matches = module->m_ShowType == ListType ||
                          (ListType == kModuleTypes && module->m_ShowType == kHomeDefenceShowType);
            } else {
                const Maybe<NewShipData> ship = SysPluginData::GetNewShipData(row->m_SearchID);
                if (!ship) {
                    engine::Log::Warning("null Data");
                    continue;
                }
                matches = ship->m_ShipType == ListType;
            }
            child->SetActive(matches);
            if (!matches) continue;
            // The cell comes from the number of units shown so far. With two per line and cells of
            // 300 by 120, the fourth unit (shown = 3) gets x = 300 * 1 and y = -120 * 1. A perLine
            // of 0 means a single row without wrapping.
            const float x =
                perLine > 0 ? cell.x * static_cast<float>(shown % perLine) : cell.x * static_cast<float>(shown);
            const float y = perLine > 0 ? -cell.y * static_cast<float>(shown / perLine) : 0;
            child->SetLocalPosition({x, y, 0});
            // Counts matching units only, since a hidden one must not use up a cell.
            ++shown;
        }
        grid->Reposition();
        if (typeClick) TweenPoint(ListType - 1);
        _unitVisibleCnt = shown;
        ScrollView_SetScroll::SetScroll_2(shown, _ScrollView_List.at(list), grid);
    }
}

void Factory_Upgrade_Page1::TweenPoint(int index) {
    // The index counts from 0, so callers pass the type less one; a type without a tab leaves the
    // marker where it is.
    if (!_SelectPoint || index < 0 || index >= kModuleTypes) return;
    if (const Ref<ui::TweenAlpha> fade = _SelectPoint->Find<ui::TweenAlpha>(".")) {
        fade->SetEnabled(true);
        fade->Replay();
    }
    // The marker and the type cells share the same parent, so a cell's local position can be taken
    // over as it is.
    _SelectPoint->SetLocalPosition(_ModuleType.at(index)->Parent()->LocalPosition());
}

Ref<Node> Factory_Upgrade_Page1::UnitOf(int list, int id) const {
    // Id 0 is the selection before any blueprint was chosen, which no row shows.
    if (id == 0) return nullptr;
    const Ref<ui::Grid> grid = _Grid_Object_List.at(list);
    return grid ? grid->GetNode()->Find(UnitName(id)) : Ref<Node>();
}

// Takes the unit's button, not the unit itself, and a null one clears the selection. The mark
// moves and the id is stored before the checks below, so a refused blueprint still becomes the
// selection.
void Factory_Upgrade_Page1::Selected(Ref<Node> obj) {
    if (m_MarkedUnit) ShowAt(m_MarkedUnit, "Btn/Name/Selected", false);
    m_MarkedUnit = nullptr;
    if (!obj) {
        _SelectedId = 0;
        return;
    }
    // The path starts at the button here; the mark is later removed through the unit, which is why
    // that path begins with Btn.
    ShowAt(obj, "Name/Selected", true);
    m_MarkedUnit = obj->Parent();
    _SelectedId = IdOfUnit(obj->Parent());
    const int function = Factory_Upgrade_Main::_instance ? Factory_Upgrade_Main::_instance->_Function : 1;
    const TechListData data =
        _DrawingTechList_Quailty.contains(_SelectedId) ? _DrawingTechList_Quailty.at(_SelectedId) : TechListData{};
    // What blocks the selection depends on the tab: the top level blocks only level research, and
    // the top class only the class raise.
    if (function == 1 && data.m_state == DrawingState::LV_MAX) return Msg::Show(kTopLevel);
    if (function == 2 && data.m_quality == kClassRaiseBlocked) return Msg::Show(kTopClass);
    // SwitchPage goes by turns, so this opens the upgrade page on the understanding that it is
    // hidden now.
    if (Factory_Upgrade_Main::_instance) Factory_Upgrade_Main::_instance->SwitchPage();
}

// Selects a blueprint by the ship or module that it makes: finds the blueprint that produces the
// unit, switches to its type, then selects its unit in the level list. An id without a row does
// nothing.
void Factory_Upgrade_Page1::SetOnclickDrawing(int moduleID) {
    Maybe<DrawingData> drawing;
    if (Factory_Upgrade_Main::ListsShips()) {
        const Maybe<ShipData> ship = SysPluginData::GetShipData(moduleID);
        if (!ship) return;
        drawing = SysPluginData::GetDrawingData(SysPluginData::GetNewShipData(moduleID).Or({}).m_ProduceID);
        ClickShipType(ship->m_ShipType, true);
    } else {
        const Maybe<ModuleData> module = SysPluginData::GetModuleData(moduleID);
        if (!module) return;
        drawing = SysPluginData::GetDrawingData(module->m_ProduceID);
        ClickModuleType(module->m_ShowType, true);
    }
    if (!drawing || !_Grid_Object_List.at(0)) return;
    // The list may hold the blueprint under another level's id, so the ids are tried downwards to
    // the first of the group: with m_ID 107 and m_Group 101, from 107 to 101.
    for (int id = drawing->m_ID; id >= drawing->m_Group; --id) {
        if (const Ref<Node> unit = UnitOf(0, id); unit && unit->Find("Btn")) Selected(unit->Child("Btn"));
    }
}

void Factory_Upgrade_Page1::_Show_Info_Window(int type, int, int tableID) {
    if (type == static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_MODULE))
        return _InfoWindow->_SetInfoModule(0, tableID);
    if (type != static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_SHIP)) return;
    int instance = 0;
    // Looks for the first owned ship of this class, so that the window can show that ship; the
    // search stops once one is found, and 0 remains when there is none.
    for (int i = 0; i < SysPluginShip::GetShipInstanceCount() && instance == 0; ++i) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstanceByIndex(i, ship);
        // A data id of 0 is no ship, and without this test it would match a tableID of 0.
        if (ship.m_DataID != 0 && ship.m_DataID == tableID) instance = ship.m_ID;
    }
    _InfoWindow->_SetInfoShip(instance, tableID, true, true, false, {});
}

void Factory_Upgrade_Page1::RefreshList(int) {
    // Puts the fixed step back into its building phase; ListDone, or MakeDataList for an empty
    // list, ends it.
    Factory_Upgrade_Main::SetMode(Mode::MODE_PREPARE);
    Sort_List_Data.clear();
    RequestList();
    MakeDataList();
    _ListLoaded = false;
    _LoadIndex = 0;
    for (int list = 0; list < 2; ++list) {
        for (const Ref<Node>& child : _Grid_Object_List.at(list)->GetNode()->Children()) {
            // Removed at once, because the new units take the same names and UnitOf searches by
            // name.
            if (child != _OriObject_Module_List.at(list)) child->DestroyNow();
        }
        _ScrollView_List.at(list)->GetNode()->Child<ui::Element>(".")->SetAlpha(0.1f);
    }
    // Repeated for an empty list, because the flag that MakeDataList raised was lowered again
    // above.
    if (Sort_List_Data.empty()) _ListLoaded = true;
}

void Factory_Upgrade_Page1::UpdateUnitState() {
    // While units are still being built there is no full set to refresh.
    if (!_ListLoaded) return;
    // Copied before the request, since the answer clears and refills Sort_List_Data.
    const std::vector<SortClass> shown = Sort_List_Data;
    RequestList();
    if (!_Grid_Object_List.at(0) || !_Grid_Object_List.at(1)) return;
    // A blueprint raised meanwhile, as Instant does at once, is listed by its next level, which no unit shows yet.
    const auto sameId = [](const SortClass& a, const SortClass& b) { return a.ID == b.ID; };
    // Only the ids and their order are compared. From 101, 102 to 101, 103 the list is rebuilt,
    // while the same ids with new states are refreshed in place below, which keeps the units.
    if (!std::ranges::equal(shown, Sort_List_Data, sameId)) return RefreshList(0);
    for (const SortClass& entry : Sort_List_Data) {
        if (const Ref<Node> unit = UnitOf(0, entry.ID)) SetGridUnitInfo(unit);
        if (const Ref<Node> unit = UnitOf(1, entry.ID)) SetGridUnitInfo_Quality_List(unit);
    }
}

// Gives a default record when there is no page, no selection, or a selection that the latest
// answer no longer lists, so callers need no check of their own before reading it.
Factory_Upgrade_Page1::TechListData Factory_Upgrade_Page1::Selection() {
    if (!_instance || !_instance->_DrawingTechList_Quailty.contains(_instance->_SelectedId)) return {};
    return _instance->_DrawingTechList_Quailty.at(_instance->_SelectedId);
}
