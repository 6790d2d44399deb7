#pragma once

namespace offline {

/// The code that an answer carries. The client shows a refusal as the text 999990000 plus the code.
using Result = int;

constexpr Result kSuccess = 53;
constexpr Result kError = 51;    ///< The core could not do or keep what was asked.
constexpr Result kFail = 52;     ///< The request is well formed but not possible now.
constexpr Result kInvalid = 55;  ///< The request names something that does not exist, or a count below 1.
constexpr Result kNotEnoughResources = 802;

}  // namespace offline
