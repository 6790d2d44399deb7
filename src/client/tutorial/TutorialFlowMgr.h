#pragma once

#include <vector>

#include "client/tutorial/TutorialFlowEnums.h"
#include "core_api/records/TutorialRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Task.h"
#include "platform/scene/Scene.h"

class UI_TutorialFlow_Main;

/// Owns the player's progress through the tutorial: the opening one, which starts or resumes at login, and six short
/// ones that windows trigger. It keeps no position of its own; the core records the finished step groups.
class TutorialFlowMgr {
public:
    using Section = TutorialFlowEnums::Section;

    static TutorialFlowMgr& Instance();

    bool IsInAnyTutorial() const { return IsInStartTutorial() || IsInTriggerTutorial(); }
    bool IsInStartTutorial() const { return currTutorialSection == Section::FIRST; }
    bool IsInTriggerTutorial() const;
    /// The back key rests from a tutorial's start until its ending has been shown, so that it neither closes what a
    /// step rings nor asks to quit while the home camera flies back at the end; but not while a step that could not
    /// show has closed the overlay, until the step is tried again.
    bool RestsBackKey() const;
    /// The opening steps before the first battle.
    bool IsNoneBattleTutorInStep1() const;
    /// The steps at which the galaxy's bases and buildings get no models.
    bool IsInTutorialDontShowBaseObj() const;
    static bool IsPassOpeningCG();
    /// Whether the opening tutorial is finished.
    static bool IsClearTutorialStep1();
    bool HasTriggerTutorial();
    /// None until a tutorial has started.
    static Maybe<std::vector<TutorialTextData>> GetTutorialTextByGroupID(int groupID);

    // Starting

    /// Asks the core for the player's tutorial state; the answer is OnServerTutorialCB.
    static void AskServerForTutorial();
    /// Asks the core where the player is in the tutorials, with the start waiting on the answer.
    static void AskTutorialFlag(int flag);
    /// The connection is back and the scenes stand: the finished groups that the core has not taken are sent again.
    void OnReconnected();
    /// From the question until its answer; a lost connection loses the answer too.
    bool IsAskingServer() const { return m_AskingServer; }
    /// Starts or resumes the opening tutorial, or loads the game without it.
    static void OnServerTutorialCB(int result, int flag);
    /// Whether that trigger tutorial is still to be played. Unless `bOnlyCheck`, it then starts.
    bool CheckTriggerTutorial(Section aSection, bool bOnlyCheck);
    bool CheckTriggerTutorial(int aSection, bool bOnlyCheck) {
        return CheckTriggerTutorial(static_cast<Section>(aSection), bOnlyCheck);
    }
    void PlayGameStartCG();
    /// Whether the base already has something that the opening tutorial would build.
    static bool CheckOldAC();
    static void UpdateCurrTutorialSection(int groupID);
    static void InitTutorialTextData_();

    // Steps

    /// Shows a step, loading the overlay first if need be. Step 0 only preloads the overlay.
    void LoadTutorialScene(int _tempID, bool bIsLogin);
    /// Finishes the current step and shows the next.
    void LoadTutorialScene_ShowHome();
    /// Moves the opening tutorial on when the building that it is waiting for, at that position, is finished; other
    /// buildings of the base may finish meanwhile.
    void OnBuildingFinished(int position);
    /// Moves the opening tutorial on when the home base comes up at a step whose tap goes home. The base comes up also
    /// at other steps, as when the player goes home while a step could not show: those are still to be played.
    void OnHomeReached();
    void StartTutorial(int _tempID);
    /// After a login: fades the overlay in, unless `LoginType` is negative, and puts the camera where the step needs
    /// it.
    void CheckLogin(int _tempID, bool bIsLogin, int LoginType);
    static void SendServerStartTutorial(int _tempID);
    /// Whether a next step exists; if not, the tutorial ends. The core hears only of a group's last step.
    static bool SendServerFinishTutorial(int _tempID);
    /// Sends the step's analytics event, if it has one, once for each device.
    static void SendTutorialFireBaseEventName(int Idx);

    static void OnStartTutorialCB(int result);
    /// The core keeps each finished group; one whose report it refused, or that a lost connection lost, would start
    /// every later login there again. So a refusal sends the reports that the core has not taken again, and so does
    /// the next login, before it asks where to begin.
    static void OnFinishTutorialCB(int result, int /*reward*/);
    /// Shows the contents of a drop group as a reward.
    static void OnGetTutorialRewardCB(int result);

    // Ending and reconnecting

    void EndTutorial(bool bIsImmediately);
    /// The opening tutorial's ending is over: the home camera is back, was sent elsewhere, or is gone. Until then the
    /// back key rests.
    void EndingShown();
    /// Skips the rest. The opening tutorial's remaining groups are reported finished.
    void EndTutorial_Immediately();
    void ShowSvActivityWindow();
    /// The opening tutorial waits to be resumed; a trigger tutorial ends.
    void OnReconnecting();
    void ReConnetWork();
    void RemoveTutorialMyTroop();

    int MONSTER_WAR_STEP = 112;
    Section currTutorialSection = Section::NULL_;
    int currID = 0;
    int currGroup = 0;
    int currSection = 0;
    /// The step being shown was reached through a login.
    bool m_IsInRelogin = false;
    /// From a reconnect until the next step is finished.
    bool m_InReConnet = false;
    /// Where the confirm dialog keeps the running panel depth while it is above the overlay.
    bool m_HasRecordCurrMaxDepth = false;
    int m_TempCurrMaxDepth = 0;
    bool m_LoadingHeroClubSceneFinish = false;
    /// Has the galaxy scene check for its trigger tutorial.
    bool m_CheckTriggerTutorialInGalaxyMain = false;
    /// The galaxy button asked for a name first; the map follows once the profile is left.
    bool m_GalaxyAfterNaming = false;

    static inline Maybe<std::vector<TutorialTextData>> ttdList;
    /// The overlay and its scene's root; empty while that is not loaded.
    static inline Ref<UI_TutorialFlow_Main> tutorialFlowMain;
    static inline Ref<Node> rootObj;

private:
    void EnterWithoutTutorial();
    void BeginGroup(int groupID, int firstStep);
    static void OnVideoSceneLoaded(Ref<engine::Scene> scene);
    void LoadOverlay(int stepID, bool isLogin);
    void OnOverlayLoaded(Ref<engine::Scene> scene, int stepID, bool isLogin);
    void ShowStep(int stepID, bool isLogin);
    /// Shows the step a moment after a sign-in, unless the player has gone on from the step shown at the sign-in
    /// (`shownAtLogin`, 0 when that step was given up), or a later sign-in has come, meanwhile.
    static Task ShowStepAfterLogin(int stepID, int shownAtLogin, int login);

    /// Reports the group of the step finished to the core, and keeps it until the core has it.
    static void ReportFinished(int step);
    void ReportUntaken();

    bool m_AskingServer = false;
    /// How many sign-ins have shown their step again, so that only the latest does.
    int m_LoginShows = 0;
    /// The sign-in under way took the player back to the base and gave up the step shown before it.
    bool m_LoginGaveUpStep = false;
    struct Report {
        int step = 0;
        int sent = 0;
    };
    /// Sends a finished step's report to the core, and counts the try.
    static void Send(Report& report);
    /// The groups' last steps reported finished that the core has not yet confirmed.
    std::vector<Report> m_Untaken;
};
