#pragma once

#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/mail/Mailbox.h"

namespace offline {

/// The player hears how a fight on the map went that they fought in, against a base, a fleet or a pirate: a report,
/// an account of each side, and for players' sides their troops and their players.
void FileBattleReport(const March& raider, const BattleOutcome& outcome);
/// The captains of a fleet as a report tells of them.
std::vector<SeenCaptain> CaptainsSeenIn(const Fleet& fleet);

}  // namespace offline
