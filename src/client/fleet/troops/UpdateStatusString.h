#pragma once

#include <string>

#include "platform/scene/Node.h"

/// What the formation list says of a troop's army queue.
class UpdateStatusString {
public:
    /// Says nothing for any troop: the list's status label stays empty.
    static std::string GetArmySequenceStatusString(int troop_Id, int troop_Type, const Ref<Node>& Obj, bool switchAB);
    /// The queue types during which the troop stays in its fight.
    static bool IsArmySequenceKeepBattle(int seqType);
};
