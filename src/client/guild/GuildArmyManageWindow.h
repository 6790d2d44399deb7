#pragma once

#include "platform/scene/Component.h"

/// Manages one of the guild's armies.
class GuildArmyManageWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
    void PopAssignChiefWindow(int64_t armyIndex);
};
