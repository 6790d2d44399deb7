/*
 * Places a framed text beside an item or at the finger, then watches the touches to close it.
 * SetObjPos measures the frame in world units and picks the node's position from that size, the
 * direction and the finger. From then on OnLateFrame waits for the finger to lift and touch again.
 * InitObjs has to run first, as it finds the frame.
 */
#include "client/ui/foundation/hints/UI_HintBase.h"

#include "client/startup/helpers/Extension.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

using enum HintWindowDirection;

namespace {

// Gives the world position for the hint's top left corner, hence `- width` where the hint ends at
// a right edge and `+ height` where it stands on a top edge. Without an item it is the world's
// origin.
Vec3 Beside(Ref<Node> item, HintWindowDirection direction, Vec2 frame) {
    if (!item) return {};
    // A hint stands beside an item's icon where it has one, else beside the item itself.
    const Ref<ui::Widget> icon = engine::FindOptional<ui::Widget>(item, "Icon");
    const Ref<ui::Widget> widget = icon ? icon : item->GetComponent<ui::Widget>();
    const auto [bottomLeft, topLeft, topRight, bottomRight] = widget ? widget->WorldCorners() : std::array<Vec3, 4>{};
    const Vec3 width{frame.x, 0, 0};
    const Vec3 height{0, frame.y, 0};
    const bool onLeft = engine::Input::Pointer().x < static_cast<float>(engine::Screen::Width() / 2);
    const bool onBottom = engine::Input::Pointer().y < static_cast<float>(engine::Screen::Height() / 2);
    const Vec3 above = onLeft ? topLeft + height : topRight + height - width;

    switch (direction) {
        // With an icon from x 2 to 3 and a frame 4 wide, a finger in the left half puts the corner
        // at 3; in the right half it is 2 - 4 = -2, so the hint ends where the icon begins.
        case HORIZONTAL_1: return onLeft ? topRight : topLeft - width;
        case HORIZONTAL_2: return above;
        case VERTICAL: return onBottom ? above : onLeft ? bottomLeft : bottomRight - width;
        case RIGHT_TO_RIGHT: return topRight;
        case LEFT_TO_LEFT: return topLeft;
        case TOP_LEFT_TO_RIGHT: return topLeft + height;
        case TOP_RIGHT_TO_LEFT: return topRight + height - width;
        case BOTTOM_LEFT_TO_RIGHT: return bottomLeft;
        case BOTTOM_RIGHT_TO_LEFT: return bottomRight - width;
        default: return {};
    }
}

}  // namespace

REGISTER_COMPONENT(UI_HintBase);

void UI_HintBase::InitObjs() {
    frameWidget = Child<ui::Widget>("obj");
    label_Desc = Child<ui::Label>("obj/LabelDesc");
}

void UI_HintBase::SetObjPos(HintWindowDirection _direction, Ref<Node> _itemObj) {
    if (engine::Input::TouchCount() == 0) return;
    SetActive(true);
    frameWidget->UpdateAnchors();
    frameWidget->GetNode()->SetLocalPosition({});
    const Vec2 frame = MeasureFrame();
    Extension::ReTween(frameWidget->GetNode());
    GetNode()->SetPosition(_direction == NULL_ ? AtPointer(frame) : Beside(_itemObj, _direction, frame));
    bReadyToClose = false;
}

Vec2 UI_HintBase::MeasureFrame() const {
    // Subtracting the converted screen origin cancels its offset in the world and leaves a pure
    // size.
    return (ui::Root::ScreenToWorld(frameWidget->Size() * ui::Root::PixelsPerUnit()) - ui::Root::ScreenToWorld({}))
        .XY();
}

Vec3 UI_HintBase::AtPointer(Vec2 frame) const {
    const Vec2 screen = engine::Screen::Size();
    const Vec3 wanted =
        ui::Root::ScreenToWorld(engine::Input::Pointer() + screen * Vec2{Offset_X_PERCENT, -Offset_Y_PERCENT});
    const Vec3 corner = ui::Root::ScreenToWorld({screen.x, 0});
    // Keeps the frame inside the right and bottom edges: with the right edge at 5 and a frame 4
    // wide, a wanted x of 3 becomes 1.
    return {std::min(wanted.x, corner.x - frame.x), std::max(wanted.y, corner.y + frame.y), 0};
}

void UI_HintBase::OnLateFrame() {
    const bool touched = engine::Input::TouchCount() > 0;
    // The flag holds whether the last frame had no touch, so only a new press closes the hint. The
    // press that opened it keeps the flag false until it lifts.
    if (std::exchange(bReadyToClose, !touched) && touched) OnObjTouchUp();
}
