#pragma once

#include "core_api/enums/GameResult.h"

namespace offline {

/// The code that an answer carries. The client shows a refusal as the text 999990000 plus the code.
using Result = int;

constexpr Result kSuccess = GameResult::BASIC_SUCCESS;
constexpr Result kError = GameResult::BASIC_ERROR;  ///< The core could not do or keep what was asked.
constexpr Result kFail = GameResult::BASIC_FAIL;    ///< The request is well formed but not possible now.
constexpr Result kInvalid =
    GameResult::BASIC_INVALID;  ///< The request names something that does not exist, or a count below 1.
constexpr Result kNotEnoughResources = GameResult::STORE_RESOURCE_AMOUNT_INVALID;

}  // namespace offline
