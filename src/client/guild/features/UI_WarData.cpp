/*
 * Fills a row from a rally and keeps its remaining time and progress bar current through the
 * shared SequenceTimer. SetUp must come first, as the other methods write to the labels it finds.
 * SetRallyInfo stores the rally and starts a countdown keyed by its id; the timer then calls back
 * into the row until it runs out or Recycle removes it. ChangeToMoveState ends the gathering
 * display, after which later ticks are ignored.
 */
#include "client/guild/features/UI_WarData.h"

#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildManager.h"
#include "client/guild/views/GuildTexts.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_WarData);

namespace {
constexpr TextId kGathering{994120001}, kMoving{994120002}, kCell{625};
}  // namespace

void UI_WarData::SetUp() {
    itemBtn_ = GetNode();
    itemBtn_->GetOrAddComponent<ui::Button>()->onClick.Set({this, &UI_WarData::ClickItem_});
    coordinateBtn_ = Child("Defence/Label");
    coordinateBtn_->GetOrAddComponent<ui::Button>()->onClick.Set({this, &UI_WarData::ClickCoordinate_});
    attack_LeaderTitleObj_ = Child("Attack/Leader");
    attack_MemberTitleObj_ = Child("Attack/Member");
    attack_LeaderTitle_ = Child<ui::Label>("Attack/Leader/Label");
    attack_MemberTitle_ = Child<ui::Label>("Attack/Member/Label");
    status_Title_ = Child<ui::Label>("Attack/Status/Label");
    status_Time_ = Child<ui::Label>("Attack/Status/Label_Time");
    progressBar_ = Child<ui::ProgressBar>("Attack/Status/Progress");
    defence_LeaderTitleObj_ = Child("Defence/Leader");
    defence_MemberTitleObj_ = Child("Defence/Member");
    defence_LeaderTitle_ = Child<ui::Label>("Defence/Leader/Label");
    defence_MemberTitle_ = Child<ui::Label>("Defence/Member/Label");
    defence_coordinate_ = coordinateBtn_->GetComponent<ui::Label>();
    // Just the member titles are shown, the ones SetRallyInfo writes the names to.
    attack_MemberTitleObj_->SetActive(true);
    defence_MemberTitleObj_->SetActive(true);
    attack_LeaderTitleObj_->SetActive(false);
    defence_LeaderTitleObj_->SetActive(false);
}

// Reads the stored rally at the time of the click, so the handler set once in SetUp still fits
// after the row is given another rally.
void UI_WarData::ClickItem_() {
    OnItemClick_(rallyInfo_);
}

void UI_WarData::ClickCoordinate_() {
    OnCoordinateClick_(rallyInfo_.rally_id);
}

// Call Recycle before giving the row a different rally: it finds the countdown by the id stored
// here, which this replaces.
void UI_WarData::SetRallyInfo(const RallyInfo& rally) {
    rallyInfo_ = rally;
    // A creator who has left the guild has no name to show.
    const Maybe<GuildMemberInfo> creator = SysPluginGuild::GetGuildMemberData(rally.creator_id);
    attack_MemberTitle_->SetText(creator ? GuildTexts::Plain(creator->name.view()) : std::string{});
    defence_MemberTitle_->SetText(GuildTexts::Plain(rally.target_name.view()));
    // Cleared before the timer is added, or a row that showed a moving rally would ignore its
    // ticks.
    isMove_ = false;
    progressBar_->SetValue(0);
    ChangeAttackStatusTitle(Format::GetTextData(kGathering));
    // A rally's time limit is in seconds, as the guild's rally list and the core count it; the minutes that
    // Format::RemainTime takes would hold the countdown sixty times too long.
    const int left = Format::TimeLeft(int64_t{rally.create_time} + rally.time_limit);
    SetAttackStatusTime_(left);
    SetDefenceCoordinate_(rally.target_map_id, rally.target_map_x, rally.target_map_y);
    // Without the timer the row still shows the time left, but it doesn't count down.
    if (SequenceTimer::instance) {
        SequenceTimer::instance->Add(static_cast<float>(left), {this, &UI_WarData::OnSequenceTimerPolling_},
                                     {this, &UI_WarData::OnSequenceTimerTimeOut_}, kRallyTimer, rally.rally_id);
    }
}

void UI_WarData::ChangeAttackStatusTitle(std::string_view text) {
    status_Title_->SetText(text);
}

void UI_WarData::SetAttackStatusTime_(int seconds) {
    status_Time_->SetText(Format::ConvertToTimeFormat(seconds));
}

void UI_WarData::SetDefenceCoordinate_(int mapID, int x, int y) {
    defence_coordinate_->SetText("[u]" + Format::Text(kCell, mapID, x, y));
}

// A rally created at 1000 with a limit of 300 stands at 150 / 300 = .5 when the clock reads 1150.
// The times stay double until the subtraction, as a float rounds seconds in the billions to steps
// of 64 or more.
void UI_WarData::SetAttackProgressBar_(double creation, double now, double target) {
    progressBar_->SetValue(engine::Share(now - creation, target - creation));
}

float UI_WarData::Progress() const {
    return progressBar_->Value();
}

// The flag keeps a countdown that is still running from overwriting the full bar and zero time set
// here; the timer itself isn't removed.
void UI_WarData::ChangeToMoveState() {
    isMove_ = true;
    progressBar_->SetValue(1);
    SetAttackStatusTime_(0);
    ChangeAttackStatusTitle(Format::GetTextData(kMoving));
}

void UI_WarData::Recycle() {
    if (!SequenceTimer::instance) return;
    // A count of -1 is taken as no such timer, as after the time-out has removed it.
    if (SequenceTimer::instance->GetTimerCount(kRallyTimer, rallyInfo_.rally_id) != -1) {
        SequenceTimer::instance->RemoveTimer(kRallyTimer, rallyInfo_.rally_id);
    }
}

// The label follows the timer's own remaining seconds, while the bar is worked out from the
// current time and the rally's limits.
void UI_WarData::OnSequenceTimerPolling_(int64_t, int64_t, float secondsLeft) {
    if (isMove_) return;
    SetAttackStatusTime_(engine::ToInt(secondsLeft));
    const double created = rallyInfo_.create_time;
    SetAttackProgressBar_(created, SysPlugin::CurrentTime(), created + rallyInfo_.time_limit);
}

// Removes the timer by the key it was called with, not by the row's rally, which may have changed
// since. The row keeps its gathering title until ChangeToMoveState is called.
void UI_WarData::OnSequenceTimerTimeOut_(int64_t type, int64_t id) {
    if (SequenceTimer::instance) SequenceTimer::instance->RemoveTimer(type, id);
}
