/*
 * Turns the rows of the sound sheets into orders for WAV files. OrderSound checks a row and picks
 * its recipe from kKinds; the closure it gives to the workshop builds a Track, lets the recipe
 * play notes on it and returns the encoded file. Recipes take most of their times from
 * track.Seconds(), so one recipe serves several lengths. Their random choices come from the
 * track's own dice, so the order of those draws is part of the sound.
 */
#include <algorithm>

#include "content_builder/Steps.h"
#include "content_builder/sound/Track.h"
#include "platform/base/Hash.h"

namespace builder {
namespace {

using enum Timbre;

constexpr double kLongestSeconds = 120;
constexpr int kChordsInLoop = 8;
/// Chords of A minor, as pitches.
constexpr std::array<std::array<float, 3>, 6> kChords{
    {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-2, 3, 7}, {-4, 0, 5}, {-5, -2, 2}}};

/// Plays the pitches one after another over the first part of the track, and lets them ring.
void Arpeggio(Track& track, Timbre timbre, std::initializer_list<float> pitches) {
    // Starts are spread over the first 40% and each note lasts 55%, so the last one ends before
    // 95% of the track. Two pitches in 0.28 s start at 0 and 0.056 s and last 0.154 s each.
    float start = 0;
    for (const float pitch : pitches) {
        track.Play({timbre, start, track.Seconds() * 0.55f, pitch});
        start += track.Seconds() * 0.4f / pitches.size();
    }
    // Echoes copy only what is already mixed, so this follows the notes. What a caller plays
    // afterwards, such as the bells of Fanfare, stays dry.
    track.AddEchoes(0.07f, 0.25f);
}

// Starting half the glide below the middle pitch centres the slide on it: with a glide of 12 the
// noise runs from 12 to 24, with -12 from 24 to 12.
void Swish(Track& track, float glide) {
    track.Play({Noise, 0, track.Seconds(), 18 - glide / 2, 0.3f, glide, 0.35f});
    track.Play({Sine, 0, track.Seconds(), 7 - glide / 2, 0.6f, glide, 0.2f});
}

void Fanfare(Track& track) {
    Arpeggio(track, Pad, {-9, -5, -2, 3});
    for (const float pitch : {3.0f, 7.0f, 10.0f, 15.0f})
        track.Play({Bell, track.Seconds() * 0.35f, track.Seconds() * 0.65f, pitch, 0.5f});
}

void Alarm(Track& track) {
    // A hoot starts only where 0.4 s are left. In 1.5 s there are three, at 0, 0.5 and 1 s.
    for (float start = 0; start + 0.4f <= track.Seconds(); start += 0.5f)
        track.Play({Buzz, start, 0.45f, 0, 1, 7, 0.5f});
}

void Explosion(Track& track) {
    track.Play({Noise, 0, track.Seconds(), 12, 1, -44, 0.005f});
    track.Play({Sine, 0, track.Seconds() * 0.6f, -26, 1.5f, -18, 0.005f});
}

void Engine(Track& track) {
    // Each of the four noises is as long as the track and starts a quarter later than the one
    // before. This relies on the kind being a loop: the ends wrap round, so all four sound at any
    // moment and their swells even out.
    for (int i = 0; i < 4; ++i) track.Play({Noise, track.Seconds() * i / 4, track.Seconds(), -22, 1, 0, 0.4f});
}

/// Radio chatter without words.
void Voice(Track& track) {
    for (float start = 0; start + 0.15f < track.Seconds(); start += track.Dice().Range(0.08f, 0.17f)) {
        track.Play({Buzz, start, 0.13f, track.Dice().Range(-16.0f, -8.0f), 1, track.Dice().Range(-3.0f, 3.0f), 0.25f});
    }
}

void PlayDrums(Track& track, float start, float beat, int index) {
    if (index % 4 == 0) track.Play({Sine, start, 0.3f, -22, 1.3f, -20, 0.01f});
    if (index % 8 == 4) track.Play({Noise, start, 0.2f, 24, 0.22f});
    track.Play({Noise, start, beat * 0.25f, 44, index % 2 == 0 ? 0.04f : 0.08f});
}

/// Slow chords under a sparse melody; for battle, over a pulsing bass and drums.
void Music(Track& track, bool isBattle) {
    constexpr int kBeats = 16;
    const float bar = track.Seconds() / kChordsInLoop;
    const float beat = bar / kBeats;
    std::array<int, kBeats> melody{};
    // One pattern of 16 beats is drawn for the whole piece; -1 is a rest.
    for (int& tone : melody) tone = track.Dice().Chance(isBattle ? 0.6f : 0.35f) ? track.Dice().Range(0, 5) : -1;
    for (int i = 0; i < kChordsInLoop; ++i) {
        // Bars 0 and 4 return to the first chord, so the loop also restarts on it.
        const auto& chord = i % 4 == 0 ? kChords.front() : track.Dice().Pick(kChords);
        for (const float pitch : chord) track.Play({Pad, bar * i, bar * 1.7f, pitch - 12, 0.22f, 0, 0.3f});
        track.Play({Sine, bar * i, bar * 1.4f, chord[0] - 24, 0.4f, 0, 0.15f});
        for (int j = 0; j < kBeats; ++j) {
            const float start = bar * i + beat * j;
            // The division comes first, so the pattern shifts by four beats every two bars: 0 for
            // bars 0 and 1, 4 for bars 2 and 3.
            if (const int tone = melody[(j + i / 2 * 4) % kBeats]; tone >= 0) {
                // Tones from 3 up repeat the chord an octave higher: tone 4 over {0, 3, 7} is 3 +
                // 12 = 15.
                track.Play({Bell, start, beat * 5, chord[tone % 3] + 12 * (tone / 3), 0.16f, 0, 0.005f});
            }
            if (!isBattle) continue;
            track.Play({Buzz, start, beat, chord[0] - (j % 4 == 2 ? 12 : 24), 0.5f});
            PlayDrums(track, start, beat, j);
        }
    }
    track.AddEchoes(beat * 3, isBattle ? 0.15f : 0.4f);
}

struct Kind {
    std::string_view name;
    float seconds;
    float peak;
    void (*compose)(Track&);
    bool isLoop = false;
};

// `seconds` is a default that a row can override; the peak and the looping are fixed by the kind.
constexpr Kind kKinds[] = {
    {"click", 0.07f, 0.35f, [](Track& t) { t.Play({Bell, 0, t.Seconds(), 19, 1, -3}); }},
    {"confirm", 0.28f, 0.4f, [](Track& t) { Arpeggio(t, Bell, {10, 17}); }},
    {"cancel", 0.24f, 0.35f, [](Track& t) { Arpeggio(t, Bell, {10, 3}); }},
    {"error", 0.35f, 0.4f, [](Track& t) { Arpeggio(t, Buzz, {-14, -17}); }},
    {"open", 0.25f, 0.3f, [](Track& t) { Swish(t, 12); }},
    {"close", 0.2f, 0.3f, [](Track& t) { Swish(t, -12); }},
    {"chime", 1, 0.45f, [](Track& t) { Arpeggio(t, Bell, {3, 10, 15}); }},
    {"coins", 0.6f, 0.4f, [](Track& t) { Arpeggio(t, Bell, {22, 27, 24, 29, 27, 34}); }},
    {"fanfare", 1.8f, 0.55f, Fanfare},
    {"alarm", 1.5f, 0.45f, Alarm},
    {"laser", 0.28f, 0.4f, [](Track& t) { t.Play({Buzz, 0, t.Seconds(), 24, 1, -34}); }},
    {"missile", 0.8f, 0.45f, [](Track& t) { t.Play({Noise, 0, t.Seconds(), -6, 1, 26, 0.12f}); }},
    {"explosion", 1.3f, 0.7f, Explosion},
    {"warp", 1.3f, 0.5f, [](Track& t) { Swish(t, 40); }},
    {"engine", 2, 0.3f, Engine, true},
    {"voice", 0.9f, 0.3f, Voice},
    {"music", 40, 0.45f, [](Track& t) { Music(t, false); }, true},
    {"battle_music", 28, 0.55f, [](Track& t) { Music(t, true); }, true},
};

void OrderSound(const Row& row, Workshop& workshop) {
    row.AllowOnly("sound kind seed pitch seconds");
    const auto kind = std::ranges::find(kKinds, row.Require("kind"), &Kind::name);
    if (kind == std::end(kKinds)) throw SourceError(row.place, "there is no kind of sound " + row.Get("kind"));
    const double seconds = row.Number("seconds", kind->seconds);
    if (seconds < 0.01 || seconds > kLongestSeconds) throw SourceError(row.place, "seconds is out of range");
    const uint64_t seed = engine::Hash64(row.Get("seed"));
    const double pitch = row.Number("pitch", 0) + engine::Random(seed).Range(-2, 3);

    // The closure copies its values, and `kind` points into a table that lives as long as the
    // program, so it does not depend on the row still existing when it runs.
    workshop.Order("assets/" + row.Require("sound") + ".wav", row.place, row.ToString(), [=] {
        Track track(static_cast<float>(seconds), kind->isLoop, static_cast<float>(pitch), seed);
        kind->compose(track);
        return track.ToWav(kind->peak);
    });
}

}  // namespace

void OrderSounds(const Sources& sources, Workshop& workshop) {
    for (const Source& source : sources.Find("sounds", ".csv")) {
        for (const Row& row : source.ReadRows()) OrderSound(row, workshop);
    }
}

}  // namespace builder
