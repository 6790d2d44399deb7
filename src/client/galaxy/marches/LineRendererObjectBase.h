#pragma once

#include "platform/scene/Component.h"

/// A pooled map object that is drawn as a line.
class LineRendererObjectBase : public engine::Component {
public:
    void OnRecovery();
};
