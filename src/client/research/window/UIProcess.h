#pragma once

#include <span>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// The research window's progress row: a running queue's title, time left and bar. It counts down under the queue
/// timer's key of the queue, taking the ticks from whoever counted it before, and follows the queue's job as it
/// changes: a help or a speed-up moves its end, and a job finished or taken away ends the row.
class UIProcess : public engine::Component {
public:
    void SetUp();
    void OnDestroyed() override;
    void PopUp(int type, int id, int secondsLeft, int totalSeconds);
    void SetProcessLabel(std::string_view text) { titleLabel_->SetText(text); }
    void SetProcessUI(float left, float total);
    void SetProcessTime(std::string_view text) { timeLabel_->SetText(text); }
    void SetProgressValue(float value) { processBar_->SetFillAmount(value); }
    void RegisterOnPerMillSec(Action<> action) { OnPerMillSec_ = std::move(action); }
    void RegisterOnTimeComplete(Action<> action) { OnTimeComplete_ = std::move(action); }
    void OnPerMillSec(int64_t type, int64_t id, float secondsLeft);
    void OnTimeComplete(int64_t type, int64_t id);
    /// The queue and the job that the row counts down.
    int QueueType() const { return type_; }
    int JobId() const { return ID_; }

private:
    /// Reads the job again after news of its queue.
    void Follow(int type, int id);
    void FollowDone(std::span<const int> triples);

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
