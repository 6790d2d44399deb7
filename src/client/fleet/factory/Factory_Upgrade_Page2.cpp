/*
 * Builds and fills the window that compares a blueprint with its next level or next class. SetUp
 * caches the scene nodes and wires the clicks, so it has to run before InitPage, which reads the
 * choice page's selection, loads the matching drawing record, and picks the icon, the attribute
 * rows and the heading from it. Level comparisons go through AddValueRow, _SetUnit and
 * ShowDifference, which clone one template row per attribute and hide those that don't change. The
 * clones are kept in infoList until the next InitPage destroys them. While the scene is in normal
 * mode, resource changes run the checks again without rebuilding the rows.
 */
#include "client/fleet/factory/Factory_Upgrade_Page2.h"

#include <cmath>

#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/factory/Factory_Upgrade_Main.h"
#include "client/fleet/factory/Factory_Upgrade_Page1.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/DrawingType.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/TechRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(Factory_Upgrade_Page2);

namespace {

using Mode = Factory_Upgrade_Main::UI_Mode;

constexpr TextId kSlots{138}, kTonnage{9999}, kUnlock{900010}, kUpgrade{900011}, kClassRaise{203160002};
constexpr int kLevelsPerRank = 10, kHomeDefenceShowType = 21, kTopQuality = 5;
constexpr Color kFall{1, 0.35f, 0.3f, 1};

// Fetches the choice page anew at each call instead of caching it, since the instance may be null.
// Callers test the result before they use it.
Ref<Factory_Upgrade_Page1> Page1() {
    return Factory_Upgrade_Page1::_instance;
}

// Masks out bit 2 and tests what is left, so states 0 and 2 give false and any other value, such
// as 1 or 3, gives true. It rests on the numeric values of DrawingState, so renumbering that enum
// changes the answer.
bool Owned(int state) {
    return (state & ~2) != 0;
}

// Sets two sprites, the coloured base at the given path and the rank label below it. The label
// name is "rank0" followed by the number, so quality 3 gives "rank03"; the scheme fits one-digit
// qualities.
void ShowBadge(const Ref<Node>& root, std::string_view base, int quality) {
    SetSpriteAt(root, base, Quality::GetQuality_IconBaseColor(quality));
    SetSpriteAt(root, engine::Concat(base, "/Label"), engine::Concat("rank0", quality));
}

// The attack rate is divided by 1000 before use: damage 50 at a rate of 2000 gives 50 / 2.0 = 25.
// A rate of zero or less gives 0, which keeps the division from running on zero.
float DamagePerSecond(const NewModuleData& module) {
    return module.m_AtkRate > 0 ? static_cast<float>(module.m_Dmg) / (static_cast<float>(module.m_AtkRate) / 1000.0f)
                                : 0;
}

}  // namespace

void Factory_Upgrade_Page2::SetUp() {
    // The first instance set up keeps the static slot; a later one doesn't replace it.
    if (!_instance) _instance = this;
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &Factory_Upgrade_Page2::ClosePage});
    const Ref<Node> close = Child("Upgrade_window/Close");
    ui::Listen(close).click = {this, &Factory_Upgrade_Page2::ClosePage};
    SoundMgr::ButtonSoundPlay(close, SoundMgr::CloseBtnClick);

    // Nodes are looked up once here and used without a null test in the rest of the class, so the
    // paths must match the scene tree exactly.
    _PageTitle = Child<ui::Label>("Upgrade_window/Tech_Mod/Labels/Title");
    _Title = Child<ui::Label>("Upgrade_window/Tech_Mod/Title");
    // The index completes the node name, so the three labels are Buff0, Buff1 and Buff2. InitPage
    // hides them again for each blueprint.
    for (size_t i = 0; i < _Buff.size(); ++i)
        _Buff.at(i) = Child<ui::Label>(engine::Concat("Upgrade_window/Tech_Mod/Buff", i));
    _SpriteItem = Child<ui::Sprite>("Upgrade_window/Tech_Mod/Img_Sprite");
    _TextureItem = Child<ui::Sprite>("Upgrade_window/Tech_Mod/Img_Texture");
    _WeaponHomeItem = Child<ui::Sprite>("Upgrade_window/Tech_Mod/Img_WeaponHomeItem");

    SetUpConditions();

    _Obj_Condition = Child("Upgrade_window/Condition");
    _Obj_Working = Child("Upgrade_window/Working");
    _Label_Working = _Obj_Working->Child<ui::Label>("Process/Label");
    _Label_Working_Time = _Obj_Working->Child<ui::Label>("Process/Label_Time");
    _Sprite_Working = _Obj_Working->Child<ui::Sprite>("Process/Proc_bar");
    // Each button is paired with a method of the choice page, which owns the running job's
    // actions. The lambda captures only the method pointer and looks the page up at click time, so
    // a click does nothing when the page is gone.
    for (const auto& [path, action] : {std::pair{"Btn_Cancel/Enable", &Factory_Upgrade_Page1::CancelProc},
                                       std::pair{"Btn_SpeedUp/Enable", &Factory_Upgrade_Page1::OnClickSpeedUpProc}}) {
        const Ref<Node> button = _Obj_Working->Child(path);
        ui::Listen(button).click = {this, [action] {
                                        if (Page1()) ((*Page1()).*action)();
                                    }};
        SoundMgr::ButtonSoundPlay(button, SoundMgr::ConfirmBtnClick);
    }

    _LV = Child<ui::Label>("Upgrade_window/Tech_Mod/LV");
    _LV_UP = Child("Upgrade_window/Tech_Mod/LV_UP");
    _CurrentLV = _LV_UP->Child<ui::Label>("CurrentLV");
    _NextLV = _LV_UP->Child<ui::Label>("NextLV");
    _Class_UP = Child("Upgrade_window/Tech_Mod/Class_UP");
    _Btn_Info = Child("Upgrade_window/Btn_Info");
    _Info = Child("Upgrade_window/Tech_Mod/Info");
    _Info_Table = _Info->Child<ui::Table>("Scroll View/Table");
    // Cost, Slot and Skill are single rows that get shown or hidden. Value is a template: it stays
    // hidden, and AddValueRow clones it for each attribute.
    _Info_Cost = _Info_Table->GetNode()->Child("Cost");
    _Info_Slot = _Info_Table->GetNode()->Child("Slot");
    _Info_Skill = _Info_Table->GetNode()->Child("Skill");
    _Info_Value = _Info_Table->GetNode()->Child("Value");

    SetUpButtons();
}

// The base class part runs on every enable, the rest only on the first: exchange sets the flag and
// returns its old value. Without it, each reopening of the page would register the resource
// callback again.
void Factory_Upgrade_Page2::OnEnabled() {
    TweenWindow::OnEnabled();
    if (std::exchange(m_Listening, true)) return;
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &Factory_Upgrade_Page2::UpdateResource});
    // Find may return null for the node or for its listener, so both are tested before the
    // listener is destroyed.
    if (const Ref<Node> background = Find("Page_BG")) {
        if (const Ref<ui::Listener> listener = background->Find<ui::Listener>(".")) listener->DestroyComponent();
    }
}

void Factory_Upgrade_Page2::OnDestroyed() {
    // Passes the same object and method pair that OnEnabled registered, so that the notifier no
    // longer holds a callback into a destroyed page.
    SysPluginResource::Instance()->RemoveResourceChangeNotify({this, &Factory_Upgrade_Page2::UpdateResource});
}

// Runs on each resource change, even while the page isn't in use, hence the early return when the
// main window is missing or in another mode. Otherwise it repeats the requirement and cost checks
// and refreshes the choice page's unit state.
void Factory_Upgrade_Page2::UpdateResource() {
    if (!Factory_Upgrade_Main::_instance || Factory_Upgrade_Main::_instance->_UIMode != Mode::MODE_NORMAL) return;
    CheckAll();
    if (Page1()) Page1()->UpdateUnitState();
}

// Doesn't hide anything itself; the main window does the switch between pages. Background click,
// close button and OnClose all end up here.
void Factory_Upgrade_Page2::ClosePage() {
    if (Factory_Upgrade_Main::_instance) Factory_Upgrade_Main::_instance->SwitchPage();
}

void Factory_Upgrade_Page2::OnClose() {
    TweenWindow::OnClose();
    // The back key closes the page as its close button does.
    if (IsActiveInHierarchy()) ClosePage();
}

void Factory_Upgrade_Page2::InitPage() {
    _CreateByRuby = false;
    // Clears what the previous blueprint left behind. The fixed rows are only hidden, while the
    // cloned ones are destroyed at once, so that they no longer take up space when the table is
    // laid out further down.
    for (const Ref<Node>& row : {_Info_Cost, _Info_Slot, _Info_Skill, _Info_Value}) row->SetActive(false);
    for (const Ref<Node>& row : infoList) row->DestroyNow();
    infoList.clear();
    for (const Ref<Node>& part : {_Obj_Condition, _Obj_Working, _LV_UP, _Class_UP}) part->SetActive(false);

    const Factory_Upgrade_Page1::TechListData selection = Factory_Upgrade_Page1::Selection();
    const Maybe<DrawingData> drawing = SysPluginData::GetDrawingData(selection.m_tableID);
    // Without a drawing record the icon, rows and heading are skipped, but the table layout and
    // the opening tween below still run.
    if (drawing) {
        for (const Ref<ui::Sprite>& icon : {_SpriteItem, _TextureItem, _WeaponHomeItem}) icon->SetActive(false);
        // Function 2 is the class raise; any other value takes the level path.
        const bool classPage = Factory_Upgrade_Main::Function() == 2;
        if (drawing->m_Type == DrawingType::DRAWING_MODULE) {
            const NewModuleData module = SysPluginData::GetNewModuleData(drawing->m_SearchID).Or({});
            // Show types below 21 use the texture sprite, 21 and above the home weapon sprite: 20
            // goes to the first, 21 to the second. Ships use the third sprite, and all three were
            // hidden just before.
            const Ref<ui::Sprite> icon = module.m_ShowType < kHomeDefenceShowType ? _TextureItem : _WeaponHomeItem;
            icon->SetActive(true);
            LoadIcon::LoadSprite(icon->GetNode(), module.m_IconName);
            _Title->SetText(Format::GetTextData(module.m_NameID));
            if (classPage) {
                // The record for quality 5 lists the buffs of the raises, and the current quality
                // is the index: at quality 2 the row shows entry 2. The clamp keeps the index
                // within 0 to 5, so the list needs six entries, as at() throws beyond its end.
                if (const Maybe<NewModuleQuality> top = SysPluginData::GetNewModuleQuality(module.m_Group, kTopQuality))
                    ShowSkillRow(top->m_BuffID.at(std::clamp(selection.m_quality, 0, 5)));
            } else if (Owned(selection.m_state)) {
                // Levels of one module have consecutive IDs, so the next level is the ID plus one.
                _SetModuleInfo_Lv(module.m_ID, module.m_ID + 1);
            } else {
                // A blueprint not yet owned has no level to compare with. Passing 0 makes the
                // drawing's own module the new value and shows its full attributes as gains.
                _SetModuleInfo_Lv(0, module.m_ID);
            }
        } else if (drawing->m_Type == DrawingType::DRAWING_SHIP) {
            const Maybe<NewShipData> ship = SysPluginData::GetNewShipData(drawing->m_SearchID);
            _SpriteItem->SetActive(true);
            LoadIcon::LoadSprite(_SpriteItem->GetNode(), ship.Or({}).m_UIStaticDisplay);
            _Title->SetText(Format::GetTextData(ship.Or({}).m_NameID));
            // The quality 5 record serves only as a test that this ship group has class data; the
            // values come from the records for the current and next quality.
            if (classPage && ship && SysPluginData::GetNewShipQuality(ship->m_Group, kTopQuality)) {
                const Maybe<NewShipQuality> next =
                    SysPluginData::GetNewShipQuality(ship->m_Group, selection.m_quality + 1);
                const Maybe<NewShipQuality> now = SysPluginData::GetNewShipQuality(ship->m_Group, selection.m_quality);
                // Only a gain in slots gets a row: going from 3 to 5 shows " +2", while an equal
                // or smaller count leaves the row hidden.
                if (next && now && next->m_ModuleSlotNum > now->m_ModuleSlotNum) {
                    _Info_Slot->SetActive(true);
                    SetTextAt(_Info_Slot, "Title", Format::GetTextData(kSlots));
                    SetTextAt(_Info_Slot, "Value_1",
                              engine::Concat(" +", next->m_ModuleSlotNum - now->m_ModuleSlotNum));
                }
                // Unlike the module branch, this reads the buff list of the next quality's record,
                // not the top one, with the current quality as index.
                if (next) ShowSkillRow(next->m_BuffID.at(std::clamp(selection.m_quality, 0, 5)));
            } else if (!classPage && ship && Owned(selection.m_state)) {
                const NewShipData nextShip = SysPluginData::GetNewShipData(ship->m_ID + 1).Or({});
                // Tonnage is shown as old and new value side by side, not as a difference, and
                // only when the two differ.
                if (nextShip.m_Tonnage != ship->m_Tonnage) {
                    _Info_Cost->SetActive(true);
                    SetTextAt(_Info_Cost, "Title", Format::GetTextData(kTonnage));
                    SetTextAt(_Info_Cost, "Value_1", std::to_string(ship->m_Tonnage));
                    SetTextAt(_Info_Cost, "Value_2", std::to_string(nextShip.m_Tonnage));
                }
                _SetShipInfo_Lv(ship->m_ID, ship->m_ID + 1);
            } else if (!classPage && ship) {
                _SetShipInfo_Lv(0, ship->m_ID);
            }
        }
        classPage ? _Set_By_Class() : _Set_By_Lv();
        for (const Ref<ui::Label>& buff : _Buff) buff->SetActive(false);
        // Multiples of ten are the top of a rank and show the title text instead of a number:
        // level 20 shows the title, level 17 the level mark with 17.
        _LV->SetText(drawing->m_LV % kLevelsPerRank == 0 ? Format::GetTextData(LevelMarks::kTopLevelTitle)
                                                         : Format::Text(LevelMarks::kLevelMark, drawing->m_LV));
        CheckAll();
        // Type and ID are captured by value because the drawing is local to this call. Setting the
        // handler on each fill makes the button follow the current blueprint.
        ui::Listen(_Btn_Info).click = {
            this, [this, type = drawing->m_Type, id = drawing->m_SearchID] { _Show_Info_Window(type, id); }};
        SoundMgr::ButtonSoundPlay(_Btn_Info, SoundMgr::ConfirmBtnClick);
    }
    _Info_Table->SetEnabled(true);
    // Runs after all rows are added, shown or hidden, since the layout depends on them; the scroll
    // position is reset after that so the list starts from its beginning.
    _Info_Table->Reposition();
    if (const Ref<ui::ScrollView> scroll = _Info->Find<ui::ScrollView>("Scroll View")) scroll->ResetPosition();
    PlayTweenWindow();
}

void Factory_Upgrade_Page2::ShowSkillRow(int buffId) {
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffId);
    // An unknown buff ID leaves the row hidden, as InitPage set it.
    if (!buff) return;
    _Info_Skill->SetActive(true);
    SetTextAt(_Info_Skill, "Title", TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, TextId{buff->m_NameID}));
    SetTextAt(_Info_Skill, "Value_1",
              TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, TextId{buff->m_DescriptionID}));
}

void Factory_Upgrade_Page2::_Set_By_Lv() {
    _LV_UP->SetActive(true);
    const Factory_Upgrade_Page1::TechListData selection = Factory_Upgrade_Page1::Selection();
    const Maybe<DrawingData> drawing = SysPluginData::GetDrawingData(selection.m_tableID);
    if (drawing) ShowBadge(_LV_UP, "Class/Base", selection.m_quality);
    // The arrow sits beside the level block, not inside it, so hiding the block doesn't hide the
    // arrow. Both heading methods therefore set its state themselves.
    const Ref<Node> arrow = Child("Upgrade_window/Tech_Mod/Arrow");
    std::string heading;
    switch (selection.m_state) {
        case DrawingState::LOCKED:
        case DrawingState::UNLOCK_READY:
            for (const Ref<Node>& part : {_CurrentLV->GetNode(), _NextLV->GetNode(), arrow}) part->SetActive(false);
            heading = Format::GetTextData(kUnlock);
            break;
        case DrawingState::UNLOCK:
        case DrawingState::UPGRADE_READY: {
            for (const Ref<Node>& part : {_CurrentLV->GetNode(), _NextLV->GetNode(), arrow}) part->SetActive(true);
            const int level = drawing.Or({}).m_LV;
            _CurrentLV->SetText(std::to_string(level));
            // The last step of a rank is named instead of numbered: level 19 leads to "Max", level
            // 12 to "13".
            _NextLV->SetText(level % kLevelsPerRank == 9 ? std::string("Max") : std::to_string(level + 1));
            heading = Format::GetTextData(kUpgrade);
            break;
        }
        case DrawingState::LV_MAX:
            for (const Ref<Node>& part : {_CurrentLV->GetNode(), _NextLV->GetNode(), arrow}) part->SetActive(false);
            _PageTitle->SetText("");
            // Returns before the shared lines below, so at the maximum level the title is empty
            // and the start button keeps the text it had.
            return;
        default: break;
    }
    SingleLineButton_Btn_Res->SetLeftText(heading);
    _PageTitle->SetText(heading);
}

void Factory_Upgrade_Page2::_Set_By_Class() {
    const std::string heading = Format::GetTextData(kClassRaise);
    SingleLineButton_Btn_Res->SetLeftText(heading);
    _PageTitle->SetText(heading);
    _Class_UP->SetActive(true);
    // The level heading's arrow; the class heading has its own.
    Child("Upgrade_window/Tech_Mod/Arrow")->SetActive(false);
    const Factory_Upgrade_Page1::TechListData selection = Factory_Upgrade_Page1::Selection();
    const Maybe<DrawingData> drawing = SysPluginData::GetDrawingData(selection.m_tableID);
    // Only ships and modules have class badges; for other types the heading is already set and the
    // badges stay as they are.
    if (!drawing || (drawing->m_Type != DrawingType::DRAWING_SHIP && drawing->m_Type != DrawingType::DRAWING_MODULE))
        return;
    ShowBadge(_Class_UP, "Class/Base", selection.m_quality);
    ShowBadge(_Class_UP, "Class/Now", selection.m_quality);
    ShowBadge(_Class_UP, "Class/Next", selection.m_quality + 1);
}

// Clones the template row, fills it and lets _SetUnit decide whether it shows. Both values must
// hold the same type, because the type of the new one selects the branch and std::get throws on a
// mismatch. The decimals count only for floats.
void Factory_Upgrade_Page2::AddValueRow(int titleText, std::variant<int, float> next, std::variant<int, float> current,
                                        int zeroNum, std::string_view unit) {
    const Ref<Node> row = ui::AddChild(_Info_Table->GetNode(), _Info_Value);
    const std::string title = Format::GetTextData(TextId{titleText});
    row->SetName(engine::Concat("unit_", title));
    SetTextAt(row, "Title", title);
    // Rows hidden for lack of change are recorded too, so that InitPage can destroy every clone.
    infoList.push_back(row);
    if (const float* value = std::get_if<float>(&next)) {
        _SetUnit(row, *value, std::get<float>(current), zeroNum);
    } else {
        _SetUnit(row, std::get<int>(next), std::get<int>(current));
    }
    // The unit goes on after _SetUnit has written the text, turning "+12.5" into "+12.5/s". A
    // hidden row has no new text to extend.
    if (row->IsActive() && !unit.empty()) {
        const Ref<ui::Label> label = row->Child<ui::Label>("Value_1");
        label->SetText(label->Text() + std::string(unit));
    }
}

void Factory_Upgrade_Page2::_SetShipInfo_Lv(int curID, int nextID) {
    using S = SysPluginShip;
    // The order of this list is tied to the rows table below by index. An attribute added to one
    // has to be added to the other at the same place, or titles and units shift onto the wrong
    // values.
    const auto values = [](int id) {
        const S::ValueQuery q{id, false, false, false, {}};
        return std::vector<std::variant<int, float>>{
            S::GetShip_CannonDPS_WithModule_WithBuff(0, q),
            S::GetShipValue_CannonDef_WithModule_WithBuff(0, q),
            static_cast<float>(S::GetShipValue_CannonPT_WithModule_WithBuff(0, q)),
            S::GetShip_LaserDPS_WithModule_WithBuff(0, q),
            S::GetShipValue_LaserDef_WithModule_WithBuff(0, q),
            S::GetShipValue_LaserSpread_WithModule_WithBuff(0, q),
            S::GetShip_MissileDPS_WithModule_WithBuff(0, q),
            S::GetShipValue_MissileDef_WithModule_WithBuff(0, q),
            S::GetShipValue_MissileCount_WithModule_WithBuff(0, q),
            S::GetShipValue_Durable_WithModule_WithBuff(0, q),
            S::GetShipValue_DurableRecovery_WithModule_WithBuff(0, q),
            S::GetShipValue_Shield_WithModule_WithBuff(0, q),
            S::GetShipValue_ShieldCharge_WithModule_WithBuff(0, q),
            S::GetShipValue_Precise_WithModule_WithBuff(0, q),
            S::GetShipValue_Dodge_WithModule_WithBuff(0, q),
            S::GetShipValue_ResourceLoading_WithModule_WithBuff(0, q),
        };
    };
    const std::vector<std::variant<int, float>> next = values(nextID);
    // With no current level the list starts as a copy of the new values and is then zeroed in
    // place. Each entry thus keeps its int or float type, which AddValueRow needs in order to
    // compare the pair.
    std::vector<std::variant<int, float>> current = curID >= 1 ? values(curID) : next;
    if (curID < 1) {
        for (auto& value : current) std::visit([](auto& v) { v = {}; }, value);
    }
    // Durability recovery and shield charge carry "/s" only when there is a current level to
    // compare with; the damage rows carry it in both cases.
    const bool perSecond = curID >= 1;
    const struct {
        int title;
        int decimals;
        std::string_view unit;
    } rows[] = {
        {741, 1, "/s"},
        {745, 0, ""},
        {749, 2, "%"},
        {742, 1, "/s"},
        {746, 0, ""},
        {750, 0, ""},
        {743, 1, "/s"},
        {747, 0, ""},
        {751, 0, ""},
        {101000027, 0, ""},
        {903007, 0, perSecond ? "/s" : ""},
        {101000013, 0, ""},
        {903008, 0, perSecond ? "/s" : ""},
        {903011, 0, ""},
        {903012, 0, ""},
        {101000030, 0, ""},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        AddValueRow(rows[i].title, next.at(i), current.at(i), rows[i].decimals, rows[i].unit);
    }
}

void Factory_Upgrade_Page2::_SetModuleInfo_Lv(int curID, int nextID) {
    const NewModuleData next = SysPluginData::GetNewModuleData(nextID).Or({});
    const NewModuleData current = curID >= 1 ? SysPluginData::GetNewModuleData(curID).Or({}) : NewModuleData{};
    const bool perSecond = curID >= 1;
    // The kind comes from the new record because the current one is blank when there is no level
    // yet. Kinds 1, 2 and 3 each add a damage row and a m_PT row around the shared ones; other
    // kinds get only the shared rows.
    const int kind = next.m_Type;
    const auto dps = [](const NewModuleData& m) { return DamagePerSecond(m); };
    if (kind == 1) AddValueRow(741, dps(next), dps(current), 1, "/s");
    AddValueRow(745, next.m_CannonDef, current.m_CannonDef, 0, "");
    // Kind 1 shows this value as a percentage with two decimals, so both sides are cast to float.
    // The other two kinds show the same field as a plain integer.
    if (kind == 1) AddValueRow(749, static_cast<float>(next.m_PT), static_cast<float>(current.m_PT), 2, "%");
    if (kind == 2) AddValueRow(742, dps(next), dps(current), 1, "/s");
    AddValueRow(746, next.m_LaserDef, current.m_LaserDef, 0, "");
    if (kind == 2) AddValueRow(750, next.m_PT, current.m_PT, 0, "");
    if (kind == 3) AddValueRow(743, dps(next), dps(current), 1, "/s");
    AddValueRow(747, next.m_MissileDef, current.m_MissileDef, 0, "");
    if (kind == 3) AddValueRow(751, next.m_PT, current.m_PT, 0, "");
    AddValueRow(101000027, next.m_Durable, current.m_Durable, 0, "");
    AddValueRow(903007, next.m_DurableRecovery, current.m_DurableRecovery, 0, perSecond ? "/s" : "");
    AddValueRow(101000013, next.m_Shield, current.m_Shield, 0, "");
    AddValueRow(903008, next.m_ShieldCharge, current.m_ShieldCharge, 0, perSecond ? "/s" : "");
    AddValueRow(903011, next.m_Precise, current.m_Precise, 0, "");
    AddValueRow(903012, next.m_Dodge, current.m_Dodge, 0, "");
    AddValueRow(101000030, next.m_ResourceLoading, current.m_ResourceLoading, 0, "");
}

void Factory_Upgrade_Page2::_SetUnit(const Ref<Node>& row, float value1, float value2, int zeroNum) {
    // Both values are formatted to the row's decimals before they are compared, so the sign and
    // the printed difference come from the same numbers. With 0 decimals the raw values are used.
    if (zeroNum > 0) {
        value1 = Format::floatFormat(value1, zeroNum);
        value2 = Format::floatFormat(value2, zeroNum);
    }
    ShowDifference(row, (value1 > value2) - (value1 < value2), Format::ValueFormat(value1 - value2, zeroNum));
}

void Factory_Upgrade_Page2::_SetUnit(const Ref<Node>& row, int value1, int value2) {
    // The two comparisons give the sign as 1, 0 or -1: new 5 against current 3 gives 1 - 0 = 1,
    // and 3 against 5 gives 0 - 1 = -1.
    ShowDifference(row, (value1 > value2) - (value1 < value2), Format::ValueFormat(value1 - value2));
}

void Factory_Upgrade_Page2::ShowDifference(const Ref<Node>& row, int sign, const std::string& difference) {
    row->SetActive(sign != 0);
    const Ref<ui::Label> label = row->Child<ui::Label>("Value_1");
    if (sign > 0) label->SetText("+" + difference);
    if (sign < 0) {
        // The colour is set only for a fall and never set back, which works because each row is a
        // fresh clone with the template's colour. The minus sign comes from the number itself, so
        // none is added.
        label->SetColor(kFall);
        label->SetText(difference);
    }
}

// Fills the choice page's info window and does nothing when the page or window is missing or the
// type is neither module nor ship. InitPage passes the drawing's type, so its values must agree
// with those of InfoType.
void Factory_Upgrade_Page2::_Show_Info_Window(int type, int id) {
    if (!Page1() || !Page1()->_InfoWindow) return;
    if (type == static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_MODULE))
        Page1()->_InfoWindow->_SetInfoModule(0, id);
    if (type == static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_SHIP))
        Page1()->_InfoWindow->_SetInfoShip(0, id, false, false, false, {});
}
