/*
 * Runs an event page that picks a day, then one of that day's member events, and lists that
 * event's quests as rows. EnterPage builds a dictionary of group, member and quests, and the two
 * tab handlers move a pair of indices into it that the table, the red points and GetQuestList
 * read. An accepted day tap ends in a mission tap, which redraws red points and rows. Rows look up
 * their quest's state themselves and reach the page through the static instance, as do the answers
 * to claims. Mission notifications refresh what is drawn without rebuilding it.
 */
#include "client/events/special/UI_SV_ActivityType11.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/events/ActivityMgr.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/events/activity/QuestTitle.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/pve/UI_QuestMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIHintItemIcon.h"
#include "client/ui/widgets/tabs/TabButton.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_SV_ActivityType11);
REGISTER_COMPONENT(UI_SV_ActivityType11_Content);

namespace {

constexpr TextId kFirstDay{211020003}, kOpensIn{211020011}, kPartsOf{100002003}, kCollect{100004005}, kTaken{100004006};
constexpr TextId kStillRuns{211020001}, kNothingDone{211020002}, kNoQuest{211000018}, kOver{211020009};
constexpr TextId kGo{100004003};
// RefreshContent offers the collect button in state 2 and the claimed mark in state 3, and
// RefreshDaysDone takes either as done. 53 is the one result that OnRespGetRewardActivity treats
// as a granted treasure.
constexpr int kResultReward = 53, kQuestReady = 2, kQuestComplete = 3;
constexpr std::string_view kHintItemIcon = "prefabs/Common/ItemIcon/HintItemIcon";

UI_QuestMgr::QuestContentData ContentOf(int quest) {
    return {SyspluginQuest::GetQuestInfo(quest),
            DataTableManager::GetQuestData(static_cast<uint32_t>(quest)).ToQuestData()};
}

}  // namespace

// Entering and leaving

void UI_SV_ActivityType11::EnterPage(const ActivityData& aData) {
    instance = this;
    CurActivityData = aData;
    // Fetched ahead of InitObj, which forces RefreshRemainTime, and that reads the treasure count
    // from this data.
    m_RedPointData = SysPluginActivity::GetGroupActivityRedPoint(aData.m_ID);
    // Opens on the latest open day: 3 days give index 2, while 9 are capped at 5 and give 4. With
    // 0 days the index is -1, which ChosenGroup turns into group 0, so the page shows no missions
    // and no rows.
    CurActiveDayTabIdx = static_cast<int>(std::min<unsigned>(CurActivityDays(), kDays)) - 1;
    GetNode()->SetActive(true);
    // The dictionary comes first because InitTable and RefreshRedPoint look quests up in it.
    // InitObj must have made the day tabs before SetupTabDailyAvailable, which needs all five.
    InitDic();
    InitObj();
    InitTable();
    InitRankReward();
    RefreshRedPoint();
    SetupTabDailyAvailable();
    // Runs after the days are marked, since a day still marked closed is refused. It also picks
    // mission 0, whatever the last visit left chosen.
    OnTabDayClick(CurActiveDayTabIdx);
    if (SysPlugin::instance && SysPlugin::instance->Quest)
        SysPlugin::instance->Quest->RegistMissionStateChangeNotify({this, &UI_SV_ActivityType11::OnMissionChange});
}

void UI_SV_ActivityType11::ExitPage() {
    // Takes off the same pair of object and method that EnterPage registered, so a hidden page no
    // longer hears mission changes.
    if (SysPlugin::instance && SysPlugin::instance->Quest)
        SysPlugin::instance->Quest->RemoveMissionStateChangeNotify({this, &UI_SV_ActivityType11::OnMissionChange});
    GetNode()->SetActive(false);
}

// Each positive number in the page's m_ConditionType is a group, its position being the day.
// Activities whose m_ActGroupID matches join the group, with their own positive m_ConditionType
// entries as quests. Members are keyed by id in an ordered map, so mission tab 0 is the lowest
// member id, whatever the order of the activity list.
void UI_SV_ActivityType11::InitDic() {
    m_QuestDic.clear();
    for (int group : CurActivityData->m_ConditionType) {
        if (group <= 0) continue;
        std::map<int, std::vector<int>> members;
        std::vector<int> order;
        for (const ActivityData& member : ActivityMgr::Instance().activityDataList) {
            if (member.m_ActGroupID != group) continue;
            std::vector<int>& quests = members[member.m_ID];
            for (int quest : member.m_ConditionType)
                if (quest > 0) quests.push_back(quest);
        }
        if (!members.empty()) m_QuestDic[group] = std::move(members);
    }
}

// Gives the group of the chosen day, or 0 for an index outside the array. InitDic skips numbers of
// 0 and below, so 0 never matches an entry and callers need just the one check against end.
int UI_SV_ActivityType11::ChosenGroup() const {
    const std::array<int, 20>& days = CurActivityData->m_ConditionType;
    return CurActiveDayTabIdx >= 0 && CurActiveDayTabIdx < std::ssize(days) ? days[CurActiveDayTabIdx] : 0;
}

// Returns null when the day has no group or the mission index is past its members. The pointer
// leads into m_QuestDic, so it must not be kept across InitDic, which clears the dictionary.
const std::vector<int>* UI_SV_ActivityType11::GetQuestList() const {
    const auto group = m_QuestDic.find(ChosenGroup());
    if (group == m_QuestDic.end() || CurActiveMissionTabIdx >= std::ssize(group->second)) return nullptr;
    return &std::next(group->second.begin(), CurActiveMissionTabIdx)->second;
}

// The top of the page

void UI_SV_ActivityType11::InitObj() {
    if (!std::exchange(m_Bound, true)) {
        if (const Ref<Node> info = Find("Upper/Btn_Info"))
            ui::Listen(info).click = {this, [this](Ref<Node> obj) { OnInfoClick(obj); }};
        if (const Ref<Node> treasure = Find("Upper/Wid_Treasure/Btn_Treasure"))
            ui::Listen(treasure).click = {this, [this](Ref<Node>) { OnTreasureClick(); }};
    }
    FindOnce(m_Lbl_Received, GetNode(), "Upper/Wid_Treasure/Lbl_Received");
    FindOnce(m_Table_Treasure, GetNode(), "Upper/Wid_Treasure/Table");
    FindOnce(m_Treasure_Light, GetNode(), "Upper/Treasure_Light");
    FindOnce(m_Sld_Progress, GetNode(), "Upper/Sld_Progress");
    FindOnce(m_Lbl_Progress, GetNode(), "Upper/Sld_Progress/Lbl_Progress");
    FindOnce(m_Lbl_ActivityRemainingTime, GetNode(), "Upper/Lbl_ActivityRemainingTime");
    SetTextIfPresent(m_Lbl_Received, "");
    ShowIfPresent(m_Treasure_Light, false);
    FillUpperBand();
    for (int i = 0; i < kDays; ++i) {
        Ref<UI_SV_Activity_Tab>& tab = m_Tab_DayAy.at(i);
        if (!tab)
            tab = Child(Format::Fill("Obj_DayToggle/Grid/Tab{0:D2}", i + 1))->GetOrAddComponent<UI_SV_Activity_Tab>();
        tab->Setup(i);
        tab->RegisterOnTabClick({this, &UI_SV_ActivityType11::OnTabDayClick});
        tab->SetContentLabel(Format::GetTextData(TextId{kFirstDay + i}));
    }
    for (int i = 0; i < kMissions; ++i) {
        Ref<TabButton>& tab = m_Tab_MissionAy.at(i);
        if (!tab) tab = Child<TabButton>(Format::Fill("Obj_MissionToggle/Obj_Tab{0:D2}/TabButton_02", i + 1));
        tab->SetUp();
        tab->SetIndex(i);
        tab->RegisterOnClick({this, &UI_SV_ActivityType11::OnTabMissionClick});
        tab->SetHint_Lbl("");
        tab->SetRedPointEnabled(false);
        tab->HideSelectAnim();
    }
    FindOnce(m_Scrollview, GetNode(), "Center/Scrollview");
    FindOnce(m_Table, GetNode(), "Center/Scrollview/Table");
    FindOnce(m_OriginalObj, GetNode(), "Center/DayItem");
    ShowIfPresent(m_OriginalObj, false);
    // Both need the labels found above. The forced call skips the half-second wait, which could
    // otherwise leave the text just cleared empty for a moment on a quick return to the page.
    RefreshProgress();
    RefreshRemainTime(true);
}

void UI_SV_ActivityType11::InitRankReward() {
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(CurActivityData->m_DropGroupID.at(0), items, counts, equipment,
                                                 equipmentCounts);
    if (items.empty() || !m_Table_Treasure) return;
    if (!m_TreasureTemplate) {
        m_TreasureTemplate = Find("Upper/Wid_Treasure/RewardItem");
        if (!m_TreasureTemplate) return;
        // The table's scale is moved onto the icon, and table and template go to 1, so the scale
        // is not applied twice. This is done while the template is still unset; a second read
        // would find the 1 written here.
        const float scale = m_Table_Treasure->LocalScale().x;
        m_Table_Treasure->SetLocalScale(1);
        m_TreasureTemplate->SetLocalScale(1);
        if (const Ref<Node> source = LoadPart(kHintItemIcon))
            PlaceUnder(source->Clone(m_TreasureTemplate), nullptr, scale);
        m_TreasureTemplate->SetActive(false);
    }
    const int shown = std::min<int>(std::ssize(items), kTreasureIcons);
    while (std::ssize(m_Table_Treasure->Children()) < shown)
        PlaceUnder(m_TreasureTemplate->Clone(m_Table_Treasure), nullptr);
    const std::vector<Ref<Node>> children = m_Table_Treasure->Children();
    for (int k = 0; k < std::ssize(children); ++k) {
        children[k]->SetActive(k < shown);
        if (k >= shown) continue;
        if (const Ref<UIHintItemIcon> icon = children[k]->FindInChildren<UIHintItemIcon>(true)) {
            icon->SetUpItemIconSmall();
            icon->SetItemID(items[k], -1);
        }
    }
    if (const Ref<ui::Table> layout = m_Table_Treasure->GetComponent<ui::Table>()) layout->Reposition();
}

// Marks which days can be opened; all stay closed when there is no schedule or the event has not
// begun. With 3 days, indices 0 to 2 open and 3 and 4 stay closed.
void UI_SV_ActivityType11::SetupTabDailyAvailable() {
    m_TabDayAvailableAy.fill(false);
    const Maybe<ScheduleUnit> schedule = SysPluginActivity::GetAllSchedule(CurActivityData->m_ScheduleDataID);
    if (!schedule || SysPlugin::GetServerTime() < schedule->beginTime) return;
    const unsigned days = CurActivityDays();
    for (int i = 0; i < kDays; ++i) {
        m_TabDayAvailableAy.at(i) = static_cast<unsigned>(i) < days;
        // A day still to come takes a tap too, to say when it opens.
        m_Tab_DayAy.at(i)->SetBoxColliderEnabled(true);
    }
    RefreshDaysDone();
}

// A tick reads as a day's work done: it stands on an open day whose every task is done, not on one merely open.
void UI_SV_ActivityType11::RefreshDaysDone() {
    const std::array<int, 20>& groups = CurActivityData->m_ConditionType;
    for (int i = 0; i < kDays; ++i) {
        const auto group = m_QuestDic.find(i < std::ssize(groups) ? groups[i] : 0);
        bool done = m_TabDayAvailableAy.at(i) && group != m_QuestDic.end();
        if (done)
            for (const auto& [member, quests] : group->second)
                for (const int quest : quests) {
                    const Maybe<QuestInfo> info = SyspluginQuest::GetQuestInfo(quest);
                    // A quest without a record counts as unfinished, while a reward still to be
                    // collected counts as done. Once done is false it stays false, so one
                    // unfinished quest decides the day.
                    done = done && info && (info->GetState() == kQuestReady || info->GetState() == kQuestComplete);
                }
        m_Tab_DayAy.at(i)->SetCheckStatusEnabled(done);
    }
}

// The counts are cast before the division, as whole numbers would give 0 until the last part is
// done: 2 of 5 sets the bar to 0.4.
void UI_SV_ActivityType11::RefreshProgress() {
    const int complete = SysPluginActivity::GetGroupActivityCompleteCount(CurActivityData->m_ID);
    const int total = SysPluginActivity::GetGroupActivityTotalCount(CurActivityData->m_ID);
    // A group without parts shows an empty bar.
    if (m_Sld_Progress)
        m_Sld_Progress->SetValue(total > 0 ? static_cast<float>(complete) / static_cast<float>(total) : 0.f);
    SetTextIfPresent(m_Lbl_Progress, Format::Text(kPartsOf, complete, total));
}

// Tabs

void UI_SV_ActivityType11::OnTabDayClick(int BtnIdx) {
    engine::Log::Debug("OnTabDayClick = {}", BtnIdx);
    // The next day may have opened while the page stood open: the tabs are drawn anew before a day is refused.
    if (BtnIdx >= 0 && BtnIdx < kDays && !m_TabDayAvailableAy.at(BtnIdx)) SetupTabDailyAvailable();
    // A closed day leaves the chosen day and the rows as they were. The message needs seconds left
    // to count; with 0 left the tap is dropped silently. Index -1, from a page with no days yet,
    // passes both range tests and goes on to show an empty list.
    if (BtnIdx >= 0 && BtnIdx < kDays && !m_TabDayAvailableAy.at(BtnIdx)) {
        if (const uint32_t left = SecondsUntilDay(BtnIdx); left > 0)
            Msg::Show(Format::Text(kOpensIn, Format::SecondsFormat_WithString(static_cast<int>(left))));
        return;
    }
    CurActiveDayTabIdx = BtnIdx;
    for (const Ref<UI_SV_Activity_Tab>& tab : m_Tab_DayAy)
        if (tab) tab->SwitchPickStatus(tab->CurTabIdx == BtnIdx);
    // The mission index belongs to the previous day and may be past this day's members, so it
    // restarts at 0. This call also redraws the red points and rows.
    OnTabMissionClick(0);
}

void UI_SV_ActivityType11::OnTabMissionClick(int BtnIdx) {
    engine::Log::Debug("OnTabMissionClick = {}", BtnIdx);
    CurActiveMissionTabIdx = BtnIdx;
    RefreshRedPoint();
    InitTable();
    for (int i = 0; i < kMissions; ++i) {
        if (!m_Tab_MissionAy.at(i)) continue;
        i == BtnIdx ? m_Tab_MissionAy.at(i)->ShowSelectAnim() : m_Tab_MissionAy.at(i)->HideSelectAnim();
    }
}

// A part claimed or the treasure taken changes the counts on the window's event tabs too.
void UI_SV_ActivityType11::RefreshAllRedPoints() {
    if (UI_SV_Activity::instance) UI_SV_Activity::instance->RefreshAllTabRedPoint();
    RefreshRedPoint();
}

// Fetches the counts anew and spreads them over the day and mission tabs, naming and hiding the
// mission tabs on the way. Without red point data it stops early, and the tabs keep their earlier
// titles and visibility.
void UI_SV_ActivityType11::RefreshRedPoint() {
    if (!CurActivityData) return;
    m_RedPointData = SysPluginActivity::GetGroupActivityRedPoint(CurActivityData->m_ID);
    if (!m_RedPointData) return;
    for (int i = 0; i < std::min<int>(kDays, std::ssize(m_RedPointData->DayRewardCount)); ++i)
        if (m_Tab_DayAy.at(i)) m_Tab_DayAy.at(i)->SetRedPointEnabled(m_RedPointData->DayRewardCount.at(i) > 0);
    const auto group = m_QuestDic.find(ChosenGroup());
    int i = 0;
    if (group != m_QuestDic.end()) {
        for (const auto& [member, quests] : group->second) {
            if (i >= kMissions) break;
            // Quest reward counts lie in one flat list, three places per day, as many as
            // kMissions. Mission 1 of day 2, both counted from 0, is at 1 + 3 * 2 = 7.
            const int slot = i + 3 * CurActiveDayTabIdx;
            const bool ready =
                slot < std::ssize(m_RedPointData->QuestRewardCount) && m_RedPointData->QuestRewardCount.at(slot) > 0;
            if (const Ref<TabButton>& tab = m_Tab_MissionAy.at(i)) {
                tab->SetRedPointEnabled(ready);
                const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(member);
                tab->SetTitle(data ? data->ActivityName() : "", "");
            }
            ++i;
        }
    }
    // A day with fewer parts than tabs leaves out the tabs that would open nothing.
    for (int k = 0; k < kMissions; ++k) {
        // The parent is the Obj_Tab node around the button, so the whole place disappears and not
        // just the button. With 2 members, tabs 0 and 1 show and tab 2 hides.
        if (const Ref<TabButton>& tab = m_Tab_MissionAy.at(k)) tab->GetNode()->Parent()->SetActive(k < i);
    }
}

// Rows

void UI_SV_ActivityType11::SortQuests(std::vector<int>& quests) {
    // Missing records compare as later than known ones and as equal to each other, since the first
    // test answers false for two of them. That keeps the ordering consistent, and the stable sort
    // leaves them in their listed order.
    std::ranges::stable_sort(quests, [](int a, int b) {
        const UI_QuestMgr::QuestContentData first = ContentOf(a), second = ContentOf(b);
        if (!first.info) {
            engine::Log::Warning("Quest Info is null. ID = {}", a);
            return false;
        }
        if (!second.info) {
            engine::Log::Warning("Quest Info is null. ID = {}", b);
            return true;
        }
        return first.CompareTo(second) < 0;
    });
}

// Fills the rows of the chosen mission. The rows are a pool that grows but does not shrink: after
// a mission of 6 quests, one of 4 reuses rows 0 to 3 and leaves 4 and 5 hidden.
void UI_SV_ActivityType11::InitTable() {
    if (!m_Table || !m_OriginalObj) return;
    // Hidden before the early return below, so a day without a group shows an empty list and not
    // the rows of the day before it.
    for (const Ref<Node>& row : m_Table->GetNode()->Children()) row->SetActive(false);
    const auto group = m_QuestDic.find(ChosenGroup());
    if (group == m_QuestDic.end() || CurActiveMissionTabIdx >= std::ssize(group->second)) return;
    std::vector<int>& quests = std::next(group->second.begin(), CurActiveMissionTabIdx)->second;
    // Sorts the list inside m_QuestDic itself, so GetQuestList gives the same order as the rows.
    SortQuests(quests);
    while (std::ssize(m_Table->GetNode()->Children()) < std::ssize(quests))
        PlaceUnder(m_OriginalObj->Clone(m_Table->GetNode()), nullptr);
    const std::vector<Ref<Node>> rows = m_Table->GetNode()->Children();
    for (int k = 0; k < std::ssize(quests); ++k) {
        rows[k]->SetActive(true);
        rows[k]->GetOrAddComponent<UI_SV_ActivityType11_Content>()->Setup(quests[k]);
    }
    m_Table->Reposition();
    if (m_Scrollview) m_Scrollview->ResetPosition();
}

// The progress counts claimed parts, so it follows the missions too.
void UI_SV_ActivityType11::OnMissionChange() {
    RefreshAllRedPoints();
    if (CurActivityData) RefreshProgress();
    if (CurActivityData) RefreshDaysDone();
    if (!m_Table) return;
    // Rows are refreshed where they stand, with no new sort, so a quest just finished or claimed
    // keeps its place until InitTable next runs.
    for (const Ref<Node>& row : m_Table->GetNode()->Children())
        if (const Ref<UI_SV_ActivityType11_Content> content = row->GetComponent<UI_SV_ActivityType11_Content>())
            content->RefreshContent();
}

// Time and the treasure

bool UI_SV_ActivityType11::IsInGetTreasuerRewardPeriod() const {
    if (!CurActivityData) return false;
    const Maybe<ScheduleUnit> schedule = SysPluginActivity::GetAllSchedule(CurActivityData->m_ScheduleDataID);
    const uint32_t now = SysPlugin::GetServerTime();
    // True from the end of the event to its termination, both moments included: with an end at
    // 1000 and a termination at 2000, 1000 and 2000 count and 2001 does not.
    return schedule && now >= schedule->endTime && now <= schedule->TerminateTime;
}

void UI_SV_ActivityType11::OnFixedStep() {
    RefreshRemainTime(false);
}

// Updates the remaining time, and the treasure's light and text by the event's state. Calls within
// half a second of the last update do nothing unless forced, so the fixed step may call it freely;
// a forced call restarts that wait too.
void UI_SV_ActivityType11::RefreshRemainTime(bool bForce) {
    if (!CurActivityData) return;
    const auto now = static_cast<float>(engine::Time::Now());
    if (!bForce && now - LastRefreshRemainTime < 0.5f) return;
    LastRefreshRemainTime = now;
    const int id = CurActivityData->m_ID;
    const EventTimeStateType state = ActivityState();
    if (state == EventTimeStateType::END) {
        if (!UI_SV_Activity::GetActivityTimeStr(id, SV_EventTimeType::GetRewardEndTime).empty()) {
            const int treasures = m_RedPointData ? m_RedPointData->TresureCount : 0;
            ShowIfPresent(m_Treasure_Light, treasures >= 1);
            if (treasures >= 1) {
                SetTextIfPresent(m_Lbl_Received, Format::GetTextData(kCollect));
            } else {
                // With no treasure waiting, one finished part means it was taken already; with
                // none finished there was nothing to take, so the text stays empty.
                const bool done = SysPluginActivity::GetGroupActivityCompleteCount(id) >= 1;
                SetTextIfPresent(m_Lbl_Received, done ? Format::GetTextData(kTaken) : std::string());
            }
        }
    } else if (state == EventTimeStateType::PREPARE || state == EventTimeStateType::ANNOUNCE) {
        const SV_EventTimeType kind =
            state == EventTimeStateType::PREPARE ? SV_EventTimeType::RemainTime : SV_EventTimeType::BeginTime;
        if (!UI_SV_Activity::GetActivityTimeStr(id, kind).empty()) {
            ShowIfPresent(m_Treasure_Light, false);
            SetTextIfPresent(m_Lbl_Received, "");
        }
    }
    SetTextIfPresent(m_Lbl_ActivityRemainingTime, ActivityRemainTimeStr());
}

// Refuses in turn: while time remains, when no part is done and, without a message, when no
// treasure is waiting, which covers one already taken.
void UI_SV_ActivityType11::OnTreasureClick() {
    const int id = CurActivityData->m_ID;
    if (!UI_SV_Activity::GetActivityTimeStr(id, SV_EventTimeType::RemainTime).empty()) return Msg::Show(kStillRuns);
    if (SysPluginActivity::GetGroupActivityCompleteCount(id) < 1) return Msg::Show(kNothingDone);
    if (!m_RedPointData || m_RedPointData->TresureCount <= 0) return;
    SentOrTold(SysPluginActivity::RewardActivity(id, 0, CoreCallback<&UI_SV_ActivityType11::OnRespGetRewardActivity>));
}

void UI_SV_ActivityType11::OnRespGetRewardActivity(int result, int dropID) {
    if (result != kResultReward) return SysPlugin::ShowResultCode(result);
    RewardMgr::ShowDrop(dropID);
    if (instance) {
        // The red points go first, as they fetch the new treasure count that RefreshRemainTime
        // turns into light and text. Forcing that call makes the change show at once.
        instance->RefreshAllRedPoints();
        instance->RefreshRemainTime(true);
    }
}

// A quest's row

void UI_SV_ActivityType11_Content::Setup(int aQuestID) {
    CurQuestID = aQuestID;
    FindOnce(m_Lbl_Title, GetNode(), "Lbl_Title");
    FindOnce(m_Lbl_Counter, GetNode(), "Lbl_Counter");
    FindOnce(m_Lbl_Status, GetNode(), "Lbl_Status");
    FindOnce(m_Claim, GetNode(), "Claim");
    SetTextAt(GetNode(), "Claim/Lbl_Claim", Format::GetTextData(kTaken));
    if (!m_Btn) {
        m_Btn = Find<UniversalButton>("Wid_Btn/UniversalButton");
        if (m_Btn) m_Btn->SetUp();
    }
    // Starts the wait after which OnFixedStep draws the drops. A new Setup restarts it, so a row
    // switched quickly between quests draws the last one's drops.
    WaitToSetupReward = 0.1f;
    RefreshContent();
}

void UI_SV_ActivityType11_Content::OnFixedStep() {
    if (WaitToSetupReward <= 0) return;
    WaitToSetupReward -= engine::Time::kFixedStep;
    if (WaitToSetupReward > 0) return;
    const QuestData row = DataTableManager::GetQuestData(static_cast<uint32_t>(CurQuestID)).ToQuestData();
    UI_SV_ActivityTypeBase::ShowDropStrip(GetNode(), m_RewardTemplate, row.m_Drop1);
}

void UI_SV_ActivityType11_Content::RefreshContent() {
    const UI_QuestMgr::QuestContentData content = ContentOf(CurQuestID);
    const QuestData& row = content.data;
    SetTextIfPresent(m_Lbl_Title, QuestTitle(row));
    const Ref<Node> holder = m_Btn ? m_Btn->GetNode()->Parent() : nullptr;
    if (!content.info) {
        SetTextIfPresent(m_Lbl_Counter, "");
        ShowIfPresent(holder, false);
        ShowIfPresent(m_Claim, false);
        SetTextIfPresent(m_Lbl_Status, Format::GetTextData(kNoQuest));
        return;
    }
    // The goal in the player's record wins over the table's, which stands in when the record has
    // none. The count is capped at the goal: 12 of 10 reads as 10 of 10.
    const int goal = content.info->m_Goal > 0 ? content.info->m_Goal : row.m_ConditionValue1;
    SetTextIfPresent(m_Lbl_Counter, Format::Text(kPartsOf, Format::ValueFormat(std::min(content.info->m_Count, goal)),
                                                 Format::ValueFormat(goal)));
    SetTextIfPresent(m_Lbl_Status, "");
    const int state = content.info->m_State;
    ShowIfPresent(m_Claim, state == kQuestComplete);
    // The order matters: a ready quest is caught before the treasure period is tested, so its
    // reward can still be collected then. Unfinished quests lose their go button in that period.
    if (state == kQuestComplete) {
        SetTextIfPresent(m_Lbl_Counter, "");
        ShowIfPresent(holder, false);
    } else if (state == kQuestReady) {
        ShowIfPresent(holder, true);
        if (m_Btn) {
            m_Btn->SetStatus(ButtonEnum::YELLOW);
            m_Btn->ShowText(Format::GetTextData(kCollect));
            m_Btn->OnClickBtn = {this, &UI_SV_ActivityType11_Content::OnClickGetReward};
        }
    } else if (UI_SV_ActivityType11::instance && UI_SV_ActivityType11::instance->IsInGetTreasuerRewardPeriod()) {
        ShowIfPresent(holder, false);
        SetTextIfPresent(m_Lbl_Status, Format::GetTextData(kOver));
    } else {
        ShowIfPresent(holder, true);
        if (m_Btn) {
            m_Btn->SetStatus(ButtonEnum::BLUE);
            m_Btn->ShowText(Format::GetTextData(kGo));
            m_Btn->OnClickBtn = {this, &UI_SV_ActivityType11_Content::OnGoToBtnClick};
        }
    }
}

void UI_SV_ActivityType11_Content::OnGoToBtnClick() {
    const QuestData row = DataTableManager::GetQuestData(static_cast<uint32_t>(CurQuestID)).ToQuestData();
    if (FlowMgr::instance) FlowMgr::instance->QuestGotoFunc(row.m_GotoType, row.m_GotoRef);
}

void UI_SV_ActivityType11_Content::OnClickGetReward() {
    if (SysPlugin::instance && SysPlugin::instance->Quest)
        SentOrTold(SysPlugin::instance->Quest->QuestReward(
            CurQuestID, SyspluginQuest::RewardCallback(&UI_SV_ActivityType11_Content::OnRespQuestReward)));
}

// The gained list holds item and count in turn: 101, 5, 202, 1 gives items 101 and 202 with counts
// 5 and 1. A last item without a count is dropped. An empty list ends here, with no window and no
// refresh.
void UI_SV_ActivityType11_Content::OnRespQuestReward(int, std::span<const int> gained) {
    if (gained.empty()) return;
    std::vector<int> items, counts;
    for (size_t at = 0; at + 1 < gained.size(); at += 2) {
        items.push_back(gained[at]);
        counts.push_back(gained[at + 1]);
    }
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward)
        PopWindowManager::instance->ui_GetReward->GetReWard(items, counts);
    if (UI_SV_ActivityType11::instance) UI_SV_ActivityType11::instance->OnMissionChange();
}
