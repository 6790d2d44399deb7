#pragma once

#include <vector>

#include "core_api/records/HomeRecords.h"
#include "core_api/records/MarchRecords.h"
#include "core_api/records/TechRecords.h"
#include "platform/base/Maybe.h"

// Guild records that the client puts together from several answers of the core.

/// A reactor core that the player holds. Its queue's `value` is the item, and `time` when it expires.
struct CoreData {
    Maybe<SequenceData> seqData;
    int energy = 0;
    int exp = 0;
};

/// Requests for help, in parallel lists.
struct HelpPair {
    explicit HelpPair(size_t length = 0) : userIDs(length), helpIDs(length) {}

    std::vector<int64_t> userIDs;
    std::vector<int> helpIDs;
};

/// A guild technology and the player's donations to it.
struct GuildTechInfo {
    Maybe<TechData> techData;
    int currLV = 0;
    int maxLV = 0;
    int currExp = 0;
    int maxExp = 0;
    int techExp = 0;
    int credit = 0;
    int donateValue = 0;
    int needStar = 0;
    int needCredit = 0;
    int resetTime = 0;
    uint32_t countDownSecs = 0;
    int needResType = 0;
    int needAmount = 0;
    int canUseTimes = 0;
    int maxUseTimes = 0;
    uint32_t countdownTime = 0;  ///< Seconds until the next donation of resources comes back.
};

/// The war over one player's base.
struct MultiPlayerBaseWarInfo {
    int64_t PlayerId = 0;
    std::vector<PlayerBaseWarSectionInfo> Sections;
    uint16_t Wave = 0;
    uint16_t NextWaveTime = 0;
    uint8_t BattleState = 0;
};
