#pragma once

#include "platform/base/Upcall.h"
#include "platform/scene/Component.h"

/// In the empty scene, the second half of `LinkSystem::ReStartApp`: it takes the game apart and loads the logo.
class ReLogin : public engine::Component {
public:
    static inline bool IsReLogin = false;

    /// Fires after the player is signed out, for managers that outlive scenes and must forget the player.
    static Event<>& Releasing();

    /// What the re-login asks of the features above it; the fleet fills it as the library loads.
    struct FeatureHooks {
        /// Once the hub has shut down, before `Releasing`: the factory forgets what each class chose and ordered last.
        Upcall<void()> signedOut;
    };
    static FeatureHooks& Hooks();

private:
    void OnStarted() override;
    Task Restart();
};
