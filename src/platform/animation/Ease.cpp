/*
 * Computes eased progress from a table of In curves and translates ease names to enum values. An
 * ease other than Linear is 1 + family * 3 + form, so the table and the forms must keep the order
 * of the enum; both Eased and EaseNamed rely on it.
 */
#include "platform/animation/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A ball dropped at time 0 that rebounds three times, each time to half its speed.
float Rebound(float t) {
    // In units of kFall the four arcs end at 1, 2, 2.5 and 2.75, so the last one ends at time 1.
    constexpr float kFall = 1 / 2.75f;
    float peak = 0;
    float half = kFall;
    while (t > peak + half && half > kFall / 8) {
        peak += half * 1.5f;
        half /= 2;
    }
    return 1 - (half * half - (t - peak) * (t - peak)) / (kFall * kFall);
}

/// The `In` form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr struct Family {
    std::string_view name;
    float (*in)(float);
} kFamilies[] = {
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"expo", [](float t) { return (std::exp2(10 * t) - 1) / 1023; }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", [](float t) { return t * t * (2.7f * t - 1.7f); }},
    {"elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 6.5f * kPi); }},
    {"bounce", [](float t) { return 1 - Rebound(1 - t); }},
};

enum Form { kIn, kOut, kInOut, kFormCount };
constexpr std::string_view kFormNames[] = {"in", "out", "in-out"};

}  // namespace

float Eased(Ease ease, float time) {
    // Written so that NaN also gives 0.
    if (!(time > 0)) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;
    const int index = static_cast<int>(ease) - 1;
    // OutBack is 20, so index 19 gives family 6, back, and form 1, kOut.
    const auto in = kFamilies[index / kFormCount].in;
    switch (index % kFormCount) {
        case kIn: return in(time);
        case kOut: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    for (const int form : {kInOut, kOut, kIn}) {
        if (!name.starts_with(kFormNames[form])) continue;
        // An empty rest matches the first family, so "out" gives 1 + 0 + 1 = 2, OutSine.
        const std::string_view rest = name.substr(kFormNames[form].size());
        for (int family = 0; family < std::ssize(kFamilies); ++family)
            if (rest.empty() || (rest[0] == '-' && rest.substr(1) == kFamilies[family].name))
                return static_cast<Ease>(1 + family * kFormCount + form);
    }
    return std::nullopt;
}

}  // namespace engine
