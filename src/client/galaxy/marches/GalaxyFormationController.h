#pragma once

#include "platform/scene/Component.h"

/// The ships of one march in their formation; its node stands where the march is.
class GalaxyFormationController : public engine::Component {
public:
    int GetUnitCount() const;
    void StopGameEffect();
};
