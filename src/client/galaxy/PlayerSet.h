#pragma once

#include <cstdint>
#include <string>

/// A player as the map's menus name one: who, with which troop.
struct PlayerSet {
    PlayerSet() = default;
    PlayerSet(int64_t id, uint16_t troop, std::string name)
        : playerID(id), troopID(troop), playerName(std::move(name)) {}

    void Clear() { Refresh(0, 0, {}); }
    void Refresh(int64_t id, uint16_t troop, std::string name) {
        playerID = id;
        troopID = troop;
        playerName = std::move(name);
    }

    int64_t playerID = 0;
    uint16_t troopID = 0;
    std::string playerName;
};
