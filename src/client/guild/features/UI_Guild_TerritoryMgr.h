#pragma once

#include "platform/scene/Component.h"

/// The guild's territory scene.
class UI_Guild_TerritoryMgr : public engine::Component {
public:
    void SetUp();
    /// Runs when the player goes back to the guild's main window.
    Action<> OnClickBackBtn;
};
