/*
 * Fills and shows one of four detail tables that share a scroll panel: TableA for a ship, and
 * TableB1, TableB2 or TableB3 for a module, chosen by its show type. _Init binds the labels and
 * sprites into _ShipInfo and _ModuleInfo_1 to _ModuleInfo_3 and hides the tables, so it must run
 * before anything is shown. Info_Ship and Info_Module then activate the window, point _Table at
 * the chosen table, write its texts and end in _Show. Neither hides the table shown before; _Close
 * does that.
 */
#include "client/fleet/units/Info_Window_New.h"
#include "client/core_bridge/TextId.h"

#include <cmath>

#include "client/core_bridge/ModuleType.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "core_api/records/BuffRecords.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(Info_Window_New);

namespace {

constexpr TextId kAntiAir{955000073}, kAttackTimes{955000175};

constexpr std::string_view kPanel = "InfoWindow/SimpleScrollView/ScrollViewPanel";

// A null root gives a null result, so one missing row node turns into a set of null labels, which
// Set and Show then skip.
template <class T>
Ref<T> At(const Ref<Node>& root, std::string_view path) {
    return root ? root->Find<T>(path) : Ref<T>();
}

std::string Text(int id) {
    return SysPlugin::Sys_GetTextData(TextId{id});
}

void Set(const Ref<ui::Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void Show(const Ref<ui::Sprite>& sprite, bool shown) {
    if (sprite) sprite->SetActive(shown);
}

// The braces fill Info_Title by position, so this order must follow the struct's members. Module
// tables pass false and leave the class label null.
Info_Window_New::Info_Title BindTitle(const Ref<Node>& table, bool withClass) {
    return {At<ui::Sprite>(table, "Title/Info_Icon"), At<ui::Label>(table, "Title/Label_A"),
            At<ui::Label>(table, "Title/Label_Lv"), At<ui::Label>(table, "Title/Label_Name"),
            withClass ? At<ui::Label>(table, "Title/Label_Class") : Ref<ui::Label>()};
}

// The folder carries its own trailing slash and objects count from 1: "Info/" with 3 gives
// "Info/Object3".
Ref<Node> Row(const Ref<Node>& table, std::string_view folder, int number) {
    return At<Node>(table, engine::Concat(folder, "Object", number));
}

Info_Window_New::Info_ObjectB BindB(const Ref<Node>& row) {
    return {At<ui::Sprite>(row, "Info_Icon"), At<ui::Label>(row, "Label_1"), At<ui::Label>(row, "Label_Value_1")};
}

Info_Window_New::Info_ObjectC BindC(const Ref<Node>& row) {
    return {At<ui::Label>(row, "Label_1"), At<ui::Label>(row, "Label_Value_1")};
}

/// The icon of an ability correction by the buff type's using group; empty for groups that have none.
std::string_view CorrectionIcon(int group) {
    // Both ends of each range are included: 1200 gives the heal icon and 1201 the shield. Groups
    // in the gaps, such as 1401 to 1900, give an empty name, which _Set_Type1_Value takes as the
    // sign to hide the sprite.
    if (group >= 1001 && group <= 1200) return "icon_healup";
    if (group >= 1201 && group <= 1400) return "icon_shield";
    if (group >= 1901 && group <= 2000) return "icon_M_defense";
    if (group >= 2001 && group <= 2100) return "icon_L_defense";
    return "";
}

// The type codes come from game data, so an index outside the icon table gives an empty name
// instead of a read past its end. std::ssize is signed, which keeps the comparison with an int
// index free of unsigned conversion.
std::string_view Entry(std::span<const char* const> icons, int index) {
    return index >= 0 && index < std::ssize(icons) ? icons[index] : "";
}

}  // namespace

// Registration happens here or in _Init, whichever runs first; _Instance being set tells the other
// to skip it.
void Info_Window_New::OnCreated() {
    if (!_Instance) Register();
}

// Binds what does not depend on a particular table: the two ways to close the window, and the
// scroll view that _Show resets.
void Info_Window_New::Register() {
    _Instance = this;
    ui::Listen(Child("InfoWindow/Btn_Close")).click = {this, &Info_Window_New::_Close};
    ui::Listen(Child("BG_Mask")).click = {this, &Info_Window_New::_Close};
    _ScrollView = Child<ui::ScrollView>(kPanel);
    GetNode()->GetOrAddComponent<NumberToString>();
}

// Expected once before the first Info_Ship or Info_Module, as those write through the references
// bound here.
void Info_Window_New::_Init() {
    if (!_Instance) Register();
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &Info_Window_New::_Close});
    Init_UI_Ship();
    _Init_Table1();
    _Init_Table2();
    _Init_Table3();
    // Opening a page activates one table and leaves the others alone, so they must start out
    // hidden.
    for (const Ref<Node>& table : Child(kPanel)->Children()) table->SetActive(false);
}

// The callers in this class that bind or show a table use the result without a null check, so the
// four table names must exist under the panel.
Ref<ui::Table> Info_Window_New::TableAt(std::string_view name) const {
    return Child<ui::Table>(engine::Concat(kPanel, "/", name));
}

// The objects under "Info/" are numbered in one run: 1 and 2 hold two values each, 3 to 6 have an
// icon and one value, 7 to 10 have one value and no icon, and 11 is the skill. The offsets in the
// loops encode this split, so inserting an object in the layout shifts them.
void Info_Window_New::Init_UI_Ship() {
    const Ref<Node> table = TableAt("TableA")->GetNode();
    _ShipInfo._Info_Title = BindTitle(table, true);
    for (int i = 0; i < 2; ++i) {
        const Ref<Node> row = Row(table, "Info/", i + 1);
        _ShipInfo._Info_ObjectA.at(i) = {At<ui::Sprite>(row, "Info_Icon"), At<ui::Label>(row, "Label_1"),
                                         At<ui::Label>(row, "Label_2"), At<ui::Label>(row, "Label_Value_1"),
                                         At<ui::Label>(row, "Label_Value_2")};
    }
    for (int i = 0; i < 4; ++i) _ShipInfo._Info_ObjectB.at(i) = BindB(Row(table, "Info/", i + 3));
    for (int i = 0; i < 4; ++i) _ShipInfo._Info_ObjectC.at(i) = BindC(Row(table, "Info/", i + 7));
    const Ref<Node> skill = Row(table, "Info/", 11);
    _ShipInfo._Label_Skill_Name = At<ui::Label>(skill, "Label_1");
    _ShipInfo._Label_Skill_Text = At<ui::Label>(skill, "Label_Value");
}

void Info_Window_New::Init_UI_Module() {
    _Init_Table1();
    _Init_Table2();
    _Init_Table3();
}

// Object 1 is the attribute row with its icon, 2 to 8 are the seven plain value rows, and 9 is the
// skill.
void Info_Window_New::_Init_Table1() {
    const Ref<Node> table = TableAt("TableB1")->GetNode();
    _ModuleInfo_1._Info_Title = BindTitle(table, false);
    _ModuleInfo_1._Info_ObjectB = BindB(Row(table, "Info/", 1));
    for (int i = 0; i < 7; ++i) _ModuleInfo_1._Info_ObjectC.at(i) = BindC(Row(table, "Info/", i + 2));
    const Ref<Node> skill = Row(table, "Info/", 9);
    _ModuleInfo_1._Label_Skill_Name = At<ui::Label>(skill, "Label_1");
    _ModuleInfo_1._Label_Skill_Text = At<ui::Label>(skill, "Label_Value");
}

// The rows of this table sit under "Info_Table/", a nested layout that the fill functions
// reposition by themselves. Objects 1 to 4 hold values and 5 holds the skill.
void Info_Window_New::_Init_Table2() {
    const Ref<Node> table = TableAt("TableB2")->GetNode();
    _ModuleInfo_2._Info_Title = BindTitle(table, false);
    for (int i = 0; i < 4; ++i) {
        const Ref<Node> row = Row(table, "Info_Table/", i + 1);
        _ModuleInfo_2._Info_ObjectD.at(i) = {At<ui::Sprite>(row, "Info_Icon"), At<ui::Label>(row, "Label_1"),
                                             At<ui::Label>(row, "Label_2"), At<ui::Label>(row, "Label_Value_1")};
    }
    const Ref<Node> skill = Row(table, "Info_Table/", 5);
    _ModuleInfo_2._Label_Skill_Name = At<ui::Label>(skill, "Label_1");
    _ModuleInfo_2._Label_Skill_Text = At<ui::Label>(skill, "Label_Value");
}

// The smallest layout: object 1 is a single value row and object 2 the skill.
void Info_Window_New::_Init_Table3() {
    const Ref<Node> table = TableAt("TableB3")->GetNode();
    _ModuleInfo_3._Info_Title = BindTitle(table, false);
    _ModuleInfo_3._Info_ObjectC = BindC(Row(table, "Info/", 1));
    const Ref<Node> skill = Row(table, "Info/", 2);
    _ModuleInfo_3._Label_Skill_Name = At<ui::Label>(skill, "Label_1");
    _ModuleInfo_3._Label_Skill_Text = At<ui::Label>(skill, "Label_Value");
}

// Hides the tables as well as the window, so that the next opening shows only the table it
// activates.
void Info_Window_New::_Close() {
    for (const Ref<Node>& table : Child(kPanel)->Children()) table->SetActive(false);
    SetActive(false);
}

// Comes last, once texts and row visibility are settled, because the layout has to be worked out
// from the final set of rows.
void Info_Window_New::_Show() {
    if (_Table) _Table->Reposition();
    _ScrollView->ResetPosition();
    PlayTweenWindow();
}

// With tableData the id already names a ShipData row; without it the id is a ship instance, whose
// m_DataID leads to that row.
void Info_Window_New::Info_Ship(int id, bool tableData) {
    SetActive(true);
    _Table = TableAt("TableA");
    _Table->SetActive(true);
    int dataId = id;
    if (!tableData) {
        ShipInstancePlugin stack;
        SysPluginShip::GetShipInstance(id, stack);
        dataId = stack.m_DataID;
    }
    // An unknown data id yields a default ShipData, so the page still opens and its labels are
    // overwritten instead of keeping the previous ship's.
    const ShipData ship = SysPluginData::GetShipData(dataId).Or({});
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(ship.m_SkillID);
    const Info_Title& title = _ShipInfo._Info_Title;
    if (title._Sprite_Type) title._Sprite_Type->SetSprite(Entry(ShipType::Ship_Type_Icon, ship.m_ShipType));
    // Type names sit in consecutive texts from 30 on, so ship type 2 reads text 32. The same code
    // indexes the icon table through Entry.
    Set(title._Label_A, Text(ship.m_ShipType + 30));
    Set(title._Label_Lv, std::to_string(ship.m_LV));
    Set(title._Label_Name, Text(ship.m_NameID));
    Set(title._Label_Class, std::to_string(ship.m_Tonnage));

    // Writes an ObjectA row, which holds two caption and value pairs side by side; `first` goes
    // with value1 and `second` with value2.
    const auto pairRow = [](const Info_ObjectA& row, int first, int second, int value1, int value2) {
        Set(row._Label_1, Text(first));
        Set(row._Label_2, Text(second));
        Set(row._Label_Value_1, Format::ValueFormat(value1));
        Set(row._Label_Value_2, Format::ValueFormat(value2));
    };
    pairRow(_ShipInfo._Info_ObjectA[0], 101000025, 101000027, ship.m_Durable, ship.m_DurableRecovery);
    pairRow(_ShipInfo._Info_ObjectA[1], 101000013, 903008, ship.m_Shield, ship.m_ShieldCharge);
    const std::pair<int, std::string> bRows[] = {{101000001, Format::ValueFormat(ship.m_CombatPoint)},
                                                 {903003, Format::ValueFormat(ship.m_CombatPoint)},
                                                 {903004, "0"},
                                                 {903005, "0"}};
    // The loop runs over the local array while at() checks the bound rows, so a fifth entry here
    // would throw unless _Info_ObjectB grows with it.
    for (size_t i = 0; i < std::size(bRows); ++i) {
        Set(_ShipInfo._Info_ObjectB.at(i)._Label_1, Text(bRows[i].first));
        Set(_ShipInfo._Info_ObjectB.at(i)._Label_Value_1, bRows[i].second);
    }
    const std::pair<int, std::string> cRows[] = {{903011, Format::ValueFormat(ship.m_HitRate)},
                                                 {903012, "0"},
                                                 {101000030, Format::ValueFormat(ship.m_ResourceLoading)},
                                                 {101000017, Format::ValueFormat(ship.m_Speed)}};
    for (size_t i = 0; i < std::size(cRows); ++i) {
        Set(_ShipInfo._Info_ObjectC.at(i)._Label_1, Text(cRows[i].first));
        Set(_ShipInfo._Info_ObjectC.at(i)._Label_Value_1, cRows[i].second);
    }
    // A ship without a skill gets two empty texts, which also clears those of the ship shown
    // before. The row itself stays visible, unlike on the module pages.
    Set(_ShipInfo._Label_Skill_Name, skill ? Text(skill->m_NameID) : "");
    Set(_ShipInfo._Label_Skill_Text, skill ? Text(skill->m_DescriptionID) : "");
    _Show();
}

void Info_Window_New::Info_Module(int id) {
    SetActive(true);
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(id);
    if (module) {
        const int show = module->m_ShowType;
        // Show types 1 to 4 use TableB1, 5 and 6 use TableB3, and 7 to 9 use TableB2. The three
        // conditions that pick the fill function below repeat these ranges and must change
        // together with them.
        const std::string_view name = show >= 1 && show <= 4   ? "TableB1"
                                      : show == 5 || show == 6 ? "TableB3"
                                      : show >= 7 && show <= 9 ? "TableB2"
                                                               : "";
        if (!name.empty()) _Table = TableAt(name);
        if (_Table) _Table->SetActive(true);
        if (show >= 1 && show <= 4) _Set_Info_Table1(*module);
        if (show == 5 || show == 6) _Set_Info_Table3(*module);
        if (show >= 7 && show <= 9) _Set_Info_Table2(*module);
    }
    _Show();
}

// Shared by the three module tables. The show type gives both the icon index and the caption: type
// 3 takes icon entry 3 and text 53.
void Info_Window_New::FillModuleTitle(const Info_Title& title, const ModuleData& module) {
    if (title._Sprite_Type) title._Sprite_Type->SetSprite(Entry(ModuleType::Module_Type_Icon, module.m_ShowType));
    Set(title._Label_A, Text(module.m_ShowType + 50));
    Set(title._Label_Lv, std::to_string(module.m_LV));
    Set(title._Label_Name, Text(module.m_NameID));
}

// The skill row is reached as the parent of the name label, so that label must stay a direct child
// of the row in each table.
void Info_Window_New::FillModuleSkill(const Ref<ui::Label>& name, const Ref<ui::Label>& text,
                                      const ModuleData& module) {
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(module.m_SkillID);
    // Without this label there is no way to the row, so nothing is changed.
    if (!name) return;
    // Set both ways, since the row may still be hidden from an earlier module that had no skill.
    name->GetNode()->Parent()->SetActive(static_cast<bool>(skill));
    if (!skill) return;
    name->SetText(Text(skill->m_NameID));
    Set(text, Text(skill->m_DescriptionID));
}

void Info_Window_New::_Set_Info_Table1(const ModuleData& module) {
    FillModuleTitle(_ModuleInfo_1._Info_Title, module);
    const Info_ObjectB& kind = _ModuleInfo_1._Info_ObjectB;
    Set(kind._Label_1, Text(903015));
    // Attribute 1 reads text 132; for 0 to 2 these are the same ids that
    // InfoFormat::GetModuleAttributesByInt returns.
    Set(kind._Label_Value_1, Text(module.m_Attributes + 131));
    if (kind._Sprite_Icon) {
        // Attribute 0 has no icon. For 1 and 2 the sprite is switched on again before its image is
        // set, because an earlier module may have hidden it.
        if (module.m_Attributes == 0) Show(kind._Sprite_Icon, false);
        if (module.m_Attributes == 1 || module.m_Attributes == 2) {
            Show(kind._Sprite_Icon, true);
            kind._Sprite_Icon->SetSprite(module.m_Attributes == 2 ? "icon_L_attack" : "icon_M_attack");
        }
    }
    // The order matches objects 2 to 8 of TableB1. The seven entries fill the seven bound rows
    // exactly, and one more would make at() throw. Attack type 2 reads text 143.
    const std::pair<std::string, std::string> rows[] = {
        {Text(903016), Text(module.m_AttackType + 141)},
        {Text(101000028), Format::ValueFormat(module.m_AttackDamage)},
        {Text(903018), "0"},
        {Format::GetTextData(kAttackTimes), "0"},
        {Text(903019), "0"},
        {Text(903020), "0"},
        {Text(903021), "0"},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        Set(_ModuleInfo_1._Info_ObjectC.at(i)._Label_1, rows[i].first);
        Set(_ModuleInfo_1._Info_ObjectC.at(i)._Label_Value_1, rows[i].second);
    }
    FillModuleSkill(_ModuleInfo_1._Label_Skill_Name, _ModuleInfo_1._Label_Skill_Text, module);
}

void Info_Window_New::_Set_Info_Table3(const ModuleData& module) {
    FillModuleTitle(_ModuleInfo_3._Info_Title, module);
    Set(_ModuleInfo_3._Info_ObjectC._Label_1, Format::GetTextData(kAntiAir));
    FillModuleSkill(_ModuleInfo_3._Label_Skill_Name, _ModuleInfo_3._Label_Skill_Text, module);
}

void Info_Window_New::_Set_Info_Table2(const ModuleData& module) {
    // Every value row is hidden before either fill function runs. _Set_Type1_Value writes three of
    // the four, so the last would otherwise keep what an earlier module left in it.
    for (const Info_ObjectD& row : _ModuleInfo_2._Info_ObjectD) {
        if (row._Label_Value_1) row._Label_Value_1->GetNode()->Parent()->SetActive(false);
    }
    // Show type 9 lists up to three ability corrections; 7 and 8 list the four fixed hull and
    // shield values. Both functions assume that the loop above has run.
    module.m_ShowType == 9 ? _Set_Type1_Value(module) : _Set_Type2_Value(module);
    FillModuleSkill(_ModuleInfo_2._Label_Skill_Name, _ModuleInfo_2._Label_Skill_Text, module);
}

void Info_Window_New::_Set_Type2_Value(const ModuleData& module) {
    FillModuleTitle(_ModuleInfo_2._Info_Title, module);
    const Info_ObjectD& first = _ModuleInfo_2._Info_ObjectD[0];
    // This heading belongs to the group as a whole, so it is written in the first row and its
    // label is switched off in the later ones.
    Set(first._Label_1, Text(903022));
    Show(first._Sprite_Icon, false);
    const struct {
        int value;
        std::string_view icon;
        int caption;
    } rows[] = {{module.m_Durable, "icon_healup", 101000027},
                {module.m_DurableRecovery, "icon_healup", 903007},
                {module.m_Shield, "icon_shield", 101000013},
                {module.m_ShieldCharge, "icon_shield", 903008}};
    // The nested table needs its own Reposition calls here, since _Show repositions only the outer
    // table.
    const Ref<ui::Table> inner = TableAt("TableB2")->GetNode()->Find<ui::Table>("Info_Table");
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Info_ObjectD& row = _ModuleInfo_2._Info_ObjectD.at(i);
        if (i > 0) {
            // Heading and icon go off first; the icon returns further down if this row has a value
            // to show.
            if (row._Label_1) row._Label_1->SetActive(false);
            Show(row._Sprite_Icon, false);
        }
        // The row node is found through its value label, so without that label neither visibility
        // nor texts can be set.
        if (!row._Label_Value_1) continue;
        // Rows stay at fixed positions and a value below 1 hides its row: a module with just
        // m_Shield set shows only the third.
        row._Label_Value_1->GetNode()->Parent()->SetActive(rows[i].value >= 1);
        if (rows[i].value >= 1) {
            Show(row._Sprite_Icon, true);
            if (row._Sprite_Icon) row._Sprite_Icon->SetSprite(rows[i].icon);
            Set(row._Label_2, Text(rows[i].caption));
            Set(row._Label_Value_1, Format::ValueFormat(rows[i].value));
        }
        if (inner) inner->Reposition();
    }
}

// Lists the module's ability corrections, taking caption, icon and number format from the buff
// type each one names. Three corrections go to the first three rows, and the fourth stays hidden
// by _Set_Info_Table2.
void Info_Window_New::_Set_Type1_Value(const ModuleData& module) {
    FillModuleTitle(_ModuleInfo_2._Info_Title, module);
    const Info_ObjectD& first = _ModuleInfo_2._Info_ObjectD[0];
    Set(first._Label_1, Text(903022));
    Show(first._Sprite_Icon, false);
    const std::pair<int, float> corrections[] = {{module.m_CorrecAbilityType1, module.m_CorrecAbilityValue1},
                                                 {module.m_CorrecAbilityType2, module.m_CorrecAbilityValue2},
                                                 {module.m_CorrecAbilityType3, module.m_CorrecAbilityValue3}};
    const Ref<ui::Table> inner = TableAt("TableB2")->GetNode()->Find<ui::Table>("Info_Table");
    for (size_t k = 0; k < std::size(corrections); ++k) {
        const Info_ObjectD& row = _ModuleInfo_2._Info_ObjectD.at(k);
        if (k > 0) {
            if (row._Label_1) row._Label_1->SetActive(false);
            Show(row._Sprite_Icon, false);
        }
        const auto [type, value] = corrections[k];
        // A correction counts only with both a type and a value above zero, so an unused slot of 0
        // and 0 hides its row.
        const bool shown = type > 0 && value > 0;
        if (row._Label_Value_1) row._Label_Value_1->GetNode()->Parent()->SetActive(shown);
        // Placed before the `continue` so that the layout also follows the rows being hidden.
        if (inner) inner->Reposition();
        if (!shown) continue;
        const Maybe<BuffTypeData> buff = SysPluginBuff::FuncGameData_GetBuffTypeData(type);
        if (!buff) continue;
        const std::string_view icon = CorrectionIcon(buff->m_UsingGroup);
        // A group without an icon hides the sprite, which may still be visible from the module
        // shown before.
        Show(row._Sprite_Icon, !icon.empty());
        if (!icon.empty() && row._Sprite_Icon) row._Sprite_Icon->SetSprite(icon);
        Set(row._Label_2, Text(buff->m_NameID));
        // The value is already in percent and goes in as it is, without a factor of 100.
        if (buff->m_ValueType == 1) Set(row._Label_Value_1, Format::Fill("{0}%", value));
        // The fraction is cut off, not rounded: 12.9 prints as 12.
        if (buff->m_ValueType == 0) Set(row._Label_Value_1, Format::ValueFormat(static_cast<int>(std::trunc(value))));
    }
}
