#pragma once

#include "platform/scene/Component.h"

/// The HUD's tip of the running PvE mission.
class UI_PVEMissionTip : public engine::Component {
public:
    /// Plays the mission's battle.
    void PlayBattle();
};
