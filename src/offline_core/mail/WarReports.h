#pragma once

#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/mail/Mailbox.h"

namespace offline {

/// The player hears how a battle at a player's base went that they fought in: a report, an account of each side, the
/// troops of each side and the players of each side.
void FileBaseWarReport(const March& raider, const BattleOutcome& outcome);
/// The captains of a fleet as a report tells of them.
std::vector<SeenCaptain> CaptainsSeenIn(const Fleet& fleet);

}  // namespace offline
