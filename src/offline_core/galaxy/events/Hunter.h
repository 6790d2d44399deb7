#pragma once

#include "core_api/Callbacks.h"
#include "offline_core/galaxy/marches/March.h"

namespace offline {

/// What the player's fleet has done in its latest match; it stays after the match until the next one starts.
struct HunterTally {
    int score = 0;  ///< For the pirates that the fleet defeated, and for lasting to the end.
    int gems = 0;
    int fallen = 0;  ///< Rival hunters knocked out of the match.
    Time clashed = 0;
    bool over = false;  ///< The match ran to its end.
    int relics = 0;     ///< The points of the relics that the fleet carries, until it hands them in.
    FIELDS(score, gems, fallen, clashed, over, relics);
};

struct HunterState {
    int troop = 0;  ///< The troop that is signed up or in the match; 0 for none.
    Time starts = 0;
    Time ends = 0;   ///< 0 until the match has started.
    int points = 0;  ///< Earned over all matches: the score of each match that the troop lasts to its end.
    HunterTally tally;
    FIELDS(troop, starts, ends, points, tally);
};

/// The hunter event: one troop is signed up, and a moment later finds itself on a map of its own for a while, with
/// seven rivals who drop out one by one. Now and then the fleet takes on the nearest pirate that it can beat, for the
/// points and gems that the pirate's row gives; the gems go to the purse at once. A troop still there when the match
/// ends adds its score to the hunters' ranking. The player may send the fleet to the objects of the ground, which it
/// takes or uses on arrival.
class Hunter : public SavedDomain<HunterState> {
public:
    static constexpr int kSurvivalPoints = 100;
    static constexpr int kMatchSeconds = 20 * kMinute;
    static constexpr int kHunters = 8;
    /// A rival drops out this often, until two hunters are left.
    static constexpr int kFallSeconds = 3 * kMinute;
    static constexpr int kClashSeconds = 2 * kMinute;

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
    const HunterTally& Tally() const { return m_State.tally; }
    /// The hunters still in the latest match, the player's fleet among them; 0 once the fleet has left it early.
    int HuntersLeft() const;
    /// Tells the client where the troop is; map 0 outside a match.
    void PostPosition() const;

    void Connect() override;
    void Tick() override;

    Notification<OnRespNotifyCallBack_Int3> placed;

private:
    March* Fleet() const;
    void StartMatch();
    void Hunt();
    /// A fleet sent to camp on an object of the hunting ground does its part once it stands there: a find (a chest,
    /// ruins, drifting cargo, a power core) is taken for a roll of the points that its row gives, the last two with
    /// the boosts of their row too; a relic is picked up and its points count once the fleet hands it in at a
    /// receiver; a teleport station puts the fleet on the far side of the ground.
    void Visit(March& fleet);
    void GrantBoosts(const ObjectData& row);
    /// Takes on the nearest pirate within `reach` that the fleet can beat, for its points and gems; false without one.
    bool Clash(March& fleet, float reach);
    void Jump(March& fleet);
    void EndMatch();
};

}  // namespace offline
