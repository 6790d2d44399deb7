#pragma once

#include <cstdint>

#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"

class BaseWarBattleReport;
class BaseWarBattleReportPlayerMail;

/// The base-war replay.
class PlayerBattleMain {
public:
    /// The report whose troops the replay shows next; none clears it.
    static void AddNextTroopByReport(const Maybe<int64_t>& reportID);
    /// Plays a report; with none, a test battle of `TestCount` troops a side at stage `TestBattleState`.
    static void PlayReport(Shared<BaseWarBattleReport> report);
    /// Hands one player's account to the regional replay and opens it.
    static void PlayPlayerMail(Shared<BaseWarBattleReportPlayerMail> mail);

    /// The test battle's stage, 100 or 101, and its troops a side.
    static inline int TestBattleState = 100;
    static inline int TestCount = 5;
};
