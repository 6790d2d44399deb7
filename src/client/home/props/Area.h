#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Widget.h"

namespace ui {
class Widget;
}

/// Hides the building-state markers of a home area when it starts.
class Area : public engine::Component {
private:
    void OnStarted() override;

    /// The markers hang under these.
    std::vector<Ref<ui::Widget>> BuildingStatesAnchor;

    FIELDS(BuildingStatesAnchor);
};
