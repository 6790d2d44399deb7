/*
 * Holds what the activity pages share: time texts, the top part of a page, strips of reward icons
 * and the count of score rewards ready to take. The time methods fall back to an empty or default
 * value without CurActivityData, whereas FillPosterTop and FillUpperBand read it unchecked and
 * must run after it is set. ShowDropStrip and ReadyScoreRewards work from their arguments and
 * leave the stored activity alone.
 */
#include "client/events/special/UI_SV_ActivityTypeBase.h"

#include <algorithm>
#include <cmath>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/ActivityMgr.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIHintItemIcon.h"
#include "platform/base/Checked.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

namespace {

constexpr TextId kEndsIn{211000017}, kRemains{100000014}, kBeginsIn{211000016};
constexpr int kActivityDayConstant = 1822;
constexpr float kRefreshEvery = 0.5f;
constexpr std::string_view kHintItemIcon = "prefabs/Common/ItemIcon/HintItemIcon";

}  // namespace

EventTimeStateType UI_SV_ActivityTypeBase::ActivityState() const {
    if (!CurActivityData) return EventTimeStateType::NULL_;
    EventTimeCtrl ctrl;
    return ctrl.ServerCheckEventTimeStateType(CurActivityData->m_ID);
}

std::string UI_SV_ActivityTypeBase::ActivityRemainTimeStr() const {
    if (!CurActivityData) return {};
    TextId prefix{0};
    SV_EventTimeType kind = SV_EventTimeType::None;
    // The state picks the caption together with the kind of time asked for, so the two must stay
    // paired. In the END state the time is that of the reward's end; a state not listed gives an
    // empty text.
    switch (ActivityState()) {
        case EventTimeStateType::END: prefix = kEndsIn, kind = SV_EventTimeType::GetRewardEndTime; break;
        case EventTimeStateType::PREPARE: prefix = kRemains, kind = SV_EventTimeType::RemainTime; break;
        case EventTimeStateType::ANNOUNCE: prefix = kBeginsIn, kind = SV_EventTimeType::BeginTime; break;
        default: return {};
    }
    const std::string time = UI_SV_Activity::GetActivityTimeStr(CurActivityData->m_ID, kind);
    // Without a time the caption is dropped too, so a label never shows a caption on its own.
    return time.empty() ? std::string() : Format::GetTextData(prefix) + time;
}

unsigned UI_SV_ActivityTypeBase::CurActivityDays() const {
    return CurActivityData ? ActivityMgr::DaysBegun(*CurActivityData) : 1;
}

uint32_t UI_SV_ActivityTypeBase::SecondsUntilDay(int dayIndex) const {
    if (!CurActivityData || dayIndex < 0) return 0;
    const Maybe<ScheduleUnit> schedule = SysPluginActivity::GetAllSchedule(CurActivityData->m_ScheduleDataID);
    const float dayLength = SysPluginData::GetModulusValue(kActivityDayConstant);
    // The result 0 therefore has two meanings: the day has begun, or its start cannot be worked
    // out.
    if (!schedule || dayLength <= 0) return 0;
    // Day 0 begins with the schedule itself. With a begin time of 1000000, a day length of 86400
    // and index 2, the day begins at 1172800; at 1172700.5 the remaining 99.5 is rounded up to
    // 100, so 0 is not returned before the day starts. The sum is made in double because a float
    // cannot hold every whole number of that size once it passes 16777216.
    const double begins = schedule->beginTime + static_cast<double>(dayLength) * dayIndex;
    const double now = SysPlugin::GetServerTime();
    return begins > now ? static_cast<uint32_t>(std::ceil(begins - now)) : 0;
}

void UI_SV_ActivityTypeBase::OnInfoClick(Ref<Node>) {
    if (CurActivityData && PopWindowManager::instance)
        PopWindowManager::instance->SetActivityIntegralScoreWindow(CurActivityData->m_ID);
}

// The returned label is for the caller to keep and refresh. It may be null, which SetTextIfPresent
// in the callers allows for.
Ref<ui::Label> UI_SV_ActivityTypeBase::FillPosterTop() {
    const ActivityData& data = *CurActivityData;
    SetTextAt(GetNode(), "Upper/Lbl_ActivityName", data.ActivityName());
    SetTextAt(GetNode(), "Upper/Lbl_ActivityPeriod",
              UI_SV_Activity::GetActivityTimeStr(data.m_ID, SV_EventTimeType::Period));
    SetTextAt(GetNode(), "Lbl_Title", Format::GetTextData(TextId{data.m_SloganID}));
    SetBanner(Find("BgImg"), data.m_IconName);
    if (const Ref<Node> info = Find("Upper/Btn_Info"))
        ui::Listen(info).click = {this, [this](Ref<Node> obj) { OnInfoClick(obj); }};
    return Find<ui::Label>("Upper/Lbl_ActivityRemainingTime");
}

Ref<ui::Label> UI_SV_ActivityTypeBase::FillUpperBand() {
    const ActivityData& data = *CurActivityData;
    SetTextAt(GetNode(), "Upper/Lbl_ActivityName", data.ActivityName());
    SetTextAt(GetNode(), "Upper/Lbl_ActivityPeriod",
              UI_SV_Activity::GetActivityTimeStr(data.m_ID, SV_EventTimeType::Period));
    SetBanner(Find("Upper/Tex_Banner"), data.m_IconName);
    return Find<ui::Label>("Upper/Lbl_ActivityRemainingTime");
}

void UI_SV_ActivityTypeBase::RefreshRemainTime(bool bForce, const Ref<ui::Label>& label) {
    if (!CurActivityData) return;
    const auto now = static_cast<float>(engine::Time::Now());
    // One time stamp serves whichever label is passed. After a write at 10.0 a call at 10.3 does
    // nothing and one at 10.5 writes again; a forced call writes at once and restarts the
    // interval.
    if (!bForce && now - LastRefreshRemainTime < kRefreshEvery) return;
    LastRefreshRemainTime = now;
    SetTextIfPresent(label, ActivityRemainTimeStr());
}

void UI_SV_ActivityTypeBase::ShowDropStrip(const Ref<Node>& row, Ref<Node>& rewardTemplate, int dropGroupID,
                                           int maxItems, bool counts) {
    // The caller keeps rewardTemplate between calls: the first call finds and prepares it, later
    // ones only clone it.
    if (!rewardTemplate) {
        rewardTemplate = row->Find("Icon/RewardItem");
        if (!rewardTemplate) return;
        // Read before the frame is reset to 1 below, as the icon placed inside takes over this
        // scale.
        const float scale = rewardTemplate->LocalScale().x;
        if (const Ref<Node> icon = LoadPart(kHintItemIcon)) PlaceUnder(icon->Clone(rewardTemplate), nullptr, scale);
        rewardTemplate->SetLocalScale(1);
        rewardTemplate->SetActive(false);
    }
    const Ref<ui::Table> table = row->Find<ui::Table>("Icon/Table");
    if (!table) return;
    std::vector<int> items, amounts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(dropGroupID, items, amounts, equipment, equipmentCounts);
    const int shown = std::min<int>(std::ssize(items), maxItems);
    // Entries are added but not removed. Strips of 2, 4 and then 1 item leave 2, 4 and 4 children,
    // and the loop below hides those beyond the number shown.
    while (engine::Count(table->GetNode()->Children()) < shown)
        PlaceUnder(rewardTemplate->Clone(table->GetNode()), nullptr);
    const std::vector<Ref<Node>> children = table->GetNode()->Children();
    for (int i = 0; i < std::ssize(children); ++i) {
        children[i]->SetActive(i < shown);
        if (i >= shown) continue;
        const Ref<UIHintItemIcon> icon = children[i]->FindInChildren<UIHintItemIcon>(true);
        if (!icon) continue;
        icon->SetUpItemIconSmall();
        // The amounts can be shorter than the items; an entry without one gets -1, the same as
        // when counts are off.
        icon->SetItemID(items[i], counts && i < std::ssize(amounts) ? amounts[i] : -1);
    }
    // The layout must be settled first, because FitBesideStrip measures the icons where they
    // stand.
    table->Reposition();
    FitBesideStrip(row, table->GetNode());
}

// A row's description ends short of its rewards, however many they are: four icons reach further left than the
// strip's frame.
void UI_SV_ActivityTypeBase::FitBesideStrip(const Ref<Node>& row, const Ref<Node>& strip) {
    constexpr float kGap = 12;
    const Rect icons = ui::BoundsOf(strip, row);
    if (icons.width <= 0) return;
    for (const char* path : {"Lbl_Counter", "Lbl_Title (1)"}) {
        const Ref<ui::Label> label = row->Find<ui::Label>(path);
        if (!label) continue;
        const Rect box = label->RectIn(row);
        // With icons starting at 300 the text may reach 288: a label from 40 to 350 is cut to a
        // width of 248, one that ends at 280 is left alone. The lower bound of 0 covers a label
        // that starts beyond the limit.
        if (box.XMax() > icons.x - kGap) label->SetWidth(std::max(0.f, icons.x - kGap - box.x));
    }
}

int UI_SV_ActivityTypeBase::ReadyScoreRewards(int activityID) {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    if (!data) return 0;
    int own = 0, taken = 0, count = 0;
    SysPluginActivity::GetActivityScoreStatus(activityID, own, taken);
    // The thresholds are compared with this score, not with own; the call above is needed for the
    // bits in taken.
    const int score = ActivityContentRewardCtrl::ThresholdScore(*data);
    // Each bit of taken marks one reward, so 32 is as many as it can hold. With thresholds 100,
    // 300, 0 and 500, a score of 400 and only bit 0 set, the count is 1: the first is taken, the
    // third is no threshold and the fourth is not reached.
    for (int i = 0; i < std::min<int>(std::ssize(data->m_Integral), 32); ++i) {
        const int threshold = data->m_Integral[i];
        if (threshold > 0 && (taken & (1 << i)) == 0 && score >= threshold) ++count;
    }
    return count;
}

void UI_SV_ActivityTypeBase::SetBanner(const Ref<Node>& widget, std::string_view iconName) {
    const Ref<ui::Picture> picture = widget ? widget->GetComponent<ui::Picture>() : nullptr;
    // An empty icon name leaves the picture as it is.
    if (!picture || iconName.empty()) return;
    const Ref<engine::Texture> texture = LoadPart<engine::Texture>(Format::Fill("UI/Activity/{0}", iconName));
    picture->SetTexture(texture);
}
