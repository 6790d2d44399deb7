#pragma once

#include "client/core_bridge/SysPlugin.h"
#include "client/startup/sound/AudioManager.h"
#include "platform/base/Upcall.h"
#include "platform/scene/Component.h"

class PlayerPrefsManager;
namespace ui {
class Panel;
}

enum class QualityType { LOW = 0, HIGH = 6 };
/// Whose fleets are coming.
enum class EarlyWarnigCamp { None, Friendly, Enmity };

/// The persistent system object: it hosts the core bridge, the scene flow and the sounds, keeps the device's settings,
/// reads the back key and passes the core's base-wide news to whichever scene is up.
class LinkSystem : public engine::Component {
public:
    /// Empty before the login scene has made it, and during a full re-login.
    static inline Ref<LinkSystem> instance;

    /// Whether all assets are built in, so that there is nothing to download.
    bool IsResourcesVersion() const { return isResourcesVersion; }
    bool IsUIReady() const { return m_UIReady; }
    void SetUIReady() { m_UIReady = true; }
    bool IsMsgPanel(Ref<ui::Panel> panel) const;

    /// Runs a task that outlives scene changes.
    static TaskHandle LinkSystemCoroutine(Task task);
    static void LinkSystemStopCoroutine(TaskHandle handle) { handle.Stop(); }

    // The back key has one listener.

    void RegisterOnClickBackCallback(Action<> callback) { m_OnBack = std::move(callback); }
    /// Whether a back key pressed in this frame is the windows' to act on: not while the core bridge is shut down, a
    /// tutorial rests the key or the privacy window is shown. A window that reads the key itself asks this.
    static bool BackKeyForWindows();
    /// The same, for a press held until now (the windows act on it once an awaited answer is in).
    static bool BackKeyGoesToWindows();
    void UnRegisterOnClickBackCallback() { m_OnBack = nullptr; }

    // Signing in again

    /// Signs the same user in again while everything stays loaded.
    void ReInitLogin();
    /// Tears the game down and starts again from the logo.
    void ReStartApp();

    // The core's news

    static void NotifyWar(int64_t enemyId, int64_t enemyTroopId, int64_t type);
    static void SetDefCenterStates(int64_t playerId) { UpdatePlayerFX(playerId); }
    static void SetForceFieldStates(int64_t playerId) { UpdatePlayerFX(playerId); }
    static void UpdatePlayerFX(int64_t playerId);
    static void OnRepPushListCallback(int count, const int* values);

    // Alerts round the screen's edge

    void ShowEarlyWarningEffect(EarlyWarnigCamp camp);
    void SwitchTutorialWarAlter(bool on);
    bool IsInWarState() const { return WarState->IsActiveInHierarchy(); }

    // Settings

    static bool CheckAudioOn(AudioType type) { return GetAudioVolume(type) > 0; }
    static float GetAudioVolume(AudioType type);
    /// Not stored until SaveSysSettingVolume.
    static void SetVolume(AudioType type, float volume);
    static void SaveSysSettingVolume();
    QualityType GetNextQualityType() const;
    QualityType GetSysSettingQuality();
    void SetQuality(QualityType quality);
    static bool GetSysSettingLiteMode();
    static void SetSysSettingLiteMode(bool enable);
    static void SetFPSRate(FPSRateType rate);

    // Debugging. Both are false for players, and without an instance.

    /// Whether the debug displays show.
    static bool GetDebug() { return instance && instance->DebugUIFlag; }
    void SetDebug(bool active);
    /// Whether the testers' tools are offered.
    static bool GetSystemDebug() { return instance && instance->SystemDebugFlag; }

    /// What the system object asks of the features above it. The galaxy, the home base, the tutorial and the tools
    /// fill their parts from their own folders as the library loads.
    struct FeatureHooks {
        /// Whether the tutorial holds the back key.
        Upcall<bool()> backKeyResting;
        /// After a sign-in, once the player's data is in: the galaxy that stayed up shows the new state.
        Upcall<void()> signedIn;
        /// The player's own shield or defence changed: the shield window and the base show it.
        Upcall<void()> ownDefenceChanged;
        /// A player's shield or defence changed: the galaxy shows it on the player's base.
        Upcall<void(int64_t playerId)> playerDefenceChanged;
        Upcall<void(bool enable)> liteModeSet;
        /// The debug displays come or go: the memory figures on the system object.
        Upcall<void(LinkSystem& system, bool active)> debugSet;
    };
    static FeatureHooks& Hooks();

    Shared<PlayerPrefsManager> m_PlayerPrefsMgr;
    Ref<Node> WarState;
    int AssetBundleUsingVersion = 0;
    int XmlUsingVersion = 0;
    QualityType currQualityType = QualityType::HIGH;
    bool SystemDebugFlag = false;

    /// Takes the volumes, the quality and the debug switch from the preferences, as each start does.
    void LoadSettings();

private:
    void OnCreated() override;
    void OnFrame() override;

    void GameState_Change(int state);
    void OnBackKey();

    Action<> m_OnBack;
    bool isResourcesVersion = false;
    bool DebugUIFlag = false;
    bool m_UIReady = false;
    bool m_SigningInAgain = false;

    FIELDS(isResourcesVersion, WarState);
};
