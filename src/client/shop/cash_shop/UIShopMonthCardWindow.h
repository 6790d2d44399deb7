#pragma once

#include "platform/scene/Component.h"

/// Offers the monthly cards.
class UIShopMonthCardWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
    void SetUpShopMonthCardWindow();
    void PopWindow();
};
