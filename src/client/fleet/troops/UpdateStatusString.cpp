/*
 * Tells the army queue types that hold a troop in its fight from the rest, and gives an empty
 * status text for any troop.
 */
#include "client/fleet/troops/UpdateStatusString.h"

#include "core_api/enums/FreeGoState.h"

std::string UpdateStatusString::GetArmySequenceStatusString(int, int, const Ref<Node>&, bool) {
    return {};
}

// Five types count; any other number, an unknown one too, gives false.
bool UpdateStatusString::IsArmySequenceKeepBattle(int seqType) {
    switch (seqType) {
        case ArmySequenceType::ATK_MOVE_QUEUE:
        case ArmySequenceType::ATK_MOVE_ATTACKING:
        case ArmySequenceType::STELLAR_ING:
        case ArmySequenceType::TECH_MOVE_ING:
        case ArmySequenceType::SPACE_BASE_MOVE_ING: return true;
        default: return false;
    }
}
