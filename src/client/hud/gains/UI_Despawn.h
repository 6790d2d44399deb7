#pragma once

#include "platform/scene/Component.h"

/// Destroys its node after a time.
class UI_Despawn : public engine::Component {
public:
    float duration = 1;

private:
    void OnStarted() override { GetNode()->Destroy(duration); }

    FIELDS(duration);
};
