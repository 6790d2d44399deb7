#pragma once

#include "platform/scene/Component.h"

/// The contents of a monthly card.
class MonthCardWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
};
