/*
 * Applies the player's settings to the audio groups, the graphics and the core bridge, and keeps
 * them in the preferences. Volumes live only in the faders until SaveSysSettingVolume copies them
 * out, while quality and lite mode are stored as they are set. LoadSettings runs stored values
 * through the same setters that a change in play uses.
 */
#include "client/startup/system/LinkSystem.h"
#include "platform/audio/Audio.h"
#include "platform/device/Preferences.h"
#include "platform/render/Graphics.h"

namespace {

using engine::Preferences;

constexpr const char* kMusicVolumeKey = "SysSetting_MusicVolume";
constexpr const char* kSoundVolumeKey = "SysSetting_SoundVolume";
constexpr const char* kQualityKey = "SysSetting_Quality";
constexpr const char* kLiteModeKey = "SysSetting_LiteMode";
constexpr const char* kDebugKey = "Option-Debug";

engine::Fader& VolumeOf(AudioType type) {
    return engine::Audio::Group(AudioGroupName(type)).volume;
}

}  // namespace

void LinkSystem::LoadSettings() {
    // A volume never stored counts as 1, full.
    SetVolume(AudioType::MUSIC, Preferences::GetFloat(kMusicVolumeKey, 1));
    SetVolume(AudioType::SOUND, Preferences::GetFloat(kSoundVolumeKey, 1));
    SetQuality(GetSysSettingQuality());
    // Only switches on: with the key missing or 0 the flag keeps its default and the debugSet hook
    // is not called.
    if (Preferences::GetInt(kDebugKey) != 0) SetDebug(true);
}

float LinkSystem::GetAudioVolume(AudioType type) {
    return VolumeOf(type).Value();
}

void LinkSystem::SetVolume(AudioType type, float volume) {
    // Clamped to 0..1, so 1.5 sets 1 and -0.2 sets 0; NONE is ignored.
    if (type != AudioType::NONE) VolumeOf(type).Set(engine::math::Clamp01(volume));
}

void LinkSystem::SaveSysSettingVolume() {
    Preferences::SetFloat(kMusicVolumeKey, GetAudioVolume(AudioType::MUSIC));
    Preferences::SetFloat(kSoundVolumeKey, GetAudioVolume(AudioType::SOUND));
    Preferences::Save();
}

QualityType LinkSystem::GetNextQualityType() const {
    return currQualityType == QualityType::HIGH ? QualityType::LOW : QualityType::HIGH;
}

QualityType LinkSystem::GetSysSettingQuality() {
    // Only a stored 0 means LOW. A missing key reads as -1 and, like a stray 3, becomes HIGH,
    // which is written back as 6.
    const bool isLow = Preferences::GetInt(kQualityKey, -1) == static_cast<int>(QualityType::LOW);
    currQualityType = isLow ? QualityType::LOW : QualityType::HIGH;
    Preferences::SetInt(kQualityKey, static_cast<int>(currQualityType));
    return currQualityType;
}

void LinkSystem::SetQuality(QualityType quality) {
    currQualityType = quality;
    engine::Graphics::Quality().imageEffects = quality == QualityType::HIGH;
    Preferences::SetInt(kQualityKey, static_cast<int>(quality));
    Preferences::Save();
}

bool LinkSystem::GetSysSettingLiteMode() {
    if (!Preferences::Has(kLiteModeKey)) Preferences::SetInt(kLiteModeKey, 0);
    return Preferences::GetInt(kLiteModeKey) != 0;
}

void LinkSystem::SetSysSettingLiteMode(bool enable) {
    Preferences::SetInt(kLiteModeKey, enable);
    Preferences::Save();
    // Called after the write, so a listener that asks GetSysSettingLiteMode gets the new value.
    Hooks().liteModeSet(enable);
}

void LinkSystem::SetFPSRate(FPSRateType rate) {
    // A rate outside the range is dropped whole, neither applied nor stored.
    if (!SysPlugin::instance || rate < FPSRateType::FPS_15 || rate > FPSRateType::FPS_60) return;
    SysPlugin::SetFPS(static_cast<int>(rate));
    SysPlugin::SetSysSettingFPS(rate);
}

void LinkSystem::SetDebug(bool active) {
    DebugUIFlag = active;
    Hooks().debugSet(*this, active);
    if (const Ref<Node> reporter = Find("DebugReporter/Reporter")) reporter->SetActive(active);
}
