/*
 * Polls touches on each frame, passing a first finger's landing to the callback.
 */
#include "client/battle/hud/TouchOnce.h"

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(TouchOnce);

void TouchOnce::OnFrame() {
    using engine::Input;
    // The count goes first: touch 0 exists only above zero.
    if (Input::TouchCount() == 0 || Input::TouchAt(0).phase != engine::TouchPhase::Began) return;
    engine::Log::Debug("Touch");
    if (m_TouchCallback) m_TouchCallback();
}
