/*
 * Makes the simulator's record list safe to step through second by second, and finds the second
 * with the heaviest fire.
 */
#include <algorithm>
#include <map>

#include "client/battle/replay/BattleCalculate.h"
#include "core_api/enums/BattleEnums.h"

// What the player makes of a record list, apart from playing it; it reads nothing else.

namespace {

using Record = SingleBattleRecord;
using core_api::BattleState;

}  // namespace

std::vector<Record> BattleCalculate::Sanitize(std::vector<Record> records) {
    std::vector<Record> kept;
    int round = 0;
    for (Record& record : records) {
        // The floor rises with each record kept, so rounds 5, 3, 4000 come out as 5, 5, 3600.
        round = std::clamp(record.m_Round, round, kLongestBattle);
        record.m_Round = round;
        kept.push_back(record);
        if (record.m_CMD == Record::kPhase && record.m_Val1 == BattleState::END) return kept;
    }
    kept.push_back(Record{.m_Round = round, .m_CMD = Record::kPhase, .m_Val1 = BattleState::END});
    return kept;
}

int BattleCalculate::BusiestSecond(const std::vector<Record>& records) {
    std::map<int, int> attacks;
    for (const Record& record : records) {
        if (record.m_CMD == Record::kAttack) ++attacks[record.m_Round];
    }
    // The map is ordered by second and the first maximum wins, so a tie goes to the earliest
    // second.
    const auto busiest = std::ranges::max_element(attacks, {}, [](const auto& entry) { return entry.second; });
    return busiest == attacks.end() ? 0 : busiest->first;
}
