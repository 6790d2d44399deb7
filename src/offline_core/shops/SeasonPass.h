#pragma once

#include <vector>

#include "core_api/records/ActivityRecords.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Table.h"

namespace offline {

/// A level of a season or, with type 0, its header, whose level and first reward are those of the big prize.
struct SeasonRow {
    int m_ID = 0;
    int m_Type = 0;
    int m_Level = 0;
    int m_TargetScore = 0;
    int m_Period = 0;
    int m_Reward_1 = 0;  ///< The drop group of the paid track.
    int m_Reward_2 = 0;  ///< That of the free track.
    FIELDS(m_ID, m_Type, m_Level, m_TargetScore, m_Period, m_Reward_1, m_Reward_2);
};

inline Table<SeasonRow> seasonTable{"RazeruReraData"};

struct SeasonReward {
    enum Kind { kBigPrize, kLevel };

    int level = 0;
    bool paid = false;
    int kind = kLevel;
    FIELDS(level, paid, kind);

    bool operator==(const SeasonReward&) const = default;
};

struct SeasonState {
    int period = 0;
    Time begins = 0;
    Time ends = 0;
    bool paid = false;
    std::vector<SeasonReward> collected;
    Goods bank;
    FIELDS(period, begins, ends, paid, collected, bank);
};

/// Points for building, research and fighting unlock a season's rewards. Its bank adds a share to what the player's
/// plants yield, and pays that out when the season ends.
class SeasonPass : public SavedDomain<SeasonState> {
public:
    static constexpr int kPoints = 240;  ///< In the wallet, so that any reward can give them.
    static constexpr int kBankLimit = 500'000;

    const SeasonState& State() const { return m_State; }
    int Level() const;
    int Banked(int resource) const;
    bool IsCollected(SeasonReward reward) const;
    int RewardsWaiting() const;
    /// A quest of the pass opens on the day of the season that its `m_Level` names (1 the first) and ends with it.
    Time QuestOpens(const QuestData& quest) const;
    bool IsQuestOpen(const QuestData& quest) const;

    Result Collect(SeasonReward reward);
    void GrantPaidTrack();

    void Connect() override;
    void StartNewPlayer() override { Tick(); }
    void Tick() override;

    Notification<void (*)(int kind)> updated;
    Notification<void (*)(int result, int level, int paid, int kind)> rewarded;

private:
    /// Its drop group if it can be collected now, else 0.
    int Waiting(SeasonReward reward) const;
    /// Mails the player, at the season's end, the rewards earned and not collected.
    void SendRewardsLeft();
    /// Pays out the bank, at the season's end, by mail, so that the player reads what it kept.
    void SendBank();
};

}  // namespace offline
