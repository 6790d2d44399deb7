#pragma once

#include <string>

/// The battle sounds of the galaxy map: one looping attack sound while battles are on screen at the closest zoom,
/// checked every half second, and one-shot skill sounds. All fade in and out over 0.3 s.
class GalaxyBattleSoundManager {
public:
    static constexpr const char* SOUND_CTRL_PATH = "Prefabs/Sound/SoundCtrl";
    static constexpr float SOUND_FADE_IN_TIME = 0.3f;
    static constexpr float SOUND_FADE_OUT_TIME = 0.3f;
    static constexpr const char* SKILL_GROUP = "BATTLE";
    static constexpr const char* ATTACK_GROUP = "BATTLE_ATK";
    static constexpr int ATTACK_SOUND = 5001;

    static GalaxyBattleSoundManager& Instance();

    void SetUp() {}
    /// Stops every battle sound at once.
    void Release();
    void OnUpdate(float deltaTime);
    /// Does nothing while the loop plays.
    void PlayBattleAtkSound(int soundDataID);
    void StopBattleAtkSound();
    /// The text of a sound row id, as effect rows hold it; empty and "0" play nothing.
    static void PlayBattleSkillSound(const std::string& soundDataID);
    void StopAllBattleSound(bool isRightNow);
    void SetMute(bool isMute);

    float m_UpdateInterval = 0.5f;
    float m_CurrTime = 0;
};
