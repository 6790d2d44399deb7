#pragma once

#include "offline_core/guild/Guilds.h"

namespace offline {

/// A member's wish to have a job shortened.
struct HelpRequest {
    int id = 0;
    PlayerId player = 0;
    HelpInfo info;
    std::vector<PlayerId> helpers{};
    Time lastHelped = 0;
    FIELDS(id, player, info, helpers, lastHelped);
};

struct HelpState {
    std::vector<HelpRequest> requests;
    int lastId = 0;
    Time creditResets = 0;
    FIELDS(requests, lastId, creditResets);
};

/// The requests for help in the player's guild. Helping earns guild credits, up to a daily limit, and the neighbours
/// answer the player's own requests one after the other.
class Help : public SavedDomain<HelpState> {
public:
    static constexpr int kDailyCredit = 1000;

    /// The player's own that can still be helped, and the others' that the player has not helped yet.
    std::vector<HelpRequest> Open() const;
    bool CanAsk(int queue, int job) const;
    Result Ask(int queue, int job);
    void AskAsNeighbour(PlayerId player, int queue);
    Result Give(PlayerId player, int queue, int job);

    void Connect() override;
    void Tick() override;

private:
    const HelpRequest* Find(PlayerId player, int queue, int job) const;
    void Add(PlayerId player, int queue, int job, int limit, Time ends);
    void HelpPlayer(HelpRequest& request);
};

}  // namespace offline
