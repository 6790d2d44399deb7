#pragma once

#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/mail/Mailbox.h"

namespace offline {

/// The player hears how a fight over a star circle or a gate went that they fought in: the ships that each side
/// brought, one entry a ship, a rally's members' with its leader's, who scored, and the ships that each side destroyed.
/// `objectId` is the object's row of `ObjectData`; `guards` names the defenders' side (the guild that holds the object,
/// or nobody).
void FileStellarWarReport(const March& attacker, const Fleet& defenders, int objectId, const std::string& guards);
/// Every ship that set out, design by design.
std::vector<StellarShip> StellarShipsOf(const Fleet& fleet);

}  // namespace offline
