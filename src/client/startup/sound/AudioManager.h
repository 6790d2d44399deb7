#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Sound;
class SoundPlayer;
}  // namespace engine

/// Which of the player's two volumes a sound follows.
enum class AudioType { NONE, MUSIC, SOUND };

/// The platform's sound group for a kind of sound.
const char* AudioGroupName(AudioType type);

/// Names for sounds that are muted and stopped together.
struct AudioTag {
    static constexpr std::string_view COMMON_BUTTON = "COMMON_BUTTON";
    static constexpr std::string_view BATTLE = "BATTLE";
    static constexpr std::string_view BATTLE_ATK = "BATTLE_ATK";
    static constexpr std::string_view FIREWORK_2D = "FIREWORK_2D";
    static constexpr std::string_view FIREWORK_3D = "FIREWORK_3D";
    static constexpr std::string_view HERO_VOICE = "HERO_VOICE";
};

/// Plays the rows of the designer sound table. Playing gives an instance id, or -1 when the row or its clip is missing.
class AudioManager : public engine::Component {
public:
    static AudioManager& Instance();

    int PlayAudio(int dataID, bool loop = false, float fadeInTime = 0, float fadeOutTime = 0,
                  std::string_view groupTag = {});
    int PlayAudio(std::string_view dataID, bool loop = false, float fadeInTime = 0, float fadeOutTime = 0,
                  std::string_view groupTag = {});
    int PlayAudio(std::string_view dataID, bool loop, std::string_view groupTag) {
        return PlayAudio(dataID, loop, 0, 0, groupTag);
    }
    int PlayAudioUseAudioName(std::string_view assetPath, bool loop, float fadeInTime, float fadeOutTime,
                              AudioType type, std::string_view groupTag = {});

    bool HasExistAudio(std::string_view groupTag) const;
    void SetMute(std::string_view groupTag, bool mute);
    /// A time of 0 stops at once, and a negative one leaves each sound its own fade.
    void StopAudio(std::string_view groupTag, float forceFadeOutTime = -1);
    /// Replaces an earlier callback of that instance.
    void RegisterAudioPlayDoneCallback(int insID, Action<> callback);

private:
    struct Playing {
        int id = 0;
        Ref<engine::SoundPlayer> player;
        std::string group;
        float fadeOutTime = 0;
        /// When a sound that plays once begins to fade, in real time.
        Maybe<double> fadeAt;
        Action<> done{};
    };

    void OnFrame() override;
    void OnDestroyed() override;
    Ref<engine::SoundPlayer> TakePlayer();
    void LetGoOfVoices(const std::vector<Ref<engine::Sound>>& voices) const;

    std::vector<Playing> m_Playing;
    std::vector<Ref<engine::SoundPlayer>> m_Idle;
    std::set<std::string, std::less<>> m_MutedGroups;
    int m_LastId = 0;
};
