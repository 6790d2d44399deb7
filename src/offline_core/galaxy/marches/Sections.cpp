/*
 * Sends the troops of one attack together and remembers the section in which each is to fight.
 * Enter tries every troop before it orders the first, then records a post for each; Of and OfMarch
 * read the posts through PostOf, which holds them against the march's present target. Posts are
 * saved state, and the listener set in Connect drops them when the player's march is removed.
 */
#include "offline_core/galaxy/marches/Sections.h"

#include <algorithm>

#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/guild/Rallies.h"
#include "offline_core/player/Player.h"

namespace offline {

OFFLINE_DOMAIN(Sections, Stage::World);

namespace {

/// The fleet that `OrderTroop` would send out, for a preview of its journey.
std::optional<March> AtHome(int troopId) {
    // Empty for an unknown troop and for one that is not at home; Enter answers both with kFail.
    const Troop* troop = The<Troops>().Find(troopId);
    if (!troop || troop->state != FreeGoState::IN_HOME) return std::nullopt;
    March march;
    march.owner = The<Player>().Id();
    march.troop = troopId;
    march.fleet = FleetOf(*troop);
    const Cell home = The<Neighbours>().HomeOf(march.owner);
    march.map = home.map;
    march.path = {home.ToSpot()};
    return march;
}

}  // namespace

Result Sections::Enter(Cell cell, const std::vector<std::pair<int, int>>& troops) {
    const Order order = Rallies::AttackOn(cell.Key());
    const Target target = The<Marches>().Resolve(order);
    if (order.state == 0 || target.id == 0) return kInvalid;
    if (troops.empty()) return kInvalid;
    // A dry run over all troops, so that a bad section, an absent troop or a refused journey is
    // found before anything has left.
    for (const auto& [troop, section] : troops) {
        if (section < 0 || section >= kCount) return kInvalid;
        const std::optional<March> march = AtHome(troop);
        if (!march) return kFail;
        int seconds = 0;
        if (const Result planned = The<Marches>().Preview(*march, order, seconds); planned != kSuccess) return planned;
    }
    for (const auto& [troop, section] : troops) {
        if (const Result sent = The<Marches>().OrderTroop(troop, order); sent != kSuccess) return sent;
        // An older post of the same troop goes first, which leaves one post to a troop; PostOf
        // takes the first that it finds.
        std::erase_if(m_State.posts, [&](const SectionPost& post) { return post.troop == troop; });
        m_State.posts.push_back({troop, target.id, section});
    }
    return kSuccess;
}

int Sections::Of(int troop, Cell cell) const {
    const March* march = The<Marches>().FindTroop(The<Player>().Id(), troop);
    if (!march) return kNone;
    const SectionPost* post = PostOf(*march);
    const Target there = The<Marches>().Resolve(Order::To(0, cell));
    return post && there.id != 0 && post->target == there.id ? post->section : kNone;
}

// Posts are keyed by troop id alone, so marches of other owners are kept from matching one. They
// count as section 0, whereas Of answers kNone for a troop without a post.
int Sections::OfMarch(const March& march) const {
    const SectionPost* post = march.IsOwn() ? PostOf(march) : nullptr;
    return post ? post->section : 0;
}

const SectionPost* Sections::PostOf(const March& march) const {
    // A troop on its way home or sent on to another target no longer holds its section, though its
    // entry may still be stored. The pointer returned leads into the posts and must not be kept
    // across a change to them.
    if (march.order.state == FreeGoState::GO_HOME) return nullptr;
    const auto post = std::ranges::find(m_State.posts, march.troop, &SectionPost::troop);
    return post != m_State.posts.end() && post->target == march.target.id ? &*post : nullptr;
}

void Sections::Connect() {
    The<Marches>().OnRemoved([this](const March& march) {
        if (march.IsOwn())
            std::erase_if(m_State.posts, [&](const SectionPost& post) { return post.troop == march.troop; });
    });
}

}  // namespace offline
