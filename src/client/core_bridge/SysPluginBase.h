#pragma once

#include "platform/scene/Component.h"

/// A facade over one domain of the game core, and a component of the hub's node. See `REGISTER_FACADE`.
class SysPluginBase : public engine::Component {
public:
    static constexpr const char* PlatformDllName = "GameCenterPlugin";

    /// Registers the core's notifications. Runs when the hub is created and again at every re-login and reconnect.
    virtual void InitGamePlayer() {}
    /// Runs when the hub shuts down.
    virtual void Release() {}
};
