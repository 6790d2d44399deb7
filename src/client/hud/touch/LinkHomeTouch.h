#pragma once

#include "client/hud/touch/GameTouchHome.h"

#include <string_view>

#include "client/hud/touch/CameraSetting.h"
#include "client/hud/touch/TouchSupport.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

/// Runs the home base's touch controller, while no window is open.
class LinkHomeTouch : public engine::Component {
public:
    /// The one that is enabled.
    static inline Ref<LinkHomeTouch> instance;

    /// The layers that a finger picks; `hitLayers` in a template names them.
    engine::LayerMask HitLayerMask = 0;
    Shared<GameTouch::GameTouchHome> m_GameTouchHome;
    bool Pause = false;
    /// Shows the controller's state on the screen.
    bool m_Debug = false;

    bool ReadAttribute(std::string_view name, std::string_view value) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void ShowDebugOverlay();

    GameTouch::DebugOverlay m_Overlay;
    FIELDS(HitLayerMask);
};
