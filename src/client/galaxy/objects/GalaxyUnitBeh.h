#pragma once

#include "platform/scene/Component.h"

/// The pooled view of one map object or base.
class GalaxyUnitBeh : public engine::Component {
public:
    void Clear();
    void OnRecovery();
};
