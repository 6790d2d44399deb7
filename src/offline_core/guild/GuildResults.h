/*
 * Gives each refusal of a guild request its own number, in an unbroken run from 601 to 630, so
 * that a caller can tell which rule stopped it. General outcomes such as `kSuccess` and `kInvalid`
 * are not defined here.
 */
#pragma once

#include "offline_core/galaxy/GalaxyResults.h"

// The refusals of guilds; their texts are in assets/texts/guild_core.csv.

namespace offline {

constexpr Result kNotInGuild = 601;
constexpr Result kAlreadyInGuild = 602;
constexpr Result kNoSuchGuild = 603;
constexpr Result kNoAuthority = 604;
constexpr Result kGuildIsFull = 605;
constexpr Result kBadGuildName = 606;
constexpr Result kBadGuildTag = 607;
constexpr Result kGuildNameTaken = 608;
constexpr Result kGuildTagTaken = 609;
constexpr Result kNotAMember = 610;
constexpr Result kAlreadyAsked = 611;
constexpr Result kRequestGone = 612;
// `SetJob` returns this when the group of rank 4 is full; chiefs of lower groups take no place in
// it.
constexpr Result kRankIsFull = 613;
// Concerns consultants' posts alone, since other jobs have no cool-down.
constexpr Result kPostOnCoolDown = 614;
constexpr Result kLeaderMustStay = 615;
constexpr Result kPlayerHasGuild = 616;
constexpr Result kNoDonationsLeft = 617;
constexpr Result kTechComplete = 618;
constexpr Result kSoldOut = 619;
constexpr Result kDepositoryShort = 620;
constexpr Result kBuildingLimit = 621;
constexpr Result kGuildTooSmall = 622;
constexpr Result kForeignTerritory = 623;
constexpr Result kNotConnected = 624;
constexpr Result kRallyGone = 625;
constexpr Result kRallyTooLate = 626;
constexpr Result kNoRoomForShips = 627;
constexpr Result kAlreadyThere = 628;
constexpr Result kAlreadyRallying = 629;
constexpr Result kCargoTooHeavy = 630;

}  // namespace offline
