#pragma once

#include <span>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// The HUD's tip of the race quest: the legs done against the goal, a marker on the race's target cell, the next
/// leg when that cell is tapped, and the claim once the race is done.
class UI_RaceMissionTip : public engine::Component {
public:
    int GetCurrQuest() const { return currQuestID; }
    /// Starts the race when the tapped cell is its target on the player's map and no race runs.
    bool CheckDoMission(int mapID, int x, int y);
    void DoRace();
    void RefreshCurrTip();
    void OnClickTip();
    bool HasMarker() const { return static_cast<bool>(currRaceTarget); }

    static void QuestRewardCallback(int id, std::span<const int> gained);
    static void DoRaceCallback(int errorCode);
    static void UpdateRaceCallback();

private:
    void OnCreated() override;
    void OnEnabled() override { RefreshCurrTip(); }
    void OnDestroyed() override;
    void FindObjs();
    void DestroyMarker();
    static void SendLeg();

    Ref<ui::Label> labelTitle, labelProgress;
    Ref<ui::Sprite> icon;
    int currQuestID = 0;
    Ref<Node> currRaceTarget;
    int currTargetX = 0, currTargetY = 0;
};
