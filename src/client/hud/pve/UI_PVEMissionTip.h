#pragma once

#include <span>

#include "core_api/records/ActivityRecords.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

/// The HUD's tip of the PvE quest: the stage's name and state, the battle counting down on its bar while it runs,
/// and a tap that moves the map to the stage, claims the reward or plays the battle.
class UI_PVEMissionTip : public engine::Component {
public:
    /// Plays the mission's battle.
    void PlayBattle();
    /// Reads the running PvE quest, or the next stage, again.
    void RefreshData();
    /// The quest it shows; 0 for none.
    int GetCurrent() const;
    void OnClickTip();
    static void QuestRewardCallback(int id, std::span<const int> gained);

    /// The part of a battle of `total` seconds that has passed while its countdown holds `left`; -1 for none.
    static float Elapsed(int total, double left);
    int State() const { return currState; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnMissionChange() { RefreshData(); }
    void FindObjs();
    double SecondsLeft() const;

    int currState = 0;
    Maybe<QuestData> currQuestData;
    Maybe<PveStageData> currStageData;
    Maybe<SequenceData> currSeqData;
    Ref<ui::Label> labelTitle, labelSub;
    Ref<ui::Sprite> iconPVE;
    Ref<ui::ProgressBar> progress;
    float remainTime = 0;
    bool bInit = false;
    bool bPrevInBattle = false;
};
