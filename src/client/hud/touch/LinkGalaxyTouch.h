#pragma once

#include <string_view>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/hud/touch/TouchSupport.h"
#include "platform/scene/Layers.h"

/// Runs the galaxy map's touch controller, which any open window blocks.
class LinkGalaxyTouch : public OverridableSceneBehaviour {
public:
    /// The one that is enabled.
    static inline Ref<LinkGalaxyTouch> instance;

    Event<Ref<Node>> UIOnPress;
    /// The layers that a finger picks; `hitLayers` in a template names them.
    engine::LayerMask HitLayerMask = 0;
    Shared<GalaxyTouch> TouchSystem;
    /// Shows the controller's state on the screen.
    bool m_Debug = false;

    bool ReadAttribute(std::string_view name, std::string_view value) override;

private:
    void OnAwakeMe() override;
    void OnEnableMe() override;
    void OnDisableMe() override;
    void OnUpdate() override;
    void ShowDebugOverlay();

    bool bUIPress = false;
    GameTouch::DebugOverlay m_Overlay;
    FIELDS(HitLayerMask);
};
