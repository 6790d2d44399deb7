#pragma once

#include "core_api/Callbacks.h"
#include "offline_core/galaxy/marches/March.h"

namespace offline {

struct HunterState {
    int troop = 0;  ///< The troop that is signed up or in the match; 0 for none.
    Time starts = 0;
    Time ends = 0;  ///< 0 until the match has started.
    FIELDS(troop, starts, ends);
};

/// The hunter event: one troop is signed up, and a moment later finds itself on a map of its own for a while.
class Hunter : public SavedDomain<HunterState> {
public:
    Result SignUp(const TroopOrder& order, int& troopId);
    /// Withdraws the troop, before the match or from it.
    Result Cancel();
    /// 0 outside a match.
    int MatchMap() const;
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
