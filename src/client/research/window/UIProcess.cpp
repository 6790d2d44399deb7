#include "client/research/window/UIProcess.h"

#include "client/core_bridge/SequenceTimer.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIProcess);

void UIProcess::SetUp() {
    titleLabel_ = Child<ui::Label>("Label");
    timeLabel_ = Child<ui::Label>("Label_Time");
    icon_ = Child<ui::Sprite>("Icon");
    processBar_ = Child<ui::Sprite>("Proc_bar");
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
    processBar_->SetFillAmount(total > 0 ? (total - left) / total : 0);
}

void UIProcess::OnTimeComplete(int64_t, int64_t) {
    OnTimeComplete_();
}
