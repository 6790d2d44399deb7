#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The text file in the data folder into which the client writes what happened in a regional battle, for the testers:
/// fleets added, locks, attacks, skills, buffs, hit points and the end. Lines are buffered with the time since
/// `NewLog` and written eleven at a time; each write rewrites the whole file with the old content first.
class BattleLog {
public:
    /// Whether the writers that ask it build their lines; the HUD's log button switches it. `Save` does not ask.
    static inline bool SAVELOG = false;

    /// A new file named by the local time, such as 2019_3_7__9h5m2s.txt; lines already waiting stay.
    static void NewLog();
    /// Buffers a line, and writes the buffer when ten lines were already waiting.
    static void Save(const std::string& text);
    /// Writes what waits when the log is on, and drops it otherwise.
    static void Stop();

    static const std::string& FilePath() { return instance().filePath; }
    static int Pending() { return static_cast<int>(instance().listTempLog.size()); }

private:
    static BattleLog& instance();
    void _CombineStr();
    void _Save(const std::string& text) const;

    std::string filePath;
    std::vector<std::string> listTempLog;
    int64_t startTime = 0;
};
