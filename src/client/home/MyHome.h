#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/home/HomePlace.h"
#include "core_api/records/HomeRecords.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

class BubbleManager;
class BuildingData;
class BuildingMenu;
class BuildingNameManager;
class BuildingProgressManager;
class BuildingWorkState;
class LinkScenePrefabSystem;
namespace engine {
class Outline;
class Scene;
class SoundPlayer;
}  // namespace engine

/// The controller of the home base scene: it builds the scene piece by piece, keeps it in step with the core, turns
/// touches into a selection and sends the building requests.
///
/// A place is an area and a slot, both from 1; a build position (1 to 46) names the same place in one number. A
/// slot's *point* is its "BuildingPoint" node, which carries its BuildingData and holds its model.
class MyHome : public engine::Component {
public:
    enum class BuildingState { None = -1, Icon1, Icon2, Icon3, Icon4, Icon5, OldBuilding, Icon7, Makeing, Building };
    enum class BuildingBtn {
        HideAll = 0,
        Enter1 = 2,
        Build = 4,
        Upgrade = 8,
        Info = 16,
        FastUpgrade = 32,
        Enter2 = 64,
        Max
    };
    enum class BuildList {
        Lock = -1,
        None,
        Base,
        Command,
        Tech,
        Vault,
        Trade,
        Buckland,
        Defense,
        Radar,
        MH,
        War,
        Arena,
        Prison,
        Execution,
        Portal,
        ShipFactory,
        ModuleFactory,
        Assembly,
        Max
    };
    enum AreaId { kCenterArea = 1, kMilitaryArea = 2, kPlantArea = 7, DefAreaMax = 7 };

    static inline Ref<MyHome> instance;

    // The scene (MyHome.cpp)
    Ref<engine::Camera> GetMainCamera() const { return m_Camera; }
    /// True once the centre's buildings stand, from when a tap on them opens their menu.
    bool IsStanding() const { return bInit; }
    /// For every return to the scene: redraws it and lays the HUD out for it.
    void RefreshMyHomeInfo();
    void ShowHomeCamera(bool bShow);
    void HomeLightingSetActive(bool enable);
    void AysncLoadAirShipView();
    void ClearAirShipSignView();
    void ExitHome();

    // Places (MyHome_Places.cpp)
    static int GetAreaMax() { return DefAreaMax; }
    /// These two leave their outputs alone when there is no such place.
    static void BuildPosToArea(int pos, int& area, int& slot);
    static void BuildTypeToArea(int type, int& area, int& slot);
    /// These two give 0 when there is no such place.
    static int AreaToBuildPos(int area, int slot);
    static int AreaToBuildType(int area, int slot);
    /// The position that a build queue works on; 0 while it is idle.
    static int GetBuildingUpgradePos(int seqType);
    Ref<Node> GetBlockSceneRootObj(int Area);
    /// The path from the area's root; empty for an area that does not exist.
    std::string GetBuildingPointName(int Area, int Slot, bool OnlyRoot) const;
    Ref<Node> GetPointObj(int Area, int SlotNum, bool OnlyRoot = false);
    /// The component of a slot's point; empty when there is none.
    Ref<BuildingData> BuildingAt(int area, int slot);

    // Requests (MyHome_Requests.cpp). A slot below 1 means the selected one.
    void AreaBuilding_Build_SaveBuildID(int BuildID) { AreaBuilding_Build_BuildID = BuildID; }
    void AreaBuilding_Upgrade_SaveBuildID(int BuildID) { AreaBuilding_Upgrade_BuildID = BuildID; }
    void AreaBuilding_Build(int Area, int SlotNum, int BuildID, bool creditfinish, bool isfree);
    void AreaBuilding_Upgrade(int upgradeBuildID, int CustomArea, int CustomSlot, bool CreditFinish, bool isfree);
    void AreaBuilding_Cancel(int CustomArea, int CustomSlot);
    void AreaBuilding_Remove(int area, int slot, bool bFree);
    /// Shows the new level of a slot whose job was finished early.
    void BuildLvUp(int CustomArea, int CustomSlot, bool PlayEffect);
    void ComingSoon();
    static void GetAllBuildDataIDRes(std::span<const int> /*ids*/) {}
    void OnRefresh();
    /// Whether a build asked for at that place still waits for the core's answer.
    bool AwaitsBuild(HomePlace place) const;
    void RemoveHomeProgressBySeqID(int seqID);

    // States (MyHome_States.cpp)
    void RefreshAllBuildingState();
    void RefreshBuildingStateByArea(int Area);
    /// 1 when the slot was found, else 0.
    int BuildingStateIconSet(int Area, int Slot, BuildingState State, int area, int slot,
                             const Maybe<SequenceData>& seqdata, int64_t type);
    /// Working with a job, idle without. For buildings whose idle effect is an alert, `CheckValue` decides it.
    void BuildingStateEffect(int Area, int SlotNum, const Maybe<SequenceData>& seqdata, int CheckValue);
    void CheckDefTroop();
    void CheckDefHPFix();
    void GenerateShipFixProgress(const SequenceData& seqData, int area, int slot);
    void ProcDamageFX();
    /// 1 smoke, 2 fire; anything else stops them.
    void PlayDamageFX(int mode);
    void StopDamageFX();

    // Models (MyHome_Models.cpp)
    /// Replaces a slot's model by what the core has there, and gives that building's row.
    Maybe<BuildData> LoadBuildingObj(int area, int slot, bool bUpgrade, bool bShowEff);
    Maybe<BuildData> TutorialLoadBuildingObj(int Area, int SlotNum, bool bUpgrade, bool bShowEff);
    /// Adds a preview to the slot; `BaseObj` gets the model that stands there.
    Ref<Node> ShowBuildingObj(int Area, int Slot, const BuildData& BuildTable, Ref<Node>& BaseObj);
    bool RemoveBuildingObj(int Area, int Slot, bool bLoadNewBuilding);
    void UpdateFromSequence();
    void BlockSceneFinish(Ref<engine::Scene>) { UpdateFromSequence(); }
    Task DelayRemoveLoadBuilding(Ref<Node> point, int area, int slot, float time, bool bLoadNewBuilding);
    Task ChangeLoopBuilding(Ref<Node> point, int Area, int Slot, float time);
    Task LoadBuildingBackGround(int Area, int Slot, Ref<engine::Scene>);
    Task BuildingUpgradeEffect(Ref<Node> PointObj, int Area, int Slot);
    Task WaitBuildingUpgradeGrow(Ref<BuildingData> sc, float t);

    // Touch and selection (MyHome_Touch.cpp)
    void OnTouchBegin(const engine::RayHit& hit);
    void OnTouchBegin_Step2(std::string_view colliderName);
    void OnTouchDown() {}
    void OnTouchMove();
    void OnTouchUp();
    void OnTouchNone() { ClearSelSlot(); }
    void OnZoom(float value, Vec3 angles);
    void OnMoveBg(Vec3 move, bool addForce);
    void OnTouchUp_ShowBuildingUrage();
    /// Opens the menu of the selected building, or closes the open one.
    void ClickArea();
    void BuildingBtnSet(int set, int BuildDataID);
    void CloseBuildingMenu();
    void ClearSelSlot();
    void ClearSelArea() { SelArea = SelSlotNum = -1; }
    void SetLockTouch(bool flag) { LockTouch = flag; }
    void SetBackHome(bool flag) { backtohome = flag; }
    void ShowBuildingSelectedEffect(int area, int slot);
    void ClearBuildingSelectedEffect();
    void OpenFactoryRepairScene();
    void OpenFrigateFactoryScene();
    void OpenHeroClubScene();
    /// Loads the upgrade window and fills it for a slot.
    static void OpenUpgradeWindow(int area, int slot, Action<Ref<engine::Scene>> then = nullptr);

    // Going to a building (MyHome_GoTo.cpp). `enter` is a FlowMgr::EnterParameter.
    void onAutoEnter(int BuildType, int enter) { onAutoEnterByType(BuildType, enter); }
    void onAutoEnterByType(int BuildType, int enter);
    void onAutoEnterByID(int BuildTableID, int enter);
    void onAutoEnterNew(int BuildTableID, int enter);
    void onAutoEnter_ByBuildingPos(int BuildingPos, int enter);
    bool IsBuildingUnderUpgrade_ByBuildType(int buildType, int& area, int& slot);
    bool IsBuildingUnderUpgrade_ByBuildPos(int buildPos, int& area, int& slot);
    /// During a pending go-to for a type that stands several times: the place of the highest one.
    bool CheckIsCallFromGoToFun(int buildType, int& area, int& slot);
    Ref<BuildingData> SearchModelByAreaSlot(int Area, int SlotNum);
    /// These three also select the slot.
    Ref<BuildingData> NewSearchModelByBuildType(int BuildType);
    Ref<BuildingData> NewSearchModelByBuildID(int BuildID);
    Ref<BuildingData> SearchModelByBuildType(int BuildType);
    void SceneFinish(Ref<engine::Scene> scene);
    void BuildingGotoSCFinish(Ref<engine::Scene> scene);
    void OpenBuildingSelect();
    void BuildingSelectResSCFinish(Ref<engine::Scene> scene);
    void BuildingSelectSingleSCFinish(Ref<engine::Scene> scene);
    void BuildingSelectSingleSCFinish_NoAutoCam(Ref<engine::Scene> scene);
    Task BuildingGotoSCFinish_NoAutoCam();

    // The tutorial's hooks (MyHome_Tutorial.cpp): each replays what the player is asked to do at that step.
    Ref<Node> Tutorial_GetBuildingObj(int buildPos);
    Ref<Node> Tutorial_GetBuildingObj(int area, int slot) { return GetPointObj(area, slot); }
    void TutorialStep8();
    void TutorialStep9() { ReplayTap("Workstation_Touch1"); }
    void TutorialStep18() { ReplayTap("Admin_Touch1"); }
    void TutorialStep19() { PressUpgradeButton(1); }
    void TutorialStep22() { ReplayTap("Admin_Touch16"); }
    void TutorialStep23() { PressUpgradeButton(3); }
    void TutorialStep33() { ReplayTap("Military_Touch1"); }
    void TutorialStep35() { ReplayTap("Military_Touch1"); }
    void TutorialStep36() { OpenFrigateFactoryScene(); }
    void TutorialStep53() { ReplayTap("Admin_Touch12"); }
    void TutorialStep55() { ReplayTap("Admin_Touch12"); }
    void TutorialStep56() { OpenHeroClubScene(); }
    Ref<Node> GetTutorial_Step19_Btn() const;
    Ref<Node> GetTutorial_Step36_Btn() const;
    Ref<Node> GetTutorial_Step56_Btn() const { return GetTutorial_Step36_Btn(); }
    void SetWorkStationSelAreaInTutorialStep();
    void ClickBuildingToTriggleTutor(int /*buildType*/) {}

    Ref<engine::Camera> m_Camera;
    Ref<Node> m_BuildingCameraPosObj;
    Ref<Node> m_TutorialCameraPosObj;
    Ref<Node> HomeLighting;
    /// The drones that circle the building being upgraded.
    Ref<Node> ScanRobot;
    Ref<BuildingMenu> m_BuildingMenu;
    Ref<BuildingProgressManager> m_BuildingProgressMgr;
    Ref<BuildingNameManager> m_BuildingNameMgr;
    Ref<BubbleManager> m_BubbleMgr;
    /// True once the centre's buildings stand.
    bool bInit = false;
    bool bTestMode = false;
    /// Which of the force field's two towers its slot means.
    bool m_IsFirstShield = false;
    /// A go-to is under way, during which taps open no menu.
    bool onAutoEnterFlag = false;

    // The selection; -1 is none.
    int SelArea = -1;
    int SelSlotNum = -1;
    int SelBuildType = -1;
    /// 0 until something was selected for the first time.
    int SelBuildMenu = 0;
    int SelBuildDataID = 0;
    Ref<BuildingData> SelBuildingData;
    /// The empty slot that was tapped.
    int BuildSelArea = -1;
    int BuildSelSlotNum = -1;
    Ref<Node> BuildSelPoint;

    int AreaBuilding_Build_BuildID = 0;
    int AreaBuilding_Upgrade_BuildID = 0;

private:
    /// A request that waits for its answer.
    struct Request {
        HomePlace place;
        bool instant = false;
        /// The building row that the work raises, named once the core has begun it.
        int row = 0;
    };

    void OnCreated() override;
    void OnEnabled() override { RefreshMyHomeInfo(); }
    void OnStarted() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnDestroyed() override { ExitHome(); }

    void InitBuildingMenu();
    void InitBuildingProgressMgr();
    void InitBuildingNameMgr();
    void InitBubbleManager();
    void BindTouch();
    void RegistCallbacks();
    Task LoadAllObject();
    Task LoadPieces(std::span<const std::string_view> paths);
    Task LoadArea(int area, std::span<const int> slots);
    void FinishHomeJump();
    void CollectDamageFX();
    Task ILoadAirShipView();

    /// The components of a place: one, or the two towers of the force field.
    std::vector<Ref<BuildingData>> BuildingsAt(HomePlace place);
    static std::vector<int> PositionsUnderWork();
    static Maybe<BuildData> StandingRow(int area, int slot);

    static void AreaBuilding_BuildRes(int result);
    static void AreaBuilding_CreditBuildRes(int result);
    static void AreaBuilding_UpgradeRes(int result);
    static void AreaBuilding_CancelRes(int result);
    static void AreaBuilding_RemoveResp(int result);
    HomePlace SelectIfGiven(int area, int slot);
    static Maybe<Request> TakeAnswered(std::deque<Request> MyHome::* pending, int result, std::string_view handler);
    void PlayLevelUp(HomePlace place, bool playEffect);
    void EndWorkLooks(HomePlace place);
    void RestoreSlot(HomePlace place);
    /// Raises the network-wait veil until the order just sent is answered.
    static void AwaitAnswer();
    /// A lost connection loses the requests that waited for their answers: once signed in again, their slots show what
    /// the core has, and a later answer is not taken for theirs.
    void OnGameState(int state);
    void EndJobsGoneMeanwhile();
    void RenewNameLabel(HomePlace place);
    void SeqChangeNotifyResp(int sequence_type, int sequence_id);
    void SeqCompleteNotifyResp(std::span<const int> triples);
    void FinishBuildJob(int jobId);
    void OnRespSequenceChange(int64_t marchID);

    static SequenceData WithSecondsLeft(SequenceData job);
    static void _GetDefData_Callback(std::span<const int> assignments);
    void RefreshBuildQueue(int type, int area);
    void RefreshCenterArea();
    void RefreshFactories();
    void RefreshRepairDocks();
    void AddProgress(int type, const SequenceData& job, int area, int slot);
    Ref<BuildingWorkState> WorkStateAt(int area, int slot);

    Maybe<BuildData> PlaceBuilding(int area, int slot);

    void OnTouchUpInTutorial();
    void ToggleMenu();
    void ClearEmptySlotChoice();

    HomePlace PlaceOfType(int buildType);
    Ref<BuildingData> SelectPlace(HomePlace place);
    void onAutoEnter_Step2(Ref<BuildingData> building, int enter);
    void RestartInfoRoutine();
    static Maybe<BuildData> FirstRowAt(HomePlace place);
    /// The row that the build queue raises on an empty plot, which a plot of the plants may take of any kind; the
    /// plot's own first row when nothing is being built there.
    static Maybe<BuildData> RowComingAt(HomePlace place);

    void ReplayTap(std::string_view colliderName);
    void PressUpgradeButton(int buildPos);
    void CheckEvaluation();
    Task SetupEvaluationWindowStep2(bool likesGame);

    /// The parent of all that the loader makes.
    Ref<Node> FirstObj;
    std::vector<Ref<Node>> MpegObjGroup;
    std::vector<Ref<engine::SoundPlayer>> MpegAudio;
    std::vector<Ref<Node>> MonitorPts;
    std::vector<Ref<Node>> m_MonitorObjs;
    TaskHandle m_MonitorLoadCoroutine;
    Ref<LinkScenePrefabSystem> linkPrefabSystem_;
    std::array<Ref<Node>, DefAreaMax> SceneRootObj;
    /// Smoke, then fire.
    std::vector<std::vector<Ref<Node>>> List_DamageFX;
    std::vector<Ref<engine::Outline>> m_OutlineEffect;

    bool LockTouch = false;
    bool backtohome = false;
    /// A drag is under way.
    bool m_IsTouch = false;
    /// While a go-to loads the upgrade window, nothing clears the selection.
    bool m_IsOpenBuildUpgradeUI = false;
    int SaveAutoEnterParam = 1;
    TaskHandle stepAutoEnter;

    // Answers come in the order of their requests.
    std::deque<Request> m_PendingBuilds;
    std::deque<Request> m_PendingUpgrades;
    std::deque<Request> m_PendingRemovals;
    HomePlace m_Cancelled;

    bool m_IsAlreadyEvaluation = false;
    float m_LastCheckEvaluationTime = 1.5f;
    float m_LastRefreshAllBubbleTime = 0.5f;

    FIELDS(m_Camera, HomeLighting, MpegObjGroup, MpegAudio, FirstObj, MonitorPts);
};
