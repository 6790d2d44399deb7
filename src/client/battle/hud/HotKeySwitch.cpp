/*
 * Polls the key on each frame; holding H down triggers nothing until release.
 */
#include "client/battle/hud/HotKeySwitch.h"

#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(HotKeySwitch);

void HotKeySwitch::OnFrame() {
    if (engine::Input::Released(engine::Key::H)) m_PressCallback();
}
