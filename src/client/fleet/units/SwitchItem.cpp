/*
 * Runs a hold-and-drag reorder as a state machine kept in DraggMode. A press records the item and
 * the areas of its neighbours, Track turns a long press into a drag, and reaching a neighbour
 * starts two slides that cross. When they end, TweenFinish and then DelayFun aim at the neighbour
 * as the new held item, so one hold can travel several places. The items stay where they are; only
 * the two movers slide, and OnReleaseItem returns to the idle state.
 */
#include "client/fleet/units/SwitchItem.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(SwitchItem);

namespace {

constexpr std::string_view kPicture = "Btn/Item/Icon";
constexpr float kPause = 0.2f;

}  // namespace

void SwitchItem::OnStarted() {
    for (const Ref<Node>& child : GetNode()->Children()) {
        const std::string_view name = child->Name();
        // Children are told apart by name, and the movers are tested first so that they are not
        // counted as items.
        if (name.find("From") != std::string_view::npos) {
            child->GetOrAddComponent<ui::TweenPosition>()->SetEnabled(false);
            MovingFrom = child;
            child->SetActive(false);
        } else if (name.find("To") != std::string_view::npos) {
            const Ref<ui::TweenPosition> slide = child->GetOrAddComponent<ui::TweenPosition>();
            slide->SetEnabled(false);
            // Two slides run in each switch, but only this mover reports the end, so TweenFinish
            // runs once.
            slide->onFinished += {this, &SwitchItem::TweenFinish};
            MovingTo = child;
            child->SetActive(false);
        } else if (const Ref<Node> button = child->Find("Btn")) {
            ui::Listen(button).press = {
                this, [this, child](Ref<Node>, bool pressed) { pressed ? OnPressItem(child) : OnReleaseItem(); }};
            // The count also serves as the highest item number, so items must be numbered from 1
            // without gaps.
            ++ItemCnt;
        }
    }
}

// "Module_3" gives 3. A name without an underscore, or without a number after it, gives 0.
int SwitchItem::NumberOf(const Ref<Node>& item) {
    const std::vector<std::string> parts = engine::Split(item->Name(), '_');
    return parts.size() < 2 ? 0 : engine::TryParse<int>(parts.at(1)).value_or(0);
}

Ref<Node> SwitchItem::ItemNumbered(int number) const {
    return GetNode()->Find(engine::Concat("Module_", number));
}

// An item takes part only while its button's Listener is enabled; disabling that pins the item,
// both as the one held and as a neighbour.
bool SwitchItem::Switchable(const Ref<Node>& item) const {
    const Ref<Node> button = item ? item->Find("Btn") : Ref<Node>();
    const Ref<ui::Listener> trigger = button ? button->GetComponent<ui::Listener>() : Ref<ui::Listener>();
    return trigger && trigger->IsEnabled();
}

// Measured on screen because Track compares it with the pointer. Without a picture the width is 0,
// which Track reads as no neighbour.
Rect SwitchItem::PictureRect(const Ref<Node>& item) const {
    const Ref<ui::Sprite> picture = item->Find<ui::Sprite>(kPicture);
    return picture ? picture->ScreenRect() : Rect{};
}

void SwitchItem::OnPressItem(Ref<Node> item) {
    // Only the idle state accepts a press, so a second finger cannot replace the item being held.
    if (!item || !Switchable(item) || DraggMode != DRAGMODE::MODE_NONE) return;
    DraggMode = DRAGMODE::MODE_PRESS;
    TickTime = 0;
    Ori_MovingFrom = item;
    // The mover is put over the item while still hidden; Track shows it once the hold is long
    // enough.
    if (MovingFrom) MovingFrom->SetLocalPosition(item->LocalPosition());
    _Index = NumberOf(item);
    CalNextArea(item);
    CalPreArea(item);
    if (MovingFrom) CopyPicture(item, MovingFrom);
}

void SwitchItem::CopyPicture(const Ref<Node>& from, const Ref<Node>& to) {
    const Ref<ui::Sprite> source = from->Find<ui::Sprite>(kPicture);
    const Ref<ui::Sprite> target = to->Find<ui::Sprite>(kPicture);
    if (source && target) target->SetSprite(source->SpriteName());
}

// Prepares a switch with the following item: its hit area and the end points of both slides. The
// first vector pair carries the held picture to the neighbour, the second brings the neighbour's
// picture back. With five items, item 3 looks at Module_4 and item 5 has no next.
void SwitchItem::CalNextArea(Ref<Node> item) {
    if (!item) item = Ori_MovingFrom;
    if (!item) return;
    const int number = NumberOf(item);
    if (const Ref<Node> next = number < ItemCnt ? ItemNumbered(number + 1) : Ref<Node>(); next && Switchable(next)) {
        Nextbounds = PictureRect(next);
        Ori_MovingFrom = item;
        Ori_MovingTo1 = next;
        _VecFrom1 = item->LocalPosition();
        _VecTo1 = next->LocalPosition();
        _VecFrom2 = next->LocalPosition();
        _VecTo2 = item->LocalPosition();
        return;
    }
    // An empty area keeps Track from reacting to the neighbour of an earlier position.
    Nextbounds = {};
}

// The mirror of CalNextArea for the preceding item, using the third and fourth vector pairs. Item
// 1 has none.
void SwitchItem::CalPreArea(Ref<Node> item) {
    if (!item) item = Ori_MovingFrom;
    if (!item) return;
    const int number = NumberOf(item);
    if (const Ref<Node> previous = number > 1 ? ItemNumbered(number - 1) : Ref<Node>();
        previous && Switchable(previous)) {
        Prebounds = PictureRect(previous);
        Ori_MovingFrom = item;
        Ori_MovingTo2 = previous;
        _VecFrom3 = item->LocalPosition();
        _VecTo3 = previous->LocalPosition();
        _VecFrom4 = previous->LocalPosition();
        _VecTo4 = item->LocalPosition();
        return;
    }
    Prebounds = {};
}

void SwitchItem::OnFrame() {
    // Any finger or the mouse button held counts as a hold.
    Track(engine::Time::Delta(), engine::Input::Pointer(), engine::Input::Held(engine::MouseButton::Left));
}

void SwitchItem::ShowItemPicture(const Ref<Node>& item, bool shown) {
    if (const Ref<Node> picture = item ? item->Find("Btn/Item") : Ref<Node>()) picture->SetActive(shown);
}

void SwitchItem::Track(float deltaSeconds, Vec2 pointer, bool held) {
    if (DraggMode == DRAGMODE::MODE_PRESS) {
        TickTime += deltaSeconds;
        // The hold must last longer than Ticks. A release before that arrives through the button's
        // listener, since `held` is read only while dragging.
        if (TickTime > Ticks) {
            DraggMode = DRAGMODE::MODE_DRAG;
            engine::Log::Debug("MODE_PRESS {} SetActive", Ori_MovingFrom ? Ori_MovingFrom->Name() : "");
            ShowItemPicture(Ori_MovingFrom, false);
            if (MovingFrom) MovingFrom->SetActive(true);
            TickTime = 0;
        }
    }
    // While a slide or the pause after it runs, the pointer is ignored, so a second switch cannot
    // start on top of the first.
    if (DraggMode != DRAGMODE::MODE_DRAG) return;
    if (!held) return OnReleaseItem();
    if (Nextbounds.width > 0 && Nextbounds.Contains(pointer)) {
        StartMove(true);
    } else if (Prebounds.width > 0 && Prebounds.Contains(pointer)) {
        StartMove(false);
    }
}

void SwitchItem::StartMove(bool forward) {
    DraggMode = forward ? DRAGMODE::MODE_MOVING_NEXT : DRAGMODE::MODE_MOVING_BACK;
    if (_SwitchCallBack) {
        // The owner gets the old and the new number before _Index moves: holding item 2 and going
        // forward reports 2 and 3, and _Index is then 3 for the next switch.
        _SwitchCallBack(_Index, forward ? _Index + 1 : _Index - 1);
        _Index += forward ? 1 : -1;
    }
    const Ref<Node> neighbour = forward ? Ori_MovingTo1 : Ori_MovingTo2;
    if (MovingTo) {
        MovingTo->SetActive(true);
        if (neighbour) {
            // The second mover takes the neighbour's picture and place before Move1 or Move2 hides
            // the original.
            CopyPicture(neighbour, MovingTo);
            MovingTo->SetLocalPosition(neighbour->LocalPosition());
        }
    }
    forward ? Move1() : Move2();
}

namespace {

// Reuses the tween that OnStarted put on each mover and gives it new end points.
void Slide(const Ref<Node>& mover, Vec3 from, Vec3 to, float seconds) {
    if (!mover) return;
    const Ref<ui::TweenPosition> tween = mover->GetComponent<ui::TweenPosition>();
    tween->from = from;
    tween->to = to;
    tween->duration = seconds;
    tween->SetEnabled(true);
    tween->Replay();
}

}  // namespace

void SwitchItem::Move1() {
    ShowItemPicture(Ori_MovingTo1, false);
    Slide(MovingTo, _VecFrom2, _VecTo2, _PlayTime);
    Slide(MovingFrom, _VecFrom1, _VecTo1, _PlayTime);
    // Stays empty until DelayFun measures the next neighbour.
    Nextbounds = {};
}

void SwitchItem::Move2() {
    ShowItemPicture(Ori_MovingTo2, false);
    Slide(MovingTo, _VecFrom4, _VecTo4, _PlayTime);
    Slide(MovingFrom, _VecFrom3, _VecTo3, _PlayTime);
    Prebounds = {};
}

void SwitchItem::TweenFinish() {
    // A release during the slide has already reset the mode, so a late finish is ignored.
    if (DraggMode == DRAGMODE::MODE_DRAG || DraggMode == DRAGMODE::MODE_NONE) return;
    // The place just left shows its own picture again, while the neighbour's stays hidden under
    // the dragged one.
    ShowItemPicture(Ori_MovingFrom, true);
    current = DraggMode == DRAGMODE::MODE_MOVING_NEXT ? Ori_MovingTo1 : Ori_MovingTo2;
    CallAfter(kPause, &SwitchItem::DelayFun);
    engine::Log::Debug("TweenFinish");
}

// Resumes the drag from the new place. If the player let go during the pause, the next Track call
// finds nothing held and releases again.
void SwitchItem::DelayFun() {
    CalNextArea(current);
    CalPreArea(current);
    DraggMode = DRAGMODE::MODE_DRAG;
    if (MovingTo) MovingTo->SetActive(false);
}

// Reached from the button and from Track, and harmless to repeat. The pictures are restored before
// the references to their items are dropped.
void SwitchItem::OnReleaseItem() {
    DraggMode = DRAGMODE::MODE_NONE;
    for (const Ref<Node>& mover : {MovingFrom, MovingTo}) {
        if (mover) mover->SetActive(false);
    }
    for (const Ref<Node>& item : {Ori_MovingFrom, Ori_MovingTo1, Ori_MovingTo2}) ShowItemPicture(item, true);
    Ori_MovingFrom = Ori_MovingTo1 = Ori_MovingTo2 = nullptr;
}
