#pragma once

#include <vector>

namespace offline {

/// The result types of buff rows that the rules know. Values are percentages unless a comment says otherwise.
enum class Bonus {
    Attack = 101,
    Defence = 102,
    Hull = 103,
    Shield = 104,
    Precision = 105,  ///< points
    Dodge = 106,      ///< points
    BuildSpeed = 201,
    ResearchSpeed = 202,
    ShipBuildSpeed = 203,
    RepairSpeed = 204,
    BuildCost = 205,
    FreeTime = 206,        ///< seconds
    RepairCapacity = 207,  ///< tonnage
    SafeStorage = 208,     ///< amount of each resource that cannot be plundered
    GuildHelps = 209,      ///< count
    FreeDraws = 210,       ///< count
    HeliumOutput = 211,    ///< followed by iron, gold and dark matter
    StationRate = 215,     ///< amount an hour; describes one station
    StationStore = 216,    ///< amount; describes one station
    FrigateBatch = 217,    ///< ships in one order; followed by the other three classes
    GatherSpeed = 221,
    Cargo = 222,
    TroopCapacity = 223,  ///< tonnage
    TroopCount = 224,     ///< count
    ScoutCount = 225,     ///< count
    MarchSpeed = 226,
    ScoutSpeed = 227,
    TransportSpeed = 228,
    TransportLoad = 229,  ///< amount
    TradeTax = 230,
    BaseDefence = 231,  ///< hit points
    ForceField = 232,   ///< hit points
    Amount = 301,       ///< what one item gives: seconds, resources, experience or points
    PeaceShield = 408,
    WarFever = 409,
    AntiScout = 410,
};

/// A set of buffs, added up by what they do.
class Bonuses {
public:
    struct Share {
        int type = 0;
        int style = 0;  ///< Where it comes from: a row of `BuffStyleData`.
        float value = 0;
    };

    /// Adds both results of a buff row; an id with no row adds nothing.
    void Add(int buffId);
    void Add(Share share) { m_Shares.push_back(share); }
    float Total(Bonus type) const;
    int Whole(Bonus type) const { return static_cast<int>(Total(type)); }
    /// 1 plus the percentage.
    float Factor(Bonus type) const { return 1 + Total(type) / 100; }
    /// A duration shortened by a speed bonus, never to nothing.
    int Shorten(double seconds, Bonus speed) const;
    const std::vector<Share>& Shares() const { return m_Shares; }

private:
    std::vector<Share> m_Shares;
};

/// The nth of a run of bonus types.
constexpr Bonus operator+(Bonus first, int offset) {
    return static_cast<Bonus>(static_cast<int>(first) + offset);
}

/// What the player's buildings, research and active buffs add up to.
Bonuses PlayerBonuses();

}  // namespace offline
