/*
 * Builds a tab's tweens once and plays them forwards or backwards as the tab is selected or not.
 * The caption is not a tween: OnFixedStep shifts its clip offset in the direction that PlayMotion
 * left in _mode.
 */
#include "client/fleet/units/TabMotion_A.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(TabMotion_A);

namespace {

constexpr Vec2 kFrom{};
constexpr float kSeconds = 0.2f;
constexpr float kFadedAlpha = 0.25f;
constexpr float kWipePerStep = 5;

}  // namespace

template <class T>
Ref<T> TabMotion_A::AddTween(const Ref<Node>& target, decltype(T::to) to) {
    const Ref<T> tween = target->AddComponent<T>();
    tween->SetEnabled(false);
    tween->duration = kSeconds;
    // The current look becomes the start, so a caller that needs another start sets `from`
    // afterwards, as the slide does.
    tween->SetStartToCurrentValue();
    tween->to = to;
    _TweenerList.push_back(tween);
    return tween;
}

void TabMotion_A::SetUp() {
    if (!_TweenerList.empty()) return;
    _From = kFrom;
    if (!_Target_1) return;
    const auto slide = AddTween<ui::TweenPosition>(_Target_1, Vec3{_To.x, _To.y, 0});
    slide->from = Vec3{_From.x, _From.y, 0};
    AddTween<ui::TweenAlpha>(_Target_1, 1);
    // _Target_2 acts only as a switch; _Target_3 must be set along with it.
    if (_Target_2) {
        AddTween<ui::TweenAlpha>(_Target_3, kFadedAlpha);
        AddTween<ui::TweenColor>(_Target_3, Color::Gray());
        AddTween<ui::TweenColor>(_Target_1, Color::Black());
    }
    slide->PlayReverse();
}

void TabMotion_A::PlayMotion(bool forward) {
    if (_cpn2) _cpn2->SetEnabled(true);
    for (const Ref<ui::Tweener>& tween : _TweenerList) tween->Play(forward);
    _mode = forward;
}

void TabMotion_A::PlayMotion_Back() {
    // _mode is not changed, so the wipe keeps its last direction.
    for (const Ref<ui::Tweener>& tween : _TweenerList) tween->PlayReverse();
}

void TabMotion_A::OnFixedStep() {
    if (!_ScrollView) return;
    const Ref<ui::Panel> caption = _ScrollView->GetPanel();
    const float x = caption->ClipOffset().x;
    // From an offset of 100, the caption is fully in after 20 steps.
    if (_mode && x > 0) caption->SetClipOffset({x - kWipePerStep, 0});
    if (!_mode && !_KeepCaption && x < caption->ViewSize().x) caption->SetClipOffset({x + kWipePerStep, 0});
}
