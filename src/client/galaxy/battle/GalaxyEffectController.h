#pragma once

#include "client/galaxy/battle/GalaxyFormationEffectManager.h"
#include "platform/scene/Component.h"

/// A pooled battle effect of the map.
class GalaxyEffectController : public engine::Component {
public:
    void Play();
    void SetEffectType(GalaxyFormationEffectManager::EffectType type);
    /// Leaves its effect list and goes back to its pool.
    void OnRecovery();
};
