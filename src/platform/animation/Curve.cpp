/*
 * Evaluates a curve as either an ease or a cubic through sorted keys, and parses both from text.
 * Parse tries the ease names first; failing that it reads keys, lets the constructor sort them and
 * then fills in missing slopes from the neighbours. An empty key list is what marks a curve as an
 * ease when it is called.
 */
#include "platform/animation/Curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/ParseError.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

constexpr float kUnsetSlope = NAN;

Curve::Key ParseKey(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : SplitAny(text, kWhiteSpace, EmptyParts::Drop)) {
        // Starts as NaN because from_chars leaves the number untouched when it is out of range,
        // and the isfinite test then rejects it.
        float& number = numbers.emplace_back(NAN);
        const char* end = word.data() + word.size();
        if (std::from_chars(word.data(), end, number).ptr != end || !std::isfinite(number)) {
            throw ParseError("\"" + word + "\" is neither an ease nor a number");
        }
    }
    if (numbers.size() < 2 || numbers.size() > 4) throw ParseError("a curve's key is TIME VALUE [SLOPE [OUT-SLOPE]]");
    if (numbers.size() == 2) numbers.push_back(kUnsetSlope);
    return {numbers[0], numbers[1], numbers[2], numbers.back()};
}

/// Level at a peak or a plateau, so that the curve never overshoots its keys by much.
float SlopeThrough(const Curve::Key& before, const Curve::Key& key, const Curve::Key& after) {
    // Keys (0, 0), (1, 1), (2, 4) give the middle one slope 4 / 2 = 2; with a last value of 0 it
    // is a peak and gets 0.
    const bool keepsDirection = (key.value - before.value) * (after.value - key.value) > 0;
    return keepsDirection && after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    // Stable, so that two keys at one time keep their given order, which decides the direction of
    // the step.
    std::ranges::stable_sort(m_Keys, {}, &Key::time);
}

Curve Curve::Straight(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

Curve Curve::Smooth(float fromTime, float fromValue, float toTime, float toValue) {
    return Curve({{fromTime, fromValue}, {toTime, toValue}});
}

Curve Curve::Parse(std::string_view text) {
    if (const std::optional<Ease> ease = EaseNamed(Trim(text))) return *ease;
    std::vector<Key> parsed;
    for (const std::string& key : Split(text, ',')) parsed.push_back(ParseKey(key));

    Curve curve(std::move(parsed));
    std::vector<Key>& keys = curve.m_Keys;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!std::isnan(keys[i].inSlope)) continue;
        const bool isEnd = i == 0 || i + 1 == keys.size();
        keys[i].inSlope = keys[i].outSlope = isEnd ? 0 : SlopeThrough(keys[i - 1], keys[i], keys[i + 1]);
    }
    return curve;
}

float Curve::operator()(float time) const {
    if (m_Keys.empty()) return Eased(m_Ease, time);
    if (!(time >= m_Keys.front().time)) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;

    // The checks above leave a time from the first key up to but not including the last, so both
    // neighbours exist and span is above 0.
    const auto to = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - to->inSlope * t);
}

}  // namespace engine
