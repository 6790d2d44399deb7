#pragma once

#include <string>
#include <vector>

#include "platform/base/Random.h"

namespace builder {

enum class Timbre {
    Sine,
    /// A struck, glassy tone whose overtones die first.
    Bell,
    /// Two detuned, mellow saws.
    Pad,
    Buzz,
    /// Noise, filtered at the note's pitch.
    Noise,
};

/// One tone. Pitches are semitones from the A of 440 Hz; times are seconds.
struct Note {
    Timbre timbre = Timbre::Sine;
    float start = 0;
    float length = 0;
    float pitch = 0;
    float loudness = 1;
    /// Semitones that the pitch slides over the note's length.
    float glide = 0;
    /// The share of the length spent swelling; the rest dies away.
    float attack = 0.02f;
};

/// A mono sound being mixed. What runs past the end of a loop comes back in at its start, so it has no seam.
class Track {
public:
    static constexpr int kSampleRate = 22050;

    Track(float seconds, bool isLoop, float transposition, uint64_t seed);

    float Seconds() const { return static_cast<float>(m_Samples.size()) / kSampleRate; }
    engine::Random& Dice() { return m_Dice; }
    void Play(const Note& note);
    void AddEchoes(float delay, float strength);
    /// A 16-bit WAV file whose loudest sample is `peak`.
    std::string ToWav(float peak) const;

private:
    void Mix(size_t index, float value);

    std::vector<float> m_Samples;
    bool m_IsLoop;
    float m_Transposition;
    engine::Random m_Dice;
};

}  // namespace builder
