#pragma once

#include "platform/scene/Component.h"

/// In the empty scene, the second half of `LinkSystem::ReStartApp`: it takes the game apart and loads the logo.
class ReLogin : public engine::Component {
public:
    static inline bool IsReLogin = false;

    /// Fires after the player is signed out, for managers that outlive scenes and must forget the player.
    static Event<>& Releasing();

private:
    void OnStarted() override;
    Task Restart();
};
