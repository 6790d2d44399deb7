/*
 * Numbers the states of a march, the tasks of a troop and the stages of an army queue. Each enum
 * sits in a namespace of its own, which keeps plain enumerators such as MAX from clashing, and a
 * using declaration brings just the type name out. Write FreeGoState::IN_HOME or TroopType::MAX
 * outside.
 */
#pragma once

#include "platform/base/Fields.h"

namespace core_api::free_go_state {
/// What a march is doing: on its way (`GO_`) or there (`IN_`).
enum FreeGoState : int {
    // A state that is zero-initialised reads as IN_HOME.
    IN_HOME = 0,
    IN_CAMP = 1,
    IN_MINING = 2,
    IN_BARBARIAN = 3,
    IN_PLAYER = 4,
    IN_PLAYERHOME = 5,
    IN_RALLY_JOIN = 6,
    IN_FOG = 7,
    IN_CAMP_ATTACK = 8,
    IN_BARBARIAN_IDLE = 9,
    IN_BARBARIAN_ATTACK = 10,
    IN_SUPPORT = 11,
    GO_HOME = 12,
    GO_MINING = 13,
    GO_BARBARIAN = 14,
    GO_PLAYER = 15,
    GO_PLAYERHOME = 16,
    GO_RALLY_JOIN = 17,
    GO_BARBARIAN_PATROL = 18,
    GO_BARBARIAN_CHASE = 19,
    GO_FOG = 20,
    GO_SUPPORT = 21,
    // From here to 39 the states come in pairs, an even GO_ followed by its odd IN_, as in GO_STAR
    // 24 and IN_STAR 25. Below 22 they are grouped differently, so neither parity nor a single
    // range tells travelling from arrived.
    GO_BAR_BASE = 22,
    IN_BAR_BASE = 23,
    GO_STAR = 24,
    IN_STAR = 25,
    GO_LEAGUE_BASE = 26,
    IN_LEAGUE_BASE = 27,
    GO_LEAGUE_SATEL = 28,
    IN_LEAGUE_SATEL = 29,
    GO_GATE = 30,
    IN_GATE = 31,
    GO_TRANSPORT = 32,
    IN_TRANSPORT = 33,
    GO_SCOUT = 34,
    IN_SCOUT = 35,
    GO_HUNTER = 36,
    IN_HUNTER = 37,
    GO_CORE = 38,
    IN_CORE = 39,
    // Counts the states 0 to 39 and is not a march state, despite its prefix.
    GO_TOTAL = 40,
};
// Repeats the enumerators by hand, so a new state has to be added here as well.
ENUM_NAMES(FreeGoState, IN_HOME, IN_CAMP, IN_MINING, IN_BARBARIAN, IN_PLAYER, IN_PLAYERHOME, IN_RALLY_JOIN, IN_FOG,
           IN_CAMP_ATTACK, IN_BARBARIAN_IDLE, IN_BARBARIAN_ATTACK, IN_SUPPORT, GO_HOME, GO_MINING, GO_BARBARIAN,
           GO_PLAYER, GO_PLAYERHOME, GO_RALLY_JOIN, GO_BARBARIAN_PATROL, GO_BARBARIAN_CHASE, GO_FOG, GO_SUPPORT,
           GO_BAR_BASE, IN_BAR_BASE, GO_STAR, IN_STAR, GO_LEAGUE_BASE, IN_LEAGUE_BASE, GO_LEAGUE_SATEL, IN_LEAGUE_SATEL,
           GO_GATE, IN_GATE, GO_TRANSPORT, IN_TRANSPORT, GO_SCOUT, IN_SCOUT, GO_HUNTER, IN_HUNTER, GO_CORE, IN_CORE,
           GO_TOTAL)
}  // namespace core_api::free_go_state
using core_api::free_go_state::FreeGoState;

namespace core_api::troop_type {
/// What a troop is sent to do.
enum TroopType : int {
    ATTACK = 0,
    RALLY = 1,
    TRANSPORT = 2,
    DETECT = 3,
    SUPPORT_DEFENSE = 4,
    PVE = 5,
    SCOUT = 6,
    HUNTER = 7,
    MAX = 8,
};
}  // namespace core_api::troop_type
using core_api::troop_type::TroopType;

namespace core_api::army_sequence_type {
/// The stage of an army queue.
enum ArmySequenceType : int {
    ATK_MOVE_QUEUE = 10,
    ATK_MOVE_ATTACKING = 11,
    RALLY_ING = 12,
    STELLAR_ING = 23,
    STELLAR_MOVE_GO = 24,
    TECH_MOVE_ING = 26,
    SPACE_BASE_MOVE_ING = 29,
};
}  // namespace core_api::army_sequence_type
using core_api::army_sequence_type::ArmySequenceType;
