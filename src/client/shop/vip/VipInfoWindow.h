#pragma once

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class TweenAlpha;
class TweenPosition;
}  // namespace ui
class UI_AddResEffect;
class UI_AddResTrailEffect;

/// What the day's free VIP points were: today's and tomorrow's points and the login days. Once it has faded in, a
/// trail flies from today's points to the VIP window's "+N".
class VipInfoWindow : public TweenWindow {
public:
    void SetUp() override;
    /// The window stack's close and a tap outside: fades out, then `Close`.
    void OnClose() override;
    void PopUp(int loginDays, int curVipPoint, int nextVipPoint, Action<> callback);
    void ShowTrailEffect(Ref<UI_AddResEffect> addResEffect);
    void Close();

private:
    Ref<ui::Label> m_TodayVipPointLabel, m_TomorrowVipPointLabel, m_LoginDayLabel;
    Action<> _OnCloseCallback;
    Ref<UI_AddResTrailEffect> m_TrailEffect;
    Vec3 m_TrailEffectStartPos;
    Ref<ui::TweenAlpha> m_TweenAlpha;
    Ref<ui::TweenPosition> m_TweenPosition;
};
