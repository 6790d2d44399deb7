#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ui {
class TweenPosition;
}  // namespace ui

/// Lets the player reorder a row of numbered items, "Module_1" to "Module_n": holding one for more than 0.3 s picks up
/// its picture, and sliding onto the next or the previous item swaps the two pictures and reports the pair of numbers.
/// The owner exchanges its entries; this only moves pictures.
///
/// Besides the items, its children are two movers: one named with "From" (the dragged picture) and one with "To".
class SwitchItem : public engine::Component {
public:
    enum class DRAGMODE { MODE_NONE, MODE_PRESS, MODE_SCROLL, MODE_DRAG, MODE_MOVING_NEXT, MODE_MOVING_BACK };

    static inline Ref<SwitchItem> _instance;

    /// Called with the number before and after each switch.
    void SetSwitchCallBack(Action<int, int> callback) { _SwitchCallBack = std::move(callback); }
    void OnPressItem(Ref<Node> item);
    void OnReleaseItem();
    void TweenFinish();
    void DelayFun();
    /// One frame, with where the pointer is in window pixels and whether a finger or button is down.
    void Track(float deltaSeconds, Vec2 pointer, bool held);

    DRAGMODE Mode() const { return DraggMode; }
    int ItemCount() const { return ItemCnt; }

private:
    void OnCreated() override { _instance = this; }
    void OnStarted() override;
    void OnFrame() override;

    static int NumberOf(const Ref<Node>& item);
    Ref<Node> ItemNumbered(int number) const;
    bool Switchable(const Ref<Node>& item) const;
    void CalNextArea(Ref<Node> item);
    void CalPreArea(Ref<Node> item);
    Rect PictureRect(const Ref<Node>& item) const;
    void StartMove(bool forward);
    void Move1();
    void Move2();
    void ShowItemPicture(const Ref<Node>& item, bool shown);
    void CopyPicture(const Ref<Node>& from, const Ref<Node>& to);

    float Ticks = 0.3f;
    float TickTime = 0;
    DRAGMODE DraggMode = DRAGMODE::MODE_NONE;
    Ref<Node> Ori_MovingFrom;
    Ref<Node> Ori_MovingTo1;
    Ref<Node> Ori_MovingTo2;
    Ref<Node> MovingFrom;
    Ref<Node> MovingTo;
    Action<int, int> _SwitchCallBack;
    Rect Nextbounds;
    Vec3 _VecFrom1, _VecTo1, _VecFrom2, _VecTo2;
    Rect Prebounds;
    Vec3 _VecFrom3, _VecTo3, _VecFrom4, _VecTo4;
    float _PlayTime = 0.2f;
    int ItemCnt = 0;
    int _Index = 0;
    Ref<Node> current;
};
