#pragma once

/// The record of a regional battle that the core writes out for the testers.
class BattleLog {
public:
    /// Whether battles are written to files; off for players.
    static inline bool SAVELOG = false;
};
