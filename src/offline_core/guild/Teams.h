#pragma once

#include "offline_core/galaxy/marches/March.h"
#include "offline_core/guild/Guilds.h"

namespace offline {

/// The troops that reinforce one base, guild building or stellar object, and those on their way there.
struct Team {
    Cell GetCell() const;

    std::int64_t host = 0;  ///< A player, for a base, or else the key of a cell.
    ObjectId leader = 0;    ///< The march that was chosen; without one the first leads.
    FIELDS(host, leader);
};

struct TeamsState {
    std::vector<Team> teams;  ///< A team's id is its place, from 1.
    FIELDS(teams);
};

/// Reinforcement. Troops in a building that is going up speed the work, and those in a finished planet mine it.
class Teams : public SavedDomain<TeamsState> {
public:
    /// 0 when there is nothing of the kind to reinforce.
    int IdOf(std::int64_t host);
    Team* Find(std::int64_t id);
    static std::vector<March*> MembersOf(const Team& team);
    static ObjectId LeaderOf(const Team& team);
    static int ShipsIn(const Team& team);
    static int CapacityOf(const Team& team);

    Result SetLeader(std::int64_t id, ObjectId march);
    Result SendBack(std::int64_t id, ObjectId march);

    void Connect() override;
    void Tick() override;

private:
    Result CheckCommand(std::int64_t id, ObjectId march);
    void Tell(const Notification<OnRespNotifyCallBack_Int>& news, const March& march);
};

}  // namespace offline
