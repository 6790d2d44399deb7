#pragma once

#include "platform/scene/Component.h"

/// The HUD's tip of the running PvE mission.
class UI_PVEMissionTip : public engine::Component {
public:
    /// Plays the mission's battle.
    void PlayBattle();
    /// Reads the running PvE quest, or the next stage, again.
    void RefreshData();
    /// The quest it shows; 0 for none.
    int GetCurrent() const;
};
