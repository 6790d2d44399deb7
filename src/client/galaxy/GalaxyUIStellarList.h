#pragma once

#include "platform/scene/Component.h"

/// The list of the map's stellar objects.
class GalaxyUIStellarList : public engine::Component {
public:
    void SetUp();
    void OnClose();
    void Pop();
};
