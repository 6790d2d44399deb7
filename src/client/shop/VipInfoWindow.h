#pragma once

#include "platform/scene/Component.h"

/// Explains the VIP levels.
class VipInfoWindow : public engine::Component {
public:
    void SetUp();
    void Close();
};
