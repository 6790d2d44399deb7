/*
 * Keeps the lite mode setting, applies it to the galaxy map and offers it when the map runs slowly
 * or holds too many marches. SetUp loads the setting and the limits, OnUpdate measures each frame
 * and decides what the control shows, and a click on the control comes back through OnToggle.
 * Every change of the setting ends in ProcessAllLiteMode, and m_ConfirmWindowHasClosed decides
 * whether the offer may still appear.
 */
#include "client/galaxy/marches/LiteModeManager.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TimeManager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/galaxy/UILiteModeController.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace {

constexpr int kLowFpsModulus = 2545;
constexpr int kMostMarchesModulus = 2546;
constexpr int kLowFpsSecondsModulus = 2547;

double RealNow() {
    const Ref<TimeManager> time = TimeManager::Instance();
    return time ? time->RealtimeSinceStartup : 0;
}

/// The manager outlives every control, so the control calls it through a static function.
void OnToggle(bool isToggleActive) {
    LiteModeManager::Instance().OnClickLiteModeToggle(isToggleActive);
}

}  // namespace

LiteModeManager& LiteModeManager::Instance() {
    static LiteModeManager manager;
    return manager;
}

void LiteModeManager::LoadSysSettingLiteMode() {
    // Without a LinkSystem the present setting stays as it is.
    if (LinkSystem::instance) m_IsLiteMode = LinkSystem::GetSysSettingLiteMode();
    m_ConfirmWindowHasClosed = true;
    ProcessAllLiteMode();
}

// Marches are made again whichever way the setting went, while effects are stopped only when it is
// on. Above zoom level 1 nothing is done.
void LiteModeManager::ProcessAllLiteMode() {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || galaxy->GetCurrZoomLevel() > 1) return;
    galaxy->ReGenerateAllMarchObject();
    if (m_IsLiteMode) galaxy->StopAllMapObjectEffect();
}

void LiteModeManager::TakeController(Ref<UILiteModeController> control) {
    m_LiteModeCtrl = control;
    if (m_LiteModeCtrl) m_LiteModeCtrl->m_OnClickToggle = Action<bool>(&OnToggle);
}

void LiteModeManager::SetUp() {
    LoadSysSettingLiteMode();
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    const Ref<UILiteModeController> control = hud ? hud->Galaxy_GetLiteModeController() : nullptr;
    // Leaving here keeps m_ConfirmWindowHasClosed true from the load above, so no offer is made
    // until something clears it.
    if (!control) return;
    control->SetUp();
    TakeController(control);
    m_LowFPS = SysPluginData::GetModulusValue(kLowFpsModulus);
    m_MaximumTroop = SysPluginData::GetModulusValue(kMostMarchesModulus);
    m_CheckTime = SysPluginData::GetModulusValue(kLowFpsSecondsModulus);
    // While lite mode is off, the map may make its offer once after each entry.
    m_ConfirmWindowHasClosed = m_IsLiteMode;
    m_LoggedReason = {};
    // Starts the slow stretch at zero, so time spent before this entry does not count towards it.
    m_LastStableFPSTime = RealNow();
    if (!TutorialFlowMgr::Instance().IsInStartTutorial() && m_IsLiteMode) m_LiteModeCtrl->ShowConfirmToggle(true);
}

void LiteModeManager::OnUpdate() {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || TutorialFlowMgr::Instance().IsInStartTutorial()) return;
    // The HUD may not have had its control when SetUp ran, so it is asked again each frame until
    // there is one.
    if (!m_LiteModeCtrl) {
        const Ref<MainUIMgr> hud = MainUIMgr::instance;
        if (hud) TakeController(hud->Galaxy_GetLiteModeController());
        if (!m_LiteModeCtrl) return;
    }
    const double now = RealNow();
    const double frame = now - m_LastUpdateShowTime;
    // A frame of 0.02 s gives 50. No time passed gives 0, which also avoids dividing by zero.
    m_FPS = frame > 0 ? static_cast<float>(1 / frame) : 0;
    m_LastUpdateShowTime = now;
    // One frame above the limit restarts the count, so only an unbroken slow stretch of
    // m_CheckTime counts as low. It stands before the zoom check so that the clock is kept at
    // every zoom level.
    if (m_FPS > m_LowFPS) m_LastStableFPSTime = now;
    if (galaxy->GetCurrZoomLevel() > 1) return;

    m_CurrTroopCount = galaxy->GetMarchObjectCount();
    m_IsLowFps = now - m_LastStableFPSTime >= m_CheckTime;
    // Reaching the limit is enough: with a limit of 30, the 30th march already counts.
    m_IsOutOfMaximumTroop = static_cast<float>(m_CurrTroopCount) >= m_MaximumTroop;
    if (!m_IsLowFps && !m_IsOutOfMaximumTroop && !m_IsLiteMode) return;

    if (m_ConfirmWindowHasClosed) {
        m_LiteModeCtrl->ShowConfirmToggle(m_IsLiteMode);
    } else if (m_IsLiteMode) {
        m_LiteModeCtrl->ShowConfirmToggle(true);
    } else {
        m_LiteModeCtrl->ShowConfirmWindow();
        // The offer stands for many frames; say why only when the reason changes.
        const Reason reason{m_IsLowFps, m_IsOutOfMaximumTroop};
        if (reason == m_LoggedReason) return;
        m_LoggedReason = reason;
        engine::Log::Warning("FPS : {} | Low : {} / {} | Troop :{} / {}", engine::ToInt(m_FPS), m_IsLowFps,
                             engine::Compose("{0:0.00}", now - m_LastStableFPSTime), m_IsOutOfMaximumTroop,
                             m_CurrTroopCount);
    }
}

// The player's choice is stored through LinkSystem and ends the offer, whichever way it went.
void LiteModeManager::OnClickLiteModeToggle(bool isToggleActive) {
    m_IsLiteMode = isToggleActive;
    m_ConfirmWindowHasClosed = true;
    LinkSystem::SetSysSettingLiteMode(isToggleActive);
    ProcessAllLiteMode();
}

// Takes a value set elsewhere, so it does not write it back to LinkSystem, but it does bring the
// control's toggle into line.
void LiteModeManager::SynchronizeSysSettingLiteMode(bool isLiteMode) {
    m_IsLiteMode = isLiteMode;
    m_ConfirmWindowHasClosed = true;
    ProcessAllLiteMode();
    if (m_LiteModeCtrl) m_LiteModeCtrl->ShowConfirmToggle(isLiteMode);
}

// The time passed in must come from the same clock as RealNow, because the last stable time is
// subtracted from it.
std::string LiteModeManager::DebugText(double now) const {
    return engine::Concat("FPS : ", engine::ToInt(m_FPS), "\nLow : ", m_IsLowFps, " / ",
                          engine::Compose("{0:0.00}", now - m_LastStableFPSTime), "\nTroop :", m_IsOutOfMaximumTroop,
                          " / ", m_CurrTroopCount);
}
