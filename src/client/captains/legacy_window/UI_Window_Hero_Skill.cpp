/*
 * Fills the skill windows and the rows of their lists, with names, conditions and level texts
 * taken from SkillInfoMgr. A window goes through three steps: ObjInit finds the nodes, SetUp
 * writes the title and headings, and InitLevelRow builds the rows. SetUp gives up while the frame
 * is unfound, so ObjInit has to come first. The battlefield and permanent windows clone a column
 * prefab for each row and place the marker themselves. The module window hands plain entries to an
 * InfiniteScrollView instead, and the cell that shows the marked entry moves the marker.
 */
#include "client/captains/legacy_window/UI_Window_Hero_Skill.h"

#include <any>

#include "client/captains/legacy_window/SkillInfoMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_Column_Hero_Skill);
REGISTER_COMPONENT(UI_Column_Permanent_Skill);
REGISTER_COMPONENT(UI_Column_Module_Skill);
REGISTER_COMPONENT(UI_Window_Hero_Skill);
REGISTER_COMPONENT(UI_Window_Module_Skill);
REGISTER_COMPONENT(UI_Window_Permanent_Skill);

namespace {

constexpr std::string_view kHeroColumns = "prefabs/Hero/Skill_Info_Column/Hero_Skill_Columns";
constexpr std::string_view kPermanentColumns = "prefabs/Hero/Skill_Info_Column/Permanent_Skill_Columns";
constexpr std::string_view kMarkerPath = "Skill_Info/Bottom/SimpleScrollView/ScrollViewPanel/Selected";
constexpr TextId kCondition{900357};
constexpr TextId kTarget{900358};
constexpr TextId kLevel{579};
constexpr TextId kEffect{580};
constexpr TextId kRank{900360};
constexpr int kFrameWidth = 652;
constexpr int kFrameHeight = 540;
// Added to a column's height to get the step from one row to the next when the marker is placed;
// it has to agree with the spacing that the table gives the cloned columns.
constexpr float kColumnGap = 8.7f;

// Takes text rather than a number because a module entry already holds its level as a string.
std::string LevelText(std::string_view level) {
    return Format::Text(LevelMarks::kLevelMark, level);
}

}  // namespace

void UI_Column_Hero_Skill::SetUp(int lv, std::string_view text) {
    level = Child<ui::Label>("Label_Lv");
    description = Child<ui::Label>("Label_Description");
    level->SetText(LevelText(std::to_string(lv)));
    description->SetText(text);
}

void UI_Column_Permanent_Skill::SetUp(std::string_view icon, std::string_view title, std::string_view text) {
    rankIcon = Child<ui::Sprite>("Sprite_Rank");
    rankTitle = Child<ui::Label>("Label_RankTitle");
    description = Child<ui::Label>("Label_Description");
    rankIcon->SetSprite(icon);
    rankTitle->SetText(title);
    description->SetText(text);
}

// Runs with the index of the entry that the cell is to show, and looks its labels and the marker
// up afresh each time. The base takes the manager and index first, since GetEntry is given
// neither.
void UI_Column_Module_Skill::SetUp(Shared<InfiniteDataManager> manager, int index) {
    InfiniteItem::SetUp(manager, index);
    level = Child<ui::Label>("Label_Lv");
    description = Child<ui::Label>("Label_Description");
    thisWidget = GetComponent<ui::Widget>();
    tableObj = GetNode()->Parent();
    const Ref<Node> table = tableObj ? tableObj->Parent() : nullptr;
    // The marker is sought three levels above the cell, beside the node called `table` here, which
    // is the cell's grandparent. Each step up is checked, and a cell without a marker still shows
    // its texts.
    selectedObj = table && table->Parent() ? table->Parent()->Find("Selected") : nullptr;
    const Module_Skill_Data& entry = GetEntry<Module_Skill_Data>();
    level->SetText(LevelText(entry.moduleLevelStr));
    description->SetText(entry.moduleDescStr);
    // Cells of unmarked entries leave the marker alone, so the order in which cells are set up
    // does not matter.
    if (!selectedObj || !entry.bShowModuleSkillItem) return;
    const Vec3 here = GetNode()->LocalPosition();
    const float tableY = table->LocalPosition().y;
    // The height comes from the index and not from the cell's own y: with the table at 100 and
    // cells 50 high, index 3 puts the marker at 100 - 3 * 50 = -50. No gap is counted between
    // cells, unlike in SetSelectedItem.
    selectedObj->SetLocalPosition({here.x, tableY - static_cast<float>(index) * thisWidget->Height(), here.z});
    selectedObj->SetActive(true);
}

// Only hides the window; its nodes and rows stay, so it can be shown again without another
// ObjInit.
void UI_Window_Skill_Base::OnCloseBtnClick() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    SetActive(false);
}

// The early return also keeps the close handler from being registered twice. The title set here
// stands until a SetUp with a skill replaces it.
void UI_Window_Skill_Base::FindFrame() {
    if (frame) return;
    frame = Child<WindowFrame>("WindowFrame");
    frame->RegisterOnClickCloseBtn({this, &UI_Window_Skill_Base::OnCloseBtnClick});
    frame->SetUp();
    frame->SetSize(kFrameWidth, kFrameHeight);
    frame->SetTitle("Test");
}

// The marker must exist in the window, as it is used at once and its parent becomes the panel in
// which the table is sought. The column prefab may fail to load: columnTemplate and columnWidget
// are then empty, and the row builders and SetSelectedItem test for that.
void UI_Window_Skill_Base::FindList(std::string_view columnPath) {
    effectHint = Child<ui::Label>("Skill_Info/Bottom/Hint_Effect");
    scrollView = Child<SimpleScrollView>("Skill_Info/Bottom/SimpleScrollView");
    scrollView->SetUp();
    selectedObj = Child(kMarkerPath);
    selectedObj->SetActive(false);
    scrollViewPanel = selectedObj->Parent();
    scrollViewTable = scrollViewPanel->FindInChildren<ui::Table>(true);
    columnTemplate = LoadPart(columnPath);
    columnWidget = columnTemplate ? columnTemplate->GetComponent<ui::Widget>() : nullptr;
}

// The list holds only the window's own references to the rows; the scroll view is told separately
// to drop its items.
void UI_Window_Skill_Base::ClearColumns(std::vector<Ref<Node>>& list) {
    list.clear();
    scrollView->ClearAllItem();
    scrollView->ResetPosition();
}

// Levels count from 1, so level 1 sits at the table's own y. With the table at 100 and columns 60
// high, level 3 lies at 100 - 2 * (60 + 8.7) = -37.4. Nothing moves when a node it measures from
// is absent.
void UI_Window_Skill_Base::SetSelectedItem(int level) {
    if (!selectedObj || !scrollViewPanel || !scrollViewTable || !columnTemplate || !columnWidget) return;
    const float y = scrollViewTable->GetNode()->LocalPosition().y -
                    static_cast<float>(level - 1) * (columnWidget->Height() + kColumnGap);
    selectedObj->SetLocalPosition({0, y, 0});
    selectedObj->SetActive(true);
}

void UI_Window_Hero_Skill::ObjInit() {
    FindFrame();
    conditionHint = Child<ui::Label>("Skill_Info/Top/Hint_Condition");
    targetHint = Child<ui::Label>("Skill_Info/Top/Hint_Target");
    levelHint = Child<ui::Label>("Skill_Info/Bottom/Hint_Level");
    conditionLabel = Child<ui::Label>("Skill_Info/Top/Label_Condition");
    targetLabel = Child<ui::Label>("Skill_Info/Top/Label_Target");
    // Also finds effectHint, which SetUp writes to without a check.
    FindList(kHeroColumns);
}

void UI_Window_Hero_Skill::SetUp(int type, const Maybe<SkillData>& skill) {
    // A found frame stands for a finished ObjInit, so the labels below are used unchecked.
    if (!skill || !frame) return;
    const Ref<SkillInfoMgr> info = SkillInfoMgr::Instance();
    frame->SetTitle(info->GetSkillName(type, skill));
    conditionHint->SetText(Format::GetTextData(kCondition));
    targetHint->SetText(Format::GetTextData(kTarget));
    levelHint->SetText(Format::GetTextData(kLevel));
    effectHint->SetText(Format::GetTextData(kEffect));
    conditionLabel->SetText(info->GetSkillCondition(skill));
    targetLabel->SetText(info->GetSkillTarget(skill));
}

void UI_Window_Hero_Skill::InitLevelRow(const Maybe<SkillData>& skill, const Maybe<CaptainData>& captain, int type) {
    if (!skill) return;
    // Cleared before the texts are asked for, so a skill whose texts are missing ends with an
    // empty list and not with the rows of the skill shown before.
    ClearColumns(heroSkill_List);
    const Ref<SkillInfoMgr> info = SkillInfoMgr::Instance();
    const int max = info->GetSkillMaxLevel(*skill);
    const Maybe<std::vector<std::string>> texts = info->GetAllSkillDescription(max, captain, type);
    // The count check keeps the lookup below in range: with max 10 the loop reads texts 0 to 9.
    if (!texts || std::ssize(*texts) != max || !columnTemplate) return;
    for (int level = 1; level <= max; ++level) {
        const Ref<Node> node = columnTemplate->Clone(scrollView->GetNode());
        const Ref<UI_Column_Hero_Skill> column = node->GetComponent<UI_Column_Hero_Skill>();
        // Every clone comes from the same prefab, so if one lacks the column component they all
        // do; the stray clone is destroyed and the build ends.
        if (!column) return node->DestroyNow();
        node->SetActive(true);
        column->SetUp(level, texts->at(level - 1));
        heroSkill_List.push_back(node);
        scrollView->AddItem(node);
    }
    // The rows are laid out once, after the last is added, and the marker comes last because it is
    // measured from where the table then stands.
    scrollView->TableReposition();
    scrollView->ResetPosition();
    SetSelectedItem(skill->m_LV);
}

// Does not call FindList: this window has no cloned columns, so it finds effectHint itself and
// leaves the base's marker and table fields empty.
void UI_Window_Module_Skill::ObjInit() {
    FindFrame();
    levelHint = Child<ui::Label>("Skill_Info/Bottom/Hint_Level");
    effectHint = Child<ui::Label>("Skill_Info/Bottom/Hint_Effect");
    moduleList = Child<InfiniteScrollView>("Skill_Info/Bottom/InfiniteScrollView");
    moduleList->SetUp(false);
}

void UI_Window_Module_Skill::SetUp(int type, const Maybe<SkillData>& skill) {
    if (!skill || !frame) return;
    frame->SetTitle(SkillInfoMgr::Instance()->GetSkillName(type, skill));
    levelHint->SetText(Format::GetTextData(kLevel));
    effectHint->SetText(Format::GetTextData(kEffect));
}

void UI_Window_Module_Skill::InitLevelRow(const Maybe<SkillData>& skill, const Maybe<CaptainData>& captain, int type) {
    if (!skill) return;
    const Ref<SkillInfoMgr> info = SkillInfoMgr::Instance();
    const int max = info->GetSkillMaxLevel(*skill);
    const Maybe<std::vector<std::string>> texts = info->GetAllSkillDescription(max, captain, type);
    if (!texts || std::ssize(*texts) != max) return;
    moduleSkillDataList.clear();
    std::vector<std::any> entries;
    for (int level = 1; level <= max; ++level) {
        // The mark follows the captain's level, where the other windows follow the skill's: a
        // captain at level 4 marks the fourth entry, index 3. Without a captain, or with a level
        // above max, no entry is marked.
        moduleSkillDataList.push_back({std::to_string(level), texts->at(level - 1), captain && captain->m_Lv == level});
        // The std::any holds its own copy, so later growth of moduleSkillDataList cannot
        // invalidate it. Its type must stay the one that the cell asks GetEntry for.
        entries.emplace_back(moduleSkillDataList.back());
    }
    moduleList->ScrollToTop();
    moduleList->GenerateDataList(std::move(entries));
}

void UI_Window_Permanent_Skill::ObjInit() {
    FindFrame();
    RankHint = Child<ui::Label>("Skill_Info/Bottom/Hint_Rank");
    FindList(kPermanentColumns);
}

void UI_Window_Permanent_Skill::SetUp(int type, const Maybe<SkillData>& skill) {
    if (!skill || !frame) return;
    frame->SetTitle(SkillInfoMgr::Instance()->GetSkillName(type, skill));
    RankHint->SetText(Format::GetTextData(kRank));
    effectHint->SetText(Format::GetTextData(kEffect));
}

void UI_Window_Permanent_Skill::InitLevelRow(const Maybe<SkillData>& skill, const Maybe<CaptainData>& captain,
                                             int type) {
    if (!skill) return;
    ClearColumns(permanentSkill_List);
    const Ref<SkillInfoMgr> info = SkillInfoMgr::Instance();
    const int ranks = info->GetMaxRank();
    const std::vector<std::string> names = info->GetAllRankName(ranks);
    // Names, icons and texts are all asked for with the same number of ranks, because one index
    // reads all three in the loop.
    const std::vector<std::string> icons = info->GetAllRankIconName(ranks);
    const Maybe<std::vector<std::string>> texts = info->GetAllSkillDescription(ranks, captain, type);
    if (!texts || std::ssize(*texts) != ranks || !columnTemplate) return;
    for (int rank = 0; rank < ranks; ++rank) {
        const Ref<Node> node = columnTemplate->Clone(scrollView->GetNode());
        const Ref<UI_Column_Permanent_Skill> column = node->GetComponent<UI_Column_Permanent_Skill>();
        if (!column) return node->DestroyNow();
        node->SetActive(true);
        column->SetUp(icons.at(rank), names.at(rank), texts->at(rank));
        permanentSkill_List.push_back(node);
        scrollView->AddItem(node);
    }
    scrollView->TableReposition();
    scrollView->ResetPosition();
    // Rows are built from rank 0 while the marker counts from 1, so an m_LV of 1 marks the row of
    // rank 0.
    SetSelectedItem(skill->m_LV);
}
