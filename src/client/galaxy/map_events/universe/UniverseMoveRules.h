#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/core_bridge/TextId.h"

/// The rules of the universe browser that need no window: a map's status, the move conditions, the cooldown text and
/// the refusal of a failed move.
namespace UniverseMoveRules {

/// How a map takes moving bases.
enum class ServerState { Protected = 0, Public = 1, Private = 2 };

/// One entry per move condition, 1 to 6.
using Conditions = std::array<bool, 6>;

/// `density` and `ageDays` of an open map; a map that is not open is always private.
ServerState StatusOf(bool open, int density, int ageDays, int privateDensity, int publicAge);

/// Asks `check(condition, result)` for conditions 1 and 3 to 6. Condition 1 failing with 310 or 311 is counted as
/// condition 2, any other failure of it as condition 1.
Conditions Check(const std::function<bool(int condition, int& result)>& check);

/// The numbers of the unmet conditions in ascending order, joined by commas; empty when all hold.
std::string Failed(const Conditions& conditions);
/// The conditions not met in words of what the move needs, joined for the refusal's sentence; `stock`, when given,
/// words the limit of the resources a move may carry.
std::string FailedInWords(const Conditions& conditions, const std::string& stock = {});
/// The resources held beyond what a move may carry, with their limits, from the core's pairs of kind and limit and
/// the amounts held of each kind; empty when none is over.
std::string OverCarryLimit(const std::vector<int>& limits, const std::function<int(int kind)>& held);

/// 1: the newcomer's free move; 2: the ordinary move; 3: the cooldown runs.
int TextKind(uint32_t cooldownSec, int baseLevel, int newcomerLevel, int newcomerItems);

/// The time left of a cooldown, in the largest unit that fits.
std::string CoolDownText(uint32_t seconds);

/// The refusal that a failed move's code stands for.
TextId ErrorText(int code);

}  // namespace UniverseMoveRules
