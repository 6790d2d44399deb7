#pragma once

#include "platform/scene/Component.h"

/// The pop-up that spends items on time, resources and action points.
class PopSpeedup : public engine::Component {
public:
    void ShowResourceUsePage(int index);
    void ShowActionPointPage(Ref<Node> opener);
};
