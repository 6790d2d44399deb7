#pragma once

#include "core_api/Callbacks.h"
#include "offline_core/galaxy/marches/March.h"

namespace offline {

struct HunterState {
    int troop = 0;  ///< The troop that is signed up or in the match; 0 for none.
    Time starts = 0;
    Time ends = 0;   ///< 0 until the match has started.
    int points = 0;  ///< Earned over all matches: a troop that lasts a match to its end scores.
    FIELDS(troop, starts, ends, points);
};

/// The hunter event: one troop is signed up, and a moment later finds itself on a map of its own for a while. A troop
/// still there when the match ends scores for the hunters' ranking.
class Hunter : public SavedDomain<HunterState> {
public:
    static constexpr int kSurvivalPoints = 100;
    static constexpr int kMatchSeconds = 20 * kMinute;

    int Points() const { return m_State.points; }
    /// The scripted neighbours hunt too, the more the higher their level.
    static int NeighbourPoints(int level) { return level * 40; }
    Result SignUp(const TroopOrder& order, int& troopId);
    /// Withdraws the troop, before the match or from it.
    Result Cancel();
    /// 0 outside a match.
    int MatchMap() const;
    /// Until the match ends; 0 outside a match.
    int SecondsLeft() const;
    /// Tells the client where the troop is; map 0 outside a match.
    void PostPosition() const;

    void Connect() override;
    void Tick() override;

    Notification<OnRespNotifyCallBack_Int3> placed;

private:
    March* Fleet() const;
    void StartMatch();
};

}  // namespace offline
