/*
 * Owns the galaxy map's touch controller and steps it once per update. Waking creates the
 * controller and publishes it through GalaxyTouch::instance, enabling sets its ground mode and
 * pick layers, and disabling gives up this component's static reference only if it still holds it.
 */
#include "client/hud/touch/LinkGalaxyTouch.h"

#include "client/ui/foundation/UIManager.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"

REGISTER_COMPONENT(LinkGalaxyTouch);

bool LinkGalaxyTouch::ReadAttribute(std::string_view name, std::string_view value) {
    return GameTouch::ReadHitLayers(name, value, HitLayerMask);
}

void LinkGalaxyTouch::OnAwakeMe() {
    instance = this;
    GalaxyTouch::instance = TouchSystem = MakeShared<GalaxyTouch>();
    TouchSystem->layerGround = HitLayerMask;
    ui::Events::Select(nullptr);
}

void LinkGalaxyTouch::OnEnableMe() {
    instance = this;
    TouchSystem->bRotateFloor = true;
    TouchSystem->layerGround = HitLayerMask;
}

void LinkGalaxyTouch::OnDisableMe() {
    if (instance.Get() == this) instance = nullptr;
}

void LinkGalaxyTouch::OnUpdate() {
    // With no finger down this clears the block, so an open window has to set it again afterwards
    // and before FrameStep reads it.
    TouchSystem->FollowUiBlock();
    bUIPress = TouchSystem->bBlockTouch;
    if (UIManager::Instance().Count() > 0) TouchSystem->bBlockTouch = true;
    TouchSystem->FrameStep();
    ShowDebugOverlay();
}

void LinkGalaxyTouch::ShowDebugOverlay() {
    if (!m_Debug) return m_Overlay.Hide();
    m_Overlay.Show(engine::Concat("[GameTouchGalaxy]\nbUIPress : ", bUIPress, "\n\n", TouchSystem->DescribeState()));
}
