#pragma once

#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace engine {

/// Plays sounds for a node, on the real clock. It falls silent when it is disabled or hidden, and cannot start then.
class SoundPlayer final : public Component {
public:
    Ref<Sound> GetSound() const { return m_Sound; }
    void SetSound(Ref<Sound> sound) { m_Sound = sound; }
    bool IsLooping() const { return m_Loop; }
    /// Turning it on takes effect at the next Play; turning it off lets the current pass finish.
    void SetLooping(bool loop);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return m_Muted; }
    void SetMuted(bool muted) { m_Muted = muted; }
    const std::string& Group() const { return m_Group; }
    void SetGroup(std::string group) { m_Group = std::move(group); }
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }

    /// Starts its sound from the beginning, in place of whatever it was playing.
    void Play();
    /// Plays another sound once, over what it is playing.
    void PlayOnce(Ref<Sound> sound, float volume = 1);
    void Stop();
    void SetPaused(bool paused);
    /// False while paused.
    bool IsPlaying() const;

    /// Play, rising from silence.
    void FadeIn(float seconds);
    /// Sinks to silence, then stops.
    void FadeOut(float seconds);
    /// What is heard of it: its volume, its fade, its group's and the master's together.
    float Gain() const;

private:
    struct Voice {
        Ref<Sound> sound;
        Audio::Channel channel;
        float volume = 1;
        bool loop = false;
        double start = 0;
        double end = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnLateFrame() override;
    void StartVoice(Ref<Sound> sound, float volume, bool loop);
    double Now() const { return m_PausedAt ? *m_PausedAt : Time::Real(); }
    bool HasEnded(const Voice& voice) const { return !voice.sound || (!voice.loop && Now() >= voice.end); }

    Ref<Sound> m_Sound;
    float m_Volume = 1;
    bool m_Loop = false;
    bool m_Muted = false;
    bool m_PlayOnEnable = false;
    std::string m_Group = "Effects";

    std::vector<Voice> m_Voices;
    Fader m_Fade;
    bool m_StopAfterFade = false;
    Maybe<double> m_PausedAt;

    FIELDS(m_Sound, m_Volume, m_Loop, m_Muted, m_PlayOnEnable, m_Group);
};

}  // namespace engine
