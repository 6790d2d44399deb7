#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"

class UILiteModeController;

/// Lite mode thins what the galaxy map draws: one simple model for each march and no battle effects. It follows the
/// player's setting, stored as "SysSetting_LiteMode", and offers itself once per visit of the map when the frame rate
/// has stayed low for a while or many marches are loaded.
class LiteModeManager {
public:
    static LiteModeManager& Instance();

    /// Each time the map sets up its systems.
    void SetUp();
    /// Every frame of the map.
    void OnUpdate();
    static bool IsLiteModeActive() { return Instance().m_IsLiteMode; }
    /// After the settings page has saved a new value.
    void SynchronizeSysSettingLiteMode(bool isLiteMode);
    /// The HUD control's answer: confirm, close or a tap on the toggle.
    void OnClickLiteModeToggle(bool isToggleActive);
    void LoadSysSettingLiteMode();
    /// Rebuilds the marches; in lite mode also stops the effects of the map objects.
    void ProcessAllLiteMode();

    bool IsLowFps() const { return m_IsLowFps; }
    bool IsOutOfMaximumTroop() const { return m_IsOutOfMaximumTroop; }
    bool ConfirmWindowHasClosed() const { return m_ConfirmWindowHasClosed; }
    int CurrTroopCount() const { return m_CurrTroopCount; }
    float FPS() const { return m_FPS; }
    /// The overlay's text: rate, low-rate wait and march count.
    std::string DebugText(double now) const;

    bool m_LideModeDebug = false;

private:
    /// Why lite mode is offered: a low frame rate, too many marches.
    using Reason = std::pair<bool, bool>;

    void TakeController(Ref<UILiteModeController> control);

    Ref<UILiteModeController> m_LiteModeCtrl;
    bool m_IsLiteMode = false;
    double m_LastUpdateShowTime = 0;
    double m_LastStableFPSTime = 0;
    float m_FPS = 0;
    float m_LowFPS = 0;
    float m_MaximumTroop = 0;
    float m_CheckTime = 0;
    bool m_IsLowFps = false;
    bool m_IsOutOfMaximumTroop = false;
    bool m_ConfirmWindowHasClosed = false;
    int m_CurrTroopCount = 0;
    Reason m_LoggedReason{false, false};
};
