#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "core_api/records/TutorialRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/TaskHandle.h"

namespace ui {
class Label;
class Skeleton;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class Widget;
}  // namespace ui

class UI_TutorialStoryRender;

/// The tutorial's mask over the screen: it looks its parts up, applies one step row at a time (the hole, arrow, hint
/// and triggers from the row's columns), and then runs the routine that the step's id names. A tap never reaches the
/// control under the overlay: the routine's tap action replays that control itself.
///
/// A routine waits for what it points at for at most `TIME_OUT_CNT` seconds of frame time; when the target is
/// missing or off screen the overlay closes and the step stays unfinished, to be tried again as soon as its target
/// shows, or a little later. A step tried again leaves the overlay hidden until it points, so that a step that still
/// cannot show does not flash the overlay on and off.
class UI_MaskWindow : public engine::Component {
public:
    /// A loaded dialogue figure.
    struct TutorialSpineInfo {
        int spineID = 0;
        Ref<Node> spineObj;
        Ref<ui::Skeleton> spineAnim;
        int tutorialShipID = 0;
        std::string spineAnimName1;
        std::string spineAnimName2;
    };
    using Routine = void (UI_MaskWindow::*)();

    static constexpr float TIME_OUT_CNT = 5.0f;
    static constexpr double kTryAgainSeconds = 10;
    static constexpr Vec3 DEFALUT_RESOLUTION{1136, 640, 0};
    static constexpr Vec3 ROLE_SPINE_LEFT_POS{-5, 8, 0};
    static constexpr Vec3 ROLE_SPINE_RIGHT_POS{90, 8, 0};
    static constexpr Vec3 ROLE_SPINE_DEFAULT_POS{200, 0, 0};
    static constexpr Vec3 ROLE_SPINE_DEFAULT_SCALE{-1.5f, 1.67f, 0};

    /// The window that was set up last.
    static inline Ref<UI_MaskWindow> Instance;
    /// Whether the overlay's dialogue is on the screen.
    static bool ShowsDialogue();

    // Set-up, for the overlay

    void SetRootObj(Ref<Node> root) { m_RootObj = root; }
    void SetFullBgScaleResolution(float x, float y, float z) { fixedResolution = {x, y, z}; }
    void InitObj(const TutorialData& row);
    void SetUp();
    void Show(const TutorialData& row);
    /// Hides the overlay and gives the HUD its chat strip back. The step is not finished: in the opening tutorial it
    /// is shown again as soon as what it points at shows (`MaskSteps::CouldPoint`), else after `kTryAgainSeconds` (or
    /// at the next login), and a window's short tutorial ends, to be offered again.
    void CloseTutorialFlow();
    int CurrID() const { return currID_; }
    /// The step being tried again, which has not pointed yet: the overlay stays hidden while it is the step shown. 0
    /// for none.
    int UnseenStep() const { return m_UnseenStep; }
    /// Shows the overlay of a step tried again, which points now or has something to show.
    void Reveal();
    /// Gives the step shown up for the one that a sign-in shows in a moment: its routine stops, its tap and its
    /// buttons do nothing, and every touch ends on the overlay until the next row shows.
    void GiveUpStep();

    // For the step routines

    void WaitNextStep();
    /// While the step waits for work under way, rather than for a tap: no ring and no dark surround, so that the work
    /// and its timer show, every touch held, and the tip says what is awaited. The next row shown gives its own tip.
    void ShowWaiting(TextId tip, Maybe<Vec2> at = std::nullopt);
    /// While on, every touch ends on the overlay, which shows nothing more for it: a step waiting to point keeps the
    /// player from opening something over what it will point at. Off as each row is shown and as the overlay closes.
    void HoldTouches(bool hold);
    void SetUpMaskCircle_(bool isShow);
    void SetUpMaskCircleBg_(bool isCircle);
    void SetUpMaskCube_(bool isShow);
    /// Puts the hole over a 3D object of the home scene, or of the galaxy map when there is no home scene. Off screen
    /// it closes the overlay.
    bool SetupCirclePosFrom3dObj(Ref<Node> SelectObj);
    bool GetBuilding2dPos(int BuildingPosID, Vec3& Pos);
    void ShowFourBuildingArrow();
    /// Gives the hole and the arrow back the size and direction of the row shown, after `WaitNextStep`.
    void RestoreHole();
    /// Gives the row shown its own tip and its dark surround back, after `ShowWaiting`.
    void RestoreTip();
    /// The second half of the step that points at the monster event, which the HUD calls when its banner ends.
    static void ShowMask151_Step02();

    // Taps

    void OnClickHint_(Ref<Node> = nullptr);
    void OnClickSkipStep_(Ref<Node> = nullptr);
    void OnClickNext_(Ref<Node> = nullptr);
    void OnClickSkipStory_(Ref<Node> = nullptr);

    // Story

    void ShowStory_(const TutorialData& row);
    void ShowGalaxyTimeline(const TutorialData& row);
    void ShowStoryNextTimeline();
    void SetUpStorySubtitle_(int _textGroupID);
    void PlayStoryVoice();

    // Offered for the overlay's own assets

    void ShowSupportImg_(const TutorialData& row);
    void InitMaskSupportImg_();
    void SetMaskArrowTweenPosition_();
    void ShowNPCHintAutoRun_(const TutorialData& row);
    void UpdateNPCHintLabel_();
    void Tick_(int time);

    /// Whether a step id has a routine, and in which table.
    bool HasMaskRoutine(int id) const { return listShowMaskTrigger.contains(id); }
    bool HasSpecialRoutine(int id) const { return listSpecialStepTrigger.contains(id); }

    Action<> OnClickHintAction;
    TaskHandle CurStepCoroutine;
    Maybe<TutorialData> CurTutorialData;
    bool bIsReLogin = false;
    bool m_LastIsStep26 = false;
    bool isClickSkip_ = false;
    Vec3 fixedResolution{};
    float factorX_Resolution = 1;
    float factorY_Resolution = 1;
    std::vector<TutorialSpineInfo> allSpineList_;
    std::vector<TutorialTextData> currTextList_;
    int currTextIndex_ = 0;
    int timelineIndex_ = 0;
    int textIndex_ = 0;
    int tick_ = 0;
    int index_ = 0;

    // The parts, looked up for every row.
    Ref<Node> dialogueObj_, maskObj_, maskCircleObj_, arrowAnchorObj_, circleAnchorTrans_, circleAnchorScaleTrans_;
    Ref<Node> circleLineObj_, cubeLineObj_, triggerObj_, maskTriggerObj_, fullBgTriggerObj_, nextBtnObj_;
    Ref<Node> npcHintObj_, npcHintOffsetObj_, supportTrans_, storyObj_, storyRenderObj_, storySubtitleObj_;
    Ref<Node> skipObj_, skipBtnObj_, spineCameraTrans_, spinePrefabsObj;
    std::array<Ref<Node>, 4> m_BuildinfArrowAnchorObj;
    std::array<Ref<Node>, 1> nameObjArr_;
    std::array<Ref<ui::Label>, 1> nameLabelArr_;
    std::array<Ref<ui::Widget>, 2> roleTextureArr_;
    std::array<Ref<Node>, 2> roleObjArr_;
    std::array<Ref<ui::Sprite>, 4> areaSprites_;
    std::array<Ref<ui::Skeleton>, 2> spineAnimArr_;
    Ref<ui::Label> diaContentLabel_, npcTipLabel_, storySubtitleLabel_, skipBtnLabel_;
    Ref<ui::Sprite> circleMaskBg_, npcHintIcon_;
    /// The surround's colour in the corners of the hole, shown with the ring, so that the hole is round.
    Ref<ui::Sprite> holeCorners_;
    Ref<ui::Widget> supportImg_;
    Ref<ui::TweenPosition> arrowAnchorTweenPos_, supportImgTweenPos_;
    Ref<ui::TweenAlpha> supportImgTweenAlpha_, storySubtitleTweenAlpha_;
    Ref<UI_TutorialStoryRender> storyRender;

private:
    friend struct MaskSteps;

    void OnLateFrame() override;
    void InitMaskWindowInfo_();
    void InitStepTables_();
    void ShowSpecialStep_(const TutorialData& row);
    void ShowMask_(const TutorialData& row);
    void SetUpMaskSize_(int w, int h);
    void SetUpMaskArrowDir_(int dir, int w, int h);
    void SetUpMaskAlpha_(int alpha);
    void SetUpNPCHint_(int textId, int x, int y);
    void SetUpNPCHintIcon_(const std::string& icon);
    void SetUpMaskTrigger_(int trigger);
    void HideBuildingArrows_();
    /// Lays the four pieces of the surround round the hole, and the hole's trigger over it.
    void FitSurround_();
    void PlaceSkip_();
    Vec2 HoleSize_() const;

    // Dialogue
    void InitSpine_(int currSection);
    void ShowDialogue_(const TutorialData& row);
    void SetUpRole_(const std::vector<TutorialTextData>& lines, bool isReset);
    Ref<ui::Skeleton> GetSpineAnim_(const TutorialTextData& line);
    void SetUpSpineMove_(const TutorialTextData& line);
    void SetUpSpineAnim_(const Ref<ui::Skeleton>& anim, const TutorialTextData& line, int animation);
    void SetUpRoleName_(const TutorialTextData& line);
    void InitAllSpineList_();
    void InitStartSpineInBeginDialogue_(const TutorialData& row);
    void StartSpine(int spineID, int spineSide);
    const TutorialSpineInfo* SpineOf(int roleId) const;
    Task StorySubtitles(int group);

    // Step routines: the opening tutorial's in UI_MaskWindow_Opening.cpp, the trigger tutorials' in
    // UI_MaskWindow_Trigger.cpp.
    void RunStep_(int id);
    static Task TryStepAgain(Ref<UI_MaskWindow> window, int step);
    Task Step20_OnClick();

    Ref<Node> m_RootObj;
    int currID_ = 0;
    int m_UnseenStep = 0;
    std::map<int, Routine> listShowMaskTrigger;
    std::map<int, Routine> listSpecialStepTrigger;
    std::array<bool, 7> spineGenerateInSec{};
    std::vector<Ref<ui::TweenAlpha>> m_CircleLineObjTA;
    std::vector<Ref<ui::TweenScale>> m_CircleLineObjTS;
    bool m_CircleLineTweensFound = false;
    TaskHandle m_Subtitles;

public:
    // The routines, one per step id; those without a wait act at once.
    void ShowMask1();
    void ShowMask2();
    void ShowMask3();
    void ShowMask4() {}
    void ShowMask5() {}
    void ShowMask6();
    void ShowMask7();
    void ShowMask8();
    void ShowMask9();
    void ShowMask10();
    void ShowMask11();
    void ShowMask12() {}
    void ShowMask13();
    void ShowMask14() {}
    void ShowMask15() {}
    void ShowMask16();
    void ShowMask17();
    void ShowMask18();
    void ShowMask19();
    void ShowMask20();
    void ShowMask21();
    void ShowMask22();
    void ShowMask23();
    void ShowMask24();
    void ShowMask25();
    void ShowMask26();
    void ShowMask27();
    void ShowMask28();
    void ShowMask29();
    void ShowMask27To29_Step1();
    void ShowMask30();
    void ShowMask31();
    void ShowMask32();
    void ShowMask33();
    void ShowMask34();
    void ShowMask35();
    void ShowMask36();
    void ShowMask37();
    void ShowMask38();
    void ShowMask39();
    void ShowMask40();
    void ShowMask41();
    void ShowMask42();
    void ShowMask43();
    void ShowMask44();
    void ShowMask45();
    void ShowMask46();
    void ShowMask47();
    void ShowMask48();
    void ShowMask49();
    void ShowMask50() {}
    void ShowMask51();
    void ShowMask52();
    void ShowMask53();
    void ShowMask54();
    void ShowMask55();
    void ShowMask56();
    void ShowMask57();
    void ShowMask58();
    void ShowMask59() {}
    void ShowMask101() {}
    void ShowMask102();
    void ShowMask103();
    void ShowMask111() {}
    void ShowMask121() {}
    void ShowMask122();
    void ShowMask123();
    void ShowMask142();
    void ShowMask143();
    void ShowMask144();
    void ShowMask151();
};
