/*
 * Fills the info panel's page for one module and the pop-up list of the modules that a ship
 * carries. InitModulePage clones the row templates under numbered names, and the later fills find
 * the rows by those names, so it has to run before _SetInfoModule. _SetInfoModule reads the
 * module's value array and its record, then passes them to helpers for the title, weapon rows,
 * bonus block, skill and quality rows. _ShowModuleList builds one row for each fitted module
 * through _SetUnit. Both paths pick a pair of weapon rows from the module's type and share
 * FillWeaponPair.
 */
#include <cmath>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/fleet/units/InfoPageRows.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/ShipRecords.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

using namespace infopage;

namespace {

constexpr std::string_view kScrollPanel = "SimpleScrollView/ScrollViewPanel";
constexpr std::string_view kTitle = "SimpleScrollView/Title/";
constexpr int kWeaponRows = 6;
constexpr int kClassRows = 6;
constexpr int kBonusRows = 11;
// FillModuleTitle picks the icon atlas by this exact value, while its caption test takes every
// show type above 20.
constexpr int kHomeDefenceShowType = 21;
constexpr TextId kNoModules{900986}, kModuleSkill{900987}, kHomeDefence{79};
constexpr float kListOpenSeconds = 0.2f;
constexpr Color kReached = Color::Bytes(233, 255, 255);

/// Caption and icon of the six weapon rows: a pair for each weapon kind, its output and its third value.
constexpr std::pair<TextId, std::string_view> kWeaponRowLooks[kWeaponRows] = {
    {TextId{741}, "icon_missileATK"}, {TextId{749}, "icon_missilePLUS"}, {TextId{742}, "icon_laserATK"},
    {TextId{750}, "icon_laserPLUS"},  {TextId{743}, "icon_shellsATK"},   {TextId{751}, "icon_shellsPLUS"},
};

/// What a module gives the ship that carries it, in the order that the bonus block lists it.
struct Bonus {
    // Index into ModuleValues. A bonus whose entry is below 1 is not listed.
    size_t entry = 0;
    TextId caption{};
    // The entry is divided by 1000 before it is formatted, so 45000 becomes 45.
    bool thousandths = false;
    // Adds "/s" to the text only; the number itself is not divided by a time.
    bool perSecond = false;
};
// Entries 0, 1 and 5 are absent because the weapon rows use them. The array size is also the
// number of Buff_ rows that are reset, so a module with all the bonuses still stays within those
// rows.
constexpr Bonus kBonuses[kBonusRows] = {
    {2, TextId{745}, true},
    {3, TextId{746}, true},
    {4, TextId{747}, true},
    {6, TextId{101000027}},
    {10, TextId{903007}, false, true},
    {7, TextId{101000013}},
    {11, TextId{903008}, false, true},
    {12, TextId{903011}},
    {13, TextId{903012}},
    {8, TextId{101000030}},
    {9, TextId{101000017}},
};

// Multiples of kLevelsPerRank get the top mark in place of a number. Level 0 passes the same test.
std::string LevelText(int level) {
    return level % kLevelsPerRank == 0 ? Format::GetTextData(LevelMarks::kTopLevelMark)
                                       : Format::Text(LevelMarks::kLevelMark, level);
}

/// A module's output per second: the damage of one attack over its interval.
float PerSecond(const Panel_InfoPage_New::ModuleValues& value) {
    // The interval is in milliseconds: damage 300 every 1500 gives 300 / 1.5 = 200. Converting
    // before dividing keeps the fraction that integer division would drop.
    return static_cast<float>(value[0]) / (static_cast<float>(value[1]) / 1000.0f);
}

/// The weapon kind's output and third value, into the two labels.
void FillWeaponPair(int type, const Panel_InfoPage_New::ModuleValues& value, const Ref<Node>& output,
                    const Ref<Node>& third, std::string_view valueLabel) {
    // A value that is not positive leaves its row as the caller prepared it. This function never
    // hides a row or writes "--", so both callers reset their rows first.
    if (value[0] > 0) {
        ShowIfPresent(output, true);
        SetTextAt(output, valueLabel, Format::ValueFormat(PerSecond(value), 1) + "/s");
    }
    if (value[5] > 0) {
        ShowIfPresent(third, true);
        const auto amount = static_cast<float>(value[5]);
        // Type 1 has a percentage as its third value; types 2 and 3 have a plain amount.
        SetTextAt(third, valueLabel, type == 1 ? Format::Percent(amount, 2) : Format::ValueFormat(amount, 0));
    }
}

// The array starts zeroed, so an entry that the call does not write reads as 0, which the fills
// treat as absent. The count is needed for the call but not passed on, because callers test the
// entries themselves.
Panel_InfoPage_New::ModuleValues ReadModuleValues(int tableID) {
    Panel_InfoPage_New::ModuleValues value{};
    int count = 0;
    SysPluginShip::GetModule_Value_ByType(tableID, count, value);
    return value;
}

}  // namespace

// Clones the rows once for the life of the panel; a second call would add another set under the
// same names. _BuffObj_Module and _ClassObj_Module keep pointing at the hidden templates, whereas
// _SkillObj_Module points at the copy that FillModuleSkill fills.
void Panel_InfoPage_New::InitModulePage() {
    const Ref<Node> table = _Table->GetNode();
    _BuffObj_Module = table->Child("Object_Buff");
    _ClassObj_Module = table->Child("Object_Class");
    const Ref<Node> skillTemplate = table->Child("Object_Skill");
    for (int row = 1; row <= kWeaponRows; ++row) {
        const Ref<Node> copy = ui::AddChild(table, _BuffObj_Module);
        copy->SetName(engine::Concat("BUFF_", row));
        copy->SetActive(true);
        SetTextAt(copy, "Label_Value_1", "--");
    }
    _ShipBuff = ui::AddChild(table, shipBuff);
    _ShipBuff->SetName("ShipBuff");
    _ShipBuff->SetActive(true);
    _SkillObj_Module = ui::AddChild(table, skillTemplate);
    _SkillObj_Module->SetName("Skill");
    for (int row = 1; row <= kClassRows; ++row) {
        const Ref<Node> copy = ui::AddChild(table, _ClassObj_Module);
        copy->SetName(engine::Concat("Class_", row));
        // Hidden until FillModuleQualities has something to write into them.
        copy->SetActive(false);
    }
    for (const Ref<Node>& part : {_BuffObj_Module, _ClassObj_Module, skillTemplate}) part->SetActive(false);
}

// The first argument is not used; the page depends on the table ID alone. The value array is read
// once here and handed on, so the weapon rows and the bonus block work from the same numbers.
void Panel_InfoPage_New::_SetInfoModule(int, int tableID) {
    BeginFill(_Module);
    const ModuleValues value = ReadModuleValues(tableID);
    const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(tableID);
    // An unknown ID is logged and the page is still shown, with none of the fills below applied.
    if (!module) {
        engine::Log::Warning("[Panel_InfoPage_New] no module {}", tableID);
        return _Show();
    }
    FillModuleTitle(*module);
    _Table->Reposition();
    _SetBuffDetail_2(tableID, value);
    _Module_Set_ShipBuff(tableID, value);

    const int quality = SysPluginShip::GetModuleQuality(module->m_ID);
    const Maybe<NewModuleQuality> current = SysPluginData::GetNewModuleQuality(module->m_Group, quality);
    SetModuleClassBadge(quality);
    // m_CombatFix is a percentage of the base points: 250 points with a fix of 115 come to 287.5,
    // which rounds to 288. Without a record for this quality, a default one supplies the fix.
    const float power =
        static_cast<float>(module->m_CombatPoint) * static_cast<float>(current.Or({}).m_CombatFix) / 100.0f;
    SetTextAt(_Module, engine::Concat(kTitle, "Label_Power"), Format::ValueFormat(static_cast<int>(std::round(power))));
    FillModuleSkill(*module);
    FillModuleQualities(*module, quality);
    _Show();
}

// The label sprite's name is built from the number, so quality 3 uses "rank03".
void Panel_InfoPage_New::SetModuleClassBadge(int quality) {
    SetSpriteAt(_Module, engine::Concat(kTitle, "Class/Base"), Quality::GetQuality_IconBaseColor(quality));
    SetSpriteAt(_Module, engine::Concat(kTitle, "Class/Label"), engine::Concat("rank0", quality));
}

void Panel_InfoPage_New::FillModuleTitle(const NewModuleData& module) {
    const std::string title(kTitle);
    SetTextAt(_Module, title + "Label_Name", Format::GetTextData(module.m_NameID));
    if (const Ref<Node> icon = _Module->Find(title + "Icon_Object")) {
        // Home defence modules take their icons from another atlas. The atlas is set before the
        // icon name, and if it cannot be loaded the icon keeps the atlas it had.
        const std::string_view atlasPath =
            module.m_ShowType == kHomeDefenceShowType ? "Atlases/Icon_housedefense" : "Atlases/Icon_Weapon";
        if (const Ref<ui::Atlas> atlas = ResourcesLoader::Instance()->GetAssetObject<ui::Atlas>(atlasPath))
            icon->Child<ui::Sprite>(".")->SetAtlas(atlas);
        LoadIcon::LoadSprite(icon, module.m_IconName);
    }
    // The same test as in LevelText, but the page writes the literal "MAX" and a bare number.
    SetTextAt(_Module, title + "Label_Lv",
              module.m_LV % kLevelsPerRank == 0 ? std::string("MAX") : std::to_string(module.m_LV));
    // Show types up to 20 map to consecutive texts starting after 50: type 3 reads text 53 and
    // type 20 reads text 70.
    const TextId kind = module.m_ShowType > 20 ? kHomeDefence : TextId{module.m_ShowType + 50};
    SetTextAt(_Module, title + "Label_A", Format::GetTextData(kind));
}

// The block is hidden unless the skill exists and the group has a record for the highest quality.
// That record is only tested for presence; its fields are not read here.
void Panel_InfoPage_New::FillModuleSkill(const NewModuleData& module) {
    _SkillObj_Module->SetActive(true);
    const Maybe<NewModuleQuality> top = SysPluginData::GetNewModuleQuality(module.m_Group, ModuleQuailtyMax);
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(module.m_SkillID);
    if (!top || !skill) return _SkillObj_Module->SetActive(false);
    SetTextAt(_SkillObj_Module, "Label_1", Format::GetTextData(kModuleSkill));
    SetTextAt(_SkillObj_Module, "Label_Value", TableValueFormat::_TableValueFormat_SkillData_Description(skill->m_ID));
}

// Every row takes its buff from the record of the highest quality, whose m_BuffID holds one entry
// per quality. The module's own quality decides only which rows look reached: at quality 3, rows 1
// to 3 get their badge and the rest go to GreyQualityRow.
void Panel_InfoPage_New::FillModuleQualities(const NewModuleData& module, int quality) {
    const Maybe<NewModuleQuality> top = SysPluginData::GetNewModuleQuality(module.m_Group, ModuleQuailtyMax);
    for (int i = 0; i < ModuleQuailtyMax; ++i) {
        const Ref<Node> row = _Table->GetNode()->Find(engine::Concat("Class_", i + 1));
        // InitModulePage made kClassRows rows, so a higher quality number would find no node.
        if (!row) continue;
        row->SetActive(true);
        const Maybe<BuffData> buff =
            top ? SysPluginBuff::FuncGameData_GetBuffData(top->m_BuffID.at(i)) : Maybe<BuffData>();
        // A quality without a buff keeps a visible row with dashes. If the group has no top
        // record, every row takes this path.
        if (!buff) {
            SetTextAt(row, "Label_1", "--");
            SetTextAt(row, "Label_Value", "--");
            continue;
        }
        FillQualityBuff(row, buff->m_ID, true);
        // Rows are reused from module to module, so the colours are written on each fill. They
        // come before the branch, which leaves GreyQualityRow the last word on a row that is not
        // reached.
        SetTextColorAt(row, "Label_1", kReached);
        SetTextColorAt(row, "Label_Value", kReached);
        if (i < quality) {
            SetSpriteAt(row, "Class/Base", Quality::GetQuality_IconBaseColor(i + 1));
            SetSpriteAt(row, "Class/Label", engine::Concat("rank0", i + 1));
        } else {
            GreyQualityRow(row, i + 1);
        }
    }
}

// Resets and hides all the weapon rows, then shows the two that belong to the module's type.
// Without the reset, the numbers of the module viewed before would remain.
void Panel_InfoPage_New::_SetBuffDetail_2(int tableID, const ModuleValues& value) {
    const Ref<Node> table = _Table->GetNode();
    std::array<Ref<Node>, kWeaponRows> rows;
    for (int i = 0; i < kWeaponRows; ++i) {
        rows.at(i) = table->Find(engine::Concat("BUFF_", i + 1));
        if (!rows.at(i)) continue;
        SetTextAt(rows.at(i), "Label_Value_1", "--");
        SetTextColorAt(rows.at(i), "Label_Value_1", Color::White());
        rows.at(i)->SetActive(false);
        SetTextAt(rows.at(i), "Label_1", Format::GetTextData(kWeaponRowLooks[i].first));
        SetSpriteAt(rows.at(i), "Info_Icon", kWeaponRowLooks[i].second);
    }
    const int type = SysPluginData::GetNewModuleData(tableID).Or({}).m_Type;
    // Types outside 1 to 3 are not weapons: their rows stay hidden, and the table is not laid out
    // again here.
    if (type < 1 || type > 3) return;
    // Each type owns two neighbouring rows: type 1 has indices 0 and 1, and type 3 has 4 and 5,
    // which are BUFF_5 and BUFF_6.
    const size_t first = static_cast<size_t>(type - 1) * 2;
    // Both rows appear whatever the values are, so a missing one reads "--".
    ShowIfPresent(rows.at(first), true);
    ShowIfPresent(rows.at(first + 1), true);
    FillWeaponPair(type, value, rows.at(first), rows.at(first + 1), "Label_Value_1");
    _Table->Reposition();
}

// Lists the positive bonuses without gaps, in the order of kBonuses, and swaps the block for
// Buff_Empty when there is nothing to list.
void Panel_InfoPage_New::_Module_Set_ShipBuff(int, const ModuleValues& value) {
    const Ref<Node> block = _ShipBuff->Child("Table");
    // An earlier module without bonuses may have left the block off.
    block->SetActive(true);
    for (int row = 1; row <= kBonusRows; ++row) {
        const Ref<Node> node = block->Find(engine::Concat("Buff_", row));
        if (!node) continue;
        SetTextAt(node, "Label_Value_1", "--");
        SetTextColorAt(node, "Label_Value_1", Color::White());
        node->SetActive(false);
    }
    int next = 1;
    for (const Bonus& bonus : kBonuses) {
        const int64_t entry = value.at(bonus.entry);
        if (entry < 1) continue;
        // The counter moves on only for a bonus that is listed. If only entries 3 and 10 are
        // positive, they take Buff_1 and Buff_2, and the other rows stay hidden.
        const Ref<Node> node = block->Find(engine::Concat("Buff_", next++));
        if (!node) continue;
        node->SetActive(true);
        const auto amount = bonus.thousandths ? static_cast<float>(entry) / 1000.0f : static_cast<float>(entry);
        SetTextAt(node, "Label_1", Format::GetTextData(bonus.caption));
        SetTextAt(node, "Label_Value_1",
                  engine::Concat("+", Format::ValueFormat(amount, 0), bonus.perSecond ? "/s" : ""));
    }
    block->Child<ui::Table>(".")->Reposition();
    // Entries 0 and 1 are the damage and interval of the module's own attack, not something it
    // gives the ship, so the test starts at 2.
    const bool any = std::any_of(value.begin() + 2, value.end(), [](int64_t entry) { return entry > 0; });
    block->SetActive(any);
    _ShipBuff->Child("Buff_Empty")->SetActive(!any);
}

// The list is switched on first and off again, with a message, when the ship turns out to carry
// nothing.
void Panel_InfoPage_New::_ShowModuleList(int instanceID) {
    _Module_List->SetActive(true);
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(instanceID, ship);
    const Ref<ui::ScrollView> scroll = _Module_List->Child<ui::ScrollView>(kScrollPanel);
    const Ref<ui::Table> table = scroll->GetNode()->Child<ui::Table>("Table");
    if (ship.m_ID != 0 && ship.m_DataID != 0) {
        if (ship.m_ModuleArraySize < 1) {
            _Module_List->SetActive(false);
            Msg::Show(kNoModules);
        } else {
            // A previous call with a single row may have switched scrolling off.
            scroll->SetEnabled(true);
            const Ref<Node> rowTemplate = table->GetNode()->Child("Object");
            rowTemplate->SetActive(false);
            for (const Ref<Node>& row : table->GetNode()->Children()) {
                // The template has to survive because the new rows are cloned from it. The old
                // rows go at once, since the layout and the child count below run in this same
                // call.
                if (row != rowTemplate) row->DestroyNow();
            }
            for (const int module : ship.ModuleIds()) {
                if (module == 0) continue;
                const Ref<Node> row = ui::AddChild(table->GetNode(), rowTemplate);
                // Comes before _SetUnit, which may hide the row again; in the other order that
                // choice would be undone.
                row->SetActive(true);
                _SetUnit(row, module);
            }
            table->Reposition();
            scroll->ResetPosition();
            // The template is still a child, so it is taken off the count. A ship with four slots
            // that all hold 0 adds no rows and ends here with 1 - 1 = 0, which the size test above
            // could not catch.
            const size_t rows = table->GetNode()->Children().size() - 1;
            if (rows <= 1) scroll->SetEnabled(false);
            if (rows == 0) {
                _Module_List->SetActive(false);
                Msg::Show(kNoModules);
            }
        }
    }
    // Restarts the opening animation on each call, so a reopened list plays it again.
    if (const Ref<ui::TweenScale> tween = _Module_List->Find<ui::TweenScale>(".")) {
        tween->SetEnabled(true);
        tween->duration = kListOpenSeconds;
        tween->Replay();
    }
}

// Fills one row of the list from the module's record and values.
void Panel_InfoPage_New::_SetUnit(const Ref<Node>& unitObject, int tableID) {
    std::array<Ref<Node>, kWeaponRows> rows;
    for (int i = 0; i < kWeaponRows; ++i) {
        rows.at(i) = unitObject->Find(engine::Concat("table/Value_", i + 1));
        if (!rows.at(i)) continue;
        SetTextAt(rows.at(i), "Label", Format::GetTextData(kWeaponRowLooks[i].first));
        SetTextAt(rows.at(i), "Label_Value", "--");
        // FillWeaponPair shows a row again only for a positive value, so unlike on the page, a
        // missing value takes up no row here.
        rows.at(i)->SetActive(false);
    }
    const ModuleValues value = ReadModuleValues(tableID);
    const NewModuleData module = SysPluginData::GetNewModuleData(tableID).Or({});
    if (const Ref<Node> icon = unitObject->Find("Icon_Object")) LoadIcon::LoadSprite(icon, module.m_IconName);
    SetTextAt(unitObject, "Label_Lv", LevelText(module.m_LV));
    SetTextAt(unitObject, "Label_Name", Format::GetTextData(module.m_NameID));
    const int quality = SysPluginShip::GetModuleQuality(module.m_ID);
    SetSpriteAt(unitObject, "Class/Base", Quality::GetQuality_IconBaseColor(quality));
    SetSpriteAt(unitObject, "Class/Label", engine::Concat("rank0", quality));
    const Ref<Node> table = unitObject->Find("table");
    // Only the three weapon types have value rows, so a module of another type is dropped from
    // view.
    if (module.m_Type < 1 || module.m_Type > 3) {
        unitObject->SetActive(false);
    } else {
        const size_t first = static_cast<size_t>(module.m_Type - 1) * 2;
        FillWeaponPair(module.m_Type, value, rows.at(first), rows.at(first + 1), "Label_Value");
    }
    // Comes last, because only now is it settled which value rows are visible.
    if (table) table->Child<ui::Table>(".")->Reposition();
}

// The rows stay in place until the next _ShowModuleList clears them.
void Panel_InfoPage_New::_HideModuleList() {
    _Module_List->SetActive(false);
}
