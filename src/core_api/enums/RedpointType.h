/*
 * Numbers the red points consecutively from 0, so inserting one shifts the values of those after
 * it.
 */
#pragma once

namespace core_api::redpoint_type {
/// What a red point of the core stands for.
enum RedpointType : int {
    NONE,
    MISSION_NEW_HISTORY,
    MISSION_ACHIEVEMENT,
    MISSION_NEW_CHALLENGE,
    MAIL_PERSONAL,
    MAIL_SYSTEM,
    MAIL_BATTLE,
    MAIL_GUILD,
    MAIL_BACKSTAGE,
    GUILDHELP,
    NEWITEM,
    PVE_PRESTIGE,
    SHIP_ANNIHILATOR,
    SHIP_BATTLESHIP,
    SHIP_CRUISER,
    SHIP_FRIGATE,
    MODULE,
    TECH_SHIP,
    TECH_MODULE,
    TECH,
    NEW_COMMANDER,
    ADDBUFF,
    STATION_TECH,
    NEW_CAPTAIN,
    NEW_CAPTAIN_FORMAT,
    NEW_SHIP_FORMAT,
    GUILD_TRANSPORT,
    MAX,
};
// Stops the build when the count changes: NONE plus 26 points makes 27. Swapping two enumerators
// would still pass.
static_assert(MAX == 27);
}  // namespace core_api::redpoint_type
using core_api::redpoint_type::RedpointType;
