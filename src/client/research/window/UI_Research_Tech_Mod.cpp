/*
 * Shows a technology group in the research window: level, progress, icon and what the next level
 * brings. SetLayoutByTechGroup is the entry and first settles the held and the next id, which the
 * buff list and the info button read later. BuffInit then rebuilds the rows, each cloned from a
 * hidden template and filled with the present value and the gain. The level labels and the buff
 * list sit outside this pane's own node, so SetUp has to reach them through its grandparent.
 */
#include "client/research/window/UI_Research_Tech_Mod.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/research/BuffDetailInfoWindow.h"
#include "client/research/ResearchWindow.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/research/tree/Tech_Module.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/layout/AtlasManager.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(UI_Research_Tech_Mod);

namespace {

constexpr TextId kLevel{100006008};
constexpr TextId kCombatPower{203000003};
constexpr float kLayoutDelay = 0.02f;
constexpr float kGridLeft = -210;
// Label markup for bold gold text. Whatever opens with kGold must end with kGoldEnd, which closes
// the two tags in reverse order.
constexpr std::string_view kGold = "[ffba00][b]";
constexpr std::string_view kGoldEnd = "[/b][-]";

/// The value of a buff that a description's placeholder names.
float PlaceholderValue(const Maybe<BuffData>& buff, int placeholder) {
    // A buff without a row counts as 0, so the caller can still take a difference.
    if (!buff) return 0;
    switch (placeholder) {
        case 0: return buff->m_ContinueValue;
        case 1: return buff->m_ResultTypeValue1;
        case 2: return buff->m_ResultTypeValue2;
        case 3: return static_cast<float>(buff->m_Probability);
        // Also reached with -1, which SetNormalBuffData passes when no digit follows the brace.
        default: return 0;
    }
}

// The detail table's cancel action. It holds no reference to the window but looks it up at the
// time of the call, so a window that is gone by then is simply skipped.
void ShowResearchWindowAgain() {
    if (PopWindowManager::instance && PopWindowManager::instance->researchWindow)
        PopWindowManager::instance->researchWindow->Show();
}

}  // namespace

void UI_Research_Tech_Mod::SetUp() {
    const Ref<Node> holder = GetNode()->Parent()->Parent();
    Tech_img = Child<ui::Sprite>("Img");
    Tech_name = Child<ui::Label>("Tech_Name");
    Level = Child<ui::Label>("LV");
    progress = Child<ui::ProgressBar>("Progress");
    CurrentLV = holder->Child<ui::Label>("ConditionRootObj/Labels/CurrentLV");
    NextLV = holder->Child<ui::Label>("ConditionRootObj/Labels/NextLV");
    Buff_Grid = holder->Child("ConditionRootObj/BuffScrollView/ScrollViewPanel/Grid");
    MaxLV = holder->Child<ui::Label>("ConditionRootObj/Labels/MAXLV");
    Outline = Child<ui::Sprite>("OutLine");
    bot_complete = Child("bot_complete");
    Arrow = holder->Child("ConditionRootObj/Labels/ArrowImg");
    Buff_Prefab = holder->Child("ConditionRootObj/BuffScrollView/ScrollViewPanel/BuffItem");
    Info_Btn = Child("Info");
    // The template stays hidden and outside the grid, so it neither shows as a row nor goes when
    // the rows are destroyed.
    Buff_Prefab->SetActive(false);
    const Vec3 at = Buff_Grid->LocalPosition();
    Buff_Grid->SetLocalPosition({kGridLeft, at.y, at.z});
    MaxLV->SetColor(Color::White());
    ui::Listen(Info_Btn).click = {this, &UI_Research_Tech_Mod::InfoClick};
}

void UI_Research_Tech_Mod::SetLayoutByTechGroup(int group) {
    TechnologyManager& manager = TechnologyManager::Instance();
    // Must come first: BuffInit compares against _cur_techid, and the last line here looks up
    // _next_techid.
    SetGroupAndIDByGroup(group);
    const Maybe<TechData> held = manager.SelfDataByGroup(group);
    // A group that isn't researched yet borrows the name and icon of its first level.
    const TechData shown = held ? *held : TechnologyManager::GetTechFirstLvDataByGroup(group).Or({});
    Tech_name->SetText(SysPlugin::Sys_GetTextData(shown.m_NameID));
    int lowest = 0;
    int highest = 0;
    TechnologyManager::GetTechGroupLv(group, lowest, highest);
    const int own = manager.SelfLevelByGroup(group);
    // Holding level 3 of 10 writes 3/10 and, in the next line, fills the bar to 0.3.
    Level->SetText(fmt::format("{}/{}", own, highest));
    SetProgressLv(own, highest);
    SetLevelLabels(group);
    SetTechIcon(shown.m_AtlasName.str(), shown.m_IconName.view());
    if (const Maybe<TechData> next = TechnologyManager::GetTechDataByID(_next_techid)) BuffInit(*next);
}

// Sets the pair of ids that the pane compares. With levels 11, 12 and 13 in a group, holding none
// gives 0 and 11, holding 12 gives 12 and 13, and holding 13 as the highest gives 13 twice.
void UI_Research_Tech_Mod::SetGroupAndIDByGroup(int group) {
    TechnologyManager& manager = TechnologyManager::Instance();
    _group = group;
    const Maybe<TechData> held = manager.SelfDataByGroup(group);
    if (held && manager.CheckMaxLV(group)) {
        _cur_techid = _next_techid = held->m_ID;
    } else if (held) {
        _cur_techid = held->m_ID;
        _next_techid = TechnologyManager::GetNextLevelData(held->m_ID).Or({}).m_ID;
    } else {
        _cur_techid = 0;
        _next_techid = TechnologyManager::GetTechFirstLvDataByGroup(group).Or({}).m_ID;
    }
}

void UI_Research_Tech_Mod::SetLevelLabels(int group) {
    TechnologyManager& manager = TechnologyManager::Instance();
    const int own = manager.SelfLevelByGroup(group);
    const std::string level = fmt::format("{} {}", Format::GetTextData(kLevel), own);
    // At the highest level one label replaces the pair with the arrow; below it, level 3 shows 3
    // and 4.
    if (manager.CheckMaxLV(group)) {
        MaxLV->SetText(level);
        return SetMax();
    }
    CurrentLV->SetText(level);
    NextLV->SetText(std::to_string(own + 1));
    ShowLV();
}

// SetMax and ShowLV set the same parts to opposite states. A part added to one needs its
// counterpart in the other, because the pane is reused for other groups and would keep the old
// look.
void UI_Research_Tech_Mod::SetMax() {
    for (const Ref<Node>& part : {CurrentLV->GetNode(), NextLV->GetNode(), Arrow}) part->SetActive(false);
    MaxLV->SetActive(true);
    Outline->SetSprite("btn_completed");
    bot_complete->SetActive(true);
}

void UI_Research_Tech_Mod::ShowLV() {
    for (const Ref<Node>& part : {CurrentLV->GetNode(), NextLV->GetNode(), Arrow}) part->SetActive(true);
    MaxLV->SetActive(false);
    Outline->SetSprite("btn_black");
    bot_complete->SetActive(false);
}

Ref<Node> UI_Research_Tech_Mod::AddBuffRow() {
    const Ref<Node> row = Buff_Prefab->Clone(Buff_Grid);
    PlaceUnder(row, nullptr);
    // The template is inactive, so its clone has to be switched on.
    row->SetActive(true);
    const Ref<ui::Sprite> diamond = row->Child<ui::Sprite>("Icon");
    diamond->SetSprite("BG_Common_White");
    diamond->GetNode()->SetLocalScale(Vec3{0.2f, 0.2f, 1});
    diamond->GetNode()->SetLocalRotation(Quat::Euler({0, 0, -45}));
    row->Child<ui::Label>("Label")->SetOverflow(ui::Overflow::Shrink);
    return row;
}

void UI_Research_Tech_Mod::AddCombatRow(std::string_view value) {
    const Ref<Node> row = AddBuffRow();
    row->Child<ui::Label>("Label")->SetText(Format::GetTextData(kCombatPower));
    row->Child<ui::Label>("ValueLabel")->SetText(value);
}

// Rebuilds the list of effects. At the highest level it lists the held buffs with their full
// values; below that it lists the next level's buffs, each with the step up from the held level.
void UI_Research_Tech_Mod::BuffInit(const TechData& next) {
    DestroyAllBuff();
    const Maybe<TechData> held = TechnologyManager::GetTechDataByID(_cur_techid);
    // With nothing researched, the first level stands in as the current one. It is then the same
    // row as next, so the rows show plain values and no gain.
    const TechData cur = held ? *held : TechnologyManager::GetTechFirstLvDataByGroup(next.m_Group).Or({});
    const auto describe = [](const Ref<Node>& row, int buff) {
        const int text = SysPluginBuff::FuncGameData_GetBuffData(buff).Or({}).m_DescriptionID;
        // Writes the finished description first. SetNormalBuffData replaces it with a shorter
        // label if the current buff has a text, and otherwise this one stays.
        row->Child<ui::Label>("Label")->SetText(TableValueFormat::_TableValueFormat_BuffData(buff, text));
    };
    if (TechnologyManager::Instance().CheckMaxLV(cur.m_Group)) {
        for (const int buff : cur.m_TechBuff) {
            // Slots with an id of zero or below hold no buff and get no row.
            if (buff <= 0) continue;
            const Ref<Node> row = AddBuffRow();
            describe(row, buff);
            SetNormalBuffData(row, buff, 0);
        }
        if (cur.m_CombatPoint > 0)
            AddCombatRow(fmt::format("{}{}{}", kGold, Format::ValueFormat(cur.m_CombatPoint), kGoldEnd));
    } else {
        for (int index = 0; index < engine::Count(next.m_TechBuff); ++index) {
            if (next.m_TechBuff.at(index) <= 0) continue;
            const Ref<Node> row = AddBuffRow();
            describe(row, next.m_TechBuff.at(index));
            // The two levels are matched by slot, so the buff in slot 2 now is compared with the
            // one in slot 2 of the next level.
            SetNormalBuffData(row, cur.m_TechBuff.at(index), next.m_TechBuff.at(index));
        }
        if (next.m_CombatPoint > 0) {
            const std::string now = Format::ValueFormat(cur.m_CombatPoint);
            // Only two different levels have a gain to show: 120 now and 150 next give 120
            // followed by +30 in gold. With the first level on both sides, its own value is
            // written in gold instead.
            const bool gains = cur.m_ID != next.m_ID && next.m_ID != 0;
            AddCombatRow(gains ? fmt::format("{}{}+{}{}", now, kGold,
                                             Format::ValueFormat(next.m_CombatPoint - cur.m_CombatPoint), kGoldEnd)
                               : fmt::format("{}{}{}", kGold, now, kGoldEnd));
        }
    }
    // The rows are arranged a moment after they are made, not within this call.
    CallAfter(kLayoutDelay, &UI_Research_Tech_Mod::RePosBuffGrid);
    const Vec3 at = Buff_Grid->LocalPosition();
    // Every refill puts the grid at x 0, replacing the kGridLeft offset from SetUp.
    Buff_Grid->SetLocalPosition({0, at.y, at.z});
}

// Splits the buff's raw text into a label and a value. The text in front of the first brace names
// the effect, and the digit behind the brace tells which field of the buff holds the amount.
// Without a current buff or a text the row keeps what BuffInit wrote.
void UI_Research_Tech_Mod::SetNormalBuffData(const Ref<Node>& row, int curBuffID, int nextBuffID) {
    const Maybe<BuffData> cur = SysPluginBuff::FuncGameData_GetBuffData(curBuffID);
    if (!cur) return;
    const std::string& text = Format::GetTextData(cur->m_DescriptionID);
    if (text.empty()) return;
    const size_t brace = text.find('{');
    const std::string first = text.substr(0, brace);
    if (brace != std::string::npos) {
        // For a text like Attack +{1}% this part is 1}%, so the placeholder is 1 and
        // m_ResultTypeValue1 is read. With no second brace the count runs past the end, which
        // substr cuts to the rest of the text.
        const std::string second = text.substr(brace + 1, text.find('{', brace + 1) - brace - 1);
        const int placeholder =
            !second.empty() && std::isdigit(static_cast<unsigned char>(second.front())) ? second.front() - '0' : -1;
        const bool percent = Format::WritesPercent(text);
        const auto shown = [percent](float amount) {
            return percent ? Format::Percent(engine::ToInt(amount)) : Format::ValueFormat(amount, 0);
        };
        const Maybe<BuffData> next = SysPluginBuff::FuncGameData_GetBuffData(nextBuffID);
        const float now = PlaceholderValue(cur, placeholder);
        const float then = PlaceholderValue(next, placeholder);
        const Ref<ui::Label> value = row->Child<ui::Label>("ValueLabel");
        // Equal ids, or a next id of 0 as passed at the highest level, mean there is no step to
        // show, so the present value alone is written in gold.
        if (curBuffID != nextBuffID && nextBuffID != 0) {
            value->SetText(fmt::format("{}{}{}{}{}", Format::ValueFormat(now, 0), kGold, then - now >= 0 ? "+" : "",
                                       shown(then - now), kGoldEnd));
        } else {
            value->SetText(fmt::format("{}{}{}", kGold, shown(now), kGoldEnd));
        }
    }
    // Cuts the sign that belonged to the value: Attack +{1}% leaves Attack with its trailing
    // space. A text without a plus stays whole up to the brace.
    row->Child<ui::Label>("Label")->SetText(first.substr(0, first.find('+')));
}

void UI_Research_Tech_Mod::DestroyAllBuff() {
    // The rows go at once, so the delayed Reposition finds only the new ones in the grid.
    for (const Ref<Node>& row : Buff_Grid->Children()) row->DestroyNow();
}

void UI_Research_Tech_Mod::RePosBuffGrid() {
    if (const Ref<ui::Grid> grid = Buff_Grid->GetComponent<ui::Grid>()) grid->Reposition();
}

void UI_Research_Tech_Mod::SetTechIcon(const std::string& atlas, std::string_view icon) {
    // The atlas is switched before the sprite name is set; if it isn't found, the present atlas
    // stays.
    if (const Ref<ui::Atlas> found = AtlasManager::Instance().GetAtlas(atlas)) Tech_img->SetAtlas(found);
    Tech_img->SetSprite(icon);
}

void UI_Research_Tech_Mod::SetProgressLv(int own, int max) {
    // A group without levels gives an empty bar instead of a division by zero.
    progress->SetValue(max > 0 ? static_cast<float>(own) / static_cast<float>(max) : 0);
}

void UI_Research_Tech_Mod::SetProgressByGroup(int group) {
    int lowest = 0;
    int highest = 0;
    TechnologyManager::GetTechGroupLv(group, lowest, highest);
    SetProgressByGroupAndMaxlv(group, highest);
}

void UI_Research_Tech_Mod::SetProgressByGroupAndMaxlv(int group, int max) {
    SetProgressLv(TechnologyManager::Instance().SelfLevelByGroup(group), max);
}

// Takes over the progress of a tree cell as it stands, without working it out from levels.
void UI_Research_Tech_Mod::SetProgress(const Ref<Tech_Module>& cell) {
    progress->SetValue(cell->GetProgress());
}

void UI_Research_Tech_Mod::InfoClick() {
    Taps::PlayConfirm();
    if (!UI_Tech_Mgr::instance || !PopWindowManager::instance) return;
    // An unresearched group has a current id of 0, so the title comes from its first level, while
    // the table below is still given the 0.
    const int named = _cur_techid != 0 ? _cur_techid : TechnologyManager::GetTechFirstLvDataByGroup(_group).Or({}).m_ID;
    const std::string title = SysPlugin::Sys_GetTextData(TechnologyManager::GetTechDataByID(named).Or({}).m_NameID);
    const Ref<BuffDetailInfoWindow> table = PopWindowManager::instance->buffDetailInfoWindow;
    const Ref<ResearchWindow> window = PopWindowManager::instance->researchWindow;
    if (!table) return;
    table->SetGuild(false);
    table->PopUp(_group, _cur_techid, title, "");
    table->RegisterOnClickCancelBtn(&ShowResearchWindowAgain);
    // Hides the research window only when the table really opened; otherwise no cancel would
    // follow to bring it back.
    if (window && table->IsActive()) window->SetActive(false);
}
