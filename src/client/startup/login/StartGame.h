#pragma once

#include <chrono>
#include <optional>

#include "client/startup/flow/FlowMgr.h"
#include "platform/base/Upcall.h"
#include "platform/scene/Component.h"

class LoginView;
namespace ui {
class Root;
}

/// Start-up, from the login scene to the first main scene: the core, the publisher's sign-in, the maintenance and
/// content gates, the tables, and the core's login. It stays until a full re-login.
class StartGame : public engine::Component {
public:
    static inline Ref<StartGame> instance;

    /// The loading screen, the HUD and the home base.
    /// Reports the first half hour of play in three steps.
    static void CountPlayTime();
    void LoadScene_NoTutorial();
    void LoadMainUIAndPopWin();
    /// Shows a scene load's progress on the login screen, while that is up.
    void LoadProgass(float progress);
    /// The completions of the HUD's load and of the first main scene's.
    void UIProgassFinish(Ref<engine::Scene> scene);
    void FirstSceneFinish(Ref<engine::Scene> scene);

    /// Fires in FirstSceneFinish, for whatever wants to load ahead of need.
    static Event<>& Preloading();

    /// What the start asks of the features above it. The HUD, the mail, the galaxy and the tutorial fill their parts
    /// from their own folders as the library loads.
    struct FeatureHooks {
        /// Once the player's data is in, before the tutorial is asked for.
        Upcall<void()> playerDataIn;
        /// Whether, after a reconnect, the opening tutorial must find its place again.
        Upcall<bool()> tutorialToResume;
        /// Asks the core where the player is in the tutorials; its answer loads the first scene.
        Upcall<void()> askForTutorial;
        /// After a reconnect that the tutorial need not resume from: the scenes stand and nothing is asked.
        Upcall<void()> reconnectedInPlace;
        /// Loads the tutorial that a trigger set off, if one did.
        Upcall<void()> loadTriggeredTutorial;
        /// The HUD's scene has loaded: the HUD's component goes on its root.
        Upcall<void(Ref<ui::Root> root)> mainUILoaded;
        /// The first main scene has loaded and the game is on.
        Upcall<void()> firstSceneIn;
    };
    static FeatureHooks& Hooks();

    /// Off in the testers' debug login mode, which a marker file among the application's data switches on.
    bool AutoLogin = true;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;

    /// Hosted by the login screen: a restart that takes the screen away ends the start-up with it.
    Task Run();
    Task LoadPopUps();
    /// False, having said which folder and why, when nothing can be stored.
    static bool CanStore();
    Task SignIn();
    bool PassServerGate();
    Task PassContentGate();
    Task AfterStart();
    Task LoadTables();
    void OnGameState(int state);
    /// Whether the login screen still waits, showing only its progress, for the core's answers that lead to the
    /// loading screen, which lifts the frame rate's limit itself.
    bool AwaitsLoading();
    void OfferHunterReturn();

    Ref<LoginView> m_View;
    Ref<Node> m_SystemTemplate;
    bool m_ContentIsCurrent = false;
    bool m_HasEnteredGame = false;
    /// From the start to the core's login: the login screen shows only its progress then, so frames need not wait.
    /// A handle, not a flag that the task sets and clears: a shut-down may free this before the screen ends the task.
    TaskHandle m_Run;
    /// When the core's login was asked for, until the loading screen is up or the wait has gone on too long.
    std::optional<std::chrono::steady_clock::time_point> m_LoginAsked;
    std::optional<engine::Screen::Uncapped> m_Uncapped;

    FIELDS(m_View, m_SystemTemplate);
};
