#pragma once

#include <string>

#include "client/core_bridge/records/ActivityData.h"
#include "client/events/activity/EventTimeCtrl.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui

/// A page of the special activity window: the window enters it for the activity whose tab is chosen and leaves it
/// before another page enters.
class UI_SV_ActivityTypeBase : public engine::Component {
public:
    virtual void EnterPage(const ActivityData& aData) = 0;
    virtual void ExitPage() = 0;
    virtual void RefreshRedPoint() = 0;
    /// Reads again from the core what the page shows, its rows and counts, as the events' rewards or the quests
    /// change while it stands open; a page that follows those changes by itself leaves it empty.
    virtual void RefreshContent() {}

    /// The core's running status, asked afresh: 0 ANNOUNCE, 1 PREPARE, 2 END, else NULL.
    EventTimeStateType ActivityState() const;
    /// The prefix of the state and the time left; empty, prefix and all, when the time is.
    std::string ActivityRemainTimeStr() const;
    /// Days since the schedule's begin, counting from 1.
    unsigned CurActivityDays() const;
    /// The seconds until the day of that index (0 for the first) begins; 0 once it has, or without a schedule.
    uint32_t SecondsUntilDay(int dayIndex) const;

    Maybe<ActivityData> CurActivityData;

    /// Fills a reward strip ("Icon/RewardItem" as the template, "Icon/Table" as the strip) with a drop group.
    static void ShowDropStrip(const Ref<Node>& row, Ref<Node>& rewardTemplate, int dropGroupID, int maxItems = 99,
                              bool counts = true);
    /// Narrows the row's description so that it ends short of the reward strip's icons.
    static void FitBesideStrip(const Ref<Node>& row, const Ref<Node>& strip);
    /// How many of an activity's score rewards are ready: thresholds (its first 32 integrals) that the score they are
    /// measured against has reached and whose reward is not taken.
    static int ReadyScoreRewards(int activityID);
    /// Shows the picture "UI/Activity/" + name when there is one.
    static void SetBanner(const Ref<Node>& widget, std::string_view iconName);

protected:
    /// Opens the activity's rules window.
    virtual void OnInfoClick(Ref<Node> obj);

    /// The top of a poster page (name, dates, slogan, picture and the info button); gives the time-left label.
    Ref<ui::Label> FillPosterTop();
    /// The band at the top of a list page, "Upper": the activity's name, its dates and its banner; gives the time-left
    /// label.
    Ref<ui::Label> FillUpperBand();
    /// Every 0.5 s of game time at most, unless forced.
    void RefreshRemainTime(bool bForce, const Ref<ui::Label>& label);

    float LastRefreshRemainTime = 0;
};
