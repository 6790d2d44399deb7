#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Widget;
}  // namespace ui

/// The first three choose a side by where the finger is; `NULL_` follows the finger.
enum class HintWindowDirection {
    HORIZONTAL_1,
    HORIZONTAL_2,
    VERTICAL,
    RIGHT_TO_RIGHT,
    LEFT_TO_LEFT,
    TOP_LEFT_TO_RIGHT,
    TOP_RIGHT_TO_LEFT,
    BOTTOM_LEFT_TO_RIGHT,
    BOTTOM_RIGHT_TO_LEFT,
    NULL_
};

/// A framed text beside what the player is pressing, which goes with the next touch. Its node is the frame's top left
/// corner.
class UI_HintBase : public engine::Component {
public:
    virtual void InitObjs();
    /// Does nothing unless a finger is down.
    void SetObjPos(HintWindowDirection _direction, Ref<Node> _itemObj);

    /// How far right of and below the finger a hint that follows it lies, as parts of the screen.
    float Offset_X_PERCENT = 0;
    float Offset_Y_PERCENT = 0;

protected:
    virtual void OnObjTouchUp() { SetActive(false); }

    Ref<ui::Widget> frameWidget;
    Ref<ui::Label> label_Desc;

private:
    void OnLateFrame() override;
    /// In the world.
    Vec2 MeasureFrame() const;
    Vec3 AtPointer(Vec2 frame) const;

    bool bReadyToClose = false;
    FIELDS(Offset_X_PERCENT, Offset_Y_PERCENT);
};
