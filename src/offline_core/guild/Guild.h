#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core_api/enums/GuildEnums.h"
#include "core_api/records/MapRecords.h"
#include "offline_core/frame/Clock.h"
#include "offline_core/galaxy/map/Geometry.h"

namespace offline {

/// The first element whose `field` is `value`, or null.
auto* FindBy(auto& list, auto field, const auto& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

/// Returns whether there was any.
bool EraseBy(auto& list, auto field, const auto& value) {
    return std::erase_if(list, [&](const auto& element) { return element.*field == value; }) > 0;
}

struct Member {
    static constexpr int kOfficerRank = 4;
    static constexpr int kLeaderRank = 5;

    /// From 1 to 5; the client calls it the army group. Consultants are officers.
    int Rank() const { return job == eGuildJob::R5 ? kLeaderRank : std::min(job - eGuildJob::R1 + 1, kOfficerRank); }

    PlayerId id = 0;
    int job = eGuildJob::R1;
    int contribution = 0;
    /// Not 0 while the member can take in neither reinforcements nor transports.
    int status = 0;
    /// For an officer who heads a group of a lower rank as its chief, that rank; 0 for anybody else.
    int chiefOf = 0;
    /// The group that the client lists the member in: a chief's is the one that they head.
    int ArmyGroup() const { return chiefOf > 0 ? chiefOf : Rank(); }
    FIELDS(id, job, contribution, status, chiefOf);
};

/// An application or an invitation that waits for its answer.
struct Petition {
    /// How long a neighbour usually thinks about one.
    static constexpr int kThinkingTime = 2 * kMinute;

    PlayerId player = 0;
    std::string note{};
    Time sent = 0;
    int thinking = kThinkingTime;
    FIELDS(player, note, sent, thinking);
};

/// How far a guild has come with one group of technologies.
struct TechProgress {
    int group = 0;
    int level = 0;
    int experience = 0;
    FIELDS(group, level, experience);
};

/// The four resources, then guild credits.
using Stock = std::array<std::int64_t, 5>;

/// A guild. Its name, tag and badge are its `Banner`.
struct Guild {
    static constexpr int kMostMembers = 50;
    static constexpr int kCreditsSlot = 4;

    bool IsFull() const { return std::ssize(members) >= kMostMembers; }
    PlayerId Leader() const { return FindBy(members, &Member::job, eGuildJob::R5)->id; }

    GuildId id = 0;
    int language = 0;
    bool needsApplication = false;
    std::string innerDeclaration;
    std::string outerDeclaration;
    Time ends = 0;  ///< When its dismissal takes effect; 0 while there is none.

    std::vector<Member> members;  ///< Exactly one is the leader.
    std::vector<Petition> applicants;
    std::vector<Petition> invitees;
    std::array<Time, 4> postsGiven{};  ///< When each consultant was last named.

    int reactorExperience = 0;
    int reactorEnergy = 0;
    std::vector<TechProgress> techs;
    Stock depository{};
    std::vector<BookMarkInfo> bookmarks;
    FIELDS(id, language, needsApplication, innerDeclaration, outerDeclaration, ends, members, applicants, invitees,
           postsGiven, reactorExperience, reactorEnergy, techs, depository, bookmarks);
};

}  // namespace offline
