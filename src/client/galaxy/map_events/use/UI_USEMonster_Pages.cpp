/*
 * Fills the pages of the monster event's window: a head with gauge, countdown and loot, the list
 * of conditions that earn points, and the list of monsters with their health and time left. The
 * window gives each part its cycle group and day; the parts look up their own rows in the design
 * tables and write them to labels, bars and icons. Set-up stores the flags and starts the
 * countdowns, while later resets swap the cycle and leave the flags alone. Table rows are cloned
 * when too few and hidden when too many, so they are reused between fillings.
 */
#include "client/galaxy/map_events/use/UI_USEMonster_Pages.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_USEMonster_GeneralInfo);
REGISTER_COMPONENT(UI_USEMonster_IntegralPage);
REGISTER_COMPONENT(UI_USEMonster_Item);
REGISTER_COMPONENT(UI_USEMonster_HauntsPage);

namespace {

constexpr TextId kDaysAndTime{100000009};
constexpr std::string_view kItemIconPath = "prefabs/Common/ItemIcon/ItemIconSmall";
constexpr float kHintWidth = 600;

// Pads to two digits and never cuts: 7 gives "07", 120 gives "120".
std::string D2(int64_t value) {
    return fmt::format("{:02}", value);
}

// Hours are not wrapped into days: 3725 seconds give "01:02:05" and 90000 give "25:00:00". Callers
// pass positive values only.
std::string Clock(int64_t seconds) {
    return Format::Fill("{0}:{1}:{2}", D2(seconds / 3600), D2(seconds % 3600 / 60), D2(seconds % 60));
}

// Both times are widened to signed 64 bits before subtracting, so a moment already past gives a
// negative number instead of a huge unsigned one: 100 against a server time of 160 gives -60.
int64_t SecondsUntil(uint32_t moment) {
    return static_cast<int64_t>(moment) - static_cast<int64_t>(SysPlugin::GetServerTime());
}

// A missing node or one without a button is passed over, so pages may lack some of their buttons.
template <class Owner>
void HookClick(const Ref<Node>& node, Owner* owner, void (Owner::*method)()) {
    if (const Ref<ui::Button> button = node ? node->GetComponent<ui::Button>() : nullptr)
        button->onClick.Set({owner, method});
}

// Opens the shared hint window at a node with one line for each text, in the given order. Nothing
// happens without the node or the window, and a line that can't be created is left out.
void PopHint(const Ref<Node>& at, std::vector<std::string> texts, float width) {
    if (!at || !PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    std::vector<Ref<Node>> lines;
    for (const std::string& text : texts) {
        if (const Ref<HintLabelItem> line = HintLabelItem::Create(text, width)) {
            line->Label()->SetPivot(ui::Pivot::Left);
            line->GetNode()->SetActive(true);
            lines.push_back(line->GetNode());
        }
    }
    PopWindowManager::instance->hintWindow->PopUp(at->Position(), lines, ui::Pivot::Left, true);
}

}  // namespace

// The head

void UI_USEMonster_GeneralInfo::Bind() {
    FindOnce(progressBar, GetNode(), "Progress/Bar");
    FindOnce(progressBarLabel, GetNode(), "Progress/Bar/Label");
    FindOnce(remainTimeLabel, GetNode(), "RemainTime");
    FindOnce(titleLabel, GetNode(), "Title");
    FindOnce(mayFallLabel, GetNode(), "Loot/Caption");
    FindOnce(lootTable, GetNode(), "Loot/Table");
    FindOnce(infoButton, GetNode(), "Info");
}

void UI_USEMonster_GeneralInfo::OnCreated() {
    Bind();
    HookClick(infoButton, this, &UI_USEMonster_GeneralInfo::OnClickInfo);
}

// The flags are stored first because the countdown and the gauge read them, and the loot icons are
// added before Reset, which fills only icons that already exist.
void UI_USEMonster_GeneralInfo::SetUp(bool isUSEApear, bool isPeriodStart, int iCycle, int iGradation, int nPercent) {
    Bind();
    m_IsUSEApear = isUSEApear;
    m_IsPeriodStart = isPeriodStart;
    SetCycle(iCycle, iGradation);
    InitMayFallData();
    Reset(iCycle, iGradation, nPercent);
}

void UI_USEMonster_GeneralInfo::SetCycle(int iCycle, int iGradation) {
    m_CurrentCycleGroup = iCycle;
    m_CurrentCycleGradation = iGradation;
}

// Shows another cycle day with the flags from SetUp unchanged. The cycle is stored first, since
// the countdown and the loot look up their row by it.
void UI_USEMonster_GeneralInfo::Reset(int iCycle, int iGradation, int nPercent) {
    SetCycle(iCycle, iGradation);
    ResetRemainTime();
    ResetMayFallData();
    ResetProgressRatio(nPercent);
}

// Adds the empty icons, whose number caps how many drops can be shown; ResetMayFallData fills or
// hides them.
void UI_USEMonster_GeneralInfo::InitMayFallData() {
    SetTextIfPresent(mayFallLabel, Format::GetTextData(ID_STR_MAYFALL));
    if (!lootTable) return;
    for (int i = 0; i < INT_MAX_ITEM_NUM; ++i) AddPart(lootTable->GetNode(), kItemIconPath);
    lootTable->Reposition();
}

// Stops the old countdown first, so that repeated resets don't leave several running. The title is
// reached in steps: cycle row, its event, the event's object, the object's description. If a step
// finds nothing, the method ends with the countdown stopped and the labels as they were.
void UI_USEMonster_GeneralInfo::ResetRemainTime() {
    CancelCall(&UI_USEMonster_GeneralInfo::SetRemianderTimeValue);
    const Maybe<Designer_CycleData> cycle =
        DataTableManager::GetCycleData(m_CurrentCycleGroup, m_CurrentCycleGradation);
    if (!cycle) return;
    const Designer_USEData& event = DataTableManager::GetUSEData(cycle->USEID);
    if (event.ID == 0) return;
    const Maybe<ObjectData> object = SysPluginGalaxy::GetObjectData(event.ObjectData1);
    if (!object) return;
    SetTextIfPresent(titleLabel, Format::GetTextData(TextId{object->m_DescriptionID}));
    // The day count must be known before the time is written, because the text subtracts the
    // current day from it.
    m_CurrentCycleDayCount = DataTableManager::GetCycleDataDayCount(m_CurrentCycleGroup);
    SetRemianderTimeValue();
    // A cycle that has not begun shows fixed dashes, so it needs no repeating call.
    if (m_IsPeriodStart) CallRepeating(1, 1, &UI_USEMonster_GeneralInfo::SetRemianderTimeValue);
}

// Writes the caption with the days and time left. The time runs to the next reset and the days are
// those after the current one: with 7 days in the cycle, day 3 and 3725 seconds to the reset, the
// values are 4, "01", "02" and "05". Once the reset time has passed, the caption stands alone
// until a later reset time is known.
void UI_USEMonster_GeneralInfo::SetRemianderTimeValue() {
    if (!remainTimeLabel) return;
    std::string text = Format::GetTextData(ID_STR_REMAINTIME);
    const int64_t left = SecondsUntil(SysPlugin::GetResetTime());
    if (!m_IsPeriodStart) {
        text += " --";
    } else if (left > 0) {
        text += Format::Text(kDaysAndTime, m_CurrentCycleDayCount - m_CurrentCycleGradation, D2(left / 3600),
                             D2(left % 3600 / 60), D2(left % 60));
    }
    remainTimeLabel->SetText(text);
}

// Shows the main reward of the cycle day, one item per icon. Only the items of the drop list are
// shown, not its equipment.
void UI_USEMonster_GeneralInfo::ResetMayFallData() {
    if (!lootTable) return;
    const std::vector<Ref<UIItemIcon>> icons = lootTable->GetNode()->FindAllInChildren<UIItemIcon>(true);
    // Icons hidden by an earlier, shorter list come back here before they are filled again.
    for (const Ref<UIItemIcon>& icon : icons) icon->GetNode()->SetActive(true);
    const Maybe<Designer_CycleData> cycle =
        DataTableManager::GetCycleData(m_CurrentCycleGroup, m_CurrentCycleGradation);
    if (!cycle) return;
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(cycle->MainReward, items, counts, equipment, equipmentCounts);
    // Icon k belongs to item k. With 3 known items and 5 icons, icons 0 to 2 are filled and 3 and
    // 4 hidden; an item without data hides its own icon and the others keep theirs. A missing
    // count is shown as 0.
    for (size_t k = 0; k < icons.size(); ++k) {
        const Ref<UIItemIcon>& icon = icons[k];
        const Maybe<ItemData> item = k < items.size() ? SysPluginData::GetItemData(items[k]) : Maybe<ItemData>{};
        if (!item) {
            icon->GetNode()->SetActive(false);
            continue;
        }
        icon->SetUp();
        icon->SetItemData(item);
        icon->SetCount(k < counts.size() ? counts[k] : 0);
        // The item is captured by value, because the tap comes long after this loop's variable is
        // gone.
        icon->SetClickEvent({icon.Get(), [item, icon] { OnClickItemIconShowHint(item, icon); }});
    }
    lootTable->Reposition();
}

// The monsters' arrival outranks the rest: it gives a full bar and a text in place of the number.
// A cycle not yet begun gives an empty bar and its own text. Only a running cycle uses the
// percentage, where 45 sets the bar to 0.45.
void UI_USEMonster_GeneralInfo::ResetProgressRatio(int nPercent) {
    if (m_IsUSEApear) {
        if (progressBar) progressBar->SetValue(1);
        SetTextIfPresent(progressBarLabel, Format::GetTextData(ID_STR_USEAPPEAR));
    } else if (!m_IsPeriodStart) {
        if (progressBar) progressBar->SetValue(0);
        SetTextIfPresent(progressBarLabel, Format::GetTextData(ID_STR_PERIODNOSTART));
    } else {
        if (progressBar) progressBar->SetValue(static_cast<float>(nPercent) / 100);
        SetTextIfPresent(progressBarLabel, Format::Percent(nPercent));
    }
}

// The hint has two lines, the item's name and then its description.
void UI_USEMonster_GeneralInfo::OnClickItemIconShowHint(const Maybe<ItemData>& itemData,
                                                        const Ref<UIItemIcon>& itemIcon) {
    if (!itemData || !itemIcon) return;
    PopHint(itemIcon->GetNode(),
            {TableValueFormat::_TableValueFormat_ItemData_Name(itemData->m_ID),
             TableValueFormat::_TableValueFormat_ItemData_Description(itemData->m_ID)},
            kHintWidth);
}

void UI_USEMonster_GeneralInfo::OnClickInfo() {
    PopHint(infoButton, {Format::GetTextData(ID_STR_Hint)}, kHintWidth);
}

// The points page

void UI_USEMonster_IntegralPage::Bind() {
    FindOnce(remainTimeLabel, GetNode(), "RemainTime");
    FindOnce(conditionScrollView, GetNode(), "Conditions");
    FindOnce(conditionTable, GetNode(), "Conditions/Table");
    FindOnce(conditionItem, GetNode(), "Conditions/Prefabs/Condition");
    FindOnce(conditionTitleLabel, GetNode(), "Heading/Title");
    FindOnce(conditionDayLabel, GetNode(), "Heading/Day");
    FindOnce(expandButton, GetNode(), "Heading/Expand");
    FindOnce(gotoButton, GetNode(), "Goto");
    FindOnce(gotoBtbLable, GetNode(), "Goto/Label");
    FindOnce(infoButton, GetNode(), "Info");
}

void UI_USEMonster_IntegralPage::OnCreated() {
    Bind();
    SetTextIfPresent(gotoBtbLable, Format::GetTextData(ID_STR_GOTO));
    HookClick(expandButton, this, &UI_USEMonster_IntegralPage::OnClickExpand);
    HookClick(gotoButton, this, &UI_USEMonster_IntegralPage::OnClickGoto);
    HookClick(infoButton, this, &UI_USEMonster_IntegralPage::OnClickInfo);
    // The arrow starts at the angle that Fold uses for a folded list.
    if (const Ref<Node> arrow = expandButton ? expandButton->Find("Arrow") : nullptr) arrow->SetLocalEuler({0, 0, 90});
}

void UI_USEMonster_IntegralPage::SetCycle(int iGroup, int iGradation) {
    m_CurrentCycleGroup = iGroup;
    m_CurrentCycleGradation = iGradation;
}

// Used for the running cycle and for the next one. The next one gets no repeating countdown and no
// Goto button, as its conditions can't be worked on yet.
void UI_USEMonster_IntegralPage::SetUp(bool isPeriodStart, int iGroup, int iGradation) {
    Bind();
    m_IsPeriodStart = isPeriodStart;
    SetCycle(iGroup, iGradation);
    InitConditionData();
    // Cancelling before starting again keeps a second set-up from running two countdowns at once.
    CancelCall(&UI_USEMonster_IntegralPage::ResetConditionRemainderTime);
    ResetConditionRemainderTime();
    if (m_IsPeriodStart) CallRepeating(1, 1, &UI_USEMonster_IntegralPage::ResetConditionRemainderTime);
    ShowIfPresent(gotoButton, m_IsPeriodStart);
}

// The countdown needs no restart here: it reads the reset time afresh on each run and doesn't
// depend on the cycle.
void UI_USEMonster_IntegralPage::Reset(int iGroup, int iGradation) {
    SetCycle(iGroup, iGradation);
    ResetConditionData();
}

// Collects the score rows whose group is that of the cycle day; group 0 or an unknown cycle day
// gives an empty list. The table's order is kept, and it matters: the last row names the heading
// and the first is where Goto leads.
std::vector<Designer_ScoresData> UI_USEMonster_IntegralPage::ConditionsOf() const {
    const Maybe<Designer_CycleData> cycle =
        DataTableManager::GetCycleData(m_CurrentCycleGroup, m_CurrentCycleGradation);
    if (!cycle || cycle->ScoresGroupID == 0) return {};
    std::vector<Designer_ScoresData> conditions;
    for (const Designer_ScoresData& row : DataTableManager::GetScoresDataList()) {
        if (row.GroupID == cycle->ScoresGroupID) conditions.push_back(row);
    }
    return conditions;
}

// Writes into the first label found in the row; the description text takes the condition's first
// and third values.
void UI_USEMonster_IntegralPage::FillCondition(const Ref<Node>& row, const Designer_ScoresData& condition) const {
    if (const Ref<ui::Label> label = row->FindInChildren<ui::Label>(true)) {
        label->SetText(Format::Text(TextId{condition.DescriptionID}, condition.Value1, condition.Value3));
    }
}

void UI_USEMonster_IntegralPage::InitConditionData() {
    ResetConditionData();
}

// Rebuilds the list for the current cycle day. With no conditions or no table it returns before
// changing anything. The scroll view is shown while the rows are filled and laid out, and the list
// ends up folded, even if the player had opened it.
void UI_USEMonster_IntegralPage::ResetConditionData() {
    const std::vector<Designer_ScoresData> conditions = ConditionsOf();
    if (conditions.empty() || !conditionTable) return;
    ShowIfPresent(conditionScrollView, true);
    SetTextIfPresent(conditionTitleLabel, Format::GetTextData(TextId{conditions.back().NameID}));
    SetTextIfPresent(conditionDayLabel, Format::Text(ID_STR_DayNum, m_CurrentCycleGradation));
    const Ref<Node> table = conditionTable->GetNode();
    // Clones the template until there is a row for each condition. Going from 3 rows to 5
    // conditions adds 2 clones; going later to 2 conditions hides the last 3 rows, which stay for
    // reuse. Without a template, only the rows already there are filled.
    while (conditionItem && std::ssize(table->Children()) < std::ssize(conditions)) {
        const Ref<Node> copy = conditionItem->Clone(table);
        PlaceUnder(copy, nullptr);
    }
    const std::vector<Ref<Node>> rows = table->Children();
    for (size_t k = 0; k < rows.size(); ++k) {
        rows[k]->SetActive(k < conditions.size());
        if (k < conditions.size()) FillCondition(rows[k], conditions[k]);
    }
    conditionTable->Reposition();
    // Kept for OnClickGoto, which needs the first condition after this method has ended.
    m_GroupScoreDataList = conditions;
    Fold(true);
}

// Keeps the arrow in step with the list: 90 degrees when folded, -90 when open.
void UI_USEMonster_IntegralPage::Fold(bool folded) {
    ShowIfPresent(conditionScrollView, !folded);
    if (const Ref<Node> arrow = expandButton ? expandButton->Find("Arrow") : nullptr) {
        arrow->SetLocalEuler({0, 0, folded ? 90.0f : -90.0f});
    }
}

// Unlike the head's countdown this one shows no days, only the time to the next reset, since the
// conditions belong to a single cycle day.
void UI_USEMonster_IntegralPage::ResetConditionRemainderTime() {
    if (!remainTimeLabel) return;
    std::string text = Format::GetTextData(ID_STR_CONDITIONREMAINTIME);
    const int64_t left = SecondsUntil(SysPlugin::GetResetTime());
    if (!m_IsPeriodStart)
        text += " --";
    else if (left > 0)
        text += Clock(left);
    remainTimeLabel->SetText(text);
}

// Turns the present state round: a visible list is folded, a hidden one opened. The table is laid
// out again after the change of visibility.
void UI_USEMonster_IntegralPage::OnClickExpand() {
    Fold(conditionScrollView && conditionScrollView->IsActive());
    if (conditionTable) conditionTable->Reposition();
}

void UI_USEMonster_IntegralPage::OnClickGoto() {
    if (m_GroupScoreDataList.empty() || !FlowMgr::instance) return;
    // The condition is copied before the window's scene is unloaded, because the list it comes
    // from belongs to a component of that scene.
    const Designer_ScoresData first = m_GroupScoreDataList.front();
    FlowMgr::instance->UnLoadScene(Scene::MonsterEvent);
    FlowMgr::instance->QuestGotoFunc(first.GotoType, first.GotoRef);
}

void UI_USEMonster_IntegralPage::OnClickInfo() {
    PopHint(infoButton, {Format::GetTextData(ID_STR_Hint)}, kHintWidth);
}

// A monster

void UI_USEMonster_Item::Bind() {
    FindOnce(titleLabel, GetNode(), "Title");
    FindOnce(positionLabel, GetNode(), "Position");
    FindOnce(survivalTimeLabel, GetNode(), "Time");
    FindOnce(progressBar, GetNode(), "Bar");
    FindOnce(progressBarLabel, GetNode(), "Bar/Label");
}

// The position label itself is the link to the monster, so it is given a button if it has none.
void UI_USEMonster_Item::OnCreated() {
    Bind();
    if (!positionLabel) return;
    const Ref<ui::Button> button = positionLabel->GetNode()->GetOrAddComponent<ui::Button>();
    button->onClick.Set({this, &UI_USEMonster_Item::OnClickPosition});
}

// Fills the row from one monster's record; an empty record leaves the row as it was. The health
// must be stored before the time is written, because SetSurvivalTime reads it to tell whether the
// monster is dead.
void UI_USEMonster_Item::SetUp(const Maybe<USEMonsterInfo>& monsterInfo) {
    if (!monsterInfo) return;
    Bind();
    m_MonsterUniqueID = monsterInfo->nUSEID;
    m_StartCircleObjID = monsterInfo->nStarCycleObjectDataID;
    m_USEMonsterObjID = monsterInfo->nUSEObjectDataID;
    m_Position = {monsterInfo->nStarCyclePosX, monsterInfo->nStarCyclePosY};
    m_currentDuration = monsterInfo->nCurNum;
    m_maxDuration = monsterInfo->nTotalNum;
    m_survivalTime = monsterInfo->nTimeout;
    // The label shows a tenth of the stored coordinates, so 1230 and 450 read "123,45".
    // OnClickPosition uses the undivided values.
    SetTextIfPresent(positionLabel, Format::Fill("{0},{1}", m_Position.x / 10, m_Position.y / 10));
    SetTitle(m_StartCircleObjID, m_USEMonsterObjID);
    SetProgressBarValue(m_currentDuration, m_maxDuration);
    SetSurvivalTime(m_survivalTime);
    // Rows are reused for other monsters, so the earlier repeating call is cancelled before a new
    // one starts.
    CancelCall(&UI_USEMonster_Item::RepeatSetSurvivalTime);
    CallRepeating(1, 1, &UI_USEMonster_Item::RepeatSetSurvivalTime);
}

// Joins the names of the star circle and the monster with a dash. Both objects must be known, or
// the old title stays.
void UI_USEMonster_Item::SetTitle(int circleID, int monsterID) {
    const Maybe<ObjectData> circle = SysPluginGalaxy::GetObjectData(circleID);
    const Maybe<ObjectData> monster = SysPluginGalaxy::GetObjectData(monsterID);
    if (!circle || !monster) return;
    // Names of levelled objects hold their level.
    const auto name = [](const ObjectData& row) {
        return Format::Fill(Format::GetTextData(TextId{row.m_NameID}), row.m_LV);
    };
    SetTextIfPresent(titleLabel, Format::Fill("{0}-{1}", name(*circle), name(*monster)));
}

void UI_USEMonster_Item::SetProgressBarValue(int currentVal, int maxVal) {
    if (progressBar) progressBar->SetValue(engine::Share(currentVal, maxVal));
    SetTextIfPresent(progressBarLabel, Format::Text(STR_ID_PROGRESSBAR, currentVal, maxVal));
}

// Despite its name, the parameter is a moment on the server's clock and not a length of time. A
// monster with no health left gets the death text instead of a countdown.
void UI_USEMonster_Item::SetSurvivalTime(uint32_t sec) {
    if (!survivalTimeLabel) return;
    const std::string& title = Format::GetTextData(STR_ID_SURVIVALTIMETITLE);
    if (m_currentDuration == 0) {
        survivalTimeLabel->SetText(title + Format::GetTextData(STR_ID_MONSTERDEAD));
        return;
    }
    const int64_t left = SecondsUntil(sec);
    // A moment already past is shown as zeros, since Clock given -5 would produce "00:00:-5".
    survivalTimeLabel->SetText(Format::Fill("{0}{1}", title, left > 0 ? Clock(left) : std::string("00:00:00")));
}

// Takes the new health only if the id is this row's own. SetSurvivalTime sees it the next time it
// runs, so a health of 0 then brings up the death text.
void UI_USEMonster_Item::UpdateHP(int64_t targetID, int newVal) {
    if (targetID == m_MonsterUniqueID) m_currentDuration = newVal;
}

// Closes the window and moves the galaxy view to the monster. Only coordinates are stored with the
// row, so the map id is taken from the player's own position; if that or the galaxy is not there,
// the window just closes.
void UI_USEMonster_Item::OnClickPosition() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::MonsterEvent);
    const Maybe<UserMapInfo> own = SysPluginGalaxy::GetUserMapInfo();
    if (!GalaxyMain::instance || !own) return;
    GalaxyMain::instance->ChangeView(
        UserMapInfo{own->map_id, static_cast<int16_t>(m_Position.x), static_cast<int16_t>(m_Position.y)}, true);
}

// The haunts page

void UI_USEMonster_HauntsPage::Bind() {
    FindOnce(infoButton, GetNode(), "Info");
    FindOnce(gainListLabel, GetNode(), "Gains/Caption");
    FindOnce(buffLabel1, GetNode(), "Gains/Buff1");
    FindOnce(buffLabel2, GetNode(), "Gains/Buff2");
    FindOnce(uSEListLabel, GetNode(), "Monsters/Caption");
    FindOnce(uSEListTable, GetNode(), "Monsters/List/Table");
    FindOnce(uSEItem, GetNode(), "Monsters/Prefabs/Monster");
}

void UI_USEMonster_HauntsPage::OnCreated() {
    Bind();
    HookClick(infoButton, this, &UI_USEMonster_HauntsPage::OnClickInfo);
    SetTextIfPresent(gainListLabel, Format::GetTextData(ID_STR_GainList));
    SetTextIfPresent(uSEListLabel, Format::GetTextData(ID_STR_USEList));
}

// The list is built only when the monsters are out; the bonuses are shown either way.
void UI_USEMonster_HauntsPage::Setup(int iCycle, int iGradation, bool bMonsterAppear, const MonsterMap& monsterMap) {
    Bind();
    UpdateCycleGroup(iCycle, iGradation);
    m_MonsterAppear = bMonsterAppear;
    if (bMonsterAppear) ResetMonsterData(monsterMap);
}

void UI_USEMonster_HauntsPage::UpdateCycleGroup(int iCycle, int iGradation) {
    m_USEAppearCycleGroup = iCycle;
    m_USEAppearCycleGradation = iGradation;
    ResetBuffData();
}

// The list is rebuilt only when the monsters go from absent to out, so the old flag is tested
// before it is overwritten. While they stay out, a call here leaves the rows alone, and health
// changes come through UpdateMonsterHP.
void UI_USEMonster_HauntsPage::UpdateMonsterAppear(bool bMonsterAppear, const MonsterMap& monsterMap) {
    if (!m_MonsterAppear && bMonsterAppear) ResetMonsterData(monsterMap);
    m_MonsterAppear = bMonsterAppear;
}

// Writes the cycle day's two bonuses. A bonus whose row has ID 0 is skipped and its label left as
// it is, without holding up the other one.
void UI_USEMonster_HauntsPage::ResetBuffData() {
    const Maybe<Designer_CycleData> cycle =
        DataTableManager::GetCycleData(m_USEAppearCycleGroup, m_USEAppearCycleGradation);
    if (!cycle) return;
    for (const auto& [buffID, label] :
         {std::pair{cycle->HauntBuff1, buffLabel1}, std::pair{cycle->HauntBuff2, buffLabel2}}) {
        const Designer_BuffData& buff = DataTableManager::GetBuffData(buffID);
        if (buff.ID == 0) continue;
        // How long the bonus lasts, "1h", where the table counts it in seconds.
        const std::string lasts = Format::WholeDuration(buff.ContinueValue);
        SetTextIfPresent(label, Format::Text(TextId{buff.DescriptionID}, lasts, buff.ResultTypeValue1,
                                             buff.ResultTypeValue2, buff.Probability));
    }
}

// Gives each monster a row in the order of the list. With 2 rows and 3 monsters one clone is
// added; if 1 monster comes later, the last 2 rows are hidden and kept.
void UI_USEMonster_HauntsPage::ResetMonsterData(const MonsterMap& monsterMap) {
    if (!uSEListTable || !uSEItem) return;
    const Ref<Node> table = uSEListTable->GetNode();
    while (std::ssize(table->Children()) < std::ssize(monsterMap)) {
        const Ref<Node> copy = uSEItem->Clone(table);
        PlaceUnder(copy, nullptr);
    }
    const std::vector<Ref<Node>> rows = table->Children();
    for (const Ref<Node>& row : rows) row->SetActive(true);
    uSEListTable->Reposition();
    for (size_t k = 0; k < rows.size(); ++k) {
        if (k >= monsterMap.size()) {
            rows[k]->SetActive(false);
            continue;
        }
        if (const Ref<UI_USEMonster_Item> item = rows[k]->GetComponent<UI_USEMonster_Item>()) {
            item->SetUp(monsterMap[k].second);
        }
    }
    // Laid out a second time because hiding the surplus rows has changed which ones take up room.
    uSEListTable->Reposition();
}

// Offers the change to all rows found, hidden ones included if the search returns them; each
// compares the id itself, so an unknown id changes nothing.
void UI_USEMonster_HauntsPage::UpdateMonsterHP(int64_t targetID, int newVal) {
    for (const Ref<UI_USEMonster_Item>& row : Rows()) row->UpdateHP(targetID, newVal);
}

// Collects the rows from the table on each call, so clones added since are found too. Without a
// table the result is empty.
std::vector<Ref<UI_USEMonster_Item>> UI_USEMonster_HauntsPage::Rows() const {
    return uSEListTable ? uSEListTable->GetNode()->FindAllInChildren<UI_USEMonster_Item>(true)
                        : std::vector<Ref<UI_USEMonster_Item>>{};
}

void UI_USEMonster_HauntsPage::OnClickInfo() {
    PopHint(infoButton, {Format::GetTextData(ID_STR_Hint)}, kHintWidth);
}
