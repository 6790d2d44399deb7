#pragma once

#include "client/core_bridge/SysPlugin.h"
#include "platform/base/Upcall.h"
#include "platform/scene/Component.h"

/// A facade over one domain of the game core, and a component of the hub's node. See `REGISTER_FACADE`.
class SysPluginBase : public engine::Component {
public:
    static constexpr const char* PlatformDllName = "GameCenterPlugin";

    /// Registers the core's notifications. Runs when the hub is created and again at every re-login and reconnect.
    virtual void InitGamePlayer() {}
    /// Runs when the hub shuts down.
    virtual void Release() {}

    /// The managers above the facades that start with one of them: each adds itself from its own folder as the
    /// library loads (`SysPluginBase::SetUps<SysPluginGuild>().Add(1, ...)`), and the facade's `InitGamePlayer` runs
    /// them where it set them up itself before, lowest rank first.
    template <class Facade>
    static RankedUpcalls<>& SetUps() {
        static RankedUpcalls<> setUps;
        return setUps;
    }
};

/// The hub's facade or, while there is none, one that belongs to no node.
template <class Facade>
Ref<Facade> FacadeOrDetached(Ref<Facade> Facades::* field) {
    if (SysPlugin::instance && (*SysPlugin::instance).*field) return (*SysPlugin::instance).*field;
    static Facade detached;
    return &detached;
}
