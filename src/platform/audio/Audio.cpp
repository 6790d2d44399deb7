#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {

constexpr int kChannelCount = 32;
// The rate of every sound that the content builder makes, so that a sound needs no resampling when it is first
// played: converting a minute of music to another rate held up the frame that started it.
constexpr int kSampleRate = 22050;
// About 23 ms at that rate.
constexpr int kBufferFrames = 512;
// Every sound that the content builder makes is mono, and nothing is placed left or right: a mono device plays them
// from their files' bytes, where a stereo one held each converted, at four times its file's size.
constexpr int kChannels = 1;

bool g_Open = false;
std::array<int, kChannelCount> g_Serials{};

/// While one lives, the standard error stream goes nowhere: the sound system's own library writes a line to it for
/// each device that it tries and does not find, where the game says once that it plays without sound.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        m_Saved = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_Saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStandardError() {
        if (m_Saved < 0) return;
        std::fflush(stderr);
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_Saved = -1;
};

}  // namespace

float Fader::Value() const {
    return IsFading() ? math::Lerp(m_From, m_To, static_cast<float>(Time::Real() - m_Start) / m_Seconds) : m_To;
}

bool Fader::IsFading() const {
    return m_Seconds > 0 && Time::Real() < m_Start + m_Seconds;
}

void Fader::FadeTo(float volume, float seconds) {
    m_From = Value();
    m_To = math::Clamp01(volume);
    m_Start = Time::Real();
    m_Seconds = seconds;
}

bool Audio::Open() {
    if (g_Open) return true;
    {
        const QuietStandardError quiet;
        g_Open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames) == 0;
    }
    if (g_Open) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        // A machine without a sound device plays on, silent; the player is told once why there is no sound.
        Log::Warning("No sound device was found: the game plays without sound ({}).", SDL_GetError());
    }
    return g_Open;
}

void Audio::Close() {
    if (!std::exchange(g_Open, false)) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundGroup& Audio::Group(std::string_view name) {
    static std::map<std::string, SoundGroup, std::less<>> groups;
    const auto found = groups.find(name);
    return found != groups.end() ? found->second : groups[std::string(name)];
}

SoundGroup& Audio::Master() {
    static SoundGroup master;
    return master;
}

Audio::Channel Audio::Play(Sound& sound, bool loop, float gain) {
    const int index = g_Open ? Mix_GroupAvailable(-1) : -1;
    if (index < 0 || !sound.Samples()) return {};
    const Channel channel{index, ++g_Serials.at(index)};
    SetGain(channel, gain);
    Mix_PlayChannel(index, sound.Samples(), loop ? -1 : 0);
    return channel;
}

bool Audio::IsOwned(Channel channel) {
    return g_Open && channel.index >= 0 && g_Serials.at(channel.index) == channel.serial;
}

void Audio::SetGain(Channel channel, float gain) {
    if (IsOwned(channel)) Mix_Volume(channel.index, math::RoundToInt(math::Clamp01(gain) * MIX_MAX_VOLUME));
}

void Audio::SetPaused(Channel channel, bool paused) {
    if (IsOwned(channel)) (paused ? Mix_Pause : Mix_Resume)(channel.index);
}

void Audio::Stop(Channel channel) {
    if (IsOwned(channel)) Mix_HaltChannel(channel.index);
}

}  // namespace engine
