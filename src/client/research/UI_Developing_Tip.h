#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

class Marquee_Label;

/// A small panel of one running queue item: its icon, a line of text, the time left, a bar with a second bar for a
/// predicted value, a cancel button that asks first, and a speed-up button. It runs its own countdown after
/// RegisterBySequenceType, or is fed by SetDevelopingUI; the countdown is never removed by the tip, and goes quiet once
/// the tip is gone.
class UI_Developing_Tip : public engine::Component {
public:
    /// The depth that the text line gives its mask panel as it wakes. Set it before the tip is first shown.
    int panel_depth = 0;

    /// The predicted-value bar shows 0 to `value` of its width.
    void SetPredicValue(float value);
    void SetDeveloping();
    /// Leaves the idle layout as it is.
    void SetUnDeveloping();
    void SetDevelopingTime(std::string_view text) { Time->SetText(text); }
    /// Type 0 the default icon, 1 a ship row's icon, 2 a technology's; others none.
    void SetIcon(int type, int param1);
    void SetProgress(float progress) { Progress->SetValue(progress); }
    void SetDevelopingUI(float rest, float max);
    void SetMarqueeSetting(int over_distance, float delay_time);
    /// The line stands still.
    void MarqueeStart() {}
    void MarqueeStop() {}
    void SetTechMarqueeText(int techid);
    void SetMarqueeText(std::string_view text);
    void ShowCancelBtn(bool bShow) { Close_btn->SetActive(bShow); }
    void ShowSpeedBtn(bool bShow) { Speed_btn->SetActive(bShow); }
    void SetOnCancel(Action<> action) { OnCancel_ = std::move(action); }
    void SetOnSpeed(Action<> action) { OnSpeed_ = std::move(action); }
    void RegisterPerMillSec(Action<int64_t, int64_t, float> action) { PerMillSec_ = std::move(action); }
    void RegisterSeqComplete(Action<> action) { SeqComplete_ = std::move(action); }
    /// Counts the queue down to its end at server time `time`.
    void RegisterBySequenceType(int type, int ID, int time, float maxTime);
    void SetSequenceData(int type, int id, float maxtime);
    int GetSequenceType() const { return _type; }
    int GetSequenceID() const { return _ID; }
    float GetSequenceMaxTime() const { return _maxtime; }
    void GetSequenceData(int& type, int& ID) const;
    void SetSingleLineButtonString(int id);

    Ref<Node> Developing;
    Ref<Node> UnDeveloping;
    Ref<Node> Close_btn;
    Ref<Node> Speed_btn;
    Ref<ui::Label> Time;
    Ref<ui::ProgressBar> Progress;
    Ref<Marquee_Label> marquee;
    Ref<Node> IconPos;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnTick(int64_t type, int64_t id, float secondsLeft);
    void OnEnd(int64_t type, int64_t id);
    void OnClickCancel();
    void OnClickSpeed();
    void SetUpSingleLineButton();

    Action<> OnCancel_;
    Action<> OnSpeed_;
    Action<int64_t, int64_t, float> PerMillSec_;
    Action<> SeqComplete_;
    int _type = 0;
    int _ID = 0;
    float _maxtime = 0;
    FIELDS(Developing, UnDeveloping, Close_btn, Speed_btn, Time, Progress, marquee, IconPos);
};
