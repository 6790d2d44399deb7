/*
 * Tracks who holds the star circles and gates, which are landmarks of the charts. Whether one may
 * be attacked is worked out from the clock, while the saved claims record its owner and occupier.
 * A won assault goes through Occupy, which starts a holding time, and Tick makes the occupier the
 * owner when that time is up. There is at most one claim for a cell, and a cell without one has
 * never been taken.
 */
#include "offline_core/galaxy/events/Stellars.h"

#include <algorithm>

#include "offline_core/economy/Items.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/map/View.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/guild/Guilds.h"
#include "offline_core/mail/StellarWarReports.h"
#include "offline_core/player/Player.h"

namespace offline {

OFFLINE_DOMAIN(Stellars, Stage::World);

namespace {

// Sent to the client as numbers in TableStatus, so the order matters; Condition goes out in
// DataStatus in the same way.
enum Phase { kQuiet, kOpen, kTruce };
enum Condition { kShielded, kFree, kBeingOccupied };

constexpr int kOpenSeconds = 6 * kHour;
constexpr int kTruceSeconds = 2 * kHour;
constexpr int kFirstRewardVariable = 5;

/// Each level above the first stays quiet for one more day after the galaxy's beginning.
std::pair<Phase, Time> PhaseAndEnd(const ObjectData& row) {
    const Time opens = The<Player>().Profile().created + (row.m_LV - 1) * kDay;
    if (Now() < opens) return {kQuiet, opens};
    // Steps back to the start of the current eight-hour cycle. A level 3 object opens two days
    // after the beginning; 15 hours later, 15 % 8 = 7 hours of the cycle have passed, so it is in
    // truce for one more hour.
    const Time cycleStart = Now() - (Now() - opens) % (kOpenSeconds + kTruceSeconds);
    if (Now() < cycleStart + kOpenSeconds) return {kOpen, cycleStart + kOpenSeconds};
    return {kTruce, cycleStart + kOpenSeconds + kTruceSeconds};
}

// Null for an unknown map as well as for a cell without a landmark; callers use this to tell
// whether a cell is a stellar object.
const ObjectData* RowAt(Cell cell) {
    const Chart* chart = The<Charts>().Find(cell.map);
    if (!chart) return nullptr;
    for (const Landmark& landmark : chart->landmarks) {
        if (landmark.On(cell.map) == cell) return objectTable.Find(landmark.dataId);
    }
    return nullptr;
}

}  // namespace

std::optional<StellarInfo> Stellars::Describe(Cell cell) const {
    const ObjectData* row = RowAt(cell);
    if (!row) return std::nullopt;
    const auto [phase, end] = PhaseAndEnd(*row);
    // A cell that was never taken reads as an empty claim: no owner, no occupier, nothing running.
    const Claim claim = FindClaim(cell) ? *FindClaim(cell) : Claim{};
    StellarInfo info;
    info.KeyID = cell.Key();
    info.DataId = row->m_ID;
    info.MapId = cell.map;
    info.MapX = cell.x;
    info.MapY = cell.y;
    info.OwnerId = claim.owner;
    info.OccupyId = claim.occupier;
    info.TableStatus = phase;
    // A running occupation is shown ahead of the phase, even during a truce.
    info.DataStatus = claim.completes != 0 ? kBeingOccupied : phase == kOpen ? kFree : kShielded;
    // `completes` is 0 when nothing is running, which would give a negative time without the
    // clamp.
    info.Occupy_time = std::max<Time>(claim.completes - Now(), 0);
    // Stays true while the first occupier is still holding out, as the owner is set only on
    // completion.
    info.IsVirgin = claim.owner == 0;
    info.NextStateStartTime = end;
    if (const Banner* banner = The<Neighbours>().FindBanner(claim.owner)) {
        info.OwnerColor = banner->Colour();
        info.ShortName = banner->tag;
    }
    return info;
}

std::vector<Cell> Stellars::OnMap(int map) const {
    std::vector<Cell> cells;
    if (const Chart* chart = The<Charts>().Find(map)) {
        for (const Landmark& landmark : chart->landmarks) cells.push_back(landmark.On(map));
    }
    return cells;
}

std::vector<Cell> Stellars::HeldBy(GuildId guild) const {
    std::vector<Cell> cells;
    for (const Claim& claim : m_State.claims) {
        // Guild 0 stands for no guild and would otherwise match claims that have no owner yet.
        // During a takeover the cell is listed for both the owner and the occupier.
        if (guild != 0 && (claim.owner == guild || claim.occupier == guild)) cells.push_back(claim.cell);
    }
    return cells;
}

GuildId Stellars::OwnerOf(Cell cell) const {
    const Claim* claim = FindClaim(cell);
    return claim ? claim->owner : 0;
}

void Stellars::Occupy(Cell cell, GuildId guild) {
    const ObjectData* row = RowAt(cell);
    if (!row) throw std::out_of_range("There is no stellar object at that cell");
    // The old owner is kept until the holding time is over, so it must be read before the old
    // claim is erased. If guild B beats A's star and C then beats B, A is still the owner and the
    // time starts anew for C.
    const Claim claim{cell, OwnerOf(cell), guild, Now() + row->m_Variable[kDurationVariable]};
    std::erase_if(m_State.claims, [&](const Claim& old) { return old.cell == cell; });
    m_State.claims.push_back(claim);
    The<View>().CellChanged(cell, row->m_Type);
}

const Claim* Stellars::FindClaim(Cell cell) const {
    const auto found = std::ranges::find(m_State.claims, cell, &Claim::cell);
    return found == m_State.claims.end() ? nullptr : &*found;
}

Result Stellars::CheckAttack(const March& attacker, const Target& target) const {
    const std::optional<StellarInfo> info = Describe(target.GetCell());
    const GuildId guild = The<Neighbours>().GuildOf(attacker.owner);
    if (!info) return kInvalid;
    if (guild == 0) return kNeedsGuild;
    // Compared with the occupier, not the owner, so an owner can win back its star while another
    // guild is holding it. The occupier stays set after completion, which keeps a settled owner
    // from attacking itself.
    if (info->OccupyId == guild) return kTargetIsFriendly;
    return info->TableStatus == kOpen ? kSuccess : kTargetProtected;
}

void Stellars::Connect() {
    const auto check = [this](const March& attacker, const Target& target) { return CheckAttack(attacker, target); };
    const auto finish = [this](March& attacker, BattleOutcome& outcome) {
        // The report is filed for the player's attacks whether won or lost; the claim changes only
        // on a win.
        if (attacker.owner == The<Player>().Id()) {
            const ObjectData* row = RowAt(attacker.target.GetCell());
            const GuildId holder = OwnerOf(attacker.target.GetCell());
            FileStellarWarReport(attacker, outcome.defenders, row ? row->m_ID : 0, BannerName(holder));
        }
        if (outcome.won) Occupy(attacker.target.GetCell(), The<Neighbours>().GuildOf(attacker.owner));
    };
    // Stars and gates share the same check and finish and differ just in the troop states.
    The<Battles>().AddAssault(FreeGoState::GO_STAR, {FreeGoState::IN_STAR, check, finish});
    The<Battles>().AddAssault(FreeGoState::GO_GATE, {FreeGoState::IN_GATE, check, finish});
}

void Stellars::Tick() {
    for (Claim& claim : m_State.claims) {
        // The row is looked up only for a claim whose time has just run out; the others give null
        // and are skipped.
        const ObjectData* row = claim.completes != 0 && claim.completes <= Now() ? RowAt(claim.cell) : nullptr;
        if (!row) continue;
        // Marks the claim as settled, so that it is not completed and rewarded again on the next
        // tick.
        claim.completes = 0;
        // The exchange returns the previous owner; 0 means that no guild has owned the cell
        // before, which is what the first-conquest reward depends on.
        const bool first = std::exchange(claim.owner, claim.occupier) == 0;
        The<View>().CellChanged(claim.cell, row->m_Type);
        if (!first || claim.owner != The<Neighbours>().GuildOf(The<Player>().Id())) continue;
        const Goods reward = Draw(row->m_Variable[kFirstRewardVariable]);
        The<Wallet>().Grant(reward, Cause::kReward);
        // All of the goods are granted, but the notification names just the first.
        if (!reward.empty()) conquered.PostList({reward[0].id, reward[0].amount});
    }
}

}  // namespace offline
