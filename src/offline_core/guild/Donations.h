#pragma once

#include "core_api/records/TechRecords.h"
#include "offline_core/guild/Guilds.h"

namespace offline {

struct DonationsState {
    Time refilled = 0;  ///< When the player has all donations of resources back.
    int bought = 0;     ///< Donations paid with credits since the daily reset; each costs more than the last.
    Time resets = 0;
    FIELDS(refilled, bought, resets);
};

/// The technologies of the player's guild, which grow by donations and give their bonuses to every member.
class Donations : public SavedDomain<DonationsState> {
public:
    static constexpr int kFirstPage = 201;
    static constexpr int kLastPage = 203;
    static constexpr int kMostInStore = 20;
    // What one donation gives the technology, the donor's purse and the donor's name.
    static constexpr int kExperience = 100;
    static constexpr int kReward = 100;
    static constexpr int kContribution = 100;

    /// Null for any but a guild's technology.
    static const TechData* FindRow(int id);
    /// The row that each group of the page is working on, or else its last.
    static std::vector<const TechData*> CurrentRows(int page);
    static TechProgress ProgressOf(int group);
    static int HighestLevel(int group);

    /// `type` is an `eGuildTechDonateType`.
    Stack PriceOf(int type, const TechData& row) const;
    int Left() const;
    int SecondsToNext() const;
    Result Donate(int type, int techId, bool& levelled);

    void Connect() override;
    void Tick() override;
};

}  // namespace offline
