// The records of a whole battle, as a report or the core may give them: in any order, cut short or running on.
#include <cstring>
#include <vector>

#include "client/battle/replay/BattleCalculate.h"
#include "core_api/enums/BattleEnums.h"
#include "fuzz/Reader.h"

FUZZ_READER(text) {
    std::vector<SingleBattleRecord> records;
    for (size_t at = 0; at + sizeof(SingleBattleRecord) <= text.size(); at += sizeof(SingleBattleRecord)) {
        SingleBattleRecord& record = records.emplace_back();
        std::memcpy(static_cast<void*>(&record), text.data() + at, sizeof(SingleBattleRecord));
    }
    const std::vector<SingleBattleRecord> mended = BattleCalculate::Sanitize(records);
    // It plays to an end: rounds that never go back nor past the longest battle, and one end, the last record.
    if (mended.empty() || mended.size() > records.size() + 1) __builtin_trap();
    int round = 0;
    for (size_t index = 0; index < mended.size(); ++index) {
        const SingleBattleRecord& record = mended[index];
        if (record.m_Round < round || record.m_Round > BattleCalculate::kLongestBattle) __builtin_trap();
        round = record.m_Round;
        const bool end = record.m_CMD == SingleBattleRecord::kPhase && record.m_Val1 == core_api::BattleState::END;
        if (end != (index + 1 == mended.size())) __builtin_trap();
    }
    const int busiest = BattleCalculate::BusiestSecond(mended);
    if (busiest < 0 || busiest > round) __builtin_trap();
}
