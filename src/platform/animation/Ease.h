#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// How a motion speeds up and slows down: `In` starts gently, `Out` ends gently. `Back` overshoots, `Elastic` swings
/// and `Bounce` rebounds.
// clang-format off
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The progress at `time` in 0..1: exactly 0 at the start and exactly 1 at the end.
float Eased(Ease ease, float time);

/// "linear", "in-quad", "out-back", "in-out-sine" and so on; "in", "out" and "in-out" alone are the sine ones.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
