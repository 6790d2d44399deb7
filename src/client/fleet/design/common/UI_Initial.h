#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Keeps the parts of a step that only make sense once something is chosen hidden until the step reveals them.
class UI_Initial : public engine::Component {
public:
    std::vector<Ref<Node>> InitObjects;

    /// Empty entries are passed over.
    void ActiveObjects(bool show);

private:
    void OnStarted() override { ActiveObjects(false); }

    FIELDS(InitObjects);
};
