/*
 * Declares a component that is set up with or without `sellType`.
 */
#pragma once

#include "platform/scene/Component.h"

/// The cash shop.
class UIShopInfoMain : public engine::Component {
public:
    void SetUp();
    void SetUp(int sellType);
};
