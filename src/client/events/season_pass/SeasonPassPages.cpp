/*
 * Draws the season pass's reward track, its list of challenges and its bank panel, reading levels,
 * points and collected flags from the pass window's singleton and the plugin facades. Both pages
 * go through ShowPage, which has the page rebuild its contents when it opens and parks it far away
 * when it closes. Their lists recycle child nodes: the wrap list's onFill reaches OnUpdateItem,
 * which hands one record to the component on the row. On the rewards page a tap either sends a
 * claim or pops a hint, depending on the flag that RefreshTrack left when it last drew that track.
 * The row components are attached when a list is first built, so that step has to precede any use
 * of its rows.
 */
#include "client/events/season_pass/SeasonPassPages.h"

#include <algorithm>
#include <ctime>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"
#include "client/events/UI_RazeruRera.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintItemObject.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/scrolling/WrapList.h"

REGISTER_COMPONENT(UI_GP_SeasonReward);
REGISTER_COMPONENT(UI_GP_SeasonReward_WC);
REGISTER_COMPONENT(UI_GP_SeasonChallenge);
REGISTER_COMPONENT(UI_GP_SeasonChallenge_WC);
REGISTER_COMPONENT(UI_GP_Bank);

namespace {

constexpr TextId kLocked{100006040}, kTaken{100004006}, kClaim{100004005}, kPointsOf{100002003},
    kYouReceived{100006018}, kOpens{211010051}, kDone{100006035}, kBankTitle{211011001}, kBankContent{211011002},
    kMost{211011003};
constexpr float kRepositionDelay = 0.1f, kRewardHintWidth = 300, kPointHintWidth = 450;
// A closed page is moved here and not deactivated, so its node stays active between openings.
constexpr Vec3 kOutOfView{10000, 10000, 10000};
constexpr int kClickSound = 1003, kCloseSound = 1006;
constexpr int kBankMaxima = 2050;

// The singleton can be null, so callers test the result before they read levels or points from it.
Ref<UI_RazeruRera> Window() {
    return UI_RazeruRera::instance;
}

// The range has to agree with the types in kQuestKinds. SetupWrapContet filters quests by this
// test, and a type let through without an entry there would leave its row undrawn.
bool IsSeasonQuest(int type) {
    return type >= 10 && type <= 13;
}

struct QuestKind {
    int type;
    TextId text;
    std::string_view sprite;
    Color tint;
};
// Looked up by type in UI_GP_SeasonChallenge_WC::Refresh, so the order of the entries does not
// matter, but a type must appear here to be drawn.
const std::array<QuestKind, 4> kQuestKinds{{
    {10, TextId{211010052}, "RazeruReraMission_Type04", Color::Bytes(255, 164, 0, 55)},
    {11, TextId{997000002}, "RazeruReraMission_Type01", Color::Bytes(255, 255, 255, 55)},
    {12, TextId{211010053}, "RazeruReraMission_Type02", Color::Bytes(255, 255, 255, 55)},
    {13, TextId{211010054}, "RazeruReraMission_Type03", Color::Bytes(255, 255, 255, 55)},
}};

// Opens the lines as a hint at the node's position. Without a window manager or hint window the
// call does nothing and the lines are dropped.
void PopHint(const Ref<Node>& at, std::vector<Ref<Node>> lines) {
    if (!PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    PopWindowManager::instance->hintWindow->PopUp(at->Position(), lines, ui::Pivot::Left, true);
}

}  // namespace

namespace season_pass_hint {

std::vector<Ref<Node>> Header() {
    return {HintLabelItem::Create(Format::GetTextData(kYouReceived), kRewardHintWidth)->GetNode()};
}

// Clones the shared hint part and fills the clone, so the loaded template stays unchanged for the
// next line. Returns null when the part cannot be loaded; callers then leave the line out.
Ref<Node> ItemLine(const ItemData& item, int count) {
    const Ref<Node> source = LoadPart("UI/Common/Hint/Item/HintItemObject");
    if (!source) return nullptr;
    const Ref<Node> line = source->Clone();
    const Ref<HintItemObject> object = line->GetOrAddComponent<HintItemObject>();
    object->SetUp();
    object->SetLabelColor(Color::Black());
    object->SetItemData(item, count);
    return line;
}

// Builds the header and one line per known item of the drop group. The equipment lists are
// received but not turned into lines.
std::vector<Ref<Node>> DropGroupLines(int dropGroup) {
    std::vector<Ref<Node>> lines = Header();
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(dropGroup, items, counts, equipment, equipmentCounts);
    for (size_t i = 0; i < items.size(); ++i) {
        // An id without item data is skipped, and an item beyond the end of the counts list is
        // shown as one piece.
        const Maybe<ItemData> item = SysPluginData::GetItemData(items[i]);
        if (!item) continue;
        if (const Ref<Node> line = ItemLine(*item, i < counts.size() ? counts[i] : 1)) lines.push_back(line);
    }
    return lines;
}

}  // namespace season_pass_hint

// Both pages

void UI_GP_SeasonPage::FindParts(std::string_view panelPath) {
    if (!m_Panel) m_Panel = Find<ui::ScrollView>(panelPath);
    if (!m_WrapScript && m_Panel) m_WrapScript = m_Panel->GetNode()->FindInChildren<ui::WrapList>();
}

// Acts on a change of state alone: asking for the state the page already has returns at once,
// without running OnOpened or restarting the delay.
void UI_GP_SeasonPage::ShowPage(bool bOpen) {
    if (bOpen == m_IsOpen) return;
    if (!GetNode()->IsActive()) GetNode()->SetActive(true);
    m_IsOpen = bOpen;
    if (!bOpen) {
        GetNode()->SetLocalPosition(kOutOfView);
        // The spring taken back drops the end of the scroll that the page was opened with.
        m_Scrolling.End();
        if (m_Panel) m_Panel->SpringTo({0, 0}, 10);
        return;
    }
    OnOpened();
    // OnOpened has filled the list by now, but a page that was parked stays out of view until
    // OnFixedStep has counted this delay down, so the rows are not seen while they settle.
    m_RepositionDelay = kRepositionDelay;
}

// A window closed mid-scroll stops the spring whose end would have ended the wait.
void UI_GP_SeasonPage::OnDisabled() {
    m_Scrolling.End();
}

// A one-shot countdown: the step that brings the delay to zero or below moves the page to its
// origin, and later steps return early until ShowPage sets the delay again.
void UI_GP_SeasonPage::OnFixedStep() {
    if (m_RepositionDelay <= 0) return;
    m_RepositionDelay -= Time::kFixedStep;
    if (m_RepositionDelay <= 0) GetNode()->SetLocalPosition({});
}

// The rewards page

void UI_GP_SeasonReward::OnOpened() {
    // Has to run first: it finds the panel and the wrap list used below, and it resets the scroll
    // position, which would undo a spring started earlier.
    RefreshUI();
    const Ref<UI_RazeruRera> window = Window();
    if (!window || window->m_CurLv == 0 || !m_Panel || !m_WrapScript) return;
    const int count = static_cast<int>(window->m_RewardDataList.size());
    const float size = m_WrapScript->itemSize;
    // The cast drops a column that is partly visible: a view 550 wide with columns of 100 counts
    // as 5.
    const int visible = static_cast<int>(m_Panel->ViewRect().width / size);
    const int limit = count - visible;
    // The column is counted from 1, hence the subtraction. With 30 columns of width 100 and 5
    // visible, the limit is 25: column 7 gives an offset of 600, and the spring goes to -610. When
    // the limit is below 1, as in a list that fits the view, the outer max keeps the offset at 0.
    const float offset = size * static_cast<float>(std::max(std::min(FirstColumnShown(*window), limit) - 1, 0));
    // Taps wait under the veil while the page scrolls to its column, and only then: a season not yet begun, at level
    // 0, opens where it stands.
    m_Scrolling.End();
    m_Scrolling.Start(true);
    m_Panel->SpringTo({-offset - 10, 0}, 10, {this, [this] { m_Scrolling.End(); }});
}

// The page opens on the first level whose reward waits to be collected, so that what the tab's badge counts shows;
// with none waiting, on the level reached. Counted from 1, as the levels are.
int UI_GP_SeasonReward::FirstColumnShown(const UI_RazeruRera& window) {
    const auto& rows = window.m_RewardDataList;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int level = rows[i].Level;
        // Stopping at the first level not reached relies on the rows being sorted by rising level.
        if (level < 1 || window.m_CurLv < static_cast<uint32_t>(level)) break;
        for (const bool paid : {false, true}) {
            // Without the paid pass its rewards cannot be collected, so they must not count as
            // waiting.
            if (paid && !window.HasGP()) continue;
            if (!SyspluginRazeruRera::IsRazeruReraReward(static_cast<uint8_t>(level), paid,
                                                         SyspluginRazeruRera::kLevelReward))
                return static_cast<int>(i) + 1;
        }
    }
    return static_cast<int>(window.m_CurLv);
}

void UI_GP_SeasonReward::RefreshUI() {
    FindParts("Center/Panel");
    const Ref<UI_RazeruRera> window = Window();
    if (!window || !m_WrapScript) return;
    const int count = static_cast<int>(window->m_RewardDataList.size());
    const Ref<Node> list = m_WrapScript->GetNode();
    // The callback, the index range and the column components are set up on the first refresh
    // alone; later refreshes reuse them.
    if (!std::exchange(m_ListBuilt, true)) {
        m_WrapScript->onFill = {this, [this](Ref<Node> row, int index, int real) { OnUpdateItem(row, index, real); }};
        m_WrapScript->minIndex = 0;
        m_WrapScript->maxIndex = std::max(count - 1, 0);
        for (const Ref<Node>& child : list->Children()) {
            child->GetOrAddComponent<UI_GP_SeasonReward_WC>()->Setup();
            child->SetActive(false);
        }
    }
    // The children were hidden when the list was built, so with fewer rewards than children the
    // surplus ones stay hidden.
    for (int i = 0; i < std::min(count, list->ChildCount()); ++i) list->ChildAt(i)->SetActive(true);
    m_WrapScript->Refresh();
    if (m_Panel) m_Panel->ResetPosition();
}

// Redraws the two tracks of the visible columns after a change such as a claim. Passing -1 makes
// each column keep the record it holds, and neither the scroll position nor the progress line is
// touched.
void UI_GP_SeasonReward::RefreshCurRewaid() {
    if (!m_WrapScript) return;
    for (const Ref<Node>& child : m_WrapScript->GetNode()->Children()) {
        if (!child->IsActive()) continue;
        if (const auto column = child->GetComponent<UI_GP_SeasonReward_WC>()) column->Refresh(-1);
    }
}

void UI_GP_SeasonReward::OnUpdateItem(const Ref<Node>& row, int, int realIndex) {
    const auto column = row->GetComponent<UI_GP_SeasonReward_WC>();
    if (column && m_WrapScript) column->Refresh(realIndex - m_WrapScript->minIndex);
}

// Columns are recycled, so an index scrolled out of view has no column and gives null. Inactive
// children are passed over because they may still carry the index they last showed.
Ref<UI_GP_SeasonReward_WC> UI_GP_SeasonReward::ColumnOf(int index) const {
    if (!m_WrapScript) return nullptr;
    for (const Ref<Node>& child : m_WrapScript->GetNode()->Children()) {
        const auto column = child->GetComponent<UI_GP_SeasonReward_WC>();
        if (child->IsActive() && column && column->CurListIdx == index) return column;
    }
    return nullptr;
}

// A column of the rewards page

void UI_GP_SeasonReward_WC::Setup() {
    // Both the list build and Refresh call this, and the guard keeps the listeners and the icon
    // from being set up twice.
    if (std::exchange(m_SetUp, true)) return;
    m_Wid_Point = Find("Wid_Point");
    m_Lbl_Point = Find<ui::Label>("Wid_Point/Lbl_Point");
    m_Sp_Left = Find<ui::Sprite>("Wid_Point/Sp_Left");
    m_Sp_Right = Find<ui::Sprite>("Wid_Point/Sp_Right");
    m_Sp_RightBG = Find<ui::Sprite>("Wid_Point/Sp_RightBG");
    if (m_Wid_Point) ui::Listen(m_Wid_Point).click = {this, [this](Ref<Node>) { OnPointClick(); }};
    for (const Track track : {kPaid, kFree}) {
        TrackParts& parts = m_Tracks[track];
        parts.background = Find(track == kPaid ? "Obj_RewardBg01" : "Obj_RewardBg02");
        if (!parts.background) continue;
        parts.lock = parts.background->Find("TypeLock");
        SetTextAt(parts.background, "TypeLock/LableLock", Format::GetTextData(kLocked));
        parts.taken = parts.background->Find("TypeReceived");
        SetTextAt(parts.background, "TypeReceived/LableLock", Format::GetTextData(kTaken));
        if (const Ref<Node> holder = parts.background->Find("Obj_Icon"))
            parts.icon = AddPart<UIItemIcon>(holder, UIItemIcon::kLargeTemplate);
        if (parts.icon) parts.icon->SetUp();
        parts.name = parts.background->Find<ui::Label>("Lbl_RewardContent");
        parts.claim = parts.background->Find<UniversalButton>("Wid_GetReward/UniversalButton");
        parts.claimHolder = parts.claim ? parts.claim->GetNode()->Parent() : nullptr;
        // The button and the background share one handler and both pass the background on, so a
        // hint opens at the same place whichever was tapped.
        const Ref<Node> tapped = parts.background;
        if (parts.claim) {
            parts.claim->SetUp(ButtonEnum::GREEN, {this, [this, track, tapped] { OnTrackTap(track, tapped); }});
            parts.claim->ShowText(Format::GetTextData(kClaim));
        }
        if (const Ref<Node> bg = parts.background->Find("Bg"))
            ui::Listen(bg).click = {this, [this, track, tapped](Ref<Node>) { OnTrackTap(track, tapped); }};
    }
}

void UI_GP_SeasonReward_WC::OnTrackTap(Track track, const Ref<Node>& tapped) {
    if (track == kPaid) {
        OnGetReward01Clck(tapped);
    } else {
        OnGetReward02Clck(tapped);
    }
}

// Gives the filled share of the two halves of the progress line around column i: the left half
// runs from midway after the previous level to this level's point, the right half from there to
// midway before the next. With targets 100, 200, 300 and a score of 275 at level 2, the share
// between the last two is 0.75: column 1 is {1, 1} and column 2 has 0.5 on its left. A right value
// of -1 means that there is no right half.
UI_GP_SeasonReward_WC::LineFill UI_GP_SeasonReward_WC::LineFillOf(int i, uint32_t score, uint32_t level,
                                                                  const std::vector<Designer_RazeruReraData>& rows) {
    const int n = static_cast<int>(rows.size());
    if (i < 0 || i >= n) return {};
    // The index is clamped, so asking for the target after the last row yields the last one again.
    const auto target = [&](int k) { return static_cast<double>(rows.at(std::clamp(k, 0, n - 1)).TargetScore); };
    // The stretch from T(k) to T(k+1); two levels of equal targets have no stretch between them, which counts as run.
    const auto share = [&](int k) {
        const double span = target(k + 1) - target(k);
        if (span <= 0) return score >= target(k + 1) ? 1.0 : 0.0;
        return (static_cast<double>(score) - target(k)) / span;
    };
    // The two halves split a stretch at its middle: a share of 0.25 fills the left column's half
    // to 0.5 and leaves the right column's half empty, while 0.75 fills the first half and puts
    // 0.5 in the second.
    const auto secondHalf = [&](int k) { return share(k) > 0.5 ? static_cast<float>(2 * (share(k) - 0.5)) : 0.0f; };
    const auto firstHalf = [&](int k) { return static_cast<float>(std::min(2 * share(k), 1.0)); };
    // A negative level is raised to 0 before the cast, since it would otherwise wrap to a huge
    // unsigned value and compare as unreached.
    const auto lv = static_cast<uint32_t>(std::max(rows[i].Level, 0));
    if (i == 0) {
        // Before the first level the left half measures the score from zero: 40 points of 100 give
        // 0.4. A target of 0 counts as full, which also avoids dividing by it.
        if (level == 0) return {target(0) > 0 ? static_cast<float>(std::min(score / target(0), 1.0)) : 1.0f, 0};
        return {1, n > 1 ? std::max(firstHalf(0), 0.0f) : 0};
    }
    // A single row has returned above, so n is at least 2 here and n - 2 is a valid index.
    if (i == n - 1) return {level >= lv ? 1.0f : std::min(secondHalf(n - 2), 1.0f), -1};
    // For columns further ahead the share is zero or negative, which secondHalf turns into an
    // empty half.
    if (level < lv) return {std::min(secondHalf(i - 1), 1.0f), 0};
    if (level == lv) return {1, std::max(firstHalf(i), 0.0f)};
    const float full = score >= target(i) ? 1.0f : 0.0f;
    return {full, full};
}

// An index of 0 or more loads that record and redraws the whole column; a negative one redraws the
// tracks from the record already held.
void UI_GP_SeasonReward_WC::Refresh(int index) {
    const Ref<UI_RazeruRera> window = Window();
    if (!window) return;
    Setup();
    if (index >= 0) {
        // A column past the end of the rewards is hidden and keeps its former index and record.
        if (index >= std::ssize(window->m_RewardDataList)) {
            GetNode()->SetActive(false);
            return;
        }
        CurListIdx = index;
        GP_Data = window->m_RewardDataList[index];
        SetTextIfPresent(m_Lbl_Point, Format::ValueFormat(GP_Data.TargetScore));
        const LineFill fill = LineFillOf(index, window->m_CurScore, window->m_CurLv, window->m_RewardDataList);
        if (m_Sp_Left) m_Sp_Left->SetFillAmount(fill.left);
        ShowIfPresent(m_Sp_Right, fill.right >= 0);
        ShowIfPresent(m_Sp_RightBG, fill.right >= 0);
        if (m_Sp_Right && fill.right >= 0) m_Sp_Right->SetFillAmount(fill.right);
    }
    if (CurListIdx < 0) return;
    RefreshTrack(kPaid);
    RefreshTrack(kFree);
}

// Leaves a track in one of four states: locked without the paid pass, level not reached,
// collected, or claimable. Only the last shows the claim button in place of the name and lets a
// tap send a request.
void UI_GP_SeasonReward_WC::RefreshTrack(Track track) {
    const Ref<UI_RazeruRera> window = Window();
    const TrackParts& parts = m_Tracks[track];
    const bool paid = track == kPaid;
    const int group = paid ? GP_Data.Reward_1 : GP_Data.Reward_2;
    const int nameId = paid ? GP_Data.Name_1 : GP_Data.Name_2;
    int type = 0, item = 0, value = 0;
    SyspluginRazeruRera::GetGP_RewardInfo(group, type, item, value);
    if (parts.icon) {
        parts.icon->SetItemData(SysPluginData::GetItemData(item));
        parts.icon->SetCount(SyspluginRazeruRera::IsNoItemCountData(type, value) ? value : -1);
    }
    bool claimable = false;
    const bool locked = paid && !(window && window->HasGP());
    ShowIfPresent(parts.lock, locked);
    if (locked) {
        ShowIfPresent(parts.taken, false);
    } else if (window && window->m_CurLv < static_cast<uint32_t>(std::max(GP_Data.Level, 0))) {
        ShowIfPresent(parts.taken, false);
    } else {
        // The level is passed as a uint8_t, so levels in the table have to stay at or below 255.
        const bool taken = SyspluginRazeruRera::IsRazeruReraReward(static_cast<uint8_t>(GP_Data.Level), paid,
                                                                   SyspluginRazeruRera::kLevelReward);
        ShowIfPresent(parts.taken, taken);
        claimable = !taken;
    }
    // This flag decides what the next tap does, so it must be refreshed whenever the pass, the
    // level or the collected state changes.
    bShowRewardText[track] = !claimable;
    // A name id from the table takes precedence; an id below 1 falls back to the item's own name.
    SetTextIfPresent(parts.name, claimable     ? std::string()
                                 : nameId >= 1 ? Format::GetTextData(TextId{nameId})
                                               : TableValueFormat::_TableValueFormat_ItemData_Name(item));
    ShowIfPresent(parts.claimHolder, claimable);
}

void UI_GP_SeasonReward_WC::OnPointClick() {
    const Ref<UI_RazeruRera> window = Window();
    if (!window || !m_Wid_Point) return;
    PopHint(m_Wid_Point,
            {HintLabelItem::Create(Format::Text(kPointsOf, window->m_CurScore, GP_Data.TargetScore), kPointHintWidth)
                 ->GetNode()});
}

// The flag covers a missing pass, an unreached level and a collected reward alike, and in those
// cases the tap explains the reward. Otherwise the column records itself on the window before the
// request goes out.
void UI_GP_SeasonReward_WC::OnGetReward01Clck(const Ref<Node>& tapped) {
    if (bShowRewardText[kPaid]) return ShowRewardInfo(tapped, GP_Data.Reward_1, true);
    if (Window()) Window()->m_WhichWC_GetReward = this;
    SentOrTold(SyspluginRazeruRera::RequestRewardRazeruRera(static_cast<uint8_t>(GP_Data.Level), true,
                                                            SyspluginRazeruRera::kLevelReward));
}

void UI_GP_SeasonReward_WC::OnGetReward02Clck(const Ref<Node>& tapped) {
    if (bShowRewardText[kFree]) return ShowRewardInfo(tapped, GP_Data.Reward_2, false);
    // A level that the points do not reach is never asked for.
    const Ref<UI_RazeruRera> window = Window();
    if (!window || window->m_CurLv < static_cast<uint32_t>(std::max(GP_Data.Level, 0))) return;
    window->m_WhichWC_GetReward = this;
    SentOrTold(SyspluginRazeruRera::RequestRewardRazeruRera(static_cast<uint8_t>(GP_Data.Level), false,
                                                            SyspluginRazeruRera::kLevelReward));
}

void UI_GP_SeasonReward_WC::ShowRewardInfo(const Ref<Node>& tapped, int dropGroup, bool paid) {
    int type = 0, itemId = 0, value = 0;
    SyspluginRazeruRera::GetGP_RewardInfo(dropGroup, type, itemId, value);
    // The id starts at 0, so a drop group that yields no item opens no hint.
    if (itemId < 1) return;
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemId);
    if (!item || item->m_ID < 1) return;
    std::vector<Ref<Node>> lines = season_pass_hint::Header();
    if (const Ref<Node> line =
            season_pass_hint::ItemLine(*item, SyspluginRazeruRera::IsNoItemCountData(type, value) ? value : 1)) {
        // The table's name replaces the one that ItemLine wrote, so the hint reads the same as the
        // column.
        const int nameId = paid ? GP_Data.Name_1 : GP_Data.Name_2;
        if (nameId > 0) SetTextAt(line, "Label", Format::GetTextData(TextId{nameId}));
        lines.push_back(line);
    }
    PopHint(tapped ? tapped : GetNode(), lines);
}

// The challenges page

void UI_GP_SeasonChallenge::OnOpened() {
    SetupWrapContet();
}

// Rebuilds the list in three groups: quests being counted, quests that open later, and finished
// ones. Each group is sorted on its own before joining, so the comparison cannot mix them.
// m_UnOpenQuestList is kept afterwards because GetUpOpenQuestStartTime searches it.
void UI_GP_SeasonChallenge::SetupWrapContet() {
    m_QuestDataList.clear();
    m_UnOpenQuestList.clear();
    m_CompuleteQuestDataList.clear();
    constexpr int kRoom = 100;
    int reported = 0;
    std::vector<int> ids = SyspluginQuest::GetRazeruReraQuest(reported, kRoom);
    // The first call reports how many quests there are. If it reports 130, more than the room of
    // 100, a second call asks for that many.
    if (reported > kRoom) ids = SyspluginQuest::GetRazeruReraQuest(reported, reported);
    for (const int id : ids) {
        if (id <= 0) continue;
        UI_QuestMgr::QuestContentData row{SyspluginQuest::GetQuestInfo(id), {}, 0};
        const Maybe<QuestData> data = SyspluginQuest::GetQuestData(id);
        if (!row.info || !data || !IsSeasonQuest(data->m_Type)) continue;
        row.data = *data;
        (row.info->GetState() == QuestInfo::STATE_COUNTING ? m_QuestDataList : m_CompuleteQuestDataList).push_back(row);
    }
    for (const int id : SyspluginRazeruRera::GetRazeruReraUnopenQuests()) {
        if (id <= 0) continue;
        const Maybe<QuestData> data = SyspluginQuest::GetQuestData(id);
        if (!data || !IsSeasonQuest(data->m_Type)) continue;
        m_UnOpenQuestList.push_back({SyspluginQuest::GetQuestInfo(id), *data, -1});
    }
    for (auto* list : {&m_QuestDataList, &m_UnOpenQuestList, &m_CompuleteQuestDataList})
        std::ranges::sort(*list, &UI_QuestMgr::QuestContentData::RazeruRera_Compare);
    m_QuestDataList.insert(m_QuestDataList.end(), m_UnOpenQuestList.begin(), m_UnOpenQuestList.end());
    m_QuestDataList.insert(m_QuestDataList.end(), m_CompuleteQuestDataList.begin(), m_CompuleteQuestDataList.end());
    const int count = static_cast<int>(m_QuestDataList.size());

    FindParts("Center/Scrollview");
    if (!m_WrapScript) return;
    const Ref<Node> list = m_WrapScript->GetNode();
    if (!std::exchange(m_ListBuilt, true)) {
        m_WrapScript->onFill = {this, [this](Ref<Node> row, int index, int real) { OnUpdateItem(row, index, real); }};
        // This list counts downwards from 0: 12 rows use the indices -11 to 0, and OnUpdateItem
        // negates them to get the place in m_QuestDataList. The max keeps the range valid for an
        // empty list.
        m_WrapScript->minIndex = 1 - std::max(count, 1);
        m_WrapScript->maxIndex = 0;
        for (const Ref<Node>& child : list->Children()) {
            child->GetOrAddComponent<UI_GP_SeasonChallenge_WC>()->Setup();
            child->SetActive(false);
        }
    }
    for (int i = 0; i < std::min(count, list->ChildCount()); ++i) list->ChildAt(i)->SetActive(true);
    m_WrapScript->Refresh();
    if (m_Panel) m_Panel->ResetPosition();
}

// Returns 0 for a quest that is not among those opening later, and the caller reads 0 as already
// open.
uint32_t UI_GP_SeasonChallenge::GetUpOpenQuestStartTime(int questID) const {
    const bool later = std::ranges::any_of(
        m_UnOpenQuestList, [questID](const UI_QuestMgr::QuestContentData& row) { return row.data.m_ID == questID; });
    if (!later) return 0;
    uint32_t begin = 0, end = 0;
    SyspluginRazeruRera::GetRazeruReraQuestSchedule(questID, begin, end);
    return begin;
}

void UI_GP_SeasonChallenge::OnUpdateItem(const Ref<Node>& row, int index, int realIndex) {
    // Undoes the negative numbering: real index -3 is the fourth entry. An index outside the list
    // is logged and its row hidden, so the list is not read past its end.
    const int at = -realIndex;
    if (at < 0 || at >= std::ssize(m_QuestDataList)) {
        engine::Log::Error("LogError:UI_GP_SeasonChallenge OnUpdateItem index = {}, realIndex = {}", index, realIndex);
        row->SetActive(false);
        return;
    }
    const uint32_t start = GetUpOpenQuestStartTime(m_QuestDataList[at].data.m_ID);
    if (const auto item = row->GetComponent<UI_GP_SeasonChallenge_WC>())
        item->Refresh(m_QuestDataList[at], start != 0, start);
}

// A row of the challenges page

void UI_GP_SeasonChallenge_WC::Setup() {
    m_Sp_BBG = Find<ui::Sprite>("SP_BBG");
    m_Sp_QuestKindBg = Find<ui::Sprite>("Sp_QuestKindBg");
    m_Lbl_QuestKind = Find<ui::Label>("Sp_QuestKindBg/Lbl_QuestKind");
    m_Lbl_Description = Find<ui::Label>("Lbl_Description");
    m_Lbl_Reward = Find<ui::Label>("Lbl_Reward");
    m_Slider = Find<ui::ProgressBar>("Progress");
    m_Lbl_Progress = Find<ui::Label>("Progress/Lbl_Progress");
    m_Btn_Gift = Find("Btn_Gift");
    if (m_Btn_Gift) ui::Listen(m_Btn_Gift).click = {this, [this](Ref<Node>) { OnClickInfo(); }};
}

// Formats the time in UTC, so the text does not depend on the device's time zone. tm_mon counts
// from 0, hence the 1 added: 86400 seconds give month 1, day 2, 00:00.
std::string UI_GP_SeasonChallenge_WC::StartTimeText(uint32_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    return Format::DayAndTime(parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min);
}

void UI_GP_SeasonChallenge_WC::Refresh(const UI_QuestMgr::QuestContentData& row, bool bIsUnOpenQuest,
                                       uint32_t QuestStartTime) {
    currData = row;
    const QuestData& data = row.data;
    const auto kind = std::ranges::find(kQuestKinds, data.m_Type, &QuestKind::type);
    // A type without an entry leaves the row's widgets as they were, though currData already holds
    // the new quest.
    if (kind == kQuestKinds.end()) return;
    SetTextIfPresent(m_Lbl_QuestKind, Format::GetTextData(kind->text));
    if (m_Sp_QuestKindBg) m_Sp_QuestKindBg->SetSprite(kind->sprite);
    if (m_Sp_BBG) m_Sp_BBG->SetColor(kind->tint);
    SetTextIfPresent(m_Lbl_Description,
                     Format::Text(TextId{data.m_NameID}, 0, Format::ValueFormat(data.m_ConditionValue1),
                                  Format::ValueFormat(data.m_ConditionValue2)));
    if (bIsUnOpenQuest) {
        if (m_Slider) m_Slider->SetValue(0);
        SetTextIfPresent(m_Lbl_Progress, Format::Text(kOpens, StartTimeText(QuestStartTime)));
    } else if (row.info && row.info->GetState() == QuestInfo::STATE_COUNTING) {
        const int goal = row.info->m_Goal;
        const int count = row.info->m_Count;
        // A goal of 0 or less shows a full bar and avoids the division. A count of 30 towards 50
        // gives 0.6; a count of 70 is capped, so the bar shows 1 and the text 50 of 50.
        if (m_Slider) m_Slider->SetValue(goal > 0 ? std::min(1.0f, static_cast<float>(count) / goal) : 1.0f);
        SetTextIfPresent(m_Lbl_Progress, Format::Text(kPointsOf, Format::ValueFormat(std::min(count, goal)),
                                                      Format::ValueFormat(goal)));
    } else {
        if (m_Slider) m_Slider->SetValue(1);
        SetTextIfPresent(m_Lbl_Progress, Format::GetTextData(kDone));
    }
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(data.m_Drop1, items, counts, equipment, equipmentCounts);
    // The row shows the count of the first item in the drop group; the hint behind the gift button
    // lists the items.
    SetTextIfPresent(m_Lbl_Reward, counts.empty() ? std::string() : std::to_string(counts.front()));
}

void UI_GP_SeasonChallenge_WC::OnClickInfo() {
    AudioManager::Instance().PlayAudio(kClickSound);
    if (currData.data.m_ID == 0 || !m_Btn_Gift) return;
    PopHint(m_Btn_Gift, season_pass_hint::DropGroupLines(currData.data.m_Drop1));
}

// The bank

UI_GP_Bank::Bar UI_GP_Bank::BarOf(int total, int reward) {
    if (total < reward) return {static_cast<float>(total) / static_cast<float>(reward), false};
    return {1, true};
}

void UI_GP_Bank::Setup() {
    SetTextAt(GetNode(), "Panel/SP_BG/Lbl_Title", Format::GetTextData(kBankTitle));
    SetTextAt(GetNode(), "Panel/SP_BG/Lbl_Content", Format::GetTextData(kBankContent));
    if (const Ref<Node> close = Find("Panel/SP_BG/Obj_Close/Btn"))
        ui::Listen(close).click = {this, [this](Ref<Node>) { OnClickClose(); }};
    for (int i = 0; i < std::ssize(kResources); ++i) {
        // Rows are numbered from 1 in the order of kResources, so reordering that array changes
        // which row shows which resource. A row absent from the panel is skipped.
        if (const Ref<Node> row = Find(Format::Fill("Panel/Sp_ResIcon{0:D2}", i + 1))) SetupResInfo(kResources[i], row);
    }
    GetNode()->SetActive(true);
    // Stacked over the pass, so that the back key closes the bank and leaves the pass open.
    UIManager::Instance().AddUI(GetNode(), {this, &UI_GP_Bank::OnClickClose});
}

// The maximum is read under the key kBankMaxima plus the resource type, so type 3 would read 2053.
// The bar turns from amber to red once the total reaches the reward count, while the text still
// shows the uncapped total.
void UI_GP_Bank::SetupResInfo(int resourceType, const Ref<Node>& row) {
    SetTextAt(row, "Lbl_ResMaximun",
              Format::GetTextData(kMost) +
                  Format::ValueFormat(SysPluginData::GetModulusValue(kBankMaxima + resourceType, 0)));
    const int total = SyspluginRazeruRera::GetRazeruReraBankTotalCount(resourceType);
    const int reward = SyspluginRazeruRera::GetRazeruReraBankRewardCount(resourceType);
    const Bar bar = BarOf(total, reward);
    if (const auto fill = row->Find<ui::Sprite>("Progress/Foreground"))
        fill->SetColor(bar.full ? Color::Bytes(232, 48, 48, 255) : Color::Bytes(254, 179, 12, 255));
    if (const auto progress = row->Find<ui::ProgressBar>("Progress")) progress->SetValue(bar.value);
    SetTextAt(row, "Progress/Lbl_Progress",
              Format::Fill("{0}/{1}", Format::ValueFormat(total), Format::ValueFormat(reward)));
}

// Serves both the close button and the back key. It takes the node off the UI stack, undoing the
// AddUI in Setup, before hiding it.
void UI_GP_Bank::OnClickClose() {
    AudioManager::Instance().PlayAudio(kCloseSound);
    UIManager::Instance().RemoveUI(GetNode(), false);
    GetNode()->SetActive(false);
}
