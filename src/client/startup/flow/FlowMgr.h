#pragma once

#include <string_view>
#include <vector>

#include "client/startup/flow/Scenes.h"
#include "platform/base/Upcall.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

class LoadingCovers;
struct FreeGoInfo;
struct ReinforceInfo;
enum class RallyTimeType;
struct ObjectData;
struct RallyInfo;
namespace engine {
class RenderTexture;
}

using SceneCallback = Action<Ref<engine::Scene>>;

/// Every scene change goes through here. It keeps the scene table, the stack of open UI scenes, the running panel
/// depth and the loading covers. It lives on the persistent system object.
class FlowMgr : public engine::Component {
public:
    enum class Status { None, Prepare, Start, Loading, Complete };
    enum EnterParameter { StayInMenu, EnterInfo, EnterTech };
    enum GotoType {
        None,
        GotoGalaxy,
        GotoHome,
        GotoBuildingPage,
        GotoBuildingPoint,
        GotoUIPage,
        GotoTechUI,
        GotoGalaxySearch,
        GotoGalaxySearch_Pirate,
        GotoActivity,
        GotoGalaxyAndDoSomething,
        MaxType,
        GotoGalaxy_SummonItem,
    };

    /// A row of the scene table.
    struct SceneNameHolder {
        enum class Kind {
            Main,
            /// Goes on the open-UI stack.
            Page,
            /// Stays off the stack, so CloseAllUI leaves it.
            OnTop,
            /// OnTop, and it survives main-scene loads as well.
            Lasting,
        };

        int num = 0;
        std::string_view path;
        Kind kind = Kind::Page;
        bool bCloseMainUI = false;
        int music = 0;
        Status status = Status::None;
        Ref<engine::Scene> scene{};
    };

    static inline Ref<FlowMgr> instance;

    // Scenes

    /// Does nothing, and never calls back, when the scene is already loading or loaded or has no content yet, but
    /// hands a scene off the window stack (OnTop, Lasting) that is open over at once; asked with a callback for a page
    /// or main scene that is open, it logs an error, which fails a test or random play.
    void LoadScene(int sceneIndex, Action<float> progress = nullptr, SceneCallback loaded = nullptr, int param1 = 0);
    /// Loads a UI scene and hands over its first T; unloads it again when it has none.
    template <class T>
    void ShowScene(int sceneIndex, Action<Ref<T>> ready) {
        LoadScene(sceneIndex, nullptr, {this, [this, sceneIndex, ready](Ref<engine::Scene> scene) mutable {
                                            const Ref<T> window = scene->FindComponent<T>();
                                            window ? ready.CallOnce(window) : UnLoadScene(sceneIndex);
                                        }});
    }
    /// LoadScene, but a UI page that is already open under others comes over them all, and is handed over at once.
    void LoadOrRaiseScene(int sceneIndex, SceneCallback loaded);
    /// A "UI Root" with an animator first plays "Out".
    void UnLoadScene(int sceneIndex);
    /// Unloads every stacked UI scene.
    void CloseAllUI(bool bShowMainUI = true);
    /// Unloads the pages opened over an open page, the last first, and leaves it and those under it; nothing when it
    /// is not open.
    void CloseUIOver(int sceneIndex);
    void BackToMainScene(bool = true) { CloseAllUI(true); }
    /// For a full re-login: unloads the lasting scenes too.
    void UnloadLastingScenes();

    /// False for a scene whose content has not been made yet.
    bool HasScene(int sceneIndex);
    /// From the call that loads the scene until it has gone again.
    bool IsLoadingOrLoaded(int sceneIndex);
    /// HasScene, but tells the player when it has not. Ask before changing anything for a scene that may be missing.
    bool CheckScene(int sceneIndex);
    Ref<engine::Scene> GetScene(int sceneIndex);
    /// Null for an id that is not in the table. For immediate use.
    SceneNameHolder* GetSceneData(int sceneIndex);
    static int GetCurrSceneIdx();
    /// -1 when no UI scene is open.
    static int GetCurrUIIdx();
    /// True while another UI scene is open besides this one, which a page opened from another page goes back to.
    bool IsOverAnotherPage(int sceneIndex) const;
    void SetMainUIEnable(bool enable);
    void SetMainCameraEnable(bool enable);
    /// Whether the main scene is one that the HUD stands over, the base or the map; a battle's replay, the other main
    /// scenes and a scene loaded alone in their place go without it.
    bool MainSceneHasHud() const;

    // Panel depths

    /// Puts the panels under the node above everything open, as a window does when it opens, which takes away a hint
    /// that showed under them. Harmless when there is no flow manager.
    static void RefreshDepth(Ref<Node> rootObj);
    /// Puts the panels under the node on top as RefreshDepth does, and lifts all that the depth mark had stacked over
    /// them by as much, keeping its order: a page that lays itself out again on an answer, a timer or a refresh stays
    /// under the pop-ups and windows opened over it since. Layers at fixed depths above the mark stay where they are.
    static void RefreshDepthInPlace(Ref<Node> rootObj);
    /// RefreshDepthInPlace for a window already shown, which only lays itself out again, else RefreshDepth.
    static void RefreshDepthOnShow(Ref<Node> rootObj);
    int GetCurrMaxDepth() const { return m_CurrMaxDepth; }
    void SetCurrMaxDepth(int depth) { m_CurrMaxDepth = depth; }

    // Covers

    void BigLoadingStart();
    void BigLoadingEnd();
    bool IsBigLoadingComplete() const { return m_BigLoadingComplete; }
    /// From BigLoadingStart to BigLoadingEnd, while frames need not wait for the frame rate.
    bool IsBigLoading() const { return m_Uncapped.has_value(); }
    /// The scene loads begun and not yet in.
    int PendingLoads() const { return m_PendingLoads; }
    /// Unless a window is stacked, freezes the main camera's picture behind the scene change that follows. It goes once
    /// no page is open or loading, or once a main scene has loaded.
    void SaveScreen();
    Ref<engine::RenderTexture> LoadingRT() const;
    void ShowBlackTexture();
    void HideBlackTexture();

    // Going to a building

    void GotoBuildingInfo(int buildTableId, EnterParameter enter);
    void GotoBuildingInfoByType(int buildType, EnterParameter enter);
    void GotoBuildingInfoByBuildingPos(int buildingPos, EnterParameter enter);
    /// Loads the home scene, which then opens the building of that type or at that position.
    void GoHomeGotoBuilding(int buildType, int buildingPos);
    int GetHomeJumpBuildType() const { return HomeJumpBuildType; }
    int GetHomeJumpBuildingPos() const { return HomeJumpBuildingPos; }
    void ClearHomeJumpBuildType() { HomeJumpBuildType = 0; }
    void ClearHomeJumpBuildingPos() { HomeJumpBuildingPos = 0; }

    // Go-to buttons

    /// Takes the player where a `GotoType` says. `beforeJump` runs for pages, activities and galaxy actions.
    void QuestGotoFunc(int type, int reference, Action<> beforeJump = nullptr);
    /// The jump that the scene being opened is to finish.
    static inline GotoType QuestGotoType = None;
    static inline int QuestGotoRef = 0;
    static void ClearGoToPara();
    void DoSomethingInGalaxy(int reference);
    /// The core's answer to a summon: x, y, three values that are not used here, and the object's id.
    static void OnRespSummonObj(int size, const int64_t* values);
    void OnRespSummonObjStep02(std::vector<int64_t> values);
    int m_SummonItemData_Size = 0;
    std::vector<int64_t> m_SummonItemData_Array;

    // Windows

    void ShowCommandCenterScene();
    void ShowCommerceScene();
    void ShowFormatInfoScene(Shared<FreeGoInfo> order);
    void ShowFormatInfoScene(Shared<FreeGoInfo> order, int64_t targetID, RallyTimeType rallyTimeType);
    void ShowFormatInfoScene(Shared<FreeGoInfo> order, const RallyInfo& rally);
    void ShowFormatInfoScene(Shared<FreeGoInfo> order, Shared<ReinforceInfo> reinforcement);
    void ShowGuildGiftScene();
    void ShowHeroInfoScene();
    /// On the older captain window, which must be loaded: its grid when `targetID` is below 1, else that captain.
    void ShowHeroInfoScene(int targetID, Action<> onClose);
    void ShowHunterInfoScene();
    void ShowHunterUIScene();
    static void ShowInformationBoard();
    void ShowRallyInfoScene(Action<> onClose = nullptr);
    void ShowRankInfoScene();
    void ShowReinforceInfoScene();
    void ShowReinforceInfoScene(Shared<ReinforceInfo> reinforcement);
    void ShowResourceUseWindow(int index, Action<> onLoaded = nullptr);
    void ShowShopInfoScene();
    void ShowShopInfoScene(int assignSellType, Action<> onLoaded = nullptr);
    /// True, after opening the action-point window, when attacking the object costs more than the player has.
    bool CheckActionPointObject(const Maybe<ObjectData>& object, Ref<Node> window);
    /// For `ShowScene`: calls a method of the window that takes no arguments.
    template <class Window>
    static Action<Ref<Window>> Calling(void (Window::*method)()) {
        return Action<Ref<Window>>::Ownerless([method](Ref<Window> window) { ((*window).*method)(); });
    }

    /// What the flow asks of the scenes and windows above it: the galaxy, the home base, the events, and each
    /// window's opener. Each feature fills its own from its folder as the library loads; unset, a call does nothing.
    struct FeatureHooks {
        // The galaxy map

        /// Whether the galaxy scene is up.
        Upcall<bool()> galaxyUp;
        Upcall<void(bool show)> showGalaxyUI;
        Upcall<void(bool show)> showGalaxyCamera;
        /// Finishes the jump that `QuestGotoType` names on the map that is up.
        Upcall<void()> followQuestJump;
        Upcall<void()> openMonsterEvent;
        Upcall<void()> clearResourceSearch;
        /// Shows a summoned object, where the map found room for it.
        Upcall<void(int x, int y, int64_t targetID)> showFoundTarget;

        // The home base

        /// Whether the home scene is up.
        Upcall<bool()> homeUp;
        Upcall<void()> refreshHome;
        Upcall<void(int buildTableId, EnterParameter enter)> enterBuildingById;
        Upcall<void(int buildType, EnterParameter enter)> enterBuildingByType;
        Upcall<void(int buildingPos, EnterParameter enter)> enterBuildingAt;
        /// Whether the building of that type, or at that position, is being upgraded, and where; one of the two is 0.
        Upcall<bool(int buildType, int buildingPos, int& area, int& slot)> buildingUnderUpgrade;
        /// Opens the speed-up of the building being upgraded there.
        Upcall<void(int area, int slot)> speedUpBuilding;

        // The events

        Upcall<bool()> noviceCheckInRunning;
        Upcall<bool(int activityId)> activityStarted;

        // The openers of the windows, each given the flow manager and the arguments of its `Show...` above

        Upcall<void(FlowMgr&)> commandCenter;
        /// Once the merchant is known to be open.
        Upcall<void(FlowMgr&)> commerce;
        Upcall<void(FlowMgr&, Shared<FreeGoInfo> order)> formation;
        Upcall<void(FlowMgr&, Shared<FreeGoInfo> order, int64_t targetID, RallyTimeType rallyTimeType)>
            formationRallying;
        Upcall<void(FlowMgr&, Shared<FreeGoInfo> order, const RallyInfo& rally)> formationJoining;
        Upcall<void(FlowMgr&, Shared<FreeGoInfo> order, Shared<ReinforceInfo> reinforcement)> formationReinforcing;
        Upcall<void(FlowMgr&)> guildGift;
        Upcall<void(FlowMgr&)> heroInfo;
        Upcall<void(FlowMgr&, int targetID, Action<> onClose)> olderHeroWindow;
        Upcall<void(FlowMgr&)> hunterInfo;
        Upcall<void(FlowMgr&)> hunterUI;
        Upcall<void(FlowMgr&, Action<> onClose)> rallyInfo;
        Upcall<void(FlowMgr&)> rankInfo;
        Upcall<void(FlowMgr&)> reinforcements;
        Upcall<void(FlowMgr&, Shared<ReinforceInfo> reinforcement)> reinforcement;
        Upcall<void(FlowMgr&, int index, Action<> onLoaded)> resourceUse;
        /// The action-point page of the use-or-buy window, for the points that are missing.
        Upcall<void(FlowMgr&, int need)> actionPoints;
        Upcall<void(FlowMgr&)> shopInfo;
        Upcall<void(FlowMgr&, int assignSellType, Action<> onLoaded)> shopInfoAt;
    };
    static FeatureHooks& Hooks();
    /// Whether recruitment uses the 3D hall.
    static inline bool MeritLotteryuseNew = false;

private:
    static constexpr int kBaseDepth = 10;
    /// The mark as the pages go: the base, or above the pop-ups that stay shown on the window stack, so that the pages
    /// opened next come over them as they come over them on the stack.
    static int MarkOverShownPopUps();

    static std::vector<SceneNameHolder> MakeSceneList();

    void OnCreated() override;
    void OnLateFrame() override;

    void CountPendingLoad(int change);
    /// A scene loaded alone by someone else (a tester's scene, `--scene`) took the place of the flow's scenes.
    void ForgetReplacedScenes(Ref<engine::Scene> scene, engine::LoadMode mode);
    void BeginMainScene(const SceneNameHolder& next);
    void FinishLoad(int sceneIndex, Ref<engine::Scene> scene, SceneCallback loaded);
    void UnloadSceneAsync(int sceneIndex);
    void Discard(SceneNameHolder& entry);
    void PublishTopUI() const;
    bool IsHudCovered();
    bool PrepareBuildingJump();
    void GotoBuilding(int buildType, int buildingPos);
    void OpenAlone(int sceneIndex, GotoType type, int reference);
    void GotoPage(int page, const Action<>& beforeJump);
    void GotoRunningActivity(int activityId, const Action<>& beforeJump);
    void JumpIntoGalaxy(GotoType type, int reference);

    std::vector<SceneNameHolder> SceneList = MakeSceneList();
    std::vector<int> m_OpenUI;
    int m_CurrMaxDepth = kBaseDepth;
    int m_PendingLoads = 0;
    /// A scene loaded alone from outside the table stands in place of the main scene, until the flow loads one again.
    bool m_MainSceneReplaced = false;
    bool m_BigLoadingComplete = false;
    std::optional<engine::Screen::Uncapped> m_Uncapped;
    int HomeJumpBuildType = 0;
    int HomeJumpBuildingPos = 0;
    Ref<LoadingCovers> m_Covers;

    FIELDS(m_Covers);
};
