/*
 * Owns the home base's touch controller and steps it once per frame unless Pause is set. Creation
 * makes the controller, enabling hands it the pick layers, and an unpaused frame settles the
 * interface block before the step that reads it.
 */
#include "client/hud/touch/LinkHomeTouch.h"

#include <string>

#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(LinkHomeTouch);

bool LinkHomeTouch::ReadAttribute(std::string_view name, std::string_view value) {
    return GameTouch::ReadHitLayers(name, value, HitLayerMask);
}

void LinkHomeTouch::OnCreated() {
    instance = this;
    m_GameTouchHome = MakeShared<GameTouch::GameTouchHome>();
}

void LinkHomeTouch::OnEnabled() {
    instance = this;
    m_GameTouchHome->layerGround = HitLayerMask;
}

void LinkHomeTouch::OnDisabled() {
    if (instance.Get() == this) instance = nullptr;
}

void LinkHomeTouch::OnFrame() {
    // Drawn before the pause check, so the overlay stays current while paused.
    ShowDebugOverlay();
    if (Pause) return;
    m_GameTouchHome->FollowUiBlock();
    m_GameTouchHome->FrameStep();
}

void LinkHomeTouch::ShowDebugOverlay() {
    if (!m_Debug) return m_Overlay.Hide();
    m_Overlay.Show(engine::Concat("[GameTouchHome]\nbUIPress : ", m_GameTouchHome->bBlockTouch, "\nPause : ", Pause,
                                  "\n\n", m_GameTouchHome->DescribeState()));
}
