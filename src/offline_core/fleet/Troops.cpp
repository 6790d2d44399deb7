/*
 * Holds the rules for forming, changing and spending troops, whose ships and captains come from
 * the hangar and the captains' domain. A new or edited order is tidied, checked as a whole and
 * only then applied, so a refused order leaves the state untouched. State 0 gates most changes: a
 * march sets another state, takes losses, and returning home resets it before the troop reloads or
 * disbands. Hangar notifications go out after the troop list has changed, and saved troops are
 * also announced to the listeners.
 */
#include "offline_core/fleet/Troops.h"

#include <algorithm>
#include <limits>

#include "core_api/enums/BuildType.h"
#include "offline_core/Rows.h"
#include "offline_core/captains/Captains.h"
#include "offline_core/fleet/Shipyard.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/home/Buildings.h"
#include "platform/base/Utf8.h"

namespace offline {
namespace {

// Used for a troop without ships, which has no slowest ship to set its pace.
constexpr int kUsualMarchValue = 100;
// Counted in bytes, not letters: with letters of three bytes in UTF-8, ten fit and an eleventh
// does not.
constexpr std::size_t kLongestName = 31;

// These kinds may set out with no ships at all; Check refuses an empty order of any other kind.
bool IsUnarmed(TroopKind kind) {
    return kind == TroopKind::Transport || kind == TroopKind::Detect || kind == TroopKind::Scout;
}

int CountIn(const std::vector<ShipCount>& ships, int instanceId) {
    const auto found = std::ranges::find(ships, instanceId, &ShipCount::instance);
    return found == ships.end() ? 0 : found->count;
}

// Runs before Check, which refuses counts that are not positive, so a row left at 0 does not spoil
// the order. Negative counts stay in and are refused there.
TroopOrder Tidied(TroopOrder order) {
    std::erase_if(order.ships, [](const ShipCount& entry) { return entry.count == 0; });
    std::erase(order.captains, 0);
    return order;
}

int Saturated(double value);

int CountShips(const std::vector<ShipCount>& ships) {
    double count = 0;
    for (const auto& entry : ships) count += entry.count;
    return Saturated(count);
}

// Sums are kept in double and clamped here, because converting a double beyond the range of int is
// undefined. Negative totals become 0 and fractions are dropped.
int Saturated(double value) {
    return static_cast<int>(std::clamp<double>(value, 0, std::numeric_limits<int>::max()));
}

/// Only a troop that exists and is at home can be changed.
Result CheckAtHome(const Troop* troop) {
    if (!troop) return kInvalid;
    return troop->state == 0 ? kSuccess : GameResult::SHIP_TROOP_STATE_NOT_IDLE;
}

}  // namespace

OFFLINE_DOMAIN(Troops, Stage::Fleet);

std::vector<const Troop*> Troops::OfKind(TroopKind kind) const {
    std::vector<const Troop*> troops;
    for (const Troop& troop : m_State.troops) {
        if (KindOfTroop(troop.id) == kind) troops.push_back(&troop);
    }
    return troops;
}

const Troop* Troops::Find(int troopId) const {
    const auto found = std::ranges::find(m_State.troops, troopId, &Troop::id);
    return found == m_State.troops.end() ? nullptr : &*found;
}

Troop* Troops::Mutable(int troopId) {
    // Casting away const is well defined here, as this method is not const and so the troops it
    // reaches are not either.
    return const_cast<Troop*>(Find(troopId));
}

// The first match is enough, because Form and Edit take a captain out of every other troop.
const Troop* Troops::WithCaptain(int captainId) const {
    for (const Troop& troop : m_State.troops) {
        if (std::ranges::count(troop.captains, captainId) > 0) return &troop;
    }
    return nullptr;
}

int Troops::ShipsInTroops(int instanceId) const {
    int count = 0;
    for (const Troop& troop : m_State.troops) count += CountIn(troop.ships, instanceId);
    return count;
}

// Ships already in the troop being changed are not idle but may be used again: with 3 idle and 4
// in `own`, an edit may ask for 7.
int Troops::Available(int instanceId, const Troop* own) const {
    return The<Hangar>().Idle(instanceId) + (own ? CountIn(own->ships, instanceId) : 0);
}

int Troops::Limit(TroopKind kind) const {
    const bool scouting = kind == TroopKind::Scout || kind == TroopKind::Detect;
    // The upper bound is 19, so that serial numbers stay within their kind: kind 2 has ids 41 to
    // 59, and 60 would already read as kind 3.
    return std::clamp(PlayerBonuses().Whole(scouting ? Bonus::ScoutCount : Bonus::TroopCount), 1, kTroopIdsPerKind - 1);
}

// `replaced` is the troop being edited, or null for a new one. An edit adds no troop, so it skips
// the limit, and it may reuse the troop's own ships and captains.
Result Troops::Check(const TroopOrder& order, const Troop* replaced, Load load) const {
    if (order.kind < 0 || order.kind >= static_cast<int>(TroopKind::Count)) return kInvalid;
    const auto kind = static_cast<TroopKind>(order.kind);
    if (!replaced && std::ssize(OfKind(kind)) >= Limit(kind)) return GameResult::SHIP_TROOP_LIMIT;
    // Each entry is compared with the stock on its own below, so an instance listed twice could
    // otherwise claim the same ships twice.
    if (!AreDistinctAndPositive(order.ships)) return kInvalid;
    if (order.ships.empty() && !IsUnarmed(kind)) return GameResult::SHIP_TROOP_EMPTY;
    for (const auto [instance, count] : order.ships) {
        if (count > Available(instance, replaced)) return GameResult::SHIP_NOT_ENOUGH;
    }
    if (std::ssize(order.captains) > kMaxTroopCaptains) return GameResult::SHIP_TROOP_CAPTAIN_ERROR;
    for (const int captain : order.captains) {
        const Troop* serving = WithCaptain(captain);
        // A captain can be drawn only from a saved troop at home that can spare him. All the
        // order's captains are counted as leaving together, since two of them may come from the
        // same troop.
        const bool leavesOther = serving && serving != replaced && !CanLeave(*serving, order.captains);
        if (!The<Captains>().Find(captain) || leavesOther || std::ranges::count(order.captains, captain) > 1) {
            return GameResult::SHIP_TROOP_CAPTAIN_ERROR;
        }
    }
    if (load == Load::Ships) {
        return CountShips(order.ships) <= Capacity(order.captains) ? kSuccess : GameResult::SHIP_TROOP_OVER_CAPACITY;
    }
    return Tonnage(order.ships) <= TonnageLimit(order.captains) ? kSuccess : GameResult::SHIP_TROOP_OVER_CAPACITY;
}

bool Troops::IsRemoveCaptainsValid(int troopId, const std::vector<int>& leaving) const {
    const Troop* troop = Find(troopId);
    if (!troop || troop->state != 0) return false;
    // A saved troop is measured against the sum of its captains' capacities, any other against
    // Capacity, which takes the leader's alone plus bonuses.
    if (troop->saved) return CanLeave(*troop, leaving);
    std::vector<int> staying = troop->captains;
    for (const int captain : leaving) std::erase(staying, captain);
    return Tonnage(troop->ships) <= Capacity(staying);
}

bool Troops::CanLeave(const Troop& troop, const std::vector<int>& leaving) const {
    if (troop.state != 0 || !troop.saved) return false;
    std::vector<int> staying = troop.captains;
    for (const int captain : leaving) std::erase(staying, captain);
    return Tonnage(troop.ships) <= TonnageLimit(staying);
}

// Changes captains only and leaves the troop list itself alone, so Edit's pointer to its troop
// stays valid across this call.
void Troops::TakeCaptainsFrom(int keeper, const std::vector<int>& captains) {
    for (Troop& troop : m_State.troops) {
        if (troop.id == keeper) continue;
        for (const int captain : captains) std::erase(troop.captains, captain);
    }
}

Result Troops::Form(const TroopOrder& untidy, int& troopId, Load load) {
    const TroopOrder order = Tidied(untidy);
    if (const Result result = Check(order, nullptr, load); result != kSuccess) return result;
    Troop troop;
    // Takes the lowest free id of the kind: with 41 and 43 in use, a new troop of kind 2 gets 42.
    // The limit checked above guarantees that one is free.
    troop.id = order.kind * kTroopIdsPerKind + 1;
    while (Find(troop.id)) ++troop.id;
    troop.policy = order.policy;
    troop.ships = troop.wanted = order.ships;
    troop.captains = order.captains;
    for (const ShipCount& entry : order.ships) troop.positions.push_back(entry.instance);
    troopId = troop.id;
    TakeCaptainsFrom(troopId, order.captains);
    // Keeps the list sorted by id. Inserting can move the other troops in memory, so pointers from
    // an earlier Find must not be used afterwards.
    m_State.troops.insert(std::ranges::lower_bound(m_State.troops, troopId, {}, &Troop::id), std::move(troop));
    The<Hangar>().updated.Post(kSuccess);
    Announce({DeedKind::TroopFormed, order.kind, 1});
    return kSuccess;
}

// Places 7, 0, 7, 9 give two ships of instance 7 and one of 9, listed in order of first
// appearance.
std::vector<ShipCount> Troops::ShipsAt(const std::vector<int>& positions) {
    std::vector<ShipCount> ships;
    for (const int instance : positions) {
        if (instance == 0) continue;
        const auto listed = std::ranges::find(ships, instance, &ShipCount::instance);
        if (listed == ships.end()) {
            ships.push_back({instance, 1});
        } else {
            ++listed->count;
        }
    }
    return ships;
}

std::vector<int> Troops::ShipList(const Troop& troop) {
    // One entry for each ship still in its place, in the order of the places.
    std::vector<ShipCount> left = troop.ships;
    std::vector<int> list;
    for (const int instance : troop.positions) {
        const auto found = std::ranges::find(left, instance, &ShipCount::instance);
        // Places keep their instance after losses, so the remaining counts decide: places 7, 7, 9
        // with one ship left of each give 7, 9.
        if (instance == 0 || found == left.end() || found->count <= 0) continue;
        --found->count;
        list.push_back(instance);
    }
    return list;
}

Result Troops::Create(TroopOrder order, const std::vector<int>& positions, int& troopId) {
    order = Tidied(std::move(order));
    // The places decide the ships; whatever the order listed is overwritten.
    order.ships = ShipsAt(positions);
    if (const Result result = Form(order, troopId, Load::Tonnage); result != kSuccess) return result;
    // Form makes an unsaved troop, for which Changed stays silent, so the flag has to be set
    // before the listeners are told.
    Mutable(troopId)->saved = true;
    Mutable(troopId)->positions = positions;
    Changed(*Find(troopId));
    return kSuccess;
}

Result Troops::Edit(int troopId, TroopOrder order, const std::vector<int>& positions) {
    Troop* troop = Mutable(troopId);
    if (const Result result = CheckAtHome(troop); result != kSuccess) return result;
    // The kind follows from the id and cannot be changed by an edit, whatever the order says.
    order.kind = static_cast<int>(KindOfTroop(troopId));
    order = Tidied(std::move(order));
    order.ships = ShipsAt(positions);
    if (const Result result = Check(order, troop, Load::Tonnage); result != kSuccess) return result;
    TakeCaptainsFrom(troopId, order.captains);
    troop->ships = troop->wanted = order.ships;
    troop->captains = order.captains;
    troop->policy = order.policy;
    troop->positions = positions;
    troop->saved = true;
    The<Hangar>().updated.Post(kSuccess);
    Changed(*troop);
    return kSuccess;
}

Result Troops::Disband(int troopId) {
    if (const Result result = CheckAtHome(Find(troopId)); result != kSuccess) return result;
    // A copy is needed, because erasing destroys the troop while its id and saved flag are still
    // wanted for the announcement.
    const Troop gone = *Find(troopId);
    std::erase_if(m_State.troops, [troopId](const Troop& troop) { return troop.id == troopId; });
    std::erase_if(m_State.guards, [troopId](const Guardpost& post) { return post.troop == troopId; });
    The<Hangar>().updated.Post(kSuccess);
    Changed(gone);
    return kSuccess;
}

Result Troops::Rename(int troopId, const std::string& name) {
    Troop* troop = Mutable(troopId);
    if (!troop || name.size() > kLongestName || !engine::utf8::IsValid(name)) return kInvalid;
    troop->name = name;
    return kSuccess;
}

Result Troops::SetAutoReload(int troopId, bool on) {
    Troop* troop = Mutable(troopId);
    if (!troop) return kInvalid;
    troop->autoReload = on;
    if (troop->state == 0) Reload(*troop);
    return kSuccess;
}

Result Troops::RemoveShips(int instanceId) {
    bool removed = false;
    const auto isThose = [instanceId](const ShipCount& entry) { return entry.instance == instanceId; };
    for (Troop& troop : m_State.troops) {
        // Troops on a march keep these ships. The erase takes place within this condition, so a
        // troop that held none is passed over unchanged.
        if (troop.state != 0 || std::erase_if(troop.ships, isThose) == 0) continue;
        std::erase_if(troop.wanted, isThose);
        // The place is emptied rather than removed, so that the other ships keep theirs in the
        // formation.
        std::ranges::replace(troop.positions, instanceId, 0);
        removed = true;
        Changed(troop);
    }
    if (!removed) return kFail;
    The<Hangar>().updated.Post(kSuccess);
    return kSuccess;
}

void Troops::SetState(int troopId, int state) {
    Troop* troop = Mutable(troopId);
    // Stores the new state and compares the old one, so setting the same state again notifies
    // nobody.
    if (!troop || std::exchange(troop->state, state) == state) return;
    The<Hangar>().updated.Post(kSuccess);
    Changed(*troop);
}

int Troops::TakeLosses(int troopId, const std::vector<ShipCount>& losses) {
    Troop* troop = Mutable(troopId);
    if (!troop) return 0;
    int towedAll = 0;
    const Shipyard& yard = The<Shipyard>();
    for (ShipCount& entry : troop->ships) {
        const int lost = std::clamp(CountIn(losses, entry.instance), 0, entry.count);
        // Worked out anew for each entry, so ships towed for an earlier one already take up room.
        const int room =
            yard.DockCapacity() - Tonnage(yard.InDock(&ShipStack::broken)) - Tonnage(yard.InDock(&ShipStack::fixing));
        // With room for 1000, ships of 300 tonnes and 5 lost, 3 are towed and 2 are gone. Overfull
        // docks give a negative room, which the clamp turns into 0, and the max prevents division
        // by zero.
        const int towed = std::clamp(room / std::max(The<Hangar>().Tonnage(entry.instance), 1), 0, lost);
        // `wanted` is left as it was, which lets a later reload replace the fallen ships.
        entry.count -= lost;
        // Those towed to the docks can be repaired; the others are lost.
        if (towed > 0) The<Hangar>().Adjust(ShipChange::kMoved, entry.instance, -towed, towed);
        if (lost > towed) The<Hangar>().Adjust(ShipChange::kLost, entry.instance, towed - lost);
        if (lost > 0) towedAll += towed;
    }
    return towedAll;
}

void Troops::ReturnHome(int troopId, const Goods& loot) {
    The<Wallet>().Grant(loot, Cause::kYield);
    Troop* troop = Mutable(troopId);
    if (!troop) return;
    // This must come before the disbanding below, which refuses a troop that is not at home.
    SetState(troopId, 0);
    if (troop->saved) {
        Reload(*troop);
    } else {
        Disband(troopId);
    }
}

void Troops::Reload(Troop& troop) {
    if (!troop.autoReload) return;
    std::vector<ShipCount> ships = troop.wanted;
    // With 10 wanted, 4 still in the troop and 3 idle, it is filled to 7. `wanted` stays at 10, so
    // the next reload can supply the rest.
    for (ShipCount& entry : ships) entry.count = std::min(entry.count, Available(entry.instance, &troop));
    troop.ships = std::move(ships);
    reloaded.Post(kSuccess, troop.id);
    Changed(troop);
}

void Troops::Changed(const Troop& troop) const {
    if (!troop.saved) return;
    for (const auto& listener : m_Listeners) listener(troop.id);
}

ShipValues Troops::ValuesUnder(int instanceId, const std::vector<int>& captains) const {
    const ShipStack* stack = The<Hangar>().Find(instanceId);
    if (!stack) return {};
    return WithBonuses(ValuesOfDesign(stack->design, stack->modules), The<Captains>().BonusesUnder(captains));
}

int Troops::Tonnage(const std::vector<ShipCount>& ships) const {
    double tonnage = 0;
    for (const auto [instance, count] : ships) tonnage += static_cast<double>(The<Hangar>().Tonnage(instance)) * count;
    return Saturated(tonnage);
}

int Troops::Capacity(const std::vector<int>& captains) const {
    // Only the leader's own capacity counts on a march; the other captain adds no more than
    // bonuses.
    const int led = captains.empty() ? 0 : The<Captains>().Capacity(captains.front());
    return led + The<Captains>().BonusesUnder(captains).Whole(Bonus::TroopCapacity);
}

int Troops::CapacityBeyondCentre(const std::vector<int>& captains) const {
    Bonuses centre;
    const int level = The<Buildings>().Level(BuildType::GOVERNMENT_CENTER);
    if (const BuildData* row = BuildRow(BuildType::GOVERNMENT_CENTER, level)) {
        // Gathers the buffs of the centre's current level alone, so that their share can be
        // subtracted from the full capacity.
        for (const int buff : row->m_BuildBuffType) centre.Add(buff);
    }
    return Capacity(captains) - centre.Whole(Bonus::TroopCapacity);
}

// Unlike Capacity, this adds up every captain and applies no troop capacity bonus. Without
// captains it is 0, so no ship with tonnage fits.
int Troops::TonnageLimit(const std::vector<int>& captains) const {
    double limit = 0;
    for (const int captain : captains) limit += The<Captains>().Capacity(captain);
    return Saturated(limit);
}

int Troops::CombatPower(const Troop& troop) const {
    double power = 0;
    for (const auto [instance, count] : troop.ships)
        power += ValuesUnder(instance, troop.captains).combatPoints * count;
    return Saturated(power);
}

int Troops::Cargo(const Troop& troop) const {
    double cargo = 0;
    for (const auto [instance, count] : troop.ships) cargo += ValuesUnder(instance, troop.captains).cargo * count;
    return Saturated(cargo);
}

int Troops::MarchValue(const std::vector<ShipCount>& ships) const {
    int slowest = 0;
    for (const auto [instance, count] : ships) {
        const ShipStack* stack = The<Hangar>().Find(instance);
        // A higher value means a slower ship, hence the maximum: ships of 80 and 120 march at 120.
        if (stack && count > 0) slowest = std::max(slowest, designTable.Get(stack->design).m_MapMoveSpeed);
    }
    return slowest > 0 ? slowest : kUsualMarchValue;
}

std::vector<const Troop*> Troops::GuardsAtHome() const {
    std::vector<const Troop*> guards;
    for (const Guardpost& post : m_State.guards) {
        const Troop* troop = Find(post.troop);
        if (troop && troop->state == 0) guards.push_back(troop);
    }
    return guards;
}

// Guards lose ships in the order of their posts: of 10 lost, guards with 6 and 7 give up 6 and 4.
// If they hold fewer, the result is smaller than `lost.count`.
int Troops::BreakGuards(ShipCount lost) {
    int broken = 0;
    for (const Troop* guard : GuardsAtHome()) {
        for (ShipCount& entry : Mutable(guard->id)->ships) {
            if (entry.instance != lost.instance) continue;
            const int count = std::min(lost.count - broken, entry.count);
            entry.count -= count;
            broken += count;
        }
    }
    // The hangar is told once, with the total over all guards. Room in the docks is not consulted
    // here, unlike in TakeLosses.
    if (broken > 0) The<Hangar>().Adjust(ShipChange::kMoved, lost.instance, -broken, broken);
    return broken;
}

Result Troops::SetGuards(std::vector<Guardpost> guards) {
    for (const Guardpost& post : guards) {
        // A troop can hold one post only. One bad entry refuses the whole list and keeps the old
        // posts.
        if (!Find(post.troop) || std::ranges::count(guards, post.troop, &Guardpost::troop) > 1) return kInvalid;
    }
    m_State.guards = std::move(guards);
    return kSuccess;
}

}  // namespace offline
