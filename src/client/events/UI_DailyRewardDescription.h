#pragma once

#include "platform/scene/Component.h"

/// What the next daily reward holds.
class UI_DailyRewardDescription : public engine::Component {
public:
    void SetData();
    void UpdateData();
    void Close();
};
