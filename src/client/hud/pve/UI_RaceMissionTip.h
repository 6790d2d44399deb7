#pragma once

#include "platform/scene/Component.h"

/// The HUD's tip of the race that a PvE stage may hold.
class UI_RaceMissionTip : public engine::Component {
public:
    int GetCurrQuest() const;
    /// Starts the race when the tapped cell is its target on the player's map and no race runs.
    bool CheckDoMission(int mapID, int x, int y);
};
