/*
 * Answers which server addresses to use, and reads the display and video settings kept in the
 * device's preferences. Storing a frame rate does not apply it: SetFPS and SetResolution act on
 * the running screen and store nothing.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "core_api/Session.h"
#include "platform/base/Checked.h"
#include "platform/device/Preferences.h"
#include "platform/render/Screen.h"

namespace {

using engine::Preferences;
using engine::Screen;

constexpr const char* kFrameRateKey = "SysSetting_FPS";
constexpr const char* kLowGraphicsKey = "GraphLow";
constexpr const char* kAllowVideoKey = "AllowMpeg";

}  // namespace

// A login server held by the network facade comes before the one in the core's configuration.
std::string SysPlugin::Sys_GameConfig_GetLoginSrvIP() {
    if (instance && !instance->Net->LoginServer().empty()) return instance->Net->LoginServer();
    return CopyText(core_api::GameConfig_GetLoginSrvIP());
}

std::string SysPlugin::Sys_GameConfig_GetAvatarDownloadUrl() {
    return CopyText(core_api::GameConfig_GetAvatarDownloadUrl());
}

std::string SysPlugin::Sys_GameConfig_GetAvatarUploadUrl() {
    return CopyText(core_api::GameConfig_GetAvatarUploadUrl());
}

// A stored value other than the three known rates is replaced by FPS_60 and saved, so this read
// can also write.
FPSRateType SysPlugin::GetSysSettingFPS() {
    using enum FPSRateType;
    const auto stored = static_cast<FPSRateType>(Preferences::GetInt(kFrameRateKey));
    if (stored == FPS_15 || stored == FPS_30 || stored == FPS_60) return stored;
    SetSysSettingFPS(FPS_60);
    return FPS_60;
}

void SysPlugin::SetSysSettingFPS(FPSRateType rate) {
    Preferences::SetInt(kFrameRateKey, static_cast<int>(rate));
    Preferences::Save();
}

void SysPlugin::SetFPS(int framesPerSecond) {
    Screen::SetFrameRateLimit(framesPerSecond);
}

// Keeps the screen's proportions: on a 1920 by 1080 screen, a height of 720 gives 1920 * 720 /
// 1080 = 1280 for the width.
void SysPlugin::SetResolution(int height) {
    const int width = engine::Divide(Screen::Width() * height, Screen::Height());
    Debuger::Log(fmt::format("SetResolution {} {}", width, height));
    Screen::SizeRequested()(width, height);
}

bool SysPlugin::IsGraphLow() {
    return Preferences::GetInt(kLowGraphicsKey) != 0;
}

// Video counts as allowed until a 0 is stored.
bool SysPlugin::isAllowMpeg() {
    return Preferences::GetInt(kAllowVideoKey, 1) != 0;
}
