#pragma once

#include "core_api/records/HomeRecords.h"
#include "offline_core/guild/Guilds.h"

namespace offline {

/// A level of a guild's reactor.
struct ReactorLevel {
    int m_LV = 0;
    int m_TotalExp = 0;  ///< The experience at which the next level begins.
    int m_Energy = 0;    ///< What it takes to fill it.
    int m_TreasureDrop = 0;
    FIELDS(m_LV, m_TotalExp, m_Energy, m_TreasureDrop);
};

inline Table<ReactorLevel> reactorTable{"GuildReactor"};

/// What a core holds, from its item's row.
struct CoreContents {
    int drop = 0;
    int energy = 0;
    int experience = 0;
};

struct ReactorState {
    std::vector<SequenceData> cores;  ///< `value` is the item, `time` when it expires.
    int lastCore = 0;
    int treasures = 0;
    int treasureLevel = 0;
    Time treasureEnds = 0;
    FIELDS(cores, lastCore, treasures, treasureLevel, treasureEnds);
};

/// Members' deeds give the player cores. Opening one gives energy, energy fills the guild's reactor, and a full reactor
/// gives a treasure.
class Reactor : public SavedDomain<ReactorState> {
public:
    static constexpr int kCommonCore = 2601;
    static constexpr int kRareCore = 2602;
    static constexpr int kMostEnergy = 2000;
    enum Deed { kPiratesBeaten = 1, kDenRazed = 2 };

    static const ReactorLevel& LevelAt(std::int64_t experience);
    static CoreContents ContentsOf(int item);
    static int MostCores();
    static int EnergyPerFill();

    const ReactorState& State() const { return m_State; }
    void GiveCore(PlayerId from, Deed deed, int item);
    Result Open(int coreId, bool all);
    /// Puts the player's energy in, paid back in guild credits; `filled` counts the bars it filled, each a treasure.
    Result Fill(int times, int& filled);
    Result ClaimTreasure(int& drop);

    void Connect() override;
    void StartNewPlayer() override;
    void Tick() override;
};

}  // namespace offline
