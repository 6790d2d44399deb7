/*
 * Shows one queue job as a countdown with a bar and keeps it in step with the queue. PopUp hands
 * the countdown to SequenceTimer, whose ticks redraw the row, while Follow and FollowDone react to
 * queue news by reading the job again. Both the timer's end and a vanished job lead to
 * OnTimeComplete, which tells the row's owner.
 */
#include "client/research/window/UIProcess.h"

#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIProcess);

void UIProcess::SetUp() {
    titleLabel_ = Child<ui::Label>("Label");
    timeLabel_ = Child<ui::Label>("Label_Time");
    icon_ = Child<ui::Sprite>("Icon");
    processBar_ = Child<ui::Sprite>("Proc_bar");
    SysPluginSequence::Instance()->RegistSeqChangeNotify({this, &UIProcess::Follow});
    SysPluginSequence::Instance()->RegistSeqCompleteNotify({this, &UIProcess::FollowDone});
}

// The notices hold a plain pointer to this row, so they must be removed before it goes. At
// shutdown the plugin may already be gone, and then there is nothing to remove them from.
void UIProcess::OnDestroyed() {
    if (!SysPlugin::instance) return;
    SysPluginSequence::Instance()->RemoveSeqChangeNotify({this, &UIProcess::Follow});
    SysPluginSequence::Instance()->RemoveSeqCompleteNotify({this, &UIProcess::FollowDone});
}

void UIProcess::Follow(int type, int id) {
    if (type != type_ || !IsActiveInHierarchy()) return;
    if (const Maybe<SequenceData> job = SysPluginSequence::GetSequenceDataByID(type_, ID_)) {
        // The job stores its end time, so an end at 1000 with the clock at 940 restarts the row at
        // 60 seconds. News of another job in the same queue changes nothing while this one exists.
        if (id == ID_) PopUp(type_, ID_, static_cast<int>(job->time) - SysPlugin::CurrentTime(), job->total_time);
        return;
    }
    // Finished by helps, or taken away: the countdown of it ends here, whatever time it still showed.
    if (SequenceTimer::instance) SequenceTimer::instance->RemoveTimer(type_, ID_);
    OnTimeComplete(type_, ID_);
}

void UIProcess::FollowDone(std::span<const int> triples) {
    // Entries come in threes with type and id in front; an incomplete tail is skipped.
    for (size_t i = 0; i + 2 < triples.size(); i += 3)
        if (triples[i] == type_ && triples[i + 1] == ID_) return Follow(type_, ID_);
}

void UIProcess::PopUp(int type, int id, int secondsLeft, int totalSeconds) {
    if (SequenceTimer::instance)
        SequenceTimer::instance->Add(static_cast<float>(secondsLeft), {this, &UIProcess::OnPerMillSec},
                                     {this, &UIProcess::OnTimeComplete}, type, id);
    type_ = type;
    ID_ = id;
    maxTime_ = totalSeconds;
    SetProcessUI(static_cast<float>(secondsLeft), static_cast<float>(totalSeconds));
}

void UIProcess::OnPerMillSec(int64_t, int64_t, float secondsLeft) {
    SetProcessUI(secondsLeft, static_cast<float>(maxTime_));
    OnPerMillSec_();
}

void UIProcess::SetProcessUI(float left, float total) {
    timeLabel_->SetText(Format::SecondsFormat_WithString(engine::ToInt(left)));
    // The bar fills as time passes: 25 seconds left of 100 give 0.75. A total of zero gives an
    // empty bar instead of a division by zero.
    processBar_->SetFillAmount(total > 0 ? (total - left) / total : 0);
}

void UIProcess::OnTimeComplete(int64_t, int64_t) {
    OnTimeComplete_();
}
