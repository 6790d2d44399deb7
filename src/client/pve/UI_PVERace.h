#pragma once

#include <array>
#include <map>
#include <vector>

#include "client/pve/PveParts.h"
#include "core_api/records/ActivityRecords.h"
#include "core_api/records/BattleRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class UI_ItemIcon_Old;
class UI_TitleController;
namespace ui {
class Arranger;
class HitBox;
class Label;
class Picture;
class ProgressBar;
class Sprite;
}  // namespace ui

/// The race of an alien force at one PvE zone and group: the force and the player's favour with it, a story of five
/// steps that open with the favour levels, the race stage of the player's level with its quest, progress and
/// rewards, and a start button, or an abort button while that quest runs.
class UI_PVERace : public engine::Component {
public:
    static constexpr int VALUE_RACE_MISSION_MAX_CNT = 5;

    void ShowPage(int zoneID, int groupID);
    void CloseUI();
    void RefreshAPInfo_();
    void OnClickStart();
    void OnClickAbortMission();
    void SetStartBtnEnable(bool enable);
    void SetAbortBtnEnable(bool enable);

    static void OnRespStartRaceQuest(int result, int questID);
    static void OnRespAbortQuest(int result);

    int ForceStep() const { return currForceStep; }
    const Maybe<QuestData>& OfferedQuest() const { return currRaceQuestData; }
    /// Whether story step `level` (1 to 5) shows its open look.
    bool StepOpen(int level) const;

private:
    struct GroupStoryStep {
        Ref<Node> objBlock, objStory;
        Ref<ui::Label> labelStory, labelBlockStory;
    };

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void InitObjs();
    void SetLeftStory(int zoneID, int groupID);
    void SetRightQuestDescription();
    void SetBottom();
    const PveStageData* OfferedStage() const;

    int currAffiliation = 0, currForceStep = 0;
    Maybe<PveStageData> currAdvStageData;
    Maybe<QuestData> currRaceQuestData;
    std::map<int, PveStageData> listRaceStage;
    int PVE_ADV_POINT_MAX = 0;
    Ref<UI_TitleController> titleObj;
    bool bInit = false;

    Ref<Node> leftRoot;
    Ref<ui::Picture> picRace;
    Ref<ui::Sprite> iconRace, bgRace;
    Ref<ui::Label> labelRaceName, labelRelationship;
    pve_parts::SpringScroll scrollStory, scrollRight;
    Ref<ui::Arranger> tableStory, tableRight;
    std::array<GroupStoryStep, VALUE_RACE_MISSION_MAX_CNT> listObjStory;

    Ref<Node> rightRoot;
    Ref<ui::Label> labelQuestName, labelQuestDesc, labelQuestValue;
    Ref<ui::ProgressBar> sliderQuestValue;
    Ref<ui::Arranger> gridDrop;
    std::vector<Ref<UI_ItemIcon_Old>> listDrop;

    Ref<Node> bottomRoot, objPrepare, objProgressing;
    Ref<ui::Arranger> tableInfo;
    Ref<ui::Label> labelCurrPoint, labelCurrMaxPoint, labelCostPoint, labelStart;
    Ref<ui::HitBox> colliderStartBtn, colliderAbortBtn;
    Ref<ui::Sprite> spriteStartBtn, spriteAbortBtn;
};
