/*
 * Plays sounds as a list of voices, each with a device channel and its own start and end times.
 * Play and FadeIn replace what is playing, while PlayOnce adds a voice beside it. The times decide
 * when a voice is over, even if it got no channel; OnLateFrame updates the volumes, removes ended
 * voices and completes a fade-out.
 */
#include "platform/audio/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(SoundPlayer, {"Play", &SoundPlayer::Play}, {"Stop", &SoundPlayer::Stop});

void SoundPlayer::SetLooping(bool loop) {
    m_Loop = loop;
    if (loop) return;
    for (Voice& voice : m_Voices) {
        if (!std::exchange(voice.loop, false) || voice.end <= voice.start) continue;
        const double pass = voice.end - voice.start;
        // Lets the current pass finish. For a 10-second sound started at 100, at time 123 the pass
        // is 3 seconds in, so the end becomes 123 + 10 - 3 = 130. The check above keeps a zero
        // length out of fmod.
        voice.end = Now() + pass - std::fmod(Now() - voice.start, pass);
    }
}

void SoundPlayer::SetVolume(float volume) {
    m_Volume = math::Clamp01(volume);
}

void SoundPlayer::Play() {
    Stop();
    StartVoice(m_Sound, 1, m_Loop);
}

void SoundPlayer::PlayOnce(Ref<Sound> sound, float volume) {
    // This resumes the whole player, including voices that were paused earlier.
    SetPaused(false);
    StartVoice(sound, volume, false);
}

void SoundPlayer::Stop() {
    for (const Voice& voice : m_Voices) Audio::Stop(voice.channel);
    m_Voices.clear();
    m_Fade.Set(1);
    // Otherwise a fade-out still pending would stop whatever is played next.
    m_StopAfterFade = false;
    m_PausedAt.Reset();
}

void SoundPlayer::SetPaused(bool paused) {
    if (paused == static_cast<bool>(m_PausedAt)) return;
    const double pausedFor = Time::Real() - Now();
    // Start and end shift together, which preserves the length that SetLooping takes from them.
    for (Voice& voice : m_Voices) {
        voice.start += pausedFor;
        voice.end += pausedFor;
        Audio::SetPaused(voice.channel, paused);
    }
    m_PausedAt = paused ? Maybe<double>(Time::Real()) : std::nullopt;
}

bool SoundPlayer::IsPlaying() const {
    return !m_PausedAt && !std::ranges::all_of(m_Voices, [this](const Voice& voice) { return HasEnded(voice); });
}

void SoundPlayer::FadeIn(float seconds) {
    // Stop sets the fade to 1, so it must come before the fade is set to 0.
    Stop();
    m_Fade.Set(0);
    m_Fade.FadeTo(1, seconds);
    StartVoice(m_Sound, 1, m_Loop);
}

void SoundPlayer::FadeOut(float seconds) {
    m_Fade.FadeTo(0, seconds);
    m_StopAfterFade = true;
}

float SoundPlayer::Gain() const {
    return m_Muted ? 0 : m_Volume * m_Fade.Value() * Audio::Group(m_Group).Gain() * Audio::Master().Gain();
}

void SoundPlayer::OnEnabled() {
    if (m_PlayOnEnable) Play();
}

void SoundPlayer::OnLateFrame() {
    if (m_StopAfterFade && !m_Fade.IsFading()) Stop();
    std::erase_if(m_Voices, [this](const Voice& voice) {
        Audio::SetGain(voice.channel, Gain() * voice.volume);
        if (HasEnded(voice)) Audio::Stop(voice.channel);
        return HasEnded(voice);
    });
}

void SoundPlayer::StartVoice(Ref<Sound> sound, float volume, bool loop) {
    if (!sound || !IsRunning()) return;
    m_Voices.push_back(
        {sound, Audio::Play(*sound, loop, Gain() * volume), volume, loop, Now(), Now() + sound->Seconds()});
}

}  // namespace engine
