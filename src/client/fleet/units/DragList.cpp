/*
 * Turns touches on rows and slots into drop and empty events. A press on a row records its index
 * and start point and dresses the clone; OnFrame then decides once whether the press lifts or
 * scrolls, and moves the clone; the release looks for a slot under the pointer and resets the
 * press. A pressed index of -1 means that no press is running, and an active clone means that a
 * row has been lifted. Hit tests use screen rectangles stored under the same indices as the nodes.
 */
#include "client/fleet/units/DragList.h"
#include "client/ui/widgets/Parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "client/core_bridge/Debuger.h"
#include "client/ui/widgets/Taps.h"
#include "platform/animation/Ease.h"
#include "platform/base/Checked.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(DragList);

namespace {

/// In pixels, so that the finger does not hide the clone.
constexpr Vec2 kCloneLift{0, 80};
constexpr Vec3 kHoverScale{1.2f, 1.2f, 1.2f};
constexpr float kHoverSeconds = 0.1f;

// The size is in UI units and the result in pixels, centred on the node: at 2 pixels per unit, a
// size of 100 by 50 gives a rectangle of 200 by 100.
Rect ScreenRectAround(const Ref<Node>& node, Vec2 size) {
    const Vec2 pixels = size * ui::Root::PixelsPerUnit();
    return {ui::Root::WorldToScreen(node->Position()) - pixels * 0.5f, pixels};
}

void AddHoverTween(const Ref<Node>& slot) {
    const Ref<ui::TweenScale> tween = slot->GetOrAddComponent<ui::TweenScale>();
    // Kept off until EnlargeSlotAt plays it.
    tween->SetEnabled(false);
    tween->duration = kHoverSeconds;
    tween->curve = engine::Ease::OutBounce;
    tween->from = Vec3::One();
    tween->to = kHoverScale;
}

}  // namespace

void DragList::OnStarted() {
    if (!_ItemList_Parent) return;
    _List_ScrollView = _ItemList_Parent->Parent()->GetComponent<ui::ScrollView>();
    // Hidden from the start, because OnFrame and the release take an active clone for a lifted
    // row.
    _Item_Clone ? _Item_Clone->SetActive(false) : Debuger::Log("_Item_Clone == null");
}

void DragList::_InitSet() {
    _InitSlots();
    _InitList();
}

void DragList::_InitSlots() {
    _ItemSlot = _ItemSlot_Parent ? _ItemSlot_Parent->Children() : std::vector<Ref<Node>>();
    _Bounds_ItemSlot.clear();
    for (int i = 0; i < engine::Count(_ItemSlot); ++i) {
        const Ref<Node> slot = _ItemSlot[i];
        if (const Ref<Node> button = slot->Find("Btn")) {
            ui::Listen(button).click = {this, [this, i] { _OnClick_ItemSlot(i); }};
            ui::Listen(button).press = {
                this, [this, i](Ref<Node>, bool down) { down ? _OnPress_ItemSlot(i) : _OnRelease_ItemSlot(); }};
        }
        // Added for slots without a button too, so that both vectors keep the same indices. Slots
        // are measured only here, so one that moves later needs another _InitSlots.
        _Bounds_ItemSlot.push_back(ScreenRectAround(slot, SlotSize(slot)));
        AddHoverTween(slot);
    }
}

void DragList::_InitList() {
    _ItemList = _ItemList_Parent ? _ItemList_Parent->Children() : std::vector<Ref<Node>>();
    MeasureRows();
    for (int i = 0; i < engine::Count(_ItemList); ++i) {
        if (const Ref<Node> button = _ItemList[i]->Find("Btn")) {
            ui::Listen(button).press = {
                this, [this, i](Ref<Node>, bool down) { down ? _OnPress_ItemList(i) : _OnRelease_ItemList(); }};
        }
    }
}

void DragList::MeasureRows() {
    _Bounds_ItemList.clear();
    for (const Ref<Node>& row : _ItemList) {
        // A row that its owner has destroyed since keeps its index.
        _Bounds_ItemList.push_back(row ? ScreenRectAround(row, row->GetComponent<ui::Widget>()->Size()) : Rect{});
    }
}

void DragList::_OnPress_ItemList(int index) {
    _Press_ItemList = index;
    _Start_Pos = engine::Input::Pointer();
    if (_Item_Clone) {
        DressClone(_ItemList.at(index));
        _Item_Clone->SetPosition(ui::Root::ScreenToWorld(_Start_Pos));
    }
    // Scrolling has moved the rows since they were last measured, and OnFrame tests the pointer
    // against these rectangles.
    MeasureRows();
    OnRowPressed(index);
}

void DragList::OnFrame() {
    if (_Press_ItemList < 0 || !_Item_Clone) return;
    // A row that is rebuilt away under the finger never hears its release.
    if (_Press_ItemList >= engine::Count(_ItemList) || !_ItemList[_Press_ItemList]) {
        // Hidden before the release runs, so that the release finds nothing lifted and reports no
        // drop, yet still resets the press and turns scrolling back on.
        _Item_Clone->SetActive(false);
        return _OnRelease_ItemList();
    }
    const Vec2 touch = engine::Input::Pointer();
    // The order matters: DecidesToDrag stores its decision, so it is asked only while the pointer
    // is still over the pressed row.
    if (_Bounds_ItemList.at(_Press_ItemList).Contains(touch) && DecidesToDrag(touch)) {
        _List_ScrollView->SetEnabled(false);
        OnRowLifted(_ItemList.at(_Press_ItemList));
        _Item_Clone->SetActive(true);
        _DragCall(_Press_ItemList);
    }
    if (!_Item_Clone->IsActive()) return;
    // Only the picture is raised; slots are matched against the touch itself, here and on release.
    _Item_Clone->SetPosition(ui::Root::ScreenToWorld(touch + kCloneLift));
    EnlargeSlotAt(touch);
}

// Decides once per press, as any result but _Clear ends the question. With the default limits, a
// move of (-20, 10) is about 22 pixels long at 27 degrees and lifts; (20, 2) is about 6 degrees
// and scrolls. The absolute x treats left and right alike, and a downward move gives a negative
// angle, so it scrolls.
bool DragList::DecidesToDrag(Vec2 touch) {
    const Vec2 move = touch - _Start_Pos;
    if (_OperateType != OperateType::_Clear || std::hypot(move.x, move.y) < Dislimit) return false;
    const float degrees = std::atan2(move.y, std::abs(move.x)) * 180 / std::numbers::pi_v<float>;
    _OperateType = degrees > anglelimit ? OperateType::_DragItem : OperateType::_Scroll;
    return _OperateType == OperateType::_DragItem;
}

void DragList::EnlargeSlotAt(Maybe<Vec2> touch) {
    for (size_t i = 0; i < _ItemSlot.size(); ++i) {
        const Ref<Node> slot = _ItemSlot[i];
        const bool hovered = touch && _Bounds_ItemSlot[i].Contains(*touch);
        // Skips slots that are gone or already at the scale they should have. Without a touch no
        // slot counts as hovered, so enlarged ones shrink back.
        if (!slot || slot->LocalScale() == (hovered ? kHoverScale : Vec3::One())) continue;
        slot->GetComponent<ui::TweenScale>()->Play(hovered);
        if (hovered) return;
    }
}

void DragList::_OnRelease_ItemList() {
    // Taking the index and clearing it in one step makes a second release for the same press do
    // nothing.
    const int index = std::exchange(_Press_ItemList, -1);
    if (index < 0) return;
    const Ref<Node> row = index < engine::Count(_ItemList) ? _ItemList[index] : nullptr;
    const auto hit =
        std::ranges::find_if(_Bounds_ItemSlot, [](Rect slot) { return slot.Contains(engine::Input::Pointer()); });
    // A tap or a scroll never activates the clone, so letting go over a slot then drops nothing.
    // Where slots overlap, the first one wins.
    if (_Item_Clone && _Item_Clone->IsActive() && hit != _Bounds_ItemSlot.end()) {
        const auto slot = static_cast<int>(hit - _Bounds_ItemSlot.begin());
        OnDropped(_ItemSlot[slot], row);
        _UpdataCall(slot, index);
    }
    if (row) OnRowReleased(row);
    ShowIfPresent(_Item_Clone, false);
    _DragCall(m_ReleaseValue);
    EnlargeSlotAt(std::nullopt);
    // Cleared only after the callbacks have run, and needed before the next press can be decided.
    _OperateType = OperateType::_Clear;
    _List_ScrollView->SetEnabled(true);
}

void DragList::_OnRelease_ItemSlot() {
    const int index = std::exchange(_Press_ItemSlot, -1);
    if (index < 0 || index >= engine::Count(_ItemSlot)) return;
    // Letting go inside the slot is left to the click handler, so that a tap does not empty it
    // through both paths.
    if (!_Bounds_ItemSlot[index].Contains(engine::Input::Pointer())) EmptySlot(index);
}

void DragList::_OnClick_ItemSlot(int index) {
    Taps::PlayConfirm();
    EmptySlot(index);
}

// The hook runs only for an index that still has a slot, but the event is sent either way: slot 2
// is reported as (2, -1).
void DragList::EmptySlot(int index) {
    if (index < engine::Count(_ItemSlot)) OnEmptied(_ItemSlot[index]);
    _UpdataCall(index, -1);
}
