/*
 * Numbers the kinds of map objects and turns a kind back into its enumerator's name. The numbers
 * have gaps, so a kind cannot be checked with a range test or used as a dense array index. NameOf
 * can also serve to tell whether a number is listed, since it gives null for the rest.
 */
#pragma once

namespace core_api::object_type {
/// The kind of a map object. `TROOP`, `BARBARIAN` and `USE_MONSTER` march; the others keep to a cell.
enum ObjectType : int {
    // Has a name in NameOf like the other kinds, so zero gives the text "NONE" and not null.
    NONE = 0,
    PLAYER_BASE = 1,
    // Spectacles and satellites alternate by size suffix: 2 and 3 for L, 4 and 5 for M, 6 and 7
    // for S.
    UNIVERSE_SPECTACLE_L = 2,
    SATELLITE_L = 3,
    UNIVERSE_SPECTACLE_M = 4,
    SATELLITE_M = 5,
    UNIVERSE_SPECTACLE_S = 6,
    SATELLITE_S = 7,
    RESOURCE_POINT = 9,
    HUNTING_POINT = 10,
    TRIGGER_POINT = 51,
    TRIGGER_POINT_OPEN = 52,
    TRIGGER_POINT_CD = 53,
    TECH_POINT = 56,
    SPACE_BASE = 71,
    PVE_POINT = 91,
    PVE_HUNTING_POINT = 92,
    PVE_BASE_POINT = 93,
    PVE_POINT_SMALL = 94,
    // The marching kinds are 100, 101 and 103. BARBARIAN_BASE, 102, lies between them and stays in
    // its cell, so test the kinds one by one and not as a range.
    TROOP = 100,
    BARBARIAN = 101,
    BARBARIAN_BASE = 102,
    USE_MONSTER = 103,
    STAR_CICLE = 111,
    LEAGUE_GATE = 112,
    CORE = 113,
    LEAGUE_STAR = 131,
    LEAGUE_PLANET = 132,
    LEAGUE_BASE = 133,
    LEAGUE_SATELLITE = 134,
    FOG_POINT = 135,
    RUINS = 141,
    RELIC_RECIEVER = 142,
    RELIC = 143,
    TREASURE_CHEST = 144,
    HUNTER_NPC = 145,
    DRIFT_CARGO = 146,
    TELEPORT_STATION = 147,
    RESCUE_BOAT = 148,
    BUFF_CORE = 149,
};

/// The enumerator's name, for debug texts; null for a value that has none.
constexpr const char* NameOf(ObjectType type) {
    // There is no default case, which lets compilers that check switches over enums warn when a
    // new enumerator has no name here.
    switch (type) {
        case NONE: return "NONE";
        case PLAYER_BASE: return "PLAYER_BASE";
        case UNIVERSE_SPECTACLE_L: return "UNIVERSE_SPECTACLE_L";
        case SATELLITE_L: return "SATELLITE_L";
        case UNIVERSE_SPECTACLE_M: return "UNIVERSE_SPECTACLE_M";
        case SATELLITE_M: return "SATELLITE_M";
        case UNIVERSE_SPECTACLE_S: return "UNIVERSE_SPECTACLE_S";
        case SATELLITE_S: return "SATELLITE_S";
        case RESOURCE_POINT: return "RESOURCE_POINT";
        case HUNTING_POINT: return "HUNTING_POINT";
        case TRIGGER_POINT: return "TRIGGER_POINT";
        case TRIGGER_POINT_OPEN: return "TRIGGER_POINT_OPEN";
        case TRIGGER_POINT_CD: return "TRIGGER_POINT_CD";
        case TECH_POINT: return "TECH_POINT";
        case SPACE_BASE: return "SPACE_BASE";
        case PVE_POINT: return "PVE_POINT";
        case PVE_HUNTING_POINT: return "PVE_HUNTING_POINT";
        case PVE_BASE_POINT: return "PVE_BASE_POINT";
        case PVE_POINT_SMALL: return "PVE_POINT_SMALL";
        case TROOP: return "TROOP";
        case BARBARIAN: return "BARBARIAN";
        case BARBARIAN_BASE: return "BARBARIAN_BASE";
        case USE_MONSTER: return "USE_MONSTER";
        case STAR_CICLE: return "STAR_CICLE";
        case LEAGUE_GATE: return "LEAGUE_GATE";
        case CORE: return "CORE";
        case LEAGUE_STAR: return "LEAGUE_STAR";
        case LEAGUE_PLANET: return "LEAGUE_PLANET";
        case LEAGUE_BASE: return "LEAGUE_BASE";
        case LEAGUE_SATELLITE: return "LEAGUE_SATELLITE";
        case FOG_POINT: return "FOG_POINT";
        case RUINS: return "RUINS";
        case RELIC_RECIEVER: return "RELIC_RECIEVER";
        case RELIC: return "RELIC";
        case TREASURE_CHEST: return "TREASURE_CHEST";
        case HUNTER_NPC: return "HUNTER_NPC";
        case DRIFT_CARGO: return "DRIFT_CARGO";
        case TELEPORT_STATION: return "TELEPORT_STATION";
        case RESCUE_BOAT: return "RESCUE_BOAT";
        case BUFF_CORE: return "BUFF_CORE";
    }
    // Reached for a number without an enumerator, such as 8 cast to ObjectType. Callers must check
    // for null before building a std::string from the result; the names themselves are literals
    // and need no freeing.
    return nullptr;
}
}  // namespace core_api::object_type
using core_api::object_type::ObjectType;
