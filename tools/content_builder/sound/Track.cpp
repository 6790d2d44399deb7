/*
 * Synthesises a sound sample by sample into one buffer. Play works out the wave and envelope of a
 * note and adds it through Mix, AddEchoes adds delayed copies of everything mixed so far, and
 * ToWav scales and encodes the result. Sums may exceed 1 along the way, because the level is
 * settled only in ToWav. Noise draws from the same dice as the recipes, so reordering notes can
 * change the sound.
 */
#include "content_builder/sound/Track.h"

#include <algorithm>

namespace builder {
namespace {

constexpr float kTurn = 2 * engine::math::kPi;
constexpr float kFadeOutSeconds = 0.02f;
constexpr int kEchoCount = 4;

float Saw(double cycles) {
    return static_cast<float>(2 * (cycles - std::floor(cycles)) - 1);
}

// Saw wraps the phase to between -1 and 1, so the argument stays small and precise however long
// the note is.
float Sine(double cycles) {
    return std::sin(engine::math::kPi * Saw(cycles));
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Track::Track(float seconds, bool isLoop, float transposition, uint64_t seed)
    : m_Samples(static_cast<size_t>(seconds * kSampleRate)),
      m_IsLoop(isLoop),
      m_Transposition(transposition),
      m_Dice(seed) {}

// Beyond the end, a loop wraps and other tracks drop the value: in a loop of 44100 samples, index
// 44150 lands on 50.
void Track::Mix(size_t index, float value) {
    if (m_IsLoop || index < m_Samples.size()) m_Samples[index % m_Samples.size()] += value;
}

void Track::Play(const Note& note) {
    const int count = static_cast<int>(note.length * kSampleRate);
    const size_t first = static_cast<size_t>(note.start * kSampleRate);
    // The factor per sample that adds up to the whole glide over the note; a glide of 12 doubles
    // the frequency. The maximum avoids dividing by zero for a note shorter than one sample.
    const float slide = std::exp2(note.glide / 12 / std::max(count, 1));
    float step = 440 * std::exp2((note.pitch + m_Transposition) / 12) / kSampleRate;
    // The phase is summed up step by step, so a changing pitch bends the wave without a jump.
    double cycles = 0;
    std::array<float, 2> filter{};
    // Two low-pass filters in a row. Their cutoff follows the gliding pitch, since `step` is
    // captured by reference; a rate above 1 would overshoot.
    const auto mellowed = [&](float value, float harmonics) {
        const float rate = std::min(1.0f, kTurn * step * harmonics);
        filter[0] += (value - filter[0]) * rate;
        return filter[1] += (filter[0] - filter[1]) * rate;
    };
    for (int i = 0; i < count; ++i, cycles += step, step *= slide) {
        const float age = static_cast<float>(i) / count;
        // Falls from 1 at the end of the attack to 0, so swell and decay meet. With an attack of
        // 0.02, age 0.51 gives 0.49 / 0.98 = 0.5, squared 0.25. The attack must stay below 1.
        const float left = (1 - age) / (1 - note.attack);
        const float envelope = age < note.attack ? age / note.attack : left * left;
        float value = 0;
        switch (note.timbre) {
            case Timbre::Sine: value = Sine(cycles); break;
            case Timbre::Bell: value = Sine(cycles + 0.2f * envelope * envelope * Sine(cycles * 3)); break;
            case Timbre::Pad: value = mellowed(Saw(cycles * 0.997) + Saw(cycles * 1.003), 2); break;
            case Timbre::Buzz: value = mellowed(Saw(cycles), 6); break;
            // A lower cutoff lets less noise through; dividing by the root of the step roughly
            // evens out the loudness between pitches.
            case Timbre::Noise: value = mellowed(m_Dice.Range(-1.0f, 1.0f), 1) * 0.6f / std::sqrt(step); break;
        }
        Mix(first + i, value * envelope * note.loudness);
    }
}

void Track::AddEchoes(float delay, float strength) {
    // Mix writes into m_Samples, so reading from a copy keeps the echoes from being echoed again.
    const std::vector<float> dry = m_Samples;
    for (int echo = 1; echo <= kEchoCount; ++echo) {
        const size_t offset = static_cast<size_t>(delay * echo * kSampleRate);
        const float gain = std::pow(strength, static_cast<float>(echo));
        for (size_t i = 0; i < dry.size(); ++i) Mix(i + offset, dry[i] * gain);
    }
}

std::string Track::ToWav(float peak) const {
    const uint32_t dataSize = static_cast<uint32_t>(m_Samples.size() * 2);
    std::string wav = "RIFF";
    AppendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    // Chunk size, PCM, channels, samples a second, bytes a second, bytes a sample, bits a sample.
    constexpr std::pair<uint32_t, int> kFormat[] = {{16, 4}, {1, 2}, {1, 2}, {kSampleRate, 4}, {kSampleRate * 2, 4},
                                                    {2, 2},  {16, 2}};
    for (const auto& [value, size] : kFormat) AppendLittleEndian(wav, value, size);
    wav += "data";
    AppendLittleEndian(wav, dataSize, 4);

    // The small floor keeps a silent track from dividing by zero.
    float loudest = 1e-6f;
    for (const float sample : m_Samples) loudest = std::max(loudest, std::abs(sample));
    for (size_t i = 0; i < m_Samples.size(); ++i) {
        // The last 441 samples of a one-shot sound fade out, so that it does not end in a click. A
        // fade in a loop would be heard as a dip at the seam.
        const float fade = m_IsLoop ? 1 : std::min(1.0f, (m_Samples.size() - i) / (kFadeOutSeconds * kSampleRate));
        AppendLittleEndian(wav, static_cast<int16_t>(m_Samples[i] / loudest * peak * fade * INT16_MAX), 2);
    }
    return wav;
}

}  // namespace builder
