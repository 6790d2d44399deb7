/*
 * Polls the galaxy map for battles in view and keeps one attack sound going while there are some,
 * with skill sounds played on request beside it. OnUpdate gathers frame time up to the interval,
 * then starts or stops the loop. Whether the loop already plays is asked of the audio manager by
 * group name, so no flag is kept here that could drift from it.
 */
#include "client/galaxy/battle/GalaxyBattleSoundManager.h"

#include <charconv>

#include "client/galaxy/GalaxyMain.h"
#include "client/startup/sound/AudioManager.h"
#include "platform/base/Log.h"

GalaxyBattleSoundManager& GalaxyBattleSoundManager::Instance() {
    static GalaxyBattleSoundManager manager;
    return manager;
}

void GalaxyBattleSoundManager::Release() {
    m_CurrTime = 0;
    StopAllBattleSound(true);
}

void GalaxyBattleSoundManager::OnUpdate(float deltaTime) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    // Clearing the timer makes a return to a closer zoom wait a full interval before the first
    // check.
    if (!galaxy || galaxy->GetCurrZoomLevel() >= 2) {
        m_CurrTime = 0;
        return;
    }
    // The frame that reaches the interval only adds its time, and the check runs on the next one.
    // With an interval of 0.5 and frames of 0.25 s, two frames count and the third checks.
    if (m_CurrTime < m_UpdateInterval) {
        m_CurrTime += deltaTime;
        return;
    }
    galaxy->GetInScreenBattleObjDataList().empty() ? StopBattleAtkSound() : PlayBattleAtkSound(ATTACK_SOUND);
    m_CurrTime = 0;
}

void GalaxyBattleSoundManager::PlayBattleAtkSound(int soundDataID) {
    AudioManager& audio = AudioManager::Instance();
    if (audio.HasExistAudio(ATTACK_GROUP)) return;
    audio.PlayAudio(soundDataID, true, SOUND_FADE_IN_TIME, SOUND_FADE_OUT_TIME, ATTACK_GROUP);
}

void GalaxyBattleSoundManager::StopBattleAtkSound() {
    AudioManager& audio = AudioManager::Instance();
    if (audio.HasExistAudio(ATTACK_GROUP)) audio.StopAudio(ATTACK_GROUP);
}

void GalaxyBattleSoundManager::PlayBattleSkillSound(const std::string& soundDataID) {
    if (soundDataID.empty() || soundDataID == "0") return;
    int id = 0;
    const auto [end, error] = std::from_chars(soundDataID.data(), soundDataID.data() + soundDataID.size(), id);
    // from_chars stops at the first non-digit without an error, so the end pointer is tested too:
    // "12a" would parse as 12 but is refused.
    if (error != std::errc{} || end != soundDataID.data() + soundDataID.size()) {
        engine::Log::Error("[GalaxyBattleSoundManager] 無法被轉成 INT 的字串, SoundData ID : {}", soundDataID);
        return;
    }
    AudioManager::Instance().PlayAudio(id, false, SOUND_FADE_IN_TIME, SOUND_FADE_OUT_TIME, SKILL_GROUP);
}

void GalaxyBattleSoundManager::StopAllBattleSound(bool isRightNow) {
    const float fade = isRightNow ? 0.0f : -1.0f;
    AudioManager::Instance().StopAudio(SKILL_GROUP, fade);
    AudioManager::Instance().StopAudio(ATTACK_GROUP, fade);
}

void GalaxyBattleSoundManager::SetMute(bool isMute) {
    AudioManager::Instance().SetMute(SKILL_GROUP, isMute);
    AudioManager::Instance().SetMute(ATTACK_GROUP, isMute);
}
