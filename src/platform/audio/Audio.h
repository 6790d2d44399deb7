#pragma once

#include <string>
#include <string_view>

#include "platform/audio/Sound.h"

namespace engine {

/// A volume in 0..1 that can glide to another over real time.
class Fader {
public:
    float Value() const;
    bool IsFading() const;
    void Set(float volume) { FadeTo(volume, 0); }
    void FadeTo(float volume, float seconds);

private:
    float m_From = 1;
    float m_To = 1;
    double m_Start = 0;
    float m_Seconds = 0;
};

/// Sounds that are turned up and down together, such as "Music".
struct SoundGroup {
    Fader volume;
    bool muted = false;

    float Gain() const { return muted ? 0 : volume.Value(); }
};

/// The sound device. Until it is open, and on a machine that has none, everything plays and ends on time, silently.
class Audio {
public:
    /// False when there is no device.
    static bool Open();
    static void Close();

    /// Made on first use, and kept for the run.
    static SoundGroup& Group(std::string_view name);
    /// Applies to every sound, on top of its group.
    static SoundGroup& Master();

private:
    friend class SoundPlayer;

    /// One playback on the device. It goes quiet when its channel has been given to another.
    struct Channel {
        int index = -1;
        int serial = 0;
    };

    static Channel Play(Sound& sound, bool loop, float gain);
    static bool IsOwned(Channel channel);
    static void SetGain(Channel channel, float gain);
    static void SetPaused(Channel channel, bool paused);
    static void Stop(Channel channel);
};

}  // namespace engine
