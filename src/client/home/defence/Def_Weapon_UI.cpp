/*
 * Runs the defence weapons window: it lists the modules the player can fit, edits a fitting in
 * _Edit beside the saved one in baseModule, and moves between the main and confirm pages. Opening
 * goes from _InitSet through _MakeDataList and BuildCells to ListDone, which loads the saved
 * fitting and shows the first page. Each edit, by drag or by the automatic choice, ends in
 * _Modify_Check, which compares the two fittings and refreshes the values. In _Edit a positive
 * number is a module, 0 an empty slot and -1 a locked one.
 */
#include "client/home/defence/Def_Weapon_UI.h"

#include <algorithm>
#include <charconv>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/fleet/units/ModuleDrag.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleChart.h"
#include "client/home/MyHome.h"
#include "client/home/defence/Def_Weapon_Confirm.h"
#include "client/home/defence/Def_Weapon_GameLogic.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/hints/UI_Hint.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/BuildType.h"
#include "platform/assets/Resources.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/effects/Skybox.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(Def_Weapon_UI);

namespace {

constexpr TextId kTitle{900607};
constexpr TextId kDone{263};
constexpr TextId kEmptyList{900730};
constexpr TextId kLockedSlot{900737};
constexpr TextId kHpHint{101000027};
constexpr TextId kShieldHint{101000013};
// One entry for each slot that a technology opens, in slot order. Each names a constant in the
// core's data, and the value of that constant is the technology's id.
constexpr int kSlotTechConstants[] = {232, 233, 234};
constexpr int kDefenceShowType = 21;
constexpr int kModuleDrawing = 2;
constexpr int kModuleRedPoint = 16;
constexpr int kDefenceRedGroup = 21;
constexpr int kCentreRows = 5000;
// The list stays at this alpha while its cells are being built; ListDone raises it to 1.
constexpr float kHiddenAlpha = 0.01f;
constexpr float kListSettle = 0.5f;
constexpr float kCellDelay = 0.1f;
constexpr float kFlight = 1;
constexpr float kFade = 0.5f;
constexpr const char* kMain = "Panel_Page_Main/";
constexpr const char* kSky = "UI_DefenceCenter/Materials/Skybox_ui";

void SetPanelAlpha(const Ref<Node>& node, float alpha) {
    if (const Ref<ui::Panel> panel = node ? node->GetComponent<ui::Panel>() : nullptr) panel->SetAlpha(alpha);
}

// Valid from kFirstLockedSlot upwards only; a lower slot would index before the start of the
// table.
int SlotTech(int slot) {
    return static_cast<int>(SysPluginData::GetModulusValue(kSlotTechConstants[slot - Def_Weapon_UI::kFirstLockedSlot]));
}

// Works on its own copy, so the -1 marks in the caller's fitting survive.
std::array<int, Def_Weapon_UI::ModuleSlotMax> Sent(std::array<int, Def_Weapon_UI::ModuleSlotMax> modules) {
    for (int& module : modules) module = std::max(module, 0);
    return modules;
}

}  // namespace

// Pure rules

bool Def_Weapon_UI::SameModules(std::array<int, ModuleSlotMax> a, std::array<int, ModuleSlotMax> b) {
    // Compares what is fitted and not where: 5, 0, 7 and 7, 5, -1 count as the same, because -1
    // becomes 0 and both are sorted to 7, 5, 0. Swapping two modules is therefore no change.
    a = Sent(a);
    b = Sent(b);
    std::ranges::sort(a, std::greater());
    std::ranges::sort(b, std::greater());
    return a == b;
}

// Data1 holds the module's level, so the highest comes first. The sort is stable, and modules of
// equal level keep the order in which the core listed them.
void Def_Weapon_UI::SortList(std::vector<SortRow>& rows) {
    std::ranges::stable_sort(rows, [](const SortRow& x, const SortRow& y) { return x.Data1 > y.Data1; });
}

// Reads the number after the first underscore: Unit_00042 gives 42. A missing cell, a name without
// an underscore or one without a number gives 0, which callers treat as no module.
int Def_Weapon_UI::IdOfCell(const Ref<Node>& cell) {
    if (!cell) return 0;
    const std::string& name = cell->Name();
    const size_t mark = name.find('_');
    int id = 0;
    if (mark == std::string::npos) return 0;
    std::from_chars(name.data() + mark + 1, name.data() + name.size(), id);
    return id;
}

// Opening

void Def_Weapon_UI::OnCreated() {
    _instance = this;
    _InitSet();
    const Ref<Def_Weapon_Confirm> confirm = Child("Panel_Page_Confirm")->GetOrAddComponent<Def_Weapon_Confirm>();
    confirm->SetUp();
    GetNode()->GetOrAddComponent<NumberToString>();
    // Taken before the window's own sky replaces it, because CloseUI puts this one back. The home
    // lighting switched off below is likewise switched on again there.
    _Material_HomeSky = engine::Skybox::Current();
    engine::Skybox::Set(engine::LoadBuiltIn<engine::Material>(kSky));
    if (MyHome::instance) MyHome::instance->HomeLightingSetActive(false);
}

int Def_Weapon_UI::CentreRowId() const {
    return kCentreRows + SysPluginHome::GetBuildingLV(BuildType::DEFENSE_CENTER);
}

void Def_Weapon_UI::_InitSet() {
    // The wait that covers the building of the list; ListDone ends it.
    _ListBuilt.Start(true);
    const std::string main = kMain;
    _Cpn = Child<UI_TitleController>("Panel_Static/Top03");
    _Cpn->RegisterOnBack({this, &Def_Weapon_UI::OnClick_Button_Back});
    _Cpn->RegisterOnClose({this, &Def_Weapon_UI::CloseUI});
    _Cpn->SetUp(false);
    _Cpn->SetTitleText(Format::GetTextData(kTitle));
    GetNode()->GetOrAddComponent<Def_Weapon_GameLogic>();
    m_MainPage = Child("Panel_Page_Main");
    m_ConfirmPage = Child("Panel_Page_Confirm");

    _ScrollView = Child<ui::ScrollView>(main + "UI_Choose/Selection/Scrollview");
    SetPanelAlpha(_ScrollView->GetNode(), kHiddenAlpha);
    _Grid = _ScrollView->GetNode()->Child<ui::Grid>("Grid");
    _Clone = _Grid->GetNode()->Child("Unit (1)");
    _Clone->SetActive(false);

    SingleLineButton_Done = Child<SingleLineButton>(main + "UI_Choose/Creat (1)/SingleLineButton");
    SingleLineButton_Done->SetUp();
    SingleLineButton_Done->SetStatus(ButtonEnum::GRAY);
    SingleLineButton_Done->SetCenterText(Format::GetTextData(kDone));
    ui::Listen(SingleLineButton_Done->GetNode()).click = {this, &Def_Weapon_UI::SwitchPage};

    const std::string table = main + "UI_Choose/Unit_Info/Info_3/Content/Type_1/Table/";
    _Label_Info_Value = {Child<ui::Label>(table + "Container_1/Label"), Child<ui::Label>(table + "Container_2/Label"),
                         Child<ui::Label>(table + "Container_5/Label_2")};
    const Maybe<NewShipData> centre = SysPluginData::GetNewShipData(CentreRowId());
    SetTextAt(GetNode(), main + "UI_Choose/Unit_Info/Info_1/Ship/Label_Lv",
              centre ? std::to_string(centre->m_LV) : "--");
    SetTextAt(GetNode(), main + "UI_Choose/Unit_Info/Info_1/Ship/Label_Name",
              centre ? Format::GetTextData(centre->m_NameID) : Format::Fill("null data,{0}", CentreRowId()));

    // The hologram of the base, by the command centre's level.
    const Ref<Node> stage = GetNode()->Root();
    if (const Ref<Node> holder = stage->Find("Panel_3D_Object/3D/base_pt")) {
        // Removed at once, so that the new hologram does not share the holder with the old one.
        if (holder->ChildCount() > 0) holder->ChildAt(0)->DestroyNow();
        const Maybe<ObjectData> row =
            SysPluginGalaxy::GetObjectData(SysPluginHome::GetBuildingLV(BuildType::GOVERNMENT_CENTER));
        if (const Ref<Node> holo =
                row ? LoadPart(Format::Fill("bigmap\\Prefabs\\{0}_holo", row->m_PrefabResPathLow.str())) : nullptr) {
            const Ref<Node> copy = holo->Clone(holder);
            copy->ResetTransform();
            copy->SetLayerRecursively(engine::LayerNamed("Defence"));
        }
    }
    _Camera = stage->Find<engine::Camera>("Panel_3D_Object/3D/cam_root/Camera");
    // The first pose belongs to the main page and the second to the confirm page. If either is
    // missing, FlyCamera leaves the camera where it is.
    if (const Ref<Node> a = stage->Find("Panel_3D_Object/3D/cam_root/components"); a && a->ChildCount() > 0)
        _CameraPosition[0] = a->ChildAt(0);
    if (const Ref<Node> b = stage->Find("Panel_3D_Object/3D/cam_root/source"); b && b->ChildCount() > 0)
        _CameraPosition[1] = b->ChildAt(0);

    const Ref<Node> slots = Child(main + "Panel_Slot/DragSlot/Equipement_Slot");
    for (int i = 0; i < ModuleSlotMax && i < slots->ChildCount(); ++i) {
        _Slot_Module.at(i) = slots->ChildAt(i);
        ShowAt(_Slot_Module.at(i), "Icon_Item", false);
    }
    _Button_AutoFit = Child(main + "UI_Choose/AutoModify");
    ui::Listen(_Button_AutoFit).click = {this, &Def_Weapon_UI::_AutoSet};
    SoundMgr::ButtonSoundPlay(_Button_AutoFit, SoundMgr::ConfirmBtnClick);
    const Ref<Node> info = Child(main + "UI_Choose/Unit_Info/Info_3/Header/Btn_Info");
    // Read once here, so the info button keeps the row that was current when the window opened.
    const int centreId = CentreRowId();
    ui::Listen(info).click = {this, [this, centreId] {
                                  _Show_Info_Window(static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_SHIP), 0,
                                                    centreId);
                              }};
    SoundMgr::ButtonSoundPlay(info, SoundMgr::ConfirmBtnClick);
    for (const char* hint : {"Container_1/Sprite", "Container_2/Sprite", "Container_5/Label_1"}) {
        ui::Listener& listener = ui::Listen(Child(table + hint));
        listener.press = {this, &Def_Weapon_UI::_Press_Hint};
        listener.click =
            Action<Ref<Node>>::Ownerless([](Ref<Node>) { SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick); });
    }
    // Nothing opens the pop page yet, so a layout may leave it out.
    if (const Ref<Node> pop = engine::FindOptional(GetNode(), "Pop_Page")) {
        ui::Listen(pop->Child("Static/Close")).click =
            Action<Ref<Node>>::Ownerless([pop](Ref<Node>) { pop->SetActive(false); });
    }
    _InfoWindow = Child<Panel_InfoPage_New>("Panel_InfoPage_New");
    _InfoWindow->_Init();
    // Needs the slot nodes gathered above, and must come before SetBaseModule, which reads
    // _UnLockedIndex and the -1 marks.
    _SetNotAllow();
}

// Starts from the slots that need no technology and adds one for each technology the player has.
// With two of them _UnLockedIndex is kFirstLockedSlot + 2.
void Def_Weapon_UI::_SetNotAllow() {
    _UnLockedIndex = kFirstLockedSlot;
    for (int slot = kFirstLockedSlot; slot < ModuleSlotMax; ++slot) {
        const int tech = SlotTech(slot);
        const bool open = !!SysPluginTech::GetPlayerTechInfoByTechID(tech);
        if (open) ++_UnLockedIndex;
        const Ref<Node> node = _Slot_Module.at(slot);
        if (!node) continue;
        ShowAt(node, "Locked", !open);
        if (!open) {
            // This mark is what closes the slot: loading the saved fitting, dropping a module and
            // the automatic choice all leave a slot at -1 alone.
            _Edit.at(slot) = -1;
            ui::Listen(node->Child("Btn")).click = {this, [this, tech] { _NotAllowMsg(tech); }};
        }
    }
}

void Def_Weapon_UI::_NotAllowMsg(int techID) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    const Maybe<TechData> tech = SysPluginTech::GetTechDataByID(techID);
    // If the technology has no row, its bare id stands in for the name.
    Msg::Show(Format::Text(kLockedSlot, tech ? Format::GetTextData(tech->m_NameID) : std::to_string(techID)));
}

void Def_Weapon_UI::OnStarted() {
    _MakeDataList();
    _UIMode._Mode = UI_Mode::MODE_NORMAL;
    if (const Ref<ModuleDrag> drag = Child<ModuleDrag>(std::string(kMain) + "Panel_Slot/DragSlot"))
        drag->_SetEventCallBack({this, &Def_Weapon_UI::_EventCallBack});
    GalaxyUIPlayerBattleChart::FitCameraTo(_Camera, Find<ui::Widget>("Panel_3D_Object_View"));
}

// Goes from the player's drawings to modules: a drawing counts when it is of the module type, and
// its m_SearchID then names the module. That module must also be flagged for showing and belong to
// the defence show type.
void Def_Weapon_UI::_MakeDataList() {
    if (!SysPlugin::instance) return;
    Sort_List_Module.clear();
    for (int i = 0; i < SysPluginDrawingTech::GetDrawingTechInfoCount(); ++i) {
        const Maybe<DrawingTechInfo> entry = SysPluginDrawingTech::GetDrawingTechInfo_ByIndex(i);
        const Maybe<DrawingData> drawing = entry ? SysPluginData::GetDrawingData(entry->ID) : Maybe<DrawingData>();
        if (!drawing || drawing->m_Type != kModuleDrawing) continue;
        const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(drawing->m_SearchID);
        if (module && module->m_ShowFlag && module->m_ShowType == kDefenceShowType)
            Sort_List_Module.push_back({module->m_ID, module->m_LV});
    }
    const std::string empty = std::string(kMain) + "UI_Choose/Selection/Empty_msg";
    SetTextAt(GetNode(), empty + "/Label", Format::GetTextData(kEmptyList));
    // With nothing to list there are no cells to build, so the opening is finished directly and
    // the message for an empty list is not hidden.
    if (Sort_List_Module.empty()) return ListDone();
    SortList(Sort_List_Module);
    ShowAt(GetNode(), empty, false);
    Start(BuildCells());
}

// The id goes into the name with five digits, 42 as Unit_00042, and IdOfCell reads it back. Null
// for an index outside the list or when the template or grid is missing.
Ref<Node> Def_Weapon_UI::_MakeList(int idx) {
    if (idx < 0 || idx >= static_cast<int>(Sort_List_Module.size()) || !_Clone || !_Grid) return nullptr;
    const Ref<Node> cell = _Clone->Clone(_Grid->GetNode());
    cell->ResetTransform();
    cell->SetName(Format::Fill("Unit_{0:00000}", Sort_List_Module[idx].ID));
    cell->SetActive(true);
    _Grid->Reposition();
    return cell;
}

Task Def_Weapon_UI::BuildCells() {
    // One cell a frame, each filled a moment later, behind the veil.
    for (int idx = 0; idx < static_cast<int>(Sort_List_Module.size()); ++idx) {
        // A copy, because the task pauses below and the list could be rebuilt before it goes on.
        const SortRow row = Sort_List_Module[idx];
        const Ref<Node> cell = _MakeList(idx);
        // Ends the loop but not the task, so ListDone still runs and lifts the veil.
        if (!cell) break;
        co_await Wait::Frame();
        SetGridUnitInfo(cell, row);
    }
    co_await Wait::Seconds(kCellDelay + kListSettle);
    ListDone();
}

void Def_Weapon_UI::SetGridUnitInfo(const Ref<Node>& cell, const SortRow& row) {
    const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(row.ID);
    if (!module) return engine::Log::Debug("null Data");
    const std::string name = Format::GetTextData(module->m_NameID);
    const std::string level = Format::Text(LevelMarks::kLevel, module->m_LV);
    for (const char* path : {"Btn/Name/Label_Name", "Btn/Name/Selected/ScrollView/Label_Name"})
        SetTextAt(cell, path, name);
    for (const char* path : {"Btn/Name/Label_LV", "Btn/Name/Selected/ScrollView/Label_LV"})
        SetTextAt(cell, path, level);
    ShowAt(cell, "Btn/Name/Selected", false);
    const int quality = SysPluginShip::GetModuleQuality(row.ID);
    // The background exists for ranks 1 to 6, so the quality is held to that range; the label
    // shows the number as it is. A quality of 8 would give rank06_bg with an 8 on it.
    SetSpriteAt(cell, "Btn/Class/Base", Format::Fill("rank{0:00}_bg", std::clamp(quality, 1, 6)));
    SetTextAt(cell, "Btn/Class/Label", std::to_string(quality));
    if (const Ref<Node> icon = cell->Find("Icon_Item")) LoadIcon::LoadSprite(icon, module->m_IconName);
    // The click comes long after this call, when the row passed by reference may be gone, so the
    // handler keeps its own id.
    const int id = row.ID;
    ui::Listen(cell->Child("Btn_Info")).click = {
        this, [this, id] {
            SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
            _Show_Info_Window(static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_MODULE), 0, id);
        }};
    ShowAt(cell, "Red_Tip", false);
}

// The end of the opening, reached with or without cells. It runs after the cells exist because the
// press handlers and red tips are put on them, and it loads the saved fitting before SwitchPage
// shows the page.
void Def_Weapon_UI::ListDone() {
    _ListLoaded = true;
    _ListBuilt.End();
    SetPanelAlpha(_ScrollView->GetNode(), 1);
    if (const Ref<ModuleDrag> drag = Child<ModuleDrag>(std::string(kMain) + "Panel_Slot/DragSlot")) {
        drag->_InitSet();
        for (const Ref<Node>& cell : _Grid->GetNode()->Children()) {
            // Added with += so that press handlers already on the button stay in place beside the
            // selection.
            if (const Ref<Node> button = cell->Find("Btn"))
                ui::Listen(button).press += {this, &Def_Weapon_UI::Selected};
        }
    }
    SetBaseModule();
    Set_Object_Red_Tip();
    SwitchPage();
}

// An id of 0 or below, or one without a row, hides the icon.
void Def_Weapon_UI::ShowSlotIcon(int slot, int moduleId) {
    const Ref<Node> node = _Slot_Module.at(slot);
    if (!node) return;
    const Maybe<NewModuleData> module =
        moduleId > 0 ? SysPluginData::GetNewModuleData(moduleId) : Maybe<NewModuleData>();
    ShowAt(node, "Icon_Item", !!module);
    if (module) LoadIcon::LoadSprite(node->Child("Icon_Item"), module->m_IconName);
}

// Makes the edited fitting equal to the saved one, which discards unsaved edits in the open slots.
// It runs when the list is ready and again after a successful request.
void Def_Weapon_UI::SetBaseModule() {
    Def_Weapon_GameLogic::GetBaseModule(baseModule);
    for (int slot = 0; slot < ModuleSlotMax; ++slot) {
        if (slot < _UnLockedIndex && _Edit.at(slot) != -1) _Edit.at(slot) = baseModule.at(slot);
        ShowSlotIcon(slot, _Edit.at(slot));
    }
    _Modify_Check();
}

// A drop on a slot names the module by its cell's position in the grid; a negative position
// empties the slot. The slot's icon is hidden first and shown again where a module remains.
void Def_Weapon_UI::_EventCallBack(int slotIdx, int ListIdx) {
    if (slotIdx < 0 || slotIdx >= ModuleSlotMax) return;
    ShowAt(_Slot_Module.at(slotIdx), "Icon_Item", false);
    if (_Edit.at(slotIdx) == -1) return;
    int id = 0;
    if (ListIdx >= 0) {
        id = ListIdx < _Grid->GetNode()->ChildCount() ? IdOfCell(_Grid->GetNode()->ChildAt(ListIdx)) : 0;
        // The template is a child of the grid too, but its name has no underscore and so gives id
        // 0. Such a drop is refused and the slot gets back the icon of the module it held.
        if (id < 1 || !SysPluginData::GetNewModuleData(id)) {
            ShowSlotIcon(slotIdx, _Edit.at(slotIdx));
            return _Modify_Check();
        }
        ShowSlotIcon(slotIdx, id);
    }
    _Edit.at(slotIdx) = id;
    _Modify_Check();
}

void Def_Weapon_UI::_AutoSet() {
    if (Sort_List_Module.empty()) return Msg::Show(kEmptyList);
    // A draw that gives back the fitting on screen is drawn again, so that the tap shows another where one can be had.
    constexpr int kDraws = 20;
    // The fitting on screen, kept so that each draw can be compared with it.
    const std::array<int, ModuleSlotMax> before = _Edit;
    const bool canChange = AutoFitCanChange();
    // The first draw always happens. Further ones need a fitting that can change and a result
    // equal to the old one, and the limit of 20 ends the loop should chance keep repeating it.
    for (int draw = 0; draw < kDraws && (draw == 0 || (canChange && _Edit == before)); ++draw) {
        for (int slot = 0; slot < ModuleSlotMax && slot < _UnLockedIndex; ++slot) {
            if (_Edit.at(slot) == -1) continue;
            // Each slot draws from the whole list, so one module may land in several slots.
            _Edit.at(slot) = engine::Random::Global().Pick(Sort_List_Module).ID;
        }
    }
    // Icons are loaded after the last draw, so rejected draws never appear.
    for (int slot = 0; slot < ModuleSlotMax && slot < _UnLockedIndex; ++slot)
        if (_Edit.at(slot) != -1) ShowSlotIcon(slot, _Edit.at(slot));
    _Modify_Check();
}

// True as soon as one open slot could hold a listed module other than its present one. With two
// different modules in the list any open slot is enough; with a single module, some open slot must
// not hold it yet.
bool Def_Weapon_UI::AutoFitCanChange() const {
    for (int slot = 0; slot < ModuleSlotMax && slot < _UnLockedIndex; ++slot) {
        if (_Edit.at(slot) == -1) continue;
        if (std::ranges::any_of(Sort_List_Module, [&](const SortRow& row) { return row.ID != _Edit.at(slot); }))
            return true;
    }
    return false;
}

void Def_Weapon_UI::_Modify_Check() {
    // Auto is grey while every open slot already holds the only module it could draw; with none held it says so.
    if (const Ref<ui::Button> autoFit = _Button_AutoFit ? _Button_AutoFit->GetComponent<ui::Button>() : nullptr)
        autoFit->SetInteractable(Sort_List_Module.empty() || AutoFitCanChange());
    // Order does not count here, so moving modules between slots leaves the button grey.
    const bool changed = !SameModules(baseModule, _Edit);
    if (const Ref<ui::Button> button = SingleLineButton_Done->GetComponent<ui::Button>()) button->SetEnabled(changed);
    SingleLineButton_Done->SetStatus(changed ? ButtonEnum::BLUE : ButtonEnum::GRAY);
    _SetHomeBaseInfo(false);
}

void Def_Weapon_UI::_SetHomeBaseInfo(bool) {
    const Maybe<NewShipData> centre = SysPluginData::GetNewShipData(CentreRowId());
    // Only logs; the values below are worked out from the fitting and do not need this row.
    if (!centre || !SysPluginData::GetNewShipQuality(centre->m_Group, 1))
        engine::Log::Debug("no ship quality for the defence centre's row {}", CentreRowId());
    _Label_Info_Value[0]->SetText(Format::ValueFormat(SysPluginShip::GetHomeBaseValue_GetDefCenterMaxHp(_Edit)));
    _Label_Info_Value[1]->SetText(Format::ValueFormat(SysPluginShip::GetHomeBaseValue_GetDefCenterMaxShield(_Edit)));
    std::vector<int> pairs;
    // Combat power wants pairs of module and quality for filled slots alone: a fitting of 12, 0,
    // -1 where module 12 has quality 3 gives 12, 3. Hit points and shield take the whole fitting
    // instead.
    for (const int module : _Edit) {
        if (module <= 0) continue;
        pairs.push_back(module);
        pairs.push_back(SysPluginShip::GetModuleQuality(module));
    }
    _Label_Info_Value[2]->SetText(Format::ValueFormat(SysPluginShip::GetHomeBaseValue_GetDefCenterCombatPower(pairs)));
}

void Def_Weapon_UI::Set_Object_Red_Tip() {
    if (!RedPointMgr::instance) return;
    int size = 0;
    std::vector<int> points, types;
    SysPluginRedPoint::GetRedpointByType(kModuleRedPoint, size, points, types);
    std::vector<int> ids;
    // The points come in pairs whose second number is the module: in a, 12, b, 15 the modules are
    // 12 and 15. Starting at 1 and stepping by 2 picks these.
    for (size_t i = 1; i < points.size(); i += 2) ids.push_back(points[i]);
    for (const Ref<Node>& cell : _Grid->GetNode()->Children()) {
        // Passes over the template, whose name lacks the underscore, and over cells without a tip.
        if (cell->Name().find("Unit_") == std::string::npos || !cell->Find("Red_Tip")) continue;
        ShowAt(cell, "Red_Tip", false);
        if (const auto found = std::ranges::find(ids, IdOfCell(cell)); found != ids.end()) {
            ShowAt(cell, "Red_Tip", true);
            // A point is used up by the first cell that matches it.
            ids.erase(found);
        }
    }
}

void Def_Weapon_UI::Clear_Red_Point() {
    if (RedPointMgr::instance) RedPointMgr::instance->Clear(kModuleRedPoint, kDefenceRedGroup, -1);
}

// The press arrives from the button inside the cell, so the cell is its parent. Press and release
// both come here, and the second changes nothing more.
void Def_Weapon_UI::Selected(Ref<Node> obj, bool) {
    const Ref<Node> pressed = obj ? obj->Parent() : nullptr;
    if (!pressed) return;
    for (const Ref<Node>& cell : _Grid->GetNode()->Children()) {
        // Only a cell with the previously selected id needs its mark removed; pressing the
        // selected cell again leaves it marked.
        if (IdOfCell(cell) != _SelectedId || cell == pressed) continue;
        ShowAt(cell, "Btn/Name/Selected", false);
        ShowAt(cell, "Btn/Name/Label_Name", true);
    }
    ShowAt(pressed, "Btn/Name/Label_Name", false);
    ShowAt(pressed, "Btn/Name/Selected", true);
    ShowAt(pressed, "Btn/Name/Selected/Base", true);
    // Stored last, since the loop above still needs the old id.
    _SelectedId = IdOfCell(pressed);
}

void Def_Weapon_UI::_Press_Hint(Ref<Node> go, bool bPress) {
    if (!bPress || !go || !go->Parent()) return;
    // The pressed part does not tell which value it belongs to, but the container around it does.
    // Container_5 is wired as well, yet has no hint text and so only makes its click sound.
    const std::string& box = go->Parent()->Name();
    const Ref<UI_Hint> hint = UI_Hint::Instance();
    if (!hint) return;
    if (box == "Container_1") hint->ShowDesc(Format::GetTextData(kHpHint), HintWindowDirection::RIGHT_TO_RIGHT, go);
    if (box == "Container_2") hint->ShowDesc(Format::GetTextData(kShieldHint), HintWindowDirection::RIGHT_TO_RIGHT, go);
}

void Def_Weapon_UI::_Show_Info_Window(int type, int, int tableID) {
    if (type == static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_MODULE)) _InfoWindow->_SetInfoModule(0, tableID);
    // Hands over the fitting as edited, saved or not.
    if (type == static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_SHIP))
        _InfoWindow->_SetInfoHomeBase(0, tableID, true, true, true, {_Edit.begin(), _Edit.end()});
}

// Pages

void Def_Weapon_UI::SwitchPage() {
    // The counter's parity chooses the page: an even count shows the main page and an odd one the
    // confirm page, after which it goes up by one. At 0 the main page appears without a flight; at
    // 1 comes the confirm page, and at 2 the main page again, now with the camera moving back. The
    // page being left is not hidden here but at the end of FadePages.
    if (_PanelPage % 2 == 1) {
        m_ConfirmPage->SetActive(true);
        // Prices the fitting anew on every visit, as it may have been edited since the last one.
        if (Def_Weapon_Confirm::_instance) Def_Weapon_Confirm::_instance->_Set();
        _Cpn->SetBackButtonEnable(true);
        TweenCamera(true);
    } else {
        m_MainPage->SetActive(true);
        _Cpn->SetBackButtonEnable(false);
        if (_PanelPage != 0) TweenCamera(false);
    }
    ++_PanelPage;
}

void Def_Weapon_UI::TweenCamera(bool forward) {
    // Both running tasks are stopped first, or two flights would write to the same camera and two
    // fades to the same panels. A page left half faded is taken up by the new fade, which sets the
    // alpha of both.
    _Flight.Stop();
    _Fade.Stop();
    _Flight = Start(FlyCamera(forward));
    _Fade = Start(FadePages(forward));
}

Task Def_Weapon_UI::FlyCamera(bool forward) {
    if (!_Camera || !_CameraPosition[0] || !_CameraPosition[1]) co_return;
    const Ref<Node> from = _CameraPosition[forward ? 0 : 1];
    const Ref<Node> to = _CameraPosition[forward ? 1 : 0];
    const Ref<Node> camera = _Camera->GetNode();
    for (float t = 0; t < kFlight; t += engine::Time::Delta()) {
        // Forward the camera gathers speed all the way: at 0.5 seconds it has covered 0.25 of the
        // path. Back it eases at both ends: 0.125 at 0.25 seconds, 0.5 at half time and 0.875 at
        // 0.75. These formulas fit a flight of one second, so changing kFlight means working out
        // the return curve again.
        const float u = forward ? t * t / (kFlight * kFlight)
                                : (t < kFlight / 2 ? 2 * t * t : 1 - 2 * (kFlight - t) * (kFlight - t));
        camera->SetLocalPosition(Vec3::Lerp(from->LocalPosition(), to->LocalPosition(), u));
        camera->SetLocalRotation(Quat::Slerp(from->LocalRotation(), to->LocalRotation(), u));
        co_await Wait::Frame();
    }
    // The loop ends once the time is up without having drawn the last point, so the target pose is
    // set exactly.
    camera->SetLocalPosition(to->LocalPosition());
    camera->SetLocalRotation(to->LocalRotation());
}

Task Def_Weapon_UI::FadePages(bool forward) {
    // The page that goes fades out at once; the one that comes fades in after half a second, and then the other hides.
    const Ref<Node> going = forward ? m_MainPage : m_ConfirmPage;
    const Ref<Node> coming = forward ? m_ConfirmPage : m_MainPage;
    SetPanelAlpha(coming, 0);
    for (float t = 0; t < kFade * 2; t += engine::Time::Delta()) {
        // At 0.25 seconds the old page is at 0.5 and the new one still at 0; at 0.75 the old one
        // is at 0 and the new one at 0.5. The limits keep both between 0 and 1.
        SetPanelAlpha(going, std::max(0.0f, 1 - t / kFade));
        SetPanelAlpha(coming, std::clamp((t - kFade) / kFade, 0.0f, 1.0f));
        co_await Wait::Frame();
    }
    SetPanelAlpha(coming, 1);
    // Put back to full before it is hidden, so the page does not stay transparent for whoever
    // activates it next.
    SetPanelAlpha(going, 1);
    going->SetActive(false);
}

void Def_Weapon_UI::CloseUI() {
    Clear_Red_Point();
    // Busy with a request.
    const Delegate<bool()> busy{this, [this] { return _UIMode._Mode != UI_Mode::MODE_NORMAL; }};
    // With a title bar the decision goes through it, using the busy test; without one the test
    // alone decides. Everything below undoes what OnCreated changed, so it must not run while the
    // window stays open.
    if (_Cpn ? _Cpn->StaysOpenWhileBusy(busy) : busy()) return;
    engine::Skybox::Set(_Material_HomeSky);
    if (MyHome::instance) MyHome::instance->HomeLightingSetActive(true);
    if (FlowMgr::instance) FlowMgr::instance->BackToMainScene(true);
}

// Called after a successful request. Loading the saved fitting again brings baseModule and _Edit
// together, which turns the done button grey. The request was made from the confirm page, so
// SwitchPage leads back to the main one.
void Def_Weapon_UI::_Resp_Equip() {
    SetBaseModule();
    _Modify_Check();
    _UIMode._Mode = UI_Mode::MODE_NORMAL;
    SwitchPage();
}

void Def_Weapon_UI::_SendRequest_Equip() {
    // The 0 means payment with resources.
    Def_Weapon_GameLogic::_SendRequest_Equip(0);
}
