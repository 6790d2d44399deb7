#pragma once

#include "client/content/pooling/ObjectPoolBase.h"

/// Marks the teleport particle template as a pooled effect.
class TeleportParticleEffect : public ObjectPoolBase {
public:
    void SetUp() override {}
    void OnRecovery() { OnRecoveryObject(); }
};
