/*
 * Declares the battle panel of the replay, which draws what BattleUIManager hands it. The manager
 * pushes names, ship counts, HP shares, messages and timeline points in through the setters. The
 * panel answers through callbacks: the exit and free camera clicks, and m_CallTimeChange for a
 * jump in time. A flag tells the sides apart, and the manager treats our side as the attacker. The
 * timeline is emptied with ClearTimeLine and then built by one SetTimePoint call for each group of
 * events, again each time the manager changes sides.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class HPSetting;

namespace engine {
class Camera;
}
class UnitBehavior;

namespace ui {
class Button;
class Grid;
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

/// The battle panel over the replay: the speed switch, the message log, the fleets' names, counts and HP, the base's
/// bar, the clock and the timeline, whose entries and thumb seek.
class BattleUIMain : public engine::Component {
public:
    /// One entry of the timeline.
    struct TimeEvent {
        // BattleUIManager::SetupTimeline fills the four fields by position, as text, round, side
        // and unit, so their order here and there must change together.
        std::string Description;
        int Sec = 0;
        bool IsOur = true;
        int UnitID = 0;
    };
    using OnCallTimeChange = Action<bool, int, int>;

    static constexpr float kFastScale = 1.5f;

    void SwitchSpeed();
    void SwitchMsgMode();
    void AddMsg(std::string_view msg, bool isOur);
    void RemoveUnnecessaryLog(int maxCount);
    void ClearDelList();
    void ClearAllLog();
    void SetClickExit(Action<> ClickEvent);
    void SetClickFree(Action<> ClickEvent);
    void SetFreeButtonVisible(bool visible);
    void ShowFeature(bool isOur, std::string_view StrLog);
    void ShowFeatureBig(bool isOur, std::string_view StrLog);
    /// None until the battle's source names the player.
    void SetPlayerName(bool isAtk, const Maybe<std::string>& StrName);
    // Large comes first here, while BattleMain::GetShipCount hands out small first. All three are
    // ints, so a call with them swapped still compiles.
    void SetPlayerShipNum(bool isAtk, int ValL, int ValM, int ValS);
    // Takes a share of the whole, not a number out of 100: 250 HP left of 1000 arrives as 0.25. A
    // side whose total is zero arrives as 0.
    void SetPlayerHPPercent(bool isAtk, float percent);
    void SetHomeHPPercent(float percent);
    void ShowHomeHP();
    void HideHomeHP();
    void MoveHomeHP(bool IsUp);
    void SetEnemyIcon(bool isPlayer);
    Ref<HPSetting> CreateUnitHP(const Ref<UnitBehavior>& followTarget);
    void SetTotalSec(int sec);
    void SetCurrSec(int sec);
    void ClearTimeLine();
    static void RecycleListAll(std::vector<Ref<Node>>& List);
    void SetTimelineTeam(bool isOur);
    // Has to accept an empty list: when a side has no event to show, the manager still makes one
    // call, with second 0 and no events.
    void SetTimePoint(bool isOur, int sec, const std::vector<TimeEvent>& events);
    Vec3 GetTimeLineSecPosition(int sec) const;
    void FolderSwitch(const Ref<ui::Grid>& SetEventsGrid, bool IsOpen, bool CloseOther, bool IsAni);
    void FolderClick(const Ref<ui::Grid>& SetEventsGrid, bool CloseOther);
    void CloseAllTimelineFolder();
    // ExcludeTarget may be null, which is how the manager calls it after locking a ship and on a
    // replay.
    void CloseAllTimelineFolder2(const Ref<ui::Grid>& ExcludeTarget, bool IsAni);
    void ForceRevertFolderOpenUI();
    // The flag says whether to animate; it is not the state to switch to.
    void TimelineShowSwitch(bool IsAni);
    void SetTime(bool isOur, int unitID, int time, bool IsByClick);
    // m_Delegate is the parameter, not a member, despite its prefix; it is taken by value and
    // moved in. The manager assigns m_CallTimeChange directly, so anything added to this setter
    // would not run for it.
    void SetCallTimeChange(OnCallTimeChange m_Delegate) { m_CallTimeChange = std::move(m_Delegate); }

    int MsgLimitCount() const { return m_MsgLimitCount; }
    int LogCount() const { return static_cast<int>(Msg_List.size()); }
    // Hands out the live vector, not a copy, so a caller must not keep iterators into it while the
    // timeline is being rebuilt.
    const std::vector<Ref<Node>>& TimeLineEntries() const { return m_TimeLineSetSub; }
    const std::vector<Ref<Node>>& TimeLinePoints() const { return m_TimeLineSet; }
    int TotalSec() const { return m_TotalSec; }

    Ref<Node> m_WidgetHPRoot;
    /// The parent of the bars and the camera of their other layout.
    Ref<Node> m_CanvasHPRoot;
    Ref<engine::Camera> m_CanvasCamera;
    Ref<Node> m_TransformRoot;
    Ref<Node> m_ObjLogMine;
    Ref<Node> m_ObjLogEnemy;
    Ref<Node> m_ObjFeatureMine;
    Ref<Node> m_ObjFeatureEnemy;
    Ref<Node> m_ObjFeatureBigMine;
    Ref<Node> m_ObjFeatureBigEnemy;
    Ref<ui::Grid> m_GridLog;
    Ref<ui::Label> m_AtkName;
    Ref<ui::Label> m_AtkShipCountL;
    Ref<ui::Label> m_AtkShipCountM;
    Ref<ui::Label> m_AtkShipCountS;
    Ref<ui::Label> m_DefName;
    Ref<ui::Sprite> m_DefIcon;
    Ref<ui::Label> m_DefShipCountL;
    Ref<ui::Label> m_DefShipCountM;
    Ref<ui::Label> m_DefShipCountS;
    Ref<ui::ProgressBar> m_AtkHPProgress;
    Ref<ui::ProgressBar> m_DefHPProgress;
    Ref<ui::Label> m_AtkHPNum;
    Ref<ui::Label> m_DefHPNum;
    Ref<ui::Button> m_BtnSpeed;
    Ref<ui::Sprite> m_BtnSpeedIcon;
    Ref<Node> m_BtnFree;
    Ref<Node> hpPrefab;
    Ref<Node> m_HomeHPObj;
    Ref<ui::ProgressBar> m_HomeHPProgress;
    Ref<Node> m_ObjTimeLinePointSet;
    /// The mark of a lone event and the glow of an open group; the timeline starts without them.
    Ref<Node> m_ObjTimeLinePointSingle;
    Ref<Node> m_ObjTimelineGroupLight;
    Ref<Node> m_ObjTimeLineDragHint;
    Ref<Node> m_ObjTimeLineThumb;
    Ref<ui::Label> m_TimelineTotalSec;
    Ref<ui::Label> m_TimelineCurrSec;
    Ref<ui::Label> m_TimelineDragSec;
    Ref<ui::ProgressBar> m_TimelineProgress;
    // LoadDone binds this to BattleCalculate::SetTime, so its three arguments have to stay in step
    // with that method.
    OnCallTimeChange m_CallTimeChange;

protected:
    void OnStarted() override;

private:
    void ShowCaption(const Ref<Node>& caption, bool isOur, std::string_view text);
    void SetEventData(bool isOur, const Ref<Node>& root, const TimeEvent& event);
    void OnThumbDragStart();
    void OnThumbDrag();
    void OnThumbDragEnd();
    Ref<ui::Grid> GridOf(const Ref<Node>& point) const;

    int m_MsgLimitCount = 3;
    std::vector<Ref<Node>> Msg_List;
    std::vector<Ref<Node>> Msg_DelList;
    engine::Tween m_TimerFeatureMine;
    engine::Tween m_TimerFeatureEnemy;
    int m_TotalSec = 0;
    int m_CurrSec = 0;
    int m_DragSec = 0;
    bool m_OnDrag = false;
    bool m_HomeHpUp = false;
    bool m_IsOur = true;
    std::vector<Ref<Node>> m_TimeLineSet;
    std::vector<Ref<Node>> m_TimeLineSetSub;
    // The keys are plain pointers and keep no node alive. An entry left behind after its node is
    // gone could be matched by a new node at the same address.
    std::map<const Node*, bool> m_TimeLineFolderSwitch;

    // Lists the node and widget references. The callback and the private state are left out, so a
    // new widget reference has to be added here as well as declared above.
    FIELDS(m_WidgetHPRoot, m_CanvasHPRoot, m_CanvasCamera, m_TransformRoot, m_ObjLogMine, m_ObjLogEnemy,
           m_ObjFeatureMine, m_ObjFeatureEnemy, m_ObjFeatureBigMine, m_ObjFeatureBigEnemy, m_GridLog, m_AtkName,
           m_AtkShipCountL, m_AtkShipCountM, m_AtkShipCountS, m_DefName, m_DefIcon, m_DefShipCountL, m_DefShipCountM,
           m_DefShipCountS, m_AtkHPProgress, m_DefHPProgress, m_AtkHPNum, m_DefHPNum, m_BtnSpeed, m_BtnSpeedIcon,
           m_BtnFree, hpPrefab, m_HomeHPObj, m_HomeHPProgress, m_ObjTimeLinePointSet, m_ObjTimeLinePointSingle,
           m_ObjTimelineGroupLight, m_ObjTimeLineDragHint, m_ObjTimeLineThumb, m_TimelineTotalSec, m_TimelineCurrSec,
           m_TimelineDragSec, m_TimelineProgress);
};
