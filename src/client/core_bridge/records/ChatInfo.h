#pragma once

#include <string>

#include "core_api/records/MailRecords.h"

/// A line of chat. Unlike the core's, its texts may grow as they are translated and marked up.
struct ChatInfo {
    ChatInfo() = default;
    explicit ChatInfo(const core_api::ChatInfo& line)
        : name(line.name),
          playerID(line.playerID),
          lordID(line.lordID),
          vipLV(line.vipLV),
          time(line.time),
          guildJob(line.guildJob),
          message(line.message) {}

    std::string name;      ///< May begin with the guild's tag in square brackets.
    int64_t playerID = 0;  ///< -1 for a local notice, -2 and -3 for the server's lines.
    uint16_t lordID = 0;
    uint16_t vipLV = 0;
    uint32_t time = 0;
    uint16_t guildJob = 0;
    std::string message;
};
