#pragma once

#include <cstdint>
#include <string>

/// The player's own lord: levels, names, power and points, as the profile and the level-up announcement show them.
struct MyLordDetailInfo {
    int64_t UserId = 0;
    int VipLv = 0;
    int Lv = 0;
    /// With the guild tag, as the core keeps it.
    std::string GuildPlayerName;
    std::string PlayerName;
    std::string NickName;
    /// Within the current level.
    int CurrExp = 0;
    int LvMaxExp = 0;
    uint32_t CombatPower = 0;
    int KillCount = 0;
    int ActivePower = 0;
    int MaxActivePower = 0;
    int KillPoint = 0;
    int MaxKillPoint = 0;
    /// The chosen lord; never 0.
    int LordID = 1;
};
