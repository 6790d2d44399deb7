#pragma once

#include <array>
#include <string>

#include "core_api/records/GuildRecords.h"

/// The data of the rows of the guilds' member lists: a title row for each army group, and rows of two or four members.
struct GuildExpandItem_New {
    struct Data {
        int titleIndex = 0;
        int member = 0;
        bool isExpand = true;
    };
};

struct GuildGroupExpandItem2 {
    /// `PlayerID` 0 marks a blank cell.
    struct DataDetail {
        uint32_t GuildId = 0;
        int64_t PlayerID = 0;
        std::string PlayerName;
        int LordID = 0;
        int64_t Power = 0;
        int Status = 0;
    };
    struct Data {
        std::array<DataDetail, 2> data{};
    };
};

struct GuildGroupExpandItem4 {
    struct DataDetail {
        uint32_t GuildId = 0;
        int64_t PlayerID = 0;
        std::string PlayerName;
        int LordID = 0;
        int64_t Power = 0;
        int Status = 0;
        int Job = 0;
    };
    struct Data {
        std::array<DataDetail, 4> data{};
    };
};
