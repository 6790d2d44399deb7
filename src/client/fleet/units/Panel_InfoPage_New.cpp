/*
 * Fills the pop-up's ship and home base pages from design records and works out a ship's combat
 * value. `_Init` finds the page roots and wires the buttons, and must come before any fill. A fill
 * then runs `BeginFill`, writes the title and the value rows, and ends in `_Show`, which starts
 * the delayed reveal. `BeginFill` also picks the scroll view that `_Show` and `EndReveal` work on,
 * so it has to stay first. `m_Revealing` links the reveal with `OnDisabled`, so that a page hidden
 * early still ends its wait.
 */
#include "client/fleet/units/Panel_InfoPage_New.h"

#include <cmath>

#include "client/core_bridge/Quality.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/fleet/units/InfoPageRows.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/hints/UI_Hint.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/ShipRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(Panel_InfoPage_New);

using namespace infopage;

namespace {

constexpr std::string_view kShipRoot = "InfoWindow/InfoWindow_Ship";
constexpr std::string_view kModuleRoot = "InfoWindow/InfoWindow_Module";
constexpr std::string_view kHomeBaseRoot = "InfoWindow/InfoWindow_HomeBase";
constexpr std::string_view kScrollPanel = "SimpleScrollView/ScrollViewPanel";
constexpr std::string_view kTitle = "SimpleScrollView/Title/";
constexpr float kRevealDelay = 0.5f;
constexpr float kLaidOutAlpha = 0.01f;
// Levels 30, 60, 90 and so on show as "MAX" on the home base page.
constexpr int kHomeBaseLevelsPerRank = 30;

constexpr TextId kCargo{101000030}, kSpeed{101000017}, kTroopCost{139}, kPower{101000025};

/// The ship page's four info icons and the module page's power icon, with what a press on each explains.
constexpr std::pair<std::string_view, TextId> kPressHints[] = {
    {"Info_Icon (1)", kCargo}, {"Info_Icon (2)", kSpeed}, {"Info_Icon (3)", kTroopCost},
    {"Info_Icon (4)", kPower}, {"Icon_Power", kPower},
};

/// The quality badge of "Class/Base" and "Class/Label" under `root`.
void SetClassBadge(const Ref<Node>& root, std::string_view prefix, int quality) {
    // The prefix is joined as it stands, so it must be empty or end in a slash, as `kTitle` does.
    // Quality 3 gives the label sprite "rank03"; the zero is fixed text, so the names fit
    // one-digit qualities.
    SetSpriteAt(root, engine::Concat(prefix, "Class/Base"), Quality::GetQuality_IconBaseColor(quality));
    SetSpriteAt(root, engine::Concat(prefix, "Class/Label"), engine::Concat("rank0", quality));
}

/// The level of a ship or module page: "MAX" at the top of each rank.
std::string PageLevel(int level, int perRank) {
    // With 30 levels to a rank, level 60 leaves 60 % 30 = 0 and shows "MAX", while 61 shows "61".
    // `perRank` must not be 0.
    return level % perRank == 0 ? "MAX" : std::to_string(level);
}

}  // namespace

void Panel_InfoPage_New::OnCreated() {
    if (!_Instance) Register();
}

// `_Init` comes here too when no page is registered yet, so the page is set up whichever of
// `OnCreated` and `_Init` runs first. The number component is added just once, however often this
// runs.
void Panel_InfoPage_New::Register() {
    _Instance = this;
    TweenWindow::SetUp();
    GetNode()->GetOrAddComponent<NumberToString>();
}

void Panel_InfoPage_New::_Init() {
    if (!_Instance) Register();
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &Panel_InfoPage_New::_Close});
    _Ship = Child(kShipRoot);
    _Table_Ship = _Ship->Child(engine::Concat(kScrollPanel, "/Table"));
    _Module = Child(kModuleRoot);
    _Table = _Module->Child<ui::Table>(engine::Concat(kScrollPanel, "/Table"));
    shipBuff = _Table->GetNode()->Child("Object_ShipBuff");
    // Hidden from the start, so the object does not show in the table before something switches it
    // on.
    shipBuff->SetActive(false);
    _HomeBase = Child(kHomeBaseRoot);
    _Module_List = Child("InfoWindow/Module_List");

    for (const Ref<Node>& root : {_Ship, _Module, _HomeBase}) BindCloseButton(root);
    ui::Listen(Child("BG_Mask")).click = {this, &Panel_InfoPage_New::_Close};

    InitShipPage();
    InitModulePage();

    for (const Ref<Node>& root : {_Ship, _Module, _HomeBase}) root->SetActive(false);
    for (const auto& [name, text] : kPressHints) {
        // The power icon sits directly under the module page's title, the other four under "Info/"
        // in the ship page's title. For example, "Info_Icon (2)" becomes
        // "InfoWindow/InfoWindow_Ship/SimpleScrollView/Title/Info/Info_Icon (2)". An icon that is
        // not found is passed over.
        const std::string path = name == "Icon_Power" ? engine::Concat(kModuleRoot, "/", kTitle, name)
                                                      : engine::Concat(kShipRoot, "/", kTitle, "Info/", name);
        if (const Ref<Node> icon = Find(path)) ui::Listen(icon).press = {this, &Panel_InfoPage_New::_Press_Hint};
    }
    const Ref<Node> listClose = _Module_List->Child("Btn_Close");
    ui::Listen(listClose).click = {this, &Panel_InfoPage_New::_HideModuleList};
    // A second cover over the module list's title, switched off where a layout still has one.
    if (const Ref<Node> collider =
            engine::FindOptional(GetNode(), engine::Concat(kModuleRoot, "/", kTitle, "ColliderPanel (2)")))
        collider->SetActive(false);
    m_Ready = true;
}

void Panel_InfoPage_New::BindCloseButton(const Ref<Node>& root) {
    const Ref<Node> close = root->Child("Btn_Close");
    ui::Listen(close).click = {this, &Panel_InfoPage_New::_Close};
    SoundMgr::ButtonSoundPlay(close, SoundMgr::CloseBtnClick);
}

// Builds one row for each quality by copying the hidden template "Object". The names "Quality_1"
// to "Quality_5" are the keys by which `FillShipQualities` finds the rows again, so both places
// must change together. The rows are added on each call, so a second call would double them.
void Panel_InfoPage_New::InitShipPage() {
    _Ship_Skill = _Ship->Child(engine::Concat(kScrollPanel, "/Skill"));
    _Ship_Skill->SetActive(false);
    _Table_Skill_Ship = _Ship->Child<ui::Table>(engine::Concat(kScrollPanel, "/Table_Skill"));
    _SkillObj_Ship = _Table_Skill_Ship->GetNode()->Child("Object");
    _SkillObj_Ship->SetActive(false);
    for (int quality = 1; quality <= ShipQuailtyMax; ++quality) {
        const Ref<Node> row = ui::AddChild(_Table_Skill_Ship->GetNode(), _SkillObj_Ship);
        row->SetName(engine::Concat("Quality_", quality));
        row->SetActive(true);
    }
    _Table_Skill_Ship->Reposition();
}

void Panel_InfoPage_New::BeginFill(const Ref<Node>& root) {
    m_RevealWaits.Start(true);
    // Set before the page is switched on, and cleared again by `EndReveal` alone.
    m_Revealing = true;
    GetNode()->Child<ui::Element>(".")->SetAlpha(kLaidOutAlpha);
    SetActive(true);
    root->SetActive(true);
    // Each page has its own scroll view, and the reveal uses the one chosen here.
    _ScrollView = root->Child<ui::ScrollView>(kScrollPanel);
}

void Panel_InfoPage_New::_Show() {
    _Table->SetEnabled(true);
    _Table->Reposition();
    _ScrollView->ResetPosition();
    // Starts the wait and does not block on it. What a fill does after `_Show`, such as wiring the
    // module button, therefore happens while the page is still nearly transparent.
    Start(_Delay());
}

// Lays the table out both before the wait and after it, so that the second pass takes in what
// changed meanwhile, and only then makes the page visible and plays the window's opening.
Task Panel_InfoPage_New::_Delay() {
    _Table->SetEnabled(true);
    _Table->Reposition();
    co_await Wait::Seconds(kRevealDelay);
    _Table->SetEnabled(true);
    _Table->Reposition();
    EndReveal();
    PlayTweenWindow();
}

// Reached from the delayed reveal or from `OnDisabled`. Clearing `m_Revealing` keeps a later
// hiding of the page from ending the same wait twice.
void Panel_InfoPage_New::EndReveal() {
    GetNode()->Child<ui::Element>(".")->SetAlpha(1);
    if (const Ref<ui::Element> panel = _ScrollView->GetNode()->Find<ui::Element>(".")) panel->SetAlpha(1);
    m_RevealWaits.End();
    m_Revealing = false;
}

void Panel_InfoPage_New::OnDisabled() {
    TweenWindow::OnDisabled();
    if (m_Revealing) EndReveal();
}

void Panel_InfoPage_New::_SetInfoShip(int instanceID, int tableID, bool withModule, bool withBuff, bool modifing,
                                      const std::vector<int>& edit_array) {
    BeginFill(_Ship);
    _Table_Ship->SetActive(true);
    const Maybe<NewShipData> ship = SysPluginData::GetNewShipData(tableID);
    // The order of the tests matters: the second reads `ship`, which may be empty.
    if (!ship || !SysPluginData::GetNewModuleData(ship->m_BaseModuleSlot1)) {
        return engine::Log::Warning("[Panel_InfoPage_New] no design {} or its base module", tableID);
    }
    FillShipTitle(*ship);
    const SysPluginShip::ValueQuery query{tableID, withModule, withBuff, modifing, edit_array};
    FillShipInfoLabels(instanceID, tableID, withModule, withBuff, modifing, edit_array);
    FillValueRows(_Table_Ship, ShipValues(instanceID, query));
    FillShipSkill(ship->m_BaseModuleSlot1);
    FillShipQualities(*ship);
    _Show();
    _Table_Skill_Ship->Reposition();

    const Ref<Node> moduleButton = _Ship->Child(engine::Concat(kTitle, "Info/Btn_Module"));
    moduleButton->SetActive(false);
    // A bare design has no stack whose modules could be listed, so its button stays hidden. It is
    // hidden first because the page is reused and an earlier stack may have left it on.
    if (instanceID < 1) return;
    moduleButton->SetActive(true);
    // The id is captured by value and the handler is assigned anew on each fill, so a press opens
    // the list of the stack shown last.
    ui::Listen(moduleButton).click = {this, [this, instanceID] { _ShowModuleList(instanceID); }};
    SoundMgr::ButtonSoundPlay(moduleButton, SoundMgr::ConfirmBtnClick);
}

void Panel_InfoPage_New::FillShipTitle(const NewShipData& ship) {
    const std::string title(kTitle);
    SetTextAt(_Ship, title + "Label_Name", Format::GetTextData(ship.m_NameID));
    // The clamp keeps `at` within the first five icons: type 7 takes icon 4 and type -1 takes icon
    // 0.
    SetSpriteAt(_Ship, title + "Info_Icon", ShipType::Ship_Type_Icon.at(std::clamp(ship.m_ShipType, 0, 4)));
    if (const Ref<Node> icon = _Ship->Find(title + "Icon_Object")) LoadIcon::LoadSprite(icon, ship.m_UIStaticDisplay);
    SetClassBadge(_Ship, title, SysPluginShip::GetShipQualityByDataID(ship.m_ID));
    SetTextAt(_Ship, title + "Label_Lv", PageLevel(ship.m_LV, kLevelsPerRank));
    SetTextAt(_Ship, title + "Label_A", Format::GetTextData(ShipType::GetShip_Type_Text_ID(ship.m_ShipType)));
}

void Panel_InfoPage_New::FillShipInfoLabels(int instanceID, int tableID, bool withModule, bool withBuff, bool modifing,
                                            std::span<const int> edits) {
    const SysPluginShip::ValueQuery query{tableID, withModule, withBuff, modifing, edits};
    // The order must match the icons "Info_Icon (1)" to "(4)" in `kPressHints`: cargo, speed,
    // troop cost, power. The troop cost, at index 2, goes to "Label_1 (3)", beside the icon whose
    // hint explains it.
    const int values[] = {
        SysPluginShip::GetShipValue_ResourceLoading_WithModule_WithBuff(instanceID, query),
        SysPluginShip::GetShipValue_Speed_WithModule_WithBuff(instanceID, query),
        SysPluginShip::GetShipValue_TroopCost_WithModule_WithBuff(instanceID, query),
        _ShipCombatValue(instanceID, tableID, modifing, edits),
    };
    for (size_t i = 0; i < std::size(values); ++i) {
        SetTextAt(_Ship, engine::Concat(kTitle, "Info/Label_1 (", i + 1, ")"), Format::ValueFormat(values[i]));
    }
}

void Panel_InfoPage_New::FillShipSkill(int baseModule) {
    // Hidden first, so that a ship without a skill does not keep the text of the one shown before.
    _Ship_Skill->SetActive(false);
    const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(baseModule);
    // Skill 0 is a base module without a skill, which has no row to show.
    if (baseModule <= 0 || !module || module->m_SkillID == 0) return;
    _Ship_Skill->SetActive(true);
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(module->m_SkillID);
    // Stands in for both texts when the module names a skill that has no record: id 57 shows
    // "Skill 57 is null".
    const std::string missing = Format::Fill("Skill {0} is null", module->m_SkillID);
    SetTextAt(_Ship_Skill, "Label_1", skill ? Format::GetTextData(skill->m_NameID) : missing);
    SetTextAt(_Ship_Skill, "Label_Value",
              skill ? TableValueFormat::_TableValueFormat_SkillData_Description(skill->m_ID) : missing);
}

void Panel_InfoPage_New::FillShipQualities(const NewShipData& ship) {
    const Ref<Node> table = _Table_Skill_Ship->GetNode();
    // The rows are reused from ship to ship, so all go back to grey before any is marked as
    // reached. Without a quality record they stay that way.
    for (int row = 1; row <= ShipQuailtyMax; ++row) GreyQualityRow(table->Child(engine::Concat("Quality_", row)), row);
    // The record of the top quality lists the buffs of every step, with index 0 for quality 1. It
    // needs at least five entries, as `at` throws beyond the end.
    const Maybe<NewShipQuality> top = SysPluginData::GetNewShipQuality(ship.m_Group, ShipQuailtyMax);
    if (!top) return;
    const int quality = SysPluginShip::GetShipQualityByDataID(ship.m_ID);
    for (int i = 0; i < ShipQuailtyMax; ++i) {
        const Ref<Node> row = table->Child(engine::Concat("Quality_", i + 1));
        FillQualityBuff(row, top->m_BuffID.at(i), false);
        // A ship of quality 3 has rows 1 to 3 marked as reached; rows 4 and 5 show their buffs too
        // but stay grey.
        if (i < quality) ReachQualityRow(row, i + 1);
    }
}

void Panel_InfoPage_New::_SetInfoHomeBase(int, int tableID, bool withModule, bool withBuff, bool modifing,
                                          const std::vector<int>& edit_array) {
    BeginFill(_HomeBase);
    const Maybe<NewShipData> base = SysPluginData::GetNewShipData(tableID);
    if (!base) return engine::Log::Warning("[Panel_InfoPage_New] no home base design {}", tableID);
    SetTextAt(_HomeBase, engine::Concat(kTitle, "Label_Name"), Format::GetTextData(base->m_NameID));
    SetTextAt(_HomeBase, engine::Concat(kTitle, "Label_Lv"), PageLevel(base->m_LV, kHomeBaseLevelsPerRank));
    const SysPluginShip::ValueQuery query{tableID, withModule, withBuff, modifing, edit_array};
    FillValueRows(_HomeBase->Child(engine::Concat(kScrollPanel, "/Table")), HomeBaseValues(query, edit_array));
    _Show();
}

int Panel_InfoPage_New::RoundCombatHundredths(int scaled) {
    // 1249 leaves 49 and gives 1200 / 100 = 12; 1250 leaves 50 and gives 1300 / 100 = 13. For
    // -1275 the remainder is -75, which is below 50, so the result is -1200 / 100 = -12, cut
    // towards zero.
    const int remainder = scaled % 100;
    return remainder < 50 ? (scaled - remainder) / 100 : (scaled + 50) / 100;
}

// Sums in hundredths and rounds once at the end. The base modules are scaled by the ship's
// quality; the fitted modules are added after that, unscaled. Take a first base module of 200
// points at a fix of 120, which makes 24000. A ship fix of 110 turns this into 26400, a fitted
// module worth 5050 brings it to 31450, and the result is 315.
int Panel_InfoPage_New::_ShipCombatValue(int shipInstanceID, int DataID, bool bEdit, std::span<const int> _EditModule) {
    ShipInstancePlugin instance;
    SysPluginShip::GetShipInstance(shipInstanceID, instance);
    Maybe<NewShipData> ship;
    Maybe<NewShipQuality> shipQuality;
    // A stack brings its own design and quality, and `DataID` is then ignored. A bare design is
    // valued at quality 1 of its drawing's group.
    if (shipInstanceID != 0) {
        ship = SysPluginData::GetNewShipData(instance.m_DataID);
        shipQuality = SysPluginData::GetNewShipQuality(instance.m_ID, false);
    } else {
        ship = SysPluginData::GetNewShipData(DataID);
        // `Or({})` puts an empty record in place of a missing one, so the lookups can go on; a
        // missing ship still ends in the 0 returned below.
        const Maybe<DrawingData> drawing = SysPluginData::GetDrawingData(ship.Or({}).m_ProduceID);
        shipQuality = SysPluginData::GetNewShipQuality(drawing.Or({}).m_Group, 1);
    }
    if (!ship || !shipQuality) return 0;

    // The first base module counts at the best quality that ships of the class reach; the others at their own.
    int base = 0;
    if (const Maybe<NewModuleData> first = SysPluginData::GetNewModuleData(ship->m_BaseModuleSlot1);
        ship->m_BaseModuleSlot1 > 0 && first) {
        const int best = SysPluginShip::GetShipHighestQuality(ship->m_ShipType);
        base = first->m_CombatPoint * SysPluginData::GetNewModuleQuality(first->m_Group, best).Or({}).m_CombatFix;
    }
    for (const int slot : {ship->m_BaseModuleSlot2, ship->m_BaseModuleSlot3}) {
        if (slot > 0) base += ModuleCombatPoints(slot);
    }
    // The division drops any fraction of a hundredth before the fitted modules are added.
    int scaled = base * shipQuality->m_CombatFix / 100;
    // While editing, the given list replaces the fitted modules even when it is empty. An entry of
    // 0 counts for nothing.
    const std::vector<int> fitted =
        bEdit ? std::vector<int>(_EditModule.begin(), _EditModule.end()) : instance.ModuleIds();
    for (const int module : fitted) {
        if (module != 0) scaled += ModuleCombatPoints(module);
    }
    return RoundCombatHundredths(scaled);
}

// Runs on press and on release, and acts on the press alone. The icon is recognised by its node
// name, so a renamed icon needs the same change in `kPressHints`.
void Panel_InfoPage_New::_Press_Hint(Ref<Node> go, bool bPress) {
    if (!bPress || !go) return;
    for (const auto& [name, text] : kPressHints) {
        if (go->Name() == name) {
            UI_Hint::Instance()->ShowDesc(Format::GetTextData(text), HintWindowDirection::RIGHT_TO_RIGHT, go);
        }
    }
}

void Panel_InfoPage_New::_Close() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    for (const Ref<Node>& part : {_Module_List, _Module, _Ship, _HomeBase}) {
        // The parts are empty until `_Init` has found them, hence the test.
        if (part) part->SetActive(false);
    }
    // Switching the page off while a fill waits for its reveal also ends that wait, through
    // `OnDisabled`.
    SetActive(false);
}
