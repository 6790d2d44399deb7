#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// The research window's progress row: a running queue's title, time left and bar. It counts down under the queue
/// timer's key of the queue, taking the ticks from whoever counted it before.
class UIProcess : public engine::Component {
public:
    void SetUp();
    void PopUp(int type, int id, int secondsLeft, int totalSeconds);
    void SetProcessLabel(std::string_view text) { titleLabel_->SetText(text); }
    void SetProcessUI(float left, float total);
    void SetProcessTime(std::string_view text) { timeLabel_->SetText(text); }
    void SetProgressValue(float value) { processBar_->SetFillAmount(value); }
    void RegisterOnPerMillSec(Action<> action) { OnPerMillSec_ = std::move(action); }
    void RegisterOnTimeComplete(Action<> action) { OnTimeComplete_ = std::move(action); }
    void OnPerMillSec(int64_t type, int64_t id, float secondsLeft);
    void OnTimeComplete(int64_t type, int64_t id);

private:
    Ref<ui::Label> titleLabel_;
    Ref<ui::Label> timeLabel_;
    Ref<ui::Sprite> icon_;
    Ref<ui::Sprite> processBar_;
    Action<> OnPerMillSec_;
    Action<> OnTimeComplete_;
    int type_ = 0;
    int ID_ = 0;
    int maxTime_ = 0;
};
