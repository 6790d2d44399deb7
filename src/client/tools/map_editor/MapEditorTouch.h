#pragma once

#include <array>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/TaskHandle.h"

namespace engine {
class Camera;
}

namespace SV_MapEditor {

/// The map editor's mouse: turns the left and right buttons into events on the map's ground plane. A click raises a
/// press, a release, and 0.1 s later a delayed release unless a second press of the same button follows; that second
/// press begins a double press, whose moves and release raise the double events. Presses over the interface are left
/// to it.
class MapEditorTouch : public engine::Component {
public:
    enum class ButtonTouchType : int32_t { NONE = -1, LEFT = 0, RIGHT = 1, CENTER = 2, COUNT = 3 };
    using TouchPosEvent = Event<Vec3>;
    using TouchTwoPosEvent = Event<Vec3, Vec3>;
    static constexpr float DOUBLE_CLICK_TIME = 0.1f;

    std::array<TouchPosEvent, 3> DoubleButtonDownEvent;
    std::array<TouchPosEvent, 3> DoubleButtonUpEvent;
    std::array<TouchTwoPosEvent, 3> DoubleButtonDragEvent;
    std::array<TouchPosEvent, 3> ButtonDownEvent;
    std::array<TouchPosEvent, 3> ButtonUpEvent;
    std::array<TouchTwoPosEvent, 3> ButtonDragEvent;
    std::array<TouchPosEvent, 3> DelayButtonUpEvent;

    void SetUp(Ref<engine::Camera> camera);
    void EnableTouch(bool enable) { m_IsDisable = !enable; }
    bool IsEnabled() const { return !m_IsDisable; }
    void ClearEvent();
    static ButtonTouchType GetButtonDown();
    static ButtonTouchType GetButtonUp();
    static ButtonTouchType GetButtonHold();
    /// Where the camera's ray through a screen point meets the plane y = 0.
    static Vec3 ScreenPointToPlanePoint(const engine::Camera& targetCamera, Vec3 screenPoint);

private:
    void OnFrame() override;
    void StartDelayCoroutine(float waitTime);
    void StopDelayCoroutine();
    Task IDelayCoroutine(float waitTime);
    void OnDelayButtonUp();
    Vec3 GroundPoint() const;

    Ref<engine::Camera> m_Camera;
    bool m_IsDisable = false;
    Vec3 m_ButtonDownPos;
    Vec3 m_ButtonPos;
    Vec3 m_CurrDragPos;
    Vec3 m_PrevDragPos;
    ButtonTouchType m_OneClickType = ButtonTouchType::NONE;
    Vec3 m_OneClickPos;
    bool m_WaitDoubleClick = false;
    bool m_IsDoubleClick = false;
    /// The press began over the interface, so this gesture is not the map's.
    bool m_PressOnInterface = false;
    float m_DoubleClickTimer = 0;
    TaskHandle m_DelayCoroutine;
};

}  // namespace SV_MapEditor
