#pragma once

#include "platform/scene/Component.h"

/// A buff's values, level by level.
class BuffDetailInfoWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
};
