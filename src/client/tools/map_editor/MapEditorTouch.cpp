/*
 * Polls the left and right mouse buttons each frame and sorts presses, releases and drags into
 * single and double events, with points on the plane y = 0. OnFrame holds the state: a release
 * opens a short wait, and a press of the same button inside it makes the gesture a double one. The
 * release also starts a coroutine for the delayed event, which a double press stops. SetUp comes
 * before subscribing, because it clears the event slots.
 */
#include "client/tools/map_editor/MapEditorTouch.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"

REGISTER_COMPONENT_AS("MapEditorTouch", SV_MapEditor::MapEditorTouch);

namespace SV_MapEditor {
namespace {

using engine::Input;
using engine::MouseButton;
using Button = MapEditorTouch::ButtonTouchType;

// Left wins when both buttons match in the same frame.
template <class Query>
Button FirstOf(Query query) {
    if (query(MouseButton::Left)) return Button::LEFT;
    if (query(MouseButton::Right)) return Button::RIGHT;
    return Button::NONE;
}

// NONE is -1 and would become a huge index, so callers rule it out first.
size_t Slot(Button button) {
    return static_cast<size_t>(button);
}

}  // namespace

void MapEditorTouch::SetUp(Ref<engine::Camera> camera) {
    m_Camera = camera;
    ClearEvent();
}

void MapEditorTouch::ClearEvent() {
    for (size_t i = 0; i < 3; ++i) {
        DoubleButtonDownEvent.at(i).Clear();
        DoubleButtonUpEvent.at(i).Clear();
        DoubleButtonDragEvent.at(i).Clear();
        ButtonDownEvent.at(i).Clear();
        ButtonUpEvent.at(i).Clear();
        ButtonDragEvent.at(i).Clear();
        DelayButtonUpEvent.at(i).Clear();
    }
}

Button MapEditorTouch::GetButtonDown() {
    return FirstOf([](MouseButton button) { return Input::Pressed(button); });
}

Button MapEditorTouch::GetButtonUp() {
    return FirstOf([](MouseButton button) { return Input::Released(button); });
}

Button MapEditorTouch::GetButtonHold() {
    return FirstOf([](MouseButton button) { return Input::Held(button); });
}

Vec3 MapEditorTouch::ScreenPointToPlanePoint(const engine::Camera& targetCamera, Vec3 screenPoint) {
    const engine::Ray ray = targetCamera.ScreenRay({screenPoint.x, screenPoint.y});
    // A ray parallel to the plane never crosses it, and the division below would be by zero.
    if (ray.direction.y == 0) return ray.origin;
    // From height 10 with direction (0.6, -0.8, 0) the quotient is -12.5, so the point lies 7.5
    // further along x at height 0.
    return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
}

Vec3 MapEditorTouch::GroundPoint() const {
    const Vec2 pointer = Input::Pointer();
    return m_Camera ? ScreenPointToPlanePoint(*m_Camera, {pointer.x, pointer.y, 0}) : Vec3{};
}

void MapEditorTouch::OnFrame() {
    if (m_IsDisable) return;
    const Button down = GetButtonDown();
    const Button up = GetButtonUp();
    const Button hold = GetButtonHold();
    const Vec2 pointer = Input::Pointer();
    if (down != Button::NONE) {
        m_PressOnInterface = ui::Events::IsOverUi(pointer);
        if (m_PressOnInterface) return;
        // Starting from the press position keeps a still pointer from counting as a drag in the
        // next frame.
        m_CurrDragPos = {pointer.x, pointer.y, 0};
        m_ButtonPos = m_ButtonDownPos = GroundPoint();
        if (m_WaitDoubleClick && down == m_OneClickType) {
            m_WaitDoubleClick = false;
            m_IsDoubleClick = true;
            DoubleButtonDownEvent.at(Slot(down))(m_ButtonDownPos);
            // Cancels the delayed release of the first click, so a double press does not also act
            // as a single click.
            StopDelayCoroutine();
        } else if (m_IsDoubleClick) {
            DoubleButtonDownEvent.at(Slot(down))(m_ButtonDownPos);
            StopDelayCoroutine();
        } else {
            ButtonDownEvent.at(Slot(down))(m_ButtonDownPos);
        }
    } else if (up != Button::NONE) {
        // Reads and resets the flag in one step: this release is swallowed, and the next gesture
        // starts fresh.
        if (std::exchange(m_PressOnInterface, false)) return;
        m_ButtonPos = GroundPoint();
        if (m_IsDoubleClick) {
            m_WaitDoubleClick = m_IsDoubleClick = false;
            DoubleButtonUpEvent.at(Slot(up))(m_ButtonPos);
        } else {
            m_WaitDoubleClick = true;
            m_IsDoubleClick = false;
            m_DoubleClickTimer = 0;
            ButtonUpEvent.at(Slot(up))(m_ButtonPos);
            m_OneClickType = up;
            // Kept apart from m_ButtonPos, which a later press may overwrite before the delayed
            // event runs.
            m_OneClickPos = m_ButtonPos;
            StartDelayCoroutine(DOUBLE_CLICK_TIME);
        }
    } else if (hold != Button::NONE && !m_PressOnInterface) {
        m_PrevDragPos = m_CurrDragPos;
        m_CurrDragPos = {pointer.x, pointer.y, 0};
        if (m_CurrDragPos != m_PrevDragPos) {
            m_ButtonPos = GroundPoint();
            if (m_IsDoubleClick) {
                DoubleButtonDragEvent.at(Slot(hold))(m_ButtonDownPos, m_ButtonPos);
            } else {
                m_WaitDoubleClick = false;
                ButtonDragEvent.at(Slot(hold))(m_ButtonDownPos, m_ButtonPos);
            }
        }
    }
    if (m_WaitDoubleClick) {
        m_DoubleClickTimer += Time::Delta();
        // The release frame counts too: at 0.03 s a frame the timer reads 0.03, 0.06, 0.09, 0.12,
        // and the wait closes in the third frame after the release. A press in that frame is
        // handled above and still counts as double.
        if (m_DoubleClickTimer > DOUBLE_CLICK_TIME) m_WaitDoubleClick = m_IsDoubleClick = false;
    }
}

void MapEditorTouch::StartDelayCoroutine(float waitTime) {
    StopDelayCoroutine();
    m_DelayCoroutine = Start(IDelayCoroutine(waitTime));
}

void MapEditorTouch::StopDelayCoroutine() {
    m_DelayCoroutine.Stop();
    m_DelayCoroutine = {};
}

Task MapEditorTouch::IDelayCoroutine(float waitTime) {
    co_await Wait::Seconds(waitTime);
    OnDelayButtonUp();
}

void MapEditorTouch::OnDelayButtonUp() {
    if (m_OneClickType != Button::NONE) DelayButtonUpEvent.at(Slot(m_OneClickType))(m_OneClickPos);
}

}  // namespace SV_MapEditor
