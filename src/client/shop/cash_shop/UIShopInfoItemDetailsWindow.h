#pragma once

#include "platform/scene/Component.h"

struct MallCashPackData;

/// The contents of a pack that is on sale.
class UIShopInfoItemDetailsWindow : public engine::Component {
public:
    void SetUp();
    void Close();
    void SetMallCashPackData(const MallCashPackData& mallCashPackData);
    void Show();
};
