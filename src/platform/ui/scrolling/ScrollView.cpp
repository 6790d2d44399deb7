/*
 * Moves content by finger, wheel, spring or bar, and every such move goes through MoveBy, which
 * shifts node and clip together. The input handlers turn drags and notches into m_Momentum; after
 * release, OnLateFrame lets Glide spend that speed, pull outlying content back and at last raise
 * onStopped. An enabled ScrollSpring takes precedence over momentum. The flags say what drives the
 * content, and they are set before listeners are called, because those may call back into the
 * view.
 */
#include "platform/ui/scrolling/ScrollView.h"

#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ScrollBar.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollSpring.h"

namespace ui {
namespace {

namespace math = engine::math;

/// The rates at which speed dies away, per second.
constexpr float kFriction = 3.5f;
constexpr float kWheelFriction = 14;
constexpr float kFrictionOutside = 35;
constexpr float kFrictionUnderFinger = 30;
constexpr float kPullBack = 14;

// Units that one notch travels in all: OnScroll adds 90 * 14 = 1260 to the speed, and speed
// divided by friction is the whole distance of a decaying glide.
constexpr float kWheelStep = 90;
constexpr float kMaxSpeed = 4000;
constexpr float kRestSpeed = 8;
/// A press on content that is faster than this only catches it.
constexpr float kCatchSpeed = 200;
/// Content this far past its end follows a finger at a quarter of the finger's speed.
constexpr float kStretch = 120;
constexpr float kNegligible = 0.25f;
constexpr float kBarInterval = 0.25f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

void ShowOnBar(const Ref<ScrollBar>& bar, float fraction, float view, float content) {
    if (!bar) return;
    const bool needed = content > view + kNegligible;
    bar->SetBarSize(needed ? view / content : 1);
    bar->SetValue(fraction);
    if (const Ref<Element> element = bar->GetComponent<Element>()) element->SetAlpha(needed ? 1 : 0);
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

Ref<Panel> ScrollView::GetPanel() const {
    return Child<Panel>(".");
}

Rect ScrollView::ViewRect() const {
    const Ref<Panel> panel = GetPanel();
    const Vec2 soft = panel->Softness();
    return Insets{soft.x, soft.y, soft.x, soft.y}.Shrink(panel->LocalRect());
}

Rect ScrollView::ContentRect() const {
    return BoundsOf(GetNode());
}

Vec2 ScrollView::Axes() const {
    switch (movement) {
        case Movement::Horizontal: return {1, 0};
        case Movement::Vertical: return {0, 1};
        case Movement::Unrestricted: return {1, 1};
        default: return customMovement;
    }
}

bool ScrollView::MovesAlong(int axis) const {
    return Axes()[axis] != 0;
}

bool ScrollView::CanScroll() const {
    const Vec2 excess = ContentRect().Size() - ViewRect().Size();
    return (MovesAlong(0) && excess.x > kNegligible) || (MovesAlong(1) && excess.y > kNegligible);
}

Vec2 ScrollView::OffsetToFit() const {
    return OffsetToFit(ContentRect());
}

// Takes the content as a parameter so that callers can test a place before moving there. With a
// view from 0 to 100 and content from -250 to 50, toStart is 250 and toEnd 50, so the result is
// 50, which brings the top edges together.
Vec2 ScrollView::OffsetToFit(Rect content) const {
    const Rect view = ViewRect();
    const Vec2 toStart = view.Min() - content.Min(), toEnd = view.Max() - content.Max();
    Vec2 offset;
    for (const int axis : {0, 1}) {
        if (!MovesAlong(axis)) continue;
        const bool fits = toStart[axis] <= toEnd[axis];
        offset[axis] = fits ? math::Lerp(toStart[axis], toEnd[axis], PivotFraction(contentPivot)[axis])
                            : math::Clamp(0.0f, toEnd[axis], toStart[axis]);
        // Callers compare the result with zero exactly; a rounding remainder would keep Glide from
        // ever coming to rest.
        if (std::abs(offset[axis]) < kNegligible) offset[axis] = 0;
    }
    return offset;
}

void ScrollView::Stop() {
    m_Momentum = {};
    m_Gliding = false;
    m_SpringHeld = false;
    if (const Ref<ScrollSpring> spring = GetComponent<ScrollSpring>()) spring->SetEnabled(false);
    // Comes last, because a listener of onDragFinished may start a spring, which the lines above
    // would switch off again.
    if (m_Wheeling) EndWheelTurn();
}

void ScrollView::MoveBy(Vec2 offset) {
    if (offset == Vec2{}) return;
    const Ref<Node> node = GetNode();
    // The offset is in the node's own space, so it is scaled and rotated into the parent's. The
    // clip offset below stays in the node's space: at scale 2, an offset of 50 moves the node by
    // 100 and the clip by -50.
    node->SetLocalPosition(node->LocalPosition() + node->LocalRotation() * (Vec3(offset) * node->LocalScale()));
    GetPanel()->SetClipOffset(GetPanel()->ClipOffset() - offset);
    UpdateScrollBars();
}

void ScrollView::MoveTo(Vec2 position) {
    MoveBy(position - GetNode()->LocalPosition().XY());
}

Vec2 ScrollView::Fraction() const {
    return FractionOf(ContentRect());
}

Vec2 ScrollView::FractionOf(Rect content) const {
    const Rect view = ViewRect();
    const Vec2 range = Vec2::Max(content.Size() - view.Size(), {});
    // Measured from the top, as y points up: with a view 100 high and content 300 high whose top
    // is 50 above the view's, this gives 50 / 200 = 0.25.
    return {math::InverseLerp(0, range.x, view.x - content.x),
            math::InverseLerp(0, range.y, content.YMax() - view.YMax())};
}

void ScrollView::SetFraction(Vec2 fraction) {
    Stop();
    const Rect view = ViewRect(), content = ContentRect();
    const Vec2 point{math::Clamp01(fraction.x), 1 - math::Clamp01(fraction.y)};
    Vec2 offset = view.Min() - content.Min() + (view.Size() - content.Size()) * point;
    offset = {MovesAlong(0) ? offset.x : 0, MovesAlong(1) ? offset.y : 0};
    // With the fraction clamped, the extra OffsetToFit matters for content smaller than the view,
    // which goes to its pivot whatever fraction was asked for.
    MoveBy(offset + OffsetToFit(Rect(content.Min() + offset, content.Size())));
    // MoveBy returns early on a zero offset, and the bars must show the right value even then.
    UpdateScrollBars();
}

void ScrollView::ResetPosition() {
    // Arrangers with a pending layout run first, since SetFraction measures the content's bounds.
    for (const Ref<Arranger>& arranger : GetNode()->FindAllInChildren<Arranger>()) arranger->RepositionIfPending();
    const Vec2 point = PivotFraction(contentPivot);
    SetFraction({point.x, 1 - point.y});
}

void ScrollView::FitInside(bool instantly) {
    Shift(OffsetToFit(), instantly);
}

void ScrollView::Reveal(const Ref<Node>& item, bool instantly) {
    const Vec2 offset = GetPanel()->OffsetToContain(BoundsOf(item, GetNode()));
    Shift({MovesAlong(0) ? offset.x : 0, MovesAlong(1) ? offset.y : 0}, instantly);
}

void ScrollView::Shift(Vec2 offset, bool instantly) {
    if (!instantly) return SpringTo(GetNode()->LocalPosition().XY() + offset);
    Stop();
    MoveBy(offset);
}

void ScrollView::UpdateScrollBars() {
    // The bars are tested first: were the flag set with no bar present, this return would leave it
    // on for good. While it is on, FollowBars ignores changes that come from setting the bars
    // here, which would otherwise call SetFraction and stop the glide.
    if ((!horizontalBar && !verticalBar) || std::exchange(m_UpdatingBars, true)) return;
    const Rect view = ViewRect(), content = ContentRect();
    const Vec2 fraction = FractionOf(content);
    ShowOnBar(horizontalBar, fraction.x, view.width, content.width);
    ShowOnBar(verticalBar, fraction.y, view.height, content.height);
    m_SinceBarUpdate = 0;
    m_UpdatingBars = false;
}

void ScrollView::FollowBars() {
    if (m_UpdatingBars) return;
    const Vec2 now = Fraction();
    SetFraction({horizontalBar ? horizontalBar->Value() : now.x, verticalBar ? verticalBar->Value() : now.y});
}

Ref<ScrollSpring> ScrollView::Spring() {
    Ref<ScrollSpring> spring = GetComponent<ScrollSpring>();
    if (!spring) {
        spring = AddComponent<ScrollSpring>();
        spring->target = GetNode()->LocalPosition().XY();
        spring->SetEnabled(false);
    }
    return spring;
}

void ScrollView::SpringTo(Vec2 position, float strength, Action<> finished) {
    m_Momentum = {};
    const Ref<ScrollSpring> spring = Spring();
    spring->target = position;
    spring->strength = strength;
    // Replaces the callback of a glide still under way, which is then never called.
    spring->onFinished = std::move(finished);
    spring->SetEnabled(true);
}

bool ScrollView::CatchesAPress() const {
    const Ref<ScrollSpring> spring = GetComponent<ScrollSpring>();
    // A spring of strength 10 with 30 units to go moves at 300 and is caught; with 15 to go it
    // moves at 150, and the press may still click.
    return std::max(m_Momentum.Length(), spring ? spring->Speed() : 0.0f) > kCatchSpeed;
}

void ScrollView::OnPress(bool pressed) {
    const Ref<ScrollSpring> spring = GetComponent<ScrollSpring>();
    if (!pressed) {
        // The finger may have caught the content outside its limits, or on its way to where its spring takes it.
        m_Gliding = m_Gliding || std::exchange(m_Caught, false);
        // A drag begun since the press has cleared m_SpringHeld through Stop, so the spring
        // resumes only after a press without a drag.
        if (std::exchange(m_SpringHeld, false) && spring) spring->SetEnabled(true);
        return;
    }
    // Must come before the spring is disabled and the momentum cleared, as both would make the
    // measured speed zero.
    if (CatchesAPress()) Events::CancelClick();
    // Content that a spring carries, as pages turning to the one chosen, stops under the finger too: a control on it
    // would slide away from under the finger before it lifts.
    if (spring && spring->IsEnabled()) {
        spring->SetEnabled(false);
        m_SpringHeld = true;
    }
    m_Caught = m_Gliding;
    m_Momentum = {};
    m_Gliding = false;
    if (m_Wheeling) EndWheelTurn();
}

void ScrollView::OnDragStart() {
    if (m_Dragging || (!dragIfFits && !CanScroll())) return;
    Stop();
    m_Dragging = true;
    onDragStarted();
}

void ScrollView::OnDrag(Vec2 delta) {
    if (!m_Dragging) return;
    // Subtracting the mapped origin leaves a pure displacement, without the position that the
    // mapping adds.
    const Vec3 inWorld = Root::ScreenToWorld(delta) - Root::ScreenToWorld({});
    Vec2 offset = GetNode()->WorldToLocal().TransformVector(inWorld).XY() * Axes();
    if (keepInside) offset = Resisted(offset);

    // Taken after the resistance, so it is the content's speed and not the finger's. The lower
    // limit on time avoids a division by zero.
    const Vec2 speed = Vec3::ClampLength(Vec3(offset / std::max(Time::UnscaledDelta(), 1e-3f)), kMaxSpeed).XY();
    // Averaged, because fingers report unevenly; but a turn shows at once.
    m_Momentum = Vec2::Dot(speed, m_Momentum) > 0 ? Vec2::Lerp(m_Momentum, speed, 0.5f) : speed;
    m_DraggedThisFrame = true;
    MoveBy(offset);
}

Vec2 ScrollView::Resisted(Vec2 offset) const {
    const Rect content = ContentRect();
    const Vec2 back = OffsetToFit(Rect(content.Min() + offset, content.Size()));
    if (!elastic) return offset + back;
    for (const int axis : {0, 1}) {
        if (back[axis] * offset[axis] >= 0) continue;
        // Only the part of this move that lies past the end is slowed. Content at its end that is
        // dragged 40 further has a back of -40, keeps 0.5 / (1 + 40 / 120) = 0.375 of it, and
        // moves 15.
        const float beyond = std::copysign(std::min(std::abs(back[axis]), std::abs(offset[axis])), offset[axis]);
        offset[axis] -= beyond * (1 - 0.5f / (1 + std::abs(back[axis]) / kStretch));
    }
    return offset;
}

void ScrollView::OnDragEnd() {
    // Also drops the end of a drag that OnDragStart refused.
    if (!std::exchange(m_Dragging, false)) return;
    m_Gliding = true;
    onDragFinished();
}

void ScrollView::OnScroll(float notches) {
    // Claimed even when the content cannot scroll or is being dragged.
    engine::Input::ClaimWheel();
    if (m_Dragging || !CanScroll()) return;
    if (!m_Wheeling) {
        Stop();
        m_Wheeling = m_Gliding = true;
        onDragStarted();
    }
    const Vec2 direction = MovesAlong(1) ? Vec2::Down() : Vec2::Right();
    m_Momentum =
        Vec3::ClampLength(Vec3(m_Momentum + direction * (notches * kWheelStep * kWheelFriction)), kMaxSpeed).XY();
}

void ScrollView::EndWheelTurn() {
    // Cleared before the event, so that a listener calling Stop does not end the same turn twice.
    m_Wheeling = false;
    onDragFinished();
}

void ScrollView::OnCreated() {
    GetOrAddComponent<HitBox>();
}

void ScrollView::OnStarted() {
    UpdateScrollBars();
    for (const Ref<ScrollBar>& bar : {horizontalBar, verticalBar}) {
        if (bar) bar->onChange += {this, &ScrollView::FollowBars};
    }
}

void ScrollView::OnDisabled() {
    // An interrupted drag becomes a glide, so that once frames run again Glide can pull outlying
    // content back.
    m_Gliding = m_Gliding || m_Dragging;
    m_Dragging = m_Wheeling = false;
    m_Momentum = {};
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    // A finger that rests before lifting should not fling: a tenth of a second without movement
    // leaves about 5% of the speed.
    if (m_Dragging && !std::exchange(m_DraggedThisFrame, false)) m_Momentum *= Decay(kFrictionUnderFinger, seconds);
    if (m_Gliding) Glide(seconds);
    // Nothing tells it when rows come and go.
    if ((m_SinceBarUpdate += seconds) >= kBarInterval) UpdateScrollBars();
}

void ScrollView::Glide(float seconds) {
    if (const Ref<ScrollSpring> spring = GetComponent<ScrollSpring>(); spring && spring->IsEnabled()) {
        // m_Gliding stays set, so onStopped is still raised once the spring is done.
        m_Momentum = {};
        return;
    }
    const float friction = m_Wheeling ? kWheelFriction : kFriction;
    // The exact distance under decaying speed, so it does not depend on the frame rate: 1000 units
    // a second over 0.1 s at friction 3.5 gives about 84 units, not 100.
    const Vec2 travel = m_Momentum * ((1 - Decay(friction, seconds)) / friction);
    MoveBy(keepInside ? Resisted(travel) : travel);
    m_Momentum *= Decay(friction, seconds);
    if (m_Momentum.Length() < kRestSpeed) m_Momentum = {};

    const Vec2 back = OffsetToFit();
    if (m_Wheeling && (back != Vec2{} || m_Momentum == Vec2{})) EndWheelTurn();
    // Read after EndWheelTurn, whose listeners may change keepInside.
    const bool isOutside = keepInside && back != Vec2{};
    if (isOutside) PullBack(back, seconds);
    // The exchange stands last, so m_Gliding is cleared only when the content is inside and at
    // rest. A listener that called Stop has cleared it already, and then onStopped is not raised.
    if (!isOutside && m_Momentum == Vec2{} && std::exchange(m_Gliding, false)) onStopped();
}

void ScrollView::PullBack(Vec2 back, float seconds) {
    for (const int axis : {0, 1}) {
        if (back[axis] != 0) m_Momentum[axis] *= Decay(kFrictionOutside, seconds);
    }
    // The last unit is covered in one step, because a gap that shrinks by a fraction each frame
    // would never quite close.
    MoveBy(back.Length() < 1 ? back : back * (1 - Decay(kPullBack, seconds)));
}

}  // namespace ui
