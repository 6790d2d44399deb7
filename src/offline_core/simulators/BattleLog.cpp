/*
 * Writes a finished or running skirmish as text, one line for the rounds and one per unit, and
 * passes it to the client's handlers in the order start, send, end, provided logs are enabled and
 * all three are set.
 */
#include "offline_core/simulators/BattleLog.h"

#include <fmt/format.h>

#include "offline_core/simulators/Skirmish.h"
#include "platform/base/Checked.h"

namespace offline {

void BattleLog::Write(const Skirmish& battle) const {
    if (!enabled || !start || !send || !end) return;
    std::string text = fmt::format("{} rounds\n", battle.Round());
    for (const Combatant& unit : battle.Units()) {
        text += fmt::format("{} {}, design {}: hull {} of {}, destroyed {}\n",
                            unit.side.attacking ? "attacker" : "defender", unit.id, unit.design, unit.now.hull,
                            unit.full.hull, unit.totals.UNIT_DESTROY);
    }
    start();
    send(text.c_str(), engine::Count(text));
    end();
}

}  // namespace offline
