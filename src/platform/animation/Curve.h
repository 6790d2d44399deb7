#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/Ease.h"

namespace engine {

/// A function of time: an ease over 0..1, or a smooth line through keys that is level beyond the first and the last.
/// The default is the straight line from (0, 0) to (1, 1).
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(Ease ease) : m_Ease(ease) {}
    /// The keys may come in any order. Two at one time make a step.
    explicit Curve(std::vector<Key> keys);

    static Curve Straight(float fromTime, float fromValue, float toTime, float toValue);
    /// Starts and ends level.
    static Curve Smooth(float fromTime = 0, float fromValue = 0, float toTime = 1, float toValue = 1);
    /// An ease's name ("out-back"), or keys "TIME VALUE [SLOPE [OUT-SLOPE]], ...". Keys without a slope are passed
    /// smoothly, the two ends level. Throws ParseError.
    static Curve Parse(std::string_view text);

    float operator()(float time) const;
    const std::vector<Key>& Keys() const { return m_Keys; }

private:
    std::vector<Key> m_Keys;
    Ease m_Ease = Ease::Linear;
};

}  // namespace engine
