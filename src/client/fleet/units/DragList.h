#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace ui {
class ScrollView;
}

/// Joins a scrolling list of rows to a set of slots. Moving a pressed row upwards lifts a copy of its picture, which
/// may be dropped on a slot; any other move scrolls. A slot is emptied by a tap, or by dragging out of it. Rows and
/// slots take touches on their child "Btn", and are reported by their index among their siblings.
class DragList : public engine::Component {
public:
    enum class OperateType { _Clear, _DragItem, _Scroll };

    /// Call these again after rebuilding the slots or the rows.
    void _InitSet();
    void _InitSlots();
    void _InitList();
    /// Hears the slot and the row dropped on it, or -1 for the row when the slot is to be emptied.
    void _SetEventCallBack(Action<int, int> callback) { _UpdataCall.Set(std::move(callback)); }
    /// Hears the row when it is lifted, and the release value whenever a pressed row is let go.
    void _SetDragStartCallBack(Action<int> callback) { _DragCall.Set(std::move(callback)); }

    /// What the press has become. The listeners of its release can still read it.
    OperateType _OperateType = OperateType::_Clear;

protected:
    static constexpr std::string_view kPicture = "Icon_Item";

    explicit DragList(int releaseValue) : m_ReleaseValue(releaseValue) {}

    void OnStarted() override;

    virtual Vec2 SlotSize(const Ref<Node>& slot) const = 0;
    virtual void DressClone(const Ref<Node>& row) = 0;
    virtual void OnRowPressed(int /*index*/) {}
    virtual void OnRowLifted(const Ref<Node>& /*row*/) {}
    virtual void OnRowReleased(const Ref<Node>& /*row*/) {}
    /// These two come before the drop event.
    virtual void OnDropped(const Ref<Node>& /*slot*/, const Ref<Node>& /*row*/) {}
    virtual void OnEmptied(const Ref<Node>& /*slot*/) {}

    Ref<Node> _ItemSlot_Parent;
    /// Its parent has the scroll view.
    Ref<Node> _ItemList_Parent;
    Ref<Node> _Item_Clone;
    /// The degrees above the horizontal that a move must exceed to lift, and the pixels after which that is decided.
    float anglelimit = 10;
    float Dislimit = 5;

private:
    void OnFrame() override;

    void _OnPress_ItemList(int index);
    void _OnRelease_ItemList();
    void _OnPress_ItemSlot(int index) { _Press_ItemSlot = index; }
    void _OnRelease_ItemSlot();
    void _OnClick_ItemSlot(int index);
    void EmptySlot(int index);
    void MeasureRows();
    /// True in the one frame in which the press becomes a drag.
    bool DecidesToDrag(Vec2 touch);
    void EnlargeSlotAt(Maybe<Vec2> touch);

    const int m_ReleaseValue;
    Ref<ui::ScrollView> _List_ScrollView;
    std::vector<Ref<Node>> _ItemSlot;
    std::vector<Ref<Node>> _ItemList;
    /// In window pixels.
    std::vector<Rect> _Bounds_ItemSlot;
    std::vector<Rect> _Bounds_ItemList;
    int _Press_ItemSlot = -1;
    int _Press_ItemList = -1;
    Vec2 _Start_Pos;
    Event<int, int> _UpdataCall;
    Event<int> _DragCall;

    FIELDS(_ItemSlot_Parent, _ItemList_Parent, _Item_Clone);
};
