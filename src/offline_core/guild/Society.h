#pragma once

#include "offline_core/frame/Dice.h"
#include "offline_core/guild/Guilds.h"

namespace offline {

/// Has the neighbours talk, ask for help, send gifts, apply, invite, and open and join rallies, as long as
/// `NeighbourLife` is enabled and the player is there to see it.
class Society : public Domain {
public:
    void StartNewPlayer() override;
    void Tick() override;
    void Reset() override { m_Next = 0; }

private:
    /// A neighbour of that guild or, with 0, of none; 0 when there is nobody.
    PlayerId Pick(GuildId guild);
    void Talk(int channel, PlayerId speaker, Time time = Now());
    void DoSomething();
    void Recruit();
    void OpenRally(PlayerId ally);
    void JoinRallies();

    /// Its own, so that small talk changes no drop or battle.
    Dice m_Dice;
    Time m_Next = 0;
    std::size_t m_LinesSaid = 0;
};

}  // namespace offline
