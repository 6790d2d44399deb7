/*
 * Gives each reason for refusing a map request its own code, so that callers and the client can
 * tell them apart. The code also picks the text the client shows: 518 becomes 999990518, so
 * renumbering one changes the message.
 */
#pragma once

#include "offline_core/frame/Result.h"

// The refusals of the map.

namespace offline {

constexpr Result kMissingItem = 301;
constexpr Result kMoveOnCoolDown = 310;
constexpr Result kBadPosition = 509;
constexpr Result kBaseInBattle = 510;
constexpr Result kFleetsAreOut = 514;
constexpr Result kSamePosition = 516;
constexpr Result kNoSuchMap = 518;
constexpr Result kBaseTooNear = 521;
constexpr Result kNoSuchArea = 522;
constexpr Result kNoRoomFound = 523;
constexpr Result kPlaceTaken = 524;
constexpr Result kNoWayThere = 530;
constexpr Result kNoLongerNew = 533;
constexpr Result kNotOwnTerritory = 534;
constexpr Result kTargetGone = 540;
constexpr Result kTargetProtected = 541;
constexpr Result kTargetIsFriendly = 542;
constexpr Result kFleetHasNoShips = 543;
constexpr Result kHoldIsFull = 544;
constexpr Result kTooManyBookmarks = 545;
constexpr Result kTooMuchStock = 546;
constexpr Result kNeedsGuild = 547;
constexpr Result kStillHunting = 548;
// Four digits work the same way: 999990000 + 1234 gives text 999991234.
constexpr Result kOutOfTerritory = 1234;

}  // namespace offline
